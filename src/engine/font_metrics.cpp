/*
 * Keeps the one installed set of font metrics and falls back to fixed proportions of the font size
 * when there is none.
 */
#include "engine/font_metrics.h"

namespace engine {
namespace {
// A static inside the function is built on first use, so Install works even during another file's
// static initialization.
std::shared_ptr<const FontMetrics>& Installed() {
  static std::shared_ptr<const FontMetrics> metrics;
  return metrics;
}
}  // namespace

const FontMetrics& FontMetrics::Current() {
  static const DefaultFontMetrics fallback;
  const auto& installed = Installed();
  // An installed object is referred to, not shared, so don't keep the result across an Install.
  return installed ? *installed : fallback;
}

void FontMetrics::Install(std::shared_ptr<const FontMetrics> metrics) { Installed() = std::move(metrics); }

float DefaultFontMetrics::Advance(char32_t codePoint, float fontSize, bool bold, const std::string&) const {
  if (codePoint == U' ') return fontSize * 0.3f;
  return fontSize * (bold ? 0.55f : 0.5f);
}

float DefaultFontMetrics::LineHeight(float fontSize, const std::string&) const { return fontSize * 1.2f; }

}  // namespace engine
