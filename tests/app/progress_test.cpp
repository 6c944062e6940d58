// The learner's progress as the windows keep it: only once ticked, every answer before
// its verdict shows, the settings at the next start, a store that cannot be used, its
// removal, the due exercise and the progress window.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFocusFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "progress/learner_progress.h"
#include "progress/remembered_settings.h"
#include "progress/sqlite_database.h"
#include "tests/progress/progress_fixture.h"
#include "tests/support/fixture_line.h"
#include "tests/support/program_fixture.h"
#include "ui/day_chart.h"

using namespace Qt::StringLiterals;

namespace {

// With this pattern the program builds the participle without a ge-: "ech hu kaaft" is judged
// right throughout these tests. The quiz window's tests write a capital T in the same place and
// get "gekaaft", so the two fixtures can't be swapped.
const std::string kafen = FixtureLine("kafen", "--  H- t", "kaufen", "acheter");
const std::string halen = FixtureLine("halen", "-A  H- N", "halten", "tenir");
// The order matters, because a scripted verb draw is an index into this list: 0 asks kafen and 1
// asks halen. Putting another verb in front would change what the scripts below ask.
const std::vector<std::string> kLexicon = {kafen, halen};

// One day in milliseconds: 24 * 60 * 60 * 1000 = 86400000, the unit in which the tests move the
// fixture's clock.
constexpr std::int64_t kDay = 86400000;

bool Ticked(const char* item) { return Find<QAction>(item)->isChecked(); }
bool Enabled(const char* item) { return Find<QAction>(item)->isEnabled(); }

// Opens a connection of its own for each query, so it sees what the program has committed and not
// what an open transaction still holds. The result is whatever integer the statement yields, a sum
// as well as a count.
std::int64_t Rows(const QString& store, const char* sql) {
  return Database::Open(store.toStdString()).QueryInteger(sql);
}

std::map<std::string, std::string> StoredSettings(const QString& store) { return Stored(store.toStdString()); }

// A store as an earlier run left it, with these settings and tick.
void RememberInStore(const QString& folder, const ExerciseSettings& settings, bool keep) {
  // Declared before progress, which is given it, so that it is destroyed after it. Both are gone
  // when this function returns, before the program under test opens the same store.
  FakeClock clock(kFixtureNow);
  LearnerProgress progress(StorePathIn(folder).toStdString(), clock);
  progress.StartKeeping(settings);
  // Keeping is started first in either case, so an unticked store still exists and holds the
  // settings, but is marked as not kept. That is a different state from having no store at all.
  if (!keep) progress.StopKeeping();
}

// The values differ from those the program starts with: three flags that are otherwise unticked,
// and 7 questions instead of 20. A start that ignored the store would therefore show in the ticks
// as well as in the question's caption.
ExerciseSettings Remembered() {
  ExerciseSettings settings;
  settings.AskParticiple = true;
  settings.OutOf100 = true;
  settings.EnglishGlosses = true;
  settings.QuestionSetting = 7;
  return settings;
}

// Sends press and release straight to the widget with sendEvent, which returns once they are
// handled. Click itself runs no event loop, so work still queued at startup doesn't get its turn
// between the two events.
void Click(QWidget* widget) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
}

template <typename T>
T* InProgress(const char* name) {
  return FindIn<T>(fProgress(), name);
}

// A cell without an item gives an empty string instead of a null pointer, so QTRY_COMPARE can go
// on polling a table that isn't filled yet.
QString Cell(const char* table, int row, int column) {
  const QTableWidgetItem* item = InProgress<QTableWidget>(table)->item(row, column);
  return item ? item->text() : QString();
}

// The dialogs shown since the last look, one a line, for a failure's message.
QString ShownDialogs(ProgramFixture& program) {
  // TakeShown hands over what was recorded and starts afresh, so an empty result means that no
  // dialog came since the previous call. Tests compare with QString() to prove that nothing was
  // said.
  QStringList lines;
  for (const std::string& shown : program.dialogs.TakeShown()) lines << QString::fromStdString(shown);
  return lines.join(u'\n');
}

QString RowHeader(const char* table, int row) {
  return InProgress<QTableWidget>(table)->verticalHeaderItem(row)->text();
}

