/*
 * Keeps a value within its range and mirrors it in the fill's right anchor. Pointer and normalized
 * input end in Set, which stores the value and moves the fill before it notifies, so listeners see
 * both up to date.
 */
#include "engine/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene_object.h"

namespace engine {

Slider::Slider(const Slider& other)
    : Selectable(other), minValue(other.minValue), maxValue(other.maxValue),
      wholeNumbers(other.wholeNumbers), value_(other.value_), fill_(other.fill_) {}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
  // Equal limits would divide by zero, so they count as empty.
  return maxValue == minValue ? 0.0f : Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float normalized) { SetValue(Lerp(minValue, maxValue, Clamp01(normalized))); }

void Slider::SetFillRect(RectTransform* fill) {
  fill_.Set(*this, fill);
  // Fits the new fill to the current value without telling listeners.
  Set(value_, false);
}

void Slider::Set(float value, bool notify) {
  // std::clamp needs its bounds in order, so a reversed range also works: from 10 to 0, a value of
  // 10 normalizes to 0.
  float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  const bool changed = v != value_;
  value_ = v;
  if (RectTransform* fill = FillRect()) {
    fill->SetAnchorMin({0, fill->AnchorMin().y});
    fill->SetAnchorMax({NormalizedValue(), fill->AnchorMax().y});
  }
  if (changed && notify) onValueChanged.Raise(value_);
}

void Slider::FromPointer(Vector2 position) {
  const RectTransform* rect = Object().Rect();
  if (!rect || !IsInteractable()) return;
  const Rectangle r = rect->Rect();
  if (r.width <= 0) return;
  const Vector2 local = rect->WorldMatrix().Inverse().Apply(position);
  // With a left edge of -50 and a width of 200, local x 50 gives 0.5.
  SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  FromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) { FromPointer(data.position); }

}  // namespace engine
