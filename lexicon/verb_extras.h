#pragma once
// The side file verbes-extra.tsv beside verbes.txt: for an entry, the other participles
// the dictionary gives and its English gloss. verbes.txt keeps its columns; a missing
// side file means no extras.
//
// Format: UTF-8, lines ending in LF (or CR LF); "#" lines are comments and empty lines
// are skipped. The first other line is the header kVerbExtrasHeader; every later line
// is a row of three fields separated by single tabs: the infinitive as verbes.txt
// writes it, the participles separated by ", " (each complete, as the learner writes
// it), and the English gloss. Either of the last two may be empty.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TVerbExtras {
  std::vector<std::string> Participles;  // never the one the conjugator builds
  std::string English;                   // may be empty
};

// By infinitive, as verbes.txt writes it.
using VerbExtras = std::map<std::string, TVerbExtras, std::less<>>;

// The entry's extras, or none.
const TVerbExtras* FindVerbExtras(const VerbExtras& extras, std::string_view infinitive);

inline constexpr std::string_view kVerbExtrasFileName = "verbes-extra.tsv";
inline constexpr std::string_view kVerbExtrasHeader = "infinitive\tparticiples\ten";
inline constexpr std::string_view kParticipleSeparator = ", ";

// The side file in the folder of the lexicon at lexiconPath.
std::string VerbExtrasPathBeside(const std::string& lexiconPath);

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
// a wrong header no row is read, since its columns are unknown.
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
