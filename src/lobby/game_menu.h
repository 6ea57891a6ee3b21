#pragma once

#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "shell/game.h"

namespace engine {
class Text;
}
class IAPOfferButton;

// The lobby's game menu, drawn over the running game: made by the lobby's game-menu scene, it
// keeps itself for the run. It opens once the app has started and whenever a screen asks for
// more games. Opening and closing it is announced to the screens. Main thread only.
class GameMenu : public engine::Component {
public:
  using StateChangeHandler = engine::Event<bool>;
  using OnMenuLoadedHandler = engine::Event<>;

  // Null until the game-menu scene has been loaded, and again once the menu is destroyed.
  static GameMenu* Instance() { return instance_; }
  // True when the menu opens, false when it closes; raised on every call. The same event as
  // GameMenuSignals::OnStateChanged, which the game screens hear.
  static StateChangeHandler& OnStateChanged();
  // Raised once the menu has started.
  static OnMenuLoadedHandler& OnMenuLoaded();

  // The visible root: the menu is open exactly while it is active (scene data; may be absent).
  engine::SceneObject* container = nullptr;
  engine::SceneObject* offerButton = nullptr;
  engine::Text* facebookLoginText = nullptr;
  // True once the player has pressed any entry in this run.
  bool GamePressed = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool IsOpen() const;
  virtual Game CurrentGame() const;
  virtual void Open();
  void Close();
  void Toggle();
  virtual void UpdateHighlightedGameMenuItem() {}
  virtual void DisableUnavailableGames() {}
  virtual void SetDealButtonActive(bool active);
  // The offer button's component; null without an offer button.
  IAPOfferButton* GetIAPOfferButton() const;
  // The display name of the game last picked from the menu, for the store's purchase records.
  virtual std::string GetLastPlayedLog() const { return "None"; }
  virtual int GetMaximumNumberOfActiveGameButtons() const { return 0; }
  // Mutes the lobby music while a picked game loads.
  void OnLoadGame();
  // Re-highlights once the loaded screen has settled.
  engine::Routine UpdateAfter();
  // Opens the dialog for sending gifts to friends.
  void FacebookFriendsPressed() const;
  // Invites a friend through the system share sheet.
  void FacebookInvitePressed() const;

  static void ResetForTests();

private:
  void Show(bool open);

  static inline GameMenu* instance_ = nullptr;
  bool open_ = false;
  engine::Subscription promoReset_;
};
