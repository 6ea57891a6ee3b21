#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "lobby/more_games_toggle.h"

// Which sibling apps remote configuration promotes on the profile page and in the more-games
// popup. The profile list is read once, after remote configuration is ready; a second manager
// removes itself. Main thread only.
class CrossPlayManager : public engine::Component {
public:
  static CrossPlayManager* Instance() { return instance_; }
  static bool IsInitialised() { return isInitialised_; }
  static bool ProfileEnabled() { return profileEnabled_; }
  // Ends once IsInitialised.
  static engine::Until WaitUntilReady();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  const std::vector<MoreGamesToggle>& GetActiveProfileCrossPromo() const { return activeProfileCrossPromo; }
  // The active entries of the remote list, in order; none when it is missing or unreadable.
  static std::optional<std::vector<MoreGamesToggle>> GetActiveCrossPromoAppsFromRemoteJson(const std::string& key);
  // Queues the more-games popup for the first active listed app that is not installed.
  static void CheckForCrossPlayPopup();

  std::vector<MoreGamesToggle> activeProfileCrossPromo;

  static void ResetForTests();

private:
  engine::Routine ReadProfileList();

  static inline CrossPlayManager* instance_ = nullptr;
  static inline bool isInitialised_ = false;
  static inline bool profileEnabled_ = false;
};
