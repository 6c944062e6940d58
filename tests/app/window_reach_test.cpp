// The windows stay within the learner's reach: on a 1366 x 768 screen at 120 ppi, with
// a larger one to its right (tests/app/laptop_screen.json), and once minimised.

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "tests/support/fixture_line.h"
#include "tests/support/program_fixture.h"
#include "ui/conj2.h"
#include "ui/help.h"
#include "ui/mistakes.h"

namespace {

const std::string kafen = FixtureLine("kafen", "--  H- T", "kaufen", "acheter");

// The laptop's screen, where the windows open, and the larger one.
QRect Available() { return QGuiApplication::screenAt(QPoint(0, 0))->availableGeometry(); }
QRect Desk() { return QGuiApplication::screenAt(QPoint(1366, 0))->availableGeometry(); }

// The quiz window's frame down to the bottom of its menu bar.
QRect QuizTitleAndMenus() {
  const QWidget* bar = fVerbes()->menuBar();
  const int bottom = bar->mapToGlobal(QPoint(0, bar->height() - 1)).y();
  QRect frame = fVerbes()->frameGeometry();
  frame.setBottom(bottom);
  return frame;
}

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
    QCOMPARE(Desk(), QRect(1366, 0, 1920, 1200));
  }

  // The conjugation window, 656 pixels high from y = 170, would end below the screen.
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
    QCOMPARE(fConj()->size(), QSize(678, 656));
    // Too large to lie beside the quiz window or below its menu bar: as low as the
    // screen allows, below the quiz window's left edge.
    Choose("mExerciseMistakes");
    QVERIFY(fMistakes()->isVisible());
    QCOMPARE(fMistakes()->frameGeometry().bottom(), Available().bottom());
    QCOMPARE(fMistakes()->pos().x(), fVerbes()->pos().x());
    for (const QWidget* window :
         {static_cast<QWidget*>(fVerbes()), static_cast<QWidget*>(fHelp()), static_cast<QWidget*>(fMistakes())})
      QVERIFY(Available().contains(window->frameGeometry()));

    // Closed and looked up again, it comes back at the same place.
    const QPoint place = fConj()->pos();
    fConj()->close();
    LookUp(program, "kafen");
    QCOMPARE(fConj()->pos(), place);
  }

  // Where the screen has room, beside the quiz window: to its right, else to its left,
  // else below it; never over its menu bar.
  void theReviewOpensBesideTheQuizWindow() {
    ProgramFixture program({kafen});
    enum Side { Right, Left, Below };
    struct Case {
      const char* what;
      QPoint quiz;
      Side side;
    };
    const Case cases[] = {
        {"room to the right", {1466, 100}, Right},
        {"room to the left only", {2500, 100}, Left},
        {"room below only", {2300, 100}, Below},
    };
    for (const Case& c : cases) {
      fVerbes()->move(c.quiz);
      Choose("mExerciseMistakes");
      QVERIFY2(fMistakes()->isVisible(), c.what);
      const QRect review = fMistakes()->frameGeometry(), quiz = fVerbes()->frameGeometry();
      QVERIFY2(Desk().contains(review), c.what);
      QVERIFY2(!review.intersects(quiz), c.what);
      QVERIFY2(!review.intersects(QuizTitleAndMenus()), c.what);
      if (c.side == Right) QCOMPARE(review.topLeft(), QPoint(quiz.right() + 9, quiz.top()));
      if (c.side == Left) QCOMPARE(review.topRight(), QPoint(quiz.left() - 9, quiz.top()));
      if (c.side == Below) QCOMPARE(review.top(), quiz.bottom() + 9);
      // Brought to the front while open, it stays where it is.
      const QPoint place = fMistakes()->pos();
      fVerbes()->move(c.quiz + QPoint(10, 10));
      Choose("mExerciseMistakes");
      QCOMPARE(fMistakes()->pos(), place);
      fMistakes()->close();
    }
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
