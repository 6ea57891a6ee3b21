#include "scenes/vl_spin_screen.h"

#include <memory>
#include <string>

#include "engine/animator.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "poker/core/game_type_config.h"
#include "poker/games/multihand/vl_hand_multiplier.h"
#include "poker/games/multihand/vl_multiplier_queue.h"
#include "poker/games/reels/vl_spin_audio.h"
#include "poker/games/reels/vl_spin_bonus_controller.h"
#include "poker/games/reels/vl_spin_hand.h"
#include "poker/games/reels/vl_spin_views.h"
#include "scenes/poker_family_parts.h"
#include "scenes/screen_widgets.h"
#include "scenes/spin_screen.h"
#include "scenes/varnel_screens.h"
#include "shell/animation_handler.h"
#include "shell/game.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;
using Controller = engine::AnimatorController;

// Each hand keeps this much room at each side, so the line views of two small hands side by
// side stay clear of each other.
constexpr float kSideRoom = 16.0f;
// The next picture is this much of the current one and slides onto it at the deal.
constexpr float kNextScale = 0.7f;
constexpr float kSlideSeconds = 0.3f;
constexpr int kBigWinCredits = 250;
constexpr float kBigWinSeconds = 3.0f;
constexpr float kNagSeconds = 2.0f;

std::shared_ptr<const engine::Sprite> VarnelSprite(const std::string& name) { return FolderSprite("varnel", name); }

// A picture its animator shows and hides through "Shown" events ("1" shows it).
class AnimatedPicture : public engine::Component, public engine::AnimationEventReceiver {
public:
  engine::Image* image = nullptr;

  void OnAnimationEvent(const std::string& function, const std::string& argument) override {
    if (function == "Shown" && image) image->SetEnabled(argument == "1");
  }
};

Controller::EventKey Shown(float time, bool shown) { return {time, "Shown", shown ? "1" : "0"}; }

// A picture centred on a point of its parent, hidden until its view shows it.
engine::Image& PictureAt(SceneObject& parent, const std::string& name, Vector2 centre, Vector2 size,
                         std::shared_ptr<const engine::Sprite> sprite = nullptr) {
  SceneObject& object = AddFloatingImage(parent, name, {0.5f, 0.5f}, size);
  engine::UiRect(object).SetAnchoredPosition(centre);
  auto& image = *object.GetComponent<engine::Image>();
  image.sprite = std::move(sprite);
  image.SetEnabled(false);
  return image;
}

// A line view's glow: on while its win animation is, and once when a multiplier above 1 lands.
std::shared_ptr<const Controller> LineViewController() {
  auto controller = std::make_shared<Controller>();
  controller->name = "VLSpinLineMultiplier";
  controller->parameters = {{VLHandMultiplier::MultiplierRevealed, Controller::ParameterType::Trigger, 0},
                            {VLHandMultiplier::MultiplierVal, Controller::ParameterType::Int, 1},
                            {VLHandMultiplier::ShowWinAnimationParam, Controller::ParameterType::Bool, 0}};
  controller->states = {{"Still", 1.0f, true, 1.0f, {Shown(0.0f, false)}},
                        {"Win", 0.6f, true, 1.0f, {Shown(0.0f, true), Shown(0.3f, false)}},
                        {"Revealed", 0.5f, false, 1.0f, {Shown(0.0f, true), Shown(0.5f, false)}}};
  using Mode = Controller::ConditionMode;
  const Controller::Condition revealed{VLHandMultiplier::MultiplierRevealed, Mode::If, 0};
  // A reveal of 1 only uses up the trigger.
  controller->transitions = {
      {"Any", "Revealed", {revealed, {VLHandMultiplier::MultiplierVal, Mode::Greater, 1}}, false, 1},
      {"Any", "Still", {revealed, {VLHandMultiplier::MultiplierVal, Mode::Less, 2}}, false, 1},
      {"Still", "Win", {{VLHandMultiplier::ShowWinAnimationParam, Mode::If, 0}}, false, 1},
      {"Win", "Still", {{VLHandMultiplier::ShowWinAnimationParam, Mode::IfNot, 0}}, false, 1},
      {"Revealed", "Still", {}, true, 1}};
  controller->defaultState = "Still";
  return controller;
}

