/*
 * Opens the DejaVu faces through SDL_ttf and serves two needs: glyph surfaces for drawing, and
 * advances and line heights for layout. Drawing goes through Font and Glyph, which cache by style
 * and pixel size. Layout reads only the two reference fonts opened in the constructor and scales
 * their numbers, so measuring a text opens no font. TtfFontMetrics passes layout's questions on to
 * a shared library.
 */
#include "engine/sdl/font_library.h"

#include "engine/log.h"

namespace engine::sdl {
namespace {

const char* FileOf(FontStyle style) {
  switch (style) {
    case FontStyle::Bold: return "DejaVuSans-Bold.ttf";
    case FontStyle::Italic: return "DejaVuSans-Oblique.ttf";
    case FontStyle::BoldItalic: return "DejaVuSans-BoldOblique.ttf";
    case FontStyle::Regular: break;
  }
  return "DejaVuSans.ttf";
}

TTF_Font* Open(FontStyle style, int size) {
  const std::string path = std::string(FontLibrary::kFontDirectory) + FileOf(style);
  TTF_Font* font = TTF_OpenFont(path.c_str(), size);
  if (!font) Log::Error("Cannot open font " + path + ": " + TTF_GetError());
  return font;
}

}  // namespace

FontLibrary::FontLibrary() {
  // If TTF already runs, someone else started it, and ownsTtf_ stays false so the destructor
  // leaves it running. If starting it fails, the reference fonts stay null and the metrics below
  // fall back to estimates.
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
      return;
    }
    ownsTtf_ = true;
  }
  reference_[0] = Open(FontStyle::Regular, kReferenceSize);
  reference_[1] = Open(FontStyle::Bold, kReferenceSize);
  // Hinting would round advances to suit one size, and they are scaled to others.
  for (TTF_Font* font : reference_)
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
}

FontLibrary::~FontLibrary() {
  for (auto& [key, surface] : glyphs_) SDL_FreeSurface(surface);
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  for (TTF_Font* font : reference_)
    if (font) TTF_CloseFont(font);
  // Comes last, because fonts have to be closed while TTF is still running.
  if (ownsTtf_) TTF_Quit();
}

TTF_Font* FontLibrary::Font(FontStyle style, int pixelSize) {
  pixelSize = std::max(pixelSize, 1);
  const auto key = std::make_pair(static_cast<int>(style), pixelSize);
  // A stored null counts as found, so a face that failed to open is not tried and logged again for
  // every glyph.
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = Open(style, pixelSize);
  if (!font && (style == FontStyle::Italic || style == FontStyle::BoldItalic))
    font = Font(style == FontStyle::Italic ? FontStyle::Regular : FontStyle::Bold, pixelSize);
  fonts_[key] = font;
  return font;
}

SDL_Surface* FontLibrary::Glyph(char32_t codePoint, FontStyle style, int pixelSize) {
  const auto key = std::make_tuple(codePoint, static_cast<int>(style), pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  SDL_Surface* glyph = nullptr;
  if (TTF_Font* font = Font(style, pixelSize)) {
    if (SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codePoint), {255, 255, 255, 255})) {
      glyph = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(rendered);
    }
  }
  // Failures are stored as null too, so a glyph is rendered at most once per key. The library
  // keeps ownership of the surface, and callers must not free it.
  glyphs_[key] = glyph;
  return glyph;
}

float FontLibrary::Advance(char32_t codePoint, float fontSize, bool bold) const {
  // Bold falls back to the regular face, and with neither the width is guessed as half the font
  // size. Otherwise an advance of 80 at the reference size of 128 gives 80 * 32 / 128 = 20 at font
  // size 32.
  TTF_Font* font = reference_[bold ? 1 : 0] ? reference_[bold ? 1 : 0] : reference_[0];
  if (!font) return fontSize * 0.5f;
  const auto key = std::make_pair(codePoint, bold);
  auto it = advances_.find(key);
  if (it == advances_.end()) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY, &advance) != 0)
      advance = kReferenceSize / 2;
    // Stored unscaled, so one entry serves all font sizes.
    it = advances_.emplace(key, static_cast<float>(advance)).first;
  }
  return it->second * fontSize / kReferenceSize;
}

float FontLibrary::LineHeight(float fontSize) const {
  if (!reference_[0]) return fontSize * 1.2f;
  return static_cast<float>(TTF_FontLineSkip(reference_[0])) * fontSize / kReferenceSize;
}

float FontLibrary::Ascent(float fontSize) const {
  if (!reference_[0]) return fontSize;
  return static_cast<float>(TTF_FontAscent(reference_[0])) * fontSize / kReferenceSize;
}

float TtfFontMetrics::Advance(char32_t codePoint, float fontSize, bool bold, const std::string&) const {
  return fonts_->Advance(codePoint, fontSize, bold);
}

float TtfFontMetrics::LineHeight(float fontSize, const std::string&) const { return fonts_->LineHeight(fontSize); }

}  // namespace engine::sdl
