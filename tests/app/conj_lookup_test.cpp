// The conjugation lookup as the learner reaches it: the menu item, the input box,
// the conjugation window filled, refilled, cleared and closed.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "lookup/conj2.h"
#include "tests/app/program_fixture.h"
#include "tests/support/fixture_line.h"

namespace {

const std::vector<std::string> kLexicon = {
    FixtureLine("mierken", "--  H- T", "merken", "remarquer"),
    FixtureLine("kafen", "--  H- T", "kaufen", "acheter"),
    FixtureLine("reenen", "I-  H- T", "regnen", "pleuvoir"),
    FixtureLine("wäschen", "-A  H- N", "waschen", "laver"),
};

const std::string kInputBox = "input: Lëtzeburgesch Verben | Konjugatioun vu wellechem Verb | ";

template <typename T>
T* InConj(const char* name) {
  T* found = fConj->findChild<T*>(QString::fromLatin1(name));
  if (!found) qFatal("no control %s", name);
  return found;
}

QString Heading() { return InConj<QLabel>("stTitle")->text(); }
QString Notes() { return InConj<QPlainTextEdit>("edVerbDetails")->toPlainText(); }
QString Cell(const char* grid, int number, int person) {
  return InConj<QTableWidget>(grid)->item(person - 1, number - 1)->text();
}

void Choose(const char* item) {
  QAction* action = fVerbes->findChild<QAction*>(QString::fromLatin1(item));
  if (!action) qFatal("no menu item %s", item);
  action->trigger();
}

void LookUp(ProgramFixture& program, std::optional<std::string> typed) {
  program.dialogs.Answer(std::move(typed));
  Choose("mExerciseConj");
}

}  // namespace

class ConjLookupTest : public QObject {
  Q_OBJECT

 private slots:
  void startUpCreatesTheWindowHidden() {
    ProgramFixture program(kLexicon);
    QVERIFY(fConj);
    QVERIFY(!fConj->isVisible());
    QCOMPARE(Heading(), QString("Perfekt"));
  }

  void lookUpThroughTheMenu() {
    ProgramFixture program(kLexicon);
    LookUp(program, "bemierken");
    QCOMPARE(program.dialogs.TakeShown(), std::vector<std::string>{kInputBox});
    QVERIFY(fConj->isVisible());
    QCOMPARE(Heading(), QString("Konjugatioun vum Verb: bemierken"));
    QCOMPARE(Notes(),
             QString("\"Bemierken\" ass e Verb, dat de \"Quirbel2\" Programm net kennt! Déi affichéiert Konjugatioun "
                     "ass ouni Garantie a kann een oder méi Fehler opweisen!\n"
                     "De Programm geet dervun aus dass \"be\" ee net separable Prefix ass an d'Verb ähnlech wéi "
                     "\"mierken\" (awer ouni ge-) konjugéiert gëtt, also: Partizip = Radical + -t (ouni ge-).\n"
                     "Net auszëschléissen datt d'Verb mat \"sinn\" konjugéiert misst ginn!"));
    QCOMPARE(Cell("sgConjPC", 1, 1), QString("ech hu bemierkt"));
    QCOMPARE(Cell("sgConjPC", 2, 3), QString("si hu bemierkt"));
    QCOMPARE(Cell("sgConjPQP", 1, 3), QString("hien hat bemierkt"));
    // Modeless: the quiz window goes on working.
    QTest::mouseClick(fVerbes->findChild<QPushButton*>("btQuestion"), Qt::LeftButton);
    QCOMPARE(fVerbes->findChild<QPushButton*>("btQuestion")->text(), QString("Äntwert"));
  }

  void aSecondLookupRefillsTheOpenWindow() {
    ProgramFixture program(kLexicon);
    LookUp(program, "sech wäschen");
    const QPoint place = fConj->pos();
    LookUp(program, "reenen");
    QVERIFY(fConj->isVisible());
    QCOMPARE(fConj->pos(), place);
    QCOMPARE(Heading(), QString("Konjugatioun vum Verb: reenen"));
    QCOMPARE(Notes(), QString("\"Reenen\" huet e Partizip vun der Form: ge- + Radical + -t."));
    for (const char* grid : {"sgConjPC", "sgConjPQP"})
      for (int number = 1; number <= 2; ++number)
        for (int person = 1; person <= 3; ++person)
          if (number != 1 || person != 3) QCOMPARE(Cell(grid, number, person), QString("------"));
    QCOMPARE(Cell("sgConjPC", 1, 3), QString("ët huet gereent"));
  }

  void cancelOrAShortAnswerOnlyClearsTheNotes() {
    ProgramFixture program(kLexicon);
    LookUp(program, std::nullopt);  // cancelled before any lookup: nothing is shown
    QVERIFY(!fConj->isVisible());
    QCOMPARE(Heading(), QString("Perfekt"));

    LookUp(program, "kafen");
    for (std::optional<std::string> answer : {std::optional<std::string>(), std::optional<std::string>("ass")}) {
      LookUp(program, answer);
      QVERIFY(fConj->isVisible());
      QVERIFY(Notes().isEmpty());
      QCOMPARE(Heading(), QString("Konjugatioun vum Verb: kafen"));
      QCOMPARE(Cell("sgConjPQP", 2, 3), QString("si hate gekaaft"));
    }
    QCOMPARE(program.dialogs.TakeShown(), std::vector<std::string>(4, kInputBox));
  }

  void formsFollowTheNoEnMarkAtEachLookup() {
    ProgramFixture program(kLexicon);
    LookUp(program, "wäschen");
    QCOMPARE(Cell("sgConjPC", 1, 1), QString("ech hu gewäschen"));
    Choose("mSettingsNoEN");
    QCOMPARE(Cell("sgConjPC", 1, 1), QString("ech hu gewäschen"));  // shown forms stay
    LookUp(program, "wäschen");
    QCOMPARE(Cell("sgConjPC", 1, 1), QString("ech hu gewäsch"));
  }

  void closeHidesAndTheNextLookupShowsItAgain() {
    ProgramFixture program(kLexicon);
    LookUp(program, "kafen");
    const QPoint place = fConj->pos();
    QTest::mouseClick(InConj<QPushButton>("btClose"), Qt::LeftButton);
    QVERIFY(!fConj->isVisible());
    QVERIFY(fVerbes->isVisible());
    LookUp(program, "mierken");
    QVERIFY(fConj->isVisible());
    QCOMPARE(fConj->pos(), place);
    QCOMPARE(Heading(), QString("Konjugatioun vum Verb: mierken"));
  }

  void closingTheQuizWindowEndsTheProgramWhileTheLookupIsOpen() {
    ProgramFixture program(kLexicon);
    LookUp(program, "kafen");
    QTimer::singleShot(0, [] { fVerbes->close(); });
    QTimer stillRunning;  // ends the loop as a failure if closing did not
    stillRunning.setSingleShot(true);
    connect(&stillRunning, &QTimer::timeout, [] { QApplication::exit(1); });
    stillRunning.start(5000);
    QCOMPARE(QApplication::exec(), 0);
  }
};

QTEST_MAIN(ConjLookupTest)
#include "conj_lookup_test.moc"
