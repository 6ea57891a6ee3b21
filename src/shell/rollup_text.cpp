/*
 * Counts a coin amount up or down in the label by tweening a shared counter, whose setter writes
 * each step through SetText.
 */
#include "shell/rollup_text.h"

#include "engine/text.h"
#include "engine/tween.h"
#include "engine/tweens.h"
#include "shell/number_extensions.h"

void RollupText::Awake() { text = GetComponent<engine::Text>(); }

void RollupText::SetText(std::int64_t value) {
  if (text) text->text = NumberExtensions::ToCommaSeparated(value) + " COINS";
}

void RollupText::StartRollup(std::int64_t startingValue, std::int64_t endValue, float duration,
                             std::function<void()> onComplete) {
  // Both lambdas outlive this call and need the same running value, so they share ownership of it.
  auto current = std::make_shared<std::int64_t>(startingValue);
  engine::Weak<engine::Component> self = Handle();
  engine::Tweens::To([current] { return *current; },
                     [current, self, this](std::int64_t value) {
                       *current = value;
                       // The handle is tested first, so a step arriving after the component is
                       // gone writes nothing.
                       if (self) SetText(value);
                     },
                     endValue, duration)
      .SetTarget(this)
      .OnComplete([onComplete = std::move(onComplete)] {
        // Calling an empty std::function would throw.
        if (onComplete) onComplete();
      });
}

// StartRollup sets this component as the tween's target, which is how Kill finds it.
void RollupText::OnDisable() { engine::TweenManager::Kill(this, true); }

void RollupText::OnDestroy() { engine::TweenManager::Kill(this); }
