/*
 * Checks the UI renderer by building small canvases, drawing them into a software surface and
 * reading the pixels back. The base fixture owns the surface, the SDL renderer and the UiRenderer
 * under test; a derived one adds a temporary folder with a bordered picture. Tests either draw
 * whole frames through Render, or advance a frame and call DrawIfChanged, then flush before
 * looking at pixels. Tests of partial redraws paint marks straight onto the surface, which the
 * renderer knows nothing about, so a surviving mark proves that a place was not drawn again.
 */
#include "engine/sdl/ui_renderer.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/canvas_group.h"
#include "engine/mask.h"
#include "engine/outline.h"
#include "engine/particle_system.h"
#include "engine/ui_line_renderer.h"
#include "engine/ui_particle_system.h"
#include "engine/sdl/font_library.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/ui_test_fixture.h"

namespace engine::sdl {
namespace {

// Channels run from 0 to 255; alpha is left out because tests compare what ends up on the target.
struct Rgb {
  int r, g, b;
};

// Draws into a 200 x 100 software surface; pixel rows count from the top.
class UiRendererTest : public UiTest {
protected:
  // The screen size is set to the surface's before the canvas is made, so one canvas unit in these
  // tests is one pixel. A failed assertion leaves SetUp early, before a UiRenderer is built on a
  // null renderer.
  void SetUp() override {
    UiTest::SetUp();
    Screen::SetSize(kWidth, kHeight);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    fonts_ = std::make_shared<FontLibrary>();
    ui_ = std::make_unique<UiRenderer>(renderer_, fonts_);
    canvas_ = &MakeCanvas();
  }
  // The order matters: the UiRenderer needs its SDL renderer for as long as it lives, and the
  // software renderer draws into the surface, so each goes before what it depends on.
  void TearDown() override {
    ui_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    UiTest::TearDown();
  }

  // Draws a whole frame, whatever changed. The flush is needed because SDL may queue draw
  // commands, and At reads the surface's memory directly; without it a test could see the frame
  // before.
  void Render() {
    Frames(1);
    ui_->Draw();
    SDL_RenderFlush(renderer_);
  }
  Rgb At(int x, int row) const {
    // The pitch is in bytes and may exceed the width times four, so the row offset is added to a
    // byte pointer before the cast to 32-bit pixels.
    const auto* line = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + row * surface_->pitch);
    const Uint32 p = line[x];
    // In ARGB8888 red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the alpha byte
    // on top is dropped.
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
  }
  // Pixels of a rectangle (lower-left origin, as the screen counts) with red above the others.
  int RedPixels(Rectangle area) const {
    int count = 0;
    // The upper edges are left out: {45, 45, 10, 10} scans x and y from 45 to 54, 100 pixels.
    // Fractions are cut off towards zero, so callers pass whole numbers when they expect exact
    // counts.
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.YMax()); ++y)
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.XMax()); ++x) {
        // Turns the upward y into a row counted from the top: y 0 reads row 99, y 99 reads row 0.
        const Rgb p = At(x, kHeight - 1 - y);
        // Red must lead both other channels by more than 50, so white, grey and yellow pixels do
        // not count, nor does a dark edge pixel with red at 100 or less.
        if (p.r > 100 && p.r > p.g + 50 && p.r > p.b + 50) ++count;
      }
    return count;
  }
  // A plain colour rectangle without a sprite. The place counts from the parent's lower-left
  // corner, so negative values reach outside the parent, as the mask tests use. The returned image
  // lets a test change it between frames.
  Image& Solid(SceneObject& parent, const std::string& name, Rectangle place, Color color) {
    Image& image = WithImage(Panel(parent, name, place));
    image.color = color;
    return image;
  }

  static constexpr int kWidth = 200;
  static constexpr int kHeight = 100;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::shared_ptr<FontLibrary> fonts_;
  std::unique_ptr<UiRenderer> ui_;
  SceneObject* canvas_ = nullptr;
};

// Three steps of slack per channel absorb rounding in blending and scaling: half of white over
// black is 127.5, which may land on 127 or 128.
void ExpectRgb(Rgb actual, Rgb wanted, const char* where) {
  EXPECT_NEAR(actual.r, wanted.r, 3) << where;
  EXPECT_NEAR(actual.g, wanted.g, 3) << where;
  EXPECT_NEAR(actual.b, wanted.b, 3) << where;
}

TEST_F(UiRendererTest, ImagesFillTheirRectanglesAndLaterSiblingsDrawOnTop) {
  Solid(*canvas_, "Red", {10, 10, 50, 30}, {1, 0, 0, 1});
  Solid(*canvas_, "Blue", {40, 20, 50, 30}, {0, 0, 1, 1});
  Render();
  // Red spans x 10 to 59 and y 10 to 39, blue x 40 to 89 and y 20 to 49. So (50, 25) lies in both
  // and shows the later sibling, while (15, 45) is just above red and would be red if y were
  // counted the wrong way.
  ExpectRgb(At(15, kHeight - 1 - 15), {255, 0, 0}, "red alone");
  ExpectRgb(At(50, kHeight - 1 - 25), {0, 0, 255}, "blue over red");
  ExpectRgb(At(5, kHeight - 1 - 5), {0, 0, 0}, "background");
  ExpectRgb(At(15, kHeight - 1 - 45), {0, 0, 0}, "above red: y grows upwards");
}

