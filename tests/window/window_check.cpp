// Checks the window test's screenshots against the pictures the screen should show.
// usage: window_check ASSET_DIR DUMPS before_deal.png held.png after_draw.png
// DUMPS holds the script's dump lines: Card0..Card4 and CreditsText after the hold, then again
// after the draw.

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

struct Box {
  double x = 0, y = 0, width = 0, height = 0;  // screen pixels, origin lower-left
};

// One object of a dump with its subtree; a card's held marker is looked up among its descendants.
struct Slot {
  std::string name;
  std::string sprite;
  Box rect;
  bool active = false;
  std::vector<Slot> children;
};

// Reads a node and, by recursion, its children. Missing keys keep their defaults, so an object
// without "active" counts as inactive.
Slot ReadSlot(const nlohmann::json& j) {
  Slot slot;
  slot.name = j.value("name", "");
  slot.sprite = j.value("sprite", "");
  slot.active = j.value("active", false);
  if (j.contains("rect")) {
    const auto& r = j["rect"];
    slot.rect = {r.value("x", 0.0), r.value("y", 0.0), r.value("width", 0.0), r.value("height", 0.0)};
  }
  if (j.contains("children"))
    for (const auto& child : j["children"]) slot.children.push_back(ReadSlot(child));
  return slot;
}

// Searches depth first, the node itself included, and returns the first match or null. The pointer
// refers into the given tree and is valid only as long as that tree is unchanged.
const Slot* Find(const Slot& slot, const std::string& name) {
  if (slot.name == name) return &slot;
  for (const Slot& child : slot.children)
    if (const Slot* found = Find(child, name)) return found;
  return nullptr;
}

// Returns a surface the caller must free, or null on failure. Conversion to ARGB8888 gives each
// picture the same 32-bit layout, which Pixel and the shifts by 24, 16, 8 and 0 depend on.
SDL_Surface* Load(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    std::fprintf(stderr, "cannot read %s: %s\n", path.c_str(), IMG_GetError());
    return nullptr;
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return converted;
}

// Coordinates outside the picture are clamped to its edge, so a box reaching past the screen reads
// no foreign memory. The pitch is in bytes, so the row is found through a byte pointer before the
// cast to pixels.
Uint32 Pixel(const SDL_Surface* s, int x, int y) {
  x = std::clamp(x, 0, s->w - 1);
  y = std::clamp(y, 0, s->h - 1);
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

// Averages the red, green and blue distances and ignores alpha. Black against white gives 255;
// colours differing by 3 in one channel give 1.
double ChannelDifference(Uint32 a, Uint32 b) {
  double sum = 0;
  for (int shift : {16, 8, 0}) sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
  return sum / 3;
}

// Mean difference (0..255) between the screenshot inside box and the picture stretched over it,
// sampled on a grid inset from the edges (rounded corners, anti-aliasing), leaving out what lies
// under `skip` (a marker drawn over the picture).
double DifferenceFromPicture(const SDL_Surface* shot, const Box& box, const SDL_Surface* picture,
                             const Box* skip = nullptr) {
  constexpr int kGrid = 32;
  constexpr double kInset = 0.1;
  double sum = 0;
  int count = 0;
  for (int i = 0; i < kGrid; ++i)
    for (int j = 0; j < kGrid; ++j) {
      // Samples sit at cell centres: u runs from 0.1125 for i = 0 to 0.8875 for i = 31.
      const double u = kInset + (1 - 2 * kInset) * (i + 0.5) / kGrid;
      const double v = kInset + (1 - 2 * kInset) * (j + 0.5) / kGrid;  // from the top
      const Uint32 p = Pixel(picture, static_cast<int>(u * picture->w), static_cast<int>(v * picture->h));
      if ((p >> 24) < 250) continue;  // see-through parts show what lies behind
      const double x = box.x + u * box.width, y = box.y + (1 - v) * box.height;
      if (skip && x >= skip->x && x <= skip->x + skip->width && y >= skip->y && y <= skip->y + skip->height) continue;
      const int sx = static_cast<int>(x);
      // The box counts y upwards and the surface counts rows downwards: in a shot 500 high, y =
      // 120.7 becomes row 379.
      const int sy = shot->h - 1 - static_cast<int>(y);
      sum += ChannelDifference(Pixel(shot, sx, sy), p);
      ++count;
    }
  // With no sample left to compare, the result is the largest difference, so an empty comparison
  // never passes for a match.
  return count ? sum / count : 255;
}

// Mean difference between two screenshots inside box.
double DifferenceBetween(const SDL_Surface* a, const SDL_Surface* b, const Box& box) {
  double sum = 0;
  int count = 0;
  // Each screenshot is flipped by its own height, so both are read at the same distance from the
  // bottom.
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
      sum += ChannelDifference(Pixel(a, x, a->h - 1 - y), Pixel(b, x, b->h - 1 - y));
      ++count;
    }
  // An empty box counts as no change, so a missing rectangle fails the credit check instead of
  // passing it.
  return count ? sum / count : 0;
}

