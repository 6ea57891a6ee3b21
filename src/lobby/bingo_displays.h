#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "lobby/bingo_manager.h"
#include "lobby/dropdown.h"
#include "poker/core/card.h"
#include "shell/game.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Bellquist {

// One rank square of a card display.
class BellquistRankStatusCard : public engine::Component {
public:
  static inline const engine::Color StandardColor{1, 1, 1, 1};
  static inline const engine::Color WonColor{0, 1, 0, 1};

  Card::Ranks rank = Card::Ace;
  engine::Text* label = nullptr;
  engine::Image* background = nullptr;

  void Start() override;
  void SetState(bool won);
  // Won, and the label shakes for two seconds.
  void OnWon();
  void Reset() { SetState(false); }

private:
  engine::Tween shake_;
};

// A card's thirteen squares, its jackpot text and, when it has one, its collect button.
class BellquistCardDisplay : public engine::Component {
public:
  static constexpr const char* ToStringFormat = "N0";
  static constexpr const char* ValuePrefix = "$";
  static constexpr const char* Jackpot = "JACKPOT: ";
  static constexpr const char* RichValueColourStart = "<color=green>";
  static constexpr const char* RichValueColourEnd = "</color>";

  BellquistManager::CardState cardId = BellquistManager::CardOneUnlocked;
  std::vector<BellquistRankStatusCard*> rankCards;
  engine::Text* cardLabel = nullptr;
  engine::Text* valueLabel = nullptr;
  engine::Button* collectBtn = nullptr;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnCardReset();
  void OnSaveDataLoaded(JackpotValue valueA, JackpotValue valueB);
  void OnJackpotUpdated(JackpotValue value);
  void OnDenomChanged(int denomination);
  void SetupCollectButton();
  void SetCardLabel();
  void SetRankStates();
  BellquistRankStatusCard* GetRankStatusCard(Card::Ranks rank) const;
  void CollectPressed();
  // The square shows won on this card.
  bool ShowsWon(int squareState) const;

protected:
  std::vector<engine::Subscription> subscriptions_;

private:
  engine::Subscription collectClick_;
};

// The in-game card: new marks play their won animation.
class BellquistGameCardDisplay : public BellquistCardDisplay {
public:
  void Start() override;
  void OnEnable() override;
};

// Tells whether the bet activates the game; its button opens the information dialog.
class BellquistLogoDisplay : public engine::Component {
public:
  static constexpr const char* Description = "BELLQUIST ENABLED";
  static constexpr const char* BetMax = "BET MAX TO ACTIVATE BELLQUIST";

  engine::Text* description = nullptr;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OpenPopUp();

private:
  void UpdateDescription();
  engine::Subscription click_;
  engine::Subscription betChanged_;
  engine::Subscription denomChanged_;
};

// The short banner shown for a new mark: fades in, waits, fades out.
class BellquistPopUp : public Dropdown {
public:
  // Fades in, stays, fades out, then the callback.
  void Show(std::function<void()> callback) override;
  void OpenDialog();
  engine::CanvasGroup* Group() const { return canvasGroup; }

private:
  engine::Routine HideAfterShowing(std::function<void()> callback);
};

// Shows the pop-up once for every mark, one after the other.
class BellquistPopUpDisplay : public engine::Component {
public:
  static inline int _delayedAchievementsQueue = 0;
  static inline bool _animating = false;

  BellquistPopUp* popUp = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void OnItemAchieved(bool silent);
  void ShowPopUp();
  static void ResetForTests();

private:
  engine::Routine AfterPopUp();
  engine::Routine HandleDelayedAdditions();
  engine::Subscription itemUnlocked_;
};

// The game menu's picture of the bingo game, shown for its group in place of the pot display.
// It starts hidden, or shown when the poker menu's selected tab is already the bingo game's.
class BellquistImageEnabler : public engine::Component {
public:
  engine::SceneObject* progressiveJackpotDisplay = nullptr;

  static BellquistImageEnabler* Instance() { return instance_; }
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void EnableBellquistImage(Game group);

private:
  static inline BellquistImageEnabler* instance_ = nullptr;
  engine::Image* image_ = nullptr;
  engine::Subscription groupChanged_;
};

// Development leftovers that remove their own objects as soon as they are made.
class BellquistGameCounter : public engine::Component {
public:
  void Awake() override;
};
class BellquistSimulateCardButton : public engine::Component {
public:
  void Awake() override;
};
class BellquistSimulateGameButton : public engine::Component {
public:
  void Awake() override;
};

}  // namespace Bellquist