TEST_F(UiRendererTest, DecodedPicturesDrawTheirPixels) {
  // Two pixels: green on the left, red on the right.
  auto picture = std::make_shared<Texture>(Texture{"downloaded", 2, 1, {0, 255, 0, 255, 255, 0, 0, 255}});
  // The same pixels go through both paths, a raw image's texture and a sprite holding decoded
  // pixels. Each source pixel becomes 50 wide, and the samples stay well away from the join in the
  // middle, where filtering may mix the two colours.
  RawImage& raw = Panel(*canvas_, "Picture", {0, 0, 100, 50}).AddComponent<RawImage>();
  raw.texture = picture;
  Image& image = WithImage(Panel(*canvas_, "Sprite", {100, 50, 100, 50}));
  image.sprite = std::make_shared<Sprite>(Sprite{"downloaded", {2, 1}, {}, picture});
  Render();
  ExpectRgb(At(20, kHeight - 1 - 25), {0, 255, 0}, "raw image, left pixel");
  ExpectRgb(At(80, kHeight - 1 - 25), {255, 0, 0}, "raw image, right pixel");
  ExpectRgb(At(180, kHeight - 1 - 75), {255, 0, 0}, "sprite over the picture, right pixel");
}

TEST_F(UiRendererTest, APictureDrawnAgainAtOneSizeLooksAsItDidScaled) {
  // Four pixels, one half see-through; drawn at 60 x 40 through a tint, over grey.
  auto picture = std::make_shared<Texture>(
      Texture{"quarters", 2, 2, {0, 255, 0, 255, 255, 0, 0, 128, 0, 0, 255, 255, 255, 255, 255, 255}});
  Solid(*canvas_, "Grey", {0, 0, 200, 100}, {0.5f, 0.5f, 0.5f, 1});
  Image& image = WithImage(Panel(*canvas_, "Quarters", {30, 20, 60, 40}));
  image.sprite = std::make_shared<Sprite>(Sprite{"quarters", {2, 2}, {}, picture});
  // A tint and an alpha below one make the comparison cover colour and blend settings too, which a
  // scaled copy has to reproduce just as the source picture does.
  image.color = {1, 1, 0.5f, 0.8f};
  Render();
  std::vector<Rgb> first;
  // The grid runs past the picture, which covers x 30 to 89 and y 20 to 59, so a copy that is a
  // few pixels too large or shifted shows up in the margin.
  for (int y = 15; y < 65; y += 3)
    for (int x = 25; x < 95; x += 3) first.push_back(At(x, kHeight - 1 - y));
  // The scaled copy is made only once a size is asked for on a second frame, so the first frame
  // shows the picture scaled while drawing and these three give the copy time to take over.
  for (int frame = 0; frame < 3; ++frame) Render();
  std::size_t i = 0;
  // These loops must visit the points in the same order as those that filled first, as i is the
  // only link between the two frames.
  for (int y = 15; y < 65; y += 3)
    for (int x = 25; x < 95; x += 3, ++i) {
      const std::string where = "x " + std::to_string(x) + ", y " + std::to_string(y);
      ExpectRgb(At(x, kHeight - 1 - y), first[i], where.c_str());
    }
}

TEST_F(UiRendererTest, HigherSortingOrderCoversACanvasEnabledLater) {
  // The canvas made first gets the higher order, so drawing by creation order alone would put the
  // green one on top and fail at (50, 50).
  canvas_->GetComponent<Canvas>()->sortingOrder = 5;
  Solid(*canvas_, "Front", {0, 0, 100, 100}, {1, 0, 0, 1});
  SceneObject& later = MakeCanvas("Later", 0);
  Solid(later, "Back", {0, 0, 200, 100}, {0, 1, 0, 1});
  Render();
  ExpectRgb(At(50, 50), {255, 0, 0}, "sorted in front");
  ExpectRgb(At(150, 50), {0, 255, 0}, "behind, uncovered");
}

