// Every text of every window and dialog shown whole, at the density of the screen the
// test runs on (ctest runs it at 96, 120 and 144 ppi, scaled by the program and by Qt):
// no label, caption or header wider or taller than its box, none covered by or touching
// another control, no row of a table or line of a text without a scroll bar cut off, no
// button in a smaller font than the rest, and no title wider than a title bar can show.

#include <QApplication>
#include <QFocusFrame>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

#include "progress/progress_store.h"
#include "tests/support/fixture_line.h"
#include "tests/support/program_fixture.h"
#include "ui/qt_dialogs.h"

using namespace Qt::StringLiterals;

namespace {

const std::string kafen = FixtureLine("kafen", "--  H- T", "kaufen", "acheter");
const std::string mierken = FixtureLine("mierken", "--  H- T", "merken", "remarquer");

// What keeps a text apart from the next control: less and they touch.
int Gap() { return std::max(2, static_cast<int>(QGuiApplication::primaryScreen()->logicalDotsPerInch() / 30)); }

class Faults {
 public:
  void Add(const QWidget* control, const QString& text, const QString& what) {
    const QWidget* window = control->window();
    const QString windowName = window->objectName().isEmpty() ? window->windowTitle() : window->objectName();
    faults_ << windowName + u'/' + control->objectName() + u" \""_s + text + u"\": "_s + what;
  }
  // Each fault on a line of its own, ahead of the failure: there may be many.
  bool Report() const {
    for (const QString& fault : faults_) qWarning().noquote() << fault;
    return faults_.isEmpty();
  }

 private:
  QStringList faults_;
};

QString Size(const QSize& size) { return u"%1×%2"_s.arg(size.width()).arg(size.height()); }

bool Shown(const QWidget* control) { return control->isVisibleTo(control->window()); }

// Above the label in its parent: drawn after it.
bool Above(const QWidget* sibling, const QWidget* label) {
  const QObjectList& children = label->parentWidget()->children();
  return children.indexOf(sibling) > children.indexOf(label);
}

void CheckLabel(const QLabel* label, Faults& faults) {
  if (label->text().isEmpty()) return;
  const int margin = label->margin();
  const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
  const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  const QRect text = label->fontMetrics().boundingRect(room, flags, label->text());
  if (text.width() > room.width() || text.height() > room.height())
    faults.Add(label, label->text(), u"needs %1 in %2"_s.arg(Size(text.size()), Size(room.size())));
  const QRect drawn = text.translated(label->pos());
  if (!label->parentWidget()->rect().contains(drawn)) faults.Add(label, label->text(), u"cut by its window"_s);
  const int gap = Gap();
  for (const QObject* child : label->parentWidget()->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(child);
    if (!sibling || sibling == label || !Shown(sibling) || qobject_cast<const QFocusFrame*>(sibling)) continue;
    // An opaque label may lie on a control; a transparent one is drawn across it.
    if (!Above(sibling, label) && label->autoFillBackground()) continue;
    if (sibling->geometry().intersects(drawn.adjusted(-gap, -gap, gap, gap)))
      faults.Add(label, label->text(), u"touches %1"_s.arg(sibling->objectName()));
  }
}

void CheckButton(const QPushButton* button, Faults& faults) {
  if (button->text().isEmpty()) return;
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const QStyle* style = button->style();
  const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                         .adjusted(0, 0, -style->pixelMetric(QStyle::PM_ButtonMargin, &option, button), 0);
  QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
  if (!button->icon().isNull()) {
    needed.rwidth() += button->iconSize().width() + 4;  // as the style sets them apart
    needed.setHeight(std::max(needed.height(), button->iconSize().height()));
  }
  if (needed.width() > room.width() || needed.height() > room.height())
    faults.Add(button, button->text(), u"needs %1 in %2"_s.arg(Size(needed), Size(room.size())));
  if (QFontInfo(button->font()).pixelSize() < QFontInfo(QApplication::font()).pixelSize())
    faults.Add(button, button->text(),
               u"in %1 pixels, the rest in %2"_s.arg(QFontInfo(button->font()).pixelSize())
                   .arg(QFontInfo(QApplication::font()).pixelSize()));
}

void CheckHeader(const QHeaderView* header, Faults& faults) {
  const QAbstractItemModel* model = header->model();
  const int count = header->orientation() == Qt::Horizontal ? model->columnCount() : model->rowCount();
  for (int section = 0; section < count; ++section) {
    if (header->isSectionHidden(section)) continue;
    const QString text = model->headerData(section, header->orientation()).toString();
    const QVariant fontRole = model->headerData(section, header->orientation(), Qt::FontRole);
    const QFont font = fontRole.isValid() ? fontRole.value<QFont>() : header->font();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = section;
    option.text = text;
    option.textAlignment = header->defaultAlignment();
    option.orientation = header->orientation();
    const int at = header->sectionViewportPosition(section), size = header->sectionSize(section);
    option.rect = header->orientation() == Qt::Horizontal ? QRect(at, 0, size, header->height())
                                                          : QRect(0, at, header->width(), size);
    const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    const QSize needed = QFontMetrics(font).size(0, text);
    if (needed.width() > room.width() || needed.height() > room.height())
      faults.Add(header->parentWidget(), text, u"header needs %1 in %2"_s.arg(Size(needed), Size(room.size())));
  }
}

// A table without a scroll bar shows every row and column whole, and each cell of a
// table that does not wrap its text shows that text whole.
void CheckTable(const QTableView* table, Faults& faults) {
  const QAbstractItemModel* model = table->model();
  const QSize view = table->viewport()->size();
  const int rows = model->rowCount(), columns = model->columnCount();
  if (rows > 0 && table->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
    const int bottom = table->rowViewportPosition(rows - 1) + table->rowHeight(rows - 1);
    if (bottom > view.height())
      faults.Add(table, model->index(rows - 1, 0).data().toString(),
                 u"last row ends at %1 in %2"_s.arg(bottom).arg(view.height()));
  }
  if (columns > 0 && table->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
    const int right = table->columnViewportPosition(columns - 1) + table->columnWidth(columns - 1);
    if (right > view.width())
      faults.Add(table, model->headerData(columns - 1, Qt::Horizontal).toString(),
                 u"last column ends at %1 in %2"_s.arg(right).arg(view.width()));
  }
  if (table->wordWrap()) return;  // its cells have the whole text in their tooltips
  const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      const QModelIndex cell = model->index(row, column);
      const QVariant fontRole = cell.data(Qt::FontRole);
      const QFontMetrics metrics(fontRole.isValid() ? fontRole.value<QFont>() : table->font());
      const QString text = cell.data().toString();
      const QSize needed(metrics.horizontalAdvance(text) + 2 * margin + 1, metrics.height());
      if (needed.width() > table->columnWidth(column) || needed.height() > table->rowHeight(row))
        faults.Add(
            table, text,
            u"cell needs %1 in %2"_s.arg(Size(needed), Size({table->columnWidth(column), table->rowHeight(row)})));
    }
}

