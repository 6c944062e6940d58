#pragma once
// The side file beside a lexicon (verbes-extra.tsv beside verbes.txt): for an entry, what
// the fixed columns have no room for: the other participles the dictionary gives, its
// English gloss, the other auxiliary it attests, the persons it conjugates and the
// reflexive pronoun its tables print as optional. The lexicon keeps its columns; a
// missing side file means no extras.
//
// Format: UTF-8, lines ending in LF (or CR LF); "#" lines are comments and empty lines
// are skipped. The first other line is the header kVerbExtrasHeader; every later line
// is a row of six fields separated by single tabs: the infinitive as the lexicon
// writes it; the participles separated by ", " (each complete, as the learner writes
// it); the English gloss; the other auxiliary, "hunn" or "sinn"; the persons, from
// "1s 2s 3s 1p 2p 3p" in that order, separated by single blanks; the optional
// reflexive, the case "A" or "D" and then, after a blank, persons as before. All but
// the first may be empty; empty persons are all six. Files of the earlier releases, with
// the header kFiveColumnVerbExtrasHeader or kThreeColumnVerbExtrasHeader and rows of as
// many fields, read as well.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lexicon/verb.h"

struct TVerbExtras {
  TVerbExtras() = default;
  // The fields of a row in their order; those left out are empty.
  TVerbExtras(std::vector<std::string> participles, std::string english, std::string otherAuxiliary = {},
              PersonSet persons = kEveryPerson, std::string optionalReflexive = {},
              PersonSet optionalReflexivePersons = kEveryPerson)
      : Participles(std::move(participles)),
        English(std::move(english)),
        OtherAuxiliary(std::move(otherAuxiliary)),
        Persons(persons),
        OptionalReflexive(std::move(optionalReflexive)),
        OptionalReflexivePersons(optionalReflexivePersons) {}

  std::vector<std::string> Participles;  // never the one the conjugator builds
  std::string English;                   // may be empty
  std::string OtherAuxiliary;            // "H" or "S", coded as the lexicon's Auxiliary; or empty
  PersonSet Persons = kEveryPerson;      // those of the compound tenses the entry is asked in
  // The case, "A" or "D" as the lexicon's column 22, of a reflexive pronoun the tables
  // print in brackets; empty for none. In its persons the compound forms are right with
  // it and without.
  std::string OptionalReflexive;
  PersonSet OptionalReflexivePersons = kEveryPerson;
};

// By infinitive, as verbes.txt writes it.
using VerbExtras = std::map<std::string, TVerbExtras, std::less<>>;

// The entry's extras, or none.
const TVerbExtras* FindVerbExtras(const VerbExtras& extras, std::string_view infinitive);

// Gives each entry the persons of its row, so that every question drawn or asked again
// of it knows them; an entry without a row keeps every person.
void TakePersons(TVerbs0& verbs, const VerbExtras& extras);

inline constexpr std::string_view kVerbExtrasFileName = "verbes-extra.tsv";
inline constexpr std::string_view kVerbExtrasHeader =
    "infinitive\tparticiples\ten\tother_auxiliary\tpersons\toptional_reflexive";
inline constexpr std::string_view kFiveColumnVerbExtrasHeader = "infinitive\tparticiples\ten\tother_auxiliary\tpersons";
inline constexpr std::string_view kThreeColumnVerbExtrasHeader = "infinitive\tparticiples\ten";
inline constexpr std::string_view kParticipleSeparator = ", ";
// The persons field's names, by bit of PersonBit: 1s is PersonBit(1, 1).
inline constexpr std::string_view kPersonNames[] = {"1s", "2s", "3s", "1p", "2p", "3p"};

// The side file of the lexicon at lexiconPath: in its folder, its name the lexicon's
// without the extension, and "-extra.tsv" (verbes.txt: verbes-extra.tsv).
std::string VerbExtrasPathBeside(const std::string& lexiconPath);

// The persons field for a set: empty for every person.
std::string PersonsField(PersonSet persons);

struct VerbExtrasRow {
  std::size_t line;  // physical line, from 1
  std::string infinitive;
  TVerbExtras extras;
};

struct VerbExtrasProblem {
  std::size_t line;
  std::string text;
};

// Hands each well-formed row to row() and each fault to problem(), in line order. A row
// with a fault is left out whole, and so is a second row of the same infinitive; after
// a wrong header no row is read, since its columns are unknown. Linear in the bytes.
void ReadVerbExtras(std::string_view bytes, const std::function<void(VerbExtrasRow&&)>& row,
                    const std::function<void(VerbExtrasProblem&&)>& problem);

// The well-formed rows; faults are left to the maintainers' lint.
VerbExtras ParseVerbExtras(std::string_view bytes);

// The file's content, nothing when it is missing. Other failures and limits as
// ReadLexiconFile: throws std::runtime_error with the reason.
std::optional<std::string> ReadVerbExtrasFile(const std::string& path);

// The side file's extras; none when it is missing. Throws std::runtime_error, as
// ReadVerbExtrasFile, for a file that is there but cannot be read; the program goes on
// without extras then.
VerbExtras LoadVerbExtras(const std::string& path);
