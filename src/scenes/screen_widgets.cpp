/*
 * Builds the shared pieces of the screens and dialogs: sprites and sounds from the asset folder,
 * texts, buttons, meters, canvases and panels. A typical builder creates a child under the object
 * it is given, sets its rectangle and components, and returns a reference for the caller to
 * refine. Larger pieces are made of smaller ones: a text button gets its caption from
 * AddButtonLabel, which goes through AddLabel to AddText, and a titled panel rests on
 * AddDialogPanel and Column. One small component here follows the game menu's event to hide the
 * pick button.
 */
#include "scenes/screen_widgets.h"

#include <array>
#include <filesystem>

#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/canvas_scaler.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/mask.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "lobby/game_menu.h"
#include "services/web/show_no_internet.h"
#include "shell/app_audio.h"
#include "shell/app_version_text.h"
#include "poker/round/game_interface.h"
#include "poker/round/pick_button.h"
#include "shell/app_audio.h"
#include "shell/app_version_text.h"

namespace scenes {
namespace {

// The part of a meter's picture inside its rim, as fractions of its size.
constexpr engine::Vector2 kMeterWindow{0.1f, 0.16f};
// The largest size of a captioned button's label; AddButtonLabel lets it shrink from here.
constexpr int kButtonFontSize = 24;
// Room between a button's label and the edges of its face.
constexpr float kButtonInset = 10.0f;

// Pass a relative path such as sprites/ui/table_bg.png: joining with an absolute one would drop
// the asset folder.
std::filesystem::path AssetPath(const std::string& relative) {
  return std::filesystem::path(engine::Content::AssetDirectory()) / relative;
}

// Hides its object, and lets presses through it, while the game menu is open: a development
// control over the game that would cover the top bar's buttons.
class HiddenWhileGameMenuOpen : public engine::Component {
public:
  // Reads the menu's present state as well as subscribing, since the event tells of changes alone.
  // Where no menu exists it counts as closed, and the object shows.
  void Start() override {
    Show(!(GameMenu::Instance() && GameMenu::Instance()->IsOpen()));
    menuChanged_ = GameMenu::OnStateChanged().Subscribe([this](bool open) { Show(!open); });
  }

private:
  // Hides through the CanvasGroup and leaves the object active. Alpha 0 alone would leave an
  // invisible button that still takes presses, so the two flags change with it. Without a
  // CanvasGroup on the same object this does nothing.
  void Show(bool shown) {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
  }

  engine::Subscription menuChanged_;
};

}  // namespace

// name is what the sprite is called and file is what it is read from. Folder ui, name table_bg and
// an empty file give sprites/ui/table_bg.png. Each call makes a new sprite, so a caller that needs
// one picture many times should keep the pointer.
std::shared_ptr<const engine::Sprite> FolderSprite(const std::string& folder, const std::string& name,
                                                   const std::string& file) {
  return std::make_shared<engine::Sprite>(
      engine::Sprite{name, {}, AssetPath("sprites/" + folder + "/" + (file.empty() ? name : file) + ".png").string()});
}

std::shared_ptr<const engine::Sprite> UiSprite(const std::string& name) { return FolderSprite("ui", name); }

std::vector<std::shared_ptr<const engine::Sprite>> DenomSprites() {
  static constexpr std::array<int, 10> kDenoms{1, 5, 10, 25, 50, 100, 500, 1000, 2500, 10000};
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
  for (int denom : kDenoms) {
    // Values are in cents: below 100 the file is named in cents, from there in whole dollars. So
    // 25 gives 25c, 100 gives 1dollar and 2500 gives 25dollar. The division drops any remainder,
    // so a value such as 150 would share the file of 100.
    const std::string file =
        denom < 100 ? std::to_string(denom) + "c" : std::to_string(denom / 100) + "dollar";
    sprites.push_back(std::make_shared<engine::Sprite>(engine::Sprite{
        GameInterface::DenomImageName(denom), {}, AssetPath("sprites/ui/denom/" + file + ".png").string()}));
  }
  return sprites;
}

// The length is taken from the WAV file itself, so it follows the sound when the file is replaced.
std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
  const std::string path = AssetPath("sounds/" + name + ".wav").string();
  return engine::AudioClip::Create(name, engine::AudioClip::WavLength(path), path);
}

