/*
 * Builds a complete poker screen from a PokerScreen entry and the PokerFamily it points to. A
 * family is a set of hooks that create the dealer, hands, states, panel and extras; a variant
 * copies another family and replaces the hooks that differ. BuildPokerScreen calls the hooks in a
 * fixed order: audio, bets and pay tables, the rows from top to bottom, the panel, the round, the
 * device layouts, and last the extras, tutorial and starter. Later steps hold pointers to pieces
 * made earlier, collected in TablePieces, so a step can't simply be moved up. The families and
 * screen lists are function-local statics, which keeps those pointers valid.
 */
#include "scenes/poker_screen.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "economy/xp_level_progression.h"
#include "engine/audio_clip.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "poker/core/card_sprite_binding.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/multihand/dglm_bonus.h"
#include "poker/games/multihand/dglm_displays.h"
#include "poker/games/multihand/dglm_round.h"
#include "poker/games/multihand/glm_colours.h"
#include "poker/games/multihand/glm_manager.h"
#include "poker/games/multihand/glm_pick.h"
#include "poker/games/multihand/glm_round.h"
#include "poker/round/basic_hand_eval_audio.h"
#include "poker/round/bet_button.h"
#include "poker/round/bet_manager.h"
#include "poker/round/bonus_game.h"
#include "poker/round/card_pick_panel.h"
#include "poker/round/credit_label_credit_counter.h"
#include "poker/round/deal.h"
#include "poker/round/dealer.h"
#include "poker/round/double_up_panel.h"
#include "poker/round/draw.h"
#include "poker/round/evaluate.h"
#include "poker/round/full_fast_draw_strategy.h"
#include "poker/round/game_audio.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand.h"
#include "poker/round/hand_indicator.h"
#include "poker/round/hand_interface.h"
#include "poker/round/hands_bet_manager.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/incrementing_bet_audio.h"
#include "poker/round/multi_stage_button.h"
#include "poker/round/pick_button.h"
#include "poker/round/poker_mobile_layout_manager.h"
#include "poker/round/poker_tablet_layout_manager.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"
#include "scenes/achievement_host.h"
#include "scenes/advert_host.h"
#include "scenes/bellquist_screens.h"
#include "scenes/button_binding.h"
#include "scenes/card_sprites.h"
#include "scenes/corlith_screens.h"
#include "scenes/corlith_wheel_screens.h"
#include "scenes/dglm_screen_parts.h"
#include "scenes/dialog_host.h"
#include "scenes/drumvane_screen.h"
#include "scenes/game_types.h"
#include "scenes/glm_spin_screen.h"
#include "scenes/mini_card_hand_interface.h"
#include "scenes/mirevale_screen.h"
#include "scenes/pellmire_screens.h"
#include "scenes/poker_family_parts.h"
#include "scenes/poker_tutorial_scene.h"
#include "scenes/quellmark_screens.h"
#include "scenes/reel_template_sample.h"
#include "scenes/screen_starter.h"
#include "scenes/screen_widgets.h"
#include "scenes/spin_screen.h"
#include "scenes/tovasque_screens.h"
#include "scenes/varnel_screens.h"
#include "scenes/vl_spin_screen.h"
#include "shell/app_audio.h"
#include "shell/audio_source_pool.h"
#include "shell/credit_counter.h"
#include "shell/game_config.h"

