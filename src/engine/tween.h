#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ease.h"
#include "engine/geometry.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

// The shared state of one tween or sequence; reach it through Tween.
class TweenCore {
public:
  virtual ~TweenCore() = default;

  float duration = 0;
  float delay = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  EaseCurve curve;
  float overshoot = 1.70158f;
  float period = 0;
  bool unscaled = false;
  const void* target = nullptr;
  std::function<void()> onStart, onUpdate, onComplete, onKill;
  std::function<bool()> alive;  // false once the tweened object is gone

  bool started = false;
  bool completed = false;
  bool killed = false;
  bool paused = false;
  bool nested = false;  // driven by a sequence, not by the manager
  float elapsed = 0;     // past the delay, over all loops
  float delayElapsed = 0;

  // Length of all loops (one loop when endless).
  float TotalDuration() const { return duration * static_cast<float>(loops < 0 ? 1 : std::max(loops, 1)); }
  // Advances a root tween by dt seconds; answers false once it is finished.
  bool Step(float dt);
  // Sets the position (past the delay) of a tween driven by a sequence, completing it at its end.
  void Advance(float position);
  // Jumps to the end, runs the completion callback (once) and kills.
  void CompleteAndKill();
  void KillQuietly();

protected:
  TweenCore() = default;
  // Reads the start value; called when the tween first moves.
  virtual void Capture() {}
  // Places the tween at a position within its loops.
  virtual void Goto(float position);
  // Applies eased progress (0..1, may overshoot).
  virtual void Apply(float /*eased*/) {}
  bool Alive() const { return !alive || alive(); }
  void Begin();
  void Finish();
};

// A handle on a running tween; copies share it. An empty handle ignores every call.
class Tween {
public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  // The default ease is OutQuad.
  Tween& SetEase(Ease ease);
  Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
  Tween& SetEase(EaseCurve curve);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // Runs on unscaled time when true.
  Tween& SetUpdate(bool independentOfTimeScale);
  Tween& SetTarget(const void* target);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  // Stops the tween; with complete it first lands on the end value and runs OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();

  bool Valid() const { return static_cast<bool>(core_); }
  // Not killed and not finished.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const { return core_ && core_->completed; }
  float Duration(bool includeLoops = true) const;
  float Elapsed() const { return core_ ? core_->elapsed : 0; }
  const std::shared_ptr<TweenCore>& Core() const { return core_; }

protected:
  std::shared_ptr<TweenCore> core_;
};

// Tweens and callbacks on one timeline. Added tweens are driven by the sequence from then on.
class Sequence : public Tween {
public:
  Sequence();
  Sequence& Append(const Tween& tween);
  // Starts with the previously appended or joined tween.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  // Moves everything already in the sequence later.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
};

// Steps every root tween once per frame (from the UI frame hook). Main thread only.
class TweenManager {
public:
  static void Add(std::shared_ptr<TweenCore> core);
  static void Update(float deltaTime, float unscaledDeltaTime);
  // Kills the tweens whose target is target; answers how many.
  static int Kill(const void* target, bool complete = false);
  // Ends every tween on target, those inside sequences too, quietly (OnKill runs): called as an
  // object or component is destroyed, so nothing steps a tween onto memory that is gone.
  static void EndTweensOn(const void* target);
  static int KillAll(bool complete = false);
  static int ActiveCount();
  static bool IsTweening(const void* target);
  // Kept for callers that size the pools up front; the pools grow as needed.
  static void SetCapacity(int tweeners, int sequences);
  static void Reset();
};

// A tween of any value with a linear blend.
template <typename T>
class ValueTween : public TweenCore {
public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
    duration = seconds;
  }
  void SetStart(T start) {
    start_ = start;
    hasStart_ = true;
  }

protected:
  void Capture() override {
    if (!hasStart_) start_ = getter_();
    hasStart_ = true;
  }
  void Apply(float eased) override {
    if (!hasStart_) Capture();
    setter_(Blend(start_, end_, eased));
  }

private:
  static T Blend(T a, T b, float t) {
    if constexpr (std::is_same_v<T, int>)
      return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
    else if constexpr (std::is_same_v<T, std::int64_t>)
      return static_cast<std::int64_t>(
          std::llround(static_cast<long double>(a) + (static_cast<long double>(b) - a) * t));
    else if constexpr (std::is_same_v<T, double>)
      return a + (b - a) * static_cast<double>(t);
    else
      return Lerp(a, b, t);
  }
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
  bool hasStart_ = false;
};

}  // namespace engine
