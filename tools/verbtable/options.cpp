/*
 * Reads the leading options in one pass, takes the rest as verbs, and only then rejects
 * combinations that do not go together, so the order of the options does not matter.
 */
#include "options.h"

#include <stdexcept>

#include "field_escape.h"

const char* const kVerbtableUsage = "usage: verbtable [--lexicon FILE] [--no-en] [--english] [--check] [VERB ...]";

VerbtableOptions ParseVerbtableOptions(const std::vector<std::string>& args) {
  VerbtableOptions options;
  std::size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      // Steps over the "--" itself, so that what follows is a verb even if it starts with a dash.
      ++i;
      break;
    }
    // An empty argument or a lone "-" is too short for an option and counts as a verb.
    if (arg.size() < 2 || arg[0] != '-') break;  // the first verb
    if (arg == "--lexicon") {
      if (++i == args.size()) throw std::invalid_argument("--lexicon needs a FILE");
      options.lexicon = args[i];
    } else if (arg.rfind("--lexicon=", 0) == 0) {
      // 10 is the length of "--lexicon=".
      options.lexicon = arg.substr(10);
    } else if (arg == "--no-en") {
      options.noEnEndings = true;
    } else if (arg == "--english") {
      options.english = true;
    } else if (arg == "--check") {
      options.check = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else {
      throw std::invalid_argument("unknown option " + EscapedField(arg));  // one line, whatever was typed
    }
  }
  options.verbs.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
  // Catches "--lexicon=" with nothing after it, and an empty FILE argument.
  if (options.lexicon.empty()) throw std::invalid_argument("--lexicon needs a FILE");
  if (options.check && !options.verbs.empty()) throw std::invalid_argument("--check takes no VERB");
  // The gloss is a column of the table alone.
  if (options.english && (options.check || !options.verbs.empty()))
    throw std::invalid_argument("--english belongs to the table: it takes neither --check nor a VERB");
  return options;
}
