#pragma once

#include <memory>

#include "engine/event.h"
#include "engine/rect_transform.h"
#include "engine/selectable.h"

namespace engine {

// A value between minValue and maxValue, set by pressing or dragging along its rectangle
// (left to right). The fill rectangle's right anchor follows the value.
class Slider : public Selectable, public IDragHandler {
public:
  Slider() = default;
  Slider(const Slider& other);

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);
  RectTransform* FillRect() const { return fill_.Get(*this); }
  void SetFillRect(RectTransform* fill);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  std::unique_ptr<Component> Clone() const override { return CloneAs<Slider>(); }

private:
  void Set(float value, bool notify);
  void FromPointer(Vector2 position);
  float value_ = 0;
  SubtreeRef<RectTransform> fill_;
};

}  // namespace engine
