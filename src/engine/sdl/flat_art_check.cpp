#include "engine/sdl/flat_art_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace engine::sdl {
namespace {

// Smaller pictures (a chip, a tick) carry too few pixels to judge.
constexpr float kMinSide = 32.0f;
// Points sampled across a picture, clear of its rim (rounded corners, a frame's edge).
constexpr int kGrid = 12;
constexpr float kInset = 0.12f;
// Where the picture itself is opaque, the screen must show it.
constexpr unsigned kOpaqueAlpha = 200;
constexpr double kMinOpaqueShare = 0.4;
// A colour counts as the same within these channel steps: the screen's blending and scaling, the
// picture's own anti-aliasing.
constexpr int kScreenTolerance = 12;
constexpr int kPictureTolerance = 24;
// The screen is flat where this share of the points is one colour; a picture has detail where
// its main colour covers at most kDetailShare (a card's face is mostly white).
constexpr double kFlatShare = 0.98;
constexpr double kDetailShare = 0.93;

int Channel(std::uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFFu); }

int Distance(std::uint32_t a, std::uint32_t b) {
  int largest = 0;
  for (const int shift : {16, 8, 0}) largest = std::max(largest, std::abs(Channel(a, shift) - Channel(b, shift)));
  return largest;
}

// The largest share of the colours that lies within tolerance of one of them, and that colour.
double DominantShare(const std::vector<std::uint32_t>& colours, int tolerance, std::uint32_t& dominant) {
  std::size_t best = 0;
  for (const std::uint32_t candidate : colours) {
    const auto near = static_cast<std::size_t>(std::count_if(
        colours.begin(), colours.end(), [&](std::uint32_t other) { return Distance(candidate, other) <= tolerance; }));
    if (near > best) {
      best = near;
      dominant = candidate;
    }
  }
  return colours.empty() ? 0.0 : static_cast<double>(best) / static_cast<double>(colours.size());
}

bool Inside(const Rectangle& r, float x, float y) { return x >= r.x && y >= r.y && x < r.XMax() && y < r.YMax(); }

// Where a picture of the art's shape lands inside bounds when it keeps its shape.
Rectangle Fitted(Rectangle bounds, const PixelGrid& art) {
  if (bounds.width <= 0 || bounds.height <= 0) return bounds;
  return FitAspect(bounds, static_cast<float>(art.width) / static_cast<float>(art.height));
}

std::string Describe(const Rectangle& r) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "(%.0f,%.0f %.0fx%.0f)", r.x, r.y, r.width, r.height);
  return buffer;
}

std::string Hex(std::uint32_t colour) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "#%06X", colour & 0xFFFFFFu);
  return buffer;
}

// The file's folder and name, enough to find it among the assets.
std::string ShortName(const std::string& file) {
  const std::filesystem::path path(file);
  return (path.parent_path().filename() / path.filename()).string();
}

}  // namespace

std::vector<std::string> FindFlatArt(const PixelGrid& frame, const std::vector<DrawnPicture>& pictures,
                                     const std::function<const PixelGrid*(const std::string&)>& source) {
  std::vector<std::string> faults;
  const Rectangle target{0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)};
  for (const DrawnPicture& picture : pictures) {
    const float left = std::max(picture.visible.x, target.x), top = std::max(picture.visible.y, target.y);
    const Rectangle shown{left, top, std::min(picture.visible.XMax(), target.XMax()) - left,
                          std::min(picture.visible.YMax(), target.YMax()) - top};
    if (shown.width < kMinSide || shown.height < kMinSide) continue;
    const PixelGrid* art = source(picture.file);
    if (!art || art->width <= 0 || art->height <= 0) continue;
    const Rectangle area = picture.preserveAspect ? Fitted(picture.bounds, *art) : picture.bounds;
    std::vector<std::uint32_t> onScreen, inPicture;
    for (int gy = 0; gy < kGrid; ++gy)
      for (int gx = 0; gx < kGrid; ++gx) {
        const float fx = kInset + (1.0f - 2.0f * kInset) * (static_cast<float>(gx) + 0.5f) / kGrid;
        const float fy = kInset + (1.0f - 2.0f * kInset) * (static_cast<float>(gy) + 0.5f) / kGrid;
        const float x = area.x + fx * area.width, y = area.y + fy * area.height;
        if (!Inside(shown, x, y)) continue;
        const std::uint32_t pixel = art->At(std::min(art->width - 1, static_cast<int>(fx * static_cast<float>(art->width))),
                                            std::min(art->height - 1, static_cast<int>(fy * static_cast<float>(art->height))));
        if ((pixel >> 24) < kOpaqueAlpha) continue;
        inPicture.push_back(pixel);
        onScreen.push_back(frame.At(static_cast<int>(x), static_cast<int>(y)));
      }
    if (static_cast<double>(inPicture.size()) < kMinOpaqueShare * kGrid * kGrid) continue;
    std::uint32_t main = 0, flat = 0;
    if (DominantShare(inPicture, kPictureTolerance, main) > kDetailShare) continue;
    if (DominantShare(onScreen, kScreenTolerance, flat) < kFlatShare) continue;
    faults.push_back("'" + picture.name + "' shows one flat colour " + Hex(flat) + " over " + Describe(shown) +
                     " where its picture " + ShortName(picture.file) + " has detail");
  }
  return faults;
}

}  // namespace engine::sdl
