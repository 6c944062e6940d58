#pragma once
// The written forms under which the lookup finds a lexicon entry: its infinitive
// without hyphens, and the same without the n of its first "n-", the form in which a
// separable prefix ending in n has lost it (un-sträichen: unsträichen, usträichen).

#include <string>
#include <string_view>
#include <vector>

// True when typed equals one of the two forms of infinitive, byte for byte.
bool MatchesTypedVerb(std::string_view typed, std::string_view infinitive);

// The distinct forms of infinitive: one, or two when it holds "n-".
std::vector<std::string> TypedForms(std::string_view infinitive);
