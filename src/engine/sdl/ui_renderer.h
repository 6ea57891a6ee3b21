#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/rect_transform.h"
#include "engine/sprite.h"
#include "engine/sdl/flat_art_check.h"
#include "engine/sdl/text_fit_check.h"

namespace engine {
struct AssetEntry;
class Component;
class Outline;
class Graphic;
class Image;
class RawImage;
class UiParticleSystem;
class UILineRenderer;
class SceneObject;
class Text;
}  // namespace engine

namespace engine::sdl {

class FontLibrary;

// Sprite borders in pixels of the picture, for nine-slice drawing.
struct SliceBorders {
  int left = 0, right = 0, top = 0, bottom = 0;
  bool Any() const { return left > 0 || right > 0 || top > 0 || bottom > 0; }
};

// A picture's borders and its padding: how far inside each edge its frame ends, so a text on it
// keeps off the frame. Both are drawn at the borders' scale.
struct PictureFrame {
  SliceBorders borders;
  SliceBorders padding;
};

// Reads "<folder>/slices.json": { "picture.png": { "left": .., "right": .., "top": .., "bottom": ..,
// "padding": { "left": .., "right": .., "top": .., "bottom": .. } } }. A missing or broken file gives
// no entries.
std::map<std::string, PictureFrame> ReadSlices(const std::string& folder);

// Draws the UI tree (every enabled root canvas, in sorting order) onto an SDL renderer: images with
// their sprites (sliced, filled, tiled) or plain colour, raw images, texts, mask clipping, canvas
// group alpha, and each object's scale and rotation. Textures and composed texts are cached.
// Main thread only; the renderer must outlive this object.
class UiRenderer {
public:
  UiRenderer(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Clears the target to the background colour and draws the canvases; does not present.
  void Draw();
  // Draws the frame only when something on it changed since the last one drawn; false (nothing
  // drawn) when nothing did. With retainedTarget only the changed region is drawn again: the target
  // must keep its pixels from frame to frame (SDL's software renderer does).
  bool DrawIfChanged(bool retainedTarget);
  // The next DrawIfChanged draws the whole frame (the target lost its pixels, or a picture is taken).
  void Invalidate();
  // Pictures to read in before they are first drawn; DecodeQueuedPictures reads a few at a time.
  void QueueDecode(const std::vector<std::shared_ptr<const Sprite>>& sprites);
  void DecodeQueuedPictures();
  // What Draw would draw now, in drawing order, for checking that texts fit and stay apart.
  std::vector<DrawnBox> DrawnBoxes();
  // The pictures from files that Draw would draw now, wholly shown (no fill cut) and not hidden
  // under an opaque picture of a later canvas (a dialog's panel), in drawing order; only those
  // inside within when it is given.
  std::vector<DrawnPicture> DrawnPictures(const SceneObject* within = nullptr) const;
  Color background = Color::Black();

private:
  struct LoadedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    SliceBorders borders;
    SliceBorders padding;
    std::pair<int, int> opaqueRows;  // [first, last) rows of only opaque pixels
    SDL_Rect ink{0, 0, 0, 0};        // pixels that show: the box round those at least half opaque
  };
  struct ComposedText {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    float blockWidth = 0, blockHeight = 0;  // in text units
    long lastUsed = 0;
  };
  struct Item;
  // What the walk asks of a component, worked out once per component type: casting every
  // component of every object on each frame cost much of every frame.
  struct ComponentRole {
    bool graphic = false, canvas = false, mask = false, canvasGroup = false, outline = false;
    int kind = 0;  // a graphic's kind
  };
  struct GroupPath;
  // Where a content picture's file was found, and its texture.
  struct LocatedPicture {
    const AssetEntry* entry = nullptr;
    std::string file, directory;
    const LoadedTexture* texture = nullptr;
  };
  struct Walk;
  struct DrawnItem {
    std::uint64_t digest = 0;
    Rectangle bounds;  // target pixels
  };
  struct TextPlacement {
    ComposedText* composed = nullptr;
    Rectangle quad;  // local units
  };
  // A picture drawn again and again at one pixel size other than its own, scaled once: the
  // software renderer blends an unscaled picture several times faster than it scales one.
  struct ScaledTexture {
    SDL_Texture* texture = nullptr;  // null until the size is asked for on a second frame
    long lastUsed = 0;
  };
  struct Batch {
    SDL_Texture* texture = nullptr;
    std::optional<SDL_Rect> clip;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  const ComponentRole& RoleOf(const Component& component) const;
  std::vector<Item> CollectAll() const;
  void Collect(SceneObject& object, const Affine2* parentWorld, std::optional<SDL_Rect> clip, int order,
               long sequence, Walk& walk) const;
  void DrawImage(const Image& image, const Item& item);
  void DrawImageIn(const Image& image, const Item& item, SDL_Color color);
  void DrawOutline(const Image& image, const Item& item, const Outline& outline, Uint8 imageAlpha);
  void DrawRawImage(const RawImage& image, const Item& item);
  void DrawParticles(const UiParticleSystem& particles, const Item& item);
  void DrawLine(const UILineRenderer& line, const Item& item);
  // The target-pixel squares of a UI particle system's live particles.
  std::vector<Rectangle> ParticleSquares(const UiParticleSystem& particles, const Item& item) const;
  void DrawText(const Text& text, const Item& item);
  void DrawOutline(const Text& text, const Item& item, const Outline& outline, Uint8 textAlpha);
  // The text composed in ink (its own colour unless given).
  std::optional<TextPlacement> PlaceText(const Text& text, const Item& item, std::optional<Color> ink = std::nullopt);
  void BeginFrame();
  // region: draw only there, over what the target already shows.
  void DrawItems(const std::vector<Item>& items, std::optional<SDL_Rect> region);
  // A plain solid rectangle over the whole region: nothing drawn before it shows there.
  bool HidesTheRegion(const Item& item, const SDL_Rect& region) const;
  std::uint64_t ItemDigest(const Item& item, const Graphic* previous) const;
  Rectangle ItemBounds(const Item& item);
  // A quad of local corners (lower-left, upper-right) with texture coordinates (u0, v0 at the top-left).
  void Quad(const Item& item, Vector2 min, Vector2 max, float u0, float v0, float u1, float v1, SDL_Color color);
  // A nine-sliced picture: the grid's edges xs (left to right) and ys (top to bottom) in local units.
  void SlicedQuads(const Item& item, const float (&xs)[4], const float (&ys)[4], const float (&us)[4],
                   const float (&vs)[4], SDL_Color color);
  void Fan(const Item& item, Vector2 center, const std::vector<Vector2>& rim, const LoadedTexture* texture,
           Rectangle rect, SDL_Color color);
  void Use(SDL_Texture* texture, const std::optional<SDL_Rect>& clip);
  void Flush();

