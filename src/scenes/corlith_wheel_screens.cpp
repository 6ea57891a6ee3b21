/*
 * Builds the landscape and portrait screens of the hundred-hand game with the wheel bonus. It
 * starts from a copy of the plain hundred-hand family and replaces the builders for sound, dealer,
 * hands, bets, panel, states and the hand area. The bonus itself is built by the family's extras
 * step, which needs the finished panel, canvas and title row; it adds a layer over the canvas and
 * hands the wheel, badges, overlay and message line to one bonus controller. Helpers return
 * references to components that their scene objects own, and the pointers wired between components
 * rely on those objects staying in the scene. A single portrait flag chooses between the two
 * layouts.
 */
#include "scenes/corlith_wheel_screens.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/content.h"
#include "engine/event.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/mask.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/selectable.h"
#include "engine/text.h"
#include "poker/games/multihand/corlith_panel.h"
#include "poker/games/multihand/corlith_round.h"
#include "poker/games/multihand/drag_to_spin_wheel.h"
#include "poker/games/multihand/hundred_wheel_audio.h"
#include "poker/games/multihand/hundred_wheel_bonus_controller.h"
#include "poker/games/multihand/hundred_wheel_config.h"
#include "poker/games/multihand/hundred_wheel_multipliers.h"
#include "poker/games/multihand/hundred_wheel_overlay.h"
#include "poker/games/multihand/hundred_wheel_round.h"
#include "poker/games/multihand/hundred_wheel_stage.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "scenes/corlith_screens.h"
#include "scenes/poker_family_parts.h"
#include "scenes/screen_widgets.h"
#include "shell/game.h"
#include "shell/number_images.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;

constexpr int kHundredHands = 100;
// One credit a hand buys the wheel bonus.
constexpr std::int32_t kWheelBonusBetPerHand = 1;
// The side of the square disc. The ticker's height and the sparks' area are derived from it, so
// they follow when it changes.
constexpr float kWheelSize = 480.0f;
// The title row's BUY at its left end.
constexpr float kBuyButtonWidth = 120.0f;
// Used for both the numbers and the sparks, so that a spark appears on its number. The disc's own
// radius is 240, which leaves the numbers inside its edge.
constexpr float kSegmentNumberRadius = 170.0f;
constexpr int kRows = 10;
constexpr int kResultClips = 13;
// A spark's reveal point and end, and a badge sparkle's length.
constexpr float kSparkReveal = 0.4f;
constexpr float kSparkLength = 0.8f;
constexpr float kSparkleLength = 1.0f;

std::shared_ptr<const engine::Sprite> WheelSprite(const std::string& name) { return FolderSprite("wheel_bonus", name); }

// The index in the list is the digit itself, so a digit can be used to pick its image: entry 7 for
// black is "digit_black_7". The ten must stay in this order.
std::vector<std::shared_ptr<const engine::Sprite>> Digits(const std::string& colour) {
  std::vector<std::shared_ptr<const engine::Sprite>> digits;
  for (int d = 0; d < 10; ++d) digits.push_back(WheelSprite("digit_" + colour + "_" + std::to_string(d)));
  return digits;
}

// The child opts out of its parent's layout, so the size and position given here hold even under a
// row or column. Children that a layout should arrange are added with AddUiChild instead.
SceneObject& Child(SceneObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 position = {}) {
  SceneObject& child = engine::AddUiChild(parent, name);
  engine::RectTransform& rect = engine::UiRect(child);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  child.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  return child;
}

// For decoration: it takes no pointer input, so presses reach what lies beneath. Without a sprite
// name the result is a plain block of the colour.
engine::Image& Picture(SceneObject& object, Color colour, const std::string& sprite = {}) {
  auto& image = object.AddComponent<engine::Image>();
  image.color = colour;
  image.raycastTarget = false;
  if (!sprite.empty()) image.sprite = UiSprite(sprite);
  return image;
}

// Makes a controller with a single state. The events are given as strings that the compiler does
// not check, so a name here must change together with the method it is meant to reach.
std::shared_ptr<const engine::AnimatorController> OneShot(const std::string& name, float length,
                                                          std::vector<engine::AnimatorController::EventKey> events) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  controller->states.push_back({name, length, false, 1.0f, std::move(events)});
  return controller;
}

