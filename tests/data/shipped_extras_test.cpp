// The side file shipped in data/: it reads without a fault, and every second
// participle in it is taken as right in every tense, person, gender and -en setting.

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/conjugate.h"
#include "engine/word_tables.h"
#include "exercise/exercise_record.h"
#include "lexicon/text_check.h"
#include "lexicon/verb_extras.h"
#include "lexicon/verb_list.h"

namespace {

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words(1);
  for (const char c : text) {
    if (c == ' ') words.emplace_back();
    else words.back() += c;
  }
  return words;
}

// Equal, or word without a final n or nn, as the n-rule may write it.
bool SameOrNDropped(const std::string& word, const std::string& other) {
  const auto dropped = [](const std::string& longer, const std::string& shorter) {
    return longer.compare(0, shorter.size(), shorter) == 0 &&
           (longer.substr(shorter.size()) == "n" || longer.substr(shorter.size()) == "nn");
  };
  return word == other || dropped(word, other) || dropped(other, word);
}

std::vector<Question> EveryQuestion(const TVerb0& verb) {
  std::vector<Question> questions;
  QuestionSettings settings;
  settings.AskParticiple = true;
  for (const bool noEn : {false, true}) {
    settings.NoEnEndings = noEn;
    for (int tense = 1; tense <= Tenses.Count; ++tense)
      for (const auto number : Numbers)
        for (int person = 1; person <= 3; ++person)
          for (const auto gender : {"m", "f", "n"}) {
            Question q;
            q.Verb = verb;
            q.Tense = std::string(Tenses[tense]);
            if (tense > 1) {
              q.Number = std::string(number);
              q.Person = person;
              q.Gender = gender;
            }
            questions.push_back(*AskAgain(q, settings));
          }
  }
  return questions;
}

// The shipped lists and their side files: verbes.txt, and the second list verbes-mei.txt.
const std::pair<const char*, const char*> kLists[] = {{QUIRBEL_SHIPPED_LEXICON, QUIRBEL_SHIPPED_EXTRAS},
                                                      {QUIRBEL_SHIPPED_SECOND_LIST, QUIRBEL_SHIPPED_SECOND_EXTRAS}};

// Checks every participle of one side file; returns how many forms it judged.
std::size_t CheckSecondParticiples(const char* lexiconPath, const char* extrasPath) {
  const std::optional<std::string> bytes = ReadVerbExtrasFile(extrasPath);
  EXPECT_TRUE(bytes.has_value()) << extrasPath << " is shipped with the lexicon";
  if (!bytes) return 0;
  std::vector<VerbExtrasRow> rows;
  ReadVerbExtras(
      *bytes, [&](VerbExtrasRow&& row) { rows.push_back(std::move(row)); },
      [](VerbExtrasProblem&& problem) { ADD_FAILURE() << "line " << problem.line << ": " << problem.text; });
  const VerbExtras extras = ParseVerbExtras(*bytes);

  std::map<std::string, TVerb0> lexicon;
  for (const TVerb0& verb : LoadVerbList(lexiconPath)) lexicon.emplace(verb.Infinitive, verb);
  std::size_t checked = 0;
  for (const VerbExtrasRow& row : rows) {
    const auto entry = lexicon.find(row.infinitive);
    EXPECT_NE(entry, lexicon.end()) << extrasPath << ": " << row.infinitive;
    if (entry == lexicon.end()) continue;
    for (const std::string& participle : row.extras.Participles)
      for (const Question& q : EveryQuestion(entry->second)) {
        SCOPED_TRACE(row.infinitive + " " + q.Description + ": " + participle);
        const std::string form = ConjugateWithParticiple(q.Verb, q.Tense, q.Number, q.Person, q.Gender, participle);
        // The expected form with the participle in its place, the word before it as the
        // n-rule writes it before the new participle.
        const std::vector<std::string> words = Words(form), expected = Words(q.ExpectedAnswer);
        EXPECT_EQ(words.size(), expected.size());
        if (words.size() != expected.size()) continue;
        EXPECT_EQ(words.back(), participle);
        for (std::size_t i = 0; i + 1 < words.size(); ++i)
          EXPECT_TRUE(i + 2 == words.size() ? SameOrNDropped(words[i], expected[i]) : words[i] == expected[i]);

        const JudgedAnswer answer = JudgeAnswer(1, q, form, extras);
        EXPECT_TRUE(answer.Right);
        EXPECT_EQ(answer.Accepted, AnswerForm::SecondParticiple);
        EXPECT_FALSE(JudgeAnswer(1, q, form + "x", extras).Right);
        ++checked;
      }
  }
  return checked;
}

TEST(ShippedSideFile, EverySecondParticipleIsRightInEveryForm) {
  for (const auto& [lexiconPath, extrasPath] : kLists)
    EXPECT_GT(CheckSecondParticiples(lexiconPath, extrasPath), 0u) << "no second participle in " << extrasPath;

  const std::optional<std::string> bytes = ReadVerbExtrasFile(QUIRBEL_SHIPPED_EXTRAS);
  ASSERT_TRUE(bytes.has_value());
  const VerbExtras extras = ParseVerbExtras(*bytes);
  std::map<std::string, TVerb0> lexicon;
  for (const TVerb0& verb : LoadVerbList(QUIRBEL_SHIPPED_LEXICON)) lexicon.emplace(verb.Infinitive, verb);

  // The help's example: "ech si gaang" nieft "ech si gaangen".
  const TVerbExtras* goen = FindVerbExtras(extras, "goen");
  ASSERT_NE(goen, nullptr);
  EXPECT_NE(std::find(goen->Participles.begin(), goen->Participles.end(), "gaang"), goen->Participles.end());
  EXPECT_EQ(Conjugate(lexicon.at("goen"), "Perfekt", "singulier", 1, "", false), "ech si gaangen");

  // And "ech hunn ameséiert" nieft "ech hu mech ameséiert".
  Question ameseieren;
  ameseieren.Verb = lexicon.at("ameséieren");
  ameseieren.Tense = "Perfekt";
  ameseieren.Number = "singulier";
  ameseieren.Person = 1;
  ameseieren = *AskAgain(ameseieren, QuestionSettings{});
  EXPECT_EQ(ameseieren.ExpectedAnswer, "ech hu mech ameséiert");
  EXPECT_TRUE(JudgeAnswer(1, ameseieren, "ech hunn ameséiert", extras).Right);
}

TEST(ShippedSideFile, LexiconAndSideFileAreUtf8) {
  for (const char* path :
       {QUIRBEL_SHIPPED_LEXICON, QUIRBEL_SHIPPED_EXTRAS, QUIRBEL_SHIPPED_SECOND_LIST, QUIRBEL_SHIPPED_SECOND_EXTRAS}) {
    const std::optional<std::string> bytes = ReadVerbExtrasFile(path);
    ASSERT_TRUE(bytes.has_value()) << path;
    EXPECT_FALSE(FirstInvalidUtf8(*bytes).has_value()) << path;
  }
}

}  // namespace
