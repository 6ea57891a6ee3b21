/*
 * Describes the three-hand Quellmark poker screen as a PokerFamily: a plain family whose hooks are
 * replaced by functions that add this game's components, pay schedules and bonus marks. The shared
 * screen code gets it through QuellmarkScreens, whose entry points at a single static family. The
 * bonus coin ties the parts together, since the same per-hand constant feeds the bet manager and
 * the total bet under which the raised pays are filed.
 */
#include "scenes/quellmark_screens.h"

#include <map>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/core/game_type_config.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_overrides.h"
#include "poker/core/paytable_values.h"
#include "poker/games/multihand/quellmark_bonus.h"
#include "poker/games/multihand/quellmark_see_pays_table.h"
#include "poker/round/basic_hand_eval_audio.h"
#include "poker/round/hand_indicator.h"
#include "poker/round/hand_interface.h"
#include "poker/round/hands_bet_manager.h"
#include "poker/round/side_cat_controller.h"
#include "scenes/poker_family_parts.h"
#include "scenes/screen_widgets.h"
#include "scenes/side_cat_columns.h"
#include "shell/log_manager.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using namespace Quellmark;

constexpr int kHands = 3;
constexpr std::int32_t kBonusBetPerHand = 1;
// Shared by the result overlays and the lit lamp, so a bonus looks the same in both places.
constexpr Color kBonusOverlayColour{0.75f, 0.1f, 0.55f, 1.0f};

// Every hand at five coins and the bonus coin.
constexpr int kMaximumTotalBet = kHands * (5 + kBonusBetPerHand);

// What the bonus coin buys: each schedule's bonus results at six coins a hand, a fifth more than
// at five. The other results pay their five-coin maximum.
const std::vector<PaytableOverrides::PaytableOverride>& SixthCoinPays(Paytable::Family family) {
  using E = EvalType;
  using P = Paytable;
  // Pays are keyed by the total bet over all hands, 3 * (5 + 1) = 18, not by the coins on one
  // hand. The amount is for one result: four aces in F1SF0 pay 400 at five coins, and 400 * 6 / 5
  // = 480 here. A change to the hand count or the bonus coin moves the key, but the amounts are
  // written out and would need working out again.
  static const std::map<P::Family, std::vector<PaytableOverrides::PaytableOverride>> pays = {
      {P::F1SF0, {{E::FourAces, {{kMaximumTotalBet, 480}}}, {E::Four234s, {{kMaximumTotalBet, 240}}},
                  {E::Four5thruKs, {{kMaximumTotalBet, 150}}}}},
      {P::F3SF2, {{E::FourAces, {{kMaximumTotalBet, 960}}}, {E::Four234s, {{kMaximumTotalBet, 480}}},
                  {E::Four5thruKs, {{kMaximumTotalBet, 300}}}}},
      {P::F2SF1, {{E::FourKind, {{kMaximumTotalBet, 480}}}}},
      {P::F4SF1, {{E::FourAces_234Kicker, {{kMaximumTotalBet, 2400}}}, {E::Four234s_A234Kicker, {{kMaximumTotalBet, 960}}},
                  {E::FourAces, {{kMaximumTotalBet, 960}}}, {E::Four234s, {{kMaximumTotalBet, 480}}},
                  {E::Four5thruKs, {{kMaximumTotalBet, 300}}}}},
      {P::F4SF2, {{E::FourAces_234Kicker, {{kMaximumTotalBet, 2400}}}, {E::Four234s_A234Kicker, {{kMaximumTotalBet, 960}}},
                  {E::FourAces, {{kMaximumTotalBet, 960}}}, {E::Four234s, {{kMaximumTotalBet, 480}}},
                  {E::Four5thruKs, {{kMaximumTotalBet, 300}}}}},
      {P::F7SF1, {{E::FourAces_234Kicker, {{kMaximumTotalBet, 4800}}}, {E::Four234s_A234Kicker, {{kMaximumTotalBet, 2400}}},
                  {E::FourAces, {{kMaximumTotalBet, 960}}}, {E::Four234s, {{kMaximumTotalBet, 480}}},
                  {E::Four5thruKs, {{kMaximumTotalBet, 300}}}}},
      {P::F9SF2, {{E::FourWilds, {{kMaximumTotalBet, 1200}}}}},
      {P::F10SF1, {{E::FourWilds, {{kMaximumTotalBet, 1200}}}, {E::FourTwos_AceKicker, {{kMaximumTotalBet, 2400}}}}},
  };
  // Static like the map, so the returned reference stays valid after the call. A family without an
  // entry gets this empty list and so no raised pays.
  static const std::vector<PaytableOverrides::PaytableOverride> none;
  const auto found = pays.find(family);
  return found == pays.end() ? none : found->second;
}

