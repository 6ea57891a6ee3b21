#pragma once

#include <memory>

namespace platform {

// Ends the app at once with a native abort, so testers can see a native crash reach the crash
// reporter: nothing is saved and no dialog shows. Main thread only.
class ForcedCrash {
public:
  virtual ~ForcedCrash() = default;
  // The native form never returns.
  virtual void Crash() = 0;

  // The port in use: the native abort unless a test put a stand-in in its place.
  static ForcedCrash& Current();
  static void Set(std::unique_ptr<ForcedCrash> port);
  static void ResetForTests();
};

// The desktop and phone form: std::abort.
class NativeForcedCrash : public ForcedCrash {
public:
  [[noreturn]] void Crash() override;
};

// Counts the crashes asked for and returns, for tests.
class RecordingForcedCrash : public ForcedCrash {
public:
  void Crash() override { ++crashes; }
  int crashes = 0;
};

}  // namespace platform
