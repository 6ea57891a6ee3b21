#pragma once

#include <memory>

#include "engine/event.h"
#include "engine/selectable.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (none when allowSwitchOff).
class ToggleGroup : public Component {
public:
  bool allowSwitchOff = false;
  bool AnyTogglesOn() const;
  std::unique_ptr<Component> Clone() const override { return CloneAs<ToggleGroup>(); }
};

// A click flips isOn and raises onValueChanged; the checkmark graphic shows while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
  Toggle() = default;
  Toggle(const Toggle& other);

  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* Checkmark() const { return graphic_.Get(*this); }
  void SetCheckmark(Graphic* graphic);
  ToggleGroup* Group() const { return group_.Get(*this); }
  void SetGroup(ToggleGroup* group) { group_.Set(*this, group); }

  void OnPointerClick(PointerEventData& data) override;
  void OnEnable() override { ShowCheckmark(); }
  std::unique_ptr<Component> Clone() const override { return CloneAs<Toggle>(); }

private:
  void Set(bool on, bool notify);
  void ShowCheckmark() const;
  bool isOn_ = false;
  SubtreeRef<Graphic> graphic_;
  SubtreeRef<ToggleGroup> group_;
};

}  // namespace engine
