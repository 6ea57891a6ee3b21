/*
 * Draws the UI tree through an SDL renderer, redrawing just the parts that changed when the target
 * keeps its last frame. A frame runs in order: BeginFrame sets scale and frame number, CollectAll
 * walks the root canvases into a sorted list of items, ItemDigest and ItemBounds decide what is
 * dirty, and DrawItems turns items into textured triangles that Use and Flush batch by texture and
 * clip. Local and world coordinates have y up, target pixels have y down, and ToTarget is the
 * crossing point. Textures for files, pixel pictures, composed texts and scaled copies live in
 * caches owned by the renderer; other members hold plain pointers into them, so the order of
 * eviction matters.
 */
#include "engine/sdl/ui_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/content.h"
#include "engine/file_read.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/json_text.h"
#include "engine/log.h"
#include "engine/mask.h"
#include "engine/outline.h"
#include "engine/raw_image.h"
#include "engine/ui_line_renderer.h"
#include "engine/ui_particle_system.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/text_layout.h"
#include "engine/text.h"
#include "engine/ui_runtime.h"

namespace engine::sdl {
namespace {

// Composed texts not drawn for this many frames are let go.
constexpr long kTextIdleFrames = 300;
// Pixels of room around a composed text for glyphs that overhang their advance.
constexpr int kTextPad = 2;
// Upper limit of tiles for one tiled image; DrawImageIn stops there, which bounds its loops when a
// tiny picture fills a huge rectangle.
constexpr int kMaxTiles = 4096;

// Clamps before scaling, so a colour outside 0 to 1 cannot wrap round in the byte: 0.5 becomes
// 127.5 and rounds to 128, 1.3 becomes 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

// The alpha passed in is the effective one, already multiplied by the canvas groups, so
// graphic.color.a is not read here. Texts pass useRgb false: their colours are already in the
// composed texture, and a white vertex leaves them as they are while still fading them.
SDL_Color VertexColor(const Graphic& graphic, float alpha, bool useRgb) {
  if (!useRgb) return {255, 255, 255, Channel(alpha)};
  return {Channel(graphic.color.r), Channel(graphic.color.g), Channel(graphic.color.b), Channel(alpha)};
}

// An absent rectangle means no clipping. Two rectangles that do not meet therefore give a 0 x 0
// rectangle and not an absent one, which would let everything through.
std::optional<SDL_Rect> Intersect(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  if (!a) return b;
  if (!b) return a;
  SDL_Rect out{};
  if (!SDL_IntersectRect(&*a, &*b, &out)) return SDL_Rect{0, 0, 0, 0};
  return out;
}

// SDL_Rect is a plain C struct without an equality operator, hence the comparison field by field.
// Two absent clips count as the same.
bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

FontStyle StyleOf(const PlacedGlyph& glyph) {
  if (glyph.bold) return glyph.italic ? FontStyle::BoldItalic : FontStyle::Bold;
  return glyph.italic ? FontStyle::Italic : FontStyle::Regular;
}

// Keeps the stronger coverage per pixel, so neighbouring glyphs never erase each other.
void Stamp(SDL_Surface* target, const SDL_Surface* glyph, int x, int y, Color color) {
  // Both surfaces are read as 32-bit pixels with alpha in the top byte. The colour goes in
  // unmultiplied, with the coverage as its alpha.
  const Uint32 rgb = (Uint32{Channel(color.r)} << 16) | (Uint32{Channel(color.g)} << 8) | Uint32{Channel(color.b)};
  for (int gy = 0; gy < glyph->h; ++gy) {
    const int ty = y + gy;
    if (ty < 0 || ty >= target->h) continue;
    const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyph->pixels) + gy * glyph->pitch);
    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + ty * target->pitch);
    for (int gx = 0; gx < glyph->w; ++gx) {
      const int tx = x + gx;
      if (tx < 0 || tx >= target->w) continue;
      // The tint's alpha weakens the glyph's coverage before the comparison: coverage 200 with
      // alpha 0.5 competes as 100. The winner replaces the pixel's colour as well as its alpha, so
      // two overlapping glyphs of different colours do not mix.
      const Uint32 coverage = static_cast<Uint32>(std::lround((src[gx] >> 24) * Clamp01(color.a)));
      if (coverage > (dst[tx] >> 24)) dst[tx] = (coverage << 24) | rgb;
    }
  }
}

// SDL_FillRect overwrites without blending and cuts the rectangle to the surface, so an underline
// may run over the edge of the target. The pixel is packed as ARGB8888, the format Compose gives
// its surface.
void Bar(SDL_Surface* target, int x, int y, int width, int height, Color color) {
  const Uint32 pixel = (Uint32{Channel(color.a)} << 24) | (Uint32{Channel(color.r)} << 16) |
                       (Uint32{Channel(color.g)} << 8) | Uint32{Channel(color.b)};
  SDL_Rect rect{x, y, width, height};
  SDL_FillRect(target, &rect, pixel);
}

// Where a ray from the centre of rect at angle (radians, 0 up, clockwise) leaves it.
Vector2 RimPoint(const Rectangle& rect, float angle) {
  const Vector2 center = rect.Center();
  const float dx = std::sin(angle), dy = std::cos(angle);
  const float hw = rect.width / 2, hh = rect.height / 2;
  const float tx = std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f;
  const float ty = std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f;
  const float t = std::min(tx, ty);
  return {center.x + dx * t, center.y + dy * t};
}

// Where a block of lines of that size sits in rect by the alignment (local units, y up).
Rectangle AlignBlock(const Rectangle& rect, TextAnchor alignment, float width, float height) {
  // Relies on the anchor values running row by row from the top left: value 5 gives column 2 and
  // row 1, so right-aligned and vertically centred. Reordering the enum would break this and the
  // column in Compose.
  const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  // A block wider than the rectangle is not cut. Centred, it hangs over both sides equally: width
  // 120 in a rectangle of 100 starts 10 units left of it.
  const float left = rect.x + (column == 0 ? 0 : column == 1 ? (rect.width - width) / 2 : rect.width - width);
  const float top = rect.YMax() - (row == 0 ? 0 : row == 1 ? (rect.height - height) / 2 : rect.height - height);
  return {left, top - height, width, height};
}

// A rectangle of zero size still counts as a position here and stretches the result to reach it.
Rectangle Union(const Rectangle& a, const Rectangle& b) {
  const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.XMax(), b.XMax()) - x, std::max(a.YMax(), b.YMax()) - y};
}

// Rectangles that are apart or only touch give a width or height of 0, not a negative one, so
// callers test the size to learn whether there is an overlap.
Rectangle Intersection(const Rectangle& a, const Rectangle& b) {
  const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::max(0.0f, std::min(a.XMax(), b.XMax()) - x), std::max(0.0f, std::min(a.YMax(), b.YMax()) - y)};
}

Rectangle ToRectangle(const SDL_Rect& r) {
  return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

// Edges that only touch do not overlap: a box ending at x 10 and a region starting at x 10 share
// no pixel.
bool Overlaps(const Rectangle& a, const SDL_Rect& b) {
  return a.x < static_cast<float>(b.x + b.w) && a.XMax() > static_cast<float>(b.x) &&
         a.y < static_cast<float>(b.y + b.h) && a.YMax() > static_cast<float>(b.y);
}

// FNV-1a over the bytes of the values added.
class Digest {
public:
  // Hashes the raw bytes of the value, padding included, so callers add structs field by field. A
  // pointer contributes its address and not what it points to.
  template <typename T>
  Digest& Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    return Bytes(&value, sizeof value);
  }
  // The length goes in first, so that two strings in a row cannot trade characters unnoticed: "ab"
  // then "c" differs from "a" then "bc".
  Digest& Add(const std::string& value) { return Add(value.size()).Bytes(value.data(), value.size()); }
  std::uint64_t Value() const { return hash_; }

private:
  Digest& Bytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    return *this;
  }
  std::uint64_t hash_ = 14695981039346656037ull;
};

// The rows [top, bottom) of an ARGB8888 picture whose pixels are all opaque: the longest run.
std::pair<int, int> OpaqueRows(const SDL_Surface& picture) {
  std::pair<int, int> best{0, 0};
  int start = -1;
  // Runs one step past the last row, where opaque starts out false, so that a run reaching the
  // bottom edge is closed too. In a 10-row picture whose rows 2 to 7 are fully opaque, the run
  // starts at 2 and closes at y 8, giving {2, 8}.
  for (int y = 0; y <= picture.h; ++y) {
    bool opaque = y < picture.h;
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) + y * picture.pitch);
    for (int x = 0; opaque && x < picture.w; ++x) opaque = (row[x] >> 24) == 0xFF;
    if (opaque && start < 0) start = y;
    if (!opaque && start >= 0) {
      // Strictly longer, so of two runs of equal length the upper one is kept.
      if (y - start > best.second - best.first) best = {start, y};
      start = -1;
    }
  }
  return best;
}

// The box round an ARGB8888 picture's pixels that are at least half opaque; empty when none is.
SDL_Rect InkBox(const SDL_Surface& picture) {
  // The box starts inside out, and right stays at -1 until a first pixel qualifies, which is how
  // the check after the loops tells an empty picture.
  int left = picture.w, top = picture.h, right = -1, bottom = -1;
  for (int y = 0; y < picture.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) + y * picture.pitch);
    for (int x = 0; x < picture.w; ++x)
      if ((row[x] >> 24) >= 0x80) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  }
  if (right < 0) return {0, 0, 0, 0};
  return {left, top, right - left + 1, bottom - top + 1};
}

// Where in rect an image shows a picture of that size (none: 0 x 0): all of it, or centred at
// the picture's shape.
Rectangle PictureRect(const Image& image, int width, int height, Rectangle r) {
  // Sliced and tiled images keep the full rectangle even with preserveAspect set. The size checks
  // keep zero out of the division for the aspect ratio, such as when no texture was loaded.
  if (!image.preserveAspect || (image.type != Image::Type::Simple && image.type != Image::Type::Filled) ||
      width <= 0 || height <= 0 || r.width <= 0 || r.height <= 0)
    return r;
  return FitAspect(r, static_cast<float>(width) / static_cast<float>(height));
}