// One line's view: its glow, the current multiplier and, beside it, the next one, which slides
// over at the deal.
VLHandMultiplier& AddLineView(SceneObject& column, const std::string& name, Vector2 centre, float size) {
  SceneObject& view = engine::AddUiChild(column, name);
  view.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& rect = engine::UiRect(view);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({size, size});
  rect.SetAnchoredPosition(centre);
  engine::Image& glow = PictureAt(view, name + "Glow", {0.0f, 0.0f}, {size * 1.2f, size * 1.2f}, VarnelSprite("line_glow"));
  PictureAt(view, name + "Current", {0.0f, 0.0f}, {size, size}).Object().AddComponent<VLCurrentMultiplier>();
  PictureAt(view, name + "Next", {size * 0.85f, 0.0f}, {size * kNextScale, size * kNextScale})
      .Object()
      .AddComponent<VLMultiplierSlider>();
  view.AddComponent<AnimatedPicture>().image = &glow;
  view.AddComponent<engine::Animator>().SetController(LineViewController());
  return view.AddComponent<VLHandMultiplier>();
}

// Each reel hand's line views, one per pay line at its marker's height, and the fire round
// its reels.
void AddLineViews(const ReelHandPieces& reel) {
  SceneObject& hand = *reel.hand.object;
  const std::string prefix = reel.mainHand ? "" : hand.Name();
  const float size = reel.lineSlotHeight * 0.9f;
  SceneObject& column = engine::AddUiChild(hand, prefix + "LineMultipliers");
  column.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(column);
  auto& slide = column.AddComponent<VLMultiplierSliderConfig>();
  slide.XMove = -size * 0.85f;
  slide.Duration = kSlideSeconds;
  slide.AnimateScale = true;
  slide.ScaleTo = {1.0f / kNextScale, 1.0f / kNextScale, 1.0f};
  auto& views = hand.AddComponent<VLHandMultiplierController>();
  for (std::size_t line = 0; line < reel.lineSlots.size(); ++line) {
    const Vector2 slot = reel.lineSlots[line];
    views.HandMultipliers.push_back(&AddLineView(column, prefix + "LineMultiplier" + std::to_string(line),
                                                 {slot.x + 2.0f + size / 2, slot.y}, size));
  }
  const float reelsWidth = 2 * (reel.lineSlots.empty() ? 0.0f : reel.lineSlots.front().x);
  engine::Image& fire =
      PictureAt(hand, prefix + "WinFire", {0.0f, 0.0f},
                {reelsWidth + 12.0f, reel.lineSlotHeight * static_cast<float>(reel.lineSlots.size()) + 12.0f},
                VarnelSprite("fire_frame"));
  // The controller switches the fire's object; its picture stays on.
  fire.SetEnabled(true);
  fire.preserveAspect = false;
  hand.AddComponent<VLSpinHandFireController>().WinIndicatorFire = &fire.Object();
}

// Whether the line multipliers are earned, under the title where the Varnel hand game says it.
void AddBonusActiveImage(SceneObject& title) {
  SceneObject& object = AddFloatingImage(title, "VLSpinBonusActive", {0.5f, 0.0f}, {300.0f, 24.0f});
  engine::UiRect(object).SetPivot({0.5f, 1.0f});
  auto& image = *object.GetComponent<engine::Image>();
  auto& toggle = object.AddComponent<VLBonusActiveToggleImage>();
  toggle.ActiveSprite = VarnelSprite("bonus_active");
  toggle.InactiveSprite = VarnelSprite("bonus_inactive");
  image.sprite = toggle.InactiveSprite;
}

// The reminder flashes for two seconds each time it plays, while the maximum is in force.
std::shared_ptr<const Controller> BetNagController() {
  auto controller = std::make_shared<Controller>();
  controller->name = "VLSpinBetNag";
  controller->parameters = {{VLSpinBetNag::Active, Controller::ParameterType::Bool, 0},
                            {VLSpinBetNag::Play, Controller::ParameterType::Trigger, 0}};
  controller->states = {{"Waiting", 1.0f, true, 1.0f, {Shown(0.0f, false)}},
                        {"Playing", kNagSeconds, false, 1.0f,
                         {Shown(0.0f, true), Shown(0.4f, false), Shown(0.6f, true), Shown(kNagSeconds, false)}}};
  using Mode = Controller::ConditionMode;
  controller->transitions = {
      {"Any", "Playing", {{VLSpinBetNag::Play, Mode::If, 0}, {VLSpinBetNag::Active, Mode::If, 0}}, false, 1},
      {"Playing", "Waiting", {{VLSpinBetNag::Active, Mode::IfNot, 0}}, false, 1},
      {"Playing", "Waiting", {}, true, 1}};
  controller->defaultState = "Waiting";
  return controller;
}

