#pragma once

#include <memory>
#include <utility>

#include "engine/routine.h"

namespace Contest {

// A wait handle: a routine that awaits Wait() stays pending until someone sets a result. Shared
// between the one who answers and the ones who wait. Main thread only.
// The same wait without a value: goes on once SetResult() has been called.
class EnumeratorCallback {
public:
  bool HasResult() const { return hasResult_; }
  void SetResult() { hasResult_ = true; }
  void Reset() { hasResult_ = false; }

  // Keep the wait in a named local before awaiting it.
  static engine::Until Wait(std::shared_ptr<EnumeratorCallback> callback) {
    return engine::Until([callback = std::move(callback)] { return callback->HasResult(); });
  }

private:
  bool hasResult_ = false;
};

template <typename T>
class TypedEnumeratorCallback {
public:
  bool HasResult() const { return hasResult_; }
  const T& Result() const { return result_; }
  void SetResult(T value) {
    result_ = std::move(value);
    hasResult_ = true;
  }
  // Waits again; the last result is kept.
  void Reset() { hasResult_ = false; }

  // Goes on in the first frame in which a result is set (at once when one is). The handle stays
  // alive while the wait runs. Keep the wait in a named local before awaiting it.
  static engine::Until Wait(std::shared_ptr<TypedEnumeratorCallback> callback) {
    return engine::Until([callback = std::move(callback)] { return callback->HasResult(); });
  }

private:
  T result_{};
  bool hasResult_ = false;
};

}  // namespace Contest