// The parts of area that none of the rectangles cover.
std::vector<SDL_Rect> Uncovered(const SDL_Rect& area, const std::vector<SDL_Rect>& covers) {
  // Starts with the whole area and lets each cover cut the parts left by the ones before it. An
  // empty list of covers returns the area unchanged, and a full cover returns nothing.
  std::vector<SDL_Rect> parts{area};
  for (const SDL_Rect& cover : covers) {
    std::vector<SDL_Rect> next;
    for (const SDL_Rect& part : parts) {
      SDL_Rect overlap{};
      if (!SDL_IntersectRect(&part, &cover, &overlap)) {
        next.push_back(part);
        continue;
      }
      const int partBottom = part.y + part.h, overlapBottom = overlap.y + overlap.h;
      // What remains is up to four strips: above and below at full width, left and right only as
      // high as the overlap. Cutting {20, 30, 40, 50} out of {0, 0, 100, 100} leaves {0, 0, 100,
      // 30}, {0, 80, 100, 20}, {0, 30, 20, 50} and {60, 30, 40, 50}. The strips must not overlap,
      // or a half-transparent fill would be blended twice there.
      if (overlap.y > part.y) next.push_back({part.x, part.y, part.w, overlap.y - part.y});
      if (overlapBottom < partBottom) next.push_back({part.x, overlapBottom, part.w, partBottom - overlapBottom});
      if (overlap.x > part.x) next.push_back({part.x, overlap.y, overlap.x - part.x, overlap.h});
      if (overlap.x + overlap.w < part.x + part.w)
        next.push_back({overlap.x + overlap.w, overlap.y, part.x + part.w - overlap.x - overlap.w, overlap.h});
    }
    parts = std::move(next);
  }
  return parts;
}

// RoleOf stores this as an int in ComponentRole and Collect casts it back. The drawing code then
// uses static_cast on the strength of it, so the kind must match the object's real type.
enum class GraphicKind { Image, RawImage, Text, Particles, Line, Other };

// The first match wins, so a class derived from one of these types is treated as that base type.
GraphicKind KindOf(const Graphic& graphic) {
  if (dynamic_cast<const Image*>(&graphic)) return GraphicKind::Image;
  if (dynamic_cast<const RawImage*>(&graphic)) return GraphicKind::RawImage;
  if (dynamic_cast<const Text*>(&graphic)) return GraphicKind::Text;
  if (dynamic_cast<const UiParticleSystem*>(&graphic)) return GraphicKind::Particles;
  if (dynamic_cast<const UILineRenderer*>(&graphic)) return GraphicKind::Line;
  return GraphicKind::Other;
}

}  // namespace

// The enabled canvas groups from the root down to the object being walked, one level per object
// that has any, so a graphic's alpha needs no walk up its parents.
struct UiRenderer::GroupPath {
  // Flat storage for the levels: groups holds them one after another and levelStarts says where
  // each begins. With groups A, B, C and starts 0, 2, the outer object has A and B and the inner
  // one has C.
  std::vector<const CanvasGroup*> groups;
  std::vector<std::size_t> levelStarts;

  // Has no matching pop. Collect remembers the two vector sizes beforehand and cuts them back
  // after visiting the children.
  void Push(const SceneObject& object, const UiRenderer& renderer) {
    levelStarts.push_back(groups.size());
    for (const auto& component : object.Components()) {
      if (!renderer.RoleOf(*component).canvasGroup) continue;
      if (const auto* group = static_cast<const CanvasGroup*>(component.get()); group->Enabled()) groups.push_back(group);
    }
    // Drops a level that gained no group, so each stored level has at least one.
    if (groups.size() == levelStarts.back()) levelStarts.pop_back();
  }
  // Multiplied as CanvasGroup::AlphaOf does, nearest group first, so the product is the same float.
  float Alpha() const {
    float alpha = 1.0f;
    for (std::size_t level = levelStarts.size(); level-- > 0;) {
      const std::size_t end = level + 1 < levelStarts.size() ? levelStarts[level + 1] : groups.size();
      for (std::size_t i = levelStarts[level]; i < end; ++i) {
        alpha *= groups[i]->alpha;
        // Ends the product at once, leaving out later groups on the same object as well as all
        // those above. An inner group of 0.5 with this flag under a parent of 0.2 gives 0.5
        // instead of 0.1.
        if (groups[i]->ignoreParentGroups) return alpha;
      }
    }
    return alpha;
  }
};

// One graphic to draw, as found in one walk of the tree. The graphic and outline pointers are
// borrowed, so a list of items is meant for the frame that collected it and not for keeping.
struct UiRenderer::Item {
  using Kind = GraphicKind;
  // Order and sequence come from the canvas that sorts this graphic, and index is its position in
  // the walk. Together they decide what is painted over what.
  int order = 0;
  long sequence = 0;
  long index = 0;
  const Graphic* graphic = nullptr;
  Kind kind = Kind::Other;
  float alpha = 1;  // the graphic's effective alpha
  const Outline* outline = nullptr;
  // Takes local units to world units; rect is in local units, while clip is in target pixels and
  // absent when no mask applies.
  Affine2 world;
  Rectangle rect;
  std::optional<SDL_Rect> clip;
  // Canvas order first, then the canvas's sequence, then walk order. Index is counted across the
  // whole walk, so no two items of one list compare equal.
  bool operator<(const Item& o) const {
    return std::tie(order, sequence, index) < std::tie(o.order, o.sequence, o.index);
  }
};

// State carried through the recursion of Collect: the items found so far, the running index and
// the groups above the current object.
struct UiRenderer::Walk {
  std::vector<Item> items;
  long index = 0;
  GroupPath groups;
};

namespace {

// A missing side counts as 0 and a negative one is raised to 0, so the slicing arithmetic only
// meets borders of zero or more.
SliceBorders ReadBorders(const nlohmann::json& value) {
  SliceBorders borders;
  borders.left = std::max(0, value.value("left", 0));
  borders.right = std::max(0, value.value("right", 0));
  borders.top = std::max(0, value.value("top", 0));
  borders.bottom = std::max(0, value.value("bottom", 0));
  return borders;
}

}  // namespace

// Expects an object keyed by file name with extension, since TextureAt looks entries up that way,
// for example a name mapped to {"left": 12, "padding": {"top": 3}}. Sides left out are 0. An
// absent table gives an empty result silently and a broken one with a warning; either way the
// pictures load, just without borders.
std::map<std::string, PictureFrame> ReadSlices(const std::string& folder) {
  std::map<std::string, PictureFrame> slices;
  // A small table beside the pictures.
  constexpr std::size_t kMaxSlicesBytes = 1 << 20;
  const FileRead read = ReadFileUpTo(std::filesystem::path(folder) / "slices.json", kMaxSlicesBytes);
  if (read.outcome == FileRead::Outcome::Missing) return slices;
  const nlohmann::json json = JsonText::TryParse(read.bytes);
  if (!json.is_object()) {
    Log::Warning("Ignoring broken slices.json in " + folder);
    return slices;
  }
  for (const auto& [name, value] : json.items()) {
    if (!value.is_object()) continue;
    PictureFrame& frame = slices[name];
    frame.borders = ReadBorders(value);
    if (const auto padding = value.find("padding"); padding != value.end() && padding->is_object())
      frame.padding = ReadBorders(*padding);
  }
  return slices;
}

UiRenderer::UiRenderer(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)) {
  SDL_RendererInfo info{};
  // If SDL cannot describe the renderer, it counts as not software. That turns off scaled copies
  // and the search for opaque areas, which changes speed and not which items are drawn.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The four caches own their textures. The pointers in located_ and shownTexts_ refer into those
// caches and need no release of their own. The SDL renderer must still exist at this point,
// because destroying it also destroys its textures.
UiRenderer::~UiRenderer() {
  for (auto& [path, texture] : textures_)
    if (texture.texture) SDL_DestroyTexture(texture.texture);
  for (auto& [key, text] : texts_)
    if (text.texture) SDL_DestroyTexture(text.texture);
  for (auto& [key, pixels] : pixelTextures_)
    if (pixels.loaded.texture) SDL_DestroyTexture(pixels.loaded.texture);
  for (auto& [key, scaled] : scaled_)
    if (scaled.texture) SDL_DestroyTexture(scaled.texture);
}

// The vertical axis flips here: with a target 1080 high and a scale of 1.5, world y 100 lands at
// 1080 - 150 = 930.
SDL_FPoint UiRenderer::ToTarget(Vector2 world) const {
  return {world.x * scaleX_, static_cast<float>(targetHeight_) - world.y * scaleY_};
}

// Rounds outwards so that no partly covered pixel is lost: bounds from 10.4 to 20.2 become x 10
// with width 11. The clip is upright, so a rotated mask clips to the box around it and not to its
// slanted edges.
std::optional<SDL_Rect> UiRenderer::ClipOf(const RectTransform& rect, const Affine2& world) const {
  const Rectangle bounds = TargetBounds(world, rect.Rect());
  const int x0 = static_cast<int>(std::floor(bounds.x)), y0 = static_cast<int>(std::floor(bounds.y));
  return SDL_Rect{x0, y0, std::max(0, static_cast<int>(std::ceil(bounds.XMax())) - x0),
                  std::max(0, static_cast<int>(std::ceil(bounds.YMax())) - y0)};
}

// Replaces several dynamic_casts per component and frame with one lookup. The answers depend on
// the component's type alone, so the first instance met settles them for later ones. Collect and
// GroupPath::Push use static_cast on the strength of these flags.
const UiRenderer::ComponentRole& UiRenderer::RoleOf(const Component& component) const {
  // A type's type_info is one object, so its address names the type.
  const auto [at, added] = roles_.try_emplace(&typeid(component));
  if (added) {
    ComponentRole& role = at->second;
    role.canvas = dynamic_cast<const Canvas*>(&component) != nullptr;
    role.mask = dynamic_cast<const Mask*>(&component) != nullptr;
    role.canvasGroup = dynamic_cast<const CanvasGroup*>(&component) != nullptr;
    role.outline = dynamic_cast<const Outline*>(&component) != nullptr;
    if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
      role.graphic = true;
      role.kind = static_cast<int>(KindOf(*graphic));
    }
  }
  return at->second;
}