// Over the title, which it hides only while it flashes.
void AddBetNag(SceneObject& canvas) {
  SceneObject& object = AddFloatingImage(canvas, "VLSpinBetNag", {0.5f, 1.0f}, {480.0f, 44.0f});
  engine::UiRect(object).SetAnchoredPosition({0.0f, -140.0f});
  auto& image = *object.GetComponent<engine::Image>();
  image.sprite = VarnelSprite("bet_nag");
  image.SetEnabled(false);
  object.AddComponent<AnimatedPicture>().image = &image;
  object.AddComponent<engine::Animator>().SetController(BetNagController());
  object.AddComponent<VLSpinBetNag>();
}

// The banner shows for three seconds, then its animator stops itself until the next big win.
void AddBigWin(SceneObject& canvas) {
  SceneObject& object = AddFloatingImage(canvas, "VLSpinBigWin", {0.5f, 0.5f}, {420.0f, 120.0f});
  auto& image = *object.GetComponent<engine::Image>();
  image.sprite = VarnelSprite("big_win");
  image.SetEnabled(false);
  object.AddComponent<AnimatedPicture>().image = &image;
  auto controller = std::make_shared<Controller>();
  controller->name = "VLSpinBigWin";
  controller->states = {
      {"BigWin", kBigWinSeconds, false, 1.0f, {Shown(0.0f, true), Shown(kBigWinSeconds, false), {kBigWinSeconds, "DisableAnimator", ""}}}};
  auto& animator = object.AddComponent<engine::Animator>();
  animator.SetController(controller);
  animator.SetEnabled(false);
  object.AddComponent<EndAnimation>();
  object.AddComponent<VLSpinBigWin>().Limit = kBigWinCredits;
}

void AddVLSpinController(const PokerScreenParts& parts, const PokerFamily& base) {
  if (base.addExtras) base.addExtras(parts);
  SceneObject& object = parts.game.AddChild("VLSpinController");
  AddVarnelMultiplierSprites(object);
  object.AddComponent<VLSpinMultiplierMapping>();
  object.AddComponent<VLSpinBonusController>();
  AddBonusActiveImage(parts.title);
  AddBetNag(parts.canvas);
  AddBigWin(parts.canvas);
}

PokerFamily MakeVLSpinFamily() {
  ReelTable table;
  table.sideRoom = kSideRoom;
  table.addHandParts = AddLineViews;
  const PokerFamily base = ReelFamily(table);
  PokerFamily family = base;
  family.sceneBase = GameName(Game::VLSpin);
  family.addAudio = [](SceneObject& o) -> GameAudio& {
    auto& audio = o.AddComponent<VLSpinAudio>();
    FillSpinAudio(audio);
    audio.MultiplierLow = Clip("bet_2");
    audio.MultiplierMid = Clip("bet_4");
    audio.MultiplierHigh = Clip("glm_multiplier_land");
    return audio;
  };
  family.addDealer = [](SceneObject& o) -> Dealer& { return o.AddComponent<VLSpinDealer>(); };
  family.addHand = [](SceneObject& o) -> Hands::Hand& {
    // The queue first, so the hand finds it when it is created.
    o.AddComponent<VLMultiplierQueue>();
    return o.AddComponent<VLSpinHand>();
  };
  family.addPaytables = [](SceneObject& holder, const BetLimits* limits) { return VarnelGameTypes(holder, limits, false); };
  family.addExtras = [base](const PokerScreenParts& parts) { AddVLSpinController(parts, base); };
  return family;
}

}  // namespace

const PokerFamily& VLSpinPokerFamily() {
  static const PokerFamily family = MakeVLSpinFamily();
  return family;
}

std::vector<PokerScreen> VLSpinScreens() {
  const PokerFamily& family = VLSpinPokerFamily();
  return {{Game::VLSpin, 3, family.sceneBase, &family}};
}

}  // namespace scenes