TEST_F(UiRendererTest, CanvasGroupAlphaAndHiddenObjectsAndMasks) {
  SceneObject& faded = Panel(*canvas_, "Faded", {0, 0, 50, 100});
  faded.AddComponent<CanvasGroup>().alpha = 0.5f;
  Solid(faded, "Half", {0, 0, 50, 50}, {1, 1, 1, 1});
  // Nested groups multiply; a group that ignores its parents, or a disabled one, does not.
  SceneObject& nested = Panel(faded, "Nested", {0, 50, 50, 50});
  // Half of the parent's half leaves a quarter: white over black gives 255 x 0.25, about 64. The
  // ignoring group below starts afresh with its own half, about 128, and the disabled one passes
  // the quarter on unchanged.
  nested.AddComponent<CanvasGroup>().alpha = 0.5f;
  Solid(nested, "Quarter", {0, 0, 25, 50}, {1, 1, 1, 1});
  SceneObject& ignoring = Panel(nested, "Ignoring", {25, 0, 25, 25});
  CanvasGroup& own = ignoring.AddComponent<CanvasGroup>();
  own.alpha = 0.5f;
  own.ignoreParentGroups = true;
  Solid(ignoring, "OwnHalf", {0, 0, 25, 25}, {1, 1, 1, 1});
  SceneObject& off = Panel(nested, "Off", {25, 25, 25, 25});
  off.AddComponent<CanvasGroup>().SetEnabled(false);
  Solid(off, "StillQuarter", {0, 0, 25, 25}, {1, 1, 1, 1});

  Solid(*canvas_, "Hidden", {50, 0, 50, 100}, {1, 1, 1, 1}).Object().SetActive(false);
  Solid(*canvas_, "Disabled", {50, 0, 50, 100}, {1, 0, 0, 1}).SetEnabled(false);

  // The mask covers x 120 to 159 and y 20 to 59, its child x 100 to 179 and y 0 to 79. The outside
  // samples, (110, 40) and (140, 70), are within the child, so only clipping can leave them black.
  // With showMaskGraphic off the mask clips without painting its own blue.
  Image& window = Solid(*canvas_, "Window", {120, 20, 40, 40}, {0, 0, 1, 1});
  window.Object().AddComponent<Mask>().showMaskGraphic = false;
  Solid(window.Object(), "Spill", {-20, -20, 80, 80}, {0, 1, 0, 1});
  Render();

  ExpectRgb(At(25, kHeight - 1 - 25), {128, 128, 128}, "half alpha");
  ExpectRgb(At(12, kHeight - 1 - 75), {64, 64, 64}, "two groups of half alpha");
  ExpectRgb(At(37, kHeight - 1 - 62), {128, 128, 128}, "a group that ignores its parents");
  ExpectRgb(At(37, kHeight - 1 - 87), {64, 64, 64}, "a disabled group counts for nothing");
  ExpectRgb(At(75, 50), {0, 0, 0}, "inactive and disabled draw nothing");
  ExpectRgb(At(140, kHeight - 1 - 40), {0, 255, 0}, "inside the mask");
  ExpectRgb(At(110, kHeight - 1 - 40), {0, 0, 0}, "clipped left of the mask");
  ExpectRgb(At(140, kHeight - 1 - 70), {0, 0, 0}, "clipped above the mask");
}

TEST_F(UiRendererTest, RotationTurnsTheRectangleAboutItsPivot) {
  RectTransform& rect = *Solid(*canvas_, "Bar", {0, 0, 80, 10}, {1, 0, 0, 1}).Object().Rect();
  // Anchors and pivot go to the middle first, so that the zero position then puts the bar's centre
  // at (100, 50).
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({0, 0});
  rect.SetLocalEulerAngles({0, 0, 90});
  Render();
  // Turned by 90 degrees, the 80 x 10 bar covers about x 95 to 104 and y 10 to 89. The area
  // checked holds 700 pixels, and the limit of 500 leaves room for edges that rotation places a
  // little differently. Lying flat it would start at x 60 and show in the second area.
  EXPECT_GT(RedPixels({95, 15, 10, 70}), 500) << "the bar stands upright";
  EXPECT_EQ(RedPixels({50, 45, 40, 10}), 0) << "and no longer lies flat";
}

// A 30 x 30 picture: a 10-pixel red frame round a green centre, with its borders in slices.json.
class SlicedImageTest : public UiRendererTest {
protected:
  // The process id in the folder's name keeps test runs going on at the same time from writing
  // over each other's files.
  void SetUp() override {
    UiRendererTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() / ("sliced_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, 0xFFFF0000);
    SDL_Rect centre{10, 10, 10, 10};
    SDL_FillRect(picture, &centre, 0xFF00FF00);
    IMG_SavePNG(picture, (folder_ / "frame.png").c_str());
    SDL_FreeSurface(picture);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    UiRendererTest::TearDown();
  }
  // Call it before the picture's first Render: the renderer caches a texture together with its
  // borders. The temporary stream closes at the end of the statement, so the file is complete when
  // the renderer reads it.
  void WriteSlices(const std::string& json) { std::ofstream(folder_ / "slices.json") << json; }
  // The 30 x 30 picture is stretched four times across and twice upwards, so a border kept at 10
  // pixels is easy to tell from one that was stretched. White leaves the picture's own colours
  // unchanged.
  Image& Framed(Image::Type type) {
    Image& image = Solid(*canvas_, "Framed", {0, 0, 120, 60}, {1, 1, 1, 1});
    image.sprite = std::make_shared<Sprite>(Sprite{"frame", {}, (folder_ / "frame.png").string()});
    image.type = type;
    return image;
  }
  std::filesystem::path folder_;
};

TEST_F(SlicedImageTest, SlicedBordersKeepTheirSizeWhenStretched) {
  WriteSlices(R"({"frame.png": {"left": 10, "right": 10, "top": 10, "bottom": 10}})");
  Framed(Image::Type::Sliced);
  Render();
  // With borders kept at 10 pixels the green centre begins at x 10. Stretched whole, the left
  // frame would be 40 wide and this pixel red.
  ExpectRgb(At(30, kHeight - 1 - 30), {0, 255, 0}, "centre reaches past the corner's width");
  ExpectRgb(At(5, kHeight - 1 - 30), {255, 0, 0}, "left border");
  ExpectRgb(At(115, kHeight - 1 - 30), {255, 0, 0}, "right border");
  ExpectRgb(At(60, kHeight - 1 - 55), {255, 0, 0}, "top border");
}

TEST_F(SlicedImageTest, StretchedSlicesMeetWithoutSeams) {
  // One colour throughout, so any line across the picture that differs is a seam between slices.
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(picture, nullptr, 0xFF20C040);
  // Replaces the framed picture written by SetUp; this has to happen before the first Render loads
  // the file.
  IMG_SavePNG(picture, (folder_ / "frame.png").c_str());
  SDL_FreeSurface(picture);
  WriteSlices(R"({"frame.png": {"left": 10, "right": 10, "top": 10, "bottom": 10}})");
  // Borders and edges on fractions of a pixel, as a scaled canvas puts them.
  const float places[][4] = {{3.3f, 4.6f, 121.7f, 61.45f}, {10.5f, 20.5f, 90.25f, 50.75f}, {0.1f, 0.9f, 150.55f, 80.3f}};
  for (const auto& place : places) {
    Image& image = Framed(Image::Type::Sliced);
    RectTransform& rect = *image.Object().Rect();
    rect.SetAnchoredPosition({place[0], place[1]});
    rect.SetSizeDelta({place[2], place[3]});
    SDL_FillRect(surface_, nullptr, 0xFF000000);
    Render();
    // Keeps to pixels wholly inside the picture, as those on its edge may blend with the
    // background. A left edge of 10.5 and a width of 90.25 give x0 = 12 and x1 = 99, so columns 12
    // to 98 are looked at.
    const int x0 = static_cast<int>(std::ceil(place[0])) + 1, x1 = static_cast<int>(place[0] + place[2]) - 1;
    const int y0 = static_cast<int>(std::ceil(place[1])) + 1, y1 = static_cast<int>(place[1] + place[3]) - 1;
    int seams = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Rgb p = At(x, kHeight - 1 - y);
        // A gap between two slices would let the black background through and pull the pixel away
        // from 20C040 by more than the rounding allowed here.
        if (std::abs(p.r - 0x20) > 3 || std::abs(p.g - 0xC0) > 3 || std::abs(p.b - 0x40) > 3) ++seams;
      }
    EXPECT_EQ(seams, 0) << "pixels off the picture's colour inside " << place[2] << " x " << place[3];
    // The next place must start without this image: one of the same colour left underneath would
    // hide a seam in the picture above it.
    image.Object().Destroy();
  }
}

