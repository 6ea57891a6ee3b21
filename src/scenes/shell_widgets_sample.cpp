/*
 * Builds a demonstration scene that shows the shell's widgets side by side, each in a captioned
 * grid cell. The entry point sets up web requests, a canvas, a status component and a top bar,
 * then three builders fill the grid with animated widgets, image and platform widgets, and dialog
 * buttons. Buttons are bound to small handlers that drive their widget, and several outcomes are
 * written to text objects through the shared status component. That component must exist before
 * the cells are built, because their handlers hold references to it. The top bar lives on a canvas
 * of its own and is built only when no instance exists yet.
 */
#include "scenes/shell_widgets_sample.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/layout_group.h"
#include "engine/particle_system.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/masthead_controller.h"
#include "lobby/particle_system_start_end.h"
#include "lobby/seasonal_image.h"
#include "poker/round/bet_denom_select_dialog.h"
#include "scenes/button_binding.h"
#include "scenes/dialog_host.h"
#include "scenes/screen_widgets.h"
#include "services/web/connection.h"
#include "services/web/network_request.h"
#include "services/web/set_canvas_group_visibility_for_connection.h"
#include "services/web/show_no_internet.h"
#include "shell/animate_image.h"
#include "shell/animation_handler.h"
#include "shell/app_constants.h"
#include "shell/app_specific_image.h"
#include "shell/app_version_text.h"
#include "shell/bouncy_graphic.h"
#include "shell/button_sheen.h"
#include "shell/coin_shower.h"
#include "shell/credit_counter.h"
#include "shell/cta_button.h"
#include "shell/dialog.h"
#include "shell/dialog_buttons.h"
#include "shell/dialog_system.h"
#include "shell/flash_sprite.h"
#include "shell/frame_animator.h"
#include "shell/game_logo.h"
#include "shell/loading_spinner.h"
#include "shell/ping_pong_move.h"
#include "shell/platform_dependent_feature.h"
#include "shell/play_animator_when_loading.h"
#include "shell/rollup_text.h"
#include "shell/scene_notes.h"
#include "shell/sparkle_animation.h"
#include "shell/zor_text_animate.h"

namespace scenes {
namespace {

using engine::SceneObject;

// Has to match the numbered frame pictures, which run from frame_00 to frame_11.
constexpr int kFramePictures = 12;
constexpr engine::Vector2 kCellSize{170, 150};
constexpr int kCaptionSize = 18;

// Names are given relative to the widgets folder, so "sheen" asks for "widgets/sheen".
std::shared_ptr<const engine::Sprite> Widget(const std::string& name) { return UiSprite("widgets/" + name); }

std::vector<std::shared_ptr<const engine::Sprite>> FramePictures() {
  std::vector<std::shared_ptr<const engine::Sprite>> pictures;
  // Single digits get a leading zero to match the picture names: 9 gives frame_09 and 10 gives
  // frame_10. The padding holds for two-digit numbers only.
  for (int i = 0; i < kFramePictures; ++i)
    pictures.push_back(Widget("frames/frame_" + std::string(i < 10 ? "0" : "") + std::to_string(i)));
  return pictures;
}

// A grid cell: its caption along the bottom and a stage for the widget above it.
SceneObject& Cell(SceneObject& grid, const std::string& name, const std::string& caption) {
  SceneObject& cell = engine::AddUiChild(grid, name + "Cell");
  cell.AddComponent<engine::Image>().sprite = UiSprite("meter");
  // Slicing stretches the middle of the picture and keeps its borders, so the frame is not
  // distorted at the cell's size.
  cell.GetComponent<engine::Image>()->type = engine::Image::Type::Sliced;
  SceneObject& label = engine::AddUiChild(cell, name + "Caption");
  engine::RectTransform& labelRect = engine::UiRect(label);
  labelRect.SetAnchors({0, 0}, {1, 0});
  labelRect.SetPivot({0.5f, 0});
  // With the anchors spanning the width, -8 makes the caption 8 narrower than the cell, 4 on each
  // side. It is 28 high, so it ends just under the stage, which starts at 30.
  labelRect.SetSizeDelta({-8, 28});
  AddText(label, caption, kCaptionSize).color = {1, 0.9f, 0.6f, 1};
  SceneObject& stage = engine::AddUiChild(cell, name + "Stage");
  engine::RectTransform& stageRect = engine::UiRect(stage);
  stageRect.SetAnchors({0, 0}, {1, 1});
  // In a cell of 170 by 150 these insets leave a stage of 158 by 114, the room that the sizes and
  // offsets below have to fit.
  stageRect.SetOffsetMin({6, 30});
  stageRect.SetOffsetMax({-6, -6});
  // Callers get the stage and not the cell, so switching the stage off or adding components to it
  // leaves the frame and caption alone.
  return stage;
}

// A child of the stage at its centre, of the given size.
SceneObject& Centred(SceneObject& stage, const std::string& name, engine::Vector2 size) {
  SceneObject& object = engine::AddUiChild(stage, name);
  engine::RectTransform& rect = engine::UiRect(object);
  // With both anchors in the middle, an anchored position set later is an offset from the stage's
  // centre, up and right being positive.
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta(size);
  return object;
}

engine::Image& Picture(SceneObject& object, const std::string& widget) {
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = Widget(widget);
  // Pictures take no raycasts, so one that overlaps a button does not swallow its presses.
  image.raycastTarget = false;
  return image;
}

// A button whose caption shrinks to fit it.
engine::Button& SmallButton(SceneObject& parent, const std::string& name, const std::string& label,
                            engine::Vector2 size) {
  // Only the size is settled here; each caller anchors the button within its own stage afterwards.
  engine::Button& button = AddButton(parent, name, label, "button_normal", size.x, size.y);
  engine::UiRect(button.Object()).SetSizeDelta(size);
  return button;
}

// The handler is stored on the button's own object and lives as long as it does. Handlers that
// capture references therefore need their targets to last as long as the button.
void Bind(engine::Button& button, std::function<void()> handler) {
  button.Object().AddComponent<ButtonBinding>().onClick = std::move(handler);
}

// The sample's dialog button: the denomination dialog, reporting the placement it was given.
class OpenSampleDialogButton : public OpenDialogButton {
public:
  // Optional: when null, the dialog still opens and only the report is skipped.
  engine::Text* placementText = nullptr;

