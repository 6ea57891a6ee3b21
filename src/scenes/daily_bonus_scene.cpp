/*
 * Builds the daily bonus panel as a tree of UI objects and hands pointers to its parts to a
 * DailyBonusController and a DailyBonusWheel. The panel starts transparent and with its input
 * blocker switched off, so at first it shows nothing and takes no presses. Once the blocker is
 * active, its swipe area passes press and release positions to the controller's current instance.
 * The build order matters: AddWheel sets controller.wheel, which AddBenefits and the skip button's
 * wiring then dereference.
 */
#include "scenes/daily_bonus_scene.h"

#include <cmath>
#include <string>

#include "economy/daily_bonus_controller.h"
#include "economy/daily_bonus_wheel.h"
#include "economy/skip_button.h"
#include "economy/vip_manager.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/pointer_events.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "scenes/screen_widgets.h"
#include "shell/screen_safe_area.h"

namespace scenes {
namespace {

// Over the lobby and its menus, under the dialogs that follow the bonus.
constexpr int kPanelSortingOrder = 90;
// The panel keeps clear of the top bar and the connection banner over it.
constexpr float kWheelSize = 500.0f;
// With 11 segments the chord is 2 * 165 * sin(16.4 degrees), about 93, while the diagonal of
// kValueBox is about 90.6. The margin is small: a shorter radius, a larger box or more segments
// can make neighbouring values overlap at some turn of the wheel.
constexpr float kValueRadius = 165.0f;
// Neighbouring values stand a chord of 2 r sin(180 / 11) apart: upright boxes this size never meet.
constexpr engine::Vector2 kValueBox{84.0f, 34.0f};
// Shared by the title's panel, its text and the skip button, which keeps the three on one line.
constexpr float kTitleY = 490.0f;
// Sets both the wheel's segment count and the angles at which the values are placed, so the two
// cannot drift apart.
constexpr int kSegments = 11;
constexpr engine::Color kPanelColour{0.05f, 0.1f, 0.25f, 1.0f};

// The panel's primary pointer, handed to the controller for the swipe.
class DailyBonusSwipeArea : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
  void OnPointerDown(engine::PointerEventData& data) override {
    // The controller is looked up at the time of the press, and the press is dropped if there is
    // none.
    if (auto* controller = DailyBonusController::instance()) controller->PointerDown(data.position);
  }
  void OnPointerUp(engine::PointerEventData& data) override {
    if (auto* controller = DailyBonusController::instance()) controller->PointerUp(data.position);
  }
};

// Turns its object against the wheel's disc, so that a value on the disc stays upright.
class UprightOnWheel : public engine::Component {
public:
  // Set after the component is added; while it is null the object keeps its rotation.
  const engine::RectTransform* disc = nullptr;
  // Turns the value upright at once rather than leaving it tilted until the first LateUpdate.
  void Start() override { LateUpdate(); }
  void LateUpdate() override {
    // The value is a direct child of the disc, so its local angle adds to the disc's: at 90
    // degrees on the disc it gets -90, which sums to 0. This holds while the disc's own parent is
    // not rotated.
    if (disc) engine::UiRect(Object()).SetLocalEulerAngles({0, 0, -disc->LocalEulerAngles().z});
  }
};

engine::SceneObject& Place(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                           engine::Vector2 size) {
  engine::SceneObject& object = engine::AddUiChild(parent, name);
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return object;
}

engine::Text& PlacedText(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                         engine::Vector2 size, std::string text, int fontSize) {
  engine::SceneObject& object = Place(parent, name, position, size);
  return AddText(object, std::move(text), fontSize);
}

// Makes one benefit row, hidden by alpha 0 and letting presses through to the swipe area. The
// caller adds the row's texts to the returned group's object, so that they fade with it.
engine::CanvasGroup& BenefitGroup(engine::SceneObject& parent, const std::string& name, float y) {
  engine::SceneObject& group = Place(parent, name, {0, y}, {kPortraitContentWidth, 90});
  auto& fade = group.AddComponent<engine::CanvasGroup>();
  fade.alpha = 0;
  fade.blocksRaycasts = false;
  return fade;
}

// The disc and the value texts turn together, while the pointer, help line and overlay hang on the
// holder and stay still.
void AddWheel(engine::SceneObject& container, DailyBonusController& controller) {
  engine::SceneObject& holder = Place(container, "DailyBonusWheel", {0, 160}, {kWheelSize, kWheelSize});
  engine::SceneObject& disc = Place(holder, "WheelDisc", {0, 0}, {kWheelSize, kWheelSize});
  auto& discImage = disc.AddComponent<engine::Image>();
  discImage.sprite = UiSprite("wheel/daily_wheel");
  discImage.raycastTarget = false;
  auto& wheel = holder.AddComponent<DailyBonusWheel>();
  wheel.wheel = &engine::UiRect(disc);
  wheel.numberSegments = kSegments;
  wheel.widescreen = ScreenSafeArea::IsWidescreen();

  // Each row's value sits on its own segment as one upright word, however the wheel has turned.
  const auto& rows = DailyBonusController::SegmentData();
  // Indexed by row, not by segment: entry i belongs to rows[i], wherever that row sits on the
  // wheel.
  wheel.optionalCustomValueTexts.resize(rows.size(), nullptr);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Sine for x and cosine for y measure the angle clockwise from the top, where the pointer
    // stands. Segment 0 lands at (0, 165) and segment 3, at about 98 degrees, near (163, -23).
    const double angle = 2 * M_PI * rows[i].segment / kSegments;
    const engine::Vector2 at{static_cast<float>(kValueRadius * std::sin(angle)),
                             static_cast<float>(kValueRadius * std::cos(angle))};
    engine::Text& value = PlacedText(disc, "WheelValue" + std::to_string(i), at, kValueBox, "", 27);
    // The font shrinks from 27 towards 14 to fit the box, and horizontal overflow keeps a long
    // value from wrapping onto a second line.
    value.resizeTextForBestFit = true;
    value.resizeTextMaxSize = 27;
    value.resizeTextMinSize = 14;
    value.horizontalOverflow = engine::Text::Overflow::Overflow;
    value.Object().AddComponent<UprightOnWheel>().disc = &engine::UiRect(disc);
    wheel.optionalCustomValueTexts[i] = &value;
  }

