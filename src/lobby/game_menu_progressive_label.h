#pragma once

#include <cstdint>

#include "economy/progressive_manager.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

class ProgressiveCreditCounter;
struct GameMenuGroup;
namespace engine {
class SceneObject;
}

// A game menu's jackpot label: follows the active pot (or a given one) and counts up as it grows.
class GameMenuProgressiveLabel : public engine::Component {
public:
  static constexpr int TweenTime = 5;

  // Scene data.
  ProgressiveCreditCounter* progressiveLabel = nullptr;
  engine::SceneObject* container = nullptr;
  // Visible whatever the player's progressive setting.
  bool IsLobbyJackpotPersistent = true;

  void SetAlternativePot(const ProgressiveManager::PotIndexDetails& details);
  void OnProgressiveEnabled(bool enabled);
  void OnPotChanged(std::int64_t value);
  // Counts to the label's jackpot unless the label is jumping to a new pot.
  void UpdatePot(std::int64_t value);
  void OnGameGroupChanged(const GameMenuGroup& group);
  // Coins: the alternative pot's jackpot, else the active one's.
  std::int64_t JackpotAmount() const;

  void OnEnable() override;
  void OnDisable() override;

  bool BlockingUpdates() const { return blockUpdates_; }
  // Tests without the app's start-up: the start-up waits pass at once.
  static void SetStartedForTests(bool started) { startedForTests_ = started; }

private:
  void ShowContainer(bool shown);
  engine::Routine WaitForPotLoadAndUpdate();
  engine::Routine ChangePot();

  static bool StartUpFinished();
  static bool AppInitialised();

  static inline bool startedForTests_ = false;
  bool showAlternativePot_ = false;
  ProgressiveManager::PotIndexDetails alternativePotDetails_;
  bool blockUpdates_ = false;
  engine::Subscription enabledChanged_, potChanged_, potUpdated_, groupChanged_;
};
