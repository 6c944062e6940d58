#pragma once
// The lexicon as the page reads it from the site's files, which the page has put into
// the module's file system: verbes.txt and its side file beside it.

#include <string>
#include <vector>

#include "lexicon/verb.h"
#include "lexicon/verb_extras.h"

struct PageLexicon {
  TVerbs0 Verbs;
  VerbExtras Extras;
  // For the learner, in the order found; a lexicon that could not be read leaves Verbs empty.
  std::vector<std::string> Problems;
};

// Never throws: what the desktop shows in an error box comes back as a problem.
PageLexicon ReadPageLexicon(const std::string& lexiconPath);
