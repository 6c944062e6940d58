/*
 * Turns the trainer's updates, settings, progress, record and lookups into plain JavaScript
 * objects and arrays. UpdateObject gathers one whole update and hands its larger parts to the
 * other builders, some of which also answer the page's direct queries, so a part has the same
 * shape either way. An optional part that is absent leaves its key unset, which JavaScript reads
 * as undefined, while flags and lists are set on every update, even when false or empty. Nothing
 * is kept between calls, and arrays follow the order of the C++ containers they come from.
 */
#include "page_objects.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "engine/display_infinitive.h"
#include "engine/word_tables.h"
#include "exercise/marking.h"
#include "exercise/mistake_labels.h"
#include "exercise/setting_table.h"
#include "lookup/memo_lines.h"
#include "text/utf8.h"

namespace {

using emscripten::val;

// The windows show the first 1000 characters of what the learner typed.
constexpr long long kShownCharacters = 1000;

std::string Shown(const std::string& text) { return utf8::Copy(text, 1, kShownCharacters); }

// Names the page's element for a field. Mark leaves the switch and meets the final return, so each
// path returns a value, and without a default the compiler can warn when a new field has no case.
const char* FieldId(QuizField field) {
  switch (field) {
    case QuizField::Verb:
      return "edVerb";
    case QuizField::German:
      return "edVerbGe";
    case QuizField::French:
      return "edVerbFr";
    case QuizField::Conj:
      return "edConj";
    case QuizField::Answer:
      return "edAnswer";
    case QuizField::Eval:
      return "edEval";
    case QuizField::Questions:
      return "edQuestions";
    case QuizField::Correct:
      return "edCorrect";
    case QuizField::Wrong:
      return "edFalse";
    case QuizField::Mark:
      break;
  }
  return "edSuccess";
}

const char* ColourName(MarkColour colour) {
  switch (colour) {
    case MarkColour::Cream:
      return "cream";
    case MarkColour::Lime:
      return "lime";
    case MarkColour::Yellow:
      return "yellow";
    case MarkColour::Red:
      break;
  }
  return "red";
}

// Asks whether a value is there, not what it is: an optional holding false or an empty text still
// sets its key.
template <typename T>
void SetIf(val& object, const char* name, const std::optional<T>& value) {
  if (value) object.set(name, *value);
}

val MessageObject(const QuizMessage& message) {
  val object = val::object();
  object.set("caption", message.Caption);
  object.set("text", message.Text);
  object.set("error", message.Kind == QuizMessageKind::Error);
  return object;
}

// Rows by person, each [singular, plural], as the window's grid shows them.
val Rows(const FormGrid& grid) {
  // Cell takes the number first, 1 for singular and 2 for plural, then the person, both counted
  // from 1; the array counts from 0, so the third person is rows[2].
  val rows = val::array();
  for (int person = 1; person <= 3; ++person)
    rows.call<void>("push", TextArray({grid.Cell(1, person), grid.Cell(2, person)}));
  return rows;
}

// The civil date of a day counted from 1970-01-01, as "dd.MM." (H. Hinnant's algorithm).
std::string DayAndMonth(std::int64_t days) {
  // Counts from 1 March of year 0 instead, so that a leap day is the last day of its year. Day 0
  // becomes 719468, which is era 4 and day 135080 within it.
  const std::int64_t z = days + 719468;
  // Integer division rounds towards zero, so a negative z is shifted first to round down: z = -1
  // gives era -1 and day 146096 of it, where plain division would leave day -1.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  // The three corrections take out the leap days before dividing by 365. For day 135080 they are
  // 92, 3 and 0, so (135080 - 92 + 3) / 365 gives year 369 of the era, and the next line day 306
  // of that year.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months run from March as 0, and five of them from there take 153 days. Day 306 gives month 10,
  // which is January, and day 306 - 306 + 1 = 1: the text is "01.01.".
  const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
  const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
  char text[8];
  std::snprintf(text, sizeof text, "%02d.%02d.", day, month);
  return text;
}

// The kind of the first entry of that infinitive in the lists, "" for none.
std::string KindOf(const std::string& infinitive, const NamingLists& lists) {
  for (const TVerbs0* verbs : lists) {
    const auto entry = std::find_if(verbs->begin(), verbs->end(),
                                    [&](const TVerb0& candidate) { return candidate.Infinitive == infinitive; });
    if (entry != verbs->end()) return entry->Kind;
  }
  return "";
}

// The index counts tenses from 0, while their names start at Tenses[1]; nothing checks the range
// here, so callers pass only indices of their per-tense tables.
std::string TenseName(int index) {
  const std::string_view tense = Tenses[index + 1];
  return std::string(tense);
}

}  // namespace

