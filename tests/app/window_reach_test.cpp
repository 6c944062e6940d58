// The windows stay within the learner's reach: on a 1366 x 768 screen at 120 ppi
// (tests/app/laptop_screen.json) and once minimised.

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "tests/support/fixture_line.h"
#include "tests/support/program_fixture.h"
#include "ui/conj2.h"
#include "ui/help.h"
#include "ui/mistakes.h"

namespace {

const std::string kafen = FixtureLine("kafen", "--  H- T", "kaufen", "acheter");

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

void LookUp(ProgramFixture& program, const std::string& verb) {
  program.dialogs.Answer(verb);
  Choose("mExerciseConj");
}

}  // namespace

class WindowReachTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(Available(), QRect(0, 0, 1366, 768));
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 120.0);
  }

  // The conjugation window, 616 pixels high from y = 170, would end below the screen.
  void eachWindowLiesOnTheScreenWhereItsPlaceFits() {
    ProgramFixture program({kafen});
    QCOMPARE(fVerbes()->pos(), QPoint(189, 209));
    Choose("mHelpHelp");
    QVERIFY(fHelp()->isVisible());
    QCOMPARE(fHelp()->pos(), QPoint(202, 145));

    LookUp(program, "kafen");
    QVERIFY(fConj()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(fConj()));
    QVERIFY2(Available().contains(fConj()->frameGeometry()), "the conjugation window leaves the screen");
    QCOMPARE(fConj()->frameGeometry().bottom(), Available().bottom());  // moved no more than needed
    QCOMPARE(fConj()->pos().x(), 558);                                  // and only upwards
    QCOMPARE(fConj()->size(), QSize(678, 616));
    Choose("mExerciseMistakes");
    QVERIFY(fMistakes()->isVisible());
    QCOMPARE(fMistakes()->pos(), QPoint(120, 150));
    for (const QWidget* window :
         {static_cast<QWidget*>(fVerbes()), static_cast<QWidget*>(fHelp()), static_cast<QWidget*>(fMistakes())})
      QVERIFY(Available().contains(window->frameGeometry()));

    // Closed and looked up again, it comes back at the same place.
    const QPoint place = fConj()->pos();
    fConj()->close();
    LookUp(program, "kafen");
    QCOMPARE(fConj()->pos(), place);
  }

  void aLookupBringsBackAMinimisedConjugationWindow() {
    ProgramFixture program({kafen});
    LookUp(program, "kafen");
    QVERIFY(QTest::qWaitForWindowExposed(fConj()));
    fConj()->showMinimized();
    QTRY_VERIFY(fConj()->isMinimized());
    LookUp(program, "kafen");
    QVERIFY(fConj()->isVisible());
    QVERIFY(!fConj()->isMinimized());
  }

  void helpShowsAMinimisedHelpWindow() {
    ProgramFixture program({kafen});
    Choose("mHelpHelp");
    QVERIFY(QTest::qWaitForWindowExposed(fHelp()));
    fHelp()->showMinimized();
    QTRY_VERIFY(fHelp()->isMinimized());
    Choose("mHelpHelp");
    QVERIFY(fHelp()->isVisible());
    QVERIFY(!fHelp()->isMinimized());
    Choose("mHelpHelp");  // shown and not minimised: hidden as before
    QVERIFY(!fHelp()->isVisible());
  }

  void theReviewCommandBringsBackAMinimisedReviewWindow() {
    ProgramFixture program({kafen});
    Choose("mExerciseMistakes");
    QVERIFY(QTest::qWaitForWindowExposed(fMistakes()));
    fMistakes()->showMinimized();
    QTRY_VERIFY(fMistakes()->isMinimized());
    Choose("mExerciseMistakes");
    QVERIFY(fMistakes()->isVisible());
    QVERIFY(!fMistakes()->isMinimized());
  }
};

QTEST_MAIN(WindowReachTest)
#include "window_reach_test.moc"