  void OpenDialogOfType() override {
    // The sample can run without the app's start-up, so the dialog system is made sure of before
    // anything is pushed.
    EnsureDialogSystem();
    DialogSystem::Push<BetDenomSelectDialog>(DialogSystem::OpenMethod::Stack, [this](BetDenomSelectDialog& dialog) {
      // The override is applied before the name is read, so the text shows the placement in
      // effect. The callback uses this button, which must still exist when it runs.
      SetPlacementOverride(dialog);
      if (placementText) placementText->text = dialog.PlacementName();
    });
  }
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<OpenSampleDialogButton>(); }
};

// Counts what the scene's callbacks report, for the script to read.
class SampleStatus : public engine::Component {
public:
  // The texts belong to cells that are built after this component, so they start as null and each
  // writer checks them first.
  engine::Text* rollupCalls = nullptr;
  engine::Text* animationStatus = nullptr;
  engine::Text* panelStatus = nullptr;
  int rollups = 0;
  // Held next to the text its handler writes to, so the subscription and the status it refers to
  // belong to the same object.
  engine::Subscription panelClosed;

  // The count goes up even when no text is attached, so rollups stays right whether or not it is
  // shown.
  void CountRollup() {
    ++rollups;
    if (rollupCalls) rollupCalls->text = "callbacks " + std::to_string(rollups);
  }
};

// Builds a minimal controller around one clip of half a second that raises an event at its end.
// eventName serves as both the controller's name and the event's name, so it has to be the name
// the receiving component reacts to.
std::shared_ptr<engine::AnimatorController> OneShotController(const std::string& eventName, bool triggered) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = eventName;
  using C = engine::AnimatorController;
  if (triggered) {
    // The triggered form waits in a looping Idle state until doPlay is set, which is what lets a
    // button start the clip.
    controller->parameters = {{"doPlay", C::ParameterType::Trigger, 0}};
    controller->states = {{"Idle", 1, true, 1, {}}, {"Play", 0.5f, false, 1, {{0.5f, eventName, ""}}}};
    // Play can be entered from any state as soon as the trigger is set. It has no condition for
    // leaving and returns to Idle after one full pass, ready for the next trigger.
    controller->transitions = {{"Any", "Play", {{"doPlay", C::ConditionMode::If, 0}}, false, 1},
                               {"Play", "Idle", {}, true, 1}};
  } else {
    // Without a trigger the only state is also the starting one, so the clip runs by itself. With
    // no transitions and no loop, the event comes once per run.
    controller->states = {{"Intro", 0.5f, false, 1, {{0.5f, eventName, ""}}}};
  }
  return controller;
}

