#pragma once

#include <memory>
#include <string>

#include "engine/event.h"
#include "engine/selectable.h"
#include "engine/text.h"

namespace engine {

// Editable single-line text. A click focuses it; the backend (or a test) types into the focused
// field and ends the edit. characterLimit 0 means no limit.
class InputField : public Selectable, public IPointerClickHandler {
public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress, Password, Pin };

  InputField() = default;
  InputField(const InputField& other);

  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);
  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // Appends typed text, dropping characters the content type refuses or past the limit.
  void Type(const std::string& typed);
  void Backspace();
  // Ends the edit: unfocuses and raises onEndEdit.
  void Submit();

  Text* TextComponent() const { return textComponent_.Get(*this); }
  void SetTextComponent(Text* text) { textComponent_.Set(*this, text); }
  Text* Placeholder() const { return placeholder_.Get(*this); }
  void SetPlaceholder(Text* text) { placeholder_.Set(*this, text); }

  void OnPointerClick(PointerEventData& data) override;
  std::unique_ptr<Component> Clone() const override { return CloneAs<InputField>(); }

private:
  void Set(std::string value, bool notify);
  bool Accepts(char c) const;
  void Show() const;
  std::string text_;
  bool focused_ = false;
  SubtreeRef<Text> textComponent_;
  SubtreeRef<Text> placeholder_;
};

}  // namespace engine
