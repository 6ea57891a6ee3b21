#pragma once

// The player's choice whether the progressive jackpots play; on by default, off while the feature
// is off or a contest runs, whatever is stored. The jackpots read it here, and the settings page
// writes it through AppSettings. Main thread only.
class JackpotSetting {
public:
  // Cached once read; the setter stores at once and announces the choice to the jackpots.
  static bool On();
  static void Set(bool on);

  // Forgets the cached choice.
  static void ResetForTests();
};
