#pragma once
// The names the store keeps a form's tense and person under: fixed, built from the
// places of the tense, number, person and gender in the engine's tables, so that the
// words the questions show may change without orphaning a stored schedule.

#include <optional>
#include <string>

// "participle", "perfect", "pluperfect"; empty for a tense that is none of them.
std::string TenseCode(const std::string& tense);
// The tense's name in the engine's table; empty for a code that is none.
std::optional<std::string> TenseOfCode(const std::string& code);

// The person, 's' or 'p' for the number and, where there is one, 'm', 'f' or 'n' for
// the gender: "1s", "3sf", "2p"; empty for the participle, which has no person.
std::string PersonCode(const std::string& number, int person, const std::string& gender);

struct CodedPerson {
  std::string Number;  // as in a question: a word of the engine's table, or empty
  int Person = 0;
  std::string Gender;
};
// What PersonCode built; empty for a code it never builds.
std::optional<CodedPerson> PersonOfCode(const std::string& code);
