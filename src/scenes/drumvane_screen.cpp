/*
 * Defines the Drumvane screen as a variant of the shared reel family. MakeDrumvaneFamily copies
 * the base family, swaps in the game's own dealer and hand display, and wraps the base's extras so
 * that a panel of result counters is added after them. That panel sits beside the main hand and
 * holds the backgrounds, one page of counters, the pager that uses the page and the win animator.
 * The family is built once and shared by pointer with the screen list.
 */
#include "scenes/drumvane_screen.h"

#include <set>
#include <string>

#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/core/paytable_values.h"
#include "poker/games/reels/drumvane_dealer.h"
#include "poker/games/reels/drumvane_hand_interface.h"
#include "poker/games/reels/drumvane_pay_cat_pager.h"
#include "poker/games/reels/drumvane_win_animator.h"
#include "scenes/game_types.h"
#include "scenes/poker_family_parts.h"
#include "scenes/screen_widgets.h"
#include "scenes/spin_screen.h"
#include "shell/game.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;

constexpr float kShowTime = 1.0f;
constexpr float kPagingTime = 3.0f;
// The counters page beside the main hand's reels, in the room right of them.
constexpr int kCountersPerPage = 5;
// The page height follows from this: five counters at 52 plus 4 each make 280, and the column
// itself needs 276, with four gaps of 4. The 4 in the height sum and the column's spacing have to
// change together.
constexpr float kCounterHeight = 52.0f;
constexpr float kCounterWidth = 144.0f;
constexpr float kReelsHalfWidth = 185.0f;
constexpr float kPanelGap = 6.0f;

// Fills a fraction of the counter, from min to max, with no margin. Ignoring layout keeps a layout
// group on the counter from moving the text off its anchors.
SceneObject& CounterText(SceneObject& counter, const std::string& name, engine::Vector2 min, engine::Vector2 max) {
  SceneObject& object = engine::AddUiChild(counter, name);
  object.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors(min, max);
  rect.SetSizeDelta({0.0f, 0.0f});
  return object;
}

void AddCounter(SceneObject& page, int index) {
  SceneObject& object = engine::AddUiChild(page, "PayCatCounter" + std::to_string(index));
  engine::AddPreferredSize(object, kCounterWidth, kCounterHeight);
  engine::UiRect(object).SetSizeDelta({kCounterWidth, kCounterHeight});
  auto& bg = object.AddComponent<engine::Image>();
  bg.raycastTarget = false;
  auto& counter = object.AddComponent<DrumvanePayCatCounter>();
  // The three texts share the width of 144 without overlapping: the name gets 72, the win amount
  // about 40 and the hit count about 32.
  counter.PayCatNameText = &AddText(CounterText(object, "PayCatName" + std::to_string(index), {0.0f, 0.0f}, {0.5f, 1.0f}), "", 14);
  counter.WinAmountText = &AddText(CounterText(object, "PayCatWin" + std::to_string(index), {0.5f, 0.0f}, {0.78f, 1.0f}), "", 14);
  counter.NumHitsText = &AddText(CounterText(object, "PayCatHits" + std::to_string(index), {0.78f, 0.0f}, {1.0f, 1.0f}), "", 16);
  // A counter that needs two lines gets 1.4 times the normal height, 72.8 instead of 52.
  counter.TwoLineHeight = kCounterHeight * 1.4f;
}

// A background per paying result of the offered game types.
void AddBackgrounds(SceneObject& object) {
  auto& provider = object.AddComponent<DrumvanePayCatCounterBgProvider>();
  // Many paytables share results; the set keeps each one once, so the provider gets a single entry
  // per result. Families without a paytable are skipped.
  std::set<EvalType> results;
  for (const GameTypeFamilies& type : BuiltInGameTypes())
    for (Paytable::Family family : type.families)
      if (const auto* rows = PaytableValues::GetPaytable(family))
        for (const PaytableValue& row : *rows) results.insert(row.eval);
  for (EvalType eval : results) provider.EvalSpriteMap.push_back({eval, UiSprite("button_normal")});
}

void AddDrumvaneParts(const PokerScreenParts& parts, const PokerFamily& base) {
  // The base family's extras come first and may be empty, so the function is tested before the
  // call.
  if (base.addExtras) base.addExtras(parts);
  // Right of the main hand's reels, clear of every hand's cards.
  SceneObject& hand = parts.pieces.mainHand.hand.object ? *parts.pieces.mainHand.hand.object : parts.canvas;
  const float height = kCountersPerPage * (kCounterHeight + 4.0f);
  SceneObject& panel = AddFloatingImage(hand, "DrumvanePayCats", {0.5f, 0.5f}, {kCounterWidth, height});
  engine::UiRect(panel).SetPivot({0.0f, 0.5f});
  // With the pivot on its left edge, the panel starts 191 units right of the hand's centre, 185
  // for the reels and 6 for the gap, and ends at 335.
  engine::UiRect(panel).SetAnchoredPosition({kReelsHalfWidth + kPanelGap, 0.0f});
  // Only the counters in use show.
  panel.GetComponent<engine::Image>()->color = Color::Clear();
  AddBackgrounds(panel);
  SceneObject& page = engine::AddUiChild(panel, "PayCatPage");
  engine::Stretch(page);
  Column(page, 4.0f, engine::TextAnchor::UpperCenter);
  for (int i = 0; i < kCountersPerPage; ++i) AddCounter(page, i);
  // Added once the page has its counters, then pointed at that page.
  auto& pager = panel.AddComponent<DrumvanePayCatPager>();
  pager.Page = &page;
  pager.PagingTime = kPagingTime;
  panel.AddComponent<DrumvaneWinAnimator>().ShowTime = kShowTime;
}

PokerFamily MakeDrumvaneFamily() {
  // Each row of a Drumvane reel turns as a drum of its own.
  ReelTable table;
  table.stripPerRow = true;
  // The base is kept as a separate copy because addExtras is replaced below: the new function
  // calls the base's version, and going through the changed family would make it call itself.
  const PokerFamily base = ReelFamily(table);
  PokerFamily family = base;
  family.sceneBase = GameName(Game::Drumvane);
  family.addDealer = [](SceneObject& o) -> Dealer& { return o.AddComponent<DrumvaneDealer>(); };
  family.addHandDisplay = [](SceneObject& o, bool) -> HandInterface& { return o.AddComponent<DrumvaneHandInterface>(); };
  family.addExtras = [base](const PokerScreenParts& parts) { AddDrumvaneParts(parts, base); };
  return family;
}

}  // namespace

const PokerFamily& DrumvanePokerFamily() {
  // Built on the first call and kept for the rest of the program, so the pointer that
  // DrumvaneScreens puts in each screen entry stays valid.
  static const PokerFamily family = MakeDrumvaneFamily();
  return family;
}

std::vector<PokerScreen> DrumvaneScreens() {
  const PokerFamily& family = DrumvanePokerFamily();
  return {{Game::Drumvane, 3, family.sceneBase, &family}};
}

}  // namespace scenes
