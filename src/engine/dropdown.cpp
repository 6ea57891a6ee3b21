/*
 * Keeps a chosen index within the options and shows that option's text in the caption.
 */
#include "engine/dropdown.h"

#include <algorithm>

namespace engine {

// Leaves out onValueChanged and expanded_, so a copy starts closed and without the listeners.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other), options(other.options), value_(other.value_), caption_(other.caption_) {}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
  // With three options, 7 becomes 2 and -1 becomes 0.
  const int clamped = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
  const bool changed = clamped != value_;
  value_ = clamped;
  // Value and caption are updated before the event, so listeners read the new choice.
  RefreshShownValue();
  if (changed && notify) onValueChanged.Raise(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& text : texts) options.push_back({text, nullptr});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  Text* caption = CaptionText();
  if (!caption) return;
  caption->text = value_ < static_cast<int>(options.size()) ? options[static_cast<size_t>(value_)].text : "";
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) expanded_ = !expanded_;
}

}  // namespace engine
