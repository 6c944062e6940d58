#pragma once
// The columns of verbes.txt, counted in characters from 1. The reader takes the
// fields from them and the maintainers' lint checks them, so they are written once.

#include <string>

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