// Walks depth first and adds an object's own graphics before its children's, so children are
// painted on top. Clip, order and sequence are passed by value: a change made for this object
// reaches its children but not its siblings. A null parentWorld marks the start of a walk, where
// the full world matrix is computed once; below that, matrices are multiplied level by level.
void UiRenderer::Collect(SceneObject& object, const Affine2* parentWorld, std::optional<SDL_Rect> clip, int order,
                         long sequence, Walk& walk) const {
  // This return and the ones below skip the whole subtree, not just the object. They all come
  // before the groups are pushed, so there is nothing to undo.
  if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
  const RectTransform* rect = object.Rect();
  if (!rect) return;
  // The first canvas and mask, and the first live outline, as GetComponent and Outline::LiveOn find them.
  const Canvas* canvas = nullptr;
  const Mask* mask = nullptr;
  const Outline* outline = nullptr;
  bool anyGraphic = false;
  for (const auto& component : object.Components()) {
    const ComponentRole& role = RoleOf(*component);
    if (role.canvas && !canvas) canvas = static_cast<const Canvas*>(component.get());
    if (role.mask && !mask) mask = static_cast<const Mask*>(component.get());
    if (role.outline && !outline)
      if (const auto* found = static_cast<const Outline*>(component.get()); found->Enabled() && !found->IsDestroyed())
        outline = found;
    anyGraphic = anyGraphic || role.graphic;
  }
  if (canvas) {
    if (!canvas->Enabled()) return;
    // A nested canvas with its own sorting moves its whole subtree to another place in the drawing
    // order, though the subtree still inherits the clip and groups from above.
    if (canvas->overrideSorting) {
      order = canvas->sortingOrder;
      sequence = UiRuntime::Sequence(canvas);
    }
  }
  const std::size_t groupLevels = walk.groups.levelStarts.size(), groupCount = walk.groups.groups.size();
  walk.groups.Push(object, *this);
  const Affine2 world = parentWorld ? *parentWorld * rect->LocalMatrix() : rect->WorldMatrix();
  const bool masking = mask && mask->Enabled();
  // A mask can hide its own graphics and still clip its children, so this test skips only the
  // items of the object itself.
  if (anyGraphic && (!masking || mask->showMaskGraphic)) {
    std::optional<float> groupAlpha;
    for (const auto& component : object.Components()) {
      const ComponentRole& role = RoleOf(*component);
      if (!role.graphic) continue;
      const auto* graphic = static_cast<const Graphic*>(component.get());
      if (!graphic->Enabled()) continue;
      // Worked out at most once per object, and only when an enabled graphic needs it.
      if (!groupAlpha) groupAlpha = walk.groups.Alpha();
      const float alpha = graphic->color.a * *groupAlpha;
      // A see-through graphic (an invisible tap area) draws nothing, and showing or hiding it
      // changes nothing on screen.
      if (alpha <= 0.0f) continue;
      // Uses the clip handed down from above. The object's own mask is applied after this loop, so
      // the mask's graphic is not cut by itself.
      walk.items.push_back(Item{order, sequence, walk.index++, graphic, static_cast<GraphicKind>(role.kind), alpha,
                                outline, world, rect->Rect(), clip});
    }
  }
  if (masking) clip = Intersect(clip, ClipOf(*rect, world));
  for (const auto& child : object.Children()) Collect(*child, &world, clip, order, sequence, walk);
  walk.groups.levelStarts.resize(groupLevels);
  walk.groups.groups.resize(groupCount);
}

// Starts only from active root canvases; nested ones are reached through Collect. Clips are
// computed in target pixels along the way, so BeginFrame must have set the scale and target height
// first.
std::vector<UiRenderer::Item> UiRenderer::CollectAll() const {
  Walk walk;
  for (Canvas* canvas : UiRuntime::Canvases()) {
    if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
    // Groups above the canvas count as well.
    std::vector<const SceneObject*> above;
    for (const SceneObject* o = canvas->Object().Parent(); o; o = o->Parent()) above.push_back(o);
    // Groups start afresh for each root canvas, while the walk index runs on, keeping it unique
    // across canvases.
    walk.groups = {};
    // The parents were gathered nearest first, and GroupPath needs the outermost first, hence the
    // reverse loop.
    for (auto it = above.rbegin(); it != above.rend(); ++it) walk.groups.Push(**it, *this);
    Collect(canvas->Object(), nullptr, std::nullopt, canvas->sortingOrder, UiRuntime::Sequence(canvas), walk);
  }
  std::stable_sort(walk.items.begin(), walk.items.end());
  // A member of a local object is not moved out by a plain return, so without std::move the whole
  // list would be copied.
  return std::move(walk.items);
}

// Sums up what decides an item's pixels. DrawIfChanged redraws only on a different digest, so a
// property that affects drawing has to be added here, or changing it would leave the old picture
// on the target. A needless difference costs just a redraw.
std::uint64_t UiRenderer::ItemDigest(const Item& item, const Graphic* previous) const {
  Digest digest;
  const Graphic& graphic = *item.graphic;
  const Affine2& m = item.world;
  // The one drawn before it: a change of drawing order redraws where it happened.
  digest.Add(&graphic).Add(previous).Add(m.a).Add(m.b).Add(m.c).Add(m.d).Add(m.tx).Add(m.ty);
  digest.Add(item.rect.x).Add(item.rect.y).Add(item.rect.width).Add(item.rect.height);
  if (item.clip) digest.Add(item.clip->x).Add(item.clip->y).Add(item.clip->w).Add(item.clip->h);
  // The effective alpha already contains the graphic's own alpha and its groups, so fading a
  // parent group changes the digest of the graphics under it.
  digest.Add(graphic.color.r).Add(graphic.color.g).Add(graphic.color.b).Add(item.alpha);
  if (const Outline* outline = item.outline)
    digest.Add(outline->effectColor.r).Add(outline->effectColor.g).Add(outline->effectColor.b).Add(outline->effectColor.a)
        .Add(outline->effectDistance.x).Add(outline->effectDistance.y);
  if (item.kind == Item::Kind::Image) {
    const auto* image = static_cast<const Image*>(&graphic);
    // Both the sprite's address and its name go in, since a picture may be found by name: a rename
    // on the same sprite object still shows up.
    digest.Add(image->sprite.get()).Add(image->SpriteName()).Add(static_cast<int>(image->type));
    digest.Add(static_cast<int>(image->fillMethod)).Add(image->FillAmount()).Add(image->preserveAspect);
  } else if (item.kind == Item::Kind::RawImage) {
    const auto* raw = static_cast<const RawImage*>(&graphic);
    digest.Add(raw->texture.get()).Add(raw->uvRect.x).Add(raw->uvRect.y).Add(raw->uvRect.width).Add(raw->uvRect.height);
  } else if (item.kind == Item::Kind::Text) {
    const auto* text = static_cast<const Text*>(&graphic);
    digest.Add(text->text).Add(text->font).Add(text->fontSize).Add(text->lineSpacing).Add(text->supportRichText);
    digest.Add(static_cast<int>(text->alignment)).Add(static_cast<int>(text->horizontalOverflow));
    // What best fit depends on besides the rectangle, so the size need not be searched each frame.
    digest.Add(text->resizeTextForBestFit).Add(text->resizeTextMinSize).Add(text->resizeTextMaxSize);
    digest.Add(static_cast<int>(text->verticalOverflow));
  } else if (item.kind == Item::Kind::Particles) {
    const auto* particles = static_cast<const UiParticleSystem*>(&graphic);
    // Uses the squares as they will be drawn, in target pixels, so moving particles count as
    // changed while a system without particles adds nothing.
    for (const Rectangle& square : ParticleSquares(*particles, item)) digest.Add(square.x).Add(square.y).Add(square.width);
  } else if (item.kind == Item::Kind::Line) {
    const auto* line = static_cast<const UILineRenderer*>(&graphic);
    digest.Add(line->sprite.get()).Add(line->lineThickness);
    for (const Vector2& point : line->points) digest.Add(point.x).Add(point.y);
  }
  return digest.Value();
}

// The box in target pixels that the item can touch, used both to mark what needs redrawing and to
// skip items outside a region. If it were too small, remains of the item would stay behind after
// it moved.
Rectangle UiRenderer::ItemBounds(const Item& item) {
  Rectangle bounds = TargetBounds(item.world, item.rect);
  if (item.kind == Item::Kind::Text) {
    // The text's quad may reach outside its rectangle when the text overflows, so it has to be
    // placed to be measured. This composes its texture already, and the draw that follows finds it
    // in the cache.
    if (const std::optional<TextPlacement> placed = PlaceText(*static_cast<const Text*>(item.graphic), item)) {
      Rectangle quad = placed->quad;
      if (const Outline* outline = item.outline) {
        // The outline is drawn shifted both ways on each axis, so the box grows by the distance on
        // all sides: a distance of (2, -3) adds 4 to the width and 6 to the height.
        const float dx = std::abs(outline->effectDistance.x), dy = std::abs(outline->effectDistance.y);
        quad = {quad.x - dx, quad.y - dy, quad.width + 2 * dx, quad.height + 2 * dy};
      }
      bounds = Union(bounds, TargetBounds(item.world, quad));
    }
  }
  if (item.kind == Item::Kind::Image)
    if (const Outline* outline = item.outline) {
      const float dx = std::abs(outline->effectDistance.x), dy = std::abs(outline->effectDistance.y);
      const Rectangle& r = item.rect;
      bounds = Union(bounds, TargetBounds(item.world, {r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy}));
    }
  // Particles fly outside their emitter's rectangle.
  if (item.kind == Item::Kind::Particles)
    for (const Rectangle& square : ParticleSquares(*static_cast<const UiParticleSystem*>(item.graphic), item))
      bounds = Union(bounds, square);
  // A line reaches wherever its points go.
  if (item.kind == Item::Kind::Line)
    if (const auto* line = static_cast<const UILineRenderer*>(item.graphic); !line->points.empty())
      bounds = Union(bounds, TargetBounds(item.world, line->Bounds()));
  // Anti-aliased edges reach a pixel beyond, but never past the clip: a masked picture changes
  // only what its mask shows.
  bounds = {bounds.x - 2, bounds.y - 2, bounds.width + 4, bounds.height + 4};
  return item.clip ? Intersection(bounds, ToRectangle(*item.clip)) : bounds;
}

// Returns whether anything was drawn. Pass false for retainedTarget when the target no longer
// holds the previous frame; then all of it is drawn. The records in drawn_ are brought up to date
// either way, so the next call compares against this frame.
bool UiRenderer::DrawIfChanged(bool retainedTarget) {
  BeginFrame();
  const bool sizeChanged = targetWidth_ != lastTargetWidth_ || targetHeight_ != lastTargetHeight_;
  lastTargetWidth_ = targetWidth_;
  lastTargetHeight_ = targetHeight_;
  const std::vector<Item> items = CollectAll();
  std::unordered_map<const Graphic*, DrawnItem> now;
  now.reserve(items.size());
  // Changes far apart are drawn as separate regions; overlapping ones merge.
  std::vector<Rectangle> dirty;
  // Growing the new area may make it overlap rectangles already passed, so the search restarts
  // after each merge. With 0 to 10 and 20 to 30 in the list, an area from 8 to 22 swallows both
  // and leaves 0 to 30.
  auto add = [&dirty](Rectangle area) {
    for (auto it = dirty.begin(); it != dirty.end();) {
      if (Intersection(*it, area).width > 0 && Intersection(*it, area).height > 0) {
        area = Union(area, *it);
        dirty.erase(it);
        it = dirty.begin();
      } else {
        ++it;
      }
    }
    dirty.push_back(area);
  };
  const Graphic* previous = nullptr;
  for (const Item& item : items) {
    // The previous graphic is part of the digest, so swapping two items marks them as changed even
    // though neither moved.
    const std::uint64_t digest = ItemDigest(item, previous);
    previous = item.graphic;
    const auto last = drawn_.find(item.graphic);
    if (last != drawn_.end() && last->second.digest == digest) {
      // An unchanged item keeps its recorded bounds, which saves measuring it again; for a text
      // that means no layout work.
      now.emplace(item.graphic, last->second);
      continue;
    }
    const Rectangle bounds = ItemBounds(item);
    add(bounds);
    // The old place must be painted again as well, or a graphic that moved would leave its former
    // picture there.
    if (last != drawn_.end()) add(last->second.bounds);
    now.emplace(item.graphic, DrawnItem{digest, bounds});
  }
  // Graphics that were hidden, destroyed or faded out since the last frame have no item any more,
  // so their old area is dirtied from the record. The pointer serves only as a key here and is not
  // followed, as its object may be gone.
  for (const auto& [graphic, was] : drawn_)
    if (!now.contains(graphic)) add(was.bounds);
  drawn_ = std::move(now);
  const bool whole = !retainedTarget || !valid_ || sizeChanged;
  valid_ = true;
  if (whole) {
    DrawItems(items, std::nullopt);
    return true;
  }
  bool drew = false;
  for (const Rectangle& changed : dirty) {
    // Cut to the target, so a change outside the visible area ends up empty and costs no drawing.
    const Rectangle area = Intersection(changed, {0, 0, static_cast<float>(targetWidth_), static_cast<float>(targetHeight_)});
    const int x0 = static_cast<int>(std::floor(area.x)), y0 = static_cast<int>(std::floor(area.y));
    // Rounded outwards to whole pixels, so that a partly touched pixel at the edge is repainted as
    // well.
    const SDL_Rect region{x0, y0, static_cast<int>(std::ceil(area.XMax())) - x0, static_cast<int>(std::ceil(area.YMax())) - y0};
    if (region.w <= 0 || region.h <= 0) continue;
    DrawItems(items, region);
    drew = true;
  }
  return drew;
}

