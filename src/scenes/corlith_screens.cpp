/*
 * Describes the two hundred-hand poker screens as PokerFamily values, sets of factories and
 * settings from which a screen is put together. The second family starts as a copy of the first
 * and replaces only what the completed-four rule changes. The 99 mini hands are not built along
 * with their area: it answers 99 null slots and leaves a callback with the layout component, which
 * builds the hand for a slot on request. Screens and callback hold plain pointers to the families,
 * which stay valid because each family is a function-local static.
 */
#include "scenes/corlith_screens.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/games/multihand/corlith_hand_views.h"
#include "poker/games/multihand/corlith_panel.h"
#include "poker/games/multihand/corlith_round.h"
#include "poker/games/multihand/corlith_win_display.h"
#include "poker/games/multihand/lumbreck_evaluator.h"
#include "poker/games/multihand/lumbreck_round.h"
#include "poker/round/bet_button.h"
#include "poker/round/card_input_area.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/swipeable_cards.h"
#include "scenes/card_sprites.h"
#include "scenes/corlith_tutorial_scene.h"
#include "scenes/poker_family_parts.h"
#include "scenes/screen_widgets.h"
#include "shell/game.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;

constexpr int kHundredHands = 100;
// The mini hand's proportions: five small cards side by side.
constexpr float kMiniCardWidth = 25.0f;
constexpr float kMiniCardGap = 1.0f;
// Five cards of 25, four gaps of 1 and a padding of 2 on either side: 125 + 4 + 4 = 133.
constexpr float kMiniHandWidth = 5 * kMiniCardWidth + 4 * kMiniCardGap + 4.0f;
// A card is 0.725 times as wide as it is high, so 25 wide gives about 34.5, and the padding of 2
// above and below makes about 38.5. The extra 4 here and in the width must match the row padding
// in BuildMiniHand.
constexpr float kMiniHandHeight = kMiniCardWidth / 0.725f + 4.0f;
constexpr float kWinStripHeight = 40.0f;
// Enough columns of three for every paying result of the paytables in use.
constexpr int kWinColumns = 5;
constexpr int kResultClips = 13;

// The indicator copied per result: the colour on its root, then a shine, the label, the pay and
// the count as children 0 to 3.
WinIndicatorTemplate AddWinIndicatorTemplate(SceneObject& parent) {
  SceneObject& indicator = engine::AddUiChild(parent, "WinIndicator");
  engine::UiRect(indicator).SetSizeDelta({216.0f, kWinStripHeight - 4.0f});
  indicator.AddComponent<engine::Image>();
  SceneObject& shine = engine::AddUiChild(indicator, "WinIndicatorShine");
  engine::Stretch(shine);
  shine.AddComponent<engine::Image>().color = Color{1.0f, 1.0f, 1.0f, 0.12f};
  // Makes a text that spans the given fractions of the indicator's width, inset by 4 on both
  // sides. The label, for example, gets 0.6 of 216, which is 129.6, less 8. Parts are found by
  // child index, so the calls below have to stay in this order and after the shine.
  const auto addPart = [&indicator](const std::string& name, float from, float to,
                                    engine::TextAnchor alignment) -> engine::Text& {
    SceneObject& part = engine::AddUiChild(indicator, name);
    engine::RectTransform& rect = engine::UiRect(part);
    rect.SetAnchors({from, 0.0f}, {to, 1.0f});
    rect.SetOffsetMin({4.0f, 0.0f});
    rect.SetOffsetMax({-4.0f, 0.0f});
    return AddText(part, "", 15, alignment);
  };
  WinIndicatorTemplate built;
  built.object = &indicator;
  built.label = &addPart("WinIndicatorLabel", 0.0f, 0.6f, engine::TextAnchor::MiddleLeft);
  built.pay = &addPart("WinIndicatorPay", 0.6f, 0.8f, engine::TextAnchor::MiddleRight);
  // The count has no field in WinIndicatorTemplate, so its position as child 3 is the way to reach
  // it.
  addPart("WinIndicatorCount", 0.8f, 1.0f, engine::TextAnchor::MiddleRight);
  // The template only serves as the source of copies and must not show in the strip itself.
  indicator.SetActive(false);
  return built;
}

