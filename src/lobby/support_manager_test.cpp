#include "lobby/support_manager.h"

#include <gtest/gtest.h>

#include "economy/stored_string_array.h"
#include "economy/support_award_dialog.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/dialog_system.h"

namespace {

class SupportAwardsTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine::Reset();
    engine::StoredSettings::UseInMemory();
    RemoteConfigManager::ResetForTests();
    DialogSystem::ResetForTests();
    engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
    DialogSystem::RegisterDefaultTemplate<SupportAwardDialog>();
    engine::StoredSettings::SetString("user_id", "p1");
  }
  void TearDown() override {
    engine::Engine::Reset();
    DialogSystem::ResetForTests();
    RemoteConfigManager::ResetForTests();
    engine::Log::SetConsoleEnabled(true);
  }
  static void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step(1.0f / 60.0f);
  }
  static std::size_t AwardDialogs() {
    std::size_t count = 0;
    for (Dialog* dialog : DialogSystem::ActiveDialogs()) count += dynamic_cast<SupportAwardDialog*>(dialog) != nullptr;
    return count;
  }
};

TEST_F(SupportAwardsTest, EachAwardOfThePlayerIsShownOnceInItsListedOrder) {
  RemoteConfigManager::SetActivatedValues({{"user_support_awards",
                                            R"({"p2": {"x": {"amount": 9}},
                                                "p1": {"b": {"amount": "5000"}, "a": {"amount": 7, "message": "Sorry!"}}})"}});
  SupportManager::CheckSupportAwards();
  Step(5);
  ASSERT_EQ(AwardDialogs(), 1u);
  EXPECT_EQ(StoredStringArray::Get(SupportManager::CompletedKey), std::vector<std::string>{"b"});
  // The next award waits for the first dialog to close rather than being dropped as a duplicate.
  DialogSystem::Find<SupportAwardDialog>()->Close();
  Step(30);
  ASSERT_EQ(AwardDialogs(), 1u);
  EXPECT_EQ(StoredStringArray::Get(SupportManager::CompletedKey), (std::vector<std::string>{"b", "a"}));
  DialogSystem::Find<SupportAwardDialog>()->Close();
  Step(30);
  SupportManager::CheckSupportAwards();
  Step(5);
  EXPECT_EQ(AwardDialogs(), 0u);
  EXPECT_EQ(StoredStringArray::Get(SupportManager::CompletedKey), (std::vector<std::string>{"b", "a"}));
}

TEST_F(SupportAwardsTest, NoAwardsForAnotherPlayerOrAnUnreadableList) {
  for (const char* list : {R"({"p2": {"x": {"amount": 9}}})", "not json", R"({"p1": null})"}) {
    RemoteConfigManager::SetActivatedValues({{"user_support_awards", list}});
    SupportManager::CheckSupportAwards();
  }
  Step(5);
  EXPECT_EQ(AwardDialogs(), 0u);
  EXPECT_FALSE(engine::StoredSettings::HasKey(SupportManager::CompletedKey));
}

}  // namespace
