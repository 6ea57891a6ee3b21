/*
 * Gives each player record test the same starting point and clears the shared static state again
 * afterwards.
 */
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/stored_settings.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"
#include "services/web/recording_user_details_uploader.h"
#include "shell/app_constants.h"

// A fresh in-memory store, nothing held in memory, and a recording uploader.
class PlayerRecordTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::StoredSettings::UseInMemory();
    Reset();
    // Has to follow Reset, which drops the configured constants. The secure store below also comes
    // after it, because Reset installs an empty one that the test could not inspect.
    AppConstants::Configure({.startCurrency = 5000, .startingBetDenom = 1});
    uploader = std::make_shared<RecordingUserDetailsUploader>();
    FederatedUserSystem::SetUserDetailsUploader(uploader);
    secure = std::make_shared<InMemorySecureStorage>();
    Persistence::SetSecureStorage(secure);
  }
  void TearDown() override { Reset(); }

  static void Reset() {
    AppConstants::ResetForTests();
    Persistence::ResetForTests();
    FederatedUserSystem::ResetForTests();
    engine::Clock::Reset();
  }

  std::shared_ptr<RecordingUserDetailsUploader> uploader;
  std::shared_ptr<InMemorySecureStorage> secure;
};