TEST_F(SlicedImageTest, WithoutBordersASlicedImageStretchesWhole) {
  // Text that cannot be parsed gives no borders, so the sliced type has nothing to slice by and
  // the picture is drawn as one piece.
  WriteSlices("{ not json");
  Framed(Image::Type::Sliced);
  Render();
  ExpectRgb(At(30, kHeight - 1 - 30), {255, 0, 0}, "the stretched frame is 40 wide");
  ExpectRgb(At(60, kHeight - 1 - 30), {0, 255, 0}, "centre");
}

TEST_F(SlicedImageTest, HorizontalFillDrawsOnlyItsShare) {
  Image& image = Framed(Image::Type::Filled);
  // A quarter of 120 is 30 pixels, so x 10 shows the red frame. At x 60 the whole picture would be
  // green, so black there means that the rest was cut off rather than squeezed in.
  image.SetFillAmount(0.25f);
  Render();
  ExpectRgb(At(10, kHeight - 1 - 30), {255, 0, 0}, "filled share");
  ExpectRgb(At(60, kHeight - 1 - 30), {0, 0, 0}, "beyond the fill");
}

// The text check's view of a frame: its padding keeps a text off it, and a picture drawn over the
// text counts where its ink lies, not its see-through margin.
TEST_F(SlicedImageTest, TheTextCheckMeasuresATextAgainstItsPicturesFrameAndTheInkOverIt) {
  // The padding is wider than the border and is what the text check goes by: 12 off each side of
  // 120 x 60 leaves 96 x 36 for the text.
  WriteSlices(R"({"frame.png": {"left": 10, "right": 10, "top": 10, "bottom": 10,
                                "padding": {"left": 12, "right": 12, "top": 12, "bottom": 12}}})");
  Image& frame = Framed(Image::Type::Sliced);
  SceneObject& label = AddUiChild(frame.Object(), "Label");
  Stretch(label);
  Text& text = label.AddComponent<Text>();
  text.text = "MM";
  text.fontSize = 40;
  text.alignment = TextAnchor::MiddleCenter;
  Render();
  const std::vector<std::string> onTheFrame = FindTextFaults(ui_->DrawnBoxes());
  // Stops the test here when the count is off, because the next line reads the first entry.
  ASSERT_EQ(onTheFrame.size(), 1u);
  EXPECT_NE(onTheFrame[0].find("'Label' leaves the frame of 'Framed'"), std::string::npos) << onTheFrame[0];
  text.fontSize = 16;
  Render();
  EXPECT_TRUE(FindTextFaults(ui_->DrawnBoxes()).empty());

  // A 20 x 20 picture whose left half is see-through, its ink over the text's right end.
  SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(half, nullptr, 0x00000000);
  SDL_Rect right{10, 0, 10, 20};
  SDL_FillRect(half, &right, 0xFF0000FF);
  IMG_SavePNG(half, (folder_ / "half.png").c_str());
  SDL_FreeSurface(half);
  // Drawn four times as wide, from x 20 to 99, the picture has its opaque half from x 60 on, over
  // the right part of a text centred at 60.
  Image& over = Solid(*canvas_, "Over", {20, 10, 80, 40}, {1, 1, 1, 1});
  over.sprite = std::make_shared<Sprite>(Sprite{"half", {}, (folder_ / "half.png").string()});
  Render();
  const std::vector<std::string> covered = FindTextFaults(ui_->DrawnBoxes());
  ASSERT_EQ(covered.size(), 1u);
  EXPECT_NE(covered[0].find("'Label'"), std::string::npos);
  EXPECT_NE(covered[0].find("is covered by 'Over'"), std::string::npos) << covered[0];
  // Shifted right by 20, the ink starts at x 80, past the end of the short text, while the
  // see-through half from 40 to 79 still overlaps it. Measuring by the whole rectangle would
  // report a fault here.
  over.Object().Rect()->SetAnchoredPosition({40, 10});
  Render();
  EXPECT_TRUE(FindTextFaults(ui_->DrawnBoxes()).empty()) << "only the see-through half lies over the text";
}