// On a canvas of its own: the bar keeps itself for the run, so a later load of the sample finds it
// and builds no second one.
void AddTopBar(engine::Scene& scene) {
  if (MastheadController::Instance()) return;
  SceneObject& canvas = AddPortraitCanvas(scene, "ShellWidgetsTopBar", 10);
  SceneObject& bar = engine::AddUiChild(canvas, "Masthead");
  engine::RectTransform& rect = engine::UiRect(bar);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  // The bar hangs 80 down from the top edge. The no-internet banner is given the same 80 as its
  // offset, so the two numbers have to change together.
  rect.SetSizeDelta({0, 80});
  bar.AddComponent<engine::Image>().color = {0.05f, 0.1f, 0.3f, 1};
  auto& masthead = bar.AddComponent<MastheadController>();
  SceneObject& counterObject = engine::AddUiChild(bar, "WheelCounter");
  engine::RectTransform& counterRect = engine::UiRect(counterObject);
  counterRect.SetAnchors({1, 0.5f}, {1, 0.5f});
  counterRect.SetPivot({1, 0.5f});
  counterRect.SetSizeDelta({260, 60});
  auto& counter = counterObject.AddComponent<CreditCounter>();
  // The counter and its text share one object; the text is created in this assignment, before the
  // counter is handed to the masthead.
  counter.counter = &AddText(counterObject, "1,000", 30);
  AddAppVersionText(bar, {0, 0.5f}, {0, 0});
  masthead.wheelCreditCounter = &counter;
}

