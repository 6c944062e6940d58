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

#include "tests/support/fixture_line.h"
#include "tests/support/program_fixture.h"
#include "ui/conj2.h"

using namespace Qt::StringLiterals;

namespace {

// "bemierken", looked up below, has no entry here, so its forms are derived from "mierken" and the
// notes carry the warning about an unknown verb. "reenen" is the entry whose lookup fills one
// person only.
const std::vector<std::string> kLexicon = {
    FixtureLine("mierken", "--  H- T", "merken", "remarquer"),
    FixtureLine("kafen", "--  H- T", "kaufen", "acheter"),
    FixtureLine("reenen", "I-  H- T", "regnen", "pleuvoir"),
    FixtureLine("wäschen", "-A  H- N", "waschen", "laver"),
};

// What the dialogs record for one lookup. Nothing follows the last separator, so the trailing
// space is needed for the comparisons to match.
const std::string kInputBox = "input: Lëtzeburgesch Verben | Konjugatioun vu wellechem Verb | ";

// Asks fConj() again at each call instead of keeping a pointer, so the conjugation window must
// exist by then.
template <typename T>
T* InConj(const char* name) {
  return FindIn<T>(fConj(), name);
}

QString Heading() { return InConj<QLabel>("stTitle")->text(); }
QString Notes() { return InConj<QPlainTextEdit>("edVerbDetails")->toPlainText(); }
// Number and person count from 1, the table from 0, with persons as rows: Cell("sgConjPC", 2, 3)
// reads item(2, 1), the third person plural. The cell must already hold an item, as item() returns
// null for an unset one.
QString Cell(const char* grid, int number, int person) {
  return InConj<QTableWidget>(grid)->item(person - 1, number - 1)->text();
}

// The answer is queued before the menu item is chosen, because choosing it opens the input box;
// nullopt stands for a cancelled box.
void LookUp(ProgramFixture& program, std::optional<std::string> typed) {
  program.dialogs.Answer(std::move(typed));
  Choose("mExerciseConj");
}

}  // namespace

// QTest runs each private slot as a test. Each one builds its own ProgramFixture, so lookups and
// settings are set up anew, and the windows are used only while that fixture lives.
class ConjLookupTest : public QObject {
  Q_OBJECT

 private slots:
  void startUpCreatesTheWindowHidden() {
    ProgramFixture program(kLexicon, StartedUntil::EventLoop);
    // The fixture stops at the event loop here, so the check is retried while events are processed
    // until the window exists.
    QTRY_VERIFY(fConj());
    QVERIFY(!fConj()->isVisible());
    QCOMPARE(Heading(), u"Perfekt"_s);
  }

  void lookUpThroughTheMenu() {
    ProgramFixture program(kLexicon);
    LookUp(program, "bemierken");
    QCOMPARE(program.dialogs.TakeShown(), std::vector<std::string>{kInputBox});
    QVERIFY(fConj()->isVisible());
    QCOMPARE(Heading(), u"Konjugatioun vum Verb: bemierken"_s);
    QCOMPARE(Notes(),
             QString::fromUtf8(
                 "\"Bemierken\" ass e Verb, dat de \"Quirbel2\" Programm net kennt! Déi affichéiert Konjugatioun "
                 "ass ouni Garantie a kann een oder méi Fehler opweisen!\n"
                 "De Programm geet dervun aus dass \"be\" ee net separable Prefix ass an d'Verb ähnlech wéi "
                 "\"mierken\" (awer ouni ge-) konjugéiert gëtt, also: Partizip = Radical + -t (ouni ge-).\n"
                 "Net auszëschléissen datt d'Verb mat \"sinn\" konjugéiert misst ginn!"));
    // The participle is "bemierkt", without "ge-", as the notes announce.
    QCOMPARE(Cell("sgConjPC", 1, 1), u"ech hu bemierkt"_s);
    QCOMPARE(Cell("sgConjPC", 2, 3), u"si hu bemierkt"_s);
    QCOMPARE(Cell("sgConjPQP", 1, 3), u"hien hat bemierkt"_s);
    // Modeless: the quiz window goes on working.
    program.random.Script({1, 1, 0, 0});
    QTest::mouseClick(Find<QPushButton>("btQuestion"), Qt::LeftButton);
    QCOMPARE(Find<QPushButton>("btQuestion")->text(), u"Äntwert"_s);
  }

