#pragma once
// One lexicon entry and the lexicon itself.

#include <string>
#include <vector>

// The persons of the compound tenses, as a set: the bit of PersonBit(number, person),
// number 1 singular and 2 plural, person 1..3.
using PersonSet = unsigned;
inline constexpr PersonSet kEveryPerson = 0x3F;
constexpr PersonSet PersonBit(int number, int person) { return 1u << (3 * (number - 1) + (person - 1)); }

struct TVerb0 {
  std::string Infinitive;      // prefix-base for separable and inseparable verbs
  std::string Kind;            // "P" pronominal, "I"/"i" impersonal, else personal
  std::string ReflexiveCase;   // "D" dative, "-" no pronominal use, else accusative
  std::string PrefixType;      // "S" separable, "I" inseparable, else none
  std::string Auxiliary;       // "H" hunn, anything else sinn
  std::string ParticipleType;  // "T", "t", "N", "n", "M", "I"
  std::string German;
  std::string French;
  std::string Participle;  // stored participle for "M" and "I", else "-"
  // Not a column: the side file's persons, for drawing and asking again.
  PersonSet Persons = kEveryPerson;
};

// Entries in file order, indexed from 0; duplicates stay separate.
using TVerbs0 = std::vector<TVerb0>;

// A code holds at most one byte; it equals c only when it is exactly that byte.
inline bool IsCode(const std::string& code, char c) { return code.size() == 1 && code[0] == c; }

// "M" (metaphony) and "I" (irregular) participles are stored, not built.
inline bool StoresParticiple(const std::string& participleType) {
  return IsCode(participleType, 'M') || IsCode(participleType, 'I');
}
