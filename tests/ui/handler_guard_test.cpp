#include "ui/handler_guard.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "progress/sqlite_database.h"
#include "tests/support/scripted_dialogs.h"
#include "ui/application_identity.h"

namespace {

// An exception that left the guard would unwind through Qt and end the program: each
// kind a handler can meet is shown once in the program's error box, and the caller
// goes on. The number of questions fails with std::invalid_argument, a logic_error: a
// guard that caught only runtime errors would let it through.
TEST(RunGuarded, ShowsEveryKindOfFailureOnceAndTheProgramGoesOn) {
  SetApplicationIdentity();
  struct Case {
    const char* name;
    void (*fail)();
    const char* shown;
  };
  const Case cases[] = {
      {"a file", [] { throw std::runtime_error("File not found"); }, "Quirbel2 | File not found | error"},
      {"a number", [] { throw std::invalid_argument("\"abc\" is an invalid integer"); },
       "Quirbel2 | \"abc\" is an invalid integer | error"},
      {"the store", [] { throw SqliteError(10, "disk I/O error"); }, "Quirbel2 | disk I/O error | error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDialogs dialogs;
    int after = 0;
    EXPECT_NO_THROW({
      RunGuarded(dialogs, c.fail);
      ++after;
    });
    EXPECT_EQ(after, 1);
    EXPECT_EQ(dialogs.TakeShown(), std::vector<std::string>{c.shown});
  }
  // A handler that does not fail shows nothing.
  ScriptedDialogs dialogs;
  bool ran = false;
  RunGuarded(dialogs, [&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(dialogs.TakeShown().empty());
}

}  // namespace