val TextArray(const std::vector<std::string>& texts) {
  val array = val::array();
  for (const std::string& text : texts) array.call<void>("push", val(text));
  return array;
}

val UpdateObject(const TrainerUpdate& update, const NamingLists& lists) {
  const QuizUpdate& quiz = update.Quiz;
  val object = val::object();
  SetIf(object, "questionLabel", quiz.QuestionLabel);
  val texts = val::array();
  for (const auto& [field, text] : quiz.Texts) {
    val pair = val::array();
    pair.call<void>("push", val(std::string(FieldId(field))));
    // The answer field gets its text whole; the other fields are cut by Shown, so a text of 1500
    // characters arrives there with 1000.
    pair.call<void>("push", val(field == QuizField::Answer ? text : Shown(text)));
    texts.call<void>("push", pair);
  }
  object.set("texts", texts);
  SetIf(object, "verdictWrong", quiz.VerdictWrong);
  SetIf(object, "verdictToolTip", quiz.VerdictToolTip);
  SetIf(object, "explanation", quiz.Explanation);
  SetIf(object, "answerDescription", quiz.AnswerDescription);
  if (quiz.MarkBackground) object.set("markBackground", std::string(ColourName(*quiz.MarkBackground)));
  object.set("focusAnswer", quiz.FocusAnswer);
  SetIf(object, "buttonCaption", quiz.ButtonCaption);
  // Just a flag: the rows themselves are not part of the update and come from RecordObject when
  // the page asks for them.
  object.set("recordChanged", quiz.RecordChanged);
  val messages = val::array();
  for (const QuizMessage& message : quiz.Messages) messages.call<void>("push", MessageObject(message));
  object.set("messages", messages);

  if (update.Settings) object.set("settings", SettingsObject(*update.Settings));
  if (update.Progress) object.set("progress", ProgressStateObject(*update.Progress));
  object.set("progressChanged", update.ProgressChanged);
  // The lists are needed only here, to find the kind of each verb that the summary names.
  if (update.Summary) object.set("summary", SummaryObject(*update.Summary, lists));
  object.set("showProgress", update.ShowProgressWindow);
  if (const std::optional<InputRequest>& ask = update.AskQuestionSetting) {
    val request = val::object();
    request.set("caption", ask->Caption);
    request.set("prompt", ask->Prompt);
    request.set("default", ask->Default);
    object.set("askQuestionSetting", request);
  }
  if (update.Lookup) object.set("lookup", LookupObject(*update.Lookup));
  return object;
}

val SettingsObject(const ExerciseSettings& settings) {
  val object = val::object();
  val ticked = val::object();
  // Flag is a pointer to a member of ExerciseSettings, so the table alone decides which settings
  // appear. The key is the same StoreKey that SettingRowsObject gives, which lets the page match a
  // tick to its row.
  for (const SettingRow& row : kSettingRows) ticked.set(row.StoreKey, settings.*row.Flag);
  object.set("ticked", ticked);
  object.set("questionSetting", settings.QuestionSetting);
  return object;
}

val ProgressStateObject(const ProgressState& state) {
  val object = val::object();
  object.set("kept", state.Kept);
  object.set("canRemove", state.CanRemove);
  return object;
}