// The strip of win columns: one column of three shows at a time.
void AddWinColumns(SceneObject& content, const AddWinDisplay& addWinDisplay) {
  SceneObject& strip = engine::AddUiChild(content, "WinColumns");
  engine::AddPreferredSize(strip, kPortraitContentWidth, kWinStripHeight);
  // Built before the display, because addWinDisplay receives the finished template and may need
  // its label and pay texts.
  const WinIndicatorTemplate indicator = AddWinIndicatorTemplate(strip);
  CorlithWinDisplay& display = addWinDisplay(strip, indicator);
  display.winIndicatorTemplate = indicator.object;
  for (int c = 0; c < kWinColumns; ++c) {
    SceneObject& column = engine::AddUiChild(strip, "WinColumn" + std::to_string(c));
    engine::Stretch(column);
    auto& grid = column.AddComponent<engine::GridLayoutGroup>();
    // Three cells of 216 with two gaps of 8 take 664 of the strip's width. The cell has the same
    // size as the indicator template, so a change to one needs the same change to the other.
    grid.cellSize = {216.0f, kWinStripHeight - 4.0f};
    grid.spacing = {8.0f, 0.0f};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;
    grid.childAlignment = engine::TextAnchor::MiddleCenter;
    // All columns are stretched over the same strip, so two active ones would draw on top of each
    // other. The first one starts as the visible one.
    column.SetActive(c == 0);
    display.columns.push_back(&grid);
  }
}

// One mini hand under parent for the dealer's slot: built inactive and switched on whole, so the
// hand and its view find each other when they wake.
SceneObject& BuildMiniHand(const PokerFamily& family, SceneObject& parent, int slot) {
  const std::string prefix = "Hand" + std::to_string(slot);
  SceneObject& object = engine::AddUiChild(parent, prefix);
  object.SetActive(false);
  engine::LayoutElement& element = object.AddComponent<engine::LayoutElement>();
  // Takes the hand out of any layout group on its parent, so that its place and size are left to
  // whoever asked for it.
  element.ignoreLayout = true;
  auto& outline = object.AddComponent<engine::Image>();
  outline.color = MiniHandInterface::Transparency;
  // With 99 hands there are 495 card images and 99 outlines. None of the images is a raycast
  // target, so they do not take touches.
  outline.raycastTarget = false;
  auto& row = engine::AddRow(object, kMiniCardGap);
  row.padding = {2, 2, 2, 2};
  row.childControlWidth = true;
  row.childControlHeight = true;
  row.childForceExpandWidth = true;
  row.childForceExpandHeight = true;
  auto& swipe = object.AddComponent<SwipeableCards>();
  const auto back = CardBackSprite(true);
  for (int i = 0; i < Hands::Hand::kCardCount; ++i) {
    SceneObject& card = engine::AddUiChild(object, prefix + "Card" + std::to_string(i));
    auto& image = card.AddComponent<engine::Image>();
    image.sprite = back;
    image.raycastTarget = false;
    auto& input = card.AddComponent<CardInputArea>();
    input.cardBack = back;
    input._cardType = CardInputArea::CardType::MiniHand;
    // Pushed from left to right, so the index in the swipe area is the index of the card in the
    // hand.
    swipe.cards.push_back(&input);
  }
  // The hand's type comes from the family, which is how the Lumbreck screen gets LBHand objects
  // with the same layout. The hand is added after its cards and before its view, and all of it
  // while the object is inactive.
  family.addHand(object);
  auto& view = object.AddComponent<MiniHandInterface>();
  view.swipeableCardsArea = &swipe;
  view.winIndicatorOutline = &outline;
  // Switching on comes last: the view's swipe area and outline are set by now, so nothing wakes
  // half wired.
  object.SetActive(true);
  return object;
}

// From a loss up to a royal flush: the rarer the result, the grander its clip.
AudioClipRef ResultClip(int index) { return Clip("corlith_eval_" + std::to_string(index)); }

