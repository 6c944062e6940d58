#include "accepted_forms.h"

#include <unordered_set>
#include <utility>

#include "engine/conjugate.h"
#include "engine/sound_rules.h"
#include "engine/word_tables.h"
#include "exercise/answer_check.h"
#include "exercise/text_folding.h"
#include "text/utf8.h"

namespace {

class FormList {
 public:
  explicit FormList(AcceptedForm expected) {
    texts_.insert(expected.Text);
    forms_.push_back(std::move(expected));
  }

  void Add(AcceptedForm form) {
    // A compound tense with a person outside the tables has no form at all.
    if (form.Text.empty() && !forms_.front().Text.empty()) return;
    if (texts_.insert(form.Text).second) forms_.push_back(std::move(form));
  }

  const std::vector<AcceptedForm>& Forms() const { return forms_; }
  std::vector<AcceptedForm> Take() { return std::move(forms_); }

 private:
  std::vector<AcceptedForm> forms_;
  std::unordered_set<std::string> texts_;  // so that a long list of participles costs no square
};

// An entry as the forms are built from it: the question's own, or with its auxiliary or
// its reflexive pronoun the other way.
struct FormSource {
  TVerb0 verb;
  bool otherAuxiliary = false;
  bool otherReflexive = false;
};

// The forms with the source's participles.
void AddForms(FormList& forms, const Question& q, const FormSource& source, const TVerbExtras* extras,
              const AnswerAllowances& allowances) {
  const std::string participle(Tenses[1]);
  const TVerb0& verb = source.verb;
  const auto form = [&](AnswerForm kind, std::string text, std::string itsParticiple) {
    forms.Add({kind, std::move(text), std::move(itsParticiple), source.otherAuxiliary, source.otherReflexive});
  };
  if (source.otherAuxiliary || source.otherReflexive)
    form(AnswerForm::Expected, Conjugate(verb, q.Tense, q.Number, q.Person, q.Gender, q.NoEnEndings),
         Conjugate(verb, participle, "", 0, "", q.NoEnEndings));
  if (allowances.SecondParticiples && extras)
    for (const std::string& second : extras->Participles)
      form(AnswerForm::SecondParticiple, ConjugateWithParticiple(verb, q.Tense, q.Number, q.Person, q.Gender, second),
           second);
  if (allowances.OtherEnEnding)
    form(AnswerForm::OtherEnEnding, Conjugate(verb, q.Tense, q.Number, q.Person, q.Gender, !q.NoEnEndings),
         Conjugate(verb, participle, "", 0, "", !q.NoEnEndings));
}

// The dictionary's tables keep the auxiliary's n before "sech" ("si hunn sech gekëmmert",
// "si haten sech gekëmmert"), which a learner may have learnt there: each form so far
// again with that n.
void AddAuxiliaryWithItsNBeforeSech(FormList& forms, const Question& q, const std::vector<FormSource>& sources) {
  std::vector<std::pair<std::string, std::string>> joins;  // the auxiliary as joined, and with its n
  for (const FormSource& source : sources) {
    const std::optional<CompoundWords> words = CompoundFormWords(source.verb, q.Tense, q.Number, q.Person, q.Gender);
    if (!words || words->Reflexive != "sech") continue;
    const std::string full(words->Auxiliary);
    const std::string joined = ApplyNRule(full, std::string(words->Reflexive));
    if (joined != full) joins.push_back({" " + joined + " sech ", " " + full + " sech "});
  }
  if (joins.empty()) return;
  const std::vector<AcceptedForm> sofar = forms.Forms();
  for (const AcceptedForm& form : sofar)
    for (const auto& [joined, full] : joins)
      if (const std::size_t at = form.Text.find(joined); at != std::string::npos) {
        AcceptedForm withN = form;
        withN.Text.replace(at, joined.size(), full);
        forms.Add(std::move(withN));
      }
}

}  // namespace

std::optional<TVerb0> WithOtherAuxiliary(const TVerb0& verb, const TVerbExtras* extras) {
  if (!extras || extras->OtherAuxiliary.empty() || extras->OtherAuxiliary == verb.Auxiliary) return std::nullopt;
  TVerb0 other = verb;
  other.Auxiliary = extras->OtherAuxiliary;
  return other;
}

std::optional<TVerb0> WithOtherReflexive(const TVerb0& verb, const TVerbExtras* extras, const std::string& number,
                                         int person) {
  if (!extras || extras->OptionalReflexive.empty() || IsImpersonal(verb) || person < 1 || person > Persons::Count)
    return std::nullopt;
  if (!(extras->OptionalReflexivePersons & PersonBit(number == Numbers[1] ? 1 : 2, person))) return std::nullopt;
  TVerb0 other = verb;
  if (IsCode(verb.Kind, 'P')) {
    other.Kind = "-";
  } else {
    other.Kind = "P";
    other.ReflexiveCase = extras->OptionalReflexive;
  }
  return other;
}

std::vector<AcceptedForm> AcceptedForms(const Question& q, const TVerbExtras* extras,
                                        const AnswerAllowances& allowances) {
  FormList forms(
      {AnswerForm::Expected, q.ExpectedAnswer, Conjugate(q.Verb, std::string(Tenses[1]), "", 0, "", q.NoEnEndings)});
  if (q.ExpectedAnswer != Conjugate(q.Verb, q.Tense, q.Number, q.Person, q.Gender, q.NoEnEndings)) return forms.Take();

  std::vector<FormSource> sources{{q.Verb, false, false}};
  // A reflexive pronoun added takes hunn alone: a sinn of the entry is for its forms without one.
  const auto add = [&sources](FormSource source) {
    if (!(source.otherReflexive && IsCode(source.verb.Kind, 'P') && !IsCode(source.verb.Auxiliary, 'H')))
      sources.push_back(std::move(source));
  };
  const auto addOtherAuxiliary = [&](const TVerb0& verb, bool otherReflexive) {
    if (!allowances.OtherAuxiliary) return;
    if (std::optional<TVerb0> other = WithOtherAuxiliary(verb, extras)) add({std::move(*other), true, otherReflexive});
  };
  addOtherAuxiliary(q.Verb, false);
  if (allowances.OptionalReflexive)
    if (std::optional<TVerb0> reflexive = WithOtherReflexive(q.Verb, extras, q.Number, q.Person)) {
      add({*reflexive, false, true});
      addOtherAuxiliary(*reflexive, true);
    }
  for (const FormSource& source : sources) AddForms(forms, q, source, extras, allowances);
  if (allowances.SecondParticiples)  // a form the dictionary prints, as its other participles are
    AddAuxiliaryWithItsNBeforeSech(forms, q, sources);
  return forms.Take();
}

ForgivenAnswer WithoutBlanksAndCapital(std::string_view typed) {
  ForgivenAnswer forgiven;
  const std::string words = JoinedWords(SplitAtBlanks(typed));
  forgiven.Blanks = words != typed;
  const std::size_t first = words.empty() ? 0 : utf8::CharSize(words, 0);
  forgiven.Text = LowerCased(std::string_view(words).substr(0, first)) + words.substr(first);
  forgiven.Capital = forgiven.Text != words;
  return forgiven;
}

const AcceptedForm* AcceptedFormOf(std::string_view typed, const std::vector<AcceptedForm>& forms) {
  for (const AcceptedForm& form : forms)
    if (IsRightAnswer(typed, form.Text)) return &form;
  return nullptr;
}
