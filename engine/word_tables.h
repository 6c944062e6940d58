#pragma once
// The fixed word lists of the conjugation engine, indexed from 1 as the grammar
// describes them (person 1..3, number 1..2, tense 1..2).

#include <array>
#include <cstddef>
#include <string_view>

template <typename T, std::size_t N>
struct OneBased {
  std::array<T, N> items;

  static constexpr int Count = static_cast<int>(N);
  constexpr const T& operator[](int index) const { return items[static_cast<std::size_t>(index - 1)]; }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }
};

using Word = std::string_view;
using Persons = OneBased<Word, 3>;
using PersonTable = OneBased<Persons, 2>;         // [number][person]
using AuxiliaryTable = OneBased<PersonTable, 2>;  // [tense][number][person]

inline constexpr OneBased<Word, 3> Tenses{{"Partizip", "Perfekt", "Plusquamperfekt"}};
inline constexpr OneBased<Word, 2> Numbers{{"singulier", "pluriel"}};
inline constexpr OneBased<Word, 3> Genders{{"m", "f", "n"}};

inline constexpr PersonTable Pronouns{{Persons{{"ech", "du", "hien"}}, Persons{{"mir", "dir", "si"}}}};
inline constexpr PersonTable ReflexivePronouns{{Persons{{"mech", "dech", "sech"}}, Persons{{"äis", "iech", "sech"}}}};

// Tense 1 gives the present forms (Perfekt), tense 2 the past forms (Plusquamperfekt).
// The second person plural of hunn in the Perfekt is "dir hutt", as the dictionary
// gives it for every verb that takes hunn.
inline constexpr AuxiliaryTable HunnForms{{
    PersonTable{{Persons{{"hunn", "hues", "huet"}}, Persons{{"hunn", "hutt", "hunn"}}}},
    PersonTable{{Persons{{"hat", "has", "hat"}}, Persons{{"haten", "hat", "haten"}}}},
}};
inline constexpr AuxiliaryTable SinnForms{{
    PersonTable{{Persons{{"sinn", "bass", "ass"}}, Persons{{"sinn", "sidd", "sinn"}}}},
    PersonTable{{Persons{{"war", "waars", "war"}}, Persons{{"waren", "waart", "waren"}}}},
}};

inline constexpr OneBased<Word, 21> Consonants{
    {"b", "c", "d", "f", "g", "h", "j", "k", "l", "m", "n", "p", "q", "r", "s", "t", "v", "w", "x", "y", "z"}};

// Letters before which a word-final n is dropped.
inline constexpr OneBased<Word, 16> NDropLetters{
    {"b", "c", "f", "g", "j", "k", "l", "m", "p", "q", "r", "s", "v", "w", "x", "y"}};

// Native verbs in -éieren that are not borrowed from French.
inline constexpr OneBased<Word, 7> NonFrenchEieren{
    {"éieren", "héieren", "féieren", "fréieren", "léieren", "kéieren", "réieren"}};

// Stems whose vowel is never doubled.
inline constexpr OneBased<Word, 2> DoublingExceptions{{"mix", "box"}};

inline constexpr OneBased<Word, 16> InseparablePrefixes{{"be", "ent", "ënner", "er", "ge", "iwwer", "mëss", "ver",
                                                         "zer", "de", "des", "dis", "re", "konter", "trans", "poly"}};

// Searched in this order, first accepted entry wins: shorter prefixes stand first.
inline constexpr OneBased<Word, 55> SeparablePrefixes{{
    "an",     "aus",      "bäi",       "bevir",       "blo",     "blouss", "breet",  "brooch", "derbäi",   "derduerch",
    "derfir", "dergéint", "dernieft",  "dertëschent", "dervun",  "dicht",  "do",     "doheem", "dohin",    "dout",
    "dran",   "drënner",  "drop",      "drun",        "duer",    "duerch", "ëm",     "ënner",  "entgéint", "eran",
    "eraus",  "erbäi",    "erduerch",  "erëm",        "eriwwer", "erof",   "erop",   "erun",   "ervir",    "ewech",
    "fest",   "fort",     "hannescht", "hier",        "hin",     "iwwer",  "kennen", "mat",    "no",       "of",
    "op",     "un",       "vir",       "zeréck",      "zou",
}};