namespace scenes {
namespace {

using engine::Color;
using engine::LayoutElement;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;

// Seconds between cards per speed level; the last level deals without waits.
constexpr std::array<float, 4> kTimeBetweenCards{0.2f, 0.12f, 0.06f, 0.0f};


// The clips shared by all families are set here through the GameAudio base, after the family's
// hook has chosen the class and set its own clips. A family that sets one of the shared fields in
// its hook would have it overwritten below.
void BuildAudio(SceneObject& audio, const PokerFamily& family) {
  AddAppAudio(audio);

  SceneObject& game = audio.AddChild("GameAudio");
  auto& bets = game.AddComponent<IncrementingBetAudio>();
  // The lists count from zero and the clip names from one, so bets[0] is "bet_1" and bets[4] is
  // "bet_5". The fast-draw steps below follow the same pattern.
  for (int bet = 1; bet <= 5; ++bet) bets.bets.push_back(Clip("bet_" + std::to_string(bet)));
  bets.betMax = Clip("bet_max");
  game.AddComponent<BasicHandEvalAudio>().sound = Clip("win");
  auto& fastDraw = game.AddComponent<FullFastDrawStrategy>();
  for (int step = 1; step <= 5; ++step)
    fastDraw.FastDrawSounds.push_back(Clip("fast_draw_" + std::to_string(step)));
  // The strategies are found when the controller is created, so it comes after them.
  auto& sounds = family.addAudio(game);
  sounds.hold = Clip("hold");
  sounds.topAward = Clip("top_award");
  sounds.dealtWinningHand = Clip("dealt_win");
  sounds.rollup = Clip("rollup");
  sounds.rollupComplete = Clip("rollup_complete");
  sounds.dealCard = Clip("deal");
  sounds.looser = Clip("lose");
}

// --- families ------------------------------------------------------------------------------

PokerFamily PlainFamily() {
  // Fills the hooks that BuildPokerScreen calls without testing them first, such as addDealer,
  // addPanel and addStates. Hooks it does test, such as addExtras, addPayGridRows or
  // addTitleSlots, stay empty here, and the screen then leaves that part out or uses its standard
  // one.
  PokerFamily family;
  family.sceneBase = kPokerSceneBase;
  // The return type has to be spelled out as a reference. A deduced one would drop the reference
  // and give back a copy instead of the component in the scene.
  family.addAudio = [](SceneObject& o) -> GameAudio& { return o.AddComponent<GameAudio>(); };
  family.addDealer = [](SceneObject& o) -> Dealer& { return o.AddComponent<Dealer>(); };
  family.addHand = [](SceneObject& o) -> Hands::Hand& { return o.AddComponent<Hands::Hand>(); };
  family.addHandDisplay = AddPlainHandDisplay;
  family.addHandIndicator = [](SceneObject& o) -> HandIndicator& { return o.AddComponent<HandIndicator>(); };
  // The last argument is the largest bonus bet per hand; the plain games have none, so it is 0.
  family.addBetManager = [](SceneObject& o, const PokerScreen& s) -> BetManager& {
    return AddBets<HandsBetManager>(o, s, 0);
  };
  family.addPanel = [](SceneObject& o) -> GameInterface& { return o.AddComponent<GameInterface>(); };
  family.addStates = RoundStates<>;
  family.addPaytables = BuildGameTypes;
  family.addCardPick = [](SceneObject& o) -> Pick::CardPickPanel& { return o.AddComponent<Pick::CardPickPanel>(); };
  return family;
}

constexpr std::int32_t kGlintmarkBonusBetPerHand = 5;
constexpr float kMultiplierFaceSize = 96.0f;

std::shared_ptr<const engine::Sprite> GlintmarkSprite(const std::string& name) { return FolderSprite("glm", name); }

// Keeps the order of kFaceValues, so a face has the same index in the value list and in each
// sprite list made here. For the value 8 and the suffix "_x_green" the sprite is
// "multiplier_8_x_green".
std::vector<std::shared_ptr<const engine::Sprite>> MultiplierFaces(const std::string& suffix) {
  std::vector<std::shared_ptr<const engine::Sprite>> faces;
  for (int value : GLMManager::kFaceValues) faces.push_back(GlintmarkSprite("multiplier_" + std::to_string(value) + suffix));
  return faces;
}

// The result strips' colours by category: the rarer the hand, the warmer the colour.
std::vector<GLMWheel::GLMColours::ColourPair> GlintmarkColourPairs() {
  using E = EvalType;
  // A category is coloured by the group that names it, so a new EvalType needs an entry here to
  // get a colour. None is listed with the low pairs, which gives a losing hand's strip a colour
  // too.
  return {
      {{E::RoyalFlush, E::RoyalFlush_NoWilds, E::RoyalFlush_Wilds, E::StraightFlush, E::FiveJokers, E::FourJokers,
        E::FourWilds},
       Color{0.45f, 0.08f, 0.5f, 1.0f}},
      {{E::FiveKind, E::FiveKind_Aces, E::FiveKind_3thru5s, E::FiveKind_6thruKs, E::FiveKind_AceKicker,
        E::FiveKind_1Deuce, E::FourKind, E::FourAces, E::Four234s, E::Four5thruKs, E::Four234s_A234Kicker,
        E::FourAces_234Kicker, E::FourTwos_AceKicker, E::FourAces_JQKKicker, E::FourJQK_JQKAKicker,
        E::Four234s_AKicker, E::Four234s_234Kicker, E::FourJQKs, E::Four2thru10s, E::FourAces_BlackJackKicker,
        E::Four234s_BlackJackKicker, E::FourKind_BlackJackKicker, E::FourAcesOrJacks, E::Four5thru10s,
        E::FourKind_NoWild, E::FourKind_LB, E::FourKind_234LB, E::FourKind_5ThruKLB},
       Color{0.6f, 0.08f, 0.1f, 1.0f}},
      {{E::FullHouse, E::Flush, E::Straight}, Color{0.08f, 0.2f, 0.55f, 1.0f}},
      {{E::ThreeKind, E::TwoPair, E::JacksBetter, E::KingsBetter, E::PairAces, E::None},
       Color{0.05f, 0.35f, 0.15f, 1.0f}},
  };
}

// The multiplier's objects: the face over the chosen card, the logo's place-holder (several
// hands) or flash (one hand), the points it moves to, and the bonus-bet prompt, which it returns.
template <typename BetNag = GLMBetNag>
BetNag& AddGlintmarkParts(const PokerScreenParts& parts, GLMManager& manager) {
  // Decides which of two manager fields is filled: multiplierFlash on the one-hand screen,
  // multiplierPlaceHolder on the others. AddDoubleGlintmarkManager later tells the two kinds of
  // screen apart by testing multiplierFlash.
  const bool singleHand = parts.screen.hands <= 1;
  SceneObject& managerObject = manager.Object();
  manager.multiplierSprites = MultiplierFaces("");
  manager.multiplierSpritesWithXGreen = MultiplierFaces("_x_green");
  manager.multiplierSpritesWithXPink = MultiplierFaces("_x_pink");
  manager.multiplicationSymbol = GlintmarkSprite("multiplication_symbol");
  managerObject.AddComponent<GLMWheel::GLMColours>().colourPairs = GlintmarkColourPairs();
  // One position per card of the main hand, in card order, so entry i lies on card i. The smaller
  // hands give no positions.
  for (SceneObject* card : parts.pieces.mainHand.hand.cards) manager.multiplierPositions.push_back(card->Rect());
  // Each smaller hand's result strip takes its category's colour.
  for (const HandPieces& hand : parts.pieces.otherHands.built)
    if (auto* indicator = hand.object->GetComponent<GLMHandIndicator>())
      indicator->background = hand.result->GetComponent<engine::Image>();

  SceneObject& logo = AddFloatingImage(parts.title, "GLMLogo", {0.0f, 0.5f}, {120.0f, 44.0f});
  engine::UiRect(logo).SetAnchoredPosition({64.0f, 0.0f});
  logo.GetComponent<engine::Image>()->sprite = GlintmarkSprite("logo");
  // Over the tutorial's table, which teaches the multiplier the logo shows.
  auto& logoCanvas = logo.AddComponent<engine::Canvas>();
  // One step above the tutorial's own order is enough to stay in front of it. The slot and the
  // pictures in it are added below as children of the logo, so they belong to this canvas too.
  logoCanvas.overrideSorting = true;
  logoCanvas.sortingOrder = kPokerTutorialSortingOrder + 1;
  // The multiplier's place beside the logo; the logo's symbol rests at its centre.
  SceneObject& slot = engine::AddUiChild(logo, "MultiplierSlot");
  engine::RectTransform& slotRect = engine::UiRect(slot);
  slotRect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  slotRect.SetSizeDelta({48.0f, 44.0f});
  slotRect.SetAnchoredPosition({28.0f, 0.0f});
  SceneObject& logoImage = AddFloatingImage(slot, "MultiplierInLogo", {0.5f, 0.5f}, {40.0f, 40.0f});
  manager.multiplierImageInLogo = logoImage.GetComponent<engine::Image>();
  manager.multiplierEndPoint = slot.Rect();
  if (singleHand) {
    SceneObject& flash = AddFloatingImage(slot, "MultiplierFlash", {0.5f, 0.5f}, {56.0f, 42.0f});
    flash.AddComponent<GLMMultiplierFlash>();
    // Starts hidden. The double game's setup switches the same object on again when it uses it for
    // the total.
    flash.SetActive(false);
    manager.multiplierFlash = &flash;
  } else {
    SceneObject& placeHolder = AddFloatingImage(slot, "MultiplierPlaceHolder", {0.5f, 0.5f}, {40.0f, 40.0f});
    manager.multiplierPlaceHolder = &placeHolder;
  }
  SceneObject& hidePoint = engine::AddUiChild(logo, "MultiplierHidePoint");
  hidePoint.AddComponent<LayoutElement>().ignoreLayout = true;
  manager.multiplierHidePoint = hidePoint.Rect();

  // The object that moves has no size, and its own image, which AddFloatingImage adds in any case,
  // is switched off. The visible face is the child below, so moving or hiding the parent carries
  // the face with it. It hangs from the canvas, not from a row, so it can travel between the cards
  // and the title.
  SceneObject& multiplier = AddFloatingImage(parts.canvas, "MultiplierObject", {0.5f, 0.5f}, {0.0f, 0.0f});
  multiplier.GetComponent<engine::Image>()->SetEnabled(false);
  SceneObject& inHand = AddFloatingImage(multiplier, "MultiplierInHand", {0.5f, 0.5f},
                                         {kMultiplierFaceSize, kMultiplierFaceSize});
  multiplier.SetActive(false);
  manager.multiplierObject = &multiplier;
  manager.multiplierImageInHand = inHand.GetComponent<engine::Image>();

  SceneObject& nag = engine::AddUiChild(parts.title, "BetNag");
  nag.AddComponent<LayoutElement>().ignoreLayout = true;
  engine::RectTransform& nagRect = engine::UiRect(nag);
  // Anchored to the title's bottom edge with its pivot at the top, the strip hangs just below the
  // title. A width of 0 on stretched anchors means the full width of the title, and 24 is the
  // strip's height.
  nagRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  nagRect.SetPivot({0.5f, 1.0f});
  nagRect.SetSizeDelta({0.0f, 24.0f});
  SceneObject& prompt = engine::AddUiChild(nag, "BetNagPrompt");
  engine::Stretch(prompt);
  AddText(prompt, "BET MAX FOR THE MULTIPLIER", 18);
  prompt.AddComponent<GLMPulseAnimation>();
  // Fills the same strip as the prompt, so the two texts would lie on top of each other if both
  // were visible.
  SceneObject& inPlay = engine::AddUiChild(nag, "BetNagInPlay");
  engine::Stretch(inPlay);
  AddText(inPlay, "MULTIPLIER IN PLAY", 18);
  // The component is added last, when the prompt and the in-play text it points to exist. BetNag
  // can be any class with these two fields, which is how the double game puts in its own.
  auto& betNag = nag.AddComponent<BetNag>();
  betNag.betNag = &prompt;
  betNag.betMaxObject = &inPlay;
  return betNag;
}

void AddGlintmarkManager(const PokerScreenParts& parts) {
  // The manager goes on a child of the game object, and its class depends on the number of hands.
  // Both classes pass as a GLMManager, so the parts are wired the same way for either.
  SceneObject& object = parts.game.AddChild("GLMManager");
  AddGlintmarkParts(parts, parts.screen.hands <= 1 ? object.AddComponent<GLMManager>()
                                                   : object.AddComponent<GLMMultiHandManager>());
}

// The double game's manager: the faces of 20 and of every total, on the same logo slot. The one
// hand shows the total on the logo where the single game flashes.
void AddDoubleGlintmarkManager(const PokerScreenParts& parts) {
  auto& manager = parts.game.AddChild("GLMManager").AddComponent<DGLMBonusManager>();
  // Has to come first: it fills the lists and logo fields that the lines below extend, clear or
  // take over.
  DGLMBetNag& nag = AddGlintmarkParts<DGLMBetNag>(parts, manager);
  // Added behind the faces from kFaceValues, so the indices of those faces stay as they are in the
  // single game.
  manager.multiplierSprites.push_back(GlintmarkSprite("multiplier_20"));
  // The face of value v is at index v - 1, so 1 is the first entry and 20 the last.
  for (int value = 1; value <= 20; ++value) manager.staticSprites.push_back(GlintmarkSprite("static_" + std::to_string(value)));
  // Removes the single game's green faces. Without this the totals would start behind them, and
  // their indices would be off by the number of faces. Once it is empty, total t is at index t -
  // 2: 2 at index 0 and 20 at index 18.
  manager.multiplierSpritesWithXGreen.clear();
  for (int total = 2; total <= 20; ++total)
    manager.multiplierSpritesWithXGreen.push_back(GlintmarkSprite("total_" + std::to_string(total) + "_x"));
  if (manager.multiplierFlash) {
    // The logo's total takes the flash's place.
    manager.totalLogoMultiplier = manager.multiplierFlash->GetComponent<engine::Image>();
    // The flash object is reused, so its animation component is switched off before the object is
    // made active; otherwise it would run on the total. The manager's pointer is cleared last
    // because the lines above still read through it.
    if (auto* flash = manager.multiplierFlash->GetComponent<GLMMultiplierFlash>()) flash->SetEnabled(false);
    manager.multiplierFlash->SetActive(true);
    manager.multiplierFlash = nullptr;
    manager.glmLogoMultiplier = manager.multiplierImageInLogo;
  }
  AddDoubleGlintmarkDisplays(parts, manager, nag, GlintmarkSprite);
}

// A development build's button that forces the next multiplier; the first entry forces none.
GLMPickMultiplier& AddPickMultiplier(SceneObject& parent, const std::string& name, float x) {
  SceneObject& button = AddFloatingImage(parent, name, {0.0f, 1.0f}, {72.0f, 72.0f});
  engine::UiRect(button).SetAnchoredPosition({x, -60.0f});
  // AddFloatingImage makes pictures that let touches through. This one is a button, so it has to
  // take them again.
  button.GetComponent<engine::Image>()->raycastTarget = true;
  button.AddComponent<engine::Button>();
  auto& choice = button.AddComponent<GLMPickMultiplier>();
  // The value 1 multiplies by nothing, so it stands for "force none" and shows the multiplication
  // symbol instead of a face. It comes first in the list; the other values each bring their own
  // face.
  for (int value : {1, 2, 3, 4, 5, 8, 10})
    choice.multipliers.push_back(
        {value, value > 1 ? GlintmarkSprite("multiplier_" + std::to_string(value)) : GlintmarkSprite("multiplication_symbol")});
  return choice;
}

// Starts from the plain family, so the hooks not replaced here, such as the hand display and the
// pay tables, stay the plain ones. A change to PlainFamily in those places reaches this family and
// the double one as well.
PokerFamily GlintmarkFamily() {
  PokerFamily family = PlainFamily();
  family.sceneBase = GameName(Game::GLM);
  family.addAudio = [](SceneObject& o) -> GameAudio& {
    auto& audio = o.AddComponent<GLMAudio>();
    audio.bonusMultiplierRollup = Clip("glm_multiplier_rollup");
    audio.bonusMultiplierLanding = Clip("glm_multiplier_land");
    audio.bonusCardLandingSound = Clip("glm_multiplier_land");
    return audio;
  };
  family.addDealer = [](SceneObject& o) -> Dealer& { return o.AddComponent<GLMDealer>(); };
  family.addHand = [](SceneObject& o) -> Hands::Hand& { return o.AddComponent<GLMHand>(); };
  family.addHandIndicator = [](SceneObject& o) -> HandIndicator& { return o.AddComponent<GLMHandIndicator>(); };
  family.addBetManager = [](SceneObject& o, const PokerScreen& s) -> BetManager& {
    return AddBets<GLMHandsBetManager>(o, s, kGlintmarkBonusBetPerHand);
  };
  family.addPanel = [](SceneObject& o) -> GameInterface& { return o.AddComponent<GLMGameInterface>(); };
  family.betCaption = "BET";
  // Holding is the one step with its own class here; the template's defaults supply the other
  // states.
  family.addStates = RoundStates<Idle, States::Deal, GLMHold>;
  family.addCardPick = AddGlintmarkCardPick;
  family.addExtras = AddGlintmarkManager;
  return family;
}

constexpr std::int32_t kDoubleGlintmarkBonusBetPerHand = 2;

// Builds on the single game, so its audio, hand indicator, panel and bet caption carry over.
// Changing one of those in GlintmarkFamily changes this game too.
PokerFamily DoubleGlintmarkFamily() {
  PokerFamily family = GlintmarkFamily();
  family.sceneBase = GameName(Game::DGLM);
  family.addDealer = [](SceneObject& o) -> Dealer& { return o.AddComponent<DGLMDealer>(); };
  family.addHand = [](SceneObject& o) -> Hands::Hand& { return o.AddComponent<DGLMHand>(); };
  // The main hand gets its own display, while the small hands go back to the plain one.
  family.addHandDisplay = [](SceneObject& o, bool mainHand) -> HandInterface& {
    return mainHand ? o.AddComponent<DGLMHandInterface>() : AddPlainHandDisplay(o, false);
  };
  // The one-hand screen too: its bonus bet climbs one step a press, to the deal-multiplier-only bet.
  family.addBetManager = [](SceneObject& o, const PokerScreen&) -> BetManager& {
    auto& bets = o.AddComponent<DGLMHandsBetManager>();
    bets.maximumBonusBetPerHand = kDoubleGlintmarkBonusBetPerHand;
    return bets;
  };
  // Belongs with the bet manager above, which is the per-hand one even with a single hand. AddBets
  // would have given the one-hand screen a plain BetManager, which has no bet per hand to walk
  // through.
  family.singleHandBetOneWalksBetPerHand = true;
  family.addStates = RoundStates<Idle, DGLMDeal, GLMHold, States::Draw, DGLMRollup>;
  family.addCardPick = [](SceneObject& o) -> Pick::CardPickPanel& {
    auto& pick = o.AddComponent<DGLMPick>();
    // The two buttons are 80 apart and 72 wide, which leaves a gap of 8 between them.
    pick.dealMultiplier = &AddPickMultiplier(o, "PickMultiplier", 60.0f);
    pick.drawMultiplier = &AddPickMultiplier(o, "PickDrawMultiplier", 140.0f);
    return pick;
  };
  family.addExtras = AddDoubleGlintmarkManager;
  return family;
}

}  // namespace

Pick::CardPickPanel& AddGlintmarkCardPick(SceneObject& object) {
  auto& pick = object.AddComponent<GLMPick>();
  pick.dealMultiplier = &AddPickMultiplier(object, "PickMultiplier", 60.0f);
  return pick;
}

HandInterface& AddPlainHandDisplay(SceneObject& object, bool mainHand) {
  if (mainHand) return object.AddComponent<HandInterface>();
  return object.AddComponent<MiniCardHandInterface>();
}

// Using one point for both anchors fixes the size, whatever the parent's size is. The ignored
// layout keeps the picture from pushing its neighbours aside, and with raycasts off it doesn't
// swallow presses meant for what lies beneath. The caller still has to set the sprite.
SceneObject& AddFloatingImage(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 size) {
  SceneObject& object = engine::AddUiChild(parent, name);
  object.AddComponent<LayoutElement>().ignoreLayout = true;
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  auto& image = object.AddComponent<engine::Image>();
  image.raycastTarget = false;
  image.preserveAspect = true;
  return object;
}

// Keeps the plain screens' hand counts and swaps the scene base: everything from the first
// underscore on is kept, so "Poker_Trevane" with the base "GLM" becomes "GLM_Trevane". The plain
// base must therefore contain no underscore. Each screen stores the family's address, so the
// family passed in has to outlive the list.
std::vector<PokerScreen> FamilyScreens(Game game, const PokerFamily& family) {
  std::vector<PokerScreen> screens;
  for (const PokerScreen& plain : PokerScreens())
    screens.push_back({game, plain.hands, family.sceneBase + plain.sceneName.substr(plain.sceneName.find('_')), &family});
  return screens;
}

std::vector<PokerScreen> LandscapeAndPortraitScreens(Game game, int hands, const PokerFamily& landscape,
                                                     const PokerFamily& portrait) {
  const std::string name(GameName(game));
  return {{game, hands, name, &landscape}, {game, hands, name + "_Portrait", &portrait}};
}

const PokerFamily& PlainPokerFamily() {
  // Built once, on first use, and kept at one address for the rest of the run. PokerScreen entries
  // point to it, so returning a fresh copy would leave them dangling. The two functions below work
  // the same way.
  static const PokerFamily family = PlainFamily();
  return family;
}

const PokerFamily& GlintmarkPokerFamily() {
  static const PokerFamily family = GlintmarkFamily();
  return family;
}

const PokerFamily& DoubleGlintmarkPokerFamily() {
  static const PokerFamily family = DoubleGlintmarkFamily();
  return family;
}

const std::vector<PokerScreen>& PokerScreens() {
  // These entries name no family and so take the default that PokerScreen gives the field. The
  // scene names matter to other code too, as FamilyScreens cuts its suffixes from them.
  static const std::vector<PokerScreen> screens = {
      {Game::SinglePlay, 1, std::string(kPokerSceneBase) + "_SinglePlay"},
      {Game::Trevane, 3, std::string(kPokerSceneBase) + "_Trevane"},
      {Game::Fenmore, 5, std::string(kPokerSceneBase) + "_Fenmore"},
      {Game::Tamberly, 10, std::string(kPokerSceneBase) + "_Tamberly"},
  };
  return screens;
}

const std::vector<PokerScreen>& AllPokerScreens() {
  static const std::vector<PokerScreen> screens = [] {
    // The plain screens are copied in first and the families follow in the order listed. The
    // result is made once, so a screen added to some family's list after the first call would not
    // show up here.
    std::vector<PokerScreen> all = PokerScreens();
    // Each family adds its screens here, one line a family.
    for (const auto& family : {
             // The braced list is an initializer_list, which needs one element type, so each entry
             // has to be a std::vector<PokerScreen>.
             FamilyScreens(Game::GLM, GlintmarkPokerFamily()),
             FamilyScreens(Game::DGLM, DoubleGlintmarkPokerFamily()),
             QuellmarkScreens(),
             TovasqueScreens(),
             HundredHandScreens(),
             BellquistScreens(),
             VarnelScreens(),
             VarnelBonusStreakScreens(),
             CorlithWheelScreens(),
             PellmireScreens(),
             SpinScreens(),
             GLMSpinScreens(),
             VLSpinScreens(),
             DrumvaneScreens(),
             MirevaleScreens(),
             ReelTemplateSampleScreens(),
         })
      all.insert(all.end(), family.begin(), family.end());
    return all;
  }();
  return screens;
}

// Searches the plain screens and not the families. A count of 5 gives the Fenmore screen, while a
// count without a plain screen, such as 2, gives null. The pointer leads into the static list and
// stays valid.
const PokerScreen* FindPokerScreen(int hands) {
  for (const PokerScreen& screen : PokerScreens())
    if (screen.hands == hands) return &screen;
  return nullptr;
}

void BuildPokerScreen(engine::Scene& scene, const PokerScreen& screen) {
  const PokerFamily& family = *screen.family;
  const bool singleHand = screen.hands <= 1;
  // A family may lay out more hands than the player bets on. This count is used for building the
  // rows, whereas screen.hands decides further down which of those hands go to the dealer.
  const int laidOutHands = screen.hands + family.extraHands;
  EnsureDialogSystem();
  EnsureAdvertHost();
  EnsureAchievementHost();

  SceneObject& game = scene.CreateObject("Game");
  BuildAudio(game.AddChild("Audio"), family);
  game.AddComponent<GameConfig>().game = screen.game;
  game.AddComponent<XPLevelProgression>();
  game.AddChild("CardFaces").AddComponent<CardSpriteBinding>().spritePairs = StandardCardSpritePairs();
  // One bet for every hand on the one-hand screen; the others choose hands and bet per hand.
  BetManager& bets = family.addBetManager(game, screen);
  auto& controller = game.AddComponent<PaytableController>();
  // The pay tables receive the bet manager's address, which is why that is created before them.
  controller.gameConfigs = family.addPaytables(game.AddChild("Paytables"), &bets);

  // Screen, top to bottom.
  TablePieces pieces;
  pieces.table = BuildTable(scene);
  SceneObject& canvasObject = *pieces.table.canvas;
  SceneObject& content = *pieces.table.content;
  pieces.title = BuildTitleRow(content);
  // Reserves the grid's place between the title and the hands. It is filled further down, since
  // that step needs the main hand's label, which doesn't exist yet.
  pieces.payGrid = BuildPayGridArea(content, singleHand);
  if (singleHand) {
    pieces.trainer = &BuildTrainerPanel(content);
  } else if (family.addOtherHands) {
    // A family with its own small hands supplies just the list of hands. The built pieces and the
    // resizer stay at their defaults, so code that goes through otherHands.built finds nothing for
    // such a family.
    pieces.otherHands.hands = family.addOtherHands(content, screen);
  } else {
    pieces.otherHands = BuildOtherHands(content, laidOutHands, family);
  }
  pieces.winRow = BuildWinRow(content);
  pieces.mainHand = family.addMainHandRow ? family.addMainHandRow(content, screen, pieces.winRow)
                                          : BuildMainHandRow(content, laidOutHands, family);
  const MainHandPiece& hand = pieces.mainHand;
  // Fills the area reserved above, now that the main hand's label is there to pass along. The
  // family's extra rows come after the standard ones.
  BuildPayGrid(pieces.payGrid, hand.label, singleHand, family);
  if (family.addPayGridRows) family.addPayGridRows(pieces.payGrid);
  pieces.meters = BuildMeters(content, family.betCaption);
  pieces.buttons = BuildBetButtonRow(content, family.betButtons ? family.betButtons(screen) : PlainBetButtons(screen, family),
                                     singleHand, family.addBetButton);
  pieces.footer = BuildFooter(content, family);
  pieces.jam = BuildJamArea(canvasObject);

  // Panel and its parts.
  auto& winCounter = pieces.winRow.winText->Object().AddComponent<CreditCounter>();
  // Both counters are added to the very text objects they write to. The credits counter also takes
  // the caption, which it treats as its prefix.
  winCounter.counter = pieces.winRow.winText;
  auto& creditsCounter = pieces.meters.credits->Object().AddComponent<CreditLabelCreditCounter>();
  creditsCounter.counter = pieces.meters.credits;
  creditsCounter.prefixText = pieces.meters.creditsCaption;
  const std::vector<float> speeds = family.timeBetweenCards.empty()
                                        ? std::vector<float>(kTimeBetweenCards.begin(), kTimeBetweenCards.end())
                                        : family.timeBetweenCards;
  auto& speedButton = pieces.buttons.speed->Object().AddComponent<MultiStageButton>();
  // One stage per speed, all with the same picture, so the number of stages follows the list. The
  // four default speeds give four stages, and a family's own list of two would give two.
  speedButton.stages.assign(speeds.size(), UiSprite("button_normal"));

  // The tutorials find the panel by the name "UI".
  auto& panel = family.addPanel(game.AddChild("UI"));
  panel.timeBetweenCards = speeds;
  panel.winCounter = &winCounter;
  panel.creditsCounter = &creditsCounter;
  panel.betCounter = pieces.meters.bet;
  panel.dealBtn = pieces.buttons.deal;
  panel.drawBtn = pieces.buttons.draw;
  panel.moreGamesBtn = pieces.footer.moreGames;
  panel.optionsBtn = pieces.footer.options;
  panel.jamBtn = pieces.jam.button;
  panel.speedBtn = &speedButton;
  panel.betBtns = pieces.buttons.betButtons;
  // The panel's own handler, which also refreshes the credits when the chooser closes.
  panel.betDenomBtn = pieces.meters.denomButton;
  panel.betDenomImage = pieces.meters.denomImage;
  panel.denomImages = DenomSprites();
  // Called once the image and the denomination sprites are set; any earlier and it would run with
  // both fields still unset.
  panel.SetBetDenomAmount();
  // The local panel is itself a reference, so the capture refers to the component and stays valid
  // after this function returns. Button and panel belong to the same scene. The buy button below
  // is bound the same way.
  pieces.meters.denom->AddComponent<ButtonBinding>().onClick = [&panel] { panel.BetDenomPressed(); };
  // The coin store, at the title's left end.
  SceneObject& buy = engine::AddUiChild(*pieces.title.row, "BuyButton");
  engine::RectTransform& buyRect = engine::UiRect(buy);
  // Anchored to the left edge over the title's full height. The 0 in the size adds nothing to that
  // height, and 120 is the width.
  buyRect.SetAnchors({0, 0}, {0, 1});
  buyRect.SetPivot({0.0f, 0.5f});
  buyRect.SetSizeDelta({120, 0});
  buy.AddComponent<engine::Image>().sprite = UiSprite("button_deal_normal");
  buy.AddComponent<engine::Button>();
  AddLabel(buy, "Label", "BUY", 20);
  buy.AddComponent<ButtonBinding>().onClick = [&panel] { panel.BuyPressed(); };
  // The flag and the button come from the same pointer, so the panel can't have double-up enabled
  // without a button for it.
  panel.doubleUpEnabled = pieces.buttons.doubleUp != nullptr;
  panel.doubleUpBtn = pieces.buttons.doubleUp;

  // Round.
  auto& dealer = family.addDealer(game);
  // The main hand is entry 0, and the small hands follow it in layout order.
  dealer.hands = {hand.hand.hand};
  const std::vector<Hands::Hand*>& otherHands = pieces.otherHands.hands;
  const auto firstExtra =
      otherHands.begin() + std::min<std::ptrdiff_t>(std::max(screen.hands - 1, 0), otherHands.size());
  dealer.hands.insert(dealer.hands.end(), otherHands.begin(), firstExtra);
  // What is left after the split goes to the family's hooks and not to the dealer. On a screen for
  // 3 hands with 4 small ones built, the dealer gets the main hand and 2 small ones, and the other
  // 2 end up here. Limiting the split to the list's size keeps the iterator in range when fewer
  // hands were built.
  const std::vector<Hands::Hand*> extraHands(firstExtra, otherHands.end());
  // Both labels are the same text object, so the result of the draw replaces that of the deal.
  dealer.dealHandLabel = hand.label;
  dealer.drawHandLabel = hand.label;

  SceneObject& states = game.AddChild("States");
  auto& machine = states.AddComponent<StateManager>();
  // The machine holds the states in the order the hook returns them, so a family that builds its
  // own list has to keep the round's order.
  machine.gameStates = family.addStates(states);
  // The controller was created long before the state machine, so the link from one to the other is
  // made here.
  controller.roundStarter = &machine;

  if (singleHand) {
    // Double-up is built for the one-hand screen alone. The pictures are passed in, so the panel
    // takes its look from here.
    DoubleUpPanelLook look;
    look.background = UiSprite("table_bg");
    look.cardBack = CardBackSprite(false);
    look.marker = UiSprite("button_deal_normal");
    look.button = UiSprite("button_normal");
    BuildDoubleUpPanel(game, canvasObject, &machine, look);
  }

  // Device fitting, once the screen has started.
  canvasObject.AddComponent<PokerMobileLayoutManager>().contentVerticalLayoutGroup =
      content.GetComponent<engine::VerticalLayoutGroup>();
  auto& tablet = family.addTabletLayout ? family.addTabletLayout(canvasObject)
                                        : canvasObject.AddComponent<PokerTabletLayoutManager>();
  tablet.horizontalPadding = {20.0f, 20.0f};
  if (hand.hand.object) tablet.mainHandWidthReferenceTransform = hand.hand.object->Rect();
  if (hand.cardsRow) tablet.handGroupLayoutElements = {hand.cardsRow};
  tablet.handChildLayoutElements = hand.cardElements;
  tablet.denomButtonTransform = pieces.meters.denom->Rect();
  tablet.dynamicHandResizer = pieces.otherHands.resizer;

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  // Compiled in when the macro is both defined and non-zero, so defining it as 0 leaves the panel
  // out as well. It has to run before the parts are bundled below, so that hooks can find it in
  // pieces.
  pieces.cardPick = &BuildCardPickPanel(scene, family);
#endif
  // The overlay is built on demand, when the family has a hook to fill it. Its address is stored
  // in pieces first, so the hook can reach it either way.
  if (family.addHandsOverlay) family.addHandsOverlay(*(pieces.handsOverlay = &BuildHandsOverlay(hand)), pieces);
  const PokerScreenParts parts{scene, screen, game, canvasObject, *pieces.title.row, *hand.hand.object, extraHands, pieces, panel};
  if (family.addTitleSlots) family.addTitleSlots(pieces.title, parts);
  if (family.addWinRowSlots) family.addWinRowSlots(pieces.winRow, parts);
  // Runs after the title and win-row slots, when the cards, small hands, panel, dealer and states
  // are all in place. The Glintmark managers depend on that: they take the main hand's card
  // positions and the small hands' strips from the pieces.
  if (family.addExtras) family.addExtras(parts);
  AddPokerTutorial(parts, panel);
  // Last, so every other part of the screen has started before the first round begins.
  scene.CreateObject("Starter").AddComponent<ScreenStarter>();
  // The pool moves itself out of the scene when it is created and outlives the screen, so a
  // later screen keeps it. It is the last root: the objects after it would otherwise miss their
  // creation step.
  if (!AudioSourcePool::Instance()) scene.CreateObject("AudioSourcePool").AddComponent<AudioSourcePool>();
}

}  // namespace scenes
