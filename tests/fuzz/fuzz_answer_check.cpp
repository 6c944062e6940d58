// The answer check against a plain statement of it: word by word at each blank, every
// word as expected or the official spelling of the pronoun expected there; and the
// judging of a question from the input, with second participles, the other auxiliary and
// an optional reflexive from the input, against that statement applied to each accepted
// form, forgiving blanks and capitals or not.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/conjugate.h"
#include "engine/sound_rules.h"
#include "engine/word_tables.h"
#include "exercise/accepted_forms.h"
#include "exercise/answer_check.h"
#include "exercise/exercise_record.h"
#include "fuzz_input.h"

namespace {

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words(1);
  for (const char c : text) {
    if (c == ' ') words.emplace_back();
    else words.back() += c;
  }
  return words;
}

bool Reference(const std::string& typed, const std::string& expected) {
  const std::vector<std::string> t = Words(typed), e = Words(expected);
  if (t.size() != e.size()) return false;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] != e[i] && !(e[i] == "äis" && t[i] == "eis") && !(e[i] == "ët" && t[i] == "et")) return false;
  return true;
}

// The words between spaces, one space apart, and an ASCII capital first letter in lower
// case: a part of what forgiving blanks and capitals takes.
std::string PlainlyForgiven(const std::string& typed) {
  std::string text;
  for (const std::string& word : Words(typed))
    if (!word.empty()) text += (text.empty() ? "" : " ") + word;
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

// The expected form with the official spelling for every pronoun whose bit is set.
std::string Officially(const std::string& expected, unsigned bits) {
  std::string typed;
  const std::vector<std::string> words = Words(expected);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const bool pronoun = word == "äis" || word == "ët";
    const bool swap = pronoun && (bits & 1u) != 0;
    if (pronoun) bits = (bits >> 1) | (bits << 31);
    if (i > 0) typed += ' ';
    typed += !swap ? word : word == "äis" ? "eis" : "et";
  }
  return typed;
}

