// verbtable's command line from any arguments: a one-line refusal, or options that
// the same command line written plainly gives again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "tools/verbtable/options.h"

namespace {

bool Same(const VerbtableOptions& a, const VerbtableOptions& b) {
  return a.lexicon == b.lexicon && a.noEnEndings == b.noEnEndings && a.check == b.check && a.help == b.help &&
         a.verbs == b.verbs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Up to eight arguments, cut at NUL bytes as a shell would pass them.
  std::vector<std::string> args = SplitFuzzInput(data, size, 8);
  while (!args.empty() && args.back().empty()) args.pop_back();
  VerbtableOptions options;
  try {
    options = ParseVerbtableOptions(args);
  } catch (const std::invalid_argument& error) {
    for (const char* c = error.what(); *c; ++c)
      if (static_cast<unsigned char>(*c) < 0x20) std::abort();
    return 0;
  }
  if (options.lexicon.empty() || (options.check && !options.verbs.empty())) std::abort();
  // The verbs are the last arguments, as given.
  if (options.verbs.size() > args.size() ||
      !std::equal(options.verbs.begin(), options.verbs.end(), args.end() - static_cast<long>(options.verbs.size())))
    std::abort();
  std::vector<std::string> plain = {"--lexicon", options.lexicon};
  if (options.noEnEndings) plain.push_back("--no-en");
  if (options.check) plain.push_back("--check");
  if (options.help) plain.push_back("--help");
  plain.push_back("--");
  plain.insert(plain.end(), options.verbs.begin(), options.verbs.end());
  if (!Same(ParseVerbtableOptions(plain), options)) std::abort();
  return 0;
}
