// The mistakes of an exercise as the learner meets them: explained in the verdict,
// reviewed in their window, asked again; and the accent keys from the keyboard.

#include "ui/mistakes.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "tests/support/fixture_line.h"
#include "tests/support/program_fixture.h"
#include "ui/screen_scale.h"

using namespace Qt::StringLiterals;

namespace {

// As data/verbes.txt has them.
const std::string kafen = FixtureLine("kafen", "--  H- t", "kaufen", "acheter");
const std::string goen = FixtureLine("goen", "--  S- I", "gehen", "aller", "gaangen");
const std::string iergeren = FixtureLine("iergeren", "PA  H- T", "ärgern (sich)", "se fâcher");
const std::string opmaachen = FixtureLine("op-maachen", "--  HS T", "öffnen", "ouvrir");

QAction* Item(const char* name) { return Find<QAction>(name); }

template <typename T>
T* InReview(const char* name) {
  return FindIn<T>(fMistakes(), name);
}

QStringList Row(int row) {
  const QTableWidget* table = InReview<QTableWidget>("sgMistakes");
  QStringList cells;
  for (int column = 0; column < table->columnCount(); ++column) cells << table->item(row, column)->text();
  return cells;
}

// Asked and wrong, for Partizip, Perfekt and Plusquamperfekt.
QStringList TenseCounts() {
  const QTableWidget* table = InReview<QTableWidget>("sgTenses");
  QStringList counts;
  for (int row = 0; row < 3; ++row) counts << table->item(row, 0)->text() + u'/' + table->item(row, 1)->text();
  return counts;
}

// Five questions of kafen, goen and sech iergeren; the 2nd, 3rd and 5th answered wrong.
void ExerciseWithThreeMistakes(ProgramFixture& program) {
  program.dialogs.Answer("5");
  Choose("mSettingsQuestions");
  Choose("mExerciseNew");
  Ask(program, {0, 1, 0, 0});
  Answer(u"ech hu kaaft"_s);
  Ask(program, {1, 2, 0, 2, 0});
  Answer(u"hien war gaangen"_s);
  Ask(program, {2, 1, 1, 0});
  Answer(u"mir hunn geiergert"_s);
  Ask(program, {0, 2, 1, 1});
  Answer(u"dir hat kaaft"_s);
  Ask(program, {0, 1, 0, 1});
  Answer(u"de hues kaaft"_s);
  QCOMPARE(program.dialogs.TakeShown(),
           (std::vector<std::string>{"input: Lëtzeburgesch Verben | Zuel vun de Foen | 20", kEndMessage}));
}

}  // namespace

class MistakesTest : public QObject {
  Q_OBJECT

 private slots:
  void explainedVerdictOnlyWhenTicked() {
    ProgramFixture program({opmaachen});
    QVERIFY(!Item("mSettingsExplain")->isChecked());
    QVERIFY(Item("mSettingsExplain")->isCheckable());

    // Unticked: the verdict as always, the kind of mistake in its tooltip alone.
    Ask(program, {0, 1, 1, 2});
    Answer(u"si hu opgemaacht"_s);
    QCOMPARE(Text("edEval"), u"Falsch! Richteg = si hunn opgemaacht"_s);
    QCOMPARE(Edit("edEval")->toolTip(), u"n-Regel"_s);
    QCOMPARE(Edit("edEval")->palette().color(QPalette::Text), QColor(255, 0, 0));

    // Ticked while a question is pending, it explains that answer already, on a line of
    // its own under the verdict.
    Ask(program, {0, 1, 1, 2});
    QVERIFY(Edit("edEval")->toolTip().isEmpty());
    Choose("mSettingsExplain");
    QVERIFY(Item("mSettingsExplain")->isChecked());
    Answer(u"Si hu opgemaacht"_s);
    QCOMPARE(Text("edEval"), u"Falsch! Richteg = si hunn opgemaacht"_s);
    QCOMPARE(Find<QLabel>("laExplanation")->text(), u"Feeler: n-Regel, Grouss- a Klengschreiwung"_s);
    QCOMPARE(Edit("edEval")->toolTip(), u"n-Regel, Grouss- a Klengschreiwung"_s);

    QVERIFY(program.random.AllUsed());
    QVERIFY(program.dialogs.TakeShown().empty());
  }

