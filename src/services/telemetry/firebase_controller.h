#pragma once

#include <functional>
#include <string>

// The remote-services platform under remote configuration, analytics and push messages. Init
// runs the platform's dependency check once; its answer, which comes on a worker thread, is
// handed to the main thread, which sets Available or NotAvailable and runs the queued callbacks.
class FirebaseController {
public:
  enum class Status { Idle = 0, Initialising = 1, Available = 2, NotAvailable = 3 };

  // Any thread.
  static Status GetStatus();
  // At once on the calling thread when available; otherwise queued, to run on the main thread once
  // the check succeeds (never, after it failed). Any thread.
  static void CallWhenFireBaseAvailable(std::function<void()> action);
  static void Init();
  // For a check that never answers: the caller gives up and the platform counts as missing; a
  // later answer changes nothing.
  static void MarkNotAvailable(const std::string& reason);
  static void ResetForTests();
};
