/*
 * Holds the text of an edit field and mirrors it to a text component and a placeholder. Both
 * setters, Type and Backspace end in Set, which applies the limit, stores the text, refreshes the
 * display and then notifies. Only Type filters by content type, so text set from code is kept as
 * given apart from the limit. Focus is a separate flag that Type and Backspace do not consult.
 */
#include "engine/input_field.h"

#include <cctype>

#include "engine/rich_text.h"

namespace engine {

// Listeners and focus are not carried over: a copy starts unfocused with empty events.
InputField::InputField(const InputField& other)
    : Selectable(other), contentType(other.contentType), characterLimit(other.characterLimit),
      text_(other.text_), textComponent_(other.textComponent_), placeholder_(other.placeholder_) {}

void InputField::SetText(std::string value) { Set(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

void InputField::Set(std::string value, bool notify) {
  if (characterLimit > 0) {
    const std::u32string decoded = DecodeUtf8(value);
    if (decoded.size() > static_cast<size_t>(characterLimit)) {
      // Cut at a code point boundary.
      size_t bytes = 0, points = 0;
      // Each pass takes a lead byte and its continuation bytes. With a limit of 2, "éab" is cut
      // after 3 bytes, leaving "éa".
      while (bytes < value.size() && points < static_cast<size_t>(characterLimit)) {
        ++bytes;
        while (bytes < value.size() && (static_cast<unsigned char>(value[bytes]) & 0xC0) == 0x80) ++bytes;
        ++points;
      }
      value.resize(bytes);
    }
  }
  // Compared after the cut, so typing into a full field raises no event.
  const bool changed = value != text_;
  text_ = std::move(value);
  // Runs before the event, so listeners find the display up to date.
  Show();
  if (changed && notify) onValueChanged.Raise(text_);
}

bool InputField::Accepts(char c) const {
  // The ctype functions are undefined for negative values, which a plain char can hold.
  const auto u = static_cast<unsigned char>(c);
  switch (contentType) {
    case ContentType::IntegerNumber: return std::isdigit(u) || (c == '-' && text_.empty());
    case ContentType::DecimalNumber:
      return std::isdigit(u) || (c == '-' && text_.empty()) || (c == '.' && text_.find('.') == std::string::npos);
    case ContentType::Pin: return std::isdigit(u);
    case ContentType::Alphanumeric: return std::isalnum(u);
    // Bytes of characters beyond ASCII are kept, so what is typed is what is judged.
    case ContentType::EmailAddress: return u >= 0x21 && u != 0x7F;
    default: return c != '\n';
  }
}

void InputField::Type(const std::string& typed) {
  std::string next = text_;
  for (char c : typed) {
    if (!Accepts(c)) continue;
    next.push_back(c);
  }
  // One Set for the whole input, so listeners hear at most once per call.
  Set(std::move(next), true);
}

void InputField::Backspace() {
  if (text_.empty()) return;
  std::string next = text_;
  // Steps back over continuation bytes to the lead byte, so "aé" becomes "a" rather than ending in
  // half a character.
  size_t cut = next.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(next[cut]) & 0xC0) == 0x80) --cut;
  next.resize(cut);
  Set(std::move(next), true);
}

void InputField::ActivateInputField() {
  if (IsInteractable()) focused_ = true;
}
void InputField::DeactivateInputField() { focused_ = false; }

void InputField::Submit() {
  if (!focused_) return;
  // Cleared before the event, so a listener may focus the field again, and a nested Submit does
  // nothing.
  focused_ = false;
  onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Show() const {
  if (Text* shown = TextComponent()) {
    shown->supportRichText = false;
    const bool hide = contentType == ContentType::Password || contentType == ContentType::Pin;
    // One star per code point, not per byte.
    shown->text = hide ? std::string(DecodeUtf8(text_).size(), '*') : text_;
  }
  if (Text* placeholder = Placeholder()) placeholder->SetEnabled(text_.empty());
}

}  // namespace engine