TEST_F(UiRendererTest, TextInkFollowsAlignmentAndColourTags) {
  SceneObject& label = Panel(*canvas_, "Label", {0, 0, 200, 100});
  Text& text = label.AddComponent<Text>();
  text.text = "<color=#FF0000>MM</color>";
  text.fontSize = 40;
  text.alignment = TextAnchor::MiddleRight;
  // Blue as the text's own colour shows that the tag wins; if it were ignored, no red ink would be
  // found at all.
  text.color = {0, 0, 1, 1};
  Render();
  EXPECT_GT(RedPixels({100, 0, 100, 100}), 100) << "red ink in the right half";
  EXPECT_EQ(RedPixels({0, 0, 100, 100}), 0) << "nothing in the left half";

  // The same text object is changed in place, so a composed text kept from the frame before would
  // show up as leftover red ink.
  text.text = "MM";
  text.alignment = TextAnchor::MiddleLeft;
  Render();
  int blue = 0;
  for (int x = 0; x < 100; ++x)
    for (int row = 0; row < kHeight; ++row)
      if (At(x, row).b > 150 && At(x, row).r < 50) ++blue;
  EXPECT_GT(blue, 100) << "untagged runs take the text's colour";
  EXPECT_EQ(RedPixels({0, 0, 200, 100}), 0);
}

// Ink of the outline colour (green here, so it cannot be the black background) beside red glyphs.
TEST_F(UiRendererTest, AnOutlineBordersTheGlyphsInItsColourUntilItIsRemoved) {
  SceneObject& label = Panel(*canvas_, "Label", {0, 0, 200, 100});
  Text& text = label.AddComponent<Text>();
  text.text = "MM";
  text.fontSize = 40;
  text.alignment = TextAnchor::MiddleCenter;
  text.color = {1, 0, 0, 1};
  // Counts pixels where green is strong and red weak, which leaves out the glyphs and the edge
  // pixels where the two colours mix evenly.
  auto green = [this] {
    int count = 0;
    for (int x = 0; x < kWidth; ++x)
      for (int row = 0; row < kHeight; ++row)
        if (At(x, row).g > 100 && At(x, row).r < 100) ++count;
    return count;
  };
  Render();
  const int red = RedPixels({0, 0, 200, 100});
  EXPECT_GT(red, 100);
  EXPECT_EQ(green(), 0);

  // Added after a frame without it was drawn, so the renderer has to notice a component that
  // appears later.
  Outline& outline = label.AddComponent<Outline>();
  outline.effectColor = {0, 1, 0, 1};
  outline.effectDistance = {2, -2};
  Render();
  EXPECT_GT(green(), 50) << "a border around the glyphs";
  // Only half is asked for because soft glyph edges stop counting as red: a half-covered pixel is
  // about (128, 0, 0) over black but (128, 127, 0) over the green border, and RedPixels wants red
  // 50 above green.
  EXPECT_GT(RedPixels({0, 0, 200, 100}), red / 2) << "the text stays on top";

  outline.Destroy();
  Render();
  EXPECT_EQ(green(), 0) << "a removed outline leaves no border";
}

TEST_F(UiRendererTest, AnOutlineAddedToAnImageAtRunTimeBordersItsShapeUntilItIsRemoved) {
  SceneObject& object = Panel(*canvas_, "Mark", {50, 25, 100, 50});
  object.AddComponent<Image>().color = {1, 0, 0, 1};
  auto green = [this] {
    int count = 0;
    for (int x = 0; x < kWidth; ++x)
      for (int row = 0; row < kHeight; ++row)
        if (At(x, row).g > 100 && At(x, row).r < 100) ++count;
    return count;
  };
  Render();
  const int red = RedPixels({0, 0, 200, 100});
  EXPECT_EQ(green(), 0);

  Outline& outline = object.AddComponent<Outline>();
  outline.effectColor = {0, 1, 0, 1};
  outline.effectDistance = {3, 3};
  Render();
  EXPECT_GT(green(), 100) << "a border around the image";
  // The count can be exact here, unlike for text: the image's edges lie on whole pixels, so none
  // of them blends with the border behind it.
  EXPECT_EQ(RedPixels({0, 0, 200, 100}), red) << "the image stays on top, whole";

  outline.Destroy();
  Render();
  EXPECT_EQ(green(), 0) << "a removed outline leaves no border";
}

}  // namespace
}  // namespace engine::sdl

