#pragma once
// Reads an infinitive that the lexicon does not hold as a known prefix followed by a
// base infinitive, so that it can be conjugated after the base verb.

#include <string>

struct UnlistedVerbAnalysis {
  std::string BaseVerb;          // the infinitive without the accepted prefix (may be empty)
  std::string Prefix;            // the table entry, with its n even where the infinitive drops it
  std::string PrefixKind = "-";  // "S" separable, "I" inseparable, "-" none
};

// The separable table is searched first, then the inseparable one; the first entry
// accepted wins, and a split whose remainder is a French borrowing is refused.
UnlistedVerbAnalysis AnalyzeUnlistedVerb(const std::string& infinitive);
