#pragma once

#include <functional>
#include <string>

// The remote-services platform under remote configuration and push messages. Init runs the
// platform's dependency check; its answer sets Available or NotAvailable. Main thread only.
class FirebaseController {
public:
  enum class Status { Idle = 0, Initialising = 1, Available = 2, NotAvailable = 3 };
  // The check answers once, now or later, with whether every dependency resolved and a status text.
  using DependencyCheck = std::function<void(std::function<void(bool resolved, const std::string& status)>)>;

  static Status GetStatus();
  // At once when available, else queued until Init succeeds.
  static void CallWhenFireBaseAvailable(std::function<void()> action);
  static void Init();
  // For a check that never answers: the caller gives up and the platform counts as missing.
  static void MarkNotAvailable(const std::string& reason);

  // The desktop's check resolves at once; tests install their own.
  static void SetDependencyCheck(DependencyCheck check);
  static void ResetForTests();
};