  // The picture scaled to width x height target pixels, or the picture itself where scaling it
  // once would not pay (another renderer, an unclipped size seen for the first time).
  SDL_Texture* ScaledFor(const LoadedTexture& texture, int width, int height, bool clipped);
  void ReleaseIdleScaled();
  // Before a texture is destroyed: its scaled copies go too.
  void DropScaledOf(SDL_Texture* texture);
  // A solid rectangle between local corners min and max, left out where coveredLater_ lies.
  void FillAroundCovered(const Item& item, Vector2 min, Vector2 max, SDL_Color color);
  // Target pixels the item surely paints opaque (an upright picture's opaque rows drawn unscaled).
  std::optional<SDL_Rect> OpaqueArea(const Item& item);
  // An upright whole picture between local corners min and max: draws from its scaled copy.
  void UseScaled(const LoadedTexture& texture, const Item& item, Vector2 min, Vector2 max);
  // A texture of the surface's pixels (the surface stays the caller's).
  LoadedTexture InTargetFormat(SDL_Surface* surface);
  const LoadedTexture* TextureFor(const Sprite& sprite);
  // The picture in that file, with its borders from slices.json beside it.
  const LoadedTexture* TextureAt(const std::string& path);
  // A texture made from decoded pixels (a downloaded picture), kept while the texture lives.
  const LoadedTexture* TextureFromPixels(const std::shared_ptr<const Texture>& texture);
  // A picture as the text check sees it: where it shows, and the part inside its frame.
  DrawnBox PictureBox(const Item& item);
  ComposedText* Compose(const Text& text, float size, float wrap, float scale, Color color);
  // Lets go of composed texts left undrawn too long, but not those still on the target.
  void ReleaseIdleTexts();
  std::optional<SDL_Rect> ClipOf(const RectTransform& rect, const Affine2& world) const;
  SDL_FPoint ToTarget(Vector2 world) const;
  // The target-pixel bounds of a local rectangle.
  Rectangle TargetBounds(const Affine2& world, const Rectangle& local) const;

  SDL_Renderer* renderer_;
  std::shared_ptr<FontLibrary> fonts_;
  std::unordered_map<std::string, LoadedTexture> textures_;
  struct PixelTexture {
    std::weak_ptr<const Texture> source;
    LoadedTexture loaded;
  };
  std::map<const Texture*, PixelTexture> pixelTextures_;
  std::unordered_map<std::string, std::map<std::string, PictureFrame>> slices_;
  std::unordered_map<std::string, ComposedText> texts_;
  // The composed texts each graphic showed when last drawn: a redraw of only the changed regions
  // does not draw them again, yet they stay on the target, so they stay cached for the next
  // whole redraw (a dialog's shade over a long round).
  struct ShownTexts {
    long frame = 0;
    std::vector<ComposedText*> texts;
  };
  std::unordered_map<const Graphic*, ShownTexts> shownTexts_;
  std::map<std::tuple<SDL_Texture*, int, int>, ScaledTexture> scaled_;
  bool software_ = false;
  Batch batch_;
  long frame_ = 0;
  float scaleX_ = 1, scaleY_ = 1;
  int targetWidth_ = 0, targetHeight_ = 0;
  int lastTargetWidth_ = -1, lastTargetHeight_ = -1;
  std::unordered_map<const Graphic*, DrawnItem> drawn_;  // as last drawn
  mutable std::unordered_map<const void*, ComponentRole> roles_;  // by the type's type_info
  std::unordered_map<std::string, LocatedPicture> located_;        // by sprite name
  std::deque<std::shared_ptr<const Sprite>> toDecode_;
  bool valid_ = false;  // the target shows what drawn_ describes
  std::optional<SDL_Rect> region_;
  // In a redrawn region: where opaque pictures drawn after the current item will cover it.
  std::vector<SDL_Rect> coveredLater_;
};

}  // namespace engine::sdl