  engine::SceneObject& pointer = Place(holder, "WheelPointer", {0, kWheelSize / 2}, {64, 96});
  auto& pointerImage = pointer.AddComponent<engine::Image>();
  pointerImage.sprite = UiSprite("wheel/pointer");
  pointerImage.raycastTarget = false;
  wheel.pointer = &engine::UiRect(pointer);

  engine::SceneObject& help = Place(holder, "WheelHelp", {0, -kWheelSize / 2 - 30}, {kPortraitContentWidth, 50});
  AddText(help, "SWIPE THE WHEEL TO SPIN", 30);
  wheel.helpMessage = &help;

  // Added after the disc and pointer so that it darkens both. It starts invisible and is shown
  // through its group's alpha.
  engine::SceneObject& overlay = Place(holder, "WheelOverlay", {0, 0}, {kWheelSize, kWheelSize});
  auto& overlayGroup = overlay.AddComponent<engine::CanvasGroup>();
  overlayGroup.alpha = 0;
  overlayGroup.blocksRaycasts = false;
  auto& overlayImage = overlay.AddComponent<engine::Image>();
  overlayImage.color = {0, 0, 0, 0.6f};
  overlayImage.raycastTarget = false;
  wheel.overlayGroup = &overlayGroup;
  controller.wheel = &wheel;
}

// Needs controller.wheel, so AddWheel must have run. The message texts go to the wheel and the
// amounts to the controller. Rows are 90 high and 100 apart, which leaves gaps of 10; across a
// row, the message spans x -340 to -60, the streak -20 to 100 and the award 110 to 330.
void AddBenefits(engine::SceneObject& container, DailyBonusController& controller) {
  DailyBonusWheel& wheel = *controller.wheel;
  engine::CanvasGroup& ret = BenefitGroup(container, "ReturnBenefit", -170);
  wheel.returnMessage = &PlacedText(ret.Object(), "ReturnMessage", {-200, 0}, {280, 90}, "", 24);
  controller.returnStreakValue = &PlacedText(ret.Object(), "ReturnStreakValue", {40, 0}, {120, 90}, "", 36);
  controller.returnAwardValue = &PlacedText(ret.Object(), "ReturnAwardValue", {220, 0}, {220, 90}, "", 36);

  engine::CanvasGroup& friends = BenefitGroup(container, "FriendBenefit", -270);
  wheel.friendMessage = &PlacedText(friends.Object(), "FriendMessage", {-200, 0}, {280, 90}, "", 24);
  controller.friendAwardValue = &PlacedText(friends.Object(), "FriendAwardValue", {220, 0}, {220, 90}, "", 36);

  engine::CanvasGroup& spin = BenefitGroup(container, "WheelBenefit", -370);
  PlacedText(spin.Object(), "WheelCaption", {-200, 0}, {280, 90}, "WHEEL WIN", 28);
  controller.wheelAwardValue = &PlacedText(spin.Object(), "WheelAwardValue", {220, 0}, {220, 90}, "0", 36);

  engine::CanvasGroup& vip = BenefitGroup(container, "VipBenefit", -470);
  wheel.vipMessage = &PlacedText(vip.Object(), "VipMessage", {-200, 0}, {280, 90}, "", 22);
  controller.vipAwardValue = &PlacedText(vip.Object(), "VipAwardValue", {220, 0}, {220, 90}, "0", 36);
  // The wheel gets the whole VIP row as an object, while the controller holds the same row's group
  // in spinBenefits.
  wheel.vipContent = &vip.Object();

  // Listed in the order of the rows from top to bottom.
  controller.spinBenefits = {&ret, &friends, &spin, &vip};
}

}  // namespace