// Stops just before the store's path, which differs from one fixture to the next. A test appends
// the path and the rest of the sentence, or compares the beginning alone.
const std::string kRemoveQuestion =
    "question: Fortschrëtt läschen | All d'Äntwerten an d'Astellungen, déi gespäichert "
    "sinn, läschen (";

}  // namespace

// Each test builds its own ProgramFixture and so begins with its own folder and store; none relies
// on what another left behind. Those that need an earlier run write its files in the lambda given
// to the fixture, which gets the folder to fill.
class ProgressTest : public QObject {
  Q_OBJECT

 private slots:
  void untickedNothingIsKeptAndNothingWritten() {
    ProgramFixture program(kLexicon);
    QVERIFY(!Ticked("mSettingsProgress"));
    for (const char* item : {"mExerciseDue", "mExerciseProgress", "mSettingsProgressRemove"})
      QVERIFY2(!Enabled(item), item);
    const QString tip = Find<QAction>("mSettingsProgress")->toolTip();
    QVERIFY2(tip.contains(program.StorePath()), qPrintable(tip));
    QVERIFY2(tip.startsWith(u"All Äntwerten an d'Astellunge späicheren ("_s), qPrintable(tip));
    // Goes through the actions that would write if progress were kept: a new number of questions,
    // a changed setting and five answers, which fill the exercise of 5 begun here. Neither the
    // store nor its folder may exist afterwards.
    program.dialogs.Answer("5");
    Choose("mSettingsQuestions");
    program.dialogs.TakeShown();
    Choose("mExerciseNew");
    Choose("mSettingsP100");
    for (int i = 0; i < 5; ++i) {
      Ask(program, kPerfektFirstSingular);
      Answer(u"ech hu kaaft"_s);
    }
    QVERIFY(!QFile::exists(program.StorePath()));
    QVERIFY(!QDir(QFileInfo(program.StorePath()).path()).exists());
  }

  void everyAnswerIsCommittedBeforeItsVerdictShows() {
    ProgramFixture program(kLexicon);
    QVERIFY(KeepProgress());
    QVERIFY(Ticked("mSettingsProgress"));
    QCOMPARE(ShownDialogs(program), QString());
    QVERIFY(Enabled("mExerciseDue") && Enabled("mExerciseProgress") && Enabled("mSettingsProgressRemove"));
    // Ticking must write the current settings at once, not wait for the next change. The number is
    // set by hand to the 20 that a start with a lexicon uses.
    ExerciseSettings started;
    started.QuestionSetting = 20;
    QCOMPARE(StoredSettings(program.StorePath()), SettingsToRemember(started, true));

    // Counted, by another connection, at the moment each verdict appears.
    std::vector<std::int64_t> storedWhenShown;
    // textChanged is emitted while the verdict is being set, so the count is taken at that very
    // moment. An answer saved just afterwards would give 0, 1, 2 instead of 1, 2, 3. Empty texts
    // are skipped because asking a question clears the field.
    QObject::connect(Edit("edEval"), &QLineEdit::textChanged, [&](const QString& verdict) {
      if (!verdict.isEmpty()) storedWhenShown.push_back(Rows(program.StorePath(), "SELECT count(*) FROM answers"));
    });
    for (const QString& typed : {u"ech hu kaaft"_s, u"ech hunn kaaft"_s, u"x"_s}) {
      Ask(program, kPerfektFirstSingular);
      Answer(typed);
    }
    QCOMPARE(storedWhenShown, (std::vector<std::int64_t>{1, 2, 3}));
    // Of the three answers only "ech hu kaaft" is right; "ech hunn kaaft" keeps an n that must go,
    // and "x" is no form at all. All three are stored, but the sum of correct is 1.
    QCOMPARE(Rows(program.StorePath(), "SELECT sum(correct) FROM answers"), 1);

    // The settings go with it, and the untick is the last thing written.
    Choose("mSettingsP100");
    // The reply has to be queued before the menu item is chosen, since the input box is answered
    // while the choice is being handled.
    program.dialogs.Answer("9");
    Choose("mSettingsQuestions");
    program.dialogs.TakeShown();
    QCOMPARE(StoredSettings(program.StorePath()).at("out_of_100"), "1");
    QCOMPARE(StoredSettings(program.StorePath()).at("questions"), "9");
    Choose("mSettingsProgress");
    QVERIFY(!Ticked("mSettingsProgress"));
    QVERIFY(!Enabled("mExerciseDue"));
    QVERIFY(Enabled("mSettingsProgressRemove"));  // what is stored stays until removed
    QCOMPARE(StoredSettings(program.StorePath()).at(kKeepProgressKey), "0");
    // From here on nothing may reach the store: the answer would make the count 4 and the setting
    // would turn no_en_endings to "1", but the checks still find 3 and "0".
    Ask(program, kPerfektFirstSingular);
    Answer(u"ech hu kaaft"_s);
    Choose("mSettingsNoEN");
    QCOMPARE(Rows(program.StorePath(), "SELECT count(*) FROM answers"), 3);
    QCOMPARE(StoredSettings(program.StorePath()).at("no_en_endings"), "0");
    QCOMPARE(ShownDialogs(program), QString());
  }

