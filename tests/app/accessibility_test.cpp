// The program as a screen reader meets it, through Qt's accessibility interfaces: every
// control named, the question and the verdict told with the answer field, the headers
// of the tables.

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <initializer_list>
#include <string>

#include "tests/support/fixture_line.h"
#include "tests/support/program_fixture.h"

using namespace Qt::StringLiterals;

namespace {

const std::string kafen = FixtureLine("kafen", "--  H- T", "kaufen", "acheter");

// What a learner works with: everything that is not a label, a pane or a cell.
bool IsControl(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
      return true;
    default:
      return false;
  }
}

struct Walk {
  QStringList unnamed;       // "window/objectName (role)"
  QSet<const QObject*> met;  // the controls' widgets
};

void Visit(QAccessibleInterface* node, const QString& window, Walk& walk, int depth = 0) {
  if (!node || depth > 12) return;
  if (IsControl(node->role())) {
    const QObject* object = node->object();
    walk.met.insert(object);
    if (node->text(QAccessible::Name).trimmed().isEmpty())
      walk.unnamed << window + u"/"_s + (object ? object->objectName() : u"?"_s) + u" ("_s +
                          QString::number(static_cast<int>(node->role()), 16) + u')';
  }
  for (int i = 0; i < node->childCount(); ++i) Visit(node->child(i), window, walk, depth + 1);
}