// Each block below is one cell. The braces keep names such as stage and text local, so blocks can
// be moved or removed one at a time, and their order is the order in the grid.
void AddAnimatedWidgets(SceneObject& grid, SampleStatus& status) {
  {
    SceneObject& stage = Cell(grid, "Zor", "ZorTextAnimate");
    SceneObject& text = Centred(stage, "ZorText", {100, 50});
    AddText(text, "ZOR", 32);
    text.AddComponent<ZorTextAnimate>();
  }
  {
    SceneObject& stage = Cell(grid, "PingPong", "PingPongMove");
    // The two points have no picture and only mark the ends of the path. At 55 either side of the
    // centre, a coin 40 wide reaches 75, just inside the stage's half width of 79.
    SceneObject& a = Centred(stage, "PointA", {4, 4});
    engine::UiRect(a).SetAnchoredPosition({-55, 0});
    SceneObject& b = Centred(stage, "PointB", {4, 4});
    engine::UiRect(b).SetAnchoredPosition({55, 0});
    SceneObject& mover = Centred(stage, "PingPongCoin", {40, 40});
    Picture(mover, "coins/coin");
    auto& move = mover.AddComponent<PingPongMove>();
    move.a = a.Rect();
    move.b = b.Rect();
    move.faceMovementDirection = true;
  }
  {
    SceneObject& stage = Cell(grid, "Cta", "CTAButton");
    engine::Button& button = SmallButton(stage, "CtaButton", "PLAY", {130, 70});
    engine::UiRect(button.Object()).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The component sits on the stage and points to the button, instead of being added to the
    // button's own object.
    stage.AddComponent<CTAButton>().button = &button;
  }
  {
    SceneObject& stage = Cell(grid, "Sheen", "ButtonSheen");
    engine::Button& button = SmallButton(stage, "SheenButton", "BUY", {130, 70});
    engine::UiRect(button.Object()).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    SceneObject& sheen = Centred(button.Object(), "Sheen", {30, 70});
    // The button is 130 wide and the sheen 30, so at -50 the sheen covers -65 to -35 and starts
    // flush with the button's left edge.
    engine::UiRect(sheen).SetAnchoredPosition({-50, 0});
    auto& sheenImage = Picture(sheen, "sheen");
    button.Object().AddComponent<ButtonSheen>().sheen = &sheenImage;
  }
  {
    SceneObject& stage = Cell(grid, "Spinner", "LoadingSpinner");
    SceneObject& spinner = Centred(stage, "Spinner", {80, 80});
    Picture(spinner, "spinner");
    spinner.AddComponent<LoadingSpinner>();
    // Runs its animator only while a screen loads.
    spinner.AddComponent<engine::Animator>().SetController(OneShotController("Spin", false));
    spinner.AddComponent<PlayAnimatorWhenLoading>();
  }
  {
    SceneObject& stage = Cell(grid, "Sparkle", "SparkleAnimation");
    SceneObject& star = Centred(stage, "SparkleStar", {64, 64});
    auto& image = Picture(star, "sparkle");
    // Switched off while the component is added and filled, so it wakes with its image and its own
    // timings instead of the defaults.
    stage.SetActive(false);
    auto& sparkle = stage.AddComponent<SparkleAnimation>();
    sparkle.image = &image;
    sparkle.firstTime = 0.5f;
    sparkle.repeatInterval = 2.5f;
    stage.SetActive(true);
  }
  {
    SceneObject& stage = Cell(grid, "Bouncy", "BouncyGraphic");
    SceneObject& coin = Centred(stage, "BouncyCoin", {48, 48});
    engine::UiRect(coin).SetAnchoredPosition({0, -25});
    Picture(coin, "coins/coin");
    auto& bouncy = coin.AddComponent<BouncyGraphic>();
    bouncy.distance = 40;
  }
  {
    SceneObject& stage = Cell(grid, "Flash", "FlashSprite / Text");
    SceneObject& sprite = Centred(stage, "FlashingCoin", {40, 40});
    // The coin and the text sit 35 either side of the centre, so the picture and the text version
    // of the effect blink next to each other.
    engine::UiRect(sprite).SetAnchoredPosition({-35, 0});
    Picture(sprite, "coins/coin_small");
    sprite.AddComponent<FlashSprite>().startState = true;
    SceneObject& text = Centred(stage, "FlashingText", {80, 40});
    engine::UiRect(text).SetAnchoredPosition({35, 0});
    AddText(text, "NEW!", 26);
    auto& flash = text.AddComponent<FlashText>();
    flash.delay = 0.5f;
    flash.interval = 0.5f;
  }
  {
    SceneObject& stage = Cell(grid, "FrameAnimator", "FrameAnimator");
    SceneObject& frames = Centred(stage, "FrameAnimation", {80, 80});
    Picture(frames, "frames/frame_00");
    // Because enablingStartsAnimator makes enabling the trigger, the object stays off until the
    // frames and loop settings are in place. Switching it back on then starts the run.
    frames.SetActive(false);
    auto& animator = frames.AddComponent<FrameAnimator>();
    animator.Frames = FramePictures();
    animator.enablingStartsAnimator = true;
    animator.loop = true;
    animator.loopDelay = 0.5f;
    frames.SetActive(true);
  }
  {
    SceneObject& stage = Cell(grid, "AnimateImage", "AnimateImage");
    SceneObject& animated = Centred(stage, "AnimatedImage", {80, 80});
    Picture(animated, "frames/frame_00");
    auto& animate = animated.AddComponent<AnimateImage>();
    animate.animatedImages = FramePictures();
  }
  {
    SceneObject& stage = Cell(grid, "Rollup", "RollupText");
    SceneObject& text = Centred(stage, "RollupText", {160, 36});
    engine::UiRect(text).SetAnchoredPosition({0, 30});
    AddText(text, "0 COINS", 20);
    auto& rollup = text.AddComponent<RollupText>();
    SceneObject& calls = Centred(stage, "RollupCalls", {160, 24});
    engine::UiRect(calls).SetAnchoredPosition({0, 5});
    // The status component gets its text here, before the button that leads to the count is bound.
    status.rollupCalls = &AddText(calls, "callbacks 0", 16);
    engine::Button& start = SmallButton(stage, "StartRollupButton", "ROLL UP", {130, 40});
    engine::UiRect(start.Object()).SetAnchors({0.5f, 0}, {0.5f, 0});
    engine::UiRect(start.Object()).SetAnchoredPosition({0, 22});
    // The captured names are local references, but they refer to components in the scene, so the
    // handler stays valid after this function returns. Each press rolls from 0 to 1,234,567, and
    // the inner callback adds one to the count.
    Bind(start, [&rollup, &status] { rollup.StartRollup(0, 1234567, 1.0f, [&status] { status.CountRollup(); }); });
  }
  {
    SceneObject& stage = Cell(grid, "Shower", "CoinShower");
    SceneObject& shower = Centred(stage, "CoinShower", {20, 20});
    engine::UiRect(shower).SetAnchoredPosition({0, 30});
    auto& particles = shower.AddComponent<engine::ParticleSystem>();
    // One shot gives about 40 * 1.5 = 60 coins. Each lives 1.2, so at most about 48 are alive at
    // once, and at a speed of 120 each travels about 144.
    particles.duration = 1.5f;
    particles.startLifetime = 1.2f;
    particles.startSpeed = -120;
    particles.rateOverTime = 40;
    shower.AddComponent<engine::UiParticleSystem>().color = {1, 0.8f, 0.2f, 1};
    shower.AddComponent<CoinShower>().showerParticles = &particles;
    engine::Button& play = SmallButton(stage, "CoinShowerButton", "SHOWER", {130, 40});
    engine::UiRect(play.Object()).SetAnchors({0.5f, 0}, {0.5f, 0});
    engine::UiRect(play.Object()).SetAnchoredPosition({0, 22});
    // The call is static, so the button holds no pointer to the shower built above.
    Bind(play, [] { CoinShower::PlayOneShot(); });
  }
  {
    SceneObject& stage = Cell(grid, "CoinStream", "Coin stream");
    SceneObject& emitter = Centred(stage, "CoinStream", {20, 20});
    auto& particles = emitter.AddComponent<engine::ParticleSystem>();
    // This emitter needs no button: it starts by itself and keeps looping. At a rate of 4 and a
    // lifetime of 3, about 12 coins are alive at a time.
    particles.loop = true;
    particles.playOnAwake = true;
    particles.rateOverTime = 4;
    particles.startLifetime = 3;
    particles.startSpeed = 900;
    auto& drawn = emitter.AddComponent<UI3DParticleSystem>();
    drawn.Meshes = "coin";
    drawn.color = {1, 0.85f, 0.3f, 1};
    emitter.AddComponent<ParticleSystemStartEnd>();
  }
  {
    SceneObject& stage = Cell(grid, "AnimationHandler", "Animation clip");
    SceneObject& clip = Centred(stage, "AnimatedClip", {40, 40});
    engine::UiRect(clip).SetAnchoredPosition({0, 35});
    Picture(clip, "coins/coin_stack");
    // The triggered form is used so the clip rests until the button asks for it. The animator is
    // in place before the handler is added to the same object.
    clip.AddComponent<engine::Animator>().SetController(OneShotController("AnimationCease", true));
    auto& handler = clip.AddComponent<AnimationHandler>();
    SceneObject& label = Centred(stage, "AnimationStatus", {160, 24});
    engine::UiRect(label).SetAnchoredPosition({0, 2});
    status.animationStatus = &AddText(label, "idle", 16);
    // The text goes from "idle" to "complete" and nothing here sets it back, so later presses do
    // not change it.
    handler.OnAnimationComplete = [&status] {
      if (status.animationStatus) status.animationStatus->text = "complete";
    };
    engine::Button& play = SmallButton(stage, "AnimationButton", "PLAY CLIP", {130, 40});
    engine::UiRect(play.Object()).SetAnchors({0.5f, 0}, {0.5f, 0});
    engine::UiRect(play.Object()).SetAnchoredPosition({0, 22});
    Bind(play, [&handler] { handler.TriggerAnimation(); });
  }
  {
    SceneObject& stage = Cell(grid, "EndAnimation", "EndAnimation");
    SceneObject& intro = Centred(stage, "IntroClip", {60, 60});
    Picture(intro, "sparkle");
    // Uses the form without a trigger, so the clip plays unprompted and its event at the end is
    // meant for the component added next.
    intro.AddComponent<engine::Animator>().SetController(OneShotController("DisableAnimator", false));
    intro.AddComponent<EndAnimation>();
  }
}

