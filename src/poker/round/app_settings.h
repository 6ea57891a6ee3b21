#pragma once

#include "engine/event.h"

// The player's on/off choices that game screens consult. Cached choices are read once per run;
// the setters store at once. Main thread only.
class AppSettings {
public:
  // Whether the app may schedule local notifications; on by default.
  static bool LocalNotifications();
  // Off cancels every notification already scheduled or shown.
  static void SetLocalNotifications(bool on);
  // Off while the feature is off or a contest runs, whatever is stored.
  static bool DoubleUp();
  static void SetDoubleUp(bool on);
  static bool ProgressiveJackpots();
  static void SetProgressiveJackpots(bool on);
  static bool GoldTrainer();
  static void SetGoldTrainer(bool on);
  static bool GameScreenXpProgressBar();
  static void SetGameScreenXpProgressBar(bool on);
  // On unless the player turned it off; stored by its settings toggle.
  static bool SeasonalCardBack();

  // Raised by the settings page once the player's jackpot choice is stored.
  static inline engine::Event<bool> OnProgressiveJackpotsChanged;

  // Forgets the cached choices.
  static void ResetForTests();
};