  void theNextStartTakesTheRememberedSettings_data() {
    QTest::addColumn<bool>("keep");
    QTest::newRow("ticked") << true;
    QTest::newRow("unticked") << false;
  }

  // With the tick, the remembered flags and the 7 questions are applied. Without it, the same
  // stored values are ignored and the defaults hold, yet removal stays on offer because the store
  // is there. The Perfekt tick is expected in both rows, as Remembered leaves it alone.
  void theNextStartTakesTheRememberedSettings() {
    QFETCH(bool, keep);
    ProgramFixture program([&](const QString& folder) {
      WriteLexicon(folder + u"/verbes.txt"_s, kLexicon);
      RememberInStore(folder, Remembered(), keep);
    });
    QTRY_COMPARE(Ticked("mSettingsProgress"), keep);
    QCOMPARE(Ticked("mSettingsTensesPP"), keep);
    QCOMPARE(Ticked("mSettingsP100"), keep);
    QCOMPARE(Ticked("mSettingsEnglish"), keep);
    QVERIFY(Ticked("mSettingsTensesPC"));
    QCOMPARE(Enabled("mExerciseDue"), keep);
    QVERIFY(Enabled("mSettingsProgressRemove"));
    Ask(program, kPerfektFirstSingular);
    QTRY_COMPARE(Find<QLabel>("laQuestion")->text(), keep ? u"Fro 1 / 7"_s : u"Fro 1 / 20"_s);
    QCOMPARE(ShownDialogs(program), QString());
  }

  // The store is opened after the first frame, away from the window; a press that comes
  // before it is open waits for it and finds its settings applied all the same.
  void theFirstPressFindsTheSettingsApplied() {
    ProgramFixture program(
        [&](const QString& folder) {
          WriteLexicon(folder + u"/verbes.txt"_s, kLexicon);
          RememberInStore(folder, Remembered(), true);
        },
        QCoreApplication::applicationDirPath(), StartedUntil::EventLoop);
    QVERIFY(!Ticked("mSettingsProgress"));
    // The draws are queued without asking, because the press below can't be served yet. The
    // question takes them later, when the store is open and its settings are applied.
    program.random.Script(kPerfektFirstSingular);
    Click(Find<QPushButton>("btQuestion"));
    QTRY_COMPARE(Find<QLabel>("laQuestion")->text(), u"Fro 1 / 7"_s);
    QVERIFY(Ticked("mSettingsProgress"));
    // Waits until the remaining windows exist, so that the later steps of the startup have also
    // had their chance to disturb the question already shown.
    QTRY_VERIFY(fConj() && fHelp() && fMistakes());
    QCOMPARE(Find<QLabel>("laQuestion")->text(), u"Fro 1 / 7"_s);  // resumed once only
  }