namespace engine::sdl {
namespace {

TEST_F(UiRendererTest, ParticlesDrawAsSquaresWhereTheyAreAndLeaveNoTrail) {
  SceneObject& emitter = Panel(*canvas_, "Emitter", {20, 20, 4, 4});
  auto& system = emitter.AddComponent<ParticleSystem>();
  auto& drawn = emitter.AddComponent<UiParticleSystem>();
  drawn.color = {1, 0, 0, 1};
  drawn.particleSize = 10;
  Frames(1);
  system.Emit(1);
  std::vector<ParticleSystem::Particle> particles;
  system.GetParticles(particles);
  // With no velocity the particle stays where it is put while Frames advances the simulation.
  // GetParticles fills a copy, so the change takes effect only through SetParticles.
  particles[0].velocity = {};
  particles[0].position = {50, 50, 0};
  system.SetParticles(particles, 1);
  Frames(1);
  EXPECT_TRUE(ui_->DrawIfChanged(true));
  SDL_RenderFlush(renderer_);
  // A size of 10 centred on (50, 50) covers x and y from 45 to 54, which is 100 pixels.
  EXPECT_EQ(RedPixels({45, 45, 10, 10}), 100);

  particles[0].position = {150, 50, 0};  // far outside the emitter's rectangle
  system.SetParticles(particles, 1);
  Frames(1);
  EXPECT_TRUE(ui_->DrawIfChanged(true));
  SDL_RenderFlush(renderer_);
  // The old square is cleared only if the redrawn region takes in where the particle was as well
  // as where it is. Neither place touches the emitter's 4 x 4 rectangle, so the bounds have to
  // come from the particles.
  EXPECT_EQ(RedPixels({45, 45, 10, 10}), 0);
  EXPECT_EQ(RedPixels({145, 45, 10, 10}), 100);
}

TEST_F(UiRendererTest, OnlyWhatChangedIsDrawnAgain) {
  Image& red = Solid(*canvas_, "Red", {10, 10, 50, 30}, {1, 0, 0, 1});
  Image& blue = Solid(*canvas_, "Blue", {120, 10, 50, 30}, {0, 0, 1, 1});
  Frames(1);
  EXPECT_TRUE(ui_->DrawIfChanged(true)) << "the first frame draws";
  Frames(1);
  EXPECT_FALSE(ui_->DrawIfChanged(true)) << "an unchanged frame is not drawn";

  // A mark far from the change survives: only the changed region is drawn again.
  SDL_Rect mark{190, 0, 4, 4};
  // Painted behind the renderer's back at the top right, far from both images. Anything that draws
  // the whole frame again wipes it out.
  SDL_FillRect(surface_, &mark, SDL_MapRGB(surface_->format, 0, 255, 0));
  red.color = {1, 1, 0, 1};
  Frames(1);
  EXPECT_TRUE(ui_->DrawIfChanged(true));
  SDL_RenderFlush(renderer_);
  ExpectRgb(At(15, kHeight - 1 - 15), {255, 255, 0}, "the changed image");
  ExpectRgb(At(191, 1), {0, 255, 0}, "outside the change, untouched");

  // Two changes far apart are drawn as two regions: what lies between them stays as it was.
  SDL_Rect between{90, kHeight - 1 - 25, 4, 4};
  SDL_SetClipRect(surface_, nullptr);  // the renderer leaves its last clip on the surface
  // The mark covers x 90 to 93, between red, which ends at 59, and blue, which starts at 120. One
  // region around both changes would run from 10 to 169 and wipe it out.
  SDL_FillRect(surface_, &between, SDL_MapRGB(surface_->format, 0, 255, 0));
  red.color = {1, 0, 1, 1};
  blue.color = {0, 1, 1, 1};
  Frames(1);
  EXPECT_TRUE(ui_->DrawIfChanged(true));
  SDL_RenderFlush(renderer_);
  ExpectRgb(At(15, kHeight - 1 - 15), {255, 0, 255}, "the first change");
  ExpectRgb(At(130, kHeight - 1 - 15), {0, 255, 255}, "the second change");
  ExpectRgb(At(91, kHeight - 1 - 24), {0, 255, 0}, "between the two, untouched");

  // What goes away leaves the background; a target that loses its pixels is drawn whole.
  blue.Object().SetActive(false);
  Frames(1);
  // Passing false says the target does not keep its pixels, so a single change causes a whole
  // redraw, which also removes the mark at the top right.
  EXPECT_TRUE(ui_->DrawIfChanged(false));
  SDL_RenderFlush(renderer_);
  ExpectRgb(At(130, kHeight - 1 - 15), {0, 0, 0}, "where the hidden image was");
  ExpectRgb(At(191, 1), {0, 0, 0}, "a whole frame clears the mark");
}

TEST_F(UiRendererTest, AChangeInsideAMaskRedrawsNothingOutsideIt) {
  Image& window = Solid(*canvas_, "Window", {120, 20, 40, 40}, {0, 0, 1, 1});
  window.Object().AddComponent<Mask>().showMaskGraphic = false;
  Image& spill = Solid(window.Object(), "Spill", {-20, -20, 80, 80}, {0, 1, 0, 1});
  Render();
  // Marks a pixel beside each edge of the mask: none is drawn over again.
  SDL_SetClipRect(surface_, nullptr);
  // The marks sit one pixel outside the mask's x 120 to 159 and y 20 to 59: left, right, above and
  // below. All four are inside the child's own rectangle, so a region taken from that without the
  // mask's clip would clear them.
  const SDL_Rect marks[] = {{119, kHeight - 1 - 40, 1, 1}, {160, kHeight - 1 - 40, 1, 1},
                            {140, kHeight - 1 - 60, 1, 1}, {140, kHeight - 1 - 19, 1, 1}};
  for (const SDL_Rect& mark : marks) SDL_FillRect(surface_, &mark, SDL_MapRGB(surface_->format, 255, 255, 255));
  spill.color = {1, 0, 0, 1};
  Frames(1);
  EXPECT_TRUE(ui_->DrawIfChanged(true));
  SDL_RenderFlush(renderer_);
  ExpectRgb(At(140, kHeight - 1 - 40), {255, 0, 0}, "the change inside the mask");
  for (const SDL_Rect& mark : marks) {
    const std::string where = "beside the mask at " + std::to_string(mark.x) + ", " + std::to_string(mark.y);
    ExpectRgb(At(mark.x, mark.y), {255, 255, 255}, where.c_str());
  }
}

// Stripes one pixel apart, stretched to an odd size and cut by a mask: the first frame at that
// size must show the rows and columns the later frames (drawn from the scaled copy) show.
TEST_F(UiRendererTest, AMaskedPictureAtANewSizeLooksAsItWillOnLaterFrames) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      // Colours alternate along both rows and columns, so sampling a neighbouring source pixel in
      // either direction swaps red and blue instead of going unnoticed.
      const bool on = (x + y) % 2 == 0;
      pixels.insert(pixels.end(), {static_cast<std::uint8_t>(on ? 255 : 0), 0, static_cast<std::uint8_t>(on ? 0 : 255), 255});
    }
  auto picture = std::make_shared<Texture>(Texture{"stripes", 9, 9, pixels});
  Image& window = Solid(*canvas_, "Window", {33, 17, 41, 37}, {0, 0, 0, 1});
  window.Object().AddComponent<Mask>().showMaskGraphic = false;
  // Placed at x 26 to 86 and y 12 to 64 on the screen, the picture is cut on all four sides by the
  // mask. At 61 x 53 each source pixel is about 6.8 by 5.9, so rounding decides where one ends and
  // the next begins.
  Image& image = WithImage(Panel(window.Object(), "Stripes", {-7, -5, 61, 53}));
  image.sprite = std::make_shared<Sprite>(Sprite{"stripes", {9, 9}, {}, picture});
  Render();
  std::vector<Rgb> first;
  for (int y = 17; y < 54; ++y)
    for (int x = 33; x < 74; ++x) first.push_back(At(x, kHeight - 1 - y));
  for (int frame = 0; frame < 2; ++frame) Render();
  int differing = 0;
  std::size_t i = 0;
  for (int y = 17; y < 54; ++y)
    for (int x = 33; x < 74; ++x, ++i) {
      const Rgb now = At(x, kHeight - 1 - y);
      // Compared without slack, since a row or column off by one is what is looked for. Green is
      // skipped because it is zero in the picture and its background alike.
      if (now.r != first[i].r || now.b != first[i].b) ++differing;
    }
  EXPECT_EQ(differing, 0);
}

