/*
 * Builds a canvas holding a title, a row of cards, a button that counts its presses, and samples
 * of fading, rotation and clipped scrolling. BuildDemoScene hangs the elements under the canvas,
 * sizes them with Place, Stretch or a layout group, and attaches their components. After that the
 * scene needs no further calls from here: PressCounter hooks itself to the button when it starts
 * and rewrites the caption on a click.
 */
#include "engine/sdl/demo_scene.h"

#include <string>

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/canvas_scaler.h"
#include "engine/component.h"
#include "engine/image.h"
#include "engine/layout_group.h"
#include "engine/mask.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace engine::sdl {
namespace {

// Pins both anchors to the parent's centre, so the position is an offset from there and the size
// delta is the full size, whatever the parent measures.
RectTransform& Place(SceneObject& object, Vector2 center, Vector2 size) {
  RectTransform& rect = *object.Rect();
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetAnchoredPosition(center);
  rect.SetSizeDelta(size);
  return rect;
}

// Fills the parent with centred text. The text is no raycast target, so a press over it is left to
// the picture behind, such as the button's face.
Text& Label(SceneObject& parent, const std::string& name, const std::string& value, int size) {
  SceneObject& object = AddUiChild(parent, name);
  Stretch(*object.Rect());
  Text& text = object.AddComponent<Text>();
  text.text = value;
  text.fontSize = size;
  text.alignment = TextAnchor::MiddleCenter;
  text.raycastTarget = false;
  return text;
}

// Counts the button's presses in its caption.
class PressCounter : public Component {
public:
  Text* caption = nullptr;
  // Looks for the button on its own object, which must therefore have one by the time Start runs;
  // without it nothing is counted.
  void Start() override {
    if (auto* button = Object().GetComponent<Button>())
      subscription_ = button->onClick.Subscribe([this] {
        if (caption) caption->text = "DEALT " + std::to_string(++presses_);
      });
  }
  // The copy begins with no caption, no subscription and a count of zero, since the callback here
  // is bound to this object.
  std::unique_ptr<Component> Clone() const override { return std::make_unique<PressCounter>(); }

private:
  // Kept beside the count because the callback uses this counter through its captured pointer.
  Subscription subscription_;
  int presses_ = 0;
};

}  // namespace

void BuildDemoScene(Scene& scene) {
  SceneObject& root = scene.CreateObject("DemoCanvas");
  root.AddComponent<RectTransform>();
  root.AddComponent<Canvas>();
  CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {720, 1280};
  scaler.matchWidthOrHeight = 0.5f;

  SceneObject& background = AddUiChild(root, "Background");
  Stretch(*background.Rect());
  background.AddComponent<Image>().color = {0.05f, 0.3f, 0.15f, 1};

  SceneObject& title = AddUiChild(root, "Title");
  Place(title, {0, 520}, {680, 120});
  Label(title, "TitleText", "<b>Tresmonte</b> <color=yellow>window</color> <i>demo</i>", 48);

  SceneObject& hand = AddUiChild(root, "Hand");
  Place(hand, {0, 200}, {680, 200});
  auto& row = hand.AddComponent<HorizontalLayoutGroup>();
  // Four gaps of 10 take 40 of the row's 680 units, which leaves 640 for five cards, or 128 each
  // when shared evenly.
  row.spacing = 10;
  int index = 0;
  for (const char* card : {"As", "Kh", "Qd", "Jc", "Ts"}) {
    SceneObject& slot = AddUiChild(hand, "Card" + std::to_string(index++));
    Image& image = slot.AddComponent<Image>();
    image.sprite = Sprite::Named(card);
    image.preserveAspect = true;
  }

  SceneObject& button = AddUiChild(root, "DealButton");
  Place(button, {0, -100}, {300, 110});
  Image& face = button.AddComponent<Image>();
  face.sprite = Sprite::Named("button_deal_normal");
  face.type = Image::Type::Sliced;
  Text& caption = Label(button, "Caption", "DEAL", 40);
  caption.color = Color::Black();
  button.AddComponent<Button>();
  button.AddComponent<PressCounter>().caption = &caption;

  SceneObject& faded = AddUiChild(root, "Faded");
  Place(faded, {-200, -300}, {220, 120});
  faded.AddComponent<CanvasGroup>().alpha = 0.5f;
  faded.AddComponent<Image>().color = {0.9f, 0.2f, 0.2f, 1};
  Label(faded, "FadedText", "half seen", 28);

  SceneObject& turned = AddUiChild(root, "Turned");
  Place(turned, {200, -300}, {100, 140}).SetLocalEulerAngles({0, 0, 30});
  turned.AddComponent<Image>().sprite = Sprite::Named("back");

  SceneObject& viewport = AddUiChild(root, "ScrollView");
  Place(viewport, {0, -500}, {600, 160});
  viewport.AddComponent<Image>().color = {0, 0, 0, 0.4f};
  viewport.AddComponent<Mask>();
  SceneObject& content = AddUiChild(viewport, "Content");
  RectTransform& contentRect = *content.Rect();
  // Anchored across the full width of the viewport's top edge: a width delta of 0 means as wide as
  // the viewport, and with the pivot at the top the 400 units of height hang down from there. The
  // viewport shows 160 of them, which leaves 240 to scroll.
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.SetPivot({0.5f, 1});
  contentRect.SetSizeDelta({0, 400});
  auto& scroll = viewport.AddComponent<ScrollRect>();
  scroll.horizontal = false;
  scroll.SetContent(&contentRect);
  auto& column = content.AddComponent<VerticalLayoutGroup>();
  column.padding = {10, 10, 10, 10};
  for (int line = 0; line < 8; ++line) {
    SceneObject& entry = AddUiChild(content, "Line" + std::to_string(line));
    Text& text = entry.AddComponent<Text>();
    text.text = "Scrolling line " + std::to_string(line + 1) + " is clipped by its mask";
    text.fontSize = 28;
  }
}

}  // namespace engine::sdl