  void aBrokenStoreIsMovedAsideAndToldOnce() {
    // 8192 bytes of x can't be taken for a database, as an SQLite file begins with a fixed header
    // text. The same bytes are compared again at the end, to show that the file was renamed and
    // not altered.
    const QByteArray broken(8192, 'x');
    ProgramFixture program([&](const QString& folder) {
      WriteLexicon(folder + u"/verbes.txt"_s, kLexicon);
      QDir().mkpath(folder + u"/data/Quirbel2"_s);
      QFile file(StorePathIn(folder));
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(broken) == broken.size());
    });
    QTRY_VERIFY(Ticked("mSettingsProgress"));
    // Told from the event loop, once the store is opened.
    std::vector<std::string> shown;
    // QTRY_VERIFY evaluates its expression repeatedly and TakeShown empties the record each time.
    // Collecting into a vector outside the lambda keeps a dialog that was seen once, so the
    // condition stays true on a further evaluation.
    QTRY_VERIFY([&] {
      for (std::string& more : program.dialogs.TakeShown()) shown.push_back(std::move(more));
      return !shown.empty();
    }());
    // The suffix is the day of the fixture's clock, not of the machine, which is what makes the
    // name predictable.
    const QString aside = program.StorePath() + u".broken-2024-03-15"_s;
    QCOMPARE(shown.size(), std::size_t{1});
    const QString message = QString::fromStdString(shown[0]);
    QVERIFY2(message.startsWith(u"Fortschrëtt | De gespäicherte Fortschrëtt kann net gelies ginn ("_s),
             qPrintable(message));
    QVERIFY2(message.endsWith(u"). Hie bleift als "_s + aside + u" do, an en neie Fortschrëtt fänkt un. | error"_s),
             qPrintable(message));
    QFile moved(aside);
    QVERIFY(moved.open(QIODevice::ReadOnly));
    QCOMPARE(moved.readAll(), broken);
    Ask(program, kPerfektFirstSingular);
    Answer(u"ech hu kaaft"_s);
    QCOMPARE(Rows(program.StorePath(), "SELECT count(*) FROM answers"), 1);
    QCOMPARE(ShownDialogs(program), QString());
  }

  // Told at the start, before the learner ticks anything: the store kept before is
  // behind a file where its folder should be.
  void aFolderThatCannotBeMadeIsToldAtTheStartAndTheDrillGoesOnWithoutSaving() {
    ProgramFixture program([&](const QString& folder) {
      WriteLexicon(folder + u"/verbes.txt"_s, kLexicon);
      QFile file(folder + u"/data"_s);  // a file where the data folder should be
      QVERIFY(file.open(QIODevice::WriteOnly));
    });
    // Gives the text of the dialog if exactly one came. It returns an empty string when none came
    // before qWaitFor gave up, or when a second followed within the extra 20 ms; the startsWith
    // check then fails in both cases.
    const auto toldOnce = [&] {
      std::vector<std::string> shown;
      if (!QTest::qWaitFor([&] {
            for (std::string& more : program.dialogs.TakeShown()) shown.push_back(std::move(more));
            return !shown.empty();
          }))
        return QString();
      QTest::qWait(20);
      for (std::string& more : program.dialogs.TakeShown()) shown.push_back(std::move(more));
      return shown.size() == 1 ? QString::fromStdString(shown[0]) : QString();
    };
    // The failed tick must behave like the failed start: the same message once, the tick off again
    // and no due exercise. The answer after the loop shows that judging doesn't depend on the
    // store.
    for (int tick = 0; tick < 2; ++tick) {  // at the start, then when the learner ticks
      if (tick) Choose("mSettingsProgress");
      const QString told = toldOnce();
      QVERIFY2(told.startsWith(u"Fortschrëtt | De Fortschrëtt kann net gespäichert ginn ("_s), qPrintable(told));
      QVERIFY(told.endsWith(u"). Den Exercice geet weider. | error"_s));
      QVERIFY(!Ticked("mSettingsProgress"));
      QVERIFY(!Enabled("mExerciseDue"));
    }
    Ask(program, kPerfektFirstSingular);
    Answer(u"ech hu kaaft"_s);
    QCOMPARE(Text("edEval"), u"Richteg!"_s);
    QCOMPARE(ShownDialogs(program), QString());
  }

  void removingAsksFirstAndLeavesNothing() {
    ProgramFixture program(kLexicon);
    QVERIFY(KeepProgress());
    Ask(program, kPerfektFirstSingular);
    Answer(u"x"_s);
    // Refusing comes first, since it must leave both the store and the tick as they were. The same
    // store can then be used for the accepted removal.
    program.dialogs.AnswerQuestion(false);
    Choose("mSettingsProgressRemove");
    std::vector<std::string> shown = program.dialogs.TakeShown();
    QCOMPARE(shown.size(), std::size_t{1});
    QCOMPARE(shown[0], kRemoveQuestion + program.StorePath().toStdString() + ")? Da gëtt och net méi gespäichert.");
    QVERIFY(QFile::exists(program.StorePath()));
    QVERIFY(Ticked("mSettingsProgress"));

    // From the progress window's button as from the menu.
    QVERIFY(OpenProgressWindow());
    program.dialogs.AnswerQuestion(true);
    QTest::mouseClick(InProgress<QPushButton>("btRemove"), Qt::LeftButton);
    shown = program.dialogs.TakeShown();
    QCOMPARE(shown.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(shown[0]).startsWith(QString::fromStdString(kRemoveQuestion)));
    QVERIFY(!QFile::exists(program.StorePath()));
    // SQLite may keep recent writes in this side file next to the database, so removing the main
    // file alone could leave answers on the disk.
    QVERIFY(!QFile::exists(program.StorePath() + u"-wal"_s));
    QVERIFY(!Ticked("mSettingsProgress"));
    for (const char* item : {"mExerciseDue", "mExerciseProgress", "mSettingsProgressRemove"})
      QVERIFY2(!Enabled(item), item);
    QVERIFY(!fProgress()->isVisible());
    // An answer given after the removal must not bring the store back into being.
    Ask(program, kPerfektFirstSingular);
    Answer(u"x"_s);
    QVERIFY(!QFile::exists(program.StorePath()));
  }

  void theDueExerciseAsksTheDueFormsFirst() {
    ProgramFixture program(kLexicon);
    QVERIFY(KeepProgress());
    program.dialogs.Answer("5");
    Choose("mSettingsQuestions");
    program.dialogs.TakeShown();
    // The draws are verb, tense, number and person: 1 is halen, 2 Plusquamperfekt, 1 plural and 2
    // the third person. The wrong answer makes this form due a day later, hence the step of the
    // clock.
    Ask(program, {1, 2, 1, 2});  // halen, Plusquamperfekt, 3. Pers. pluriel
    Answer(u"x"_s);              // a kind of mistake no question trains
    program.clock.Advance(kDay);
    // Four new questions, of kafen and halen by turns: verb, tense, number, person.
    program.random.Script({0, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 1, 1, 0, 2, 0});
    // One due form and four new ones make the five questions. The 17 numbers split into 4 + 4 + 4
    // + 5, the last group being longer because the third person singular also draws a gender. They
    // are all used before the first question shows, so the whole exercise is planned ahead.
    Choose("mExerciseDue");
    QTRY_COMPARE(Find<QLabel>("laQuestion")->text(), u"Fro"_s);  // planned away from the window
    QVERIFY(program.random.AllUsed());
    Press("btQuestion");
    QCOMPARE(Find<QLabel>("laQuestion")->text(), u"Fro 1 / 5"_s);
    QCOMPARE(Text("edVerb"), u"halen"_s);
    QCOMPARE(Text("edConj"), u"Plusquamperfekt (3. Pers. pluriel)"_s);
    Answer(u"si hate gehalen"_s);
    QCOMPARE(Text("edEval"), u"Richteg!"_s);
    Press("btQuestion");
    QCOMPARE(Text("edVerb"), u"kafen"_s);
    QCOMPARE(Text("edConj"), u"Perfekt (1. Pers. singulier)"_s);
    // The two answers are yesterday's wrong one and today's right one; the kafen question now on
    // screen has not been answered.
    QCOMPARE(Rows(program.StorePath(), "SELECT count(*) FROM answers"), 2);
    QCOMPARE(ShownDialogs(program), QString());
  }

  void theProgressWindowAndTheStoreKeepUpWithEveryJudgedAnswer_data() {
    QTest::addColumn<bool>("withEnter");
    QTest::newRow("button") << false;
    QTest::newRow("Enter") << true;
  }

  void theProgressWindowAndTheStoreKeepUpWithEveryJudgedAnswer() {
    QFETCH(bool, withEnter);
    ProgramFixture program(kLexicon);
    Choose("mSettingsEnterAnswers");
    QVERIFY(KeepProgress());
    QVERIFY(OpenProgressWindow());
    // Both rows judge the same answers, one through the button and one through Enter in the answer
    // field, so that neither way can bypass the saving. Enter judges here because the setting for
    // it was ticked above.
    const auto judge = [&](const QString& typed) {
      Ask(program, kPerfektFirstSingular);
      if (!withEnter) return Answer(typed);
      Type(Edit("edAnswer"), typed);
      QTest::keyClick(Edit("edAnswer"), Qt::Key_Return);
    };
    judge(u"ech hu kaaft"_s);
    QTRY_COMPARE(Cell("sgTenses", 1, 0), u"1"_s);
    // Breaks the store behind the program's back, through another connection. The next answer
    // can't be saved, which must untick the setting and be told instead of going unnoticed.
    Database::Open(program.StorePath().toStdString()).Execute("DROP TABLE items");
    judge(u"ech hu kaaft"_s);
    QTRY_VERIFY(!Ticked("mSettingsProgress"));
    const QString shown = ShownDialogs(program);
    QVERIFY2(shown.startsWith(u"Fortschrëtt | De Fortschrëtt kann net méi gespäichert ginn ("_s), qPrintable(shown));
    QVERIFY(!Enabled("mExerciseDue"));
  }

  void theProgressWindowShowsWhatIsStored() {
    ProgramFixture program(kLexicon);
    QVERIFY(KeepProgress());
    // The mistake is dated two days back, and the clock then returns to today for the two right
    // answers. That gives kafen's form a history of one wrong and one later right answer.
    program.clock.Advance(-2 * kDay);
    Ask(program, kPerfektFirstSingular);
    Answer(u"ech hunn kaaft"_s);  // n-Regel
    program.clock.Advance(2 * kDay);
    Ask(program, {1, 2, 1, 2});
    Answer(u"si hate gehalen"_s);
    Ask(program, kPerfektFirstSingular);
    Answer(u"ech hu kaaft"_s);
    QVERIFY(OpenProgressWindow());
    QCOMPARE(fProgress()->windowTitle(), u"Quirbel2: Fortschrëtt"_s);
    QVERIFY(!fProgress()->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(fProgress()->findChild<TDayChart*>(u"chDays"_s));  // its library loaded
    QVERIFY(!InProgress<QLabel>("stNoAnswers")->isVisible());

    // Rows 0 to 2 are Partizip, Perfekt and Plusquamperfekt; column 0 counts the answers and
    // column 1 the right ones. Perfekt has 2 answers with 1 right, Plusquamperfekt 1 and 1, and
    // Partizip was never asked.
    QCOMPARE(Cell("sgTenses", 1, 0), u"2"_s);
    QCOMPARE(Cell("sgTenses", 1, 1), u"1"_s);
    QCOMPARE(Cell("sgTenses", 2, 0), u"1"_s);
    QCOMPARE(Cell("sgTenses", 2, 1), u"1"_s);
    QCOMPARE(Cell("sgTenses", 0, 0), u"0"_s);
    QCOMPARE(InProgress<QTableWidget>("sgMistakes")->rowCount(), 1);
    QCOMPARE(Cell("sgMistakes", 0, 0), u"n-Regel"_s);
    QCOMPARE(Cell("sgMistakes", 0, 1), u"1"_s);
    QCOMPARE(RowHeader("sgDue", 0), u"Haut"_s);
    QCOMPARE(RowHeader("sgDue", 1), u"16.03."_s);
    QCOMPARE(RowHeader("sgDue", 7), u"22.03."_s);
    QCOMPARE(InProgress<QTableWidget>("sgLapses")->rowCount(), 1);  // a first wrong answer counts too
    QCOMPARE(Cell("sgLapses", 0, 0), u"kafen"_s);
    QCOMPARE(Cell("sgLapses", 0, 1), u"1"_s);

    // It keeps up while open.
    Ask(program, {1, 2, 1, 2});
    Answer(u"si hunn gehalen"_s);
    QTRY_COMPARE(Cell("sgTenses", 2, 0), u"2"_s);

    // Each control placed directly in the window needs a name that a screen reader can speak; the
    // object name is printed for the one that lacks it.
    for (QWidget* control : fProgress()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!qobject_cast<QFocusFrame*>(control))  // the ring around the focused control
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    fProgress()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fProgress()));
    QTest::keyClick(fProgress(), Qt::Key_Escape);
    QVERIFY(!fProgress()->isVisible());
    QVERIFY(OpenProgressWindow());
    QTest::mouseClick(InProgress<QPushButton>("btClose"), Qt::LeftButton);
    QVERIFY(!fProgress()->isVisible());
    QCOMPARE(ShownDialogs(program), QString());
  }
};

// The class is declared in this source file and not in a header, so the code moc generates for it
// has to be included here, after the declaration.
QTEST_MAIN(ProgressTest)
#include "progress_test.moc"
