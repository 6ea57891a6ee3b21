#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/button.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "engine/text.h"

class BetButton;
class CreditCounter;
class CreditLabelCreditCounter;
class MultiStageButton;
class Tutorial;

// The single control panel of a poker screen. The round states call its hooks so that exactly
// the controls the current state allows are enabled; the dealer and the states read the card
// interval from it. Game families derive their panels from it. Main thread only.
class GameInterface : public engine::Component {
public:
  static constexpr const char* SpeedKey = "PokerSpeed";
  static constexpr const char* HandsWonKey = "video_poker_hands_won";
  static constexpr const char* BiggestWinKey = "video_poker_biggest_win";
  // A win of at least this many times the total bet asks for a rating.
  static constexpr std::int32_t BigWinBetMultiple = 25;
  static constexpr const char* InterstitialPlacement = "Home_Screen";
  static constexpr const char* BuyPlacement = "in_game_button";

  // Scene data. References are not owned; those marked optional may be null.
  bool doubleUpEnabled = false;
  // Seconds between cards per speed level; required, index = level.
  std::vector<float> timeBetweenCards;
  MultiStageButton* volumeBtn = nullptr;  // optional
  MultiStageButton* speedBtn = nullptr;   // optional
  CreditCounter* winCounter = nullptr;
  CreditLabelCreditCounter* creditsCounter = nullptr;
  engine::Text* betCounter = nullptr;  // optional
  engine::Button* dealBtn = nullptr;
  engine::Button* drawBtn = nullptr;
  // Finishes the running deal, draw or roll-up at once.
  engine::Button* jamBtn = nullptr;
  engine::Button* seePaysBtn = nullptr;       // optional
  engine::Button* moreGamesBtn = nullptr;
  engine::Button* altMoreGamesBtn = nullptr;  // optional
  engine::Button* optionsBtn = nullptr;       // optional
  engine::Button* buyButton = nullptr;        // optional
  // The denomination button and its image; optional.
  engine::Button* betDenomBtn = nullptr;
  engine::Image* betDenomImage = nullptr;
  engine::SceneObject* infoTargets = nullptr;      // optional
  engine::SceneObject* xpProgressBar = nullptr;    // optional
  engine::SceneObject* altXPProgressBar = nullptr;  // optional
  engine::SceneObject* gameOverText = nullptr;     // optional
  engine::Button* doubleUpBtn = nullptr;           // optional
  std::vector<BetButton*> betBtns;
  // One per denomination, named "25c", "$1" ...
  std::vector<std::shared_ptr<const engine::Sprite>> denomImages;
  Tutorial* tutorial = nullptr;                // optional
  engine::Button* portraitMenuButton = nullptr;  // optional

  // State.
  // The player started the double-up game from this round's offer: the next bet is not taken.
  bool doubleUpSetActive = false;
  bool tutorialActive = false;
  // Last round's win in credits; 0 after a loss, a bonus-mode round or a taken double-up.
  std::int32_t previousWin = 0;
  engine::Vector2 speedBtnDefaultLocalPos{};
  // Credits shown in credit form (balance / denomination); false: cash form.
  bool ShowDenom = true;
  bool _hasLoadedBonusReadyDialog = false;

  static GameInterface* _instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  // The stored speed level, clamped to this screen's speed table (screens share the setting
  // and their tables differ in length).
  std::int32_t GameSpeed() const;
  void SetGameSpeed(std::int32_t level);
  // Seconds between cards at the current speed; 0 with an empty table. Read every frame by
  // the card waits, so a speed change takes effect at once.
  virtual float TimeBetweenCard() const;
  static bool IsTurbo();
  bool IsMaxSpeed() const;

  // Publishes the instance.
  void Awake() override;
  // Calls Initialise.
  void Start() override;
  virtual void Initialise();
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Hooks of the round states.
  virtual void IdleStateBegins();
  // The bet was accepted.
  virtual void IdleStateEnds();
  void DealStateBegins();
  void HoldStateBegins();
  void HoldStateEnds();
  void DrawStateBegins();
  void DrawStateEnds();
  // A winning round, after the user record was updated.
  virtual void RollupStateBegins();
  // Counts win (credits) up over duration seconds; completion rides on the credits count. The
  // credits count stops short of coinsShownLater, stored with the round but shown afterwards (a
  // level's coins, when its dialog closes).
  void Rollup(std::int32_t win, float duration, std::function<void()> completionCallback,
              std::int64_t coinsShownLater = 0);
  void CompleteRollup();
  void SetDoubleUpActiveTracker(bool active) { doubleUpSetActive = active; }

  // Button handlers.
  void DealPressed();
  virtual void DrawPressed();
  // By the active state: finishes the deal, the draw or the roll-up at once; else nothing.
  virtual void JamPressed();
  void OptionsPressed();
  void SeePaysPressed();
  void MoreGamesPressed();
  void CreditsLabelPressed();
  void DoubleUpPressed();
  void SpeedChanged(std::int32_t index);
  void VolumeChanged(std::int32_t index);
  void BuyPressed();
  void BetDenomPressed();

  virtual void ActivateTutorial();
  virtual void DeactivateTutorial();
  // Hides the win counter and sets it to 0.
  virtual void ResetWin();
  // Every bet change: ResetWin and "BET <total>".
  virtual void SetBetCounter();
  virtual void SetSpeedButtonPosition();

  void SetCredits();
  void CheckTrainerSettings();
  // Replaces a stored denomination that the denomination chooser does not offer by the default.
  static void CheckBetDenom();
  static void CheckXpProgressBarSettings();
  // Whether the open poker screen has an experience bar for the setting to show or hide.
  static bool HasXpProgressBar();
  void SetPortraitMenuButtonActive(bool setActive);
  static int GetBetDenom();
  void SetBetDenomAmount();
  // "25c" below 100 coins per credit, else "$" and the whole dollars.
  static std::string DenomImageName(int denom);
  void LevelUp(int newLevel);
  void LoadBonusReady();
  void OnGameMenuStateChanged(bool open);
  void OnContestCashOut();
  void OnSettingsClosed();
  void OnBetDenomClosed();
  void ButtonPressed();

  static constexpr float BonusReadyDelay = 1.0f;

private:
  static bool InContest();
  static void SetInteractable(engine::Button* button, bool interactable);
  static void SetShown(engine::Button* button, bool shown);
  static void SetShown(engine::SceneObject* object, bool shown);
  void OfferDoubleUp();
  void HandWinToDoubleUp() const;
  void HideDoubleUp();
  void SetBetButtonsInteractable(bool interactable);
  std::int64_t CreditsTarget(bool& cashForm, std::int64_t coinsShownLater = 0) const;

  static inline GameInterface* instance_ = nullptr;
  std::vector<engine::Subscription> wired_;
  std::vector<engine::Subscription> enabled_;
  engine::Subscription creditsChanged_;
  engine::Subscription dialogClosed_;
};