// Makes the next DrawIfChanged paint the whole target. Needed after a change that no item's digest
// contains, such as another background colour.
void UiRenderer::Invalidate() { valid_ = false; }

// Null sprites are skipped. The queue keeps the others alive until their turn comes.
void UiRenderer::QueueDecode(const std::vector<std::shared_ptr<const Sprite>>& sprites) {
  for (const auto& sprite : sprites)
    if (sprite) toDecode_.push_back(sprite);
}

void UiRenderer::DecodeQueuedPictures() {
  // A full-size card face takes from one to a few milliseconds on a busy machine: one at least,
  // and no more once the budget is spent, keeps every frame short and reads a pack in within a
  // second or so.
  constexpr std::chrono::microseconds kBudget{2000};
  const auto start = std::chrono::steady_clock::now();
  while (!toDecode_.empty()) {
    // The result is not used; the call is made for its effect of filling the texture caches, so a
    // later draw finds the picture ready. With pictures of 1.5 ms each, the first ends under the 2
    // ms budget and the second at 3 ms, so two are handled per call.
    TextureFor(*toDecode_.front());
    toDecode_.pop_front();
    if (std::chrono::steady_clock::now() - start >= kBudget) break;
  }
}

// All four corners are needed because a rotation can make any of them the outermost. In the result
// y is the top edge, as it is in target pixels.
Rectangle UiRenderer::TargetBounds(const Affine2& world, const Rectangle& r) const {
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const Vector2 corner : {Vector2{r.x, r.y}, Vector2{r.x, r.YMax()}, Vector2{r.XMax(), r.y}, Vector2{r.XMax(), r.YMax()}}) {
    const SDL_FPoint p = ToTarget(world.Apply(corner));
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

// Reports two boxes: the part of the picture that shows, and the area within its padding. Without
// a loaded texture, and for raw images, both stay the full rectangle.
DrawnBox UiRenderer::PictureBox(const Item& item) {
  const std::string& name = item.graphic->Object().Name();
  Rectangle shows = item.rect, inside = item.rect;
  if (item.kind == Item::Kind::Image) {
    const auto& image = *static_cast<const Image*>(item.graphic);
    const LoadedTexture* texture = image.sprite ? TextureFor(*image.sprite) : nullptr;
    if (texture && texture->width > 0 && texture->height > 0) {
      const Rectangle r = PictureRect(image, texture->width, texture->height, item.rect);
      const float tw = static_cast<float>(texture->width), th = static_cast<float>(texture->height);
      shows = r;
      // A plain picture shows only its ink; rows count from the picture's top, y from the bottom.
      if (image.type == Image::Type::Simple) {
        const SDL_Rect& ink = texture->ink;
        // Turns a row count from the top into a height from the bottom: in a picture 100 rows high
        // with ink from row 10 to row 70, the lower edge of the ink is at 1 - 70/100, so 0.3 of
        // the height.
        shows = {r.x + r.width * static_cast<float>(ink.x) / tw,
                 r.y + r.height * (1.0f - static_cast<float>(ink.y + ink.h) / th),
                 r.width * static_cast<float>(ink.w) / tw, r.height * static_cast<float>(ink.h) / th};
      }
      // Padding is drawn at the borders' scale: canvas units on a sliced picture, shrunk with its
      // borders in a rectangle too small for them; picture pixels on any other.
      const SliceBorders& p = texture->padding;
      float sx = r.width / tw, sy = r.height / th;
      if (image.type == Image::Type::Sliced && texture->borders.Any()) {
        const SliceBorders& b = texture->borders;
        // Mirrors the shrinking in DrawImageIn, and the two must stay alike. Borders of 30 + 30 in
        // a width of 40 give a scale of 2/3, so a padding of 12 counts as 8.
        sx = b.left + b.right > r.width ? r.width / static_cast<float>(b.left + b.right) : 1.0f;
        sy = b.top + b.bottom > r.height ? r.height / static_cast<float>(b.top + b.bottom) : 1.0f;
      }
      const float left = p.left * sx, right = p.right * sx, top = p.top * sy, bottom = p.bottom * sy;
      inside = {r.x + left, r.y + bottom, std::max(0.0f, r.width - left - right),
                std::max(0.0f, r.height - top - bottom)};
    }
  }
  DrawnBox box{name, false, TargetBounds(item.world, shows), TargetBounds(item.world, inside), item.clip.has_value()};
  if (item.clip) box.bounds = Intersection(box.bounds, ToRectangle(*item.clip));
  box.opaque = item.alpha >= 0.99f;
  return box;
}

// Lists boxes in drawing order. A box's holder is the index, in this same list, of the picture it
// stands on, or -1 for none. Positions use the scale and target height set by the latest
// BeginFrame.
std::vector<DrawnBox> UiRenderer::DrawnBoxes() {
  std::vector<DrawnBox> boxes;
  // The last picture drawn on each object, which texts and pictures on it and under it stand on.
  std::unordered_map<const SceneObject*, int> pictures;
  // Looks at the object itself first and then upwards, so the nearest picture wins.
  auto holderOf = [&pictures](const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
      if (const auto it = pictures.find(o); it != pictures.end()) return it->second;
    return -1;
  };
  for (const Item& item : CollectAll()) {
    const Graphic& graphic = *item.graphic;
    const SceneObject& object = graphic.Object();
    if (item.kind == Item::Kind::Text) {
      const auto* text = static_cast<const Text*>(&graphic);
      if (text->text.empty() || item.alpha <= 0.0f) continue;
      // A wrap width of 0 stands for no wrapping, the same convention as in PlaceText; both must
      // lay the text out alike for the box to match what is drawn.
      const float wrap = text->horizontalOverflow == Text::Overflow::Wrap ? item.rect.width : 0;
      const TextLayoutResult layout =
          LayOutText(*text, static_cast<float>(text->BestFitSize()), wrap, FontMetrics::Current());
      float blockWidth = 0;
      for (const TextLine& line : layout.lines) blockWidth = std::max(blockWidth, line.width);
      const Rectangle& r = item.rect;
      DrawnBox box{object.Name(), true, TargetBounds(item.world, AlignBlock(r, text->alignment, blockWidth, layout.height)),
                   TargetBounds(item.world, r), item.clip.has_value()};
      if (item.clip) box.bounds = Intersection(box.bounds, ToRectangle(*item.clip));
      // The off-diagonal terms of the matrix are zero for an upright text; the small tolerance
      // ignores rounding left over from multiplying matrices.
      box.turned = std::abs(item.world.b) > 1e-4f || std::abs(item.world.c) > 1e-4f;
      box.holder = holderOf(object);
      boxes.push_back(std::move(box));
    } else if (item.kind == Item::Kind::Image || item.kind == Item::Kind::RawImage) {
      DrawnBox box = PictureBox(item);
      if (box.bounds.width <= 0 || box.bounds.height <= 0) continue;
      // Must come before the picture is registered in the next step, or it would be found as its
      // own holder.
      box.holder = holderOf(object);
      pictures[&object] = static_cast<int>(boxes.size());
      boxes.push_back(std::move(box));
    }
  }
  return boxes;
}

namespace {

// An object counts as being within itself.
bool Inside(const SceneObject& object, const SceneObject& within) {
  for (const SceneObject* at = &object; at; at = at->Parent())
    if (at == &within) return true;
  return false;
}

// The file a sprite is read from, as TextureFor finds it; empty for a picture made from pixels.
std::string SpriteFile(const Sprite& sprite) {
  // Checks in the same order as TextureFor: pixels, then an explicit path, then the content
  // manifest by name. A change there needs the same change here.
  if (sprite.texture && sprite.texture->HasPixels()) return {};
  if (!sprite.path.empty()) return sprite.path;
  if (!Content::IsInitialized()) Content::InitializeNow();
  if (const AssetEntry* entry = Content::Locate(sprite.name))
    return (std::filesystem::path(Content::AssetDirectory()) / entry->path).string();
  return {};
}

}  // namespace

// Reports the images on show that come from a file, optionally just those under one object. Leaves
// out images below 0.9 alpha, partly filled ones and those with no file to name. Positions depend
// on the latest BeginFrame, as in DrawnBoxes.
std::vector<DrawnPicture> UiRenderer::DrawnPictures(const SceneObject* within) const {
  const std::vector<Item> items = CollectAll();
  // A picture that a later layer (a dialog, a drop-down) hides on purpose is not on show; one that
  // something in its own layer paints over still is.
  const auto hiddenByLaterLayer = [&](std::size_t at, const Rectangle& area) {
    for (std::size_t later = at + 1; later < items.size(); ++later) {
      const Item& cover = items[later];
      if (cover.kind == Item::Kind::Text || cover.alpha < 0.99f) continue;
      // Items with the same order and sequence belong to the same layer, and the list is sorted,
      // so whatever passes this test is painted in a later layer.
      if (cover.order == items[at].order && cover.sequence == items[at].sequence) continue;
      const Rectangle bounds = TargetBounds(cover.world, cover.rect);
      // The cover has to contain the whole visible area by itself; several covers that only do so
      // together are not counted.
      if (bounds.x <= area.x && bounds.y <= area.y && bounds.XMax() >= area.XMax() && bounds.YMax() >= area.YMax())
        return true;
    }
    return false;
  };
  std::vector<DrawnPicture> pictures;
  for (std::size_t at = 0; at < items.size(); ++at) {
    const Item& item = items[at];
    if (item.kind != Item::Kind::Image || item.alpha < 0.9f) continue;
    const auto& image = static_cast<const Image&>(*item.graphic);
    if (!image.sprite || (image.type == Image::Type::Filled && image.FillAmount() < 0.999f)) continue;
    if (within && !Inside(image.Object(), *within)) continue;
    std::string file = SpriteFile(*image.sprite);
    if (file.empty()) continue;
    const Rectangle bounds = TargetBounds(item.world, item.rect);
    // Hiding is judged on the part left by the mask, so a cover need not reach areas that are
    // clipped away anyway.
    const Rectangle visible = item.clip ? Intersection(bounds, ToRectangle(*item.clip)) : bounds;
    if (hiddenByLaterLayer(at, visible)) continue;
    const bool keepsShape = image.preserveAspect && (image.type == Image::Type::Simple || image.type == Image::Type::Filled);
    pictures.push_back({image.Object().Name(), bounds, visible, std::move(file), keepsShape});
  }
  return pictures;
}

// Has to run before items are collected or measured, since clips and bounds use these scales. A
// target 1920 wide with a screen width of 1280 gives 1.5; a screen size of zero falls back to 1 to
// avoid dividing by it. The frame number drives the idle checks of the caches.
void UiRenderer::BeginFrame() {
  ++frame_;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  targetWidth_ = width;
  targetHeight_ = height;
  scaleX_ = Screen::Width() > 0 ? static_cast<float>(width) / static_cast<float>(Screen::Width()) : 1.0f;
  scaleY_ = Screen::Height() > 0 ? static_cast<float>(height) / static_cast<float>(Screen::Height()) : 1.0f;
}

// Paints everything unconditionally, yet records digests and bounds just as DrawIfChanged does, so
// that the two can be mixed from frame to frame.
void UiRenderer::Draw() {
  BeginFrame();
  const std::vector<Item> items = CollectAll();
  // The records must be rebuilt before DrawItems, because its last step lets go of the text lists
  // of graphics missing from drawn_.
  drawn_.clear();
  const Graphic* previous = nullptr;
  for (const Item& item : items) {
    drawn_.emplace(item.graphic, DrawnItem{ItemDigest(item, previous), ItemBounds(item)});
    previous = item.graphic;
  }
  lastTargetWidth_ = targetWidth_;
  lastTargetHeight_ = targetHeight_;
  valid_ = true;
  DrawItems(items, std::nullopt);
}

// Paints the items in order, limited to the region if one is given. drawn_ must already hold a
// record for each item, as their bounds are looked up there without a check.
void UiRenderer::DrawItems(const std::vector<Item>& items, std::optional<SDL_Rect> region) {
  region_ = region;
  // What lies under a solid panel that fills the region is never seen.
  std::size_t first = items.size();
  // Searches from the topmost item down for one that hides the region. If none does, the last test
  // finds 0 and the decrement wraps first to the largest value, so the comparison below it yields
  // false and drawing starts at item 0.
  while (region && first-- > 0 && !HidesTheRegion(items[first], *region)) {}
  const bool hidden = region && first < items.size();
  if (!hidden) first = 0;
  SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g), Channel(background.b), 255);
  // A region hidden by a solid panel needs no background, since the panel covers each of its
  // pixels.
  if (hidden) {
    SDL_RenderSetClipRect(renderer_, &*region);
  } else if (region) {
    SDL_RenderSetClipRect(renderer_, &*region);
    // Blending is off for the fill so that the background replaces the old pixels, and back on
    // afterwards.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &*region);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
  }
  // Opaque pictures of the region, each hiding what is drawn before it there.
  std::vector<std::pair<std::size_t, SDL_Rect>> opaque;
  if (region && software_)
    for (std::size_t i = first; i < items.size(); ++i)
      if (Overlaps(drawn_.at(items[i].graphic).bounds, *region))
        if (const std::optional<SDL_Rect> area = OpaqueArea(items[i]))
          if (SDL_Rect inRegion{}; SDL_IntersectRect(&*area, &*region, &inRegion)) opaque.emplace_back(i, inRegion);
  // The opaque list is in rising item order, so one index that moves forward is enough. For each
  // item, coveredLater_ then holds just the pictures painted after it, because an earlier one
  // hides nothing of it.
  std::size_t nextOpaque = 0;
  for (std::size_t i = first; i < items.size(); ++i) {
    const Item& item = items[i];
    if (region && !Overlaps(drawn_.at(item.graphic).bounds, *region)) continue;
    while (nextOpaque < opaque.size() && opaque[nextOpaque].first <= i) ++nextOpaque;
    coveredLater_.clear();
    for (std::size_t k = nextOpaque; k < opaque.size(); ++k) coveredLater_.push_back(opaque[k].second);
    switch (item.kind) {
      case Item::Kind::Image: DrawImage(*static_cast<const Image*>(item.graphic), item); break;
      case Item::Kind::RawImage: DrawRawImage(*static_cast<const RawImage*>(item.graphic), item); break;
      case Item::Kind::Text: DrawText(*static_cast<const Text*>(item.graphic), item); break;
      case Item::Kind::Particles: DrawParticles(*static_cast<const UiParticleSystem*>(item.graphic), item); break;
      case Item::Kind::Line: DrawLine(*static_cast<const UILineRenderer*>(item.graphic), item); break;
      case Item::Kind::Other: break;
    }
  }
  // The last batch is still waiting at this point. It must go out before region_ is reset, because
  // Flush clips to the region.
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  region_.reset();
  coveredLater_.clear();

  ReleaseIdleTexts();
}

