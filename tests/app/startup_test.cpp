// The start as the learner meets it: the quiz window draws its first frame before the
// hidden windows are built, and a menu choice that comes before them still works.

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/fixture_line.h"
#include "tests/support/program_fixture.h"
#include "ui/conj2.h"
#include "ui/help.h"
#include "ui/mistakes.h"

using namespace Qt::StringLiterals;

namespace {

const std::vector<std::string> kLexicon = {FixtureLine("kafen", "--  H- T", "kaufen", "acheter")};
const std::vector<std::string> kInstalledLexicon = {FixtureLine("halen", "-A  H- N", "halten", "tenir")};

// Records, at each paint event of the quiz window, whether the hidden windows exist.
class PaintWatcher final : public QObject {
 public:
  std::vector<bool> windowsAtPaint;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) windowsAtPaint.push_back(fConj() || fHelp() || fMistakes());
    return false;
  }
};

template <typename T>
int TopLevelsOf() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) count += qobject_cast<T*>(widget) != nullptr;
  return count;
}

// Runs the event loop until the quiz window has painted and the timer started there
// has fired.
void LetTheStartFinish(const PaintWatcher& watcher) {
  QTRY_VERIFY(!watcher.windowsAtPaint.empty());
  QTest::qWait(50);
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void hiddenWindowsFollowTheFirstFrame() {
    ProgramFixture program(kLexicon, StartedUntil::EventLoop);
    PaintWatcher watcher;
    fVerbes()->installEventFilter(&watcher);
    QVERIFY(!fConj());
    QVERIFY(!fHelp());
    QVERIFY(!fMistakes());
    QTRY_VERIFY(fConj() && fHelp() && fMistakes());
    QCOMPARE(watcher.windowsAtPaint.front(), false);
    QVERIFY(!fConj()->isVisible());
    QVERIFY(!fHelp()->isVisible());
    QVERIFY(!fMistakes()->isVisible());
    QVERIFY(fVerbes()->isVisible());
    QCOMPARE(TopLevelsOf<TfConj>(), 1);
    QCOMPARE(TopLevelsOf<TfHelp>(), 1);
    QCOMPARE(TopLevelsOf<TfMistakes>(), 1);
  }

  // A keyboard choice can reach the menu before the timer fires: the windows are
  // built for it at once, and the timer then builds no second ones.
  void menuChoiceBeforeTheWindowsExist_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("shown");  // the window the choice shows
    QTest::newRow("Hëllef") << u"mHelpHelp"_s << u"fHelp"_s;
    QTest::newRow("Konjugatioun") << u"mExerciseConj"_s << u"fConj"_s;
    QTest::newRow("Feeler nokucken") << u"mExerciseMistakes"_s << u"fMistakes"_s;
  }

  void menuChoiceBeforeTheWindowsExist() {
    QFETCH(QString, item);
    QFETCH(QString, shown);
    ProgramFixture program(kLexicon, StartedUntil::EventLoop);
    PaintWatcher watcher;
    fVerbes()->installEventFilter(&watcher);
    QVERIFY(!fConj() && !fHelp() && !fMistakes());
    if (shown == u"fConj"_s) program.dialogs.Answer("kafen");
    Choose(item.toLatin1().constData());
    QVERIFY(fConj() && fHelp() && fMistakes());
    const TfConj* conj = fConj();
    const TfHelp* help = fHelp();
    const TfMistakes* mistakes = fMistakes();
    const auto onlyTheChosenIsShown = [&] {
      QCOMPARE(fHelp()->isVisible(), shown == u"fHelp"_s);
      QCOMPARE(fConj()->isVisible(), shown == u"fConj"_s);
      QCOMPARE(fMistakes()->isVisible(), shown == u"fMistakes"_s);
    };
    onlyTheChosenIsShown();
    if (shown == u"fHelp"_s) QVERIFY(FindIn<QPlainTextEdit>(fHelp(), "Memo1")->toPlainText().startsWith(u"Quirbel2"_s));
    if (shown == u"fConj"_s) QCOMPARE(FindIn<QLabel>(fConj(), "stTitle")->text(), u"Konjugatioun vum Verb: kafen"_s);

    LetTheStartFinish(watcher);
    QVERIFY(fConj() == conj);
    QVERIFY(fHelp() == help);
    QVERIFY(fMistakes() == mistakes);
    QCOMPARE(TopLevelsOf<TfConj>(), 1);
    QCOMPARE(TopLevelsOf<TfHelp>(), 1);
    QCOMPARE(TopLevelsOf<TfMistakes>(), 1);
    onlyTheChosenIsShown();
  }

  // Installed, the program finds the lexicon installed with it when the working
  // directory holds none; one that does hold it is read instead, as always.
  void theInstalledProgramFindsItsLexicon_data() {
    QTest::addColumn<bool>("inWorkingDirectory");
    QTest::addColumn<QString>("verb");
    QTest::newRow("started from any folder") << false << u"halen"_s;
    QTest::newRow("started where a lexicon is") << true << u"kafen"_s;
  }

  void theInstalledProgramFindsItsLexicon() {
    QFETCH(bool, inWorkingDirectory);
    QFETCH(QString, verb);
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath(u"bin"_s) && QDir(prefix.path()).mkpath(u"share/quirbel2"_s));
    WriteLexicon(prefix.filePath(u"share/quirbel2/verbes.txt"_s), kInstalledLexicon);
    ProgramFixture program(
        [&](const QString& folder) {
          if (inWorkingDirectory) WriteLexicon(folder + u"/verbes.txt"_s, kLexicon);
        },
        prefix.filePath(u"bin"_s));
    QVERIFY(program.dialogs.TakeShown().empty());
    Ask(program, kPerfektFirstSingular);
    QCOMPARE(Find<QLineEdit>("edVerb")->text(), verb);
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
