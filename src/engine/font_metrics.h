#pragma once

#include <memory>
#include <string>

namespace engine {

// Measures glyphs for text layout. The desktop backend installs one that reads the real font;
// headless runs use the built-in default, which is deterministic: every glyph advances half the
// font size (bold 0.55), a space 0.3; lines are 1.2 sizes apart.
class FontMetrics {
public:
  virtual ~FontMetrics() = default;
  // Horizontal advance of one code point, in the text's units.
  virtual float Advance(char32_t codePoint, float fontSize, bool bold, const std::string& font) const = 0;
  virtual float LineHeight(float fontSize, const std::string& font) const = 0;

  static const FontMetrics& Current();
  // nullptr restores the default.
  static void Install(std::shared_ptr<const FontMetrics> metrics);
};

class DefaultFontMetrics : public FontMetrics {
public:
  float Advance(char32_t codePoint, float fontSize, bool bold, const std::string& font) const override;
  float LineHeight(float fontSize, const std::string& font) const override;
};

}  // namespace engine