// Runs in two steps whose order matters. First, texts of graphics still on show are stamped as
// used, even if this frame did not repaint them, and the lists of vanished graphics go. After that
// no list points to a text old enough to be erased in the second step.
void UiRenderer::ReleaseIdleTexts() {
  std::erase_if(shownTexts_, [this](auto& entry) {
    if (!drawn_.contains(entry.first)) return true;
    for (ComposedText* text : entry.second.texts) text->lastUsed = frame_;
    return false;
  });
  std::erase_if(texts_, [&](auto& entry) {
    // A text last used in frame 100 survives through frame 400 and goes in frame 401.
    if (frame_ - entry.second.lastUsed <= kTextIdleFrames) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

// Gives back a copy of the picture already scaled to that pixel size, or the original when a copy
// is not worthwhile or cannot be made. Only the software renderer uses copies. The caller can
// treat both alike, since texture coordinates are relative to the size.
SDL_Texture* UiRenderer::ScaledFor(const LoadedTexture& texture, int width, int height, bool clipped) {
  const bool ownSize = width == texture.width && height == texture.height;
  if (!software_ || ownSize || width <= 0 || height <= 0 || width > 4096 || height > 4096) return texture.texture;
  auto [it, fresh] = scaled_.try_emplace({texture.texture, width, height});
  ScaledTexture& entry = it->second;
  // A size met only once (a scale tween's in-between frame) is drawn scaled as it is, unless
  // clipped: a clipped scaled draw samples rows and columns a pixel off from the copy.
  const bool metBefore = !fresh && entry.lastUsed < frame_;
  entry.lastUsed = frame_;
  if (entry.texture || !(metBefore || clipped)) return entry.texture ? entry.texture : texture.texture;
  SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return texture.texture;
  // Drawing into the copy redirects the renderer, so the current target is remembered here and put
  // back afterwards.
  SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, copy);
  // With blending off, the picture's pixels and alpha are copied as they are, instead of being
  // mixed with whatever the new texture contains. Blending is switched on again below for later
  // draws of the original.
  SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture.texture, 255);
  SDL_RenderCopy(renderer_, texture.texture, nullptr, nullptr);
  SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  entry.texture = copy;
  return copy;
}

// Uses the same idle limit as the composed texts.
void UiRenderer::ReleaseIdleScaled() {
  std::erase_if(scaled_, [&](auto& entry) {
    if (frame_ - entry.second.lastUsed <= kTextIdleFrames) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

// Has to be called before the texture is destroyed. Copies are keyed by the original's address,
// and a later texture could receive the same address and be shown with the old picture's copy.
void UiRenderer::DropScaledOf(SDL_Texture* texture) {
  std::erase_if(scaled_, [&](auto& entry) {
    if (std::get<0>(entry.first) != texture) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
  ReleaseIdleScaled();
}

// Only a plain coloured panel qualifies: no sprite, fully opaque after rounding to a byte, and
// upright, since the bounding box of a turned panel is larger than the panel itself.
bool UiRenderer::HidesTheRegion(const Item& item, const SDL_Rect& region) const {
  if (item.kind != Item::Kind::Image) return false;
  const auto* image = static_cast<const Image*>(item.graphic);
  if (image->sprite || image->type != Image::Type::Simple) return false;
  if (Channel(item.alpha) != 255 || item.world.b != 0 || item.world.c != 0) return false;
  // The renderer fills whole pixels, cutting the fractions off: a pixel of room on each side.
  Rectangle solid = TargetBounds(item.world, item.rect);
  solid = {solid.x + 2, solid.y + 2, solid.width - 4, solid.height - 4};
  if (item.clip) solid = Intersection(solid, ToRectangle(*item.clip));
  return solid.x <= static_cast<float>(region.x) && solid.y <= static_cast<float>(region.y) &&
         solid.XMax() >= static_cast<float>(region.x + region.w) && solid.YMax() >= static_cast<float>(region.y + region.h);
}

// Must come before vertices are added. Going on with the same texture and clip extends the batch,
// so neighbouring items can share one draw call; a change of either sends out what has gathered so
// far.
void UiRenderer::Use(SDL_Texture* texture, const std::optional<SDL_Rect>& clip) {
  if (batch_.texture == texture && SameClip(batch_.clip, clip)) return;
  Flush();
  batch_.texture = texture;
  batch_.clip = clip;
}

// Clears the geometry but keeps the batch's texture and clip, so quads added afterwards without a
// new Use still belong to them.
void UiRenderer::Flush() {
  if (!batch_.indices.empty()) {
    // The item's clip and the region being repainted both apply. The region is joined in here and
    // not in Use, so it plays no part in deciding where a batch ends.
    const std::optional<SDL_Rect> clip = Intersect(batch_.clip, region_);
    if (clip) SDL_RenderSetClipRect(renderer_, &*clip);
    else SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderGeometry(renderer_, batch_.texture, batch_.vertices.data(), static_cast<int>(batch_.vertices.size()),
                       batch_.indices.data(), static_cast<int>(batch_.indices.size()));
  }
  batch_.vertices.clear();
  batch_.indices.clear();
}

// The corners are local with y up, while v0 is the texture's top edge and goes with max.y. A quad
// without area is dropped.
void UiRenderer::Quad(const Item& item, Vector2 min, Vector2 max, float u0, float v0, float u1, float v1,
                      SDL_Color color) {
  if (max.x <= min.x || max.y <= min.y) return;
  // Indices count from the start of the batch, so they are offset by the vertices already in it.
  // The corners run round the quad, and 0 1 2 and 0 2 3 split it along one diagonal.
  const int base = static_cast<int>(batch_.vertices.size());
  auto vertex = [&](Vector2 local, float u, float v) {
    batch_.vertices.push_back(SDL_Vertex{ToTarget(item.world.Apply(local)), color, SDL_FPoint{u, v}});
  };
  vertex({min.x, max.y}, u0, v0);
  vertex({max.x, max.y}, u1, v0);
  vertex({max.x, min.y}, u1, v1);
  vertex({min.x, min.y}, u0, v1);
  for (int i : {0, 1, 2, 0, 2, 3}) batch_.indices.push_back(base + i);
}

// Draws the nine parts of a bordered picture from four cuts on each axis. The xs run left to right
// and the ys top to bottom, matching us and vs, so row r lies between ys[r] and ys[r + 1].
void UiRenderer::SlicedQuads(const Item& item, const float (&xs)[4], const float (&ys)[4], const float (&us)[4],
                             const float (&vs)[4], SDL_Color color) {
  const Affine2& m = item.world;
  if (m.b != 0 || m.c != 0) {
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col)
        Quad(item, {xs[col], ys[row + 1]}, {xs[col + 1], ys[row]}, us[col], vs[row], us[col + 1], vs[row + 1], color);
    return;
  }
  // Unrotated: the slices meet on whole pixels, or the rasteriser leaves a line of the background
  // between two of them wherever a shared edge falls inside a pixel.
  float px[4], py[4];
  for (int i = 0; i < 4; ++i) {
    // Without rotation, x in the target depends only on the local x and y only on the local y, so
    // the other coordinate can be 0. Neighbouring slices share the rounded value: an edge at 10.5
    // becomes 11 for both.
    px[i] = std::round(ToTarget(m.Apply({xs[i], 0})).x);
    py[i] = std::round(ToTarget(m.Apply({0, ys[i]})).y);
  }
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // A slice rounded down to no width or height, such as a border of 0, is left out.
      if (px[col] == px[col + 1] || py[row] == py[row + 1]) continue;
      const int base = static_cast<int>(batch_.vertices.size());
      batch_.vertices.push_back(SDL_Vertex{{px[col], py[row]}, color, {us[col], vs[row]}});
      batch_.vertices.push_back(SDL_Vertex{{px[col + 1], py[row]}, color, {us[col + 1], vs[row]}});
      batch_.vertices.push_back(SDL_Vertex{{px[col + 1], py[row + 1]}, color, {us[col + 1], vs[row + 1]}});
      batch_.vertices.push_back(SDL_Vertex{{px[col], py[row + 1]}, color, {us[col], vs[row + 1]}});
      for (int i : {0, 1, 2, 0, 2, 3}) batch_.indices.push_back(base + i);
    }
}

// Joins the centre with each pair of neighbouring rim points, so n points make n - 1 triangles.
// The fan is not closed by itself; a full turn closes because its last point falls on its first.
void UiRenderer::Fan(const Item& item, Vector2 center, const std::vector<Vector2>& rim, const LoadedTexture* texture,
                     Rectangle rect, SDL_Color color) {
  // Takes the texture coordinate from the point's position in the rectangle, with y turned over,
  // so a partial fill uncovers the picture in place instead of squeezing it.
  auto uv = [&](Vector2 p) {
    if (!texture || rect.width <= 0 || rect.height <= 0) return SDL_FPoint{0, 0};
    return SDL_FPoint{(p.x - rect.x) / rect.width, 1.0f - (p.y - rect.y) / rect.height};
  };
  const int base = static_cast<int>(batch_.vertices.size());
  batch_.vertices.push_back(SDL_Vertex{ToTarget(item.world.Apply(center)), color, uv(center)});
  for (const Vector2 p : rim) batch_.vertices.push_back(SDL_Vertex{ToTarget(item.world.Apply(p)), color, uv(p)});
  for (size_t i = 1; i < rim.size(); ++i) {
    batch_.indices.push_back(base);
    batch_.indices.push_back(base + static_cast<int>(i));
    batch_.indices.push_back(base + static_cast<int>(i) + 1);
  }
}

// Returns squares in target pixels. The digest, the bounds and the drawing all use this one
// result, so they cannot disagree about where a particle is.
std::vector<Rectangle> UiRenderer::ParticleSquares(const UiParticleSystem& drawn, const Item& item) const {
  std::vector<Rectangle> squares;
  const ParticleSystem* system = drawn.System();
  if (!system) return squares;
  std::vector<ParticleSystem::Particle> particles;
  system->GetParticles(particles);
  // Particle positions are world points; their size is in canvas units, scaled as the canvas is.
  const float half = drawn.particleSize * 0.5f * std::hypot(item.world.a, item.world.b);
  squares.reserve(particles.size());
  for (const auto& particle : particles) {
    // The vertical flip makes the world's lower corner the larger y in the target, hence the min
    // and abs when the square is put together.
    const SDL_FPoint low = ToTarget({particle.position.x - half, particle.position.y - half});
    const SDL_FPoint high = ToTarget({particle.position.x + half, particle.position.y + half});
    squares.push_back({std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                       std::abs(high.y - low.y)});
  }
  return squares;
}

void UiRenderer::DrawParticles(const UiParticleSystem& drawn, const Item& item) {
  const SDL_Color color = VertexColor(drawn, item.alpha, true);
  if (color.a == 0) return;
  // No texture: the particles are plain coloured squares. They are already in target pixels, so
  // their vertices are added directly and do not pass through Quad, which would transform them a
  // second time.
  Use(nullptr, item.clip);
  for (const Rectangle& square : ParticleSquares(drawn, item)) {
    const int base = static_cast<int>(batch_.vertices.size());
    batch_.vertices.push_back(SDL_Vertex{{square.x, square.y}, color, {0, 0}});
    batch_.vertices.push_back(SDL_Vertex{{square.XMax(), square.y}, color, {0, 0}});
    batch_.vertices.push_back(SDL_Vertex{{square.XMax(), square.YMax()}, color, {0, 0}});
    batch_.vertices.push_back(SDL_Vertex{{square.x, square.YMax()}, color, {0, 0}});
    for (int i : {0, 1, 2, 0, 2, 3}) batch_.indices.push_back(base + i);
  }
}

void UiRenderer::DrawLine(const UILineRenderer& line, const Item& item) {
  const LoadedTexture* texture = line.sprite ? TextureFor(*line.sprite) : nullptr;
  const SDL_Color color = VertexColor(line, item.alpha, true);
  if (color.a == 0) return;
  Use(texture ? texture->texture : nullptr, item.clip);
  for (const auto& quad : line.SegmentQuads()) {
    const int base = static_cast<int>(batch_.vertices.size());
    // The corners get the picture's top left, top right, bottom right and bottom left in turn, so
    // each segment shows the whole picture once.
    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
      batch_.vertices.push_back(SDL_Vertex{ToTarget(item.world.Apply(quad[static_cast<std::size_t>(i)])), color,
                                           SDL_FPoint{us[i], vs[i]}});
    for (int i : {0, 1, 2, 0, 2, 3}) batch_.indices.push_back(base + i);
  }
}

void UiRenderer::DrawImage(const Image& image, const Item& item) {
  const SDL_Color color = VertexColor(image, item.alpha, true);
  if (color.a == 0) return;
  // Drawn first so that it lies under the image. It gets the image's final alpha and therefore
  // fades along with it.
  if (item.outline) DrawOutline(image, item, *item.outline, color.a);
  DrawImageIn(image, item, color);
}

// The image's own shape, shifted to each of the four diagonals, its colours times the outline's.
void UiRenderer::DrawOutline(const Image& image, const Item& item, const Outline& outline, Uint8 imageAlpha) {
  const Color effect = outline.effectColor;
  // The two alphas multiply: an image at 200 with an effect alpha of 0.5 gives an outline at 100.
  const SDL_Color vertex{static_cast<Uint8>(Channel(effect.r)), static_cast<Uint8>(Channel(effect.g)),
                         static_cast<Uint8>(Channel(effect.b)),
                         static_cast<Uint8>(std::lround(imageAlpha * std::clamp(effect.a, 0.0f, 1.0f)))};
  if (vertex.a == 0) return;
  const Vector2 d = outline.effectDistance;
  for (const Vector2 shift : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}}) {
    // Moving a copy of the item's rectangle is enough, as DrawImageIn works everything out from
    // it, so sliced, tiled and filled images get an outline of their own shape. The shift is in
    // local units and grows with the canvas.
    Item shifted = item;
    shifted.rect.x += shift.x;
    shifted.rect.y += shift.y;
    DrawImageIn(image, shifted, vertex);
  }
}

// Draws one image shape in the given colour, by type. Sliced without borders and tiled without a
// picture fall through to the plain quad at the end. So does an image whose texture is null, which
// appears as a rectangle of plain colour.
void UiRenderer::DrawImageIn(const Image& image, const Item& item, SDL_Color color) {
  const LoadedTexture* texture = image.sprite ? TextureFor(*image.sprite) : nullptr;
  Use(texture ? texture->texture : nullptr, item.clip);
  const Rectangle r = PictureRect(image, texture ? texture->width : 0, texture ? texture->height : 0, item.rect);
  const Vector2 min{r.x, r.y}, max{r.XMax(), r.YMax()};

  if (image.type == Image::Type::Sliced && texture && texture->borders.Any()) {
    const SliceBorders& b = texture->borders;
    // Borders keep their size in canvas units; a rectangle too small for them shrinks them evenly.
    float left = static_cast<float>(b.left), right = static_cast<float>(b.right);
    float top = static_cast<float>(b.top), bottom = static_cast<float>(b.bottom);
    // Borders of 30 and 50 in a width of 40 are scaled by 40/80 to 15 and 25. That leaves the
    // middle slice with no width instead of letting the two sides cross.
    if (left + right > r.width && left + right > 0) {
      const float k = r.width / (left + right);
      left *= k;
      right *= k;
    }
    if (top + bottom > r.height && top + bottom > 0) {
      const float k = r.height / (top + bottom);
      top *= k;
      bottom *= k;
    }
    const float xs[4] = {min.x, min.x + left, max.x - right, max.x};
    const float ys[4] = {max.y, max.y - top, min.y + bottom, min.y};  // top to bottom
    const float tw = static_cast<float>(texture->width), th = static_cast<float>(texture->height);
    // Texture cuts use the unshrunk borders: a border of 16 in a picture 64 wide cuts at 0.25
    // however small it is drawn, so the whole border stays visible.
    const float us[4] = {0, b.left / tw, 1 - b.right / tw, 1};
    const float vs[4] = {0, b.top / th, 1 - b.bottom / th, 1};
    SlicedQuads(item, xs, ys, us, vs, color);
    return;
  }
  if (image.type == Image::Type::Tiled && texture && texture->width > 0 && texture->height > 0) {
    const float tw = static_cast<float>(texture->width), th = static_cast<float>(texture->height);
    int tiles = 0;
    // Tiles start at the top left, one local unit per picture pixel, and the last column and row
    // are cut rather than squeezed. A width of 250 with a picture of 100 gives tiles of 100, 100
    // and 50, the last showing the left half of the picture.
    for (float y = max.y; y > min.y && tiles < kMaxTiles; y -= th) {
      const float h = std::min(th, y - min.y);
      for (float x = min.x; x < max.x && tiles < kMaxTiles; x += tw, ++tiles) {
        const float w = std::min(tw, max.x - x);
        Quad(item, {x, y - h}, {x + w, y}, 0, 0, w / tw, h / th, color);
      }
    }
    return;
  }
  if (image.type == Image::Type::Filled) {
    const float fill = image.FillAmount();
    if (fill <= 0) return;
    switch (image.fillMethod) {
      case Image::FillMethod::Horizontal:
        // Shows the left part of the picture at its usual scale: position and texture coordinate
        // end at the same fraction.
        Quad(item, min, {min.x + r.width * fill, max.y}, 0, 0, fill, 1, color);
        return;
      case Image::FillMethod::Vertical:
        // Fills from the bottom up. Texture rows count from the top, so a fill of 0.25 shows rows
        // from 0.75 down to 1.
        Quad(item, min, {max.x, min.y + r.height * fill}, 0, 1 - fill, 1, 1, color);
        return;
      default: {
        // Radial fills sweep clockwise from the top around the centre.
        constexpr int kSegments = 72;
        const float sweep = fill * 2 * static_cast<float>(M_PI);
        // Keeps segments at about 5 degrees however far the fill goes: 0.25 gives 18 steps, so 19
        // rim points and 18 triangles. At least one step is kept for very small fills.
        const int steps = std::max(1, static_cast<int>(std::ceil(kSegments * fill)));
        std::vector<Vector2> rim;
        for (int i = 0; i <= steps; ++i) rim.push_back(RimPoint(r, sweep * static_cast<float>(i) / steps));
        Fan(item, r.Center(), rim, texture, r, color);
        return;
      }
    }
  }
  if (texture) {
    // May swap the texture chosen above for a copy of the right size. The quad's coordinates of 0
    // to 1 fit either one.
    UseScaled(*texture, item, min, max);
  } else if (!coveredLater_.empty()) {
    FillAroundCovered(item, min, max, color);
    return;
  }
  Quad(item, min, max, 0, 0, 1, 1, color);
}

// Fills a plain coloured rectangle except where opaque pictures painted later will cover it,
// saving the software renderer pixels that would be overwritten anyway.
void UiRenderer::FillAroundCovered(const Item& item, Vector2 min, Vector2 max, SDL_Color color) {
  const Rectangle bounds = TargetBounds(item.world, {min.x, min.y, max.x - min.x, max.y - min.y});
  const int x0 = static_cast<int>(std::floor(bounds.x)) - 1, y0 = static_cast<int>(std::floor(bounds.y)) - 1;
  // A pixel of room on each side keeps the parts from cutting off an edge: bounds from 10.2 to
  // 50.7 become 9 to 52. The real edge still comes from the quad.
  SDL_Rect area{x0, y0, static_cast<int>(std::ceil(bounds.XMax())) + 1 - x0, static_cast<int>(std::ceil(bounds.YMax())) + 1 - y0};
  if (const std::optional<SDL_Rect> clip = Intersect(item.clip, region_); clip && !SDL_IntersectRect(&area, &*clip, &area))
    return;
  for (const SDL_Rect& part : Uncovered(area, coveredLater_)) {
    // Draws the same full quad for each part and changes only the clip, so its edges fall on the
    // same pixels as in a single draw. Each change of clip sends out the batch before it.
    Use(nullptr, Intersect(item.clip, part));
    Quad(item, min, max, 0, 0, 1, 1, color);
  }
}

// The pixels this item is certain to overwrite completely, or nothing when in doubt. An area given
// too large would leave a hole, since what lies beneath is then not painted; one too small only
// costs time.
std::optional<SDL_Rect> UiRenderer::OpaqueArea(const Item& item) {
  if (item.kind != Item::Kind::Image || Channel(item.alpha) != 255) return std::nullopt;
  const Affine2& m = item.world;
  // Turned or mirrored pictures are left out, because the picture's rows would no longer map
  // straight onto rows of the target.
  if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return std::nullopt;
  const auto& image = *static_cast<const Image*>(item.graphic);
  if (image.type != Image::Type::Simple || !image.sprite) return std::nullopt;
  const LoadedTexture* texture = TextureFor(*image.sprite);
  if (!texture || texture->opaqueRows.second <= texture->opaqueRows.first) return std::nullopt;
  const Rectangle r = PictureRect(image, texture->width, texture->height, item.rect);
  const SDL_FPoint topLeft = ToTarget(m.Apply({r.x, r.YMax()})), bottomRight = ToTarget(m.Apply({r.XMax(), r.y}));
  const int width = static_cast<int>(bottomRight.x - topLeft.x), height = static_cast<int>(bottomRight.y - topLeft.y);
  // Only a picture drawn unscaled keeps its opaque rows where they are; a scaled draw may shift them.
  const bool ownSize = width == texture->width && height == texture->height;
  // Only looks for a copy and does not make one. If ScaledFor has made a copy of this size, the
  // picture will be drawn from it one to one.
  const auto copy = scaled_.find({texture->texture, width, height});
  if (!ownSize && (copy == scaled_.end() || !copy->second.texture)) return std::nullopt;
  const float rowHeight = (bottomRight.y - topLeft.y) / static_cast<float>(texture->height);
  // A pixel of room on each side for the rounding of the drawn rectangle.
  const int left = static_cast<int>(std::ceil(topLeft.x)) + 1, right = static_cast<int>(std::floor(bottomRight.x)) - 1;
  // For a picture 200 rows high drawn 100 high at y 0, with opaque rows 10 to 190, a row is 0.5
  // pixels: the top is 5 + 1 = 6 and the bottom 95 - 1 = 94.
  const int top = static_cast<int>(std::ceil(topLeft.y + texture->opaqueRows.first * rowHeight)) + 1;
  const int bottom = static_cast<int>(std::floor(topLeft.y + texture->opaqueRows.second * rowHeight)) - 1;
  if (right <= left || bottom <= top) return std::nullopt;
  SDL_Rect area{left, top, right - left, bottom - top};
  if (item.clip && !SDL_IntersectRect(&area, &*item.clip, &area)) return std::nullopt;
  return area;
}

// Each early return keeps the texture that DrawImageIn has already set, so a turned or mirrored
// picture is simply drawn from the original.
void UiRenderer::UseScaled(const LoadedTexture& texture, const Item& item, Vector2 min, Vector2 max) {
  const Affine2& m = item.world;
  if (m.b != 0 || m.c != 0) return;
  const SDL_FPoint topLeft = ToTarget(m.Apply({min.x, max.y})), bottomRight = ToTarget(m.Apply({max.x, min.y}));
  if (bottomRight.x <= topLeft.x || bottomRight.y <= topLeft.y) return;
  // The whole pixels the renderer fills for that rectangle.
  const int width = static_cast<int>(bottomRight.x - topLeft.x), height = static_cast<int>(bottomRight.y - topLeft.y);
  const std::optional<SDL_Rect> clip = Intersect(item.clip, region_);
  // Tells ScaledFor whether any edge of the picture is cut by the mask or by the region being
  // repainted. Without this, a partial repaint could sample the picture differently from the full
  // one before it.
  const bool clipped = clip && (topLeft.x < static_cast<float>(clip->x) || topLeft.y < static_cast<float>(clip->y) ||
                                bottomRight.x > static_cast<float>(clip->x + clip->w) ||
                                bottomRight.y > static_cast<float>(clip->y + clip->h));
  Use(ScaledFor(texture, width, height, clipped), item.clip);
}

void UiRenderer::DrawRawImage(const RawImage& image, const Item& item) {
  const LoadedTexture* texture = nullptr;
  // Pixels held by the texture itself come first, then a file found by the texture's name. With
  // neither, the rectangle is drawn in the plain colour.
  if (image.texture && image.texture->HasPixels())
    texture = TextureFromPixels(image.texture);
  else if (image.texture && Content::IsInitialized())
    if (const AssetEntry* entry = Content::Locate(image.texture->name))
      texture = TextureAt((std::filesystem::path(Content::AssetDirectory()) / entry->path).string());
  const SDL_Color color = VertexColor(image, item.alpha, true);
  if (color.a == 0) return;
  Use(texture ? texture->texture : nullptr, item.clip);
  const Rectangle& uv = image.uvRect;
  const Rectangle& r = item.rect;
  // The uvRect has y up and texture rows run down, so both ends are turned over: y 0.5 with height
  // 0.5, the upper half, becomes v from 0 to 0.5.
  Quad(item, {r.x, r.y}, {r.XMax(), r.YMax()}, uv.x, 1 - uv.YMax(), uv.XMax(), 1 - uv.y, color);
}

// Composes the text, or finds it composed, and works out the quad in local units that shows it.
// Returns nothing for empty text, missing fonts or a text without a texture. The ink replaces the
// text's own colour, which the outline uses.
std::optional<UiRenderer::TextPlacement> UiRenderer::PlaceText(const Text& text, const Item& item,
                                                               std::optional<Color> ink) {
  if (text.text.empty() || !fonts_ || !fonts_->Ok()) return std::nullopt;
  const Affine2& m = item.world;
  // Target pixels per local unit, taken from the change in area so that a rotation does not affect
  // it. A canvas scale of 2 with a target scale of 1.5 on both axes gives sqrt(4 * 2.25) = 3.
  // Glyphs are composed at this size and so appear at their own resolution.
  const float scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c) * scaleX_ * scaleY_);
  if (scale <= 0) return std::nullopt;
  const float size = static_cast<float>(text.BestFitSize());
  const float wrap = text.horizontalOverflow == Text::Overflow::Wrap ? item.rect.width : 0;
  ComposedText* composed = Compose(text, size, wrap, scale, ink.value_or(text.color));
  if (!composed || !composed->texture) return std::nullopt;
  ShownTexts& shown = shownTexts_[item.graphic];
  // The first placement in a frame starts the list afresh. Later ones in that frame add to it, so
  // an outlined text keeps both of its composed textures in use.
  if (shown.frame != frame_) shown = {frame_, {}};
  shown.texts.push_back(composed);

  const Rectangle& r = item.rect;
  const Rectangle block = AlignBlock(r, text.alignment, composed->blockWidth, composed->blockHeight);
  const float left = block.x, top = block.YMax();
  // The padding is fixed in pixels, so it is divided by the scale to give local units. The quad is
  // moved out by it, which puts the text block itself exactly on its aligned place.
  const float pad = kTextPad / scale;
  const float width = composed->width / scale, height = composed->height / scale;
  return TextPlacement{composed, {left - pad, top + pad - height, width, height}};
}

