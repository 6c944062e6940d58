#pragma once
// The conjugator: the participle, or one person of the Perfekt or Plusquamperfekt.

#include <string>

#include "lexicon/verb.h"

// Tense "Partizip" gives the participle alone, "Perfekt" the Perfekt, any other text
// the Plusquamperfekt. Number "singulier" is singular, any other text plural. Person
// (1..3) is read only for the compound tenses; outside 1..3 they give the empty text.
// Gender is read for the third person singular: "f" si, "n" hatt, else hien.
// noEnEndings drops the -en ending of "N" and "n" participles.
std::string Conjugate(const TVerb0& Verb, const std::string& Tense, const std::string& Number, int Person,
                      const std::string& Gender, bool noEnEndings);

// True when the entry's Kind marks an impersonal verb ("I" or "i").
bool IsImpersonal(const TVerb0& verb);