val RecordObject(const ExerciseRecord& record) {
  val object = val::object();
  val tenses = val::array();
  // The position in the table identifies the tense, so each entry gets a row, including tenses
  // with no question asked.
  for (std::size_t index = 0; index < record.CountsByTense().size(); ++index) {
    const TenseCount& count = record.CountsByTense()[index];
    val row = val::object();
    row.set("tense", TenseName(static_cast<int>(index)));
    row.set("asked", count.Asked);
    row.set("wrong", count.Wrong);
    tenses.call<void>("push", row);
  }
  object.set("tenses", tenses);
  val mistakes = val::array();
  for (const JudgedAnswer& mistake : record.Mistakes()) {
    val row = val::object();
    row.set("number", mistake.Number);
    row.set("verb", Shown(mistake.Asked.Infinitive));
    row.set("description", Shown(mistake.Asked.Description));
    row.set("typed", Shown(mistake.Typed));
    row.set("expected", Shown(mistake.Asked.ExpectedAnswer));
    // An answer can carry several kinds of mistake; their labels are joined into one text for the
    // row.
    row.set("mistake", Shown(JoinedLabels(mistake.Mistake)));
    mistakes.call<void>("push", row);
  }
  object.set("mistakes", mistakes);
  return object;
}

val SummaryObject(const ProgressSummary& summary, const NamingLists& lists) {
  val object = val::object();
  val days = val::array();
  for (const DayTally& day : summary.Days) {
    val row = val::object();
    row.set("date", DayAndMonth(day.Day));
    row.set("asked", day.Asked);
    row.set("right", day.Right);
    days.call<void>("push", row);
  }
  object.set("days", days);
  val tenses = val::array();
  for (std::size_t index = 0; index < summary.Tenses.size(); ++index) {
    val row = val::object();
    row.set("tense", TenseName(static_cast<int>(index)));
    row.set("asked", summary.Tenses[index].Asked);
    row.set("right", summary.Tenses[index].Right);
    tenses.call<void>("push", row);
  }
  object.set("tenses", tenses);
  val mistakes = val::array();
  for (const MistakeTally& tally : summary.Mistakes) {
    val row = val::object();
    row.set("label", MistakeKindLabel(tally.Kind));
    row.set("count", tally.Count);
    mistakes.call<void>("push", row);
  }
  object.set("mistakes", mistakes);
  // Today and the seven days after it.
  val due = val::array();
  for (int ahead = 0; ahead <= 7; ++ahead) {
    val row = val::object();
    row.set("day", ahead == 0 ? std::string("Haut") : DayAndMonth(summary.LearnerToday + ahead));
    // DueNextDays starts with tomorrow, hence the - 1: ahead 1 reads entry 0 and ahead 7 reads
    // entry 6, so the table must hold at least seven entries.
    row.set("count", ahead == 0 ? summary.DueToday : summary.DueNextDays[static_cast<std::size_t>(ahead - 1)]);
    due.call<void>("push", row);
  }
  object.set("due", due);
  val mostWrong = val::array();
  for (const VerbWrongAnswers& verb : summary.MostWrong) {
    val row = val::object();
    // The kind is looked up with the stored infinitive, before DisplayInfinitive shapes it for the
    // learner. A verb found in none of the lists is passed on with an empty kind.
    row.set("verb", Shown(DisplayInfinitive(verb.Infinitive, KindOf(verb.Infinitive, lists))));
    row.set("wrong", verb.Wrong);
    mostWrong.call<void>("push", row);
  }
  object.set("mostWrong", mostWrong);
  return object;
}

val LookupObject(const VerbLookup& lookup) {
  val object = val::object();
  object.set("runs", lookup.Runs);
  // Without a result the object holds "runs" alone; heading, notes and both grids stay undefined,
  // so "runs" has to be read first.
  if (!lookup.Runs) return object;
  object.set("heading", lookup.Heading);
  object.set("notes", TextArray(MemoLines(lookup.Notes)));
  object.set("perfekt", Rows(lookup.Perfekt));
  object.set("plusquamperfekt", Rows(lookup.Plusquamperfekt));
  return object;
}

// One object per row of kSettingRows, in table order, with texts and names but no state: which
// settings are ticked comes from SettingsObject.
val SettingRowsObject() {
  val rows = val::array();
  for (const SettingRow& row : kSettingRows) {
    val object = val::object();
    // As std::string, which embind hands over as UTF-8; a char pointer would be Latin-1.
    object.set("key", std::string(row.StoreKey));
    object.set("id", std::string(row.MenuItem));
    object.set("caption", std::string(row.Text));
    object.set("toolTip", std::string(row.ToolTip));
    object.set("submenu", std::string(row.Submenu));
    rows.call<void>("push", object);
  }
  return rows;
}
