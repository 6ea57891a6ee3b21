/*
 * Runs tweens and sequences of tweens. TweenManager::Update steps the root tweens; Step handles
 * delay, start, loops and the end, and Goto turns a position into an eased value for Apply. A
 * sequence is itself a tween whose Goto places its children through Advance, so a child is driven
 * by its parent's position and not by the manager. Tween and Sequence are handles on shared cores,
 * and the killed, nested and completed flags on a core decide who may still move it.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/log.h"
#include "engine/ui_runtime.h"

namespace engine {
namespace {

// Catches whatever a callback throws and logs it, so one bad callback neither stops the other
// tweens in Update nor leaves a state change such as Finish half done.
void RunGuarded(const std::function<void()>& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Exception(std::string("Tween callback threw: ") + e.what());
  } catch (...) {
    Log::Exception("Tween callback threw");
  }
}

struct ManagerState {
  // The root tweens, which the manager steps.
  std::vector<std::shared_ptr<TweenCore>> tweens;
  // Every tween made, root or inside a sequence, for the ends at a target's destruction.
  std::vector<std::weak_ptr<TweenCore>> made;
};
ManagerState& Manager() {
  static ManagerState state;
  return state;
}

class SequenceCore : public TweenCore {
public:
  // Linear keeps the sequence's own time even, so children show just their own eases.
  SequenceCore() { ease = Ease::Linear; }

  struct Item {
    float start = 0;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
    bool fired = false;
  };

  void Add(float start, std::shared_ptr<TweenCore> tween, std::function<void()> callback) {
    if (tween) tween->nested = true;
    items_.push_back({start, std::move(tween), std::move(callback), false});
    // Callbacks and intervals move this too, so a Join after AppendCallback starts at the
    // callback's time.
    lastStart_ = start;
    Recompute();
  }
  void Shift(float seconds) {
    for (auto& item : items_) item.start += seconds;
    lastStart_ += seconds;
    Recompute();
  }
  float LastStart() const { return lastStart_; }

protected:
  void Goto(float position) override {
    if (duration <= 0) {
      ApplyPosition(0);
      return;
    }
    const float total = TotalDuration();
    int loop = static_cast<int>(std::floor(position / duration));
    float local = position - static_cast<float>(loop) * duration;
    // At the end, floor would name a loop past the last with local 0, which is the start. Clamping
    // to the last loop at its full length lands on the true end.
    if (loops >= 0 && position >= total) {
      loop = std::max(loops, 1) - 1;
      local = duration;
    }
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    // With duration 1, a frame from 0.95 to 1.05 first applies 1 and then 0.05, so a callback at
    // 0.98 still fires. The fired flags are cleared only when the new loop runs forwards, so
    // callbacks stay silent on a yoyo's way back.
    if (lastLoop_ >= 0 && loop != lastLoop_) {
      // Finish the loop that ended before starting the next one.
      const bool wasBackwards = loopType == LoopType::Yoyo && lastLoop_ % 2 == 1;
      ApplyPosition(wasBackwards ? 0 : duration);
      if (!backwards)
        for (auto& item : items_) item.fired = false;
    }
    lastLoop_ = loop;
    const float t = local / duration;
    const float eased = curve.Empty() ? Evaluate(ease, t, overshoot, period) : curve.Evaluate(t);
    // A backwards loop mirrors the eased value, where TweenCore::Goto mirrors t before easing.
    // Under Linear the two agree.
    ApplyPosition((backwards ? 1 - eased : eased) * duration);
  }

private:
  void ApplyPosition(float p) {
    // Tweens not reached yet go back to their start values latest first, so where several tween
    // one value the earliest one's start wins, as it would at the very first pass.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
      if (it->tween && !it->tween->killed && p < it->start) it->tween->Advance(p - it->start);
    for (auto& item : items_) {
      // Tweens not reached yet were already handled by the pass above.
      if (item.tween && p < item.start) continue;
      if (item.callback) {
        if (!item.fired && p >= item.start) {
          // Set before the call, so a callback that leads back here does not run twice.
          item.fired = true;
          RunGuarded(item.callback);
        }
        continue;
      }
      if (!item.tween->killed) item.tween->Advance(p - item.start);
    }
  }
  // Runs when items are added or shifted, so a delay set on a child after it was added is not
  // counted in the length. A callback counts as zero length at its start.
  void Recompute() {
    float end = 0;
    for (const auto& item : items_)
      end = std::max(end, item.start + (item.tween ? item.tween->delay + item.tween->TotalDuration() : 0));
    duration = end;
  }

  std::vector<Item> items_;
  float lastStart_ = 0;
  // -1 until the first Goto, so the first pass has no earlier loop to finish.
  int lastLoop_ = -1;
};

}  // namespace

// Capture comes before onStart, so start values are those from before the callback ran. The
// callback may kill the tween, which is why Step tests killed again afterwards.
void TweenCore::Begin() {
  started = true;
  Capture();
  RunGuarded(onStart);
}

void TweenCore::Finish() {
  completed = true;
  RunGuarded(onComplete);
  killed = true;
  RunGuarded(onKill);
}

// Duration 2 with three restarting loops at position 5 gives loop 2, local 1 and t 0.5. Odd yoyo
// loops flip t, so two yoyo loops end at t 0, back at the start value. A duration of 0 goes
// straight to t 1.
void TweenCore::Goto(float position) {
  float t = 1;
  if (duration > 0) {
    const float total = TotalDuration();
    int loop = static_cast<int>(std::floor(position / duration));
    float local = position - static_cast<float>(loop) * duration;
    if (loops >= 0 && position >= total) {
      loop = std::max(loops, 1) - 1;
      local = duration;
    }
    t = local / duration;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
  }
  Apply(curve.Empty() ? Evaluate(ease, t, overshoot, period) : curve.Evaluate(t));
}

// Answers whether the tween is still running. A paused tween returns before the Alive check, so a
// dead target is noticed only after Play.
bool TweenCore::Step(float dt) {
  if (killed) return false;
  if (paused) return true;
  if (!Alive()) {
    KillQuietly();
    return false;
  }
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay) return true;
    // Only the time left over after the delay is played: delay 0.5 with steps of 0.3 leaves 0.1 on
    // the second step.
    dt = delayElapsed - delay;
  }
  if (!started) Begin();
  if (killed) return false;
  elapsed += dt;
  if (loops >= 0 && elapsed >= TotalDuration()) {
    // Clamped so the last Goto lands exactly on the end, however long the frame was. onUpdate may
    // kill the tween, and then Finish must not run.
    elapsed = TotalDuration();
    Goto(elapsed);
    RunGuarded(onUpdate);
    if (!killed) Finish();
    return false;
  }
  // Two loops make one trip there and back, so wrapping by 2 * duration keeps the direction: with
  // duration 1, 2.3 becomes 0.3. It keeps elapsed small in a tween without end.
  if (loops < 0 && duration > 0 && elapsed >= 2 * duration && loopType == LoopType::Yoyo)
    elapsed = std::fmod(elapsed, 2 * duration);
  Goto(elapsed);
  RunGuarded(onUpdate);
  return !killed;
}

// Places a nested tween at a position measured from its start in the parent, delay included.
// Unlike Step it does not kill at the end, because the parent may loop or run backwards and need
// the tween again.
void TweenCore::Advance(float position) {
  if (killed) return;
  if (!Alive()) {
    KillQuietly();
    return;
  }
  if (position < delay) {
    // The parent has moved back before this tween's play time: a started tween returns to its
    // start value and may complete again. One that never started has captured nothing and is left
    // alone.
    if (started) {
      elapsed = 0;
      completed = false;
      Goto(0);
    }
    return;
  }
  position -= delay;
  if (!started) Begin();
  const float total = TotalDuration();
  if (position >= total) {
    elapsed = total;
    // The end is applied once per arrival, so later passes do not write the end value or run
    // onComplete again.
    if (!completed) {
      Goto(total);
      RunGuarded(onUpdate);
      completed = true;
      RunGuarded(onComplete);
    }
    return;
  }
  completed = false;
  elapsed = position;
  Goto(position);
  RunGuarded(onUpdate);
}

void TweenCore::CompleteAndKill() {
  if (killed) return;
  if (!Alive()) {
    KillQuietly();
    return;
  }
  // A tween killed during its delay still has to capture its start values before it can jump to
  // the end.
  if (!started) Begin();
  elapsed = TotalDuration();
  Goto(elapsed);
  RunGuarded(onUpdate);
  if (!killed) Finish();
}

void TweenCore::KillQuietly() {
  if (killed) return;
  // Set before onKill runs, so a Kill from inside the callback returns at once.
  killed = true;
  RunGuarded(onKill);
}

Tween& Tween::SetEase(Ease value) {
  if (core_) core_->ease = value;
  return *this;
}
Tween& Tween::SetEase(Ease value, float overshootOrAmplitude, float period) {
  if (core_) {
    core_->ease = value;
    core_->overshoot = overshootOrAmplitude;
    core_->period = period;
  }
  return *this;
}
Tween& Tween::SetEase(EaseCurve curve) {
  // A curve that is not empty outranks ease in Goto, whichever was set last.
  if (core_) core_->curve = std::move(curve);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) {
    // Any negative count becomes -1, which means endless; 0 becomes one loop.
    core_->loops = loops < 0 ? -1 : std::max(loops, 1);
    core_->loopType = type;
  }
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (core_) core_->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetUpdate(bool independentOfTimeScale) {
  if (core_) core_->unscaled = independentOfTimeScale;
  return *this;
}
Tween& Tween::SetTarget(const void* target) {
  if (core_) core_->target = target;
  return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
  if (core_) core_->onStart = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (core_) core_->onUpdate = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_) core_->onComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
  if (core_) core_->onKill = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!core_ || core_->killed) return;
  if (complete)
    core_->CompleteAndKill();
  else
    core_->KillQuietly();
}
void Tween::Pause() {
  if (core_) core_->paused = true;
}
void Tween::Play() {
  if (core_) core_->paused = false;
}
// A nested tween is not killed when it ends, so completed stands in for that; it counts as active
// again if the parent rewinds it.
bool Tween::IsActive() const { return core_ && !core_->killed && !(core_->nested && core_->completed); }
bool Tween::IsPlaying() const { return IsActive() && !core_->paused; }
float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0;
  return includeLoops ? core_->TotalDuration() : core_->duration;
}

Sequence::Sequence() : Tween(std::make_shared<SequenceCore>()) { TweenManager::Add(core_); }

namespace {
SequenceCore& AsSequence(const std::shared_ptr<TweenCore>& core) { return static_cast<SequenceCore&>(*core); }
// Turns down an empty handle, the sequence itself, a killed tween and one that already has a
// parent. The adding methods then change nothing and report nothing.
bool CanAdd(const std::shared_ptr<TweenCore>& sequence, const Tween& tween) {
  return tween.Valid() && tween.Core() != sequence && !tween.Core()->nested && !tween.Core()->killed;
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  if (CanAdd(core_, tween)) AsSequence(core_).Add(core_->duration, tween.Core(), nullptr);
  return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
  // Starts with the item added last, not at the end: after appending tweens of 1 and 2 seconds,
  // Join places the new one at 1.
  if (CanAdd(core_, tween)) AsSequence(core_).Add(AsSequence(core_).LastStart(), tween.Core(), nullptr);
  return *this;
}
Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (CanAdd(core_, tween)) AsSequence(core_).Add(std::max(0.0f, atSeconds), tween.Core(), nullptr);
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  auto& sequence = AsSequence(core_);
  const float end = core_->duration + std::max(0.0f, seconds);
  // An item that does nothing and only stretches the duration. From length 1, an interval of 0.5
  // puts it at 1.5, where the next Append then starts.
  sequence.Add(end, nullptr, [] {});
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  // Moves every existing item: starts of 0 and 1 become 0.5 and 1.5 after an interval of 0.5.
  AsSequence(core_).Shift(std::max(0.0f, seconds));
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  AsSequence(core_).Add(core_->duration, nullptr, std::move(callback));
  return *this;
}
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  AsSequence(core_).Add(std::max(0.0f, atSeconds), nullptr, std::move(callback));
  return *this;
}

void TweenManager::Add(std::shared_ptr<TweenCore> core) {
  UiRuntime::Install();
  // made holds weak references, so this list does not keep a tween alive once its other owners let
  // go.
  Manager().made.push_back(core);
  Manager().tweens.push_back(std::move(core));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  // Callbacks may add or kill tweens during the pass, so it walks a copy. A tween added meanwhile
  // gets its first step in the next Update.
  const auto snapshot = Manager().tweens;
  for (const auto& tween : snapshot)
    if (!tween->nested) tween->Step(tween->unscaled ? unscaledDeltaTime : deltaTime);
  // Nested tweens leave the root list here; the sequence's items keep them alive.
  std::erase_if(Manager().tweens, [](const auto& t) { return t->nested || t->killed; });
  std::erase_if(Manager().made, [](const auto& t) { return t.expired(); });
}

int TweenManager::Kill(const void* target, bool complete) {
  int count = 0;
  // Looks at root tweens only, so a child inside a sequence is not matched by its own target.
  const auto snapshot = Manager().tweens;
  for (const auto& tween : snapshot) {
    if (tween->nested || tween->killed || tween->target != target) continue;
    Tween(tween).Kill(complete);
    ++count;
  }
  return count;
}

void TweenManager::EndTweensOn(const void* target) {
  if (!target) return;
  // Collected first with strong references, because onKill may add tweens and so change made
  // during the walk. Going through made also reaches children of sequences. No tween jumps to its
  // end and onComplete does not run.
  std::vector<std::shared_ptr<TweenCore>> ending;
  for (const auto& weak : Manager().made)
    if (auto tween = weak.lock(); tween && !tween->killed && tween->target == target) ending.push_back(std::move(tween));
  for (const auto& tween : ending) tween->KillQuietly();
}

int TweenManager::KillAll(bool complete) {
  int count = 0;
  const auto snapshot = Manager().tweens;
  for (const auto& tween : snapshot) {
    if (tween->nested || tween->killed) continue;
    Tween(tween).Kill(complete);
    ++count;
  }
  return count;
}

int TweenManager::ActiveCount() {
  // Skips killed tweens still waiting for Update to remove them. Paused ones count, and a sequence
  // counts as one.
  return static_cast<int>(std::count_if(Manager().tweens.begin(), Manager().tweens.end(),
                                        [](const auto& t) { return !t->nested && !t->killed; }));
}

bool TweenManager::IsTweening(const void* target) {
  return std::any_of(Manager().tweens.begin(), Manager().tweens.end(), [&](const auto& t) {
    return !t->nested && !t->killed && t->target == target;
  });
}

void TweenManager::SetCapacity(int tweeners, int sequences) {
  Manager().tweens.reserve(static_cast<size_t>(std::max(0, tweeners) + std::max(0, sequences)));
}

// Drops the lists without running onKill or marking anything killed, so a handle kept elsewhere
// can still answer IsActive with true.
void TweenManager::Reset() {
  Manager().tweens.clear();
  Manager().made.clear();
}

}  // namespace engine
