#pragma once
// The conjugator: the participle, or one person of the Perfekt or Plusquamperfekt.

#include <optional>
#include <string>
#include <string_view>

#include "lexicon/verb.h"

// Tense "Partizip" gives the participle alone, "Perfekt" the Perfekt, any other text
// the Plusquamperfekt. Number "singulier" is singular, any other text plural. Person
// (1..3) is read only for the compound tenses; outside 1..3 they give the empty text.
// Gender is read for the third person singular: "f" si, "n" hatt, else hien.
// noEnEndings drops the -en ending of "N" and "n" participles.
std::string Conjugate(const TVerb0& Verb, const std::string& Tense, const std::string& Number, int Person,
                      const std::string& Gender, bool noEnEndings);

// The words that stand before the participle in a compound form, as the tables give
// them, before the n-rule joins them. Reflexive is empty unless the verb is pronominal.
struct CompoundWords {
  std::string_view Pronoun;
  std::string_view Auxiliary;
  std::string_view Reflexive;
};

// The words Conjugate() puts before the participle, for the same arguments; none for
// "Partizip" and for a person outside 1..3.
std::optional<CompoundWords> CompoundFormWords(const TVerb0& Verb, const std::string& Tense, const std::string& Number,
                                               int Person, const std::string& Gender);

// The form of the tense, number, person and gender with the given participle in place
// of the one the entry builds, joined with the same n-rule as Conjugate(): the
// participle itself for "Partizip", the empty text for a person outside 1..3. Lets a
// second participle of the dictionary be conjugated as the built one is.
std::string ConjugateWithParticiple(const TVerb0& Verb, const std::string& Tense, const std::string& Number, int Person,
                                    const std::string& Gender, const std::string& participle);

// True when the entry's Kind marks an impersonal verb ("I" or "i").
bool IsImpersonal(const TVerb0& verb);
