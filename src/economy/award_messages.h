#pragma once

#include <functional>
#include <string>

// The generic message dialogs of the free-coin grants. Tests replace the opener to see what
// would show and to close it.
class AwardMessages {
public:
  using Opener = std::function<void(const std::string& title, const std::string& description,
                                    std::function<void()> onClose)>;

  // A generic dialog, opened with Stack.
  static void Show(const std::string& title, const std::string& description, std::function<void()> onClose = {});
  static void SetOpenerForTests(Opener opener);
  static void ResetForTests() { SetOpenerForTests({}); }
};