// The strategy type decides which clip a result gets, while both families load the same 13 clips,
// numbered 0 to 12. Strategy must be a component with an evalSounds list, and a clip's place in
// that list is its number.
template <typename Strategy>
GameAudio& AddHundredHandAudio(SceneObject& object) {
  auto& audio = object.AddComponent<PenwickAndCorlith::CorlithAudio>();
  auto& strategy = object.AddComponent<Strategy>();
  for (int i = 0; i < kResultClips; ++i) strategy.evalSounds.push_back(ResultClip(i));
  audio.lumbreck = Clip("lumbreck");
  return audio;
}

// The completed-four markers over the main hand's cards.
void AddCompletedFourMarkers(const PokerScreenParts& parts) {
  // The markers belong to the LB100 view. A main hand with any other view gets none, and the
  // function leaves the cards untouched.
  auto* view = parts.mainCards.GetComponent<LB100HandInterface>();
  if (!view) return;
  const std::vector<SceneObject*>& cards = parts.pieces.mainHand.hand.cards;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    SceneObject* card = cards[i];
    SceneObject& marker = engine::AddUiChild(*card, "LBCardIcon" + std::to_string(i));
    // Keeps the marker out of any layout on the card, so the anchors below decide its place.
    marker.AddComponent<engine::LayoutElement>().ignoreLayout = true;
    engine::RectTransform& rect = engine::UiRect(marker);
    // Both anchors and the pivot lie on the card's bottom edge, so the marker is as wide as the
    // card and rises 26 from that edge.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, 26.0f});
    marker.AddComponent<engine::Image>().color = Color{0.95f, 0.75f, 0.1f, 0.9f};
    SceneObject& label = engine::AddUiChild(marker, "LBCardIconLabel" + std::to_string(i));
    engine::Stretch(label);
    AddText(label, "LUMBRECK", 14);
    marker.SetActive(false);
    // Hidden markers are handed over in card order, so icon i belongs to card i.
    view->lbCardIcons.push_back(&marker);
  }
}

// The ten-hands button beside the hands button; the panel switches it with the other bet buttons.
std::vector<BetButtonSpec> HundredHandBetButtons(const PokerScreen& screen) {
  // Both families use this function, and both start from the Corlith family's plain buttons.
  // CorlithFamily may only store the function: calling it there would re-enter the initialisation
  // of the static in CorlithPokerFamily.
  std::vector<BetButtonSpec> buttons = PlainBetButtons(screen, CorlithPokerFamily());
  const auto hands = std::find_if(buttons.begin(), buttons.end(), [](const BetButtonSpec& button) {
    return button.type == static_cast<int>(BetButton::BetType::HandsBet);
  });
  // Without a hands button the row stays as it is. Otherwise the new button goes directly behind
  // it, and the iterator is not used again, as the insertion may have moved the elements.
  if (hands != buttons.end())
    buttons.insert(hands + 1, {"TenHandsButton", "10 HANDS", static_cast<int>(BetButton::BetType::HandsBet10), 84.0f, false});
  return buttons;
}

// Of the hundred-hand screens only the plain one has a tutorial.
void AddHundredHandExtras(const PokerScreenParts& parts) {
  AddEvaluationColours(parts.game);
  // The game is checked, not the family, because the Lumbreck family runs these extras as well.
  if (parts.screen.game == Game::Corlith) AddCorlithTutorial(parts);
}

// A completed four sounds as the four it completes.
class LBEvalAudioStrategy : public CorlithEvalAudioStrategy {
public:
  // Only the evaluation is translated before the base class picks the clip; the index passes
  // through unchanged.
  AudioClipRef GetClip(std::int32_t index, EvalType eval) const override {
    return CorlithEvalAudioStrategy::GetClip(index, LBEvaluator::GetNonLBEvalForLB(eval));
  }
};

// The hands are evaluated as each is drawn, so no evaluation state follows the draw.
std::vector<State*> HundredHandStates(SceneObject& states) {
  // Elements of a braced list are evaluated from first to last, so the state objects are also
  // created in the order of play listed here.
  return {
      &states.AddChild("Idle").AddComponent<Idle>(),
      &states.AddChild("Deal").AddComponent<CorlithDeal>(),
      &states.AddChild("Hold").AddComponent<Hold>(),
      &states.AddChild("Draw").AddComponent<CorlithDraw>(),
      &states.AddChild("Rollup").AddComponent<CorlithRollup>(),
  };
}