// A picture with see-through rows above its opaque ones moves over a panel: the panel is left
// out only under the opaque rows, drawn at the picture's own size or from its scaled copy.
TEST_F(UiRendererTest, APanelUnderAnOpaquePictureStillShowsThroughItsSeeThroughRows) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) pixels.insert(pixels.end(), {255, 0, 0, static_cast<std::uint8_t>(y < 3 ? 0 : 255)});
  auto picture = std::make_shared<Texture>(Texture{"lower_rows", 20, 10, pixels});
  Solid(*canvas_, "Panel", {10, 10, 180, 80}, {0, 0, 1, 1});
  Image& image = WithImage(Panel(*canvas_, "Picture", {40, 30, 20, 10}));
  image.sprite = std::make_shared<Sprite>(Sprite{"lower_rows", {20, 10}, {}, picture});
  for (const float scale : {1.0f, 2.0f}) {
    RectTransform& rect = *image.Object().Rect();
    rect.SetSizeDelta({20 * scale, 10 * scale});
    rect.SetAnchoredPosition({40, 30});
    Render();
    Render();  // a second frame at the size makes the scaled copy
    SDL_SetClipRect(surface_, nullptr);
    SDL_Rect around{30, kHeight - 1 - 60, 70, 40};
    // White belongs to neither the panel nor the picture, so any pixel the redraw wrongly leaves
    // out stays visible.
    SDL_FillRect(surface_, &around, SDL_MapRGB(surface_->format, 255, 255, 255));
    // A move by one pixel makes the picture's old and new places the changed region, where the
    // panel may be left out under opaque rows.
    rect.SetAnchoredPosition({41, 30});
    Frames(1);
    ASSERT_TRUE(ui_->DrawIfChanged(true));
    SDL_RenderFlush(renderer_);
    const std::string where = "drawn at " + std::to_string(static_cast<int>(scale)) + " times its size";
    // The top three source rows are see-through. At scale 1 they cover y 37 to 39 and the sample
    // is 39; at scale 2 they cover y 44 to 49 and the sample is 48. The opaque samples below are
    // at y 33 and 36.
    ExpectRgb(At(51, kHeight - 1 - static_cast<int>(30 + 9 * scale)), {0, 0, 255}, (where + ", see-through rows").c_str());
    ExpectRgb(At(51, kHeight - 1 - static_cast<int>(30 + 3 * scale)), {255, 0, 0}, (where + ", opaque rows").c_str());
    int other = 0;
    for (int y = 30; y < 30 + 10 * static_cast<int>(scale); ++y)
      for (int x = 41; x < 41 + 20 * static_cast<int>(scale); ++x) {
        const Rgb p = At(x, kHeight - 1 - y);
        const bool panel = p.r == 0 && p.g == 0 && p.b == 255, red = p.r == 255 && p.g == 0 && p.b == 0;
        // Exact colours are needed: leftover white fails, and so does a blend of picture and panel
        // along the border between see-through and opaque rows.
        if (!panel && !red) ++other;
      }
    EXPECT_EQ(other, 0) << where << ": pixels neither the panel's nor the picture's";
  }
}