// The schedules of the bonus table, by game type; bonus poker first, the screen's default.
std::vector<GameTypeConfig> QuellmarkGameTypes(SceneObject& holder, const BetLimits* betLimits) {
  using P = Paytable;
  // Order matters, as the configs are returned in this sequence. Double double bonus offers two
  // schedules, the other types one. A family added here also needs an entry in SixthCoinPays, or
  // its bonus results get no override.
  const std::vector<std::pair<P::FamilyType, std::vector<P::Family>>> types = {
      {P::Bonus, {P::F1SF0}},          {P::DoubleBonus, {P::F3SF2}},      {P::BonusDeluxe, {P::F2SF1}},
      {P::DoubleDoubleBonus, {P::F4SF1, P::F4SF2}}, {P::TripleDoubleBonus, {P::F7SF1}},
      {P::DeucesWild, {P::F9SF2}},     {P::DeucesWildBonus, {P::F10SF1}},
  };
  std::vector<GameTypeConfig> configs;
  for (const auto& [familyType, families] : types) {
    GameTypeConfig config{familyType, {}};
    for (P::Family family : families) {
      auto& paytable = holder.AddChild(P::GetFamilyName(family)).AddComponent<Paytable>();
      if (!PaytableValues::FillPaytable(paytable, family)) {
        // A schedule that cannot be filled is logged and left out, and the remaining ones still
        // load.
        LogManager::LogError("No pay schedule for " + P::GetFamilyName(family));
        continue;
      }
      paytable.betLimits = betLimits;
      paytable.Object().AddComponent<PaytableOverrides>().overrides = SixthCoinPays(family);
      // The config keeps a bare pointer to a component on a child of the holder, so the holder's
      // children must outlive the returned configs.
      config.paytables.push_back(&paytable);
    }
    // A game type whose schedules all failed is dropped, so no returned config has an empty
    // paytable list.
    if (!config.paytables.empty()) configs.push_back(std::move(config));
  }
  return configs;
}

// A mark that covers its parent, hidden until a bonus result shows it.
SceneObject& BonusOverlay(SceneObject& parent, const std::string& name) {
  SceneObject& overlay = engine::AddUiChild(parent, name);
  engine::Stretch(overlay);
  // Keeps a layout group on the parent from giving the overlay a slot of its own, which would undo
  // the stretch and push the real contents aside.
  overlay.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  // Goes ahead of the children already there, so their sibling indices move up by one. Code that
  // finds them by index must allow for that.
  overlay.SetSiblingIndex(0);
  auto& image = overlay.AddComponent<engine::Image>();
  image.color = kBonusOverlayColour;
  // The overlay covers the whole parent, so it must not take touches meant for what it covers.
  image.raycastTarget = false;
  overlay.SetActive(false);
  return overlay;
}

GameAudio& AddQuellmarkAudio(SceneObject& o) {
  auto& evalAudio = o.AddComponent<QuellmarkHandEvalAudio>();
  evalAudio.sound = Clip("win");
  // One clip per hand, so the list holds three entries and grows with kHands.
  for (int hand = 0; hand < kHands; ++hand) evalAudio.handEvalutationBonusAudioClips.push_back(Clip("top_award"));
  auto& audio = o.AddComponent<QuellmarkGameAudio>();
  audio.dealtWinningHandBonus = Clip("top_award");
  return audio;
}

