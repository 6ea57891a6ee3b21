#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "economy/credit_manager.h"
#include "economy/xp_level_progression.h"
#include "economy/xp_manager.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/stored_settings.h"
#include "services/telemetry/recording_velkrin_adapter.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/velkrin.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"
#include "services/web/recording_user_details_uploader.h"
#include "shell/app_constants.h"

// A fresh in-memory store, a guest record with no coins and a recording uploader.
class EconomyTest : public ::testing::Test {
public:
  // What the analytics facade sent, in the generic form, since the last reset.
  static std::shared_ptr<Tolvane::RecordingVelkrinAdapter>& Analytics() {
    static std::shared_ptr<Tolvane::RecordingVelkrinAdapter> recorder;
    return recorder;
  }

protected:
  void SetUp() override {
    engine::StoredSettings::UseInMemory();
    engine::Random::InitState(1);
    ResetServices();
    uploader = std::make_shared<RecordingUserDetailsUploader>();
    FederatedUserSystem::SetUserDetailsUploader(uploader);
  }
  void TearDown() override { ResetServices(); }

  static void ResetServices() {
    AppConstants::ResetForTests();
    RemoteConfigManager::ResetForTests();
    Analytics() = Tolvane::RecordingVelkrinAdapter::Install();
    Persistence::ResetForTests();
    FederatedUserSystem::ResetForTests();
    CreditManager::ResetForTests();
    XPManager::ResetForTests();
    XPLevelProgression::ResetForTests();
  }

  // A player with an account and a login token; online or offline.
  static void SignIn(bool offline, int kwid = 42) {
    UserData record = FederatedUserSystem::GetUser();
    record.kwid = kwid;
    Persistence::SetUserDetails(record);
    Persistence::SetLoginToken(std::string("token"));
    FederatedUserSystem::SetOffline(offline);
  }

  static void GiveCoins(std::int64_t coins) { FederatedUserSystem::GetUser().credits = coins; }

  std::shared_ptr<RecordingUserDetailsUploader> uploader;
};
