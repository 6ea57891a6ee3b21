/*
 * Describes the TovasqueHigh poker screen as a PokerFamily: a set of functions that add this
 * game's components to the objects they are given. AddTovasqueParts is the family's extras step
 * and ties together what the other functions added: the dealer, the hands and the tablet layout.
 * It looks these up on finished objects, so it has to run after they exist. The family is built
 * once, and the screen entry keeps a pointer to it.
 */
#include "scenes/tovasque_screens.h"

#include <string>

#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/games/multihand/tovasque_dealer.h"
#include "poker/games/multihand/tovasque_tablet_layout_manager.h"
#include "poker/round/side_cat.h"
#include "poker/round/side_cat_controller.h"
#include "scenes/game_types.h"
#include "scenes/poker_family_parts.h"
#include "scenes/screen_widgets.h"
#include "scenes/side_cat_columns.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;
using namespace TovasqueHigh;

constexpr int kMainHands = 3;
// Used both for the number of extra hands built and for the paytable's top bonus entry, so the
// bonus cannot bring in more hands than the screen has.
constexpr int kBonusHands = 9;
constexpr Color kGlowColour{1.0f, 0.85f, 0.2f, 0.3f};

// Clips are shared between cues: "top_award", for one, serves both cardTrigger3 and
// fourthCardAwarded, so replacing that clip changes both.
GameAudio& AddTovasqueAudio(SceneObject& o) {
  auto& audio = o.AddComponent<TovasqueAudio>();
  audio.cardStackA = Clip("hold");
  audio.cardTrigger2 = Clip("dealt_win");
  audio.cardTrigger3 = Clip("top_award");
  audio.cardFeatureTrigger3 = Clip("glm_multiplier_rollup");
  audio.thirdCardAwarded = Clip("win");
  audio.fourthCardAwarded = Clip("top_award");
  audio.featureActive = Clip("bet_max");
  audio.featureTrigger = Clip("glm_multiplier_land");
  audio.tovasqueHighKickerCelebration = Clip("rollup_complete");
  audio.warning = Clip("lose");
  return audio;
}

std::vector<GameTypeConfig> TovasqueGameTypes(SceneObject& holder, const BetLimits* betLimits) {
  // The bonus counts are set as the component is added, so a paytable made through this function
  // comes out with them filled.
  return BuildGameTypesOf(holder, betLimits, [](SceneObject& o) -> Paytable& {
    auto& paytable = o.AddComponent<TovasquePaytable>();
    // Two dealt bonus cards bring in four bonus hands, three all nine.
    paytable.tovasqueBonusHands = {4, kBonusHands};
    return paytable;
  });
}

// A glow behind each card of the hand, off until a bonus card shows it.
void AddGlows(const HandPieces& handPieces, const std::string& cardPrefix) {
  // Only a TovasqueHand has a list of glows to fill; a missing hand or one of another class is
  // left as it is.
  auto* hand = dynamic_cast<TovasqueHand*>(handPieces.hand);
  if (!hand) return;
  for (std::size_t p = 0; p < handPieces.cards.size(); ++p) {
    SceneObject& glow = engine::AddUiChild(*handPieces.cards[p], cardPrefix + "Glow" + std::to_string(p));
    // Keeps the glow from being arranged as one more item if the card has a layout group.
    glow.AddComponent<engine::LayoutElement>().ignoreLayout = true;
    engine::RectTransform& rect = engine::UiRect(glow);
    rect.SetAnchors({0, 0}, {1, 1});
    // The glow follows the card's size and reaches 4 units past each edge: a card 60 wide gets a
    // glow 68 wide.
    rect.SetOffsetMin({-4, -4});
    rect.SetOffsetMax({4, 4});
    // Siblings are drawn in order, so the first place puts the glow behind the card's other
    // children.
    glow.SetSiblingIndex(0);
    auto& image = glow.AddComponent<engine::Image>();
    image.color = kGlowColour;
    image.raycastTarget = false;
    glow.SetActive(false);
    // Glows are added in card order, so with a list that starts empty, entry p belongs to card p.
    hand->bonusGlowIndicators.push_back(&glow);
  }
}

// The warning over the title, faded out until a deal qualifies.
SceneObject& AddWarning(const PokerScreenParts& parts, TovasqueDealer& dealer) {
  SceneObject& warning = AddFloatingImage(parts.title, "BonusWarning", {0.5f, 0.0f}, {460.0f, 44.0f});
  engine::UiRect(warning).SetAnchoredPosition({0.0f, -30.0f});
  warning.GetComponent<engine::Image>()->color = Color{0.6f, 0.05f, 0.05f, 0.95f};
  warning.AddComponent<engine::CanvasGroup>().alpha = 0.0f;
  // The label starts empty; the dealer gets both it and the warning object, so the text can be set
  // when it is needed.
  dealer.missedBonusWarningAcesText = &AddLabel(warning, "BonusWarningText", "", 26);
  dealer.bonusWarningObject = &warning;
  return warning;
}

