/*
 * Loads a lexicon together with its side file, and merges two loaded lexicons into one. Trouble
 * with the side file goes to tell() as a message and the verbs are still parsed, while an error in
 * reading the main file leaves as an exception. Joining works on copies and leaves both of its
 * arguments unchanged.
 */
#include "verb_lexicon.h"

#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "lexicon/text_check.h"
#include "lexicon/verb_list.h"

namespace {

std::string FileName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

VerbLexicon LoadVerbLexicon(const std::string& path, const std::function<void(const std::string&)>& tell) {
  const std::string bytes = ReadLexiconFile(path);
  if (const std::optional<TextPosition> invalid = FirstInvalidUtf8(bytes))
    tell(NotUtf8Message(FileName(path), *invalid));

  VerbLexicon lexicon;
  const std::string sidePath = VerbExtrasPathBeside(path);
  std::optional<std::string> side;
  try {
    side = ReadVerbExtrasFile(sidePath);
  } catch (const std::runtime_error& error) {
    // The drill goes on without second forms and English glosses.
    tell(FileName(sidePath) + ": " + error.what());
  }
  if (side) {
    // Remembers one line number only, so a side file with many faulty rows still leads to a single
    // message.
    std::optional<std::size_t> firstFault;
    ReadVerbExtras(
        *side, [&](VerbExtrasRow&& row) { lexicon.Extras.emplace(std::move(row.infinitive), std::move(row.extras)); },
        [&](VerbExtrasProblem&& problem) {
          if (!firstFault) firstFault = problem.line;
        });
    if (firstFault) tell(MalformedSideFileMessage(FileName(sidePath), *firstFault));
  }
  lexicon.Verbs = ParseVerbList(bytes);
  // Runs after the extras are filled and the verbs parsed, since it needs both.
  TakePersons(lexicon.Verbs, lexicon.Extras);
  return lexicon;
}

std::string SecondListPathBeside(const std::string& lexiconPath) {
  const std::size_t slash = lexiconPath.rfind('/');
  return (slash == std::string::npos ? std::string() : lexiconPath.substr(0, slash + 1)) +
         std::string(kSecondListFileName);
}

VerbLexicon JoinedLexicons(const VerbLexicon& first, const VerbLexicon& second) {
  VerbLexicon joined = first;
  // The views point into first.Verbs, not into joined, so they stay valid while joined.Verbs is
  // reallocated and grows.
  std::set<std::string_view> listed;
  for (const TVerb0& verb : first.Verbs) listed.insert(verb.Infinitive);
  joined.Verbs.reserve(first.Verbs.size() + second.Verbs.size());
  for (const TVerb0& verb : second.Verbs)
    if (listed.count(verb.Infinitive) == 0) joined.Verbs.push_back(verb);
  // insert leaves a key that is already there alone, which gives first's row precedence.
  joined.Extras.insert(second.Extras.begin(), second.Extras.end());
  return joined;
}

std::string MalformedSideFileMessage(const std::string& fileName, std::size_t line) {
  return "D'Datei \"" + fileName + "\" ass feelerhaft (Zeil " + std::to_string(line) +
         "). Aner Partizipien aus dem Wierderbuch an englesch Iwwersetzunge kënnen dofir feelen.";
}
