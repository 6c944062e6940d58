#pragma once
// The verbs the program knows: the list read from verbes.txt and the extras of its side
// file. The program's start owns it and lends it out; nobody keeps a copy, so what is
// lent is what everybody reads.

#include "lexicon/verb.h"
#include "lexicon/verb_extras.h"

struct Lexicon {
  TVerbs0 Verbs;
  VerbExtras Extras;
};
