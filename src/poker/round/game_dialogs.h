#pragma once

#include <functional>
#include <utility>

class Dialog;

// The lobby's dialogs a game screen opens, and the lobby's answer to a big win. The lobby fills
// them at start; an empty one does nothing, so a screen built alone opens none. Main thread only.
class GameDialogs {
public:
  // Pushes the dialog; onCreated, when set, sees it before it opens.
  using Opener = std::function<void(std::function<void(Dialog&)> onCreated)>;

  static inline Opener settings;
  static inline Opener levelUp;
  static inline Opener help;
  // After a win that counts as big.
  static inline std::function<void()> bigWin;

  static void OpenSettings(std::function<void(Dialog&)> onCreated = {}) { Open(settings, std::move(onCreated)); }
  static void OpenLevelUp(std::function<void(Dialog&)> onCreated = {}) { Open(levelUp, std::move(onCreated)); }
  static void OpenHelp() { Open(help, {}); }
  static void OnBigWin() {
    if (bigWin) bigWin();
  }

  static void ResetForTests() {
    settings = levelUp = help = nullptr;
    bigWin = nullptr;
  }

private:
  static void Open(const Opener& opener, std::function<void(Dialog&)> onCreated) {
    if (opener) opener(std::move(onCreated));
  }
};