// A text without a scroll bar shows all its lines.
void CheckText(const QPlainTextEdit* text, Faults& faults) {
  if (text->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || text->verticalScrollBar()->maximum() == 0) return;
  faults.Add(text, text->toPlainText().left(40),
             u"%1 lines more than it shows"_s.arg(text->verticalScrollBar()->maximum()));
}

// A title bar shows the title in the bold face of the application's font beside the
// window's icon and up to three buttons, each about as wide as the bar is high: about
// two lines of text.
void CheckTitle(const QWidget* window, Faults& faults) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  const int needed =
      QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + 4 * 2 * QFontMetrics(QApplication::font()).height();
  if (needed > window->width())
    faults.Add(window, window->windowTitle(), u"title needs %1 pixels in %2"_s.arg(needed).arg(window->width()));
}

// The window, or the panel that pops up in it.
void CheckWindow(const QWidget* window, Faults& faults) {
  if (window->isWindow()) CheckTitle(window, faults);
  for (const QLabel* label : window->findChildren<QLabel*>())
    if (Shown(label)) CheckLabel(label, faults);
  for (const QPushButton* button : window->findChildren<QPushButton*>())
    if (Shown(button)) CheckButton(button, faults);
  for (const QPlainTextEdit* text : window->findChildren<QPlainTextEdit*>())
    if (Shown(text)) CheckText(text, faults);
  for (const QTableView* table : window->findChildren<QTableView*>()) {
    if (!Shown(table)) continue;
    CheckTable(table, faults);
    for (const QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()})
      if (Shown(header)) CheckHeader(header, faults);
  }
}

