// The review window at scale: question numbers of any length, answers longer than a
// row can show.

#include <QApplication>
#include <QFontMetricsF>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "exercise/exercise_record.h"
#include "tests/support/window_helpers.h"
#include "ui/fit_text.h"
#include "ui/mistakes.h"
#include "ui/screen_scale.h"

using namespace Qt::StringLiterals;

namespace {

JudgedAnswer Mistake(int number, const std::string& typed) {
  JudgedAnswer answer;
  answer.Number = number;
  answer.Asked.Infinitive = "kafen";
  answer.Asked.Tense = "Perfekt";
  answer.Asked.Description = "Perfekt (1. Pers. singulier)";
  answer.Asked.ExpectedAnswer = "ech hu gekaaft";
  answer.Typed = typed;
  answer.Mistake.Kinds = {MistakeKind::Other};
  return answer;
}

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

}  // namespace

int TotalWidth(const QTableWidget* table) {
  int total = 0;
  for (int column = 0; column < table->columnCount(); ++column) total += table->columnWidth(column);
  return total;
}

class MistakesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Any number of questions can be set: "Nr." widens for the number, the labels give
  // the room, and the table keeps its width.
  void everyNumberShowsWhole() {
    TfMistakes window;
    auto* table = FindIn<QTableWidget>(&window, "sgMistakes");
    const int layoutWidth = table->columnWidth(0), total = TotalWidth(table);
    QCOMPARE(layoutWidth, Scaled(40));
    ExerciseRecord record;
    for (int number : {7, 999, 1000, 123456, 2147483647}) {
      record.Add(Mistake(number, "ech hu kaaft"));
      window.ShowRecord(record);
    }
    const QFontMetricsF metrics(table->font());
    for (int row = 0; row < table->rowCount(); ++row) {
      const QString number = table->item(row, 0)->text();
      QVERIFY2(FitsIn(metrics, number, table->columnWidth(0) - CellPadding(table)), qPrintable(number));
    }
    QVERIFY(table->columnWidth(0) > layoutWidth);
    QCOMPARE(TotalWidth(table), total);
    // A new exercise starts from the layout's width again.
    window.ShowRecord(ExerciseRecord());
    QCOMPARE(table->columnWidth(0), layoutWidth);
    QCOMPARE(TotalWidth(table), total);
  }

  // A long answer makes its row taller only up to a cap; what a cell cannot show whole
  // is in its tooltip, and a cell shown whole has none.
  void aLongAnswerIsCappedWithTheWholeInItsTooltip() {
    struct Case {
      const char* what;
      std::string typed;
      bool capped;
      bool tooltip;
    };
    const Case cases[] = {
        {"short", "ech hu kaaft", false, false},
        {"many words", Repeated("ech hu kaaft ", 60), true, true},
        {"one long word", std::string(300, 'x'), false, true},
    };
    TfMistakes window;
    auto* table = FindIn<QTableWidget>(&window, "sgMistakes");
    ExerciseRecord record;
    for (const Case& c : cases) record.Add(Mistake(1, c.typed));
    window.ShowRecord(record);
    for (int row = 0; row < table->rowCount(); ++row) {
      const Case& c = cases[row];
      const QTableWidgetItem* typed = table->item(row, 3);
      QCOMPARE(typed->text().toStdString(), c.typed);
      if (c.capped) QCOMPARE(table->rowHeight(row), Scaled(3 * 27));
      else QCOMPARE(table->rowHeight(row), Scaled(27));
      QCOMPARE(typed->toolTip(), c.tooltip ? typed->text() : QString());
      QVERIFY2(table->rowHeight(row) < table->height() / 3, c.what);  // several rows show at once
    }
    QVERIFY(table->item(0, 4)->toolTip().isEmpty());
  }

  // Tab goes from "Zoumaachen", where the focus starts, to the tables; the keys walk
  // the mistakes to the last one and back, and the table scrolls with them.
  void theTablesAreReachedAndScrolledFromTheKeyboard() {
    TfMistakes window;
    ExerciseRecord record;
    for (int number = 1; number <= 40; ++number) record.Add(Mistake(number, "ech hu kaaft"));
    window.ShowRecord(record);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* table = FindIn<QTableWidget>(&window, "sgMistakes");
    QCOMPARE(QApplication::focusWidget(), FindIn<QPushButton>(&window, "btClose"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), FindIn<QTableWidget>(&window, "sgTenses"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), table);
    const QScrollBar* bar = table->verticalScrollBar();
    const auto lastRowShown = [&] {
      return table->viewport()->rect().contains(table->visualRect(table->model()->index(39, 0)));
    };
    QVERIFY(!lastRowShown());
    QTest::keyClick(table, Qt::Key_PageDown);
    QVERIFY(bar->value() > 0);
    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(lastRowShown());
    QTest::keyClick(table, Qt::Key_PageUp);
    QVERIFY(bar->value() < bar->maximum());
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(bar->value(), 0);
    for (int row = 1; row < 40; ++row) QTest::keyClick(table, Qt::Key_Down);
    QVERIFY(lastRowShown());
    QCOMPARE(QApplication::focusWidget(), table);
  }
};

QTEST_MAIN(MistakesWindowTest)
#include "mistakes_window_test.moc"
