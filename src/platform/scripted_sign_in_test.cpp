/*
 * Checks that an accepted word, a refused word and an unknown provider each give the right result
 * and error text, using one registered provider.
 */
#include "platform/scripted_sign_in.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ScriptedSignInTest, PassesTheOutcomeToItsProviderAndNamesTheKnownOnesOtherwise) {
  ScriptedSignIn::ResetForTests();
  std::string received;
  ScriptedSignIn::Register("facebook", [&](const std::string& outcome, std::string& error) {
    if (outcome != "success") {
      error = "facebook wants success";
      return false;
    }
    received = outcome;
    return true;
  });
  std::string error;
  EXPECT_TRUE(ScriptedSignIn::SetNext("facebook", "success", error));
  EXPECT_EQ(received, "success");
  EXPECT_FALSE(ScriptedSignIn::SetNext("facebook", "maybe", error));
  EXPECT_EQ(error, "facebook wants success");
  EXPECT_FALSE(ScriptedSignIn::SetNext("apple", "success", error));
  EXPECT_EQ(error, "signin knows no provider 'apple'; known: facebook");
  // The registered lambda refers to this test's locals, so it has to leave the shared map before
  // they go.
  ScriptedSignIn::ResetForTests();
}

}  // namespace
}  // namespace platform