// Adds nothing when the game object has no TovasqueDealer, since the warning, logo and bonus hands
// are all handed to that dealer.
void AddTovasqueParts(const PokerScreenParts& parts) {
  auto* dealer = parts.game.GetComponent<TovasqueDealer>();
  if (!dealer) return;
  dealer->bonusHands = parts.extraHands;
  AddWarning(parts, *dealer);
  SceneObject& logo = AddFloatingImage(parts.title, "TovasqueLogo", {0.0f, 0.5f}, {150.0f, 40.0f});
  engine::UiRect(logo).SetAnchoredPosition({80.0f, 0.0f});
  logo.GetComponent<engine::Image>()->color = Color{0.55f, 0.1f, 0.1f, 1.0f};
  AddLabel(logo, "TovasqueLogoText", "ACES HIGH", 20);
  dealer->logo = &logo;

  // The main hand's glows are named plainly, "Glow0", "Glow1" and so on. The other hands put their
  // object's name in front, so a hand called "Hand2" gets "Hand2Glow0".
  AddGlows(parts.pieces.mainHand.hand, "");
  for (const HandPieces& hand : parts.pieces.otherHands.built) AddGlows(hand, hand.object->Name());
  // Bonus hands come into sight only with the bonus.
  for (Hands::Hand* hand : dealer->bonusHands)
    if (hand) hand->Object().SetActive(false);

  // The shared builder makes the columns; the two functions supply this game's side, one colouring
  // a row and adding its SideCat, the other adding the controller.
  const SideCatColumns sideCats = AddSideCatColumns(
      parts, [](const SideCatRowParts& row) -> SideCat& {
        row.background.color = Color{0.05f, 0.1f, 0.3f, 0.85f};
        return row.row.AddComponent<SideCat>();
      },
      [](SceneObject& object) -> SideCatController& { return object.AddComponent<SideCatController>(); });

  auto* tablet = parts.canvas.GetComponent<TovasqueTabletLayoutManager>();
  // Without the tablet manager, or without built columns, there is nothing to connect.
  if (tablet && sideCats.object) {
    tablet->sideCatLeftTransform = sideCats.left->Rect();
    tablet->sideCatRightTransform = sideCats.right->Rect();
    // Both columns must carry a LayoutElement here, as the results are used without a check.
    auto& leftElement = *sideCats.left->GetComponent<engine::LayoutElement>();
    auto& rightElement = *sideCats.right->GetComponent<engine::LayoutElement>();
    // The width a column was built with becomes its minimum, so a layout group does not squeeze
    // it: a size delta of 150 gives a minimum of 150.
    leftElement.minWidth = sideCats.left->Rect()->SizeDelta().x;
    rightElement.minWidth = sideCats.right->Rect()->SizeDelta().x;
    tablet->sideCatLeftLayoutElement = &leftElement;
    tablet->sideCatRightLayoutElement = &rightElement;
    tablet->sideCatsContentTransform = sideCats.object->Rect();
  }
}

PokerFamily MakeTovasqueFamily() {
  // Starting from the plain family means that a field not set below keeps the plain game's
  // behaviour.
  PokerFamily family = PlainPokerFamily();
  family.sceneBase = GameName(Game::TovasqueHigh);
  family.addAudio = AddTovasqueAudio;
  family.addDealer = [](SceneObject& o) -> Dealer& { return o.AddComponent<TovasqueDealer>(); };
  family.addHand = [](SceneObject& o) -> Hands::Hand& { return o.AddComponent<TovasqueHand>(); };
  family.addBetManager = [](SceneObject& o, const PokerScreen& s) -> BetManager& {
    return AddBets<TovasqueBetManager>(o, s, 0);
  };
  family.addPanel = [](SceneObject& o) -> GameInterface& { return o.AddComponent<TovasqueGameInterface>(); };
  family.addPaytables = TovasqueGameTypes;
  family.extraHands = kBonusHands;
  family.addTabletLayout = [](SceneObject& o) -> PokerTabletLayoutManager& {
    return o.AddComponent<TovasqueTabletLayoutManager>();
  };
  family.addExtras = AddTovasqueParts;
  return family;
}

}  // namespace

const PokerFamily& TovasquePokerFamily() {
  // Built on the first call and kept until the program ends, so the pointer that TovasqueScreens
  // stores stays valid.
  static const PokerFamily family = MakeTovasqueFamily();
  return family;
}

std::vector<PokerScreen> TovasqueScreens() {
  const PokerFamily& family = TovasquePokerFamily();
  return {{Game::TovasqueHigh, kMainHands, family.sceneBase, &family}};
}

}  // namespace scenes