engine::SceneObject& AddNoInternetBanner(engine::SceneObject& canvas, float topOffset) {
  engine::SceneObject& banner = engine::AddUiChild(canvas, "NoInternet");
  engine::RectTransform& rect = engine::UiRect(banner);
  // Anchored along the whole top edge with a width delta of 0, so the banner is as wide as its
  // canvas. With the pivot on its top edge, an offset of 64 makes it cover 64 to 108 below the
  // canvas's top.
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetAnchoredPosition({0, -topOffset});
  rect.SetSizeDelta({0, kBannerHeight});
  engine::SceneObject& background = engine::AddUiChild(banner, "NoInternetBackground");
  engine::Stretch(background);
  background.AddComponent<engine::Image>().color = {0.6f, 0.05f, 0.05f, 0.9f};
  engine::SceneObject& message = engine::AddUiChild(banner, "NoInternetMessage");
  engine::Stretch(message);
  AddText(message, "NO INTERNET CONNECTION", 26);
  // The component sits on the banner, which stays active, and switches the two children. Hiding
  // the banner object itself would stop the component along with it.
  auto& show = banner.AddComponent<ShowNoInternet>();
  show.background = &background;
  show.noInternetMessage = &message;
  background.SetActive(false);
  message.SetActive(false);
  return banner;
}

engine::SceneObject& AddAppVersionText(engine::SceneObject& parent, engine::Vector2 anchor, engine::Vector2 position) {
  engine::SceneObject& version = engine::AddUiChild(parent, "VersionText");
  engine::RectTransform& rect = engine::UiRect(version);
  rect.SetAnchors(anchor, anchor);
  // The pivot takes the anchor's height, so the box stays on the inner side of the edge: anchored
  // at the bottom (0) it reaches upwards, at the top (1) downwards.
  rect.SetPivot({0, anchor.y});
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta({200, 50});
  AddText(version, "", 24, engine::TextAnchor::MiddleLeft);
  version.AddComponent<AppVersionText>();
  return version;
}

void AddAppAudio(engine::SceneObject& audio) {
  // One AppAudio serves the whole app; a second one is not added when a screen opens after another
  // has made it.
  if (AudioController::Find<AppAudio>()) return;
  auto& app = audio.AddComponent<AppAudio>();
  app.click = Clip("click");
  app.betMax = Clip("bet_max");
}

engine::Text& AddText(engine::SceneObject& object, std::string text, int size, engine::TextAnchor alignment) {
  auto& label = object.AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = size;
  label.alignment = alignment;
  // Texts lie over buttons and panels, so they let the pointer through to what is beneath.
  label.raycastTarget = false;
  return label;
}

// Nests three objects: the box with mask and scroll, a content column inside it, and the text line
// in that. The box must have its final height before the call, because that height is read once as
// the content's minimum and does not follow later changes.
engine::Text& AddScrollingText(engine::SceneObject& box, const std::string& name, std::string text, int size) {
  // Takes the drags that scroll it, drawing nothing itself.
  box.AddComponent<engine::Image>().color = {0, 0, 0, 0};
  box.AddComponent<engine::Mask>().showMaskGraphic = false;
  auto& scroll = box.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  engine::SceneObject& content = engine::AddUiChild(box, name + "Content");
  engine::RectTransform& contentRect = engine::UiRect(content);
  // Pinned to the box's top edge with its pivot there, so a growing text extends downwards and
  // starts at its first line.
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.SetPivot({0.5f, 1});
  contentRect.SetSizeDelta({0, 0});
  auto& column = Column(content, 0, engine::TextAnchor::MiddleCenter);
  // Gives the line the column's full width, which is where the text wraps.
  column.childForceExpandWidth = true;
  // At least the box's height, so a short text sits in its middle.
  content.AddComponent<engine::LayoutElement>().minHeight = engine::UiRect(box).Height();
  // The content becomes as high as the text, but not less than the minimum above. In a box 300
  // high, a text of 120 gives 300 and nothing to scroll, and one of 900 leaves 600 to scroll.
  content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll.SetContent(&contentRect);
  engine::SceneObject& line = engine::AddUiChild(content, name);
  engine::Text& label = AddText(line, std::move(text), size);
  label.supportRichText = false;
  return label;
}

engine::SceneObject& AddPlacedChild(engine::SceneObject& parent, const std::string& name, engine::Vector2 centre,
                                    engine::Vector2 size) {
  engine::SceneObject& object = engine::AddUiChild(parent, name);
  // Without this a layout group on the parent would overwrite the position and size set below.
  object.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(centre);
  return object;
}

engine::Text& AddLabel(engine::SceneObject& parent, const std::string& name, std::string text, int size) {
  engine::SceneObject& object = engine::AddUiChild(parent, name);
  engine::Stretch(object);
  return AddText(object, std::move(text), size);
}

