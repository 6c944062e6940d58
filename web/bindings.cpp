// What the page's JavaScript calls: plain objects, arrays and strings in, the program's
// own answers out; no rule is made here.

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "help/help_text.h"
#include "lookup/memo_lines.h"
#include "lookup/verb_lookup.h"
#include "web/page_lexicon.h"
#include "web/store_copy.h"

namespace {

using emscripten::val;

val Texts(const std::vector<std::string>& texts) {
  val array = val::array();
  for (const std::string& text : texts) array.call<void>("push", val(text));
  return array;
}

// Rows by person, each [singular, plural], as the window's grid shows them.
val Rows(const FormGrid& grid) {
  val rows = val::array();
  for (int person = 1; person <= 3; ++person)
    rows.call<void>("push", Texts({grid.Cell(1, person), grid.Cell(2, person)}));
  return rows;
}

class Page {
 public:
  explicit Page(const std::string& lexiconPath) : lexicon_(ReadPageLexicon(lexiconPath)) {}

  val Problems() const { return Texts(lexicon_.Problems); }
  int VerbCount() const { return static_cast<int>(lexicon_.Verbs.size()); }

  // What the conjugation window shows for the answer; runs is false when it shows nothing.
  val LookUp(const std::string& answer, bool noEnEndings) const {
    const VerbLookup lookup = LookUpVerb(answer, lexicon_.Verbs, noEnEndings);
    val result = val::object();
    result.set("runs", lookup.Runs);
    if (!lookup.Runs) return result;
    result.set("heading", lookup.Heading);
    result.set("notes", Texts(MemoLines(lookup.Notes)));
    result.set("perfekt", Rows(lookup.Perfekt));
    result.set("plusquamperfekt", Rows(lookup.Plusquamperfekt));
    return result;
  }

 private:
  PageLexicon lexicon_;
};

val HelpText() { return Texts(HelpLines()); }
val PageHelpText() { return Texts(PageHelpLines()); }

// null for a store the page can take or give, else the reason for the learner.
val CheckStore(const std::string& path) {
  const std::optional<std::string> problem = CheckStoreCopy(path);
  return problem ? val(*problem) : val::null();
}

}  // namespace

EMSCRIPTEN_BINDINGS(quirbel2) {
  emscripten::class_<Page>("Page")
      .constructor<std::string>()
      .function("problems", &Page::Problems)
      .function("verbCount", &Page::VerbCount)
      .function("lookUp", &Page::LookUp);
  emscripten::function("helpLines", &HelpText);
  emscripten::function("pageHelpLines", &PageHelpText);
  emscripten::function("checkStore", &CheckStore);
}
