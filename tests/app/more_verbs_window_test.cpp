// "Astellungen > Méi Verben" as the learner meets it: the second list is read after the
// quiz window's first frame, or at once when ticked before it, and a ticked item asks
// its verbs, from the first question of a start that remembers the tick too.

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "exercise/exercise_settings.h"
#include "lexicon/second_list.h"
#include "progress/learner_progress.h"
#include "tests/support/fixture_line.h"
#include "tests/support/program_fixture.h"

using namespace Qt::StringLiterals;

namespace {

const std::vector<std::string> kLexicon = {FixtureLine("kafen", "--  H- T", "kaufen", "acheter")};
const std::vector<std::string> kSecondList = {FixtureLine("op-ginn", "--  HS I", "aufgeben", "abandonner", "ginn")};
// The second entry of the lists joined: op-ginn, in the Perfekt, 1st singular.
const std::vector<int> kSecondListsVerb = {1, 1, 0, 0};

// Records, at each paint event of the quiz window, whether the second list was read.
class PaintWatcher final : public QObject {
 public:
  std::vector<bool> readAtPaint;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      readAtPaint.push_back(ProgramFixture::Running().windows().secondList()->IsLoaded());
    return false;
  }
};

void WriteBothLists(const QString& folder) {
  WriteLexicon(folder + u"/verbes.txt"_s, kLexicon);
  WriteLexicon(folder + u"/verbes-mei.txt"_s, kSecondList);
}

bool Ticked() { return Find<QAction>("mSettingsMoreVerbs")->isChecked(); }

// The question of these draws, answered wrong.
void AnswerWrongly(ProgramFixture& program, const std::vector<int>& draws) {
  Ask(program, draws);
  Answer(u"x"_s);
}

}  // namespace

class MoreVerbsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void theItemIsOffAndTheListIsReadAfterTheFirstFrame() {
    ProgramFixture program(WriteBothLists, QCoreApplication::applicationDirPath(), StartedUntil::EventLoop);
    PaintWatcher watcher;
    fVerbes()->installEventFilter(&watcher);
    QAction* item = Find<QAction>("mSettingsMoreVerbs");
    QCOMPARE(item->text(), u"Méi Verben"_s);
    QVERIFY(item->isCheckable() && !item->isChecked());
    QVERIFY(!program.windows().secondList()->IsLoaded());
    QTRY_VERIFY(program.windows().secondList()->IsLoaded());
    QCOMPARE(watcher.readAtPaint.front(), false);
    QVERIFY(program.dialogs.TakeShown().empty());

    // Unticked, the first list alone is asked.
    Ask(program, kPerfektFirstSingular);
    QCOMPARE(program.random.Bounds().front(), 1);
  }

  // A learner quicker than the first frame: the tick reads the list at once.
  void aTickBeforeTheFirstFrameReadsTheListAtOnce() {
    ProgramFixture program(WriteBothLists, QCoreApplication::applicationDirPath(), StartedUntil::EventLoop);
    QVERIFY(!program.windows().secondList()->IsLoaded());
    Choose("mSettingsMoreVerbs");
    QVERIFY(program.windows().secondList()->IsLoaded());
    QVERIFY(Ticked());
    Ask(program, kSecondListsVerb);
    QCOMPARE(Text("edVerb"), u"opginn"_s);
    QCOMPARE(Text("edVerbGe"), u"aufgeben"_s);
    QCOMPARE(program.random.Bounds().front(), 2);
    QVERIFY(program.dialogs.TakeShown().empty());
  }

  // The tick kept in the store: the first question may already be of the second list;
  // a second list that is missing is told once, as the start resumes the tick.
  void aRememberedTickAsksTheSecondListFromTheStart_data() {
    QTest::addColumn<bool>("listThere");
    QTest::newRow("the list there") << true;
    QTest::newRow("no list") << false;
  }

  void aRememberedTickAsksTheSecondListFromTheStart() {
    QFETCH(bool, listThere);
    ProgramFixture program([&](const QString& folder) {
      if (listThere) WriteBothLists(folder);
      else WriteLexicon(folder + u"/verbes.txt"_s, kLexicon);
      FakeClock clock(kFixtureNow);
      ExerciseSettings settings;
      settings.MoreVerbs = true;
      LearnerProgress(StorePathIn(folder).toStdString(), clock).StartKeeping(settings);
    });
    QTRY_VERIFY(Ticked());
    QTRY_VERIFY(Find<QAction>("mExerciseDue")->isEnabled());
    const std::vector<std::string> told = program.dialogs.TakeShown();
    if (listThere) {
      QVERIFY(told.empty());
      Ask(program, kSecondListsVerb);
      QCOMPARE(Text("edVerb"), u"opginn"_s);
    } else {
      QCOMPARE(told, std::vector<std::string>{"Méi Verben | D'Datei \"verbes-mei.txt\" kann net gelies ginn. Et ginn "
                                              "dofir nëmmen d'Verben aus \"verbes.txt\" gefrot. | error"});
      Ask(program, kPerfektFirstSingular);
      QCOMPARE(program.random.Bounds().front(), 1);
    }
  }

  // Unticked, the progress window still counts the second list's verbs, named as a
  // question shows them.
  void theProgressWindowNamesTheSecondListsVerbs() {
    ProgramFixture program([](const QString& folder) {
      WriteLexicon(folder + u"/verbes.txt"_s, kLexicon);
      WriteLexicon(folder + u"/verbes-mei.txt"_s, {FixtureLine("ameséieren", "PA  H- t", "amüsieren", "s'amuser")});
    });
    QVERIFY(KeepProgress());
    Choose("mSettingsMoreVerbs");
    AnswerWrongly(program, kSecondListsVerb);
    QCOMPARE(Text("edVerb"), u"sech ameséieren"_s);
    Choose("mSettingsMoreVerbs");
    QVERIFY(!Ticked());
    QVERIFY(OpenProgressWindow());
    const QTableWidget* lapses = FindIn<QTableWidget>(fProgress(), "sgLapses");
    QTRY_COMPARE(lapses->rowCount(), 1);
    QCOMPARE(lapses->item(0, 0)->text(), u"sech ameséieren"_s);
    QVERIFY(program.dialogs.TakeShown().empty());
  }
};

QTEST_MAIN(MoreVerbsWindowTest)
#include "more_verbs_window_test.moc"
