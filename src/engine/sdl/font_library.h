#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/font_metrics.h"

namespace engine::sdl {

enum class FontStyle { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// Opens the UI fonts on demand, one TTF_Font per style and pixel size, and renders glyphs as white
// coverage masks (cached), so a text's colour is applied when it is composed. Main thread only.
class FontLibrary {
public:
  // TTF must be initialised for as long as the library lives; the constructor does it.
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // False when the regular face could not be opened (then nothing draws text).
  bool Ok() const { return reference_[0] != nullptr; }

  // nullptr when the face is missing; italic falls back to the upright face.
  TTF_Font* Font(FontStyle style, int pixelSize);
  // A white ARGB8888 glyph with the baseline at Ascent(style, size) from its top; nullptr for none.
  SDL_Surface* Glyph(char32_t codePoint, FontStyle style, int pixelSize);

  // Metrics scaled linearly from a large reference size, so layout does not depend on hinting.
  float Advance(char32_t codePoint, float fontSize, bool bold) const;
  float LineHeight(float fontSize) const;
  float Ascent(float fontSize) const;

  static constexpr const char* kFontDirectory = "/usr/share/fonts/truetype/dejavu/";

private:
  static constexpr int kReferenceSize = 128;
  TTF_Font* reference_[2] = {nullptr, nullptr};  // regular, bold
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  std::map<std::tuple<char32_t, int, int>, SDL_Surface*> glyphs_;
  mutable std::map<std::pair<char32_t, bool>, float> advances_;  // at the reference size
  bool ownsTtf_ = false;
};

// The layout's metrics read from the same fonts the window draws with.
class TtfFontMetrics : public FontMetrics {
public:
  explicit TtfFontMetrics(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}
  float Advance(char32_t codePoint, float fontSize, bool bold, const std::string& font) const override;
  float LineHeight(float fontSize, const std::string& font) const override;

private:
  std::shared_ptr<FontLibrary> fonts_;
};

}  // namespace engine::sdl
