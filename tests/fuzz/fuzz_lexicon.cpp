// Any bytes as a lexicon file: the reader and the maintainers' lint.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "lexicon/verb_list.h"
#include "tools/verbtable/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TVerbs0 verbs = ParseVerbList(bytes);
  const LexiconCheck check = CheckLexicon(bytes);
  if (check.entries != verbs.size()) std::abort();
  for (const TVerb0& verb : verbs) {
    for (const std::string* code :
         {&verb.Kind, &verb.ReflexiveCase, &verb.PrefixType, &verb.Auxiliary, &verb.ParticipleType})
      if (code->size() > 1) std::abort();
    if (!verb.Infinitive.empty() && verb.Infinitive.back() == ' ') std::abort();
  }
  return 0;
}
