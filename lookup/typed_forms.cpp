#include "typed_forms.h"

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// Offset of the n of the first "n-", the byte the second form leaves out.
std::size_t DroppableN(std::string_view infinitive) { return infinitive.find("n-"); }

bool Kept(std::string_view infinitive, std::size_t i, std::size_t dropped) {
  return infinitive[i] != '-' && i != dropped;
}

// Compares without building the form: the lookup tries every entry of the lexicon.
bool EqualsForm(std::string_view typed, std::string_view infinitive, std::size_t dropped) {
  std::size_t t = 0;
  for (std::size_t i = 0; i < infinitive.size(); ++i) {
    if (!Kept(infinitive, i, dropped)) continue;
    if (t == typed.size() || typed[t] != infinitive[i]) return false;
    ++t;
  }
  return t == typed.size();
}

std::string Form(std::string_view infinitive, std::size_t dropped) {
  std::string form;
  for (std::size_t i = 0; i < infinitive.size(); ++i)
    if (Kept(infinitive, i, dropped)) form += infinitive[i];
  return form;
}

}  // namespace

bool MatchesTypedVerb(std::string_view typed, std::string_view infinitive) {
  const std::size_t n = DroppableN(infinitive);
  return EqualsForm(typed, infinitive, kNone) || (n != kNone && EqualsForm(typed, infinitive, n));
}

std::vector<std::string> TypedForms(std::string_view infinitive) {
  std::vector<std::string> forms{Form(infinitive, kNone)};
  const std::size_t n = DroppableN(infinitive);
  if (n != kNone) forms.push_back(Form(infinitive, n));
  return forms;
}