// A small object whose line runs far outside its rectangle: the band is drawn where the points
// are, and a retained frame redraws it where it moved to.
TEST_F(UiRendererTest, AChangeOverAPanelRedrawsWhatThePanelLetsThrough) {
  // A picture under a panel, and a small square that changes on the panel.
  auto picture = std::make_shared<Texture>(Texture{"red", 1, 1, {255, 0, 0, 255}});
  Image& under = WithImage(Panel(*canvas_, "Under", {0, 0, 200, 100}));
  under.sprite = std::make_shared<Sprite>(Sprite{"red", {1, 1}, {}, picture});
  Image& panel = Solid(*canvas_, "Panel", {20, 20, 160, 60}, {0, 0, 1, 1});
  Image& square = Solid(*canvas_, "Square", {90, 40, 10, 10}, {0, 1, 0, 1});
  struct Case {
    float panelAlpha;
    Rgb besideTheSquare;
  };
  // An opaque panel hides the picture, so the region may be drawn from the panel up and shows pure
  // blue. At half alpha the picture must be drawn again first: half of its red plus half of the
  // blue gives about (128, 0, 127).
  for (const Case& c : {Case{1, {0, 0, 255}}, Case{0.5f, {128, 0, 127}}}) {
    panel.color.a = c.panelAlpha;
    // Draws everything with the new panel alpha, so that the square's colour is the only change
    // the next DrawIfChanged finds.
    Render();
    // A mark on the panel beside the square: a redrawn region must cover it with the panel again.
    SDL_SetClipRect(surface_, nullptr);
    SDL_Rect mark{88, kHeight - 1 - 45, 2, 3};
    SDL_FillRect(surface_, &mark, SDL_MapRGB(surface_->format, 255, 255, 255));
    square.color = {1, 1, 0, 1};
    Frames(1);
    EXPECT_TRUE(ui_->DrawIfChanged(true));
    SDL_RenderFlush(renderer_);
    const std::string where = "beside the square, panel alpha " + std::to_string(c.panelAlpha);
    // The square begins at x 90, so this pixel is just outside it; the test expects the redrawn
    // region to reach at least that far and to rebuild what lies there.
    ExpectRgb(At(89, kHeight - 1 - 44), c.besideTheSquare, where.c_str());
    ExpectRgb(At(95, kHeight - 1 - 45), {255, 255, 0}, "the changed square");
    // Back to green, so that turning yellow is a change again in the second case.
    square.color = {0, 1, 0, 1};
  }
}

TEST_F(UiRendererTest, LinesDrawABandThroughTheirPointsOutsideTheirRectangle) {
  UILineRenderer& line = Panel(*canvas_, "Line", {90, 40, 20, 20}).AddComponent<UILineRenderer>();
  line.color = {1, 0, 0, 1};
  line.lineThickness = 6;
  // The points count from (90, 40) here, so the band runs from (20, 20) to (160, 20) and then up
  // to (160, 80), nearly all of it outside the 20 x 20 rectangle.
  line.points = {{-70, -20}, {70, -20}, {70, 40}};
  Render();
  // A thickness of 6 around y 20 reaches from 17 to 23, so a strip one pixel high at y 20 is fully
  // red and the one at y 26 is empty.
  EXPECT_EQ(RedPixels({30, 20, 20, 1}), 20) << "horizontal run at y 20";
  EXPECT_EQ(RedPixels({30, 26, 20, 1}), 0) << "beside the band";
  EXPECT_EQ(RedPixels({160, 50, 1, 20}), 20) << "vertical run at x 160";
  EXPECT_EQ(RedPixels({0, 0, 200, 100}) > 0, true);

  // Moves the run to y 60 without touching the rectangle, so the changed region has to follow the
  // points for the old band to be cleared.
  line.points = {{-70, 20}, {70, 20}};
  Frames(1);
  ASSERT_TRUE(ui_->DrawIfChanged(true));
  SDL_RenderFlush(renderer_);
  EXPECT_EQ(RedPixels({30, 20, 20, 1}), 0) << "the old band is cleared";
  EXPECT_EQ(RedPixels({30, 60, 20, 1}), 20) << "the new band";

  line.color = {0, 0, 1, 1};
  line.points.clear();
  Render();
  EXPECT_EQ(RedPixels({0, 0, 200, 100}), 0) << "no points, nothing drawn";
}

}  // namespace
}  // namespace engine::sdl