// Takes the canvas as well as the grid, because the last block places widgets across the whole
// screen instead of in a cell.
void AddImagesAndBanners(SceneObject& canvas, SceneObject& grid) {
  {
    SceneObject& stage = Cell(grid, "Seasonal", "Seasonal images");
    SceneObject& plain = Centred(stage, "PlainButtonLabel", {150, 30});
    engine::UiRect(plain).SetAnchoredPosition({0, 30});
    AddText(plain, "NO SEASON", 18);
    // This label shares its place with the seasonal button below, so the two would overlap if both
    // were shown. It starts off and is passed to the seasonal image as a linked object.
    plain.SetActive(false);
    SceneObject& themed = Centred(stage, "SeasonalButton", {120, 40});
    engine::UiRect(themed).SetAnchoredPosition({0, 30});
    themed.AddComponent<engine::Image>().sprite = UiSprite("button_normal");
    auto& seasonal = themed.AddComponent<SeasonalImage>();
    seasonal.disableIfNoImage = true;
    seasonal.linkedObjects = {&plain};
    SceneObject& tinted = Centred(stage, "SeasonalTint", {40, 40});
    engine::UiRect(tinted).SetAnchoredPosition({-40, -20});
    Picture(tinted, "coins/coin_small");
    tinted.AddComponent<SeasonalColourImage>();
    SceneObject& text = Centred(stage, "SeasonalText", {80, 30});
    engine::UiRect(text).SetAnchoredPosition({30, -20});
    AddText(text, "GOLD", 20);
    text.AddComponent<SeasonalColourText>();
  }
  {
    SceneObject& stage = Cell(grid, "AppImages", "Per-app images");
    std::vector<AppSpecificImage::AppImageMap> everyApp;
    std::vector<AppSpecificSpriteOverride::AppSprite> overrides;
    // Counts through the enum, so it needs values that run without gaps from 0 and Brasswell as
    // the last one. A type added after Brasswell would be left out until the bound is changed.
    for (int app = 0; app <= static_cast<int>(AppType::Brasswell); ++app) {
      const auto type = static_cast<AppType>(app);
      // The picture's file name is the app type's name, so each type needs a picture of that name
      // in the apps folder.
      const auto picture = Widget("apps/" + std::string(AppTypeName(type)));
      everyApp.push_back({type, picture});
      overrides.push_back({type, picture, {0.8f, 0.8f}});
    }
    SceneObject& badge = Centred(stage, "AppBadge", {64, 64});
    engine::UiRect(badge).SetAnchoredPosition({-35, 0});
    Picture(badge, "coins/coin");
    badge.AddComponent<AppSpecificImage>().Map = everyApp;
    SceneObject& scaled = Centred(stage, "AppBadgeScaled", {64, 64});
    engine::UiRect(scaled).SetAnchoredPosition({35, 0});
    Picture(scaled, "coins/coin");
    scaled.AddComponent<AppSpecificSpriteOverride>().appSprites = overrides;
    // A picture that exists in one sibling app only.
    SceneObject& onlyOne = Centred(stage, "OneAppOnlyBadge", {30, 30});
    engine::UiRect(onlyOne).SetAnchoredPosition({0, -40});
    Picture(onlyOne, "coins/coin_small");
    // Picks a type that is never the running one: under Brasswell it is Poker, and under any other
    // app it is Brasswell. The map below thus has no entry for the current app and shows how the
    // widget behaves without a match.
    const AppType other = AppConstants::App() == AppType::Brasswell ? AppType::Poker : AppType::Brasswell;
    onlyOne.AddComponent<AppSpecificImage>().Map = {{other, Widget("apps/" + std::string(AppTypeName(other)))}};
  }
  {
    SceneObject& stage = Cell(grid, "GameLogo", "GameLogo");
    SceneObject& logo = Centred(stage, "GameLogo", {64, 64});
    engine::UiRect(logo).SetAnchoredPosition({0, 25});
    logo.AddComponent<engine::Image>();
    auto& gameLogo = logo.AddComponent<GameLogo>();
    // Only two games get a picture. Game::VL is left out on purpose for the button below, which
    // asks for a logo the list does not hold.
    gameLogo.GameLogoSprites = {{Game::SinglePlay, Widget("apps/Poker")}, {Game::Spin, Widget("apps/Spin")}};
    // Called after the list is filled, since the lookup needs its entries.
    gameLogo.SetGameLogo(Game::SinglePlay);
    engine::Button& none = SmallButton(stage, "NoLogoGameButton", "VL GAME", {130, 40});
    engine::UiRect(none.Object()).SetAnchors({0.5f, 0}, {0.5f, 0});
    engine::UiRect(none.Object()).SetAnchoredPosition({0, 22});
    Bind(none, [&gameLogo] { gameLogo.SetGameLogo(Game::VL); });
  }
  {
    SceneObject& stage = Cell(grid, "Platform", "Platform features");
    SceneObject& iosOnly = Centred(stage, "IosOnlyFeature", {140, 30});
    engine::UiRect(iosOnly).SetAnchoredPosition({0, 25});
    AddText(iosOnly, "IOS ONLY", 18);
    SceneObject& androidToo = Centred(stage, "AndroidFeature", {140, 30});
    engine::UiRect(androidToo).SetAnchoredPosition({0, -10});
    AddText(androidToo, "ANDROID TOO", 18);
    // The platform components sit on the stage and not on their targets, so disabling or
    // destroying a target does not take the component along.
    auto& hideIos = stage.AddComponent<DisableObjectWhenPlatformInvalid>();
    hideIos.featureEnabledPlatforms = {PlatformDependentFeature::Platform::Ios};
    hideIos.target = &iosOnly;
    auto& keepAndroid = stage.AddComponent<DestroyObjectWhenPlatformInvalid>();
    // Lists two platforms where the feature above lists one, so on Android the two labels should
    // differ: this one stays and "IOS ONLY" does not.
    keepAndroid.featureEnabledPlatforms = {PlatformDependentFeature::Platform::Ios,
                                           PlatformDependentFeature::Platform::Android};
    keepAndroid.target = &androidToo;
    SceneObject& amazon = Centred(stage, "AmazonStoreLink", {100, 20});
    engine::UiRect(amazon).SetAnchoredPosition({0, -40});
    auto& amazonText = AddText(amazon, "AMAZON", 14);
    auto& dropLink = stage.AddComponent<DestroyComponentWhenPlatformInvalid>();
    dropLink.featureEnabledPlatforms = {PlatformDependentFeature::Platform::Amazon};
    // Points to the text component and not its object, so where Amazon is not the platform the
    // words go but the empty object stays.
    dropLink.behaviour = &amazonText;
    SceneObject& iosTint = Centred(stage, "IosTint", {20, 20});
    engine::UiRect(iosTint).SetAnchoredPosition({60, -40});
    auto& tint = Picture(iosTint, "coins/coin_small");
    auto& offTint = stage.AddComponent<DisableComponentWhenPlatformInvalid>();
    offTint.featureEnabledPlatforms = {PlatformDependentFeature::Platform::Ios};
    // Again a single component, here the picture, which is disabled instead of destroyed.
    offTint.target = &tint;
  }
  {
    SceneObject& stage = Cell(grid, "Connection", "Connection");
    engine::Button& offline = SmallButton(stage, "GoOfflineButton", "OFFLINE", {75, 40});
    // Anchored at a quarter and three quarters of a stage 158 wide, the two buttons have centres
    // 79 apart. At 75 wide each, that leaves a gap of 4.
    engine::UiRect(offline.Object()).SetAnchors({0.25f, 0}, {0.25f, 0});
    engine::UiRect(offline.Object()).SetAnchoredPosition({0, 22});
    // Reports a failed check directly, so the offline state can be seen while the device is still
    // connected. The button beside it reports success and ends it.
    Bind(offline, [] { Connection::ReportCheck(false); });
    engine::Button& online = SmallButton(stage, "GoOnlineButton", "ONLINE", {75, 40});
    engine::UiRect(online.Object()).SetAnchors({0.75f, 0}, {0.75f, 0});
    engine::UiRect(online.Object()).SetAnchoredPosition({0, 22});
    Bind(online, [] { Connection::ReportCheck(true); });
    engine::Button& login = SmallButton(stage, "LoginButton", "LOGIN", {110, 36});
    engine::UiRect(login.Object()).SetAnchors({0.5f, 1}, {0.5f, 1});
    engine::UiRect(login.Object()).SetAnchoredPosition({0, -20});
    SceneObject& message = Centred(stage, "LoginMessage", {160, 24});
    engine::UiRect(message).SetAnchoredPosition({0, 5});
    auto& notice = stage.AddComponent<ShowNoInternetLogin>();
    notice.loginButtons = {&login};
    // The message starts empty and is filled only through the notice component, which also
    // receives the login button.
    notice.loginMessage = &AddText(message, "", 13);
  }
  {
    // Over the whole screen, under the top bar: the banner and the offline overlay.
    AddNoInternetBanner(canvas, 80);

    SceneObject& overlay = engine::AddUiChild(canvas, "OfflineOverlay");
    engine::RectTransform& overlayRect = engine::UiRect(overlay);
    overlayRect.SetAnchors({0, 0}, {1, 0});
    overlayRect.SetPivot({0.5f, 0});
    // A strip 40 high along the bottom edge. The grid's bottom inset of 50 keeps the cells clear
    // of it.
    overlayRect.SetSizeDelta({0, 40});
    overlay.AddComponent<engine::Image>().color = {0, 0, 0, 0.7f};
    AddLabel(overlay, "OfflineOverlayText", "OFFLINE: RECONNECTING", 22);
    // The group is on the strip's root, so its background and text change visibility together.
    auto& group = overlay.AddComponent<engine::CanvasGroup>();
    overlay.AddComponent<SetCanvasGroupVisibilityForConnection>().referenceGroup = &group;
  }
}

