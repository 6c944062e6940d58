#include "ui/handler_guard.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "tests/support/scripted_dialogs.h"
#include "ui/application_identity.h"

namespace {

// The caption is the program's display name.
TEST(RunGuarded, ShowsTheMessageOnceAndStopsTheHandler) {
  SetApplicationIdentity();
  ScriptedDialogs dialogs;
  bool rest = false;
  RunGuarded(dialogs, [&] {
    throw std::runtime_error("File not found");
    rest = true;
  });
  EXPECT_FALSE(rest);
  EXPECT_EQ(dialogs.TakeShown(), std::vector<std::string>{"Quirbel2 | File not found | error"});

  RunGuarded(dialogs, [&] { rest = true; });
  EXPECT_TRUE(rest);
  EXPECT_TRUE(dialogs.TakeShown().empty());
}

}  // namespace
