#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/button.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/text.h"

class BetButton;
class BetDenomPickerButton;
class CreditCounter;
class CreditLabelCreditCounter;
class Dialog;
class MultiStageButton;
class State;
class ZevaZavatButton;

// The control panel of a keno screen: start (click for one game, hold for autoplay), erase,
// quick pick, the bet buttons, speed, denomination, options and more games, and the credits,
// win and bet counters. Decides which controls are usable in each moment of the round, runs
// autoplay, rolls wins up and keeps the two lifetime statistics. Published as Instance while
// enabled; multi-card screens derive their own panels. Main thread only.
class KenoGameInterface : public engine::Component {
public:
  static constexpr const char* GameSpeedKey = "game_speed";
  static constexpr const char* HandsWonKey = "video_poker_hands_won";
  static constexpr const char* BiggestWinKey = "video_poker_biggest_win";
  static constexpr int BigWinBetMultiple = 25;
  static constexpr float AutoPlayPause = 1.0f;
  static constexpr float BonusReadyDelay = 1.0f;

  static KenoGameInterface* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }
  static inline bool AutoPlayEnabled = false;
  // Raised with the speed index at set-up and at every change of the speed button.
  static inline engine::Event<int> OnGameSpeedIndexChanged;
  static inline engine::Event<> OnErasePressed;

  // Scene data; those marked optional may be absent.
  ZevaZavatButton* startButton = nullptr;
  engine::Button* eraseBtn = nullptr;      // optional
  engine::Button* quickPickBtn = nullptr;  // optional
  std::vector<BetButton*> betBtns;
  engine::Button* moreGamesBtn = nullptr;
  engine::Button* optionsBtn = nullptr;     // optional
  MultiStageButton* speedBtn = nullptr;     // optional
  BetDenomPickerButton* denomBtn = nullptr;  // optional
  CreditCounter* winCounter = nullptr;
  CreditLabelCreditCounter* creditsCounter = nullptr;
  std::string betCounterPrefix = "BET ";
  engine::Text* betCounter = nullptr;  // optional
  engine::SceneObject* gameOverText = nullptr;
  engine::SceneObject* xpProgressBar = nullptr;
  bool ShowDenom = true;
  bool isBigWin = false;

  // 0 slowest to 2 fastest; writing stores it and raises OnGameSpeedIndexChanged.
  static int GameSpeedIndex();
  static void SetGameSpeedIndex(int index);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  virtual void Initialise();
  virtual void OnPickStateBegins();
  virtual void OnDrawStateBegins();
  virtual void ErasePressed();
  virtual void QuickPickPressed();
  virtual void OnBetChanged();
  virtual void SetBetCounter();
  virtual void EnableQuickPickButton(bool enabled);
  virtual void EnableEraseButton(bool enabled);
  virtual void EnableBetButtons(bool enabled);
  // Start and erase by the active card's marks; ignored while a quick pick runs.
  virtual void UpdatePickCount(int picks);
  virtual void ShowWinCounter(bool show);

  // Counts the win and the balance up over duration; completion runs when the balance lands.
  void Rollup(int win, float duration, std::function<void()> completion);
  void ResetWin();
  void ShowGameOver(bool show);
  // Nothing while the keno Draw or Rollup state runs (the round's win, stored as the draw began,
  // shows by its count-up) or the title holds the balance back for a later count-up.
  void SetCredits();
  virtual bool HoldsBalance() const { return false; }
  void EnableStartButton(bool enabled);
  void EnableBetMaxButton(bool enabled);
  void EnableBetUpButton(bool enabled);
  void CompleteRollup();
  static void CheckXpProgressBarSettings();
  // Whether the open keno screen has an experience bar for the setting to show or hide.
  static bool HasXpProgressBar() { return instance_ && instance_->xpProgressBar; }

  void CreditsLabelPressed();
  void SpeedChanged(int index);
  void OptionsPressed();
  void MoreGamesPressed();
  void LevelUp(int newLevel);
  void OnGameMenuStateChanged(bool open);

protected:
  void StopAutoplay();
  // The game-over text at the start of a Pick, once a game has been drawn on this screen: before
  // the first game there is nothing that is over.
  void ShowGameOverAfterAGame();
  // Speed, options, more games and denomination.
  void SetOthersUsable(bool usable);
  // The pause of autoplay between games, then the next draw.
  void ContinueAutoPlayWhenOn();
  // Runs the board's quick pick on this panel. A start pressed while it runs is kept and plays
  // the round as soon as the pick has ended and start is usable.
  void RunBoardQuickPick(engine::Routine pick);

private:
  bool gameDrawn_ = false;
  void OnStateBegins(State* state);
  void OnSetAutoplayActive(bool on);
  void StartPressed();
  void BeginRound();
  void StartPressedWhileLocked();
  engine::Routine StartAfterQuickPick();
  bool ActiveCardCanStart(bool needsBet) const;
  bool ActiveCardCanErase() const;
  void EnableFirstBetButtonOf(bool enabled, int typeA, int typeB);
  engine::Routine ContinueAutoPlay();
  // Opens a dialog whose close refreshes the credits shown.
  void PushRefreshingCredits(void (*open)(std::function<void(Dialog&)>));

  static inline KenoGameInterface* instance_ = nullptr;
  std::vector<engine::Subscription> enabled_;
  std::vector<engine::Subscription> bound_;
  engine::RoutineHandle autoPlay_, quickPick_, startAfterQuickPick_;
  // By dialog class: the last one opened, after which the balance is shown again.
  std::map<std::type_index, engine::Subscription> dialogClosed_;
};