// The digit images are ordinary children without the layout opt-out, because the row is what sizes
// and places them. They are stored in the order they are created, and the count given is the
// number of digit places there will be.
NumberImages& AddNumber(SceneObject& parent, const std::string& name, engine::Vector2 size, int digits) {
  SceneObject& object = Child(parent, name, size);
  auto& number = object.AddComponent<NumberImages>();
  auto& row = engine::AddRow(object, 2.0f);
  row.childControlWidth = true;
  row.childControlHeight = true;
  row.childForceExpandWidth = true;
  row.childForceExpandHeight = true;
  // The starting set; the wheel configuration also carries black and red digits.
  number.sprites = Digits("yellow");
  for (int d = 0; d < digits; ++d) {
    SceneObject& digit = engine::AddUiChild(object, name + "Digit" + std::to_string(d));
    auto& image = digit.AddComponent<engine::Image>();
    // The row stretches each cell to fill the space, and this keeps the digit from being distorted
    // with it.
    image.preserveAspect = true;
    image.raycastTarget = false;
    number.images.push_back(&image);
  }
  return number;
}

// The wheel, its ticker, swipe hint, sparks and tap target, on the object that slides.
HundredWheelController& AddWheelStage(SceneObject& layer, bool portrait) {
  // What has to slide with the wheel goes under this object. The spark template goes under the
  // layer instead and does not move with it.
  SceneObject& moving = Child(layer, "WheelObjects", {720.0f, 600.0f});
  SceneObject& jam = Child(moving, "WheelJam", {720.0f, 600.0f});
  // Invisible but still a target for taps, which is why it is not made with Picture: that would
  // switch pointer input off.
  jam.AddComponent<engine::Image>().color = Color::Clear();
  jam.AddComponent<HundredWheelJammable>();

  SceneObject& wheelObject = Child(moving, "Wheel", {kWheelSize, kWheelSize});
  // Also made without Picture, since the wheel has to receive the drag.
  wheelObject.AddComponent<engine::Image>().sprite = UiSprite("wheel/daily_wheel");
  auto& wheel = wheelObject.AddComponent<DraggableWheel>();
  // Segment 0 of the disc art is centred at the top at rest: resting at targetPositions[i]
  // brings segment i under the ticker, and the numbers sit on their own segments.
  const float segment = 360.0f / static_cast<float>(wheel.numberOfSegments);
  // Both offsets come from the segment count, so they follow if it changes. With 12 segments, for
  // example, one spans 30 degrees, this offset is -15 and the number offset is 90 - 60 = 30.
  wheel.segmentAngleOffset = -segment / 2.0f;
  wheel.segmentNumberAngleOffset = 90.0f - 2.0f * segment;
  wheel.segmentNumberOffset = kSegmentNumberRadius;
  wheel.segmentNumberSize = {26.0f, 110.0f};

  // The position is 240 + 20 = 260 above the wheel's centre. With the pivot at its top edge the
  // 72-high ticker reaches down to 188, so it overlaps the rim, which is at 240, by 52.
  SceneObject& ticker = Child(moving, "Ticker", {48.0f, 72.0f}, {0.0f, kWheelSize / 2.0f + 20.0f});
  engine::UiRect(ticker).SetPivot({0.5f, 1.0f});
  Picture(ticker, Color::White(), "wheel/pointer");
  wheel.ticker = &ticker;

  // On the hub, clear of the hands' labels under the wheel.
  SceneObject& hint = Child(moving, "SwipeHint", {76.0f, 30.0f});
  AddText(hint, "SWIPE", 18).color = Color::Black();
  wheel.swipeAnimation = &hint;

  SceneObject& sparksObject = Child(moving, "SegmentSparks", {kWheelSize, kWheelSize});
  auto& sparks = sparksObject.AddComponent<HundredWheelSegmentSparks>();
  sparks.radius = kSegmentNumberRadius;
  SceneObject& spark = Child(layer, "SparkTemplate", {36.0f, 36.0f});
  Picture(spark, Color{1.0f, 0.95f, 0.5f, 1.0f});
  // The reveal event comes at 0.4 s, halfway through, and the completion event at the end of the
  // 0.8 s.
  spark.AddComponent<engine::Animator>().SetController(
      OneShot("Spark", kSparkLength, {{kSparkReveal, "OnRevealPointExternal", ""}, {kSparkLength, "OnCompleteExternal", ""}}));
  sparks.sparkTemplate = &spark.AddComponent<HundredWheelSegmentSparkAnimationListener>();
  // Switched off after its animator and listener are in place, so the template itself does not
  // show or play on the screen.
  spark.SetActive(false);

  // The portrait controller converts to the base type, so both branches give a reference to the
  // component just added and nothing is copied.
  HundredWheelController& stage = portrait ? layer.AddComponent<HundredWheelController_Portrait>()
                                           : layer.AddComponent<HundredWheelController>();
  stage.wheelObjects = &moving;
  stage.wheel = &wheel;
  stage.sparkles = &sparks;
  // Portrait puts the wheel at the height the controller itself holds, so the starting place and
  // the controller's value cannot drift apart. Landscape leaves it at the centre.
  if (portrait) engine::UiRect(moving).SetAnchoredPosition({0.0f, stage.onScreenY});
  return stage;
}