QAccessibleInterface* Interface(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString Name(QObject* object) { return Interface(object)->text(QAccessible::Name); }
QString Description(QObject* object) { return Interface(object)->text(QAccessible::Description); }

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlOfEveryWindowHasAName() {
    ProgramFixture program({kafen});
    Choose("mHelpAbout");  // the about panel too
    Choose("mSettingsProgress");
    Choose("mExerciseProgress");  // and the progress window, built when it is first opened
    Walk walk;
    const std::pair<QWidget*, QString> windows[] = {{fVerbes(), u"fVerbes"_s},
                                                    {fHelp(), u"fHelp"_s},
                                                    {fConj(), u"fConj"_s},
                                                    {fMistakes(), u"fMistakes"_s},
                                                    {fProgress(), u"fProgress"_s}};
    for (const auto& [window, name] : windows) {
      Visit(Interface(window), name, walk);
      // The walk reaches every edit, memo, button and table the window holds.
      for (const QWidget* control : window->findChildren<QWidget*>())
        if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control) ||
            qobject_cast<const QPushButton*>(control) || qobject_cast<const QTableWidget*>(control))
          QVERIFY2(walk.met.contains(control), qPrintable(name + u'/' + control->objectName()));
    }
    QVERIFY2(walk.unnamed.isEmpty(), qPrintable(walk.unnamed.join(u", "_s)));
  }

  void theQuizWindowsEditsAreNamedByTheirLabelOrTheirRole_data() {
    QTest::addColumn<QString>("name");
    const std::pair<const char*, const char*> rows[] = {
        {"edVerb", "Verb"},      {"edVerbGe", "Däitsch"},  {"edVerbFr", "Franséisch"}, {"edConj", "Konjugatioun"},
        {"edAnswer", "Äntwert"}, {"edEval", "Bewäertung"}, {"edQuestions", "Froen"},   {"edCorrect", "Richteg"},
        {"edFalse", "Falsch"},   {"edSuccess", "Punkten"},
    };
    for (const auto& [edit, name] : rows) QTest::newRow(edit) << QString::fromUtf8(name);
  }

  void theQuizWindowsEditsAreNamedByTheirLabelOrTheirRole() {
    QFETCH(QString, name);
    ProgramFixture program({kafen});
    QCOMPARE(Name(Edit(QTest::currentDataTag())), name);
  }

  // Orca reads the description with the focused field and says a new one of it: the
  // question when it is asked, its verdict when the answer is judged. (That the change
  // reaches the reader, tests/accessibility/ checks over AT-SPI.)
  void theAnswerFieldTellsTheQuestionAndThenTheVerdict() {
    ProgramFixture program({kafen});
    Ask(program, kPerfektFirstSingular);
    QCOMPARE(Description(Edit("edAnswer")), u"Fro 1 / 20, kafen, kaufen, acheter, Perfekt (1. Pers. singulier)"_s);
    QCOMPARE(QApplication::focusWidget(), Edit("edAnswer"));
    Answer(u"ech hu kaf"_s);
    QCOMPARE(Description(Edit("edAnswer")), u"Falsch! Richteg = ech hu gekaaft"_s);
    // From the button too, where the learner may have pressed it.
    QCOMPARE(Description(Find<QPushButton>("btQuestion")), Description(Edit("edAnswer")));
    // The kinds of mistake are the verdict's own description, from its tooltip.
    QCOMPARE(Description(Edit("edEval")), u"Partizip: gekaaft amplaz kaf"_s);
  }

  // Not the "filler" that Qt makes of a plain widget: a window, named by its title.
  void everyWindowIsAWindowNamedByItsTitle() {
    ProgramFixture program({kafen});
    Choose("mSettingsProgress");
    Choose("mExerciseProgress");
    for (QWidget* window : std::initializer_list<QWidget*>{fVerbes(), fHelp(), fConj(), fMistakes(), fProgress()}) {
      QCOMPARE(Interface(window)->role(), QAccessible::Window);
      QCOMPARE(Name(window), window->windowTitle());
    }
  }

  // The chart's figures, which a screen reader cannot see in its bars, are its
  // description: each day with answers, oldest first; and Tab comes to it.
  void theChartTellsItsFiguresPerDay() {
    ProgramFixture program({kafen});
    Choose("mSettingsProgress");
    Choose("mExerciseProgress");
    auto* chart = FindIn<QWidget>(fProgress(), "chDays");
    QCOMPARE(Interface(chart)->role(), QAccessible::Chart);
    QCOMPARE(Name(chart), u"Äntwerte vun de leschten 30 Deeg"_s);
    QVERIFY(chart->focusPolicy() & Qt::TabFocus);
    // Without answers a label stands in its place.
    QVERIFY(!chart->isVisibleTo(fProgress()));
    QCOMPARE(Name(FindIn<QLabel>(fProgress(), "stNoAnswers")), u"Nach keng Äntwert gespäichert."_s);
    fProgress()->close();

    program.clock.Advance(-2 * 86400000);
    Ask(program, kPerfektFirstSingular);
    Answer(u"ech hu gekaaft"_s);
    program.clock.Advance(2 * 86400000);
    for (const QString& typed : {u"ech hu gekaaft"_s, u"ech hu kaf"_s, u"ech hunn gekaaft"_s}) {
      Ask(program, kPerfektFirstSingular);
      Answer(typed);
    }
    Choose("mExerciseProgress");
    QVERIFY(chart->isVisibleTo(fProgress()));
    QCOMPARE(Description(chart), u"13.03.: 1 gefrot, 1 richteg; 15.03.: 3 gefrot, 1 richteg"_s);
  }

  // The tenses and the mistakes count the last 30 days, as the chart does: their
  // heading says so, on the screen and to a screen reader; the due forms and the
  // verbs forgotten, which count otherwise, are not under it.
  void theTablesOfTheLast30DaysSaySo() {
    ProgramFixture program({kafen});
    Choose("mSettingsProgress");
    Choose("mExerciseProgress");
    const QLabel* heading = FindIn<QLabel>(fProgress(), "stLastDays");
    QCOMPARE(heading->text(), u"An de leschten 30 Deeg"_s);
    const QRect over = heading->geometry();
    for (const char* table : {"sgTenses", "sgMistakes", "sgDue"}) {
      const QRect below = FindIn<QWidget>(fProgress(), table)->geometry();
      const bool under = below.left() >= over.left() && below.right() <= over.right();
      QCOMPARE(under, table != std::string("sgDue"));
      QVERIFY(over.bottom() < below.top());
    }
    QCOMPARE(Name(FindIn<QTableWidget>(fProgress(), "sgTenses")), u"Gefrot a richteg, an de leschten 30 Deeg"_s);
    QCOMPARE(Name(FindIn<QTableWidget>(fProgress(), "sgMistakes")), u"Feeler an de leschten 30 Deeg"_s);
  }

  void theTablesOfTheReviewWindowExposeTheirHeaders() {
    ProgramFixture program({kafen});
    Ask(program, kPerfektFirstSingular);
    Answer(u"ech hu kaf"_s);
    struct Table {
      const char* name;
      QStringList columns, rows;
    };
    const Table tables[] = {
        {"sgMistakes", {u"Nr."_s, u"Verb"_s, u"Zäit a Persoun"_s, u"Geschriwwen"_s, u"Richteg"_s, u"Feeler"_s}, {}},
        {"sgTenses", {u"Gefrot"_s, u"Falsch"_s}, {u"Partizip"_s, u"Perfekt"_s, u"Plusquamperfekt"_s}},
    };
    for (const Table& table : tables) {
      QAccessibleInterface* view = Interface(FindIn<QTableWidget>(fMistakes(), table.name));
      QCOMPARE(view->role(), QAccessible::Table);
      QStringList columns, rows;
      for (int i = 0; i < view->childCount(); ++i) {
        QAccessibleInterface* child = view->child(i);
        if (child->role() == QAccessible::ColumnHeader) columns << child->text(QAccessible::Name);
        if (child->role() == QAccessible::RowHeader) rows << child->text(QAccessible::Name);
      }
      QCOMPARE(columns, table.columns);
      if (!table.rows.isEmpty()) QCOMPARE(rows, table.rows);
    }
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