  // What the verdict's tooltip says more than the verdict is reached from the keyboard:
  // Tab goes to the verdict after the answer, which shows it and tells a screen reader,
  // as long as there is more to say.
  void theVerdictsTooltipIsReachedWithTab() {
    ProgramFixture program({opmaachen});
    const auto tabFromTheAnswer = [] {
      Edit("edAnswer")->setFocus();
      QTest::keyClick(Edit("edAnswer"), Qt::Key_Tab);
      return QApplication::focusWidget();
    };
    Ask(program, {0, 1, 1, 2});
    Answer(u"si hu opgemaacht"_s);
    QCOMPARE(tabFromTheAnswer(), Edit("edEval"));
    const QLabel* shown = Edit("edEval")->findChild<QLabel*>(u"edEvalToolTip"_s);
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(shown->text(), u"n-Regel"_s);
    QCOMPARE(Edit("edEval")->accessibleDescription(), u"n-Regel"_s);
    QTest::keyClick(Edit("edEval"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QPushButton>("btQuestion"));
    QVERIFY(!shown->isVisible());

    Ask(program, {0, 1, 1, 2});
    Answer(u"si hunn opgemaacht"_s);  // nothing more to say
    QCOMPARE(tabFromTheAnswer(), Find<QPushButton>("btQuestion"));
    QVERIFY(program.random.AllUsed());
  }

  // The explanation has a line of its own under the buttons, and the window grows by it
  // only while the setting is ticked; ticking and unticking explain the verdict shown.
  void theExplanationHasALineOfItsOwn() {
    ProgramFixture program({opmaachen});
    const QLabel* line = Find<QLabel>("laExplanation");
    const QSize plain(Scaled(631), Scaled(363));
    const auto clientSize = [] { return fVerbes()->centralWidget()->size(); };
    QVERIFY(line->isHidden());
    QCOMPARE(clientSize(), plain);

    Ask(program, {0, 1, 1, 2});
    Answer(u"Mer ware opgemaach"_s);  // six kinds of mistake
    const QString verdict = u"Falsch! Richteg = si hunn opgemaacht"_s;
    QCOMPARE(Text("edEval"), verdict);
    for (int toggle = 0; toggle < 2; ++toggle) {
      Choose("mSettingsExplain");
      QVERIFY(line->isVisible());
      QCOMPARE(clientSize(), plain + QSize(0, Scaled(40)));
      QCOMPARE(line->geometry(), QRect(Scaled(16), Scaled(360), Scaled(600), Scaled(31)));
      QCOMPARE(line->text().replace(u'\n', u' '),
               u"Feeler: Pronom, Hëllefsverb, Verbzäit, Partizip: opgemaacht amplaz opgemaach, n-Regel, "
               "Grouss- a Klengschreiwung"_s);
      QVERIFY(line->font().pixelSize() >= Scaled(11));
      const QRect needed =
          QFontMetrics(line->font()).boundingRect(line->contentsRect(), Qt::TextWordWrap, line->text());
      QVERIFY2(needed.width() <= line->contentsRect().width() && needed.height() <= line->contentsRect().height(),
               "the explanation is cut");
      Choose("mSettingsExplain");
      QVERIFY(line->isHidden());
      QCOMPARE(clientSize(), plain);
      QCOMPARE(Text("edEval"), verdict);
    }

    // No explanation fits a participle typed without end: the line ends in "…", the
    // tooltip keeps the whole.
    Choose("mSettingsExplain");
    Ask(program, {0, 1, 1, 2});
    Answer(u"Mer ware opgemaach"_s + QString(300, u'x'));
    QVERIFY(line->text().endsWith(u'…'));
    QCOMPARE(line->font().pixelSize(), Scaled(11));
    QVERIFY(Edit("edEval")->toolTip().contains(QString(300, u'x')));
    // A right answer empties the line, which stays while the setting is ticked.
    Ask(program, {0, 1, 1, 2});
    Answer(u"si hunn opgemaacht"_s);
    QVERIFY(line->text().isEmpty());
    QVERIFY(line->isVisible());
    QVERIFY(program.random.AllUsed());
  }

  void newItemsExplainThemselves() {
    ProgramFixture program({kafen});
    QVERIFY(Find<QMenu>("mExercise")->toolTipsVisible());
    QVERIFY(Find<QMenu>("mSettings")->toolTipsVisible());
    for (const char* item : {"mExerciseMistakes", "mExerciseRepeat", "mSettingsExplain"}) {
      QVERIFY2(!Item(item)->toolTip().isEmpty(), item);
      QVERIFY2(Item(item)->toolTip() != Item(item)->text(), item);
    }
    // The items of before show no tooltip of their own.
    for (const char* item : {"mExerciseNew", "mExerciseConj", "mSettingsNoEN"})
      QCOMPARE(Item(item)->toolTip(), Item(item)->text());
  }

  void reviewShowsEveryMistakeWhileOpen() {
    ProgramFixture program({kafen, goen, iergeren});
    QVERIFY(!fMistakes()->isVisible());
    Choose("mExerciseMistakes");
    QVERIFY(fMistakes()->isVisible());
    QVERIFY(fVerbes()->isVisible());
    QCOMPARE(fMistakes()->windowTitle(), u"Quirbel2: Feeler nokucken"_s);
    QVERIFY(!InReview<QLabel>("stExplanation")->text().isEmpty());
    QVERIFY(InReview<QLabel>("stNoMistakes")->isVisible());
    QCOMPARE(InReview<QTableWidget>("sgMistakes")->rowCount(), 0);
    QCOMPARE(TenseCounts(), (QStringList{u"0/0"_s, u"0/0"_s, u"0/0"_s}));

    ExerciseWithThreeMistakes(program);
    QVERIFY(!InReview<QLabel>("stNoMistakes")->isVisible());
    const QTableWidget* table = InReview<QTableWidget>("sgMistakes");
    QCOMPARE(table->rowCount(), 3);
    QStringList headers;
    for (int column = 0; column < table->columnCount(); ++column)
      headers << table->horizontalHeaderItem(column)->text();
    QCOMPARE(headers,
             (QStringList{u"Nr."_s, u"Verb"_s, u"Zäit a Persoun"_s, u"Geschriwwen"_s, u"Richteg"_s, u"Feeler"_s}));
    QCOMPARE(Row(0), (QStringList{u"2"_s, u"goen"_s, u"Plusquamperfekt (3. Pers. singulier, m)"_s,
                                  u"hien war gaangen"_s, u"hie war gaangen"_s, u"n-Regel"_s}));
    QCOMPARE(Row(1), (QStringList{u"3"_s, u"sech iergeren"_s, u"Perfekt (1. Pers. pluriel)"_s, u"mir hunn geiergert"_s,
                                  u"mir hunn äis geiergert"_s, u"Reflexivpronom"_s}));
    QCOMPARE(Row(2), (QStringList{u"5"_s, u"kafen"_s, u"Perfekt (2. Pers. singulier)"_s, u"de hues kaaft"_s,
                                  u"du hues kaaft"_s, u"Pronom"_s}));
    QCOMPARE(TenseCounts(), (QStringList{u"0/0"_s, u"3/2"_s, u"2/1"_s}));

    // "Neien Exercice" empties it; a closed window keeps up and shows it when opened.
    QTest::mouseClick(InReview<QPushButton>("btClose"), Qt::LeftButton);
    QVERIFY(!fMistakes()->isVisible());
    QVERIFY(fVerbes()->isVisible());
    Choose("mExerciseNew");
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(TenseCounts(), (QStringList{u"0/0"_s, u"0/0"_s, u"0/0"_s}));
    Ask(program, {0, 2, 0, 0});
    Answer(u"ech hat kaf"_s);
    Choose("mExerciseMistakes");
    QVERIFY(fMistakes()->isVisible());
    QCOMPARE(Row(0), (QStringList{u"1"_s, u"kafen"_s, u"Plusquamperfekt (1. Pers. singulier)"_s, u"ech hat kaf"_s,
                                  u"ech hat kaaft"_s, u"Partizip: kaaft amplaz kaf"_s}));
    QVERIFY(program.random.AllUsed());
  }

  void reviewWindowLooksLikeTheOthers() {
    ProgramFixture program({kafen});
    QVERIFY(!fMistakes()->testAttribute(Qt::WA_QuitOnClose));
    const Qt::WindowFlags flags = fMistakes()->windowFlags();
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(fMistakes()->size(), QSize(Scaled(1120), Scaled(557)));
    const auto* table = InReview<QTableWidget>("sgMistakes");
    QCOMPARE(table->geometry(), QRect(Scaled(16), Scaled(172), Scaled(1088), Scaled(332)));
    QCOMPARE(table->palette().color(QPalette::Base), QColor(255, 251, 240));
    QCOMPARE(table->font().pixelSize(), Scaled(15));
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(InReview<QPushButton>("btClose")->text(), u"Zoumaachen"_s);
    QCOMPARE(InReview<QTableWidget>("sgTenses")->verticalHeaderItem(2)->text(), u"Plusquamperfekt"_s);
  }

  // The order and the draws of the repetition are the session's; the window shows it.
  void repeatAsksTheMissedQuestions() {
    ProgramFixture program({kafen, goen, iergeren});
    QVERIFY(!Item("mExerciseRepeat")->isEnabled());
    Ask(program, {0, 1, 0, 0});
    Answer(u"ech hu kaaft"_s);
    QVERIFY(!Item("mExerciseRepeat")->isEnabled());

    ExerciseWithThreeMistakes(program);
    QVERIFY(Item("mExerciseRepeat")->isEnabled());
    program.random.Script({2, 0});  // the third first, then the first of the two left
    Choose("mExerciseRepeat");
    QVERIFY(program.random.AllUsed());
    QCOMPARE(Find<QLabel>("laQuestion")->text(), u"Fro"_s);
    for (const char* edit : {"edEval", "edQuestions", "edCorrect", "edFalse", "edSuccess"})
      QVERIFY2(Text(edit).isEmpty(), edit);
    QVERIFY(!Item("mExerciseRepeat")->isEnabled());
    QCOMPARE(InReview<QTableWidget>("sgMistakes")->rowCount(), 0);

    Press("btQuestion");
    QCOMPARE(Find<QLabel>("laQuestion")->text(), u"Fro 1 / 5"_s);
    QCOMPARE(Text("edVerb"), u"kafen"_s);
    QCOMPARE(Text("edConj"), u"Perfekt (2. Pers. singulier)"_s);
    Answer(u"du has kaaft"_s);
    QVERIFY(Item("mExerciseRepeat")->isEnabled());
    QCOMPARE(InReview<QTableWidget>("sgMistakes")->rowCount(), 1);
    QVERIFY(program.random.AllUsed());
  }

  void repeatWithoutLexiconIsGreyedOut() {
    ProgramFixture program(NoLexiconFile{});
    program.dialogs.TakeShown();
    QVERIFY(!Item("mExerciseRepeat")->isEnabled());
    Choose("mExerciseRepeat");
    Choose("mExerciseMistakes");
    QVERIFY(fMistakes()->isVisible());
    QVERIFY(program.dialogs.TakeShown().empty());
    QVERIFY(program.random.Bounds().empty());
  }

  void ctrlDigitsTypeTheAccents_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("letter");
    for (const AccentKey& key : kAccentKeys)
      QTest::newRow(QByteArray("Ctrl+" + QByteArray::number(key.digit)).constData())
          << Qt::Key_0 + key.digit << QString::fromLatin1(key.button) << QString::fromUtf8(key.letter);
  }