void AddDialogButtons(SceneObject& grid, SampleStatus& status) {
  SceneObject& stage = Cell(grid, "Dialogs", "Dialog buttons");
  engine::Button& open = SmallButton(stage, "OpenDialogButton", "DENOM", {130, 32});
  engine::UiRect(open.Object()).SetAnchors({0.5f, 1}, {0.5f, 1});
  engine::UiRect(open.Object()).SetAnchoredPosition({0, -18});
  // Added to the button's own object; the two fields are filled in afterwards, so they have to be
  // set before the first press.
  auto& opener = open.Object().AddComponent<OpenSampleDialogButton>();
  opener.placementOverride = "ShellWidgetsSample";
  SceneObject& placement = Centred(stage, "DialogPlacement", {160, 20});
  engine::UiRect(placement).SetAnchoredPosition({0, 12});
  opener.placementText = &AddText(placement, "", 14);

  // A panel that closes as a dialog does, by its own close button.
  SceneObject& panel = Centred(stage, "SamplePanel", {150, 36});
  engine::UiRect(panel).SetAnchoredPosition({0, -32});
  panel.AddComponent<engine::Image>().color = {0.2f, 0.3f, 0.6f, 1};
  // This dialog is built in place and never pushed through the dialog system, so closing it
  // depends only on the button wired below.
  auto& dialog = panel.AddComponent<Dialog>();
  // With no exit animation, the panel goes as soon as it is closed.
  dialog.exitTween = Dialog::ExitTween::DisappearImmediately;
  engine::Button& close = SmallButton(panel, "ClosePanelButton", "CLOSE", {110, 30});
  engine::UiRect(close.Object()).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  close.Object().AddComponent<CloseDialogButton>().dialogToClose = &dialog;
  // The status text is a child of the stage and not of the panel, so it is still visible to report
  // the closing once the panel has gone.
  SceneObject& panelStatus = Centred(stage, "PanelStatus", {160, 20});
  engine::UiRect(panelStatus).SetAnchoredPosition({0, -5});
  status.panelStatus = &AddText(panelStatus, "panel open", 14);
  // The subscription is stored in the status component its handler refers to; a subscription kept
  // in a local would end with this function.
  status.panelClosed = dialog.OnClose.Subscribe([&status] {
    if (status.panelStatus) status.panelStatus->text = "panel closed";
  });
}

}  // namespace