// Returns the object and not its text, because the overlay is given whole objects and the awarded
// message gets a number added under it.
SceneObject& AddMessageObject(SceneObject& parent, const std::string& name, const std::string& text, int size) {
  SceneObject& object = Child(parent, name, {640.0f, 80.0f});
  AddText(object, text, size);
  return object;
}

// Shows the veil while the bonus round plays.
class WheelBonusVeil : public engine::Component {
public:
  // Must be a different object from the one carrying this component. Hiding the veil would
  // otherwise disable the component too, drop its subscription, and leave nothing to show the veil
  // again.
  SceneObject* veil = nullptr;

  void OnEnable() override {
    // The event's flag is passed straight on: true shows the veil and false hides it.
    round_ = HundredWheelBonusController::OnBonusRound.Subscribe([this](bool on) {
      if (veil) veil->SetActive(on);
    });
  }
  // Ends the subscription, whose callback holds a pointer to this component, so the event cannot
  // call it while disabled or after it is gone. OnEnable subscribes afresh.
  void OnDisable() override { round_.Reset(); }

private:
  engine::Subscription round_;
};

HundredWheelOverlay& AddOverlay(SceneObject& layer) {
  SceneObject& object = Child(layer, "WheelOverlay", {720.0f, 1280.0f});
  SceneObject& burst = Child(object, "Burst", {640.0f, 640.0f});
  Picture(burst, Color{1.0f, 0.85f, 0.2f, 0.35f});
  SceneObject& awarded = AddMessageObject(object, "WheelFeatureAwarded", "HANDS WON THE WHEEL FEATURE", 34);
  auto& awardedMessage = awarded.AddComponent<WheelFeatureAwardedMessage>();
  awardedMessage.numAwarded = &AddNumber(awarded, "NumAwarded", {120.0f, 60.0f}, 3);
  // Raises the count 70 above the centre of its caption, so the number stands over the words and
  // not on them.
  engine::UiRect(awardedMessage.numAwarded->Object()).SetAnchoredPosition({0.0f, 70.0f});
  SceneObject& triggered = AddMessageObject(object, "WheelTriggered", "WHEEL BONUS!", 48);
  SceneObject& boost = Child(object, "BoostMultiplier", {320.0f, 160.0f});
  // Starts without a sprite; the pictures it can show are listed in boostImages below.
  auto& boostImage = boost.AddComponent<engine::Image>();
  boostImage.raycastTarget = false;
  boostImage.preserveAspect = true;
  SceneObject& goodLuck = AddMessageObject(object, "BoostGoodLuck", "GOOD LUCK!", 48);
  SceneObject& winContainer = Child(object, "WheelWinContainer", {400.0f, 120.0f});
  Picture(winContainer, Color{0.1f, 0.05f, 0.2f, 0.85f});

  auto& overlay = object.AddComponent<HundredWheelOverlay>();
  overlay.burst = &burst;
  overlay.wheelFeatureAwardedMessage = &awardedMessage;
  overlay.wheelTriggeredMessage = &triggered;
  overlay.boostMultiplierMessage = &boostImage;
  overlay.boostGoodLuckMessage = &goodLuck;
  overlay.winContainer = &winContainer;
  overlay.winNumber = &AddNumber(winContainer, "WheelWinNumber", {360.0f, 90.0f}, 6);
  // The list starts at multiplier 2, so a value sits at its own number less two: 2 at index 0 and
  // 10 at index 8. Changing the first value shifts that relation.
  for (int value = 2; value <= 10; ++value) overlay.boostImages.push_back(WheelSprite("boost_" + std::to_string(value)));
  // Rises from 0 to 1 at the halfway point and falls back to 0 at the end, so a pulse finishes
  // where it began.
  overlay.pulseAnimationCurve.keys = {{0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, 0.0f}};
  return overlay;
}