void BuildDailyBonusScene(engine::Scene& scene) {
  engine::SceneObject& canvas = AddPortraitCanvas(scene, "DailyBonus", kPanelSortingOrder);
  auto& panelGroup = canvas.AddComponent<engine::CanvasGroup>();
  panelGroup.alpha = 0;
  panelGroup.interactable = false;
  panelGroup.blocksRaycasts = false;

  // Added before the container so that it lies behind the panel's contents. It dims the whole
  // screen and receives the swipe.
  engine::SceneObject& blocker = engine::AddUiChild(canvas, "DailyBonusInputBlocker");
  engine::Stretch(blocker);
  blocker.AddComponent<engine::Image>().color = {0, 0, 0, 0.75f};
  blocker.AddComponent<DailyBonusSwipeArea>();
  // While inactive it leaves presses to the screens underneath.
  blocker.SetActive(false);

  engine::SceneObject& container = engine::AddUiChild(canvas, "DailyBonusContainer");
  engine::Stretch(container);
  engine::SceneObject& target = engine::AddUiChild(canvas, "DailyBonusTarget");
  engine::UiRect(target).SetAnchoredPosition({0, 0});

  auto& controller = canvas.AddComponent<DailyBonusController>();
  controller.canvasGroup = &panelGroup;
  controller.container = &engine::UiRect(container);
  controller.moveToPos = &engine::UiRect(target);
  controller.inputBlocker = &blocker;
  // The title, too, stands on the panel, not over the game's own title.
  Place(container, "TitlePanel", {0, kTitleY}, {kPortraitContentWidth, 64}).AddComponent<engine::Image>().color =
      kPanelColour;
  PlacedText(container, "DailyBonusTitle", {0, kTitleY}, {kPortraitContentWidth, 56}, "DAILY BONUS", 48);
  AddWheel(container, controller);
  // The rows under the wheel stand on the dialog's own panel, not on the table behind.
  Place(container, "Panel", {0, -365}, {kPortraitContentWidth, 500}).AddComponent<engine::Image>().color = kPanelColour;
  // The panel just added spans y -115 to -615. The rows reach down to -515 and the total line to
  // -610, so a further row needs a taller panel.
  AddBenefits(container, controller);

  engine::SceneObject& totalCaption = Place(container, "DailyBonusTotalCaption", {-200, -570}, {280, 80});
  AddText(totalCaption, "TOTAL", 36);
  controller.rollupCounter = &PlacedText(container, "DailyBonusTotal", {150, -570}, {360, 80}, "0", 48);
  // The dimming overlay built here belongs to the wheel, so the controller gets none.
  controller.overlayGroup = nullptr;

  engine::Button& skip = AddTextButton(container, "DailyBonusSkip", "SKIP", {160, 56});
  engine::UiRect(skip.Object()).SetAnchoredPosition({260, kTitleY});
  auto& skipButton = skip.Object().AddComponent<SkipButton>();
  skip.Object().SetActive(false);
  // The controller and the wheel share this one button, so a change made by either is seen by
  // both.
  controller.skipBtn = &skipButton;
  controller.wheel->skipBtn = &skipButton;

  // Kept for the run with the panel; hosts the VIP programme's waits.
  engine::AddUiChild(canvas, "VIPManager").AddComponent<VIPManager>();

  auto& source = canvas.AddComponent<engine::AudioSource>();
  controller.wheelSource = &source;
  controller.spinSound = Clip("fast_draw_3");
  controller.spinStop = Clip("hold");
  controller.rollupSound = Clip("rollup");
  controller.rollupEndSound = Clip("rollup_complete");
}

}  // namespace scenes
