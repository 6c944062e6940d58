/*
 * Joins prefix and base at the first hyphen, fitting the prefix's final n to the base; an
 * infinitive without a hyphen passes through unchanged.
 */
#include "display_infinitive.h"

#include "lexicon/verb.h"
#include "sound_rules.h"

std::string DisplayInfinitive(const std::string& infinitive, const std::string& kind) {
  std::string shown = infinitive;
  const std::size_t hyphen = infinitive.find('-');
  if (hyphen != std::string::npos) {
    const std::string base = infinitive.substr(hyphen + 1);
    shown = ApplyNRule(infinitive.substr(0, hyphen), base) + base;
  }
  return IsCode(kind, 'P') ? "sech " + shown : shown;
}