void CheckJudging(const std::vector<std::string>& texts, const std::string& typed) {
  Question q;
  q.Verb.Infinitive = texts[3];
  q.Verb.Kind = texts[4].substr(0, 1);
  q.Verb.ReflexiveCase = texts[4].size() > 1 ? texts[4].substr(1, 1) : "";
  q.Verb.PrefixType = texts[5].substr(0, 1);
  q.Verb.Auxiliary = texts[6].substr(0, 1);
  q.Verb.ParticipleType = texts[7].substr(0, 1);
  q.Verb.Participle = texts[8];
  const std::string& choices = texts[9];
  const auto choice = [&](std::size_t i) { return i < choices.size() ? static_cast<unsigned char>(choices[i]) : 0u; };
  q.Tense = std::string(Tenses[1 + choice(0) % 3]);
  q.Number = std::string(Numbers[1 + choice(1) % 2]);
  q.Person = static_cast<int>(choice(2) % 5);  // 0 and 4 lie outside the tables
  q.Gender = std::string(Genders[1 + choice(3) % 3]);
  q.NoEnEndings = choice(4) % 2 == 1;
  q.ExpectedAnswer =
      choice(5) % 4 == 0 ? texts[11] : Conjugate(q.Verb, q.Tense, q.Number, q.Person, q.Gender, q.NoEnEndings);
  const AnswerAllowances allowances{choice(6) % 2 == 0, choice(7) % 2 == 0, choice(8) % 2 == 0, choice(10) % 2 == 0,
                                    choice(12) % 2 == 0};

  VerbExtras extras;
  TVerbExtras& entry = extras[q.Verb.Infinitive];
  for (const std::string& participle : Words(texts[10]))
    if (!participle.empty()) entry.Participles.push_back(participle);
  entry.OtherAuxiliary = choice(11) % 3 == 0 ? "H" : choice(11) % 3 == 1 ? "S" : "";
  entry.OptionalReflexive = choice(13) % 3 == 0 ? "A" : choice(13) % 3 == 1 ? "D" : "";
  entry.OptionalReflexivePersons = choice(14) & kEveryPerson;
  const std::optional<TVerb0> reflexive = WithOtherReflexive(q.Verb, &entry, q.Number, q.Person);

  const std::vector<AcceptedForm> forms = AcceptedForms(q, &entry, allowances);
  if (forms.empty() || forms.front().Kind != AnswerForm::Expected || forms.front().Text != q.ExpectedAnswer)
    std::abort();
  for (std::size_t i = 0; i < forms.size(); ++i) {
    for (std::size_t k = 0; k < i; ++k)
      if (forms[k].Text == forms[i].Text) std::abort();
    const AcceptedForm& form = forms[i];
    if (form.OtherReflexive && (!allowances.OptionalReflexive || !reflexive)) std::abort();
    const TVerb0& base = form.OtherReflexive ? *reflexive : q.Verb;
    const std::optional<TVerb0> other = WithOtherAuxiliary(base, &entry);
    if (form.OtherAuxiliary && (!allowances.OtherAuxiliary || !other)) std::abort();
    const TVerb0& verb = form.OtherAuxiliary ? *other : base;
    // A reflexive pronoun added goes with hunn alone.
    if (form.OtherReflexive && IsCode(verb.Kind, 'P') && !IsCode(verb.Auxiliary, 'H')) std::abort();
    // Each other form is its entry's with its participle, the auxiliary's n before "sech"
    // joined by the rule or kept as the dictionary's tables keep it.
    if (i > 0) {
      std::string built = ConjugateWithParticiple(verb, q.Tense, q.Number, q.Person, q.Gender, form.Participle);
      bool same = form.Text == built;
      const std::optional<CompoundWords> words = CompoundFormWords(verb, q.Tense, q.Number, q.Person, q.Gender);
      if (!same && allowances.SecondParticiples && words && words->Reflexive == "sech") {
        const std::string full(words->Auxiliary), joined = " " + ApplyNRule(full, "sech") + " sech ";
        if (const std::size_t at = built.find(joined); at != std::string::npos)
          same = form.Text == built.replace(at, joined.size(), " " + full + " sech ");
      }
      if (!same) std::abort();
    }
    if (form.Kind == AnswerForm::SecondParticiple && !allowances.SecondParticiples) std::abort();
    if (form.Kind == AnswerForm::OtherEnEnding && !allowances.OtherEnEnding) std::abort();
    // Every accepted form is judged right, as the first form it matches.
    const JudgedAnswer judged = JudgeAnswer(1, q, form.Text, extras, allowances);
    if (!judged.Right || !judged.Mistake.Kinds.empty() || judged.Accepted != AcceptedFormOf(form.Text, forms)->Kind)
      std::abort();
  }

  const auto matches = [&](const std::string& text) {
    bool any = false;
    for (const AcceptedForm& form : forms) any = any || Reference(text, form.Text);
    return any;
  };
  const bool right = matches(typed);
  const JudgedAnswer judged = JudgeAnswer(1, q, typed, extras, allowances);
  if (judged.Mistake.Kinds.empty() != judged.Right) std::abort();
  if (!allowances.BlanksAndCapitals && judged.Right != right) std::abort();
  if (allowances.BlanksAndCapitals) {
    // Whatever the plain statement forgives is forgiven, and only what is forgiven is.
    if ((right || matches(PlainlyForgiven(typed))) && !judged.Right) std::abort();
    if (judged.Right && !right && !matches(WithoutBlanksAndCapital(typed).Text)) std::abort();
    if ((judged.ForgivenBlanks || judged.ForgivenCapital) != (judged.Right && !right)) std::abort();
  }
  if (JudgeAnswer(1, q, typed, {}, kExpectedFormOnly).Right != Reference(typed, q.ExpectedAnswer)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> texts = SplitFuzzInput(data, size, 12);
  const std::string& typed = texts[0];
  const std::string& expected = texts[1];
  if (IsRightAnswer(typed, expected) != Reference(typed, expected)) std::abort();
  if (!IsRightAnswer(expected, expected)) std::abort();
  unsigned bits = 0;
  for (const char c : texts[2]) bits = bits * 31 + static_cast<unsigned char>(c);
  const std::string official = Officially(expected, bits);
  if (!IsRightAnswer(official, expected)) std::abort();
  // Never the other way round: the trainer's own spelling is what it expects.
  if (official != expected && IsRightAnswer(expected, official)) std::abort();
  CheckJudging(texts, typed);
  return 0;
}
