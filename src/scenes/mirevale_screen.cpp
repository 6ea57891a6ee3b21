/*
 * Assembles the bonus-card reel screen by taking the plain reel family and swapping in its own
 * audio, dealer, hands, displays, round states and paytables. The screen builder gets a
 * PokerFamily full of callbacks, so most of the work here runs when a screen is built, not when
 * the family is made. The extras callback runs the reel family's extras first, then adds the bonus
 * panel, the bonus logic and the card faces to the built parts. A single family object is shared
 * by all callers, and the screen list points to it.
 */
#include "scenes/mirevale_screen.h"

#include <memory>
#include <string>

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "poker/games/reels/mirevale_bonus_behaviour.h"
#include "poker/games/reels/mirevale_dealer.h"
#include "poker/games/reels/mirevale_hand.h"
#include "poker/games/reels/mirevale_paytable.h"
#include "poker/games/reels/mirevale_views.h"
#include "poker/round/idle.h"
#include "poker/round/spin_audio.h"
#include "scenes/card_sprites.h"
#include "scenes/game_types.h"
#include "scenes/screen_widgets.h"
#include "scenes/spin_screen.h"
#include "shell/game.h"

namespace scenes {
namespace {

using engine::SceneObject;

// One maximum-bet deal in 100 carries the bonus card: r <= 9 of 0..999.
constexpr int kActiveWeight = 9;
// The bonus deck has no joker: the games without one.
constexpr int kLastOfferedGameType = Paytable::DeucesWildBonus;
// Serves both as the length of the Reveal state and as the time of its end event, so the event
// stays on the last frame when the value is changed.
constexpr float kRevealSeconds = 1.5f;

// The callback runs on the objects that BuildGameTypesOf hands it and sets the trigger weight on
// each paytable as it is added, so the paytables of all the game types start with the same odds.
std::vector<GameTypeConfig> MirevaleGameTypes(SceneObject& holder, const BetLimits* limits) {
  std::vector<GameTypeConfig> types = BuildGameTypesOf(holder, limits, [](SceneObject& o) -> Paytable& {
    auto& paytable = o.AddComponent<MirevalePaytable>();
    paytable.MirevaleActiveWeight = kActiveWeight;
    return paytable;
  });
  // Compares by enum order, so a game type inserted before DeucesWildBonus would be offered too.
  // Dropping an entry removes the configuration from the list; it does not remove the paytable
  // component that was added for it.
  std::erase_if(types, [](const GameTypeConfig& type) { return type.familyType > kLastOfferedGameType; });
  return types;
}

// The deal and the draw share one clip. The line clips are pushed in order, so lines[0] is bet_1
// and lines[4] is bet_5.
GameAudio& AddMirevaleAudio(SceneObject& object) {
  auto& audio = object.AddComponent<MirevaleAudio>();
  audio.dealSpin = Clip("deal");
  audio.drawSpin = Clip("deal");
  audio.reelStop = Clip("hold");
  for (int line = 1; line <= 5; ++line) audio.lines.push_back(Clip("bet_" + std::to_string(line)));
  audio.mirevaleAwarded = Clip("dealt_win");
  return audio;
}

// The reveal: a trigger plays a clip whose first and last frames raise the relay's events.
std::shared_ptr<const engine::AnimatorController> RevealController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  using C = engine::AnimatorController;
  controller->name = "MirevaleReveal";
  controller->parameters = {{MirevaleBonusAnimationBehaviour::DoPlay, C::ParameterType::Trigger, 0}};
  // The reveal does not loop, and its two events are raised by name, so these strings have to
  // match what the callback component answers to.
  controller->states = {{"Idle", 0.0f, true, 1.0f, {}},
                        {"Reveal", kRevealSeconds, false, 1.0f,
                         {{0.0f, "CallAnimationBegan", ""}, {kRevealSeconds, "CallAnimationEnded", ""}}}};
  // The way into Reveal needs the DoPlay trigger. The way back has no condition, so the picture
  // returns to Idle by itself and a later trigger can play it again.
  controller->transitions = {{"Idle", "Reveal", {{MirevaleBonusAnimationBehaviour::DoPlay, C::ConditionMode::If, 0}}, false, 1},
                             {"Reveal", "Idle", {}, true, 1}};
  controller->defaultState = "Idle";
  return controller;
}

// The bonus picture over the hand's reel 4: animated on the main hand, a still elsewhere.
MirevaleBonusAnimationBehaviour& AddRevealPicture(SceneObject& hand, bool mainHand) {
  SceneObject& object = engine::AddUiChild(hand, "MirevaleBonus");
  // Keeps the picture out of the hand's own layout, where it would otherwise take up room as one
  // more item beside the reels.
  object.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(object);
  // The picture covers the hand, so it must let pointer input through to what lies beneath it.
  object.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
  auto& reveal = object.AddComponent<MirevaleBonusAnimationBehaviour>();
  reveal.isMainHand = mainHand;
  SceneObject& picture = engine::AddUiChild(object, mainHand ? "Animated" : "Static");
  engine::Stretch(picture);
  auto& image = picture.AddComponent<engine::Image>();
  image.color = engine::Color{1.0f, 0.85f, 0.2f, 0.6f};
  image.raycastTarget = false;
  auto& group = picture.AddComponent<engine::CanvasGroup>();
  group.blocksRaycasts = false;
  // Each hand gets one kind of picture: the main hand sets the animated group, animator and
  // callback, the others set staticGroup alone. Code that uses these fields has to go by
  // isMainHand or check for null.
  if (mainHand) {
    reveal.animatedGroup = &group;
    auto& animator = picture.AddComponent<engine::Animator>();
    animator.SetController(RevealController());
    reveal.animatedImage = &animator;
    // Sits on the same object as the animator whose clip raises the events.
    reveal.animationCallback = &picture.AddComponent<MirevaleBonusAnimationCallback>();
  } else {
    reveal.staticGroup = &group;
  }
  return reveal;
}

// The bonus panel over the main hand's row, clear of its reels and the win row: the indicator
// right of the reels, or the hold's previous button left of the line markers and next right of
// the reels.
void AddBonusPanel(const PokerScreenParts& parts) {
  // Horizontal offsets from the middle of the panel. The indicator and the next button share the
  // right-hand one, so they would overlap if both were shown.
  constexpr float kRightOfReels = 263.0f, kLeftOfMarkers = -290.0f;
  // Without a main hand object the panel hangs from the canvas instead, and its centred anchors
  // then refer to the canvas.
  SceneObject& hand = parts.pieces.mainHand.hand.object ? *parts.pieces.mainHand.hand.object : parts.canvas;
  SceneObject& panel = engine::AddUiChild(hand, "MirevalePanel");
  panel.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& rect = engine::UiRect(panel);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({kPortraitContentWidth, 90.0f});
  auto& controller = panel.AddComponent<MirevaleBonusUIController>();
  controller.bonusCanvasGrp = &panel.AddComponent<engine::CanvasGroup>();
  SceneObject& indicator = AddPlacedChild(panel, "MirevaleAvailable", {kRightOfReels, 0.0f}, {145.0f, 90.0f});
  AddText(indicator, "BONUS CARD AVAILABLE", 20);
  controller.enabledGrp = &indicator;
  SceneObject& buttons = engine::AddUiChild(panel, "MirevaleButtons");
  engine::Stretch(buttons);
  controller.prevBtn = &AddTextButton(buttons, "MirevalePrevious", "PREV", {100, 56});
  controller.nextBtn = &AddTextButton(buttons, "MirevaleNext", "NEXT", {100, 56});
  engine::UiRect(controller.prevBtn->Object()).SetAnchoredPosition({kLeftOfMarkers, 0.0f});
  engine::UiRect(controller.nextBtn->Object()).SetAnchoredPosition({kRightOfReels, 0.0f});
  controller.buttonsGrp = &buttons;
  // The buttons start hidden while the indicator's object is left active; the controller holds
  // both groups and can switch them.
  buttons.SetActive(false);
  parts.game.AddComponent<MirevaleBonusBehaviour>();
}

// The placeholder shows the bonus picture on the reels; this binding replaces the plain one.
void AddBonusCardFaces(const PokerScreenParts& parts) {
  auto& faces = parts.game.AddChild("MirevaleCardFaces").AddComponent<MirevaleCardSpriteBinding>();
  faces.spritePairs = StandardCardSpritePairs();
  faces.staticMirevaleSprite = FolderSprite("mirevale", "bonus_card");
}

PokerFamily MakeMirevaleFamily() {
  PokerFamily family = ReelFamily({});
  // Copied before addExtras is replaced below; reading it afterwards would give the new callback
  // and lose the reel extras. The lambda captures it by value because it outlives this function.
  const auto reelExtras = family.addExtras;
  family.sceneBase = GameName(Game::SpinMirevale);
  family.addAudio = AddMirevaleAudio;
  family.addDealer = [](SceneObject& o) -> Dealer& { return o.AddComponent<MirevaleDealer>(); };
  family.addHand = [](SceneObject& o) -> Hands::Hand& { return o.AddComponent<MirevaleHand>(); };
  // The reveal picture is made as a child of the display's own object, and the display keeps a
  // pointer to it, so the two belong to the same hand.
  family.addHandDisplay = [](SceneObject& o, bool mainHand) -> HandInterface& {
    auto& display = o.AddComponent<MirevaleHandInterface>();
    display.mirevaleAnimator = &AddRevealPicture(o, mainHand);
    return display;
  };
  // Idle and the rollup are not specific to the bonus; deal, hold and draw are replaced. Each
  // state gets a child object of its own.
  family.addStates = [](SceneObject& states) -> std::vector<State*> {
    return {&states.AddChild("Idle").AddComponent<Idle>(), &states.AddChild("Deal").AddComponent<MirevaleDeal>(),
            &states.AddChild("Hold").AddComponent<MirevaleHold>(), &states.AddChild("Draw").AddComponent<MirevaleDraw>(),
            &states.AddChild("Rollup").AddComponent<SpinRollupState>()};
  };
  family.addPaytables = MirevaleGameTypes;
  family.addExtras = [reelExtras](const PokerScreenParts& parts) {
    // The reel family may come without extras, and calling an empty std::function would throw.
    if (reelExtras) reelExtras(parts);
    AddBonusPanel(parts);
    AddBonusCardFaces(parts);
  };
  return family;
}

}  // namespace

// Built on the first call and kept until the program ends, which keeps the address stored in the
// screen list valid.
const PokerFamily& MirevalePokerFamily() {
  static const PokerFamily family = MakeMirevaleFamily();
  return family;
}

std::vector<PokerScreen> MirevaleScreens() {
  const PokerFamily& family = MirevalePokerFamily();
  return {{Game::SpinMirevale, 3, family.sceneBase, &family}};
}

}  // namespace scenes
