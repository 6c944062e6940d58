// The conjugation window on the offscreen platform: its layout, and how a lookup
// fills it, clears it and leaves it when closed.
#include "ui/conj2.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTableWidget>
#include <QtTest>
#include <cstdlib>

#include "lexicon/verb_list.h"
#include "lookup/verb_lookup.h"
#include "tests/support/window_helpers.h"
#include "ui/screen_scale.h"

using namespace Qt::StringLiterals;

namespace {

const TVerbs0& Lexicon() {
  static const TVerbs0 verbs = ParseVerbList(
      "kafen               --  H- T  kaufen              acheter\n"
      "reenen              I-  H- T  regnen              pleuvoir\n");
  return verbs;
}

QRect ScaledRect(int left, int top, int width, int height) {
  return {Scaled(left), Scaled(top), Scaled(width), Scaled(height)};
}

QString Cell(const QTableWidget* grid, int number, int person) {
  const QTableWidgetItem* item = grid->item(person - 1, number - 1);
  return item ? item->text() : QString();
}

}  // namespace

class ConjWindowTest : public QObject {
  Q_OBJECT

 private:
  template <typename T>
  T* Control(TfConj& window, const char* name) {
    return FindIn<T>(&window, name);
  }

 private slots:
  void WindowFrame() {
    TfConj window;
    QCOMPARE(window.windowTitle(), u"Lëtzebuergesch Verben"_s);
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::Window));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    for (Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
      QVERIFY(!flags.testFlag(button));
    // One heading row taller than the layout: the first grid has its tense above it.
    QCOMPARE(window.minimumSize(), QSize(Scaled(678), Scaled(656)));
    QCOMPARE(window.maximumSize(), window.minimumSize());
    QCOMPARE(window.pos(), QPoint(Scaled(558), Scaled(170)));
    QVERIFY(!window.isVisible());
  }

  // The layout's places, those under the first grid's heading one row lower. A grid is
  // as large as the layout has it, or by the rounding of its parts at this density a
  // pixel or two larger; the button as wide as its caption needs in the default font,
  // its right edge where the layout has it.
  void ControlsAtTheirPlaces() {
    TfConj window;
    struct Expected {
      const char* name;
      QRect geometry;
      int fontHeight;  // 0: the default font
      bool bold;
    };
    const Expected controls[] = {
        {"stTitle", ScaledRect(16, 16, 648, 29), 18, true},
        {"stTitlePC", ScaledRect(16, 56, 648, 29), 18, true},
        {"sgConjPC", ScaledRect(15, 96, 648, 112), 17, false},
        {"stTitle1", ScaledRect(16, 232, 648, 29), 18, true},
        {"sgConjPQP", ScaledRect(16, 272, 648, 112), 17, false},
        {"edVerbDetails", ScaledRect(15, 400, 648, 200), 15, false},
        {"btClose", ScaledRect(570, 616, 94, 31), 0, false},
    };
    for (const Expected& e : controls) {
      const QWidget* control = Control<QWidget>(window, e.name);
      const QRect placed = control->geometry();
      if (qobject_cast<const QTableWidget*>(control)) {
        QCOMPARE(placed.topLeft(), e.geometry.topLeft());
        QVERIFY2(placed.width() - e.geometry.width() >= 0 && placed.width() - e.geometry.width() <= 2, e.name);
        QVERIFY2(placed.height() - e.geometry.height() >= 0 && placed.height() - e.geometry.height() <= 2, e.name);
      } else if (qobject_cast<const QPushButton*>(control)) {
        QCOMPARE(placed.topRight(), e.geometry.topRight());
        QCOMPARE(placed.height(), e.geometry.height());
        QVERIFY(placed.width() >= e.geometry.width());
      } else {
        QCOMPARE(placed, e.geometry);
      }
      if (e.fontHeight > 0) {
        QCOMPARE(control->font().pixelSize(), Scaled(e.fontHeight));
        QCOMPARE(control->font().bold(), e.bold);
      } else {
        QCOMPARE(QFontInfo(control->font()).pixelSize(), QFontInfo(QApplication::font()).pixelSize());
      }
    }
    QCOMPARE(Control<QLabel>(window, "stTitlePC")->text(), u"Perfekt"_s);
    QCOMPARE(Control<QLabel>(window, "stTitle")->text(), u"Perfekt"_s);
    QCOMPARE(Control<QLabel>(window, "stTitle1")->text(), u"Plusquamperfekt"_s);
    auto* close = Control<QPushButton>(window, "btClose");
    QCOMPARE(close->text(), u"Zoumaachen"_s);
    QVERIFY(close->fontMetrics().horizontalAdvance(close->text()) < close->width());

    // The close button is the only control on the Tab chain.
    for (const QWidget* child : window.findChildren<QWidget*>())
      if (child->isWindow() == false && child->parentWidget() == &window)
        QCOMPARE(bool(child->focusPolicy() & Qt::TabFocus), child == close);

    auto* memo = Control<QPlainTextEdit>(window, "edVerbDetails");
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(255, 251, 240));
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  }

  void GridsOfThreeColumnsAndFourRows() {
    TfConj window;
    for (const char* name : {"sgConjPC", "sgConjPQP"}) {
      auto* grid = Control<QTableWidget>(window, name);
      QCOMPARE(grid->columnCount(), 2);  // plus the fixed header column
      QCOMPARE(grid->rowCount(), 3);     // plus the fixed header row
      QCOMPARE(grid->horizontalHeaderItem(0)->text(), u"Singulier"_s);
      QCOMPARE(grid->horizontalHeaderItem(1)->text(), u"Pluriel"_s);
      for (int row = 0; row < 3; ++row) {
        QCOMPARE(grid->verticalHeaderItem(row)->text(), u"%1. Persoun"_s.arg(row + 1));
        QCOMPARE(grid->rowHeight(row), Scaled(27));
      }
      // The persons' column at least as wide as the layout's, and wider only as its
      // texts need, at the expense of the forms' columns.
      const QHeaderView* rowHeader = grid->verticalHeader();
      QVERIFY(rowHeader->width() >= Scaled(96));
      const int margins = 2 * rowHeader->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, rowHeader);
      if (rowHeader->width() > Scaled(96))
        QCOMPARE(rowHeader->width(), rowHeader->fontMetrics().horizontalAdvance(u"1. Persoun"_s) + margins);
      QCOMPARE(grid->horizontalHeader()->height(), Scaled(27));
      QCOMPARE(rowHeader->width() + grid->columnWidth(0) + grid->columnWidth(1),
               Scaled(96) + Scaled(275) + Scaled(273));
      QVERIFY(std::abs(grid->columnWidth(0) - grid->columnWidth(1) - (Scaled(275) - Scaled(273))) <= 1);
      QCOMPARE(rowHeader->font().pixelSize(), Scaled(17));
      QCOMPARE(grid->horizontalHeader()->font().pixelSize(), Scaled(17));
      QVERIFY(rowHeader->fontMetrics().horizontalAdvance(u"3. Persoun"_s) < rowHeader->width());
      QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
      QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
  }

  void CellsCannotBeEdited() {
    TfConj window;
    window.ShowLookup(LookUpVerb("kafen", Lexicon(), false));
    window.ShowInFront();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* grid = Control<QTableWidget>(window, "sgConjPC");
    const QRect cell = grid->visualItemRect(grid->item(0, 0));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClicks(grid, u"x"_s);
    QCOMPARE(grid->findChild<QLineEdit*>(), nullptr);
    QCOMPARE(Cell(grid, 1, 1), u"ech hu gekaaft"_s);
  }

  void ALookupFillsHeadingNotesAndCells() {
    TfConj window;
    auto* pc = Control<QTableWidget>(window, "sgConjPC");
    auto* pqp = Control<QTableWidget>(window, "sgConjPQP");
    auto* memo = Control<QPlainTextEdit>(window, "edVerbDetails");
    auto* title = Control<QLabel>(window, "stTitle");

    window.ShowLookup(LookUpVerb("bemierken", Lexicon(), false));
    QCOMPARE(title->text(), u"Konjugatioun vum Verb: bemierken"_s);
    const QStringList notes = memo->toPlainText().split(u'\n');
    QCOMPARE(notes.size(), 3);  // each note ends in CR, which adds no empty line
    QVERIFY(notes[0].startsWith(u"\"Bemierken\" ass e Verb"_s));
    QCOMPARE(notes[2], u"Net auszëschléissen datt d'Verb mat \"sinn\" konjugéiert misst ginn!"_s);
    QCOMPARE(Cell(pc, 1, 1), u"ech hu bemierkt"_s);
    QCOMPARE(Cell(pqp, 2, 3), u"si hate bemierkt"_s);

    // The next lookup clears the memo first; a lookup that stops there keeps the rest.
    window.ClearNotes();
    QVERIFY(memo->toPlainText().isEmpty());
    QCOMPARE(title->text(), u"Konjugatioun vum Verb: bemierken"_s);
    QCOMPARE(Cell(pc, 2, 2), u"dir hutt bemierkt"_s);

    // Every data cell is rewritten: nothing of the earlier verb stays.
    window.ShowLookup(LookUpVerb("reenen", Lexicon(), false));
    QCOMPARE(memo->toPlainText(), u"\"Reenen\" huet e Partizip vun der Form: ge- + Radical + -t."_s);
    for (int number = 1; number <= 2; ++number)
      for (int person = 1; person <= 3; ++person) {
        const bool filled = number == 1 && person == 3;
        QCOMPARE(Cell(pc, number, person), filled ? u"ët huet gereent"_s : u"------"_s);
        QCOMPARE(Cell(pqp, number, person), filled ? u"ët hat gereent"_s : u"------"_s);
      }
  }

  // The heading quotes what the learner typed: shown as typed, never read as markup.
  void TheTypedVerbIsShownAsTyped() {
    TfConj window;
    auto* title = Control<QLabel>(window, "stTitle");
    window.ShowLookup(LookUpVerb("<b>kafen</b>", Lexicon(), false));
    QCOMPARE(title->text(), u"Konjugatioun vum Verb: <b>kafen</b>"_s);
    QCOMPARE(title->textFormat(), Qt::PlainText);
    QCOMPARE(Control<QLabel>(window, "stTitle1")->textFormat(), Qt::PlainText);
  }

  // Each form whole, none cut short with "...": a long one in a smaller font.
  void LongFormsAreShownWhole() {
    TfConj window;
    window.ShowInFront();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList cut;
    const auto fonts = [&](const char* verb) {
      window.ShowLookup(LookUpVerb(verb, Lexicon(), false));
      QSet<int> sizes;
      for (const char* name : {"sgConjPC", "sgConjPQP"}) {
        auto* grid = Control<QTableWidget>(window, name);
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        for (int number = 1; number <= 2; ++number)
          for (int person = 1; person <= 3; ++person) {
            const QTableWidgetItem* item = grid->item(person - 1, number - 1);
            const int room = grid->visualItemRect(item).width() - 2 * margin;
            const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : grid->font();
            if (QFontMetrics(font).horizontalAdvance(item->text()) > room) cut << item->text();
            sizes.insert(font.pixelSize());
          }
      }
      return sizes;
    };
    const QSet<int> longForms = fonts("sech zeréckerënneren");
    QCOMPARE(Cell(Control<QTableWidget>(window, "sgConjPC"), 1, 3), u"hien huet sech zeréckgeerënnert"_s);
    QCOMPARE(cut, QStringList());
    QCOMPARE(longForms.size(), 1);  // one size for both grids: the forms line up
    QVERIFY(*longForms.begin() < Scaled(17));
    QCOMPARE(fonts("kafen"), QSet<int>{Scaled(17)});  // short forms keep the layout's font
  }

  void TheFirstNoteShowsWhenTheNotesRunLonger() {
    TfConj window;
    window.ShowInFront();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    VerbLookup lookup = LookUpVerb("bemierken", Lexicon(), false);
    lookup.Notes.assign(40, "Eng laang Notiz\r");
    lookup.Notes.front() = "Déi éischt Notiz\r";
    window.ShowLookup(lookup);
    auto* memo = Control<QPlainTextEdit>(window, "edVerbDetails");
    QCOMPARE(memo->textCursor().position(), 0);
    QCOMPARE(memo->verticalScrollBar()->value(), 0);
    QVERIFY(memo->verticalScrollBar()->maximum() > 0);  // the notes do run longer
  }

  void CloseHidesAndKeepsPlaceAndContents() {
    TfConj window;
    window.ShowLookup(LookUpVerb("kafen", Lexicon(), false));
    window.ShowInFront();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint place = window.pos();

    QTest::mouseClick(Control<QPushButton>(window, "btClose"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(Control<QLabel>(window, "stTitle")->text(), u"Konjugatioun vum Verb: kafen"_s);
    QCOMPARE(Cell(Control<QTableWidget>(window, "sgConjPC"), 1, 1), u"ech hu gekaaft"_s);
    QVERIFY(!Control<QPlainTextEdit>(window, "edVerbDetails")->toPlainText().isEmpty());

    window.ShowInFront();
    QVERIFY(window.isVisible());
    QCOMPARE(window.pos(), place);
  }
};

QTEST_MAIN(ConjWindowTest)
#include "conj2_test.moc"
