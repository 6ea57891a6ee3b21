#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/selectable.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace engine {

// A choice among text options; the caption shows the chosen one. A click opens or closes the list;
// choosing is SetValue (the backend's list calls it).
class Dropdown : public Selectable, public IPointerClickHandler {
public:
  struct OptionData {
    std::string text;
    std::shared_ptr<const Sprite> image;
  };

  Dropdown() = default;
  Dropdown(const Dropdown& other);

  std::vector<OptionData> options;
  Event<int> onValueChanged;

  int Value() const { return value_; }
  // Clamped to the options; raises onValueChanged when it changes.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  void RefreshShownValue();
  bool IsExpanded() const { return expanded_; }
  void Show() { expanded_ = true; }
  void Hide() { expanded_ = false; }

  Text* CaptionText() const { return caption_.Get(*this); }
  void SetCaptionText(Text* text) { caption_.Set(*this, text); }

  void OnPointerClick(PointerEventData& data) override;
  std::unique_ptr<Component> Clone() const override { return CloneAs<Dropdown>(); }

private:
  void Set(int value, bool notify);
  int value_ = 0;
  bool expanded_ = false;
  SubtreeRef<Text> caption_;
};

}  // namespace engine