// The dialog of type T, checked once it is shown and then closed.
template <typename T>
void CheckWhenShown(Faults& faults) {
  QTimer::singleShot(0, [&faults] {
    QTRY_VERIFY(qobject_cast<T*>(QApplication::activeModalWidget()));
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    CheckWindow(dialog, faults);
    dialog->reject();
  });
}

ProgressSummary FullSummary() {
  ProgressSummary summary;
  for (std::int64_t day = 19700; day < 19730; ++day) summary.Days.push_back({day, 40, 31});
  summary.Tenses = {{{1234, 1000}, {1234, 1000}, {1234, 1000}}};
  for (MistakeKind kind : {MistakeKind::Pronoun, MistakeKind::Auxiliary, MistakeKind::AuxiliaryForm, MistakeKind::Tense,
                           MistakeKind::Reflexive, MistakeKind::Participle, MistakeKind::NRule, MistakeKind::EnEnding,
                           MistakeKind::Accents, MistakeKind::Capitals, MistakeKind::Blanks, MistakeKind::Other})
    summary.Mistakes.push_back({kind, 999});
  summary.DueToday = 9999;
  summary.DueNextDays = {9999, 9999, 9999, 9999, 9999, 9999, 9999};
  for (const char* verb :
       {"kommen", "goen", "sinn", "hunn", "maachen", "soen", "ginn", "kréien", "bleiwen", "ausernee-bréngen"})
    summary.MostWrong.push_back({verb, 99});
  return summary;
}

}  // namespace

class TextFitTest : public QObject {
  Q_OBJECT

 private slots:
  void everyWindowShowsItsTextsWhole() {
    ProgramFixture program({kafen, mierken});
    Faults faults;
    Choose("mSettingsExplain");
    QVERIFY(KeepProgress());
    Choose("mHelpHelp");
    CheckWindow(fHelp(), faults);
    // Before any answer: the review and the progress say that there is none.
    Choose("mExerciseMistakes");
    CheckWindow(fMistakes(), faults);
    QVERIFY(OpenProgressWindow());
    CheckWindow(fProgress(), faults);

    Ask(program, kPerfektFirstSingular);
    Answer(u"ech hunn kaf"_s);  // explained under the buttons
    CheckWindow(fVerbes(), faults);
    CheckWindow(fMistakes(), faults);
    Choose("mHelpAbout");  // over the quiz window's controls
    CheckWindow(Find<QWidget>("pnAbout"), faults);

    // The longest notes: an unlisted pronominal verb over a known base verb, and over
    // an unknown one.
    for (const char* verb : {"sech bemierken", "sech begoen"}) {
      program.dialogs.Answer(verb);
      Choose("mExerciseConj");
      CheckWindow(fConj(), faults);
    }

    fProgress()->ShowSummary(FullSummary());
    CheckWindow(fProgress(), faults);
    QVERIFY2(faults.Report(), "texts not shown whole, listed above");
  }

  void everyDialogShowsItsTextsWhole() {
    Faults faults;
    QtDialogs dialogs;
    CheckWhenShown<QInputDialog>(faults);
    dialogs.InputBox("Lëtzeburgesch Verben", "Konjugatioun vu wellechem Verb", "");
    CheckWhenShown<QInputDialog>(faults);
    dialogs.InputBox("Lëtzeburgesch Verben", "Zuel vun de Foen", "20");
    CheckWhenShown<QMessageBox>(faults);
    dialogs.ShowMessage("Lëtzebuergesch Verben", "Enn vum Exercice...", MessageIcon::Information);
    CheckWhenShown<QMessageBox>(faults);
    dialogs.ShowMessage("Fehler", "Et ass keng Verbzäit ausgewielt!", MessageIcon::Error);
    CheckWhenShown<QMessageBox>(faults);
    dialogs.ShowMessage("Fortschrëtt", "De Fortschrëtt kann net gespäichert ginn. Den Exercice geet weider.",
                        MessageIcon::Error);
    CheckWhenShown<QMessageBox>(faults);
    dialogs.Confirm("Fortschrëtt läschen",
                    "All d'Äntwerten an d'Astellungen, déi gespäichert sinn, läschen "
                    "(/home/learner/.local/share/Quirbel2/progress.sqlite)?");
    QVERIFY2(faults.Report(), "texts not shown whole, listed above");
  }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