// The bonus mark in the last pay column, over its pays.
void AddBonusTexts(QuellmarkGameSeePaysTable& table) {
  // With no value columns, or a null last one, the table gets no marks and its bonusTextTemplate
  // is left as it was.
  SceneObject* lastColumn = table.valueCols.empty() ? nullptr : table.valueCols.back();
  if (!lastColumn) return;
  SceneObject& marks = engine::AddUiChild(*lastColumn, "PayBonusMarks");
  // The last column lays out its own pay texts. Ignoring that layout lets the marks stretch over
  // the column without taking a row in it.
  marks.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(marks);
  auto& rows = Column(marks, 0.0f, TextAnchor::UpperCenter);
  rows.padding = {8, 8, 8, 8};
  rows.childControlWidth = true;
  rows.childForceExpandWidth = true;
  // The height of the grid's rows above other hands.
  constexpr float rowHeight = 19.0f;
  SceneObject& mark = engine::AddUiChild(marks, "PayBonusMark");
  engine::AddPreferredSize(mark, 60.0f, rowHeight);
  engine::Text& text = AddText(mark, "\u2605", 12, TextAnchor::MiddleLeft);
  text.color = Color{1.0f, 0.45f, 0.85f, 1.0f};
  table.bonusTextTemplate = &text;
}

// The bonus lamp at the title's right end, across from BUY, lit while the bonus is on.
void AddBonusLamp(const TitleRowPiece& title, const PokerScreenParts&) {
  // The second parameter is unnamed because the lamp needs only the title row, but the
  // addTitleSlots hook passes both.
  SceneObject& lamp = AddFloatingImage(*title.row, "BonusLamp", {1.0f, 0.5f}, {120.0f, 36.0f});
  // A pivot on the right edge makes the 120-wide lamp extend leftwards from its anchor point and
  // not straddle it.
  engine::UiRect(lamp).SetPivot({1.0f, 0.5f});
  lamp.GetComponent<engine::Image>()->color = Color{0.2f, 0.05f, 0.2f, 0.9f};
  SceneObject& lit = engine::AddUiChild(lamp, "BonusLampLit");
  engine::Stretch(lit);
  lit.AddComponent<engine::Image>().color = kBonusOverlayColour;
  AddLabel(lit, "BonusLampLabel", "BONUS ON", 18);
  lit.SetActive(false);
  // Only the lit child is handed over for switching, so the dark lamp behind it stays visible
  // while the bonus is off.
  lamp.AddComponent<QuellmarkBonusIndicator>().activeIndicatorObject = &lit;
}

