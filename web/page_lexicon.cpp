#include "page_lexicon.h"

#include <exception>
#include <optional>

#include "lexicon/text_check.h"
#include "lexicon/verb_list.h"

PageLexicon ReadPageLexicon(const std::string& lexiconPath) {
  PageLexicon lexicon;
  try {
    const std::string bytes = ReadLexiconFile(lexiconPath);
    // Read all the same, as its bytes are; the learner is told why its accents look wrong.
    if (const std::optional<TextPosition> invalid = FirstInvalidUtf8(bytes))
      lexicon.Problems.push_back(NotUtf8Message("verbes.txt", *invalid));
    lexicon.Verbs = ParseVerbList(bytes);
  } catch (const std::exception& error) {
    lexicon.Problems.push_back(error.what());
    return lexicon;
  }
  try {
    lexicon.Extras = LoadVerbExtras(VerbExtrasPathBeside(lexiconPath));
  } catch (const std::exception& error) {
    // The drill goes on without second forms and English glosses.
    lexicon.Problems.push_back(std::string(kVerbExtrasFileName) + ": " + error.what());
  }
  return lexicon;
}