engine::Button& AddTextButton(engine::SceneObject& parent, const std::string& name, const std::string& text,
                              engine::Vector2 size) {
  engine::SceneObject& object = engine::AddUiChild(parent, name);
  // The size is given twice: as a preferred size for a parent with a layout group, and as the
  // rectangle's own size for a parent without one.
  engine::AddPreferredSize(object, size.x, size.y);
  engine::UiRect(object).SetSizeDelta(size);
  object.AddComponent<engine::Image>().sprite = engine::Sprite::Named("button_normal");
  auto& button = object.AddComponent<engine::Button>();
  // One line inside the face: a long caption shrinks rather than wraps past the button.
  AddButtonLabel(object, "Label", text, 30);
  return button;
}

// Takes the stretched label of AddLabel and pulls it in by 10 on both sides, so a button 240 wide
// leaves 220 for the words. size is the largest font size and 12 the smallest, so size should not
// be below 12.
engine::Text& AddButtonLabel(engine::SceneObject& button, const std::string& name, std::string text, int size) {
  engine::Text& label = AddLabel(button, name, std::move(text), size);
  engine::RectTransform& rect = engine::UiRect(label.Object());
  rect.SetOffsetMin({kButtonInset, 0});
  rect.SetOffsetMax({-kButtonInset, 0});
  label.horizontalOverflow = engine::Text::Overflow::Overflow;
  label.resizeTextForBestFit = true;
  label.resizeTextMaxSize = size;
  label.resizeTextMinSize = 12;
  return label;
}

// The result holds references to components of the new button, so it must not be used after that
// button is destroyed.
CaptionedButton AddCaptionedButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                                   const std::string& sprite, float width, float height) {
  engine::SceneObject& object = engine::AddUiChild(parent, name);
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = UiSprite(sprite);
  image.type = engine::Image::Type::Sliced;
  engine::AddPreferredSize(object, width, height);
  auto& button = object.AddComponent<engine::Button>();
  return {button, AddButtonLabel(object, "Label", label, kButtonFontSize)};
}

engine::Button& AddButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                          const std::string& sprite, float width, float height) {
  return AddCaptionedButton(parent, name, label, sprite, width, height).button;
}

// Expand scales by the smaller of the two ratios to the 720x1280 reference. A 1440x1920 window has
// ratios 2 and 1.5, so it scales by 1.5 and the canvas measures 960x1280: the extra width becomes
// margin and nothing is cut off.
engine::SceneObject& AddPortraitCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
  engine::SceneObject& canvasObject = scene.CreateObject(name);
  engine::UiRect(canvasObject);
  canvasObject.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
  scaler.referenceResolution = kPortraitReference;
  scaler.screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  return canvasObject;
}

engine::SceneObject& AddPortraitTable(engine::Scene& scene, const std::string& canvasName, float spacing,
                                      engine::RectOffset padding, engine::SceneObject** backgroundObject) {
  engine::SceneObject& canvasObject = AddPortraitCanvas(scene, canvasName);

  // Created before the content, so it is drawn behind it.
  engine::SceneObject& background = engine::AddUiChild(canvasObject, "Background");
  if (backgroundObject) *backgroundObject = &background;
  engine::Stretch(background);
  background.AddComponent<engine::Image>().sprite = UiSprite("table_bg");

  engine::SceneObject& content = engine::AddUiChild(canvasObject, "Content");
  engine::Stretch(content);
  Column(content, spacing, engine::TextAnchor::UpperCenter).padding = padding;
  return content;
}

void AddPickButton(engine::SceneObject& canvas) {
  // On a canvas of its own over the achievement banners, which would hide it for seconds at a time,
  // and under the dialogs. Narrow, in the top left corner: left of a banner's texts and clear of the
  // game menu's GAMES button in the other corner; hidden while the menu and its top bar are open.
  constexpr int kPickSortingOrder = 95;
  engine::Scene* scene = canvas.GetScene();
  // Inside a scene each call makes a new canvas, so call this once per screen.
  engine::SceneObject& parent = scene ? AddPortraitCanvas(*scene, "PickCanvas", kPickSortingOrder) : canvas;
  engine::SceneObject& open = engine::AddUiChild(parent, "PickButton");
  engine::RectTransform& openRect = engine::UiRect(open);
  openRect.SetAnchors({0, 1}, {0, 1});
  openRect.SetPivot({0, 1});
  openRect.SetSizeDelta({60, 40});
  openRect.SetAnchoredPosition({4, -4});
  open.AddComponent<engine::Image>().sprite = UiSprite("button_normal");
  open.AddComponent<engine::Button>();
  AddLabel(open, "Label", "PICK", 16);
  open.AddComponent<PickButton>();
  // HiddenWhileGameMenuOpen works through this group, so the two belong together.
  open.AddComponent<engine::CanvasGroup>();
  open.AddComponent<HiddenWhileGameMenuOpen>();
}