// Adds the bonus overlays, the side columns and the bet markers to hands that are already built.
// The hands' indicator and HandInterface components must be in place first, since a hand lacking
// one is passed over without an error.
void AddQuellmarkParts(const PokerScreenParts& parts) {
  // Each smaller hand's result strip lights up for a bonus hand.
  for (const HandPieces& hand : parts.pieces.otherHands.built)
    if (auto* indicator = hand.object->GetComponent<QuellmarkHandIndicator>())
      indicator->bonusOverlay = &BonusOverlay(*hand.result, hand.object->Name() + "Bonus");

  // The shared column builder takes two factories: the first turns a row into this game's SideCat,
  // with black text on a pale background and its own overlay, and the second supplies the
  // controller.
  AddSideCatColumns(
      parts,
      [](const SideCatRowParts& row) -> SideCat& {
        auto& sideCat = row.row.AddComponent<QuellmarkSideCat>();
        row.background.color = Color{0.85f, 0.85f, 0.75f, 1.0f};
        row.evalLabel.color = Color{0.0f, 0.0f, 0.0f, 1.0f};
        row.winLabel.color = Color{0.0f, 0.0f, 0.0f, 1.0f};
        sideCat.SetBonusOverlay(&BonusOverlay(row.row, "SideCatBonus"));
        return sideCat;
      },
      [](SceneObject& object) -> SideCatController& { return object.AddComponent<SideCatController>(); });

  // Each hand's bet, with the bonus coin, on its marker; the lamp over the main hand.
  SceneObject& mainHand = *parts.pieces.mainHand.hand.object;
  std::vector<SceneObject*> handObjects{&mainHand};
  for (const HandPieces& other : parts.pieces.otherHands.built) handObjects.push_back(other.object);
  for (SceneObject* handObject : handObjects) {
    auto* display = handObject->GetComponent<HandInterface>();
    if (!display) continue;
    const std::string name = handObject == &mainHand ? "MainHand" : handObject->Name();
    SceneObject& marker = engine::AddUiChild(*handObject, name + "BetMarker");
    marker.AddComponent<engine::LayoutElement>().ignoreLayout = true;
    engine::RectTransform& rect = engine::UiRect(marker);
    if (handObject == &mainHand) {
      // Left of the main hand's cards.
      rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
      rect.SetPivot({1.0f, 0.5f});
      rect.SetSizeDelta({36.0f, 28.0f});
      // With the pivot on its right edge and a width of 36, the marker spans from 40 to 4 units
      // left of the hand's left edge.
      rect.SetAnchoredPosition({-4.0f, 0.0f});
    } else {
      // In the empty top corner of a smaller hand's last card.
      rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
      // Pivot and anchor share the top right corner, so the 26 by 20 box reaches left and down,
      // inside the hand.
      rect.SetPivot({1.0f, 1.0f});
      rect.SetSizeDelta({26.0f, 20.0f});
    }
    marker.AddComponent<engine::Image>().color = Color{0.05f, 0.1f, 0.35f, 0.9f};
    auto& indicator = marker.AddComponent<QuellmarkBetIndicator>();
    indicator.betLabel = &AddLabel(marker, name + "BetLabel", "1", handObject == &mainHand ? 16 : 12);
    // Connects the hand to its marker; the "1" above is just the label's starting text.
    display->betIndicator = &indicator;
  }
}

// Hooks not assigned here keep the behaviour of the plain family.
PokerFamily MakeQuellmarkFamily() {
  PokerFamily family = PlainPokerFamily();
  family.sceneBase = GameName(Game::Quellmark);
  family.addAudio = AddQuellmarkAudio;
  family.addDealer = [](SceneObject& o) -> Dealer& { return o.AddComponent<QuellmarkDealer>(); };
  family.addHandIndicator = [](SceneObject& o) -> HandIndicator& { return o.AddComponent<QuellmarkHandIndicator>(); };
  family.addBetManager = [](SceneObject& o, const PokerScreen& s) -> BetManager& {
    return AddBets<HandsBetManager>(o, s, kBonusBetPerHand);
  };
  family.addPaytables = QuellmarkGameTypes;
  family.addPayTable = [](SceneObject& o) -> GameSeePaysTable& { return o.AddComponent<QuellmarkGameSeePaysTable>(); };
  family.payColumns = 6;
  family.addPayGridRows = [](const PayGridPiece& grid) {
    // The grid carries a base table pointer. The cast gives null for another table type or a null
    // table, and the marks are then skipped.
    if (auto* table = dynamic_cast<QuellmarkGameSeePaysTable*>(grid.table)) AddBonusTexts(*table);
  };
  family.addTitleSlots = AddBonusLamp;
  family.addExtras = AddQuellmarkParts;
  return family;
}

}  // namespace

const PokerFamily& QuellmarkPokerFamily() {
  // Built on the first call and kept for the rest of the program, which QuellmarkScreens relies on
  // when it stores the family's address.
  static const PokerFamily family = MakeQuellmarkFamily();
  return family;
}

std::vector<PokerScreen> QuellmarkScreens() {
  const PokerFamily& family = QuellmarkPokerFamily();
  return {{Game::Quellmark, kHands, family.sceneBase, &family}};
}

}  // namespace scenes