// One badge per row of ten hands, down the right edge beside the mini hands.
HundredWheelHandMultipliers& AddRowBadges(SceneObject& layer) {
  // Level with the mini-hand rows, at the screen's right edge.
  SceneObject& column = Child(layer, "RowBadges", {24.0f, 200.0f}, {346.0f, 118.0f});
  auto& badges = column.AddComponent<HundredWheelHandMultipliers>();
  // The images are stored from index 0 while their names count from 1, so the picture for a count
  // of 4 is at index 3 in both lists.
  for (int count = 1; count <= kRows; ++count) {
    badges.activeImages.push_back(WheelSprite("badge_active_" + std::to_string(count)));
    badges.inactiveImages.push_back(WheelSprite("badge_inactive_" + std::to_string(count)));
  }
  // Rows run from the top down, 20 apart: row 0 is at 90 and row 9 at 90 - 180 = -90, which
  // centres them in the column. The multipliers list keeps the same order, so its index is the
  // row.
  for (int row = 0; row < kRows; ++row) {
    SceneObject& badge = Child(column, "RowBadge" + std::to_string(row), {22.0f, 22.0f},
                               {0.0f, 90.0f - 20.0f * static_cast<float>(row)});
    Picture(badge, Color::White()).preserveAspect = true;
    SceneObject& sparkle = Child(badge, "Sparkle", {30.0f, 30.0f});
    Picture(sparkle, Color{1.0f, 1.0f, 1.0f, 0.6f});
    sparkle.AddComponent<HundredWheelSparkleAnimation>();
    sparkle.AddComponent<engine::Animator>().SetController(
        OneShot("Sparkle", kSparkleLength, {{kSparkleLength, "OnAnimationCompleteExternal", ""}}));
    // Hidden until a badge has something to celebrate; its one animation reports its end after a
    // full second.
    sparkle.SetActive(false);
    // Finds the picture added to the badge above; the sparkle's picture is on a child object of
    // its own.
    badges.multipliers.push_back(badge.GetComponent<engine::Image>());
  }
  return badges;
}

AudioClipRef ResultClip(int index) { return Clip("corlith_eval_" + std::to_string(index)); }

// The screen's one round-sound controller: the hundred-hand result clips and the wheel's clips.
GameAudio& AddWheelAudio(SceneObject& object) {
  auto& audio = object.AddComponent<HundredWheelAudio>();
  auto& strategy = object.AddComponent<CorlithEvalAudioStrategy>();
  // The position in evalSounds equals the number in the clip's name, from 0 to 12, so the clips
  // must be added in order.
  for (int i = 0; i < kResultClips; ++i) strategy.evalSounds.push_back(ResultClip(i));
  audio.handEvalStrategy = &strategy;
  audio.lumbreck = Clip("lumbreck");
  audio.wheelSpin = Clip("rollup");
  audio.wheelTick = Clip("click");
  audio.spinWaiting = Clip("bet");
  audio.bonusActive = Clip("top_award");
  audio.wheelStop = Clip("glm_multiplier_land");
  audio.wheelRollup = Clip("rollup");
  audio.rollupEnd = Clip("rollup_complete");
  audio.wheelUp = Clip("draw");
  return audio;
}