void UiRenderer::DrawText(const Text& text, const Item& item) {
  const SDL_Color vertex = VertexColor(text, item.alpha, false);
  if (vertex.a == 0) return;
  // Painted before the text so that the text stays on top.
  if (item.outline) DrawOutline(text, item, *item.outline, vertex.a);
  const std::optional<TextPlacement> placed = PlaceText(text, item);
  if (!placed) return;
  const Rectangle& q = placed->quad;
  Use(placed->composed->texture, item.clip);
  Quad(item, {q.x, q.y}, {q.XMax(), q.YMax()}, 0, 0, 1, 1, vertex);
}

void UiRenderer::DrawOutline(const Text& text, const Item& item, const Outline& outline, Uint8 textAlpha) {
  const std::optional<TextPlacement> placed = PlaceText(text, item, outline.effectColor);
  if (!placed) return;
  // The outline's colour is already in its composed texture, so the vertex stays white and carries
  // only the product of the two alphas.
  const SDL_Color vertex{255, 255, 255, static_cast<Uint8>(std::lround(textAlpha * std::clamp(outline.effectColor.a, 0.0f, 1.0f)))};
  if (vertex.a == 0) return;
  const Rectangle& q = placed->quad;
  const Vector2 d = outline.effectDistance;
  Use(placed->composed->texture, item.clip);
  for (const Vector2 shift : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}})
    Quad(item, {q.x + shift.x, q.y + shift.y}, {q.XMax() + shift.x, q.YMax() + shift.y}, 0, 0, 1, 1, vertex);
}

