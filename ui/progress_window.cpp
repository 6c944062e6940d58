/*
 * Presents a ProgressSummary as a chart and four tables. The constructor builds the window without
 * figures and settles once whether there is a chart or a label saying why not. ShowSummary then
 * fills in everything from the summary it is handed and keeps no reference to it, so new figures
 * appear only with the next call. The verb lists are held by reference and searched at that
 * moment, which lets a list filled later take effect. Removing the progress is not done here: the
 * button only emits removeRequested.
 */
#include "progress_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <initializer_list>

#include "engine/display_infinitive.h"
#include "engine/word_tables.h"
#include "exercise/mistake_labels.h"
#include "progress/progress_store.h"
#include "ui/accessible_role.h"
#include "ui/cream_table.h"
#include "ui/day_chart.h"
#include "ui/fit_text.h"
#include "ui/keyboard_access.h"
#include "ui/screen_scale.h"
#include "ui/tool_window.h"
#include "ui/window_placement.h"

namespace {

// The summary's day numbers count from this date: 0 is the date itself, 31 is the first of
// February.
const QDate kFirstDay(1970, 1, 1);
// The chart's height: under it, the heading of the tables of the same 30 days.
constexpr int kChartHeight = 270;
// The summary names at most this many verbs forgotten most often.
constexpr int kMostWrongShown = 10;

// Right-aligned, so that units stand under units. The item belongs to nobody until setItem hands
// it to a table, which then owns it.
QTableWidgetItem* Number(int value) {
  auto* item = new QTableWidgetItem(QString::number(value));
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

QTableWidgetItem* Cell(const std::string& text) { return new QTableWidgetItem(ShownText(text)); }

// What the chart draws, for a screen reader: the days with answers, oldest first.
QString DayFigures(const std::vector<ChartDay>& days) {
  // A day with 5 asked and 4 right ends in ": 5 gefrot, 4 richteg". Without any answers the result
  // is an empty text.
  QStringList figures;
  for (const ChartDay& day : days)
    if (day.Asked > 0)
      figures << QStringLiteral("%1: %2 gefrot, %3 richteg")
                     .arg(day.Date.toString(QStringLiteral("dd.MM.")))
                     .arg(day.Asked)
                     .arg(day.Right);
  return figures.join(QStringLiteral("; "));
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  // Copied from the text as it is now; a later setText would have to set the accessible name as
  // well.
  label->setAccessibleName(text);
  PlaceScaled(label, left, top, width, 26);
  SetScaledFont(label, kTableFontHeight);
  return label;
}

}  // namespace

TfProgress::TfProgress(const VerbLexicon& lexicon, const VerbLexicon& secondList, DayChartLoader& charts)
    : lexicon_(lexicon), secondList_(secondList) {
  SetUpToolWindow(*this, "fProgress", QStringLiteral("Quirbel2: Fortschrëtt"), 140, 100, 1120, 677);

  QString chartError;
  // Null when no chart could be made, and chartError then goes into the label below. Later uses of
  // chDays have to test for null.
  chDays = charts.MakeDayChart(this, chartError);
  const QString chartName = QStringLiteral("Äntwerte vun de leschten 30 Deeg");
  if (chDays) {
    SetAccessibleRole(chDays, QAccessible::Chart);
    chDays->setObjectName("chDays");
    chDays->setAccessibleName(chartName);
    chDays->setFocusPolicy(Qt::StrongFocus);  // Tab comes to it, and a screen reader reads its figures
    PlaceScaled(chDays, 16, 10, 1088, kChartHeight);
  } else {
    stNoChart = AddLabel(this, "stNoChart", chartName + QStringLiteral(" (") + chartError + u')', 16, 10, 1088);
    stNoChart->setWordWrap(true);
    // From 10 down to 70, which keeps it clear of stNoAnswers: that text is centred at 145, and
    // both can be visible when there is neither a chart nor an answer.
    stNoChart->setFixedHeight(Scaled(60));
  }
  // In the chart's place while it would be empty.
  stNoAnswers = AddLabel(this, "stNoAnswers", QStringLiteral("Nach keng Äntwert gespäichert."), 16, 10, 1088);
  // AddLabel gave it the height of one line; to be centred in the chart's area it needs the whole
  // height.
  stNoAnswers->setFixedHeight(Scaled(kChartHeight));
  stNoAnswers->setAlignment(Qt::AlignCenter);

  sgTenses = MakeCreamTable(this, "sgTenses", Tenses.Count, {QStringLiteral("Gefrot"), QStringLiteral("Richteg")});
  // Over the tenses and the mistakes, which count the same days as the chart; the due
  // forms and the verbs forgotten do not.
  stLastDays = AddLabel(this, "stLastDays", QStringLiteral("An de leschten 30 Deeg"), 16, 290, 636);
  SetScaledFont(stLastDays, kTableFontHeight, true);
  sgTenses->setAccessibleName(QStringLiteral("Gefrot a richteg, an de leschten 30 Deeg"));
  PlaceScaled(sgTenses, 16, 322, 290, 112);
  QStringList tenses;
  for (std::string_view tense : Tenses) tenses << QString::fromUtf8(tense.data(), static_cast<int>(tense.size()));
  sgTenses->setVerticalHeaderLabels(tenses);
  sgTenses->verticalHeader()->setFixedWidth(Scaled(140));
  sgTenses->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The header's 140 and two columns of 72 make 284 of the table's 290.
  for (int column = 0; column < 2; ++column) sgTenses->setColumnWidth(column, Scaled(72));
  ShowWhole(sgTenses, Tenses.Count);

  sgMistakes = MakeCreamTable(this, "sgMistakes", 0, {QStringLiteral("Feeler"), QStringLiteral("Zuel")});
  sgMistakes->setAccessibleName(QStringLiteral("Feeler an de leschten 30 Deeg"));
  // The right edge, 322 + 330 = 652, is also that of the heading, 16 + 636, which spans both
  // tables.
  PlaceScaled(sgMistakes, 322, 322, 330, 302);
  sgMistakes->verticalHeader()->hide();
  // The columns take 306 of the 330. What is left has room for a vertical scroll bar, which the
  // other three tables switch off.
  sgMistakes->setColumnWidth(0, Scaled(240));
  sgMistakes->setColumnWidth(1, Scaled(66));
  ShowWhole(sgMistakes, 0);

  // Today and the seven days after it.
  sgDue = MakeCreamTable(this, "sgDue", 8, {QStringLiteral("Fälleg")});
  sgDue->setAccessibleName(QStringLiteral("Fälleg"));
  PlaceScaled(sgDue, 668, 322, 140, 247);
  sgDue->verticalHeader()->setFixedWidth(Scaled(70));
  sgDue->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sgDue->setColumnWidth(0, Scaled(66));
  ShowWhole(sgDue, sgDue->rowCount());

  sgLapses = MakeCreamTable(this, "sgLapses", 0, {QStringLiteral("Verb"), QStringLiteral("Vergiess")});
  sgLapses->setAccessibleName(QStringLiteral("Vergiess"));
  PlaceScaled(sgLapses, 824, 322, 280, 302);
  sgLapses->verticalHeader()->hide();
  sgLapses->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sgLapses->setColumnWidth(0, Scaled(196));
  sgLapses->setColumnWidth(1, Scaled(80));
  ShowWhole(sgLapses, kMostWrongShown);

  // Qt's Tab order follows the order of creation: built before the tables, this button would be
  // reached before the figures.
  btRemove = new QPushButton(QStringLiteral("Fortschrëtt läschen"), this);
  btRemove->setObjectName("btRemove");
  btRemove->setAccessibleName(btRemove->text());
  PlaceScaled(btRemove, 16, 636, 170, 31);
  WidenToCaption(btRemove, Qt::AlignLeft);
  btRemove->setAutoDefault(false);
  PressWithEnter(btRemove);
  // One signal connected to another: a click changes nothing in this window until ShowSummary is
  // called again.
  connect(btRemove, &QPushButton::clicked, this, &TfProgress::removeRequested);

  btClose = new QPushButton(QStringLiteral("Zoumaachen"), this);
  btClose->setObjectName("btClose");
  btClose->setAccessibleName(btClose->text());
  PlaceScaled(btClose, 1010, 636, 94, 31);
  WidenToCaption(btClose, Qt::AlignRight);
  btClose->setAutoDefault(false);
  PressWithEnter(btClose);
  connect(btClose, &QPushButton::clicked, this, &TfProgress::btCloseClick);
  CloseWithEscape(this);
  // As in the other windows the focus starts on "Zoumaachen"; Tab goes on through the
  // figures in the order they are read, and only then to the button that removes them.
  btClose->setFocus();
}

// Each call replaces what the last one showed. setItem deletes the item it replaces, so making new
// ones every time does not pile them up.
void TfProgress::ShowSummary(const ProgressSummary& summary) {
  std::vector<ChartDay> days;
  bool anyAnswer = false;
  for (const DayTally& day : summary.Days) {
    days.push_back({kFirstDay.addDays(day.Day), day.Asked, day.Right});
    // One day with an answer is enough. Days without any still go to the chart, so that they keep
    // their place in it.
    anyAnswer = anyAnswer || day.Asked > 0;
  }
  if (chDays) {
    chDays->ShowDays(days);
    chDays->setAccessibleDescription(DayFigures(days));
    // The opposite of what stNoAnswers gets below: the two lie on the same spot and would cover
    // each other.
    chDays->setVisible(anyAnswer);
  }
  // Outside the test for the chart, so that the text also appears when there is none.
  stNoAnswers->setVisible(!anyAnswer);

  for (int row = 0; row < Tenses.Count; ++row) {
    sgTenses->setItem(row, 0, Number(summary.Tenses[static_cast<std::size_t>(row)].Asked));
    sgTenses->setItem(row, 1, Number(summary.Tenses[static_cast<std::size_t>(row)].Right));
  }

  // Rows too many go together with their items, and new rows start without any; the loop then
  // gives every row both of its cells.
  sgMistakes->setRowCount(static_cast<int>(summary.Mistakes.size()));
  for (int row = 0; row < sgMistakes->rowCount(); ++row) {
    const MistakeTally& tally = summary.Mistakes[static_cast<std::size_t>(row)];
    sgMistakes->setItem(row, 0, Cell(MistakeKindLabel(tally.Kind)));
    sgMistakes->setItem(row, 1, Number(tally.Count));
  }

  // LearnerToday is a day number like those in Days. Without days the date is invalid and stays so
  // through addDays, and its toString is empty: the seven headers under "Haut" are then blank
  // instead of showing a wrong date.
  const QDate today = summary.Days.empty() ? QDate() : kFirstDay.addDays(summary.LearnerToday);
  QStringList dayNames = {QStringLiteral("Haut")};
  for (int ahead = 1; ahead <= 7; ++ahead) dayNames << today.addDays(ahead).toString(QStringLiteral("dd.MM."));
  sgDue->setVerticalHeaderLabels(dayNames);
  sgDue->setItem(0, 0, Number(summary.DueToday));
  // DueNextDays begins with tomorrow: row 1 shows entry 0, row 7 shows entry 6.
  for (int ahead = 1; ahead <= 7; ++ahead)
    sgDue->setItem(ahead, 0, Number(summary.DueNextDays[static_cast<std::size_t>(ahead - 1)]));

  sgLapses->setRowCount(static_cast<int>(summary.MostWrong.size()));
  for (int row = 0; row < sgLapses->rowCount(); ++row) {
    const VerbWrongAnswers& verb = summary.MostWrong[static_cast<std::size_t>(row)];
    // The kind is looked up by the plain infinitive, before DisplayInfinitive turns it into the
    // form shown.
    sgLapses->setItem(row, 0, Cell(DisplayInfinitive(verb.Infinitive, KindOf(verb.Infinitive))));
    sgLapses->setItem(row, 1, Number(verb.Wrong));
  }
}

// The lexicon is searched before the second list, so a verb in both takes its kind from the
// lexicon; within a list the first entry with exactly this infinitive counts. A list that is still
// empty simply finds nothing.
std::string TfProgress::KindOf(const std::string& infinitive) const {
  // Pointers, because an initializer list copies its elements and the lexicons are to be searched
  // in place.
  for (const VerbLexicon* lexicon : {&lexicon_, &secondList_}) {
    const TVerbs0& verbs = lexicon->Verbs;
    const auto entry = std::find_if(verbs.begin(), verbs.end(),
                                    [&](const TVerb0& candidate) { return candidate.Infinitive == infinitive; });
    if (entry != verbs.end()) return entry->Kind;
  }
  return "";
}

void TfProgress::ShowInFront() { ShowRestoredInFront(this); }

// Not the main window: closing only hides it.
void TfProgress::btCloseClick() { close(); }