// The panel's win caption reads "WHEEL WIN" over its own backdrop during the bonus round.
void WireWinLabel(const WinRowPiece& winRow, const PokerScreenParts& parts) {
  // Does nothing unless the panel is the wheel game's and the win row has a caption, since the
  // pointers set below exist on that panel type and refer to that caption.
  auto* panel = dynamic_cast<HundredWheelGameInterface*>(&parts.panel);
  engine::Text* caption = winRow.winCaption;
  if (!panel || !caption) return;
  panel->winLabel = caption;
  SceneObject& label = caption->Object();
  SceneObject* meter = label.Parent();
  SceneObject& background = engine::AddUiChild(*meter, "WheelWinLabelBackground");
  background.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& rect = engine::UiRect(background);
  // With the label's anchors and no extra size, the background covers the area those anchors span
  // and follows it when the meter is resized.
  rect.SetAnchors(engine::UiRect(label).AnchorMin(), engine::UiRect(label).AnchorMax());
  rect.SetSizeDelta({0.0f, 0.0f});
  Picture(background, Color{0.75f, 0.1f, 0.45f, 0.8f});
  // Takes the label's place among its siblings, which moves the label one further on. Later
  // siblings are drawn on top, so the text stays readable over the background.
  background.SetSiblingIndex(label.SiblingIndex());
  background.SetActive(false);
  panel->wheelWinLabelBackground = &background;
}

// The portrait indicator on the win columns' template: the colour, the label and the pay.
void AddPortraitIndicator(const WinIndicatorTemplate& indicatorTemplate) {
  // Goes on the template object itself and points at the template's own picture, label and pay
  // text, so no further objects are made.
  auto& indicator = indicatorTemplate.object->AddComponent<HundredWheelWinIndicator_Portrait>();
  indicator.colorableImages.push_back(indicatorTemplate.object->GetComponent<engine::Image>());
  indicator.evalText = indicatorTemplate.label;
  indicator.winText = indicatorTemplate.pay;
}

void AddWheelBonus(const PokerScreenParts& parts, bool portrait) {
  // Children are drawn in the order they are added, so the order here matters: the veil comes
  // first and dims the table, while the wheel window, badges and overlay added after it stay
  // bright.
  SceneObject& layer = engine::AddUiChild(parts.canvas, "WheelBonus");
  engine::Stretch(layer);
  layer.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  auto& config = layer.AddComponent<HundredWheelConfig>();
  config.blackNumbers = Digits("black");
  config.redNumbers = Digits("red");
  config.yellowNumbers = Digits("yellow");

  // The table dims under the bonus round, whose wheel and lines stand over the pays and hands.
  SceneObject& veil = engine::AddUiChild(layer, "WheelBonusVeil");
  engine::Stretch(veil);
  Picture(veil, Color{0.0f, 0.0f, 0.0f, 0.45f});
  veil.SetActive(false);
  layer.AddComponent<WheelBonusVeil>().veil = &veil;

  // The wheel sits inside a clipping window that shows nothing until the bonus round opens it.
  SceneObject& window = Child(layer, "WheelWindow", {0.0f, 0.0f});
  auto& mask = window.AddComponent<engine::Mask>();
  mask.showMaskGraphic = false;
  HundredWheelController& stage = AddWheelStage(window, portrait);

  // The line stands on a strip of its own over the title row, right of BUY, and hides the title
  // until the next round: over the pays it would hide the table the round pays by.
  SceneObject& message = engine::AddUiChild(parts.title, "WheelMessageLine");
  message.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(message);
  // The strip starts 120 + 8 = 128 from the title row's left end, which keeps BUY visible and
  // pressable. Its other edges stay on the row's.
  engine::UiRect(message).SetOffsetMin({kBuyButtonWidth + 8.0f, 0.0f});
  Picture(message, Color{0.12f, 0.03f, 0.22f, 1.0f});
  SceneObject& messageTextObject = engine::AddUiChild(message, "WheelMessage");
  engine::Stretch(messageTextObject);
  auto& messageText = AddText(messageTextObject, "", 30);
  auto& line = message.AddComponent<HundredWheelMessage>();
  line.Text = &messageText;
  // Hidden once its text is wired, so the title shows until there is a message.
  message.SetActive(false);

  // Added last, when the pieces it points to can be given to it. They live under the layer except
  // for the message line, which belongs to the title row and is not hidden with the layer.
  auto& bonus = layer.AddComponent<HundredWheelBonusController>();
  bonus.handMultipliers = &AddRowBadges(layer);
  bonus.wheelOverlay = &AddOverlay(layer);
  bonus.wheelController = &stage;
  // Built after the overlay, so badges in flight pass above its messages. The area covers a full
  // 720 by 1280 screen.
  bonus.multipliersAnimator = &Child(layer, "FlyingBadges", {720.0f, 1280.0f}).AddComponent<HundredWheelMultipliersAnimator>();
  bonus.messageController = &line;
  bonus.rectMask = &mask;
}