// Lays the text out and paints it into one texture, kept in texts_ under a key of what shapes it.
// The cache owns the result, and the pointer holds until ReleaseIdleTexts erases the entry.
// Returns null if no surface could be made; that is not cached, so the next call tries again.
UiRenderer::ComposedText* UiRenderer::Compose(const Text& text, float size, float wrap, float scale, Color color) {
  const int column = static_cast<int>(text.alignment) % 3;
  std::string key = text.text;
  key += '\x1f';
  // Whatever changes the pixels has to be in the key, or a text would be shown with another one's
  // texture. Alpha is left out on purpose of sharing: the base colour is painted opaque and the
  // vertex fades it, so a fading text keeps one texture. The scale is rounded to thousandths, so
  // 1.2344 and 1.23441 share an entry.
  key += std::to_string(size) + ' ' + std::to_string(wrap) + ' ' + std::to_string(std::lround(scale * 1000)) + ' ' +
         std::to_string(column) + ' ' + std::to_string(text.lineSpacing) + ' ' + std::to_string(text.fontSize) + ' ' +
         (text.supportRichText ? "r" : "p") + std::to_string(Channel(color.r)) + ',' + std::to_string(Channel(color.g)) +
         ',' + std::to_string(Channel(color.b)) + text.font;
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  const TextLayoutResult layout = LayOutText(text, size, wrap, FontMetrics::Current());
  float blockWidth = 0;
  for (const TextLine& line : layout.lines) blockWidth = std::max(blockWidth, line.width);
  const int width = static_cast<int>(std::ceil(blockWidth * scale)) + 2 * kTextPad;
  const int height = static_cast<int>(std::ceil(layout.height * scale)) + 2 * kTextPad;
  ComposedText composed;
  composed.blockWidth = blockWidth;
  composed.blockHeight = layout.height;
  composed.lastUsed = frame_;
  if (width > 8192 || height > 8192) {
    Log::Warning("Text too large to draw: " + text.PlainText().substr(0, 40));
    // Stores an entry without a texture, so later calls with this key find it and neither lay the
    // text out nor log again while it stays cached.
    return &(texts_[key] = composed);
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  SDL_FillRect(surface, nullptr, 0);
  const Color base{color.r, color.g, color.b, 1};
  float lineTop = 0;
  for (const TextLine& line : layout.lines) {
    // Lines are aligned against the widest line and not the text's rectangle; AlignBlock later
    // places the whole block in the rectangle.
    const float offset = column == 0 ? 0 : column == 1 ? (blockWidth - line.width) / 2 : blockWidth - line.width;
    // The largest glyph size in the line sets its baseline, so mixed sizes stand on a common line.
    const float baseline = (lineTop + fonts_->Ascent(line.maxSize)) * scale;
    for (const PlacedGlyph& glyph : line.glyphs) {
      const int pixelSize = static_cast<int>(std::lround(glyph.size * scale));
      if (pixelSize < 1) continue;
      const Color tint = glyph.hasColor ? glyph.color : base;
      const int x = kTextPad + static_cast<int>(std::lround((offset + glyph.x) * scale));
      // A space has nothing to stamp but still reaches the underline below, which therefore runs
      // on between words.
      if (glyph.codePoint != U' ')
        if (SDL_Surface* mask = fonts_->Glyph(glyph.codePoint, StyleOf(glyph), pixelSize)) {
          // The glyph's picture is placed with its top one font ascent above the baseline,
          // measured at the glyph's own pixel size.
          const int ascent = TTF_FontAscent(fonts_->Font(StyleOf(glyph), pixelSize));
          Stamp(surface, mask, x, kTextPad + static_cast<int>(std::lround(baseline)) - ascent, tint);
        }
      if (glyph.underline) {
        // One sixteenth of the glyph size in whole pixels, at least one: size 40 gives 2 and size
        // 12 gives 1.
        const int thickness = std::max(1, pixelSize / 16);
        Bar(surface, x, kTextPad + static_cast<int>(std::lround(baseline + pixelSize * 0.1f)),
            static_cast<int>(std::ceil(glyph.advance * scale)), thickness, tint);
      }
    }
    lineTop += line.height;
  }
  composed.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  composed.width = width;
  composed.height = height;
  SDL_FreeSurface(surface);
  if (composed.texture) SDL_SetTextureBlendMode(composed.texture, SDL_BLENDMODE_BLEND);
  return &(texts_[key] = composed);
}

// Finds a sprite's texture by its pixels, its path or its name, in that order, loading it on first
// use. The result belongs to the caches and is null if the picture cannot be found or loaded.
const UiRenderer::LoadedTexture* UiRenderer::TextureFor(const Sprite& sprite) {
  if (sprite.texture && sprite.texture->HasPixels()) return TextureFromPixels(sprite.texture);
  if (!sprite.path.empty())
    return TextureAt(sprite.path);
  if (!Content::IsInitialized()) Content::InitializeNow();
  const AssetEntry* entry = Content::Locate(sprite.name);
  if (!entry) return nullptr;
  // Joining the folder and the file's path for every picture on every frame cost more than
  // drawing most of them; the join is kept while the manifest and folder say the same.
  std::string directory = Content::AssetDirectory();
  LocatedPicture& known = located_[sprite.name];
  // Compares what the stored join was made from, so a changed manifest entry, file or folder leads
  // to a new lookup. A null texture is remembered as well. The stored pointer refers into
  // textures_, whose entries stay until the destructor.
  if (known.entry != entry || known.file != entry->path || known.directory != directory) {
    known = {entry, entry->path, std::move(directory), nullptr};
    known.texture = TextureAt((std::filesystem::path(known.directory) / known.file).string());
  }
  return known.texture;
}

// Keyed by the address of the picture, together with a weak reference to it. The address alone is
// not enough, as a new picture may be given that of a destroyed one; an expired reference reveals
// this. Pixels are uploaded once, so later changes to the same object are not picked up.
const UiRenderer::LoadedTexture* UiRenderer::TextureFromPixels(const std::shared_ptr<const Texture>& texture) {
  if (auto it = pixelTextures_.find(texture.get()); it != pixelTextures_.end() && !it->second.source.expired())
    return it->second.loaded.texture ? &it->second.loaded : nullptr;
  // Pictures that are gone give their textures back first.
  std::erase_if(pixelTextures_, [this](auto& entry) {
    if (!entry.second.source.expired()) return false;
    // The scaled copies go first, while the texture's address still identifies them.
    DropScaledOf(entry.second.loaded.texture);
    if (entry.second.loaded.texture) SDL_DestroyTexture(entry.second.loaded.texture);
    return true;
  });
  LoadedTexture loaded;
  // The surface borrows the picture's memory, four bytes per pixel without gaps between rows, and
  // freeing it leaves that memory alone. The const_cast is needed because SDL takes a plain
  // pointer; the surface is only read.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture->pixels.data()),
                                                            texture->width, texture->height, 32, texture->width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (surface) {
    loaded = InTargetFormat(surface);
    SDL_FreeSurface(surface);
  }
  if (loaded.texture) {
    loaded.width = texture->width;
    loaded.height = texture->height;
    SDL_SetTextureBlendMode(loaded.texture, SDL_BLENDMODE_BLEND);
  }
  // A failed upload is stored too, so it is not tried again as long as the picture lives.
  auto& stored = pixelTextures_[texture.get()] = PixelTexture{texture, loaded};
  return stored.loaded.texture ? &stored.loaded : nullptr;
}

// Leaves the surface to the caller to free. If the conversion fails, the original is uploaded
// instead, and the opaque rows and ink keep their defaults, because both scans read pixels as
// ARGB8888.
UiRenderer::LoadedTexture UiRenderer::InTargetFormat(SDL_Surface* surface) {
  // The software renderer blends pixels laid out as the window's own several times faster than
  // pixels in another order (a picture file's red first).
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  LoadedTexture loaded;
  loaded.texture = SDL_CreateTextureFromSurface(renderer_, converted ? converted : surface);
  if (converted) {
    loaded.opaqueRows = OpaqueRows(*converted);
    loaded.ink = InkBox(*converted);
  }
  SDL_FreeSurface(converted);
  return loaded;
}

// Loads a picture file once per path. A failure is cached as an entry without a texture, so the
// warning is logged once and later calls return null without touching the disk.
const UiRenderer::LoadedTexture* UiRenderer::TextureAt(const std::string& path) {
  if (auto it = textures_.find(path); it != textures_.end()) return it->second.texture ? &it->second : nullptr;
  const std::string fileName = std::filesystem::path(path).filename().string();
  LoadedTexture loaded;
  if (SDL_Surface* surface = IMG_Load(path.c_str())) {
    loaded = InTargetFormat(surface);
    SDL_FreeSurface(surface);
  }
  if (!loaded.texture) {
    Log::Warning("Cannot load picture " + path + ": " + IMG_GetError());
  } else {
    SDL_QueryTexture(loaded.texture, nullptr, nullptr, &loaded.width, &loaded.height);
    SDL_SetTextureBlendMode(loaded.texture, SDL_BLENDMODE_BLEND);
    const std::string folder = std::filesystem::path(path).parent_path().string();
    auto slices = slices_.find(folder);
    // The table is read once per folder and kept, even when empty, so a folder full of pictures
    // does not read it for each one.
    if (slices == slices_.end()) slices = slices_.emplace(folder, ReadSlices(folder)).first;
    if (auto b = slices->second.find(fileName); b != slices->second.end()) {
      loaded.borders = b->second.borders;
      loaded.padding = b->second.padding;
    }
  }
  auto& stored = textures_[path] = loaded;
  return stored.texture ? &stored : nullptr;
}

}  // namespace engine::sdl
