#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "poker/core/poker_stoplight.h"

namespace engine {
class CanvasGroup;
}
class Paytable;
class SideCatController;
class StoplightView;

// The trainer panel of a single-hand poker screen: judges the main hand's holds against the hold
// advisor when the hold phase ends, shows the verdict light and the advised hold, and keeps the
// played and correct counts in stored settings. The round consults it only while the build switch
// UseStoplight is on. Main thread only.
class StoplightInterface : public engine::Component {
public:
#if defined(TRESMONTE_TRAINER) && TRESMONTE_TRAINER
  static constexpr bool UseStoplight = true;
#else
  static constexpr bool UseStoplight = false;
#endif
  static constexpr const char* kHandsPlayedKey = "trainer_hands_played";
  static constexpr const char* kHandsCorrectKey = "trainer_hands_correct";

  // The next judgement is the first of this deal.
  bool firstAttempt = true;
  // Its opacity shows or hides the whole panel; found on the panel's object when not set.
  engine::CanvasGroup* canvasGrp = nullptr;
  // Optional: the pay-category columns that make room for the panel. Not owned.
  SideCatController* controller = nullptr;
  // Scene data, not owned.
  StoplightView* tabletLayout = nullptr;
  StoplightView* phoneLayout = nullptr;
  // Chosen at creation from the screen shape.
  StoplightView* currentStoplightView = nullptr;
  // Use the phone arrangement whatever the screen shape.
  bool singleHand = false;

  // The last panel created; null once it is destroyed.
  static StoplightInterface* _instance() { return instance_; }
  static void Set_instance(StoplightInterface* panel) { instance_ = panel; }
  static void ResetInstance() { instance_ = nullptr; }

  // The round's entry points, each a no-op while the build switch is off or no panel exists.
  // At the start of a deal.
  static void ResetForDeal();
  // At the end of the hold phase; false keeps the hold phase running.
  static bool JudgeHoldEnd();

  // The active paytable has a strategy and no contest runs.
  bool StoplightEnabled() const { return stoplightEnabled_; }
  void SetStoplightEnabled(bool enabled) { stoplightEnabled_ = enabled; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Judges the main hand's holds; false keeps the hold phase running (a first attempt that is
  // not a best hold).
  bool ProcessHand();
  void Reset();
  void ResetStats();
  void UpdateStatsDisplay();
  // The main hand's held flags; all false without a dealer or main hand.
  poker::HoldFlags GetActualHoldPattern() const;
  void SetGreenMatch();
  void SetYellowMatch();
  void SetRed();
  // Null is ignored.
  void OnPaytableChanged(Paytable* paytable);
  void GameMenuStateChanged(bool open);
  void ArrangeTrainerDisplay();
  void HideTrainerDisplay();

private:
  static inline StoplightInterface* instance_ = nullptr;
  bool stoplightEnabled_ = false;
  engine::Subscription paytableChanged_;
  engine::Subscription gameMenuChanged_;
};