int failures = 0;

// Records a failure and carries on, so one run lists each failed check; the total decides the exit
// code.
void Check(bool ok, const std::string& what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
  if (!ok) ++failures;
}

// The format may use one or two doubles; printf ignores an argument left over. Text beyond the
// buffer is cut off.
std::string Fmt(const char* format, double a, double b = 0) {
  char buffer[200];
  std::snprintf(buffer, sizeof buffer, format, a, b);
  return buffer;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fputs("usage: window_check ASSET_DIR DUMPS before_deal.png held.png after_draw.png\n", stderr);
    return 2;
  }
  const std::string assets = argv[1];
  std::vector<Slot> dumps;
  std::ifstream in(argv[2]);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line.front() == '{') dumps.push_back(ReadSlot(nlohmann::json::parse(line)));
  // The checks below index by position: 0 to 4 are the cards after the hold, 5 the credits, 6 to
  // 10 the cards after the draw, 11 the credits again. Any other count would pair cards with the
  // wrong screenshot.
  if (dumps.size() != 12) {
    std::fprintf(stderr, "expected 12 dump lines, found %zu\n", dumps.size());
    return 1;
  }
  SDL_Surface* before = Load(argv[3]);
  SDL_Surface* held = Load(argv[4]);
  SDL_Surface* after = Load(argv[5]);
  SDL_Surface* back = Load(assets + "/sprites/cards/back.png");
  SDL_Surface* marker = Load(assets + "/sprites/ui/held.png");
  if (!before || !held || !after || !back || !marker) return 1;

  auto faceCheck = [&](const SDL_Surface* shot, const Slot& card, const char* phase) {
    SDL_Surface* face = Load(assets + "/sprites/cards/" + card.sprite + ".png");
    if (!face) return Check(false, card.name + " shows a card picture");
    // A held card's marker covers part of its face.
    const Slot* mark = Find(card, "Held" + card.name.substr(4));
    // "Card3" looks for "Held3". The marker's area is left out only while it is active; otherwise
    // the whole face is compared.
    const Box* skip = mark && mark->active ? &mark->rect : nullptr;
    const double toFace = DifferenceFromPicture(shot, card.rect, face, skip);
    const double toBack = DifferenceFromPicture(shot, card.rect, back, skip);
    // The face must match closely and also be at least 30 nearer than the back. Differences of 12
    // and 45 pass (42 < 45), while 12 and 40 fail, since such a shot does not tell the two apart.
    Check(card.sprite != "back" && toFace < 30 && toFace + 30 < toBack,
          std::string(phase) + ": " + card.name + " shows " + card.sprite + Fmt(" (difference %.1f, from the back %.1f)", toFace, toBack));
    SDL_FreeSurface(face);
  };

  for (int i = 0; i < 5; ++i) {
    const Slot& card = dumps[i];
    Check(DifferenceFromPicture(before, card.rect, back) < 30,
          "before the deal: " + card.name + " shows the back" + Fmt(" (%.1f)", DifferenceFromPicture(before, card.rect, back)));
    faceCheck(held, card, "after the deal");
    faceCheck(after, dumps[6 + i], "after the draw");

    const Slot* mark = Find(card, "Held" + std::to_string(i));
    if (!mark) {
      Check(false, card.name + " has a held marker");
      continue;
    }
    // The limits leave a gap: a held card needs less than 40 and any other more than 60, so an
    // unclear value such as 50 fails either way.
    const double toMarker = DifferenceFromPicture(held, mark->rect, marker);
    if (mark->active)
      Check(toMarker < 40, mark->name + " shows on the held card" + Fmt(" (%.1f)", toMarker));
    else
      Check(toMarker > 60, mark->name + " is not drawn on a card not held" + Fmt(" (%.1f)", toMarker));
  }
  int heldCount = 0;
  for (int i = 0; i < 5; ++i)
    if (const Slot* mark = Find(dumps[i], "Held" + std::to_string(i)); mark && mark->active) ++heldCount;
  Check(heldCount == 2, "two cards are held");

  const Box credits = dumps[5].rect;
  // Both shots are compared inside the rectangle from the first credits dump.
  const double change = DifferenceBetween(held, after, credits);
  Check(change > 2, "the credit meter's text changed after the paid win" + Fmt(" (%.2f)", change));

  for (SDL_Surface* s : {before, held, after, back, marker}) SDL_FreeSurface(s);
  std::printf("%s\n", failures ? "window check failed" : "window check passed");
  return failures ? 1 : 0;
}