  void ctrlDigitsTypeTheAccents() {
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(QString, letter);
    ProgramFixture program({kafen});
    const QByteArray name = button.toLatin1();
    QVERIFY(Find<QPushButton>(name.constData())->toolTip().contains(QString::fromLatin1(QTest::currentDataTag())));

    // At the end whatever the caret and the selection, and the focus stays.
    Ask(program, {0, 1, 0, 0});
    QLineEdit* answer = Edit("edAnswer");
    Type(answer, u"gekaf"_s);
    answer->setCursorPosition(0);
    QTest::keyClick(answer, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(answer->text(), u"gekaf"_s + letter);
    answer->selectAll();
    QTest::keyClick(answer, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(answer->text(), u"gekaf"_s + letter + letter);
    QCOMPARE(QApplication::focusWidget(), answer);

    // Also before any question, from the button, as the button does.
    Choose("mExerciseNew");
    Find<QPushButton>("btQuestion")->setFocus();
    QTest::keyClick(Find<QPushButton>("btQuestion"), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(answer->text(), letter);
    QCOMPARE(QApplication::focusWidget(), Find<QPushButton>("btQuestion"));
    QCOMPARE(Find<QPushButton>("btQuestion")->text(), u"Fro"_s);
  }
};

QTEST_MAIN(MistakesTest)
#include "mistakes_test.moc"