// Starts from the plain family, so whatever is not set here behaves as on the plain poker screen.
// A setting changed here also reaches the Lumbreck family unless that one replaces it.
PokerFamily CorlithFamily() {
  PokerFamily family = PlainPokerFamily();
  family.sceneBase = std::string(GameName(Game::Corlith));
  family.addAudio = AddHundredHandAudio<CorlithEvalAudioStrategy>;
  family.addDealer = [](SceneObject& o) -> Dealer& { return o.AddComponent<CorlithDealer>(); };
  family.addHand = [](SceneObject& o) -> Hands::Hand& { return o.AddComponent<CorlithHand>(); };
  // The flag is ignored: the main hand gets the same view whatever the caller passes.
  family.addHandDisplay = [](SceneObject& o, bool) -> HandInterface& { return o.AddComponent<CorlithHandInterface>(); };
  family.addHandIndicator = [](SceneObject& o) -> HandIndicator& { return o.AddComponent<CorlithHandIndicator>(); };
  family.addBetManager = [](SceneObject& o, const PokerScreen& s) -> BetManager& {
    return AddBets<CorlithHandsBetManager>(o, s, 0);
  };
  family.addPanel = [](SceneObject& o) -> GameInterface& { return o.AddComponent<CorlithGameInterface>(); };
  family.betCaption = "BET";
  family.addStates = HundredHandStates;
  family.addExtras = AddHundredHandExtras;
  family.addOtherHands = AddHundredHandArea;
  family.betButtons = HundredHandBetButtons;
  // Each of the 99 mini hands waits a few times the time between cards after it is drawn: at the
  // plain table's pace a draw would take well over a minute, at this one about five seconds.
  family.timeBetweenCards = {0.008f, 0.004f, 0.002f, 0.0f};
  return family;
}

// Works on its own copy, so the Corlith family is not affected. Bets, panel, states, bet buttons,
// card timing and the mini-hand area stay shared; audio, dealer, hand, main view and extras are
// replaced.
PokerFamily LumbreckFamily() {
  PokerFamily family = CorlithFamily();
  family.sceneBase = std::string(GameName(Game::Lumbreck100));
  family.addAudio = AddHundredHandAudio<LBEvalAudioStrategy>;
  family.addDealer = [](SceneObject& o) -> Dealer& { return o.AddComponent<LB100Dealer>(); };
  family.addHand = [](SceneObject& o) -> Hands::Hand& { return o.AddComponent<LBHand>(); };
  family.addHandDisplay = [](SceneObject& o, bool) -> HandInterface& { return o.AddComponent<LB100HandInterface>(); };
  // Assigning extras replaces the inherited ones, so the shared extras have to be called here, or
  // the screen would lose its result colours. The markers rely on the LB100HandInterface set
  // above.
  family.addExtras = [](const PokerScreenParts& parts) {
    AddHundredHandExtras(parts);
    AddCompletedFourMarkers(parts);
  };
  return family;
}

}  // namespace

// Gives one colour to each group of results, so kicker and wild variants look like their basic
// result: FourAces and Four5thruKs are both red. The three completed fours form their own gold
// group and stand out from ordinary fours. A result that is in no group gets no colour here, so a
// paytable with a new paying result needs an entry added.
void AddEvaluationColours(SceneObject& game) {
  using E = EvalType;
  auto& colours = game.AddComponent<EvaluationColours>();
  colours.colourPairs = {
      {{E::RoyalFlush, E::RoyalFlush_NoWilds, E::RoyalFlush_Wilds}, Color{0.85f, 0.1f, 0.55f, 1.0f}},
      {{E::StraightFlush, E::FiveJokers, E::FourJokers, E::FourWilds}, Color{0.55f, 0.15f, 0.8f, 1.0f}},
      {{E::FiveKind, E::FiveKind_Aces, E::FiveKind_3thru5s, E::FiveKind_6thruKs, E::FiveKind_AceKicker,
        E::FiveKind_1Deuce},
       Color{0.9f, 0.4f, 0.05f, 1.0f}},
      {{E::FourKind, E::FourAces, E::Four234s, E::Four5thruKs, E::Four234s_A234Kicker, E::FourAces_234Kicker,
        E::FourTwos_AceKicker, E::FourAces_JQKKicker, E::FourJQK_JQKAKicker, E::Four234s_AKicker,
        E::Four234s_234Kicker, E::FourJQKs, E::Four2thru10s, E::FourAces_BlackJackKicker,
        E::Four234s_BlackJackKicker, E::FourKind_BlackJackKicker, E::FourAcesOrJacks, E::Four5thru10s,
        E::FourKind_NoWild},
       Color{0.8f, 0.1f, 0.1f, 1.0f}},
      {{E::FourKind_LB, E::FourKind_234LB, E::FourKind_5ThruKLB}, Color{0.95f, 0.7f, 0.05f, 1.0f}},
      {{E::FullHouse}, Color{0.1f, 0.45f, 0.85f, 1.0f}},
      {{E::Flush}, Color{0.05f, 0.6f, 0.65f, 1.0f}},
      {{E::Straight}, Color{0.1f, 0.65f, 0.3f, 1.0f}},
      {{E::ThreeKind}, Color{0.45f, 0.7f, 0.1f, 1.0f}},
      {{E::TwoPair}, Color{0.6f, 0.5f, 0.2f, 1.0f}},
      {{E::JacksBetter, E::KingsBetter, E::PairAces}, Color{0.45f, 0.45f, 0.55f, 1.0f}},
  };
}

