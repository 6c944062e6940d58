// A question and an answer from the input: an answer in an accepted form has no label,
// any other at least one, and the same call gives the same diagnosis again. The
// expected form is the one the question builds, or any text; the entry's second
// participles come from the input too.
#include <cstdlib>

#include "engine/conjugate.h"
#include "engine/word_tables.h"
#include "exercise/accepted_forms.h"
#include "exercise/answer_check.h"
#include "exercise/diagnosis.h"
#include "exercise/mistake_labels.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> texts = SplitFuzzInput(data, size, 12);
  Question q;
  q.Verb.Infinitive = texts[0];
  q.Verb.Kind = texts[1].substr(0, 1);
  q.Verb.ReflexiveCase = texts[2].substr(0, 1);
  q.Verb.PrefixType = texts[3].substr(0, 1);
  q.Verb.Auxiliary = texts[4].substr(0, 1);
  q.Verb.ParticipleType = texts[5].substr(0, 1);
  q.Verb.Participle = texts[6];
  // One byte each for the tense, the number, the person, the -en setting, whether the
  // expected form is the built one, and the two allowances.
  const std::string& choices = texts[7];
  const auto choice = [&](std::size_t i) { return i < choices.size() ? static_cast<unsigned char>(choices[i]) : 0u; };
  q.Tense = choice(0) % 4 < 3 ? std::string(Tenses[1 + choice(0) % 4]) : "?";
  q.Number = choice(1) % 3 < 2 ? std::string(Numbers[1 + choice(1) % 3]) : "";
  q.Person = static_cast<int>(choice(2) % 5);
  q.Gender = texts[8];
  q.NoEnEndings = choice(3) % 2 == 1;
  const std::string& typed = texts[9];
  const std::string expected =
      choice(4) % 2 == 0 ? Conjugate(q.Verb, q.Tense, q.Number, q.Person, q.Gender, q.NoEnEndings) : texts[10];

  TVerbExtras extras;
  if (!texts[11].empty()) extras.Participles = {texts[11]};
  const AnswerAllowances allowances{choice(5) % 2 == 0, choice(6) % 2 == 0};
  Question asked = q;
  asked.ExpectedAnswer = expected;
  const std::vector<AcceptedForm> forms = AcceptedForms(asked, &extras, allowances);

  const Diagnosis diagnosis = DiagnoseAnswer(expected, typed, q, &extras, allowances);
  if (diagnosis.Kinds.empty() != (AcceptedFormOf(typed, forms) != nullptr)) std::abort();
  if (!(DiagnoseAnswer(expected, typed, q, &extras, allowances) == diagnosis)) std::abort();
  for (const AcceptedForm& form : forms)
    if (!DiagnoseAnswer(expected, form.Text, q, &extras, allowances).Kinds.empty()) std::abort();
  // Without other forms, right is what the plain comparison says.
  if (DiagnoseAnswer(expected, typed, q, nullptr, kExpectedFormOnly).Kinds.empty() != IsRightAnswer(typed, expected))
    std::abort();

  // Each kind once, in order, and a label for each.
  for (std::size_t i = 1; i < diagnosis.Kinds.size(); ++i)
    if (diagnosis.Kinds[i - 1] >= diagnosis.Kinds[i]) std::abort();
  const std::vector<std::string> labels = MistakeLabels(diagnosis);
  if (labels.size() != diagnosis.Kinds.size()) std::abort();
  for (const std::string& label : labels)
    if (label.empty()) std::abort();
  bool participle = false;
  for (MistakeKind kind : diagnosis.Kinds) participle |= kind == MistakeKind::Participle;
  if (participle == diagnosis.ExpectedParticiple.empty()) std::abort();
  if (!participle && !diagnosis.TypedParticiple.empty()) std::abort();
  return 0;
}