engine::SceneObject& AddDialogRoot(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject& root = engine::AddUiChild(parent, name);
  engine::Stretch(root);
  return root;
}

// The panel keeps the given size and does not grow with its children: their heights, the gaps and
// the padding have to fit into size.y.
engine::SceneObject& AddDialogPanel(engine::SceneObject& root, engine::Vector2 size, engine::Color colour, float spacing,
                                    engine::RectOffset padding) {
  engine::SceneObject& panel = engine::AddUiChild(root, "Panel");
  engine::RectTransform& rect = engine::UiRect(panel);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta(size);
  panel.AddComponent<engine::Image>().color = colour;
  Column(panel, spacing, engine::TextAnchor::UpperCenter).padding = padding;
  return panel;
}

engine::SceneObject& AddTitledDialogPanel(engine::SceneObject& root, engine::Vector2 size, const std::string& title) {
  // With 30 of padding on either side, the title's 560 fills a panel 620 wide exactly; a narrower
  // panel has less room than the title asks for.
  constexpr float kTitleWidth = 560.0f;
  engine::SceneObject& panel = AddDialogPanel(root, size, kDialogPanelColour, 14, {30, 30, 24, 24});
  // The area carries the preferred size that the column reads, and the label stretches over it.
  engine::SceneObject& titleArea = engine::AddUiChild(panel, "TitleArea");
  engine::AddPreferredSize(titleArea, kTitleWidth, 70);
  AddLabel(titleArea, "Title", title, 32);
  return panel;
}

// size is the font size and box the room the column is asked for. The font does not shrink here,
// so a long text needs a box high enough for its wrapped lines.
engine::Text& AddPanelLine(engine::SceneObject& panel, const std::string& name, std::string text, int size,
                           engine::Vector2 box) {
  engine::SceneObject& line = engine::AddUiChild(panel, name);
  engine::AddPreferredSize(line, box.x, box.y);
  return AddText(line, std::move(text), size);
}

// Both expand flags are off, so spare room stays at the end and is not shared out among the
// children.
engine::VerticalLayoutGroup& Column(engine::SceneObject& object, float spacing, engine::TextAnchor alignment) {
  auto& column = object.AddComponent<engine::VerticalLayoutGroup>();
  column.spacing = spacing;
  column.childAlignment = alignment;
  column.childForceExpandWidth = false;
  column.childForceExpandHeight = false;
  return column;
}

// The caption takes the upper part of the window and the value the lower. In the 220x90 meter the
// window is 176 wide, the caption about 26 high and the value about 34.
engine::Text& Meter(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                    const std::string& sprite, engine::Text** captionText) {
  engine::SceneObject& meter = engine::AddUiChild(parent, name);
  engine::AddPreferredSize(meter, 220.0f, 90.0f);
  // Sliced: a wide meter (a tablet's) keeps its rim's width instead of stretching it.
  auto& frame = meter.AddComponent<engine::Image>();
  frame.sprite = UiSprite(sprite);
  frame.type = engine::Image::Type::Sliced;
  // Both lines sit inside the meter's window, clear of its rim; long numbers shrink to fit.
  auto inside = [&meter](const std::string& objectName, std::string text, int size, float bottom,
                         float top) -> engine::Text& {
    engine::Text& label = AddLabel(meter, objectName, std::move(text), size);
    // The label's offsets are zero after stretching, so moving the anchors alone sizes it, and it
    // keeps its share when a layout resizes the meter.
    engine::UiRect(label.Object()).SetAnchors({kMeterWindow.x, bottom}, {1.0f - kMeterWindow.x, top});
    label.horizontalOverflow = engine::Text::Overflow::Overflow;
    label.resizeTextForBestFit = true;
    label.resizeTextMaxSize = size;
    label.resizeTextMinSize = 8;
    return label;
  };
  const float bottom = kMeterWindow.y, top = 1.0f - kMeterWindow.y;
  // Without a caption the value gets the window's full height and a larger font. captionText is
  // left unwritten on this path, so the caller should set its pointer to null beforehand.
  if (caption.empty()) return inside(name + "Text", "", 30, bottom, top);
  engine::Text& captionLabel = inside(name + "Label", caption, 17, 0.55f, top);
  if (captionText) *captionText = &captionLabel;
  return inside(name + "Text", "", 28, bottom, 0.54f);
}

}  // namespace scenes