  void aSecondLookupRefillsTheOpenWindow() {
    ProgramFixture program(kLexicon);
    LookUp(program, "sech wäschen");
    const QPoint place = fConj()->pos();
    LookUp(program, "reenen");
    QVERIFY(fConj()->isVisible());
    QCOMPARE(fConj()->pos(), place);
    QCOMPARE(Heading(), u"Konjugatioun vum Verb: reenen"_s);
    QCOMPARE(Notes(), u"\"Reenen\" huet e Partizip vun der Form: ge- + Radical + -t."_s);
    // Five of the six cells in each grid must be dashes; the one skipped is number 1, person 3,
    // the impersonal "ët".
    for (const char* grid : {"sgConjPC", "sgConjPQP"})
      for (int number = 1; number <= 2; ++number)
        for (int person = 1; person <= 3; ++person)
          if (number != 1 || person != 3) QCOMPARE(Cell(grid, number, person), u"------"_s);
    QCOMPARE(Cell("sgConjPC", 1, 3), u"ët huet gereent"_s);
  }

  void cancelOrAShortAnswerOnlyClearsTheNotes() {
    ProgramFixture program(kLexicon);
    LookUp(program, std::nullopt);  // cancelled before any lookup: nothing is shown
    QVERIFY(!fConj()->isVisible());
    QCOMPARE(Heading(), u"Perfekt"_s);

    LookUp(program, "kafen");
    // The window still shows "kafen" from the lookup above; a cancelled box and "ass" must both
    // leave its heading and cells alone.
    for (std::optional<std::string> answer : {std::optional<std::string>(), std::optional<std::string>("ass")}) {
      LookUp(program, answer);
      QVERIFY(fConj()->isVisible());
      QVERIFY(Notes().isEmpty());
      QCOMPARE(Heading(), u"Konjugatioun vum Verb: kafen"_s);
      QCOMPARE(Cell("sgConjPQP", 2, 3), u"si hate gekaaft"_s);
    }
    // TakeShown() is first called here, so it covers all four lookups, and also proves that no
    // other message appeared.
    QCOMPARE(program.dialogs.TakeShown(), std::vector<std::string>(4, kInputBox));
  }

  void formsFollowTheNoEnMarkAtEachLookup() {
    ProgramFixture program(kLexicon);
    LookUp(program, "wäschen");
    QCOMPARE(Cell("sgConjPC", 1, 1), u"ech hu gewäschen"_s);
    Choose("mSettingsNoEN");
    QCOMPARE(Cell("sgConjPC", 1, 1), u"ech hu gewäschen"_s);  // shown forms stay
    // The setting reaches the cells only through a new lookup, which turns "gewäschen" into
    // "gewäsch".
    LookUp(program, "wäschen");
    QCOMPARE(Cell("sgConjPC", 1, 1), u"ech hu gewäsch"_s);
  }

  void closeHidesAndTheNextLookupShowsItAgain() {
    ProgramFixture program(kLexicon);
    LookUp(program, "kafen");
    const QPoint place = fConj()->pos();
    QTest::mouseClick(InConj<QPushButton>("btClose"), Qt::LeftButton);
    QVERIFY(!fConj()->isVisible());
    QVERIFY(fVerbes()->isVisible());
    LookUp(program, "mierken");
    QVERIFY(fConj()->isVisible());
    QCOMPARE(fConj()->pos(), place);
    QCOMPARE(Heading(), u"Konjugatioun vum Verb: mierken"_s);
  }

  void closingTheQuizWindowEndsTheProgramWhileTheLookupIsOpen() {
    ProgramFixture program(kLexicon);
    LookUp(program, "kafen");
    // The conjugation window is still visible when the quiz window closes, so Qt's quitting on the
    // last closed window would not be enough to end the loop.
    QCOMPARE(RunEventLoop([] { fVerbes()->close(); }), 0);
  }
};

// Supplies main() with a QApplication; the moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(ConjLookupTest)
#include "conj_lookup_test.moc"