// The plain display can ignore the template argument, because AddWinColumns sets the template's
// object on whichever display it gets back.
std::vector<Hands::Hand*> AddHundredHandArea(SceneObject& content, const PokerScreen& screen) {
  return AddHundredHandAreaWith(content, screen, [](SceneObject& o, const WinIndicatorTemplate&) -> CorlithWinDisplay& {
    return o.AddComponent<CorlithWinDisplay>();
  });
}

std::vector<Hands::Hand*> AddHundredHandAreaWith(SceneObject& content, const PokerScreen& screen,
                                                 const AddWinDisplay& addWinDisplay) {
  AddWinColumns(content, addWinDisplay);
  SceneObject& area = engine::AddUiChild(content, "MiniHands");
  engine::LayoutElement& element = engine::AddPreferredSize(area, kPortraitContentWidth, 0.0f);
  element.minHeight = 0.0f;
  // With a minimum and preferred height of 0 and a flexible height of 1, the area claims nothing
  // for itself and takes the height that its neighbours in the content leave over.
  element.flexibleHeight = 1.0f;
  auto& layout = area.AddComponent<CorlithDynamicMiniHands>();
  SceneObject& handTemplate = engine::AddUiChild(area, "MiniHandTemplate");
  engine::UiRect(handTemplate).SetSizeDelta({kMiniHandWidth, kMiniHandHeight});
  handTemplate.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  // The template carries the 133 by 38.5 size of a mini hand for the layout and is not a hand
  // itself, so it stays hidden and outside any layout group.
  handTemplate.SetActive(false);
  layout.handTemplate = &handTemplate;
  // The callback outlives this call, so it captures the family pointer by value and not the screen
  // reference. The family must live as long as the layout does, and it must not be null, since it
  // is dereferenced for each hand.
  const PokerFamily* family = screen.family;
  layout.createHand = [family](SceneObject& parent, int slot) -> SceneObject& {
    return BuildMiniHand(*family, parent, slot);
  };
  // The main hand is not counted: 100 hands give 99 null slots. The lower bound matters for 0
  // hands, where -1 turned into a size_t would ask for an enormous vector.
  return std::vector<Hands::Hand*>(static_cast<std::size_t>(std::max(screen.hands - 1, 0)), nullptr);
}

const PokerFamily& CorlithPokerFamily() {
  // Built once, on the first call. The address then stays the same, which the screens depend on
  // when they store it.
  static const PokerFamily family = CorlithFamily();
  return family;
}

const PokerFamily& LumbreckPokerFamily() {
  static const PokerFamily family = LumbreckFamily();
  return family;
}

std::vector<PokerScreen> HundredHandScreens() {
  return {
      {Game::Corlith, kHundredHands, std::string(GameName(Game::Corlith)), &CorlithPokerFamily()},
      {Game::Lumbreck100, kHundredHands, std::string(GameName(Game::Lumbreck100)), &LumbreckPokerFamily()},
  };
}

}  // namespace scenes
