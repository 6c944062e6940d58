// The program started on lexicon files that no maintainer would write: it neither hangs
// nor exhausts memory nor freezes, and the learner is told why there is no lexicon.

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <sys/stat.h>

#include "tests/support/fixture_line.h"
#include "tests/support/program_fixture.h"
#include "ui/conj2.h"

using namespace Qt::StringLiterals;

namespace {

using Prepare = std::function<void(const QString& folder)>;

QString LexiconPath(const QString& folder) { return folder + u"/verbes.txt"_s; }

}  // namespace

Q_DECLARE_METATYPE(Prepare)

class HostileLexiconTest : public QObject {
  Q_OBJECT

 private slots:
  void refusedAtOnceThenTheQuizWindow_data() {
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<QString>("message");
    QTest::newRow("FIFO") << Prepare([](const QString& folder) {
      QVERIFY(::mkfifo(LexiconPath(folder).toLocal8Bit().constData(), 0600) == 0);
    }) << u"Not a regular file"_s;
    QTest::newRow("endless device") << Prepare([](const QString& folder) {
      QVERIFY(QFile::link(u"/dev/zero"_s, LexiconPath(folder)));
    }) << u"Not a regular file"_s;
    QTest::newRow("above the limit") << Prepare([](const QString& folder) {
      QFile file(LexiconPath(folder));
      QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64{16} << 20 | 1));  // sparse
    }) << u"File too large: a lexicon holds at most 16 MiB"_s;
  }

  void refusedAtOnceThenTheQuizWindow() {
    QFETCH(Prepare, prepare);
    QFETCH(QString, message);
    ProgramFixture program(prepare);
    QCOMPARE(program.dialogs.TakeShown(), std::vector<std::string>{"Quirbel2 | " + message.toStdString() + " | error"});
    QVERIFY(fVerbes()->isVisible());
    // Nothing was read, so there is no exercise: the question button does nothing.
    Press("btQuestion");
    QVERIFY(program.dialogs.TakeShown().empty());
    QCOMPARE(Find<QPushButton>("btQuestion")->text(), u"Fro"_s);
  }

  // The answer field and the verdict hold only what they can show, however long the form.
  void aWrongAnswerToAGiantFormIsJudgedAtOnce() {
    const std::string participle(10'000'000, 'x');
    ProgramFixture program({FixtureLine("fueren", "--  S- I", "fahren", "conduire", participle)});
    Find<QAction>("mSettingsTensesPP")->trigger();
    Find<QAction>("mSettingsTensesPC")->trigger();
    Find<QAction>("mSettingsTensesPQP")->trigger();
    program.random.Script({0, 0});
    Press("btQuestion");
    QCOMPARE(Find<QLineEdit>("edConj")->text(), u"Partizip"_s);

    QTest::keyClicks(Find<QLineEdit>("edAnswer"), u"gefuer"_s);
    QElapsedTimer clock;
    clock.start();
    Press("btQuestion");
    fVerbes()->repaint();
    const qint64 elapsed = clock.elapsed();
    qInfo("a wrong answer to a 10 MB participle judged and shown in %lld ms", elapsed);
    const QLineEdit* verdict = Find<QLineEdit>("edEval");
    QVERIFY(verdict->text().startsWith(u"Falsch! Richteg = xxxx"_s));
    QCOMPARE(Find<QLineEdit>("edFalse")->text(), u"1"_s);
    QVERIFY2(elapsed < 1000, "the verdict took a second or more");

    // Its conjugation likewise: the twelve cells are filled and painted at once.
    program.dialogs.Answer("fueren");
    clock.restart();
    Find<QAction>("mExerciseConj")->trigger();
    fConj()->repaint();
    const qint64 lookup = clock.elapsed();
    qInfo("its lookup filled and shown in %lld ms", lookup);
    QVERIFY(fConj()->isVisible());
    QVERIFY2(lookup < 1000, "the lookup took a second or more");
  }
};

QTEST_MAIN(HostileLexiconTest)
#include "hostile_lexicon_test.moc"
