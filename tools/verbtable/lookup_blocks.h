#pragma once
// Lookup mode: what the conjugation window shows for each answer, one block each.

#include <ostream>
#include <string>
#include <vector>

#include "lexicon/verb.h"

// Per answer: "skipped", or "title", one "note" line per memo line and the rows of
// both grids ("PC"/"PQP", person, singular, plural), tab-separated, each text escaped
// (EscapedField); then an empty line. Stops at the first answer after a failed write.
void WriteLookupBlocks(const TVerbs0& verbs, const std::vector<std::string>& answers, bool noEnEndings,
                       std::ostream& out);