void BuildShellWidgetsSample(engine::Scene& scene) {
  // The sample also runs on its own, without the app's start-up object and its web requests.
  NetworkRequest::Build(scene.CreateObject("WebRequests"));
  SceneObject& canvas = AddPortraitCanvas(scene, "ShellWidgetsSample");
  canvas.AddComponent<SceneNotes>();
  SceneObject& background = engine::AddUiChild(canvas, "Background");
  engine::Stretch(background);
  background.AddComponent<engine::Image>().sprite = UiSprite("table_bg");
  // Created before the cells, whose handlers keep a reference to it. It sits on the canvas and so
  // lasts as long as the widgets below it.
  auto& status = canvas.AddComponent<SampleStatus>();
  AddTopBar(scene);

  SceneObject& grid = engine::AddUiChild(canvas, "Widgets");
  engine::RectTransform& gridRect = engine::UiRect(grid);
  gridRect.SetAnchors({0, 0}, {1, 1});
  gridRect.SetOffsetMin({10, 50});
  // The 150 at the top leaves room for the bar's 80 and for the banner beneath it.
  gridRect.SetOffsetMax({-10, -150});
  auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
  // Four columns of 170 with gaps of 3 are 689 wide. The 21 cells fill six rows, 6 * 150 + 5 * 6 =
  // 930 high, so a further row adds 156.
  layout.cellSize = kCellSize;
  layout.spacing = {3, 6};
  layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout.constraintCount = 4;
  layout.childAlignment = engine::TextAnchor::UpperCenter;

  // Cells appear in the order these calls add them. The banner and overlay join the canvas after
  // the grid, so they are drawn over it.
  AddAnimatedWidgets(grid, status);
  AddImagesAndBanners(canvas, grid);
  AddDialogButtons(grid, status);
}

}  // namespace scenes
