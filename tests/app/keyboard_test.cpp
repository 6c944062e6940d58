// The program from the keyboard alone: Enter, shortcuts, mnemonics, F10, Esc, and the
// focus frame that shows where the keys go.

#include <QAction>
#include <QApplication>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "tests/support/fixture_line.h"
#include "tests/support/program_fixture.h"
#include "ui/about_notifier.h"

using namespace Qt::StringLiterals;

namespace {

const std::string kafen = FixtureLine("kafen", "--  H- T", "kaufen", "acheter");

QString ButtonCaption() { return Find<QPushButton>("btQuestion")->text(); }

// A key as the keyboard sends it to the control that has the focus.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Enter held down: the key's repeats, after its first press.
void HeldEnter(QWidget* control) {
  for (int repeat = 0; repeat < 3; ++repeat) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s, true);
    QApplication::sendEvent(control, &press);
  }
}

// The frame around the focused control of the window.
const QFocusFrame* FrameOf(const QWidget* window) {
  const auto* frame = window->findChild<QFocusFrame*>();
  if (!frame) qFatal("the window has no focus frame");
  return frame;
}

bool Framed(const QWidget* control) {
  const QFocusFrame* frame = FrameOf(control->window());
  const QRect around = frame->geometry(), inside = control->geometry();
  return frame->isVisible() && frame->parentWidget() == control->parentWidget() && around.contains(inside) &&
         around != inside;
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  // Ticked, a whole exercise runs on typing and Enter, keypad Enter too; the focus
  // stays in the answer.
  void withEnterTickedAnExerciseRunsOnTypingAndEnter() {
    ProgramFixture program({kafen});
    QAction* item = Find<QAction>("mSettingsEnterAnswers");
    QVERIFY(item->isCheckable() && !item->isChecked());
    QVERIFY(!item->toolTip().isEmpty() && item->toolTip() != item->text());
    Choose("mSettingsEnterAnswers");
    program.dialogs.Answer("5");
    Choose("mSettingsQuestions");
    Choose("mExerciseNew");
    QLineEdit* answer = Edit("edAnswer");
    answer->setFocus();
    for (int number = 1; number <= 5; ++number) {
      const Qt::Key enter = number % 2 ? Qt::Key_Return : Qt::Key_Enter;
      program.random.Script(kPerfektFirstSingular);
      QTest::keyClick(answer, enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      QCOMPARE(Find<QLabel>("laQuestion")->text(), u"Fro %1 / 5"_s.arg(number));
      QCOMPARE(ButtonCaption(), u"Äntwert"_s);
      Type(answer, number == 3 ? u"ech hu kaaft"_s : u"ech hu gekaaft"_s);
      QTest::keyClick(answer, enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      QCOMPARE(Text("edEval"), number == 3 ? u"Falsch! Richteg = ech hu gekaaft"_s : u"Richteg!"_s);
      QCOMPARE(QApplication::focusWidget(), answer);
    }
    QCOMPARE(Text("edCorrect"), u"4"_s);
    QCOMPARE(program.dialogs.TakeShown(),
             (std::vector<std::string>{"input: Lëtzeburgesch Verben | Zuel vun de Foen | 20", kEndMessage}));
    QVERIFY(program.random.AllUsed());
  }

  // A key held down answers once: the repeats neither judge nor ask.
  void aHeldEnterActsOnce() {
    ProgramFixture program({kafen});
    Choose("mSettingsEnterAnswers");
    program.random.Script(kPerfektFirstSingular);
    QTest::keyClick(Edit("edAnswer"), Qt::Key_Return);
    HeldEnter(Edit("edAnswer"));
    QCOMPARE(ButtonCaption(), u"Äntwert"_s);
    QVERIFY(Text("edEval").isEmpty());
    QVERIFY(program.random.AllUsed());
    Find<QPushButton>("btQuestion")->setFocus();
    QTest::keyClick(Find<QPushButton>("btQuestion"), Qt::Key_Return);
    HeldEnter(Find<QPushButton>("btQuestion"));
    QCOMPARE(Text("edFalse"), u"1"_s);
    QCOMPARE(ButtonCaption(), u"Fro"_s);
  }

  // Enter and Space press a focused button, whatever "Mat Enter äntweren" says.
  void aFocusedButtonIsPressedByEnterAndSpace_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
  }

  void aFocusedButtonIsPressedByEnterAndSpace() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ProgramFixture program({kafen});
    const auto press = [&](QPushButton* button) {
      button->setFocus();
      QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    };
    program.random.Script(kPerfektFirstSingular);
    press(Find<QPushButton>("btQuestion"));
    QCOMPARE(ButtonCaption(), u"Äntwert"_s);

    program.dialogs.Answer("kafen");
    Choose("mExerciseConj");
    Choose("mHelpHelp");
    Choose("mExerciseMistakes");
    for (QWidget* window :
         {static_cast<QWidget*>(fHelp()), static_cast<QWidget*>(fConj()), static_cast<QWidget*>(fMistakes())}) {
      QVERIFY(window->isVisible());
      press(FindIn<QPushButton>(window, "btClose"));
      QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
  }

  void menuCommandsHaveTheirShortcuts_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Neien Exercice") << u"mExerciseNew"_s << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("Konjugatioun") << u"mExerciseConj"_s << QKeySequence(Qt::CTRL | Qt::Key_K);
    QTest::newRow("Feeler nokucken") << u"mExerciseMistakes"_s << QKeySequence(Qt::CTRL | Qt::Key_R);
    QTest::newRow("Verloossen") << u"mExerciseExit"_s << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Hëllef") << u"mHelpHelp"_s << QKeySequence(Qt::Key_F1);
  }

  // The menu shows the key, and the key does what the item does, also while the learner
  // types the answer.
  void menuCommandsHaveTheirShortcuts() {
    QFETCH(QString, item);
    QFETCH(QKeySequence, keys);
    ProgramFixture program({kafen});
    const QAction* action = Find<QAction>(item.toLatin1().constData());
    QCOMPARE(action->shortcut(), keys);
    int triggered = 0;
    connect(
        action, &QAction::triggered, this, [&triggered] { ++triggered; }, Qt::DirectConnection);
    if (item == u"mExerciseExit"_s) {
      QCOMPARE(RunEventLoop([keys] {
                 Edit("edAnswer")->setFocus();
                 QTest::keySequence(QApplication::focusWidget(), keys);
               }),
               0);
      QVERIFY(!fVerbes()->isVisible());
    } else {
      program.dialogs.Answer(std::nullopt);  // the lookup's input box
      Edit("edAnswer")->setFocus();
      QTest::keySequence(QApplication::focusWidget(), keys);
    }
    QCOMPARE(triggered, 1);
  }

  // Alt and the marked letter open a menu, and so does F10; Esc closes it again.
  void theMenusAreReachedFromTheKeyboard_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Alt+E") << u"mExercise"_s << QKeySequence(Qt::ALT | Qt::Key_E);
    QTest::newRow("Alt+A") << u"mSettings"_s << QKeySequence(Qt::ALT | Qt::Key_A);
    QTest::newRow("Alt+H") << u"mHelp"_s << QKeySequence(Qt::ALT | Qt::Key_H);
    QTest::newRow("F10") << u"mExercise"_s << QKeySequence(Qt::Key_F10);
  }

  void theMenusAreReachedFromTheKeyboard() {
    QFETCH(QString, menu);
    QFETCH(QKeySequence, keys);
    ProgramFixture program({kafen});
    QMenu* opened = Find<QMenu>(menu.toLatin1().constData());
    if (keys != QKeySequence(Qt::Key_F10)) QCOMPARE(QKeySequence::mnemonic(opened->title()), keys);
    Edit("edAnswer")->setFocus();
    QTest::keySequence(QApplication::focusWidget(), keys);
    QTRY_VERIFY(opened->isVisible());
    QTest::keyClick(opened, Qt::Key_Escape);
    QTRY_VERIFY(!opened->isVisible());
    QVERIFY(fVerbes()->isVisible());
  }

  void escapeClosesEveryWindowButTheQuizWindow() {
    ProgramFixture program({kafen});
    const std::pair<const char*, std::function<QWidget*()>> closed[] = {
        {"mHelpHelp", [] { return static_cast<QWidget*>(fHelp()); }},
        {"mExerciseMistakes", [] { return static_cast<QWidget*>(fMistakes()); }},
        {"mExerciseConj", [] { return static_cast<QWidget*>(fConj()); }},
        {"mExerciseProgress", [] { return static_cast<QWidget*>(fProgress()); }},
        {"mHelpAbout", [] { return static_cast<QWidget*>(Find<TAboutNotifier>("pnAbout")); }},
    };
    program.dialogs.Answer("kafen");  // the lookup's input box
    Choose("mSettingsProgress");
    for (const auto& [item, window] : closed) {
      Choose(item);
      QVERIFY2(window()->isVisible(), item);
      window()->window()->activateWindow();  // no window manager gives it back
      QVERIFY2(QTest::qWaitForWindowActive(window()->window()), item);
      Key(Qt::Key_Escape);
      QVERIFY2(!window()->isVisible(), item);
      QVERIFY(fVerbes()->isVisible());
    }
    // Esc in the quiz window with nothing to close does nothing.
    Ask(program, kPerfektFirstSingular);
    Key(Qt::Key_Escape);
    QVERIFY(fVerbes()->isVisible());
    QCOMPARE(ButtonCaption(), u"Äntwert"_s);
  }

  // The focus starts on "Zoumaachen", never on the button that removes the progress;
  // Tab goes through the chart and the tables in the order they are read, and Enter
  // presses the focused button.
  void theProgressWindowIsUsedFromTheKeyboard() {
    ProgramFixture program({kafen});
    Choose("mSettingsProgress");
    Ask(program, kPerfektFirstSingular);
    Answer(u"ech hu gekaaft"_s);  // the chart shows only once there is an answer
    Choose("mExerciseProgress");
    QVERIFY(QTest::qWaitForWindowActive(fProgress()));
    const char* order[] = {"btClose", "chDays", "sgTenses", "sgMistakes", "sgDue", "sgLapses", "btRemove", "btClose"};
    for (std::size_t i = 0; i < std::size(order); ++i) {
      if (i > 0) Key(Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), FindIn<QWidget>(fProgress(), order[i]));
    }
    Key(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), FindIn<QWidget>(fProgress(), "btRemove"));
    program.dialogs.AnswerQuestion(false);
    Key(Qt::Key_Return);
    QCOMPARE(program.dialogs.TakeShown().size(), 1u);  // it asks first
    QVERIFY(fProgress()->isVisible());
    FindIn<QPushButton>(fProgress(), "btClose")->setFocus();
    Key(Qt::Key_Return);
    QVERIFY(!fProgress()->isVisible());
  }

  // Before any key is pressed, the frame shows where the focus is; it follows the focus.
  void theFocusIsFramedFromTheStart() {
    ProgramFixture program({kafen});
    QPushButton* button = Find<QPushButton>("btQuestion");
    QCOMPARE(QApplication::focusWidget(), button);
    QVERIFY(Framed(button));
    QCOMPARE(FrameOf(fVerbes())->palette().color(QPalette::Highlight),
             QApplication::palette().color(QPalette::Highlight));
    program.random.Script(kPerfektFirstSingular);
    Key(Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), Edit("edAnswer"));
    QVERIFY(Framed(Edit("edAnswer")));
    // The other windows frame theirs, and the quiz window keeps its frame meanwhile.
    Choose("mHelpHelp");
    QVERIFY(QTest::qWaitForWindowActive(fHelp()));
    QVERIFY(Framed(FindIn<QPushButton>(fHelp(), "btClose")));
    QVERIFY(Framed(Edit("edAnswer")));
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