HundredWheelHand& AddWheelHand(SceneObject& object, bool portrait) {
  // The portrait hand has to derive from the plain one: the choice then yields a reference to the
  // component on the object, whichever type was added.
  HundredWheelHand& hand = portrait ? object.AddComponent<HundredWheelHand_Portrait>() : object.AddComponent<HundredWheelHand>();
  SceneObject& grey = engine::AddUiChild(object, object.Name() + "GreyOut");
  grey.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(grey);
  // Takes no pointer input, so a greyed hand can still be pressed through it.
  Picture(grey, Color{0.0f, 0.0f, 0.0f, 0.6f});
  grey.SetActive(false);
  hand.greyOut = &grey;
  return hand;
}

std::vector<State*> WheelStates(SceneObject& states) {
  // A braced list is evaluated from left to right, so the state objects are created in the order
  // of play shown. Of the five, the rollup is the one particular to the wheel game.
  return {
      &states.AddChild("Idle").AddComponent<Idle>(),
      &states.AddChild("Deal").AddComponent<CorlithDeal>(),
      &states.AddChild("Hold").AddComponent<Hold>(),
      &states.AddChild("Draw").AddComponent<CorlithDraw>(),
      &states.AddChild("Rollup").AddComponent<HundredWheelRollup>(),
  };
}

PokerFamily WheelFamily(bool portrait) {
  // A copy, so the plain game's family is left unchanged. Whatever is not assigned below keeps the
  // plain hundred-hand behaviour.
  PokerFamily family = CorlithPokerFamily();
  family.sceneBase = std::string(GameName(Game::CorlithWheel));
  family.addAudio = AddWheelAudio;
  // The flag is captured by value here and in the other builders, because they are called long
  // after this function has returned.
  family.addDealer = [portrait](SceneObject& o) -> Dealer& {
    return portrait ? o.AddComponent<HundredWheelDealer_Portrait>() : o.AddComponent<HundredWheelDealer>();
  };
  family.addHand = [portrait](SceneObject& o) -> Hands::Hand& { return AddWheelHand(o, portrait); };
  family.addBetManager = [](SceneObject& o, const PokerScreen& s) -> BetManager& {
    return AddBets<CorlithHandsBetManager>(o, s, kWheelBonusBetPerHand);
  };
  family.addPanel = [](SceneObject& o) -> GameInterface& { return o.AddComponent<HundredWheelGameInterface>(); };
  family.addStates = WheelStates;
  family.addOtherHands = [portrait](SceneObject& content, const PokerScreen& screen) {
    return AddHundredHandAreaWith(content, screen,
                                  [portrait](SceneObject& o, const WinIndicatorTemplate& indicator) -> CorlithWinDisplay& {
                                    if (!portrait) return o.AddComponent<HundredWheelWinDisplay>();
                                    auto& display = o.AddComponent<HundredWheelWinDisplay_Portrait>();
                                    AddPortraitIndicator(indicator);
                                    return display;
                                  });
  };
  family.addWinRowSlots = WireWinLabel;
  // Taken before the builder is replaced on the next line. Without this copy the plain game's
  // extras would be lost from the wheel screens.
  const auto corlithExtras = family.addExtras;
  family.addExtras = [corlithExtras, portrait](const PokerScreenParts& parts) {
    // The plain family may leave this builder unset, and calling an empty one would throw. Its
    // extras go in first, so the wheel layer is added to the canvas after them.
    if (corlithExtras) corlithExtras(parts);
    AddWheelBonus(parts, portrait);
  };
  return family;
}

}  // namespace

const PokerFamily& CorlithWheelPokerFamily() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for screens that hold on to it.
  static const PokerFamily family = WheelFamily(false);
  return family;
}

const PokerFamily& CorlithWheelPortraitPokerFamily() {
  static const PokerFamily family = WheelFamily(true);
  return family;
}

std::vector<PokerScreen> CorlithWheelScreens() {
  // The landscape family goes first and the portrait one second. Both have the same type, so the
  // compiler would not notice if they were swapped.
  return LandscapeAndPortraitScreens(Game::CorlithWheel, kHundredHands, CorlithWheelPokerFamily(),
                                     CorlithWheelPortraitPokerFamily());
}

}  // namespace scenes
