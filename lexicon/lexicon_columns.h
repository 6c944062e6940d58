#pragma once
// The columns of verbes.txt, counted in characters from 1. The reader takes the
// fields from them and the maintainers' lint checks them, so they are written once.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "verb.h"

// A text field: width characters from first, trailing blanks removed.
struct TextColumns {
  long long first;
  long long width;
};

inline constexpr TextColumns kInfinitiveColumns{1, 20};
inline constexpr TextColumns kGermanColumns{31, 20};
inline constexpr TextColumns kFrenchColumns{51, 25};
// The stored participle runs from here to the end of the line.
inline constexpr long long kParticipleColumn = 76;

// A one-character code, the field it fills, and the codes the file's header
// documents for it (one byte each). The reader takes any byte; the lint warns.
struct CodeColumn {
  long long column;
  std::string TVerb0::*field;
  const char* name;
  const char* documented;
};

// In the order of the file; note that the auxiliary comes before the prefix type.
inline constexpr CodeColumn kCodeColumns[] = {
    {21, &TVerb0::Kind, "kind", "-PI"},
    {22, &TVerb0::ReflexiveCase, "reflexive case", "AD-"},
    {25, &TVerb0::Auxiliary, "auxiliary", "HS"},
    {26, &TVerb0::PrefixType, "prefix type", "-SI"},
    {28, &TVerb0::ParticipleType, "participle type", "TtNnMI"},
};

// Between the codes, and never read.
inline constexpr long long kUnreadColumns[] = {23, 24, 27, 29, 30};

// Where each column of a line starts, found in one pass over its characters, so that
// no field rescans the line from column 1. A column past the end of the line starts
// at its end, and its fields are empty.
class LineColumns {
 public:
  explicit LineColumns(std::string_view line);

  // The whole character in the column.
  std::string_view Character(long long column) const { return Between(column, column + 1); }
  // The field's characters, blanks included.
  std::string_view Text(TextColumns columns) const { return Between(columns.first, columns.first + columns.width); }
  // From the column to the end of the line.
  std::string_view From(long long column) const { return line_.substr(Start(column)); }

 private:
  std::size_t Start(long long column) const { return starts_[static_cast<std::size_t>(column)]; }
  std::string_view Between(long long first, long long end) const {
    return line_.substr(Start(first), Start(end) - Start(first));
  }

  std::string_view line_;
  std::array<std::size_t, kParticipleColumn + 1> starts_;  // indexed by column, from 1
};
