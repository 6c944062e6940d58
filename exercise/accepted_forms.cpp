#include "accepted_forms.h"

#include <algorithm>

#include "engine/conjugate.h"
#include "engine/word_tables.h"
#include "exercise/answer_check.h"
#include "exercise/text_folding.h"
#include "text/utf8.h"

namespace {

void AddForm(std::vector<AcceptedForm>& forms, AnswerForm kind, std::string text, std::string participle) {
  // A compound tense with a person outside the tables has no form at all.
  if (text.empty() && !forms.front().Text.empty()) return;
  const bool known =
      std::any_of(forms.begin(), forms.end(), [&](const AcceptedForm& form) { return form.Text == text; });
  if (!known) forms.push_back({kind, std::move(text), std::move(participle)});
}

}  // namespace

std::vector<AcceptedForm> AcceptedForms(const Question& q, const TVerbExtras* extras,
                                        const AnswerAllowances& allowances) {
  const std::string participle(Tenses[1]);
  std::vector<AcceptedForm> forms{
      {AnswerForm::Expected, q.ExpectedAnswer, Conjugate(q.Verb, participle, "", 0, "", q.NoEnEndings)}};
  if (q.ExpectedAnswer != Conjugate(q.Verb, q.Tense, q.Number, q.Person, q.Gender, q.NoEnEndings)) return forms;

  if (allowances.SecondParticiples && extras)
    for (const std::string& second : extras->Participles)
      AddForm(forms, AnswerForm::SecondParticiple,
              ConjugateWithParticiple(q.Verb, q.Tense, q.Number, q.Person, q.Gender, second), second);
  if (allowances.OtherEnEnding)
    AddForm(forms, AnswerForm::OtherEnEnding, Conjugate(q.Verb, q.Tense, q.Number, q.Person, q.Gender, !q.NoEnEndings),
            Conjugate(q.Verb, participle, "", 0, "", !q.NoEnEndings));
  return forms;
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
