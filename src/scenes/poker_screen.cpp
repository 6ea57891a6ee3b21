#include "scenes/poker_screen.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "economy/xp_level_progression.h"
#include "engine/audio_clip.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/canvas_scaler.h"
#include "engine/content.h"
#include "engine/dropdown.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/mask.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "lobby/game_config.h"
#include "poker/core/card_sprite_binding.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/stoplight_hand.h"
#include "poker/core/stoplight_interface.h"
#include "poker/core/stoplight_view.h"
#include "poker/core/traffic_light.h"
#include "poker/games/multihand/dglm_bonus.h"
#include "poker/games/multihand/dglm_displays.h"
#include "poker/games/multihand/dglm_round.h"
#include "poker/games/multihand/glm_colours.h"
#include "poker/games/multihand/glm_manager.h"
#include "poker/games/multihand/glm_pick.h"
#include "poker/games/multihand/glm_round.h"
#include "poker/round/app_audio.h"
#include "poker/round/audio_source_pool.h"
#include "poker/round/basic_hand_eval_audio.h"
#include "poker/round/bet_button.h"
#include "poker/round/bet_button_with_label.h"
#include "poker/round/bet_manager.h"
#include "poker/round/bonus_game.h"
#include "poker/round/card_input_area.h"
#include "poker/round/card_pick_panel.h"
#include "poker/round/cash_out_button.h"
#include "poker/round/credit_counter.h"
#include "poker/round/credit_label_credit_counter.h"
#include "poker/round/deal.h"
#include "poker/round/dealer.h"
#include "poker/round/double_up_panel.h"
#include "poker/round/draw.h"
#include "poker/round/draw_text.h"
#include "poker/round/dynamic_hand_resizer.h"
#include "poker/round/evaluate.h"
#include "poker/round/full_fast_draw_strategy.h"
#include "poker/round/game_audio.h"
#include "poker/round/game_interface.h"
#include "poker/round/game_see_pays_controller.h"
#include "poker/round/game_see_pays_table.h"
#include "poker/round/game_type_label.h"
#include "poker/round/hand.h"
#include "poker/round/hand_indicator.h"
#include "poker/round/hand_interface.h"
#include "poker/round/hands_bet_manager.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/idle_win_text.h"
#include "poker/round/incrementing_bet_audio.h"
#include "poker/round/message_switcher.h"
#include "poker/round/multi_stage_button.h"
#include "poker/round/pick_button.h"
#include "poker/round/pick_card.h"
#include "poker/round/poker_mobile_layout_manager.h"
#include "poker/round/poker_tablet_layout_manager.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"
#include "poker/round/swipeable_cards.h"
#include "scenes/achievement_host.h"
#include "scenes/button_binding.h"
#include "scenes/card_sprites.h"
#include "scenes/dglm_screen_parts.h"
#include "scenes/corlith_screens.h"
#include "scenes/corlith_wheel_screens.h"
#include "scenes/advert_host.h"
#include "scenes/dialog_host.h"
#include "scenes/game_types.h"
#include "scenes/mini_card_hand_interface.h"
#include "scenes/poker_family_parts.h"
#include "scenes/poker_tutorial_scene.h"
#include "scenes/quellmark_screens.h"
#include "scenes/tovasque_screens.h"
#include "scenes/bellquist_screens.h"
#include "scenes/varnel_screens.h"
#include "scenes/screen_starter.h"
#include "scenes/screen_widgets.h"
#include "services/gameserver/contest_only.h"
#include "services/gameserver/contest_widgets.h"

namespace scenes {
namespace {

using engine::Color;
using engine::LayoutElement;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;

constexpr float kContentWidth = kPortraitContentWidth;
// Seconds between cards per speed level; the last level deals without waits.
constexpr std::array<float, 4> kTimeBetweenCards{0.2f, 0.12f, 0.06f, 0.0f};
constexpr float kCardAspect = 0.725f;
constexpr float kCardSpacing = 8.0f;
constexpr float kMiniCardSpacing = 3.0f;
constexpr float kMiniHandSpacing = 14.0f;
constexpr float kMiniRowSpacing = 10.0f;
// The other hands stay smaller than the main hand even where there is room.
constexpr float kMiniCardMaxWidth = 84.0f;
// A mini hand's result strip, under its cards.
constexpr float kResultStripHeight = 18.0f;
constexpr float kButtonHeight = 96.0f;
constexpr float kDealButtonWidth = 150.0f;

// How a screen lays out its hands: the main hand's card width and the rows of other hands.
struct HandLayout {
  float mainCardWidth = 128.0f;
  int handsPerRow = 0;
  int rows = 0;
};

HandLayout LayoutFor(int hands) {
  if (hands <= 1) return {128.0f, 0, 0};
  const int others = hands - 1;
  // Stacked hands while they fit at a good size, else two abreast.
  const int perRow = others <= 4 ? 1 : 2;
  return {104.0f, perRow, (others + perRow - 1) / perRow};
}

// The pay grid's text and row sizes: roomy where the table has space, compact above other hands.
struct PayGridLook {
  int fontSize = 20;
  float rowHeight = 28.0f;
  float Height(int rows) const { return rows * rowHeight + 16.0f; }
};
constexpr PayGridLook kRoomyPayGrid{20, 28.0f};
constexpr PayGridLook kCompactPayGrid{15, 19.0f};
// Rows of the screens' paytables.
constexpr int kPayGridRows = 9;

// A button with a caption over the value its bet button keeps on the label.
BetButtonWithLabel& AddLabelledBetButton(SceneObject& parent, const std::string& name, const std::string& caption,
                                         BetButton::BetType type, float width) {
  engine::Button& button = AddButton(parent, name, caption, "button_normal", width);
  SceneObject& object = button.Object();
  auto& bet = object.AddComponent<BetButtonWithLabel>();
  bet.betType = type;
  // Bet max shows its caption alone, in the row's size.
  if (type == BetButton::BetType::BetMax) return bet;
  engine::Text& captionText = *object.FindChild("Label")->GetComponent<engine::Text>();
  captionText.resizeTextMaxSize = 20;
  engine::UiRect(captionText.Object()).SetAnchors({0, 0.54f}, {1, 0.9f});
  engine::Text& value = AddButtonLabel(object, name + "Value", "1", 30);
  engine::UiRect(value.Object()).SetAnchors({0, 0.1f}, {1, 0.54f});
  bet.label = &value;
  return bet;
}

// The double-up button in a slot of its own that keeps its place while the button is hidden, so
// the row never re-lays and DEAL stays under the player's finger.
engine::Button& AddDoubleUpButton(SceneObject& row) {
  SceneObject& slot = engine::AddUiChild(row, "DoubleUpSlot");
  engine::AddPreferredSize(slot, 150.0f, kButtonHeight);
  engine::Button& button = AddButton(slot, "DoubleUpButton", "DOUBLE UP", "button_deal_normal", 150.0f);
  engine::Stretch(button.Object());
  button.Object().SetActive(false);
  return button;
}

// Sits across the middle of its card, clear of the rank and suit in its corners, and lets taps
// through to it; the picture says "HELD".
SceneObject& AddHeldMarker(SceneObject& card, const std::string& name, float heightShare) {
  SceneObject& held = engine::AddUiChild(card, name);
  engine::RectTransform& rect = engine::UiRect(held);
  rect.SetAnchors({0, 0.5f - heightShare / 2}, {1, 0.5f + heightShare / 2});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
  auto& image = held.AddComponent<engine::Image>();
  image.sprite = UiSprite("held");
  image.raycastTarget = false;
  return held;
}

struct CardRow {
  SwipeableCards* swipe = nullptr;
  std::vector<SceneObject*> heldMarkers;
  std::vector<LayoutElement*> cardElements;
  std::vector<LayoutElement*> heldElements;
};

// Five card slots in a row on handObject, face down.
CardRow AddCards(SceneObject& handObject, const std::string& prefix, float cardWidth, float spacing,
                 CardInputArea::CardType type, const std::shared_ptr<const engine::Sprite>& back,
                 float heldShare) {
  CardRow row;
  auto& layout = engine::AddRow(handObject, spacing);
  layout.childControlHeight = true;
  layout.childForceExpandHeight = true;
  row.swipe = &handObject.AddComponent<SwipeableCards>();
  for (int i = 0; i < Hands::Hand::kCardCount; ++i) {
    SceneObject& card = engine::AddUiChild(handObject, prefix + "Card" + std::to_string(i));
    LayoutElement& element = engine::AddPreferredSize(card, cardWidth, cardWidth / kCardAspect);
    element.minWidth = cardWidth;
    auto& image = card.AddComponent<engine::Image>();
    image.sprite = back;
    image.preserveAspect = true;
    auto& slot = card.AddComponent<CardInputArea>();
    slot.cardBack = back;
    slot._cardType = type;
    row.swipe->cards.push_back(&slot);
    SceneObject& held = AddHeldMarker(card, prefix + "Held" + std::to_string(i), heldShare);
    LayoutElement& heldElement = held.AddComponent<LayoutElement>();
    heldElement.ignoreLayout = true;
    heldElement.minWidth = cardWidth;
    row.heldMarkers.push_back(&held);
    row.cardElements.push_back(&element);
    row.heldElements.push_back(&heldElement);
  }
  return row;
}

struct MainHand {
  Hands::Hand* hand = nullptr;
  engine::Text* label = nullptr;
  SceneObject* cards = nullptr;
  LayoutElement* cardsRow = nullptr;
  std::vector<LayoutElement*> cardElements;
};

MainHand BuildMainHand(SceneObject& content, float cardWidth, const PokerFamily& family) {
  const float cardHeight = cardWidth / kCardAspect;
  // The area takes the height of its label and cards, so that the cards can grow on tablets.
  SceneObject& area = engine::AddUiChild(content, "HandArea");
  Column(area, 8, TextAnchor::MiddleCenter).childControlHeight = true;

  SceneObject& labelObject = engine::AddUiChild(area, "HandLabel");
  engine::AddPreferredSize(labelObject, kPortraitReference.x, 48.0f);
  engine::Text& label = AddText(labelObject, "", 36);

  SceneObject& handObject = engine::AddUiChild(area, "Hand");
  LayoutElement& rowElement = handObject.AddComponent<LayoutElement>();
  rowElement.minHeight = cardHeight;
  rowElement.preferredHeight = cardHeight;
  // The cards fill the row's height; the row itself takes no spare height.
  rowElement.flexibleHeight = 0.0f;
  const CardRow cards =
      AddCards(handObject, "", cardWidth, kCardSpacing, CardInputArea::CardType::Default, CardBackSprite(false), 0.22f);
  auto& hand = family.addHand(handObject);
  auto& display = family.addHandDisplay(handObject, true);
  display.swipeableCardsArea = cards.swipe;
  display.heldIndicators = cards.heldMarkers;
  return {&hand, &label, &handObject, &rowElement, cards.cardElements};
}

struct OtherHands {
  std::vector<Hands::Hand*> hands;
  DynamicHandResizer* resizer = nullptr;
};

// The rows of smaller hands above the main hand; the resizer shares the area's height among the
// rows and sizes the cards, capped so that a row's hands fit the width.
OtherHands BuildOtherHands(SceneObject& content, int handCount, const HandLayout& layout, const PokerFamily& family) {
  OtherHands built;
  built.hands.resize(static_cast<std::size_t>(handCount - 1), nullptr);
  SceneObject& area = engine::AddUiChild(content, "OtherHands");
  LayoutElement& areaElement = engine::AddPreferredSize(area, kContentWidth, 0.0f);
  areaElement.minHeight = 0.0f;
  areaElement.flexibleHeight = 1.0f;
  auto& column = Column(area, kMiniRowSpacing, TextAnchor::LowerCenter);
  column.childControlHeight = true;

  const float handWidth =
      (kContentWidth - (layout.handsPerRow - 1) * kMiniHandSpacing) / static_cast<float>(layout.handsPerRow);
  const float cardWidth = std::min(kMiniCardMaxWidth, (handWidth - 4 * kMiniCardSpacing) / 5.0f);

  auto& resizer = area.AddComponent<DynamicHandResizer>();
  resizer.referenceTransform = &engine::UiRect(area);
  resizer.maxGroupHeight = cardWidth / kCardAspect;
  resizer.childAspectRatio = kCardAspect;
  built.resizer = &resizer;

  // The resizer shares the whole height among the rows; starting each row below zero by its
  // part of the gaps keeps the rows and the gaps inside the area.
  const float gapShare = (layout.rows - 1) * kMiniRowSpacing / static_cast<float>(layout.rows);
  const auto back = CardBackSprite(true);
  // Rows are built top down; the last hand sits in the row nearest the main hand.
  int index = handCount - 1;
  for (int r = 0; r < layout.rows && index >= 1; ++r) {
    SceneObject& rowObject = engine::AddUiChild(area, "HandRow" + std::to_string(r));
    LayoutElement& rowElement = rowObject.AddComponent<LayoutElement>();
    rowElement.minHeight = -gapShare;
    rowElement.flexibleHeight = 0.0f;
    rowElement.preferredWidth = kContentWidth;
    auto& row = engine::AddRow(rowObject, kMiniHandSpacing);
    row.childControlHeight = true;
    row.childForceExpandHeight = true;
    resizer.groupElements.push_back(&rowElement);
    std::vector<Hands::Hand*> rowHands;
    for (int h = 0; h < layout.handsPerRow && index >= 1; ++h, --index) {
      const std::string prefix = "Hand" + std::to_string(index);
      SceneObject& handObject = engine::AddUiChild(rowObject, prefix);
      const CardRow cards =
          AddCards(handObject, prefix, cardWidth, kMiniCardSpacing, CardInputArea::CardType::MiniHand, back, 0.22f);
      resizer.childElements.insert(resizer.childElements.end(), cards.cardElements.begin(), cards.cardElements.end());
      resizer.heldElements.insert(resizer.heldElements.end(), cards.heldElements.begin(), cards.heldElements.end());

      // The hand's result on a strip of its own under the cards.
      handObject.GetComponent<engine::HorizontalLayoutGroup>()->padding.bottom = static_cast<int>(kResultStripHeight);
      SceneObject& result = engine::AddUiChild(handObject, prefix + "Result");
      result.AddComponent<LayoutElement>().ignoreLayout = true;
      engine::RectTransform& resultRect = engine::UiRect(result);
      resultRect.SetAnchors({0, 0}, {1, 0});
      resultRect.SetPivot({0.5f, 0.0f});
      resultRect.SetSizeDelta({0, kResultStripHeight});
      result.AddComponent<engine::Image>().color = Color{0.0f, 0.0f, 0.0f, 0.7f};
      // The category on the left, the win on the right; each keeps to its part of the strip.
      auto resultText = [&result](const std::string& objectName, TextAnchor alignment, float from, float to) -> engine::Text& {
        engine::Text& text = AddButtonLabel(result, objectName, "", 14);
        text.alignment = alignment;
        engine::RectTransform& rect = engine::UiRect(text.Object());
        rect.SetAnchors({from, 0}, {to, 1});
        rect.SetOffsetMin({4, 0});
        rect.SetOffsetMax({-4, 0});
        return text;
      };
      engine::Text& eval = resultText(prefix + "Eval", TextAnchor::MiddleLeft, 0.0f, 0.75f);
      engine::Text& win = resultText(prefix + "Win", TextAnchor::MiddleRight, 0.75f, 1.0f);

      auto& hand = family.addHand(handObject);
      auto& indicator = family.addHandIndicator(handObject);
      indicator.container = &result;
      indicator.evalLabel = &eval;
      indicator.winLabel = &win;
      auto& display = family.addHandDisplay(handObject, false);
      display.swipeableCardsArea = cards.swipe;
      display.heldIndicators = cards.heldMarkers;
      display.handIndicator = &indicator;
      rowHands.push_back(&hand);
      built.hands[static_cast<std::size_t>(index - 1)] = &hand;
    }
    // Within a row the hands run left to right in hand order.
    std::reverse(rowHands.begin(), rowHands.end());
    for (std::size_t i = 0; i < rowHands.size(); ++i) rowHands[i]->Object().SetSiblingIndex(static_cast<int>(i));
  }
  return built;
}

void BuildAudio(SceneObject& audio, const PokerFamily& family) {
  AddAppAudio(audio);

  SceneObject& game = audio.AddChild("GameAudio");
  auto& bets = game.AddComponent<IncrementingBetAudio>();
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

// A column of the pay grid; its first text is the template of its rows.
SceneObject& PayColumn(SceneObject& grid, const std::string& name, float width, TextAnchor alignment,
                       const PayGridLook& look) {
  SceneObject& column = engine::AddUiChild(grid, name);
  engine::AddPreferredSize(column, width, -1.0f);
  auto& image = column.AddComponent<engine::Image>();
  image.raycastTarget = false;
  auto& rows = Column(column, 0.0f, TextAnchor::UpperCenter);
  rows.padding = {8, 8, 8, 8};
  rows.childControlWidth = true;
  rows.childForceExpandWidth = true;
  SceneObject& row = engine::AddUiChild(column, name + "Row");
  engine::AddPreferredSize(row, width, look.rowHeight);
  engine::Text& text = AddText(row, "", look.fontSize, alignment);
  text.color = SeePaysTable::LabelColor_Normal;
  text.horizontalOverflow = engine::Text::Overflow::Overflow;
  return column;
}

// The pays of the active paytable, one column per coin bet, over the table's free space. The
// bet's column is lit and the round's win flashes in it.
void BuildPayGrid(SceneObject& area, engine::Text* handLabel, const PayGridLook& look, const PokerFamily& family) {
  SceneObject& object = engine::AddUiChild(area, "PayGrid");
  engine::Stretch(object);
  auto& row = engine::AddRow(object, 4.0f);
  row.childControlHeight = true;
  row.childAlignment = TextAnchor::UpperCenter;
  auto& grid = family.addPayTable ? family.addPayTable(object) : object.AddComponent<GameSeePaysTable>();
  // A sixth column takes its room from the labels and the other columns.
  const bool extraColumns = family.payColumns > 5;
  SceneObject& labels =
      PayColumn(object, "PayLabels", extraColumns ? 250.0f : 292.0f, TextAnchor::MiddleLeft, look);
  // Labels end in a dotted leader that the column cuts off at its edge.
  labels.AddComponent<engine::Mask>().showMaskGraphic = false;
  grid.labelCol = &labels;
  for (int bet = 1; bet <= family.payColumns; ++bet)
    grid.valueCols.push_back(&PayColumn(object, "PayColumn" + std::to_string(bet), extraColumns ? 66.0f : 73.0f,
                                        TextAnchor::MiddleRight, look));
  grid.backgroundColor = Color{0.04f, 0.08f, 0.35f, 0.85f};
  grid.highlightColor = Color{0.7f, 0.08f, 0.08f, 0.9f};
  SceneObject& unused = object.AddChild("PayGridUnused");
  unused.SetActive(false);
  grid.UnusedTextPoolParent = &unused;

  auto& controller = object.AddComponent<GameSeePaysController>();
  controller.seePaysTable = &grid;
  controller.dealHandLabel = handLabel;
  controller.drawHandLabel = handLabel;
}

// The trainer's verdict beside a small copy of the dealt hand, with its counts. Every build places
// it; the stored setting shows it, and only a trainer build lets it judge.
void BuildTrainerPanel(SceneObject& content) {
  SceneObject& panel = engine::AddUiChild(content, "TrainerPanel");
  engine::AddPreferredSize(panel, kContentWidth, 96.0f);
  panel.AddComponent<engine::Image>().color = Color{0.0f, 0.0f, 0.0f, 0.5f};
  panel.AddComponent<engine::CanvasGroup>();
  engine::AddRow(panel, 12.0f);
  auto& view = panel.AddComponent<StoplightView>();

  SceneObject& light = engine::AddUiChild(panel, "TrainerLight");
  engine::AddPreferredSize(light, 64.0f, 64.0f);
  auto& traffic = light.AddComponent<TrafficLight>();
  const std::array<std::pair<const char*, Color>, 3> lamps{{{"TrainerRed", Color{0.85f, 0.1f, 0.1f, 1.0f}},
                                                            {"TrainerYellow", Color{0.95f, 0.8f, 0.1f, 1.0f}},
                                                            {"TrainerGreen", Color{0.1f, 0.75f, 0.2f, 1.0f}}}};
  std::array<SceneObject*, 3> lampObjects{};
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    SceneObject& lamp = engine::AddUiChild(light, lamps[i].first);
    engine::Stretch(lamp);
    lamp.AddComponent<engine::Image>().color = lamps[i].second;
    lamp.SetActive(false);
    lampObjects[i] = &lamp;
  }
  traffic.red = lampObjects[0];
  traffic.yellow = lampObjects[1];
  traffic.green = lampObjects[2];

  SceneObject& handObject = engine::AddUiChild(panel, "TrainerHand");
  engine::AddPreferredSize(handObject, 5 * 44.0f + 4 * 4.0f, 60.0f);
  engine::AddRow(handObject, 4.0f);
  auto& hand = handObject.AddComponent<StoplightHand>();
  const auto back = CardBackSprite(true);
  for (int i = 0; i < Hands::Hand::kCardCount; ++i) {
    SceneObject& card = engine::AddUiChild(handObject, "TrainerCard" + std::to_string(i));
    engine::AddPreferredSize(card, 44.0f, 60.0f);
    auto& image = card.AddComponent<engine::Image>();
    image.sprite = back;
    image.preserveAspect = true;
    hand.cards.push_back(&image);
  }

  SceneObject& counts = engine::AddUiChild(panel, "TrainerCounts");
  engine::AddPreferredSize(counts, 300.0f, 80.0f);
  Column(counts, 0.0f, TextAnchor::MiddleLeft);
  auto countText = [&counts](const std::string& name, const std::string& caption) -> engine::Text& {
    SceneObject& line = engine::AddUiChild(counts, name + "Line");
    engine::AddPreferredSize(line, 300.0f, 26.0f);
    engine::AddRow(line, 8.0f).childAlignment = TextAnchor::MiddleLeft;
    SceneObject& captionObject = engine::AddUiChild(line, name + "Caption");
    engine::AddPreferredSize(captionObject, 120.0f, 26.0f);
    AddText(captionObject, caption, 18, TextAnchor::MiddleLeft);
    SceneObject& value = engine::AddUiChild(line, name);
    engine::AddPreferredSize(value, 120.0f, 26.0f);
    return AddText(value, "", 20, TextAnchor::MiddleLeft);
  };
  view.trafficLight = &traffic;
  view.hand = &hand;
  view.handsPlayed = &countText("TrainerPlayed", "PLAYED");
  view.handsCorrect = &countText("TrainerCorrect", "CORRECT");
  view.handsPercentageCorrect = &countText("TrainerPercent", "SCORE");

  auto& trainer = panel.AddComponent<StoplightInterface>();
  trainer.singleHand = true;
  trainer.phoneLayout = &view;
}

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
// A development build's panel that fixes the next cards, on its own canvas above the screen (so it
// takes every press while open), with its open button in the top corner.
void BuildCardPickPanel(engine::Scene& scene, const PokerFamily& family) {
  constexpr int kAboveTheScreen = 50;
  constexpr float kPickCardWidth = 48.0f;
  constexpr float kPickCardHeight = 66.0f;
  SceneObject& canvas = AddPortraitCanvas(scene, "CardPickCanvas", kAboveTheScreen);

  SceneObject& object = engine::AddUiChild(canvas, "CardPick");
  engine::Stretch(object);
  auto& panel = family.addCardPick(object);
  SceneObject& container = engine::AddUiChild(object, "CardPickContainer");
  engine::Stretch(container);
  container.AddComponent<engine::Image>().color = Color{0.0f, 0.0f, 0.0f, 0.85f};
  Column(container, 12.0f, TextAnchor::UpperCenter).padding = {20, 20, 80, 20};
  panel.container = &container;

  const auto addRow = [&container](const std::string& name, float height, float spacing) -> SceneObject& {
    SceneObject& row = engine::AddUiChild(container, name);
    engine::AddPreferredSize(row, kContentWidth, height);
    engine::AddRow(row, spacing);
    return row;
  };
  const auto addCard = [](SceneObject& card) -> Pick::PickCard& {
    engine::AddPreferredSize(card, kPickCardWidth, kPickCardHeight);
    auto& image = card.AddComponent<engine::Image>();
    image.sprite = CardBackSprite(true);
    image.preserveAspect = true;
    card.AddComponent<engine::Button>();
    return card.AddComponent<Pick::PickCard>();
  };
  for (std::size_t row = 0; row < panel.suitOrder.size(); ++row)
    panel.cardRows.push_back(&addRow("PickRow" + std::to_string(row), kPickCardHeight, 2.0f));
  SceneObject& chosen = addRow("PickChosen", kPickCardHeight + 10.0f, 10.0f);
  for (int slot = 0; slot < Hands::Hand::kCardCount; ++slot)
    panel.pickedCards.push_back(&addCard(engine::AddUiChild(chosen, "PickSlot" + std::to_string(slot))));
  panel.joker = &addCard(engine::AddUiChild(chosen, "PickJoker"));

  SceneObject& controls = addRow("PickControls", 96.0f, 16.0f);
  engine::Button& hands = AddButton(controls, "PickHands", "", "button_normal", 160.0f);
  auto& dropdown = hands.Object().AddComponent<engine::Dropdown>();
  dropdown.SetCaptionText(hands.Object().FindChild("Label")->GetComponent<engine::Text>());
  panel.handSelectionDropdown = &dropdown;
  panel.resetBtn = &AddButton(controls, "PickReset", "RESET", "button_normal", 140.0f);
  panel.closeBtn = &AddButton(controls, "PickClose", "CLOSE", "button_normal", 140.0f);

  // Copied once per card of the pack; kept out of sight.
  SceneObject& cardTemplate = engine::AddUiChild(object, "PickCard");
  cardTemplate.SetActive(false);
  addCard(cardTemplate);
  panel.cardTemplate = &cardTemplate;

  AddPickButton(canvas);
}
#endif

// --- families ------------------------------------------------------------------------------

PokerFamily PlainFamily() {
  PokerFamily family;
  family.sceneBase = kPokerSceneBase;
  family.addAudio = [](SceneObject& o) -> GameAudio& { return o.AddComponent<GameAudio>(); };
  family.addDealer = [](SceneObject& o) -> Dealer& { return o.AddComponent<Dealer>(); };
  family.addHand = [](SceneObject& o) -> Hands::Hand& { return o.AddComponent<Hands::Hand>(); };
  family.addHandDisplay = AddPlainHandDisplay;
  family.addHandIndicator = [](SceneObject& o) -> HandIndicator& { return o.AddComponent<HandIndicator>(); };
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

std::vector<std::shared_ptr<const engine::Sprite>> MultiplierFaces(const std::string& suffix) {
  std::vector<std::shared_ptr<const engine::Sprite>> faces;
  for (int value : GLMManager::kFaceValues) faces.push_back(GlintmarkSprite("multiplier_" + std::to_string(value) + suffix));
  return faces;
}

// The result strips' colours by category: the rarer the hand, the warmer the colour.
std::vector<GLMWheel::GLMColours::ColourPair> GlintmarkColourPairs() {
  using E = EvalType;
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
  const bool singleHand = parts.screen.hands <= 1;
  SceneObject& managerObject = manager.Object();
  manager.multiplierSprites = MultiplierFaces("");
  manager.multiplierSpritesWithXGreen = MultiplierFaces("_x_green");
  manager.multiplierSpritesWithXPink = MultiplierFaces("_x_pink");
  manager.multiplicationSymbol = GlintmarkSprite("multiplication_symbol");
  managerObject.AddComponent<GLMWheel::GLMColours>().colourPairs = GlintmarkColourPairs();
  for (int i = 0; i < Hands::Hand::kCardCount; ++i)
    if (SceneObject* card = parts.mainCards.FindChild("Card" + std::to_string(i)))
      manager.multiplierPositions.push_back(card->Rect());

  SceneObject& logo = AddFloatingImage(parts.title, "GLMLogo", {0.0f, 0.5f}, {120.0f, 44.0f});
  engine::UiRect(logo).SetAnchoredPosition({64.0f, 0.0f});
  logo.GetComponent<engine::Image>()->sprite = GlintmarkSprite("logo");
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
    flash.SetActive(false);
    manager.multiplierFlash = &flash;
  } else {
    SceneObject& placeHolder = AddFloatingImage(slot, "MultiplierPlaceHolder", {0.5f, 0.5f}, {40.0f, 40.0f});
    manager.multiplierPlaceHolder = &placeHolder;
  }
  SceneObject& hidePoint = engine::AddUiChild(logo, "MultiplierHidePoint");
  hidePoint.AddComponent<LayoutElement>().ignoreLayout = true;
  manager.multiplierHidePoint = hidePoint.Rect();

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
  nagRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  nagRect.SetPivot({0.5f, 1.0f});
  nagRect.SetSizeDelta({0.0f, 24.0f});
  SceneObject& prompt = engine::AddUiChild(nag, "BetNagPrompt");
  engine::Stretch(prompt);
  AddText(prompt, "BET MAX FOR THE MULTIPLIER", 18);
  prompt.AddComponent<GLMPulseAnimation>();
  SceneObject& inPlay = engine::AddUiChild(nag, "BetNagInPlay");
  engine::Stretch(inPlay);
  AddText(inPlay, "MULTIPLIER IN PLAY", 18);
  auto& betNag = nag.AddComponent<BetNag>();
  betNag.betNag = &prompt;
  betNag.betMaxObject = &inPlay;
  return betNag;
}

void AddGlintmarkManager(const PokerScreenParts& parts) {
  SceneObject& object = parts.game.AddChild("GLMManager");
  AddGlintmarkParts(parts, parts.screen.hands <= 1 ? object.AddComponent<GLMManager>()
                                                   : object.AddComponent<GLMMultiHandManager>());
}

// The double game's manager: the faces of 20 and of every total, on the same logo slot. The one
// hand shows the total on the logo where the single game flashes.
void AddDoubleGlintmarkManager(const PokerScreenParts& parts) {
  auto& manager = parts.game.AddChild("GLMManager").AddComponent<DGLMBonusManager>();
  DGLMBetNag& nag = AddGlintmarkParts<DGLMBetNag>(parts, manager);
  manager.multiplierSprites.push_back(GlintmarkSprite("multiplier_20"));
  for (int value = 1; value <= 20; ++value) manager.staticSprites.push_back(GlintmarkSprite("static_" + std::to_string(value)));
  manager.multiplierSpritesWithXGreen.clear();
  for (int total = 2; total <= 20; ++total)
    manager.multiplierSpritesWithXGreen.push_back(GlintmarkSprite("total_" + std::to_string(total) + "_x"));
  if (manager.multiplierFlash) {
    // The logo's total takes the flash's place.
    manager.totalLogoMultiplier = manager.multiplierFlash->GetComponent<engine::Image>();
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
  button.GetComponent<engine::Image>()->raycastTarget = true;
  button.AddComponent<engine::Button>();
  auto& choice = button.AddComponent<GLMPickMultiplier>();
  for (int value : {1, 2, 3, 4, 5, 8, 10})
    choice.multipliers.push_back(
        {value, value > 1 ? GlintmarkSprite("multiplier_" + std::to_string(value)) : GlintmarkSprite("multiplication_symbol")});
  return choice;
}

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
  family.addHandIndicator = [](SceneObject& o) -> HandIndicator& {
    auto& indicator = o.AddComponent<GLMHandIndicator>();
    // The result strip is built before its indicator.
    if (SceneObject* strip = o.FindChild(o.Name() + "Result")) indicator.background = strip->GetComponent<engine::Image>();
    return indicator;
  };
  family.addBetManager = [](SceneObject& o, const PokerScreen& s) -> BetManager& {
    return AddBets<GLMHandsBetManager>(o, s, kGlintmarkBonusBetPerHand);
  };
  family.addPanel = [](SceneObject& o) -> GameInterface& { return o.AddComponent<GLMGameInterface>(); };
  family.addStates = RoundStates<Idle, States::Deal, GLMHold>;
  family.addCardPick = [](SceneObject& o) -> Pick::CardPickPanel& {
    auto& pick = o.AddComponent<GLMPick>();
    pick.dealMultiplier = &AddPickMultiplier(o, "PickMultiplier", 60.0f);
    return pick;
  };
  family.addExtras = AddGlintmarkManager;
  return family;
}

constexpr std::int32_t kDoubleGlintmarkBonusBetPerHand = 2;

PokerFamily DoubleGlintmarkFamily() {
  PokerFamily family = GlintmarkFamily();
  family.sceneBase = GameName(Game::DGLM);
  family.addDealer = [](SceneObject& o) -> Dealer& { return o.AddComponent<DGLMDealer>(); };
  family.addHand = [](SceneObject& o) -> Hands::Hand& { return o.AddComponent<DGLMHand>(); };
  family.addHandDisplay = [](SceneObject& o, bool mainHand) -> HandInterface& {
    return mainHand ? o.AddComponent<DGLMHandInterface>() : AddPlainHandDisplay(o, false);
  };
  // The one-hand screen too: its bonus bet climbs one step a press, to the deal-multiplier-only bet.
  family.addBetManager = [](SceneObject& o, const PokerScreen&) -> BetManager& {
    auto& bets = o.AddComponent<DGLMHandsBetManager>();
    bets.maximumBonusBetPerHand = kDoubleGlintmarkBonusBetPerHand;
    return bets;
  };
  family.singleHandBetOneWalksBetPerHand = true;
  family.addStates = RoundStates<Idle, DGLMDeal, GLMHold, States::Draw, DGLMRollup>;
  family.addCardPick = [](SceneObject& o) -> Pick::CardPickPanel& {
    auto& pick = o.AddComponent<DGLMPick>();
    pick.dealMultiplier = &AddPickMultiplier(o, "PickMultiplier", 60.0f);
    pick.drawMultiplier = &AddPickMultiplier(o, "PickDrawMultiplier", 140.0f);
    return pick;
  };
  family.addExtras = AddDoubleGlintmarkManager;
  return family;
}

}  // namespace

HandInterface& AddPlainHandDisplay(SceneObject& object, bool mainHand) {
  if (mainHand) return object.AddComponent<HandInterface>();
  return object.AddComponent<MiniCardHandInterface>();
}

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

std::vector<PokerScreen> FamilyScreens(Game game, const PokerFamily& family) {
  std::vector<PokerScreen> screens;
  for (const PokerScreen& plain : PokerScreens())
    screens.push_back({game, plain.hands, family.sceneBase + plain.sceneName.substr(plain.sceneName.find('_')), &family});
  return screens;
}

const PokerFamily& PlainPokerFamily() {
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
    std::vector<PokerScreen> all = PokerScreens();
    // Each family adds its screens here, one line a family.
    for (const auto& family : {
             FamilyScreens(Game::GLM, GlintmarkPokerFamily()),
             FamilyScreens(Game::DGLM, DoubleGlintmarkPokerFamily()),
             QuellmarkScreens(),
             TovasqueScreens(),
             HundredHandScreens(),
             BellquistScreens(),
             VarnelScreens(),
             VarnelBonusStreakScreens(),
             CorlithWheelScreens(),
         })
      all.insert(all.end(), family.begin(), family.end());
    return all;
  }();
  return screens;
}

const PokerScreen* FindPokerScreen(int hands) {
  for (const PokerScreen& screen : PokerScreens())
    if (screen.hands == hands) return &screen;
  return nullptr;
}

void BuildPokerScreen(engine::Scene& scene, const PokerScreen& screen) {
  const PokerFamily& family = *screen.family;
  const bool singleHand = screen.hands <= 1;
  const int laidOutHands = screen.hands + family.extraHands;
  const HandLayout layout = LayoutFor(laidOutHands);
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
  controller.gameConfigs = family.addPaytables(game.AddChild("Paytables"), &bets);

  // Screen.
  SceneObject& content = AddPortraitTable(scene, "PokerCanvas", 16, {20, 20, kScreenTopPadding, 24});
  SceneObject& canvasObject = *content.Parent();
  auto& column = *content.GetComponent<engine::VerticalLayoutGroup>();

  SceneObject& title = engine::AddUiChild(content, "Title");
  engine::AddPreferredSize(title, kContentWidth, 56.0f);
  AddText(title, Paytable::GetFamilyTypeString(Paytable::JacksBetter), 40);
  title.AddComponent<GameTypeLabel>();
  SceneObject& cashOut = engine::AddUiChild(title, "CashOutButton");
  engine::RectTransform& cashOutRect = engine::UiRect(cashOut);
  cashOutRect.SetAnchors({1, 0}, {1, 1});
  cashOutRect.SetPivot({1.0f, 0.5f});
  cashOutRect.SetSizeDelta({140, 0});
  cashOut.AddComponent<engine::Image>().sprite = UiSprite("button_normal");
  cashOut.AddComponent<engine::Button>();
  AddLabel(cashOut, "Label", "CASH OUT", 20);
  cashOut.AddComponent<CashOutButton>();
  // The contest's hands left, across from its cash-out.
  SceneObject& handsLeft = engine::AddUiChild(title, "ContestHandsLeft");
  engine::RectTransform& handsLeftRect = engine::UiRect(handsLeft);
  handsLeftRect.SetAnchors({0, 0}, {0, 1});
  handsLeftRect.SetPivot({0.0f, 0.5f});
  handsLeftRect.SetSizeDelta({140, 0});
  Column(handsLeft, 0, engine::TextAnchor::MiddleCenter);
  engine::SceneObject& handsLeftCaption = engine::AddUiChild(handsLeft, "HandsLeftCaption");
  engine::AddPreferredSize(handsLeftCaption, 140.0f, 20.0f);
  AddText(handsLeftCaption, "HANDS LEFT", 14);
  engine::SceneObject& handsLeftCount = engine::AddUiChild(handsLeft, "HandsLeftCount");
  engine::AddPreferredSize(handsLeftCount, 140.0f, 30.0f);
  handsLeft.AddComponent<CurrentContestSessionDisplay>().HandsRemainingText = &AddText(handsLeftCount, "", 24);
  title.AddComponent<ContestOnly>().contestOnlyObj = &handsLeft;

  // The pay grid's place: the table's free space above the hand, or above the other hands,
  // which take the rest.
  const PayGridLook& payLook = singleHand ? kRoomyPayGrid : kCompactPayGrid;
  SceneObject& payGridArea = engine::AddUiChild(content, "PayGridArea");
  engine::AddPreferredSize(payGridArea, kContentWidth, payLook.Height(kPayGridRows)).flexibleHeight =
      singleHand ? 1.0f : 0.0f;
  OtherHands otherHands;
  if (singleHand) {
    BuildTrainerPanel(content);
  } else if (family.addOtherHands) {
    otherHands.hands = family.addOtherHands(content, screen);
  } else {
    otherHands = BuildOtherHands(content, laidOutHands, layout, family);
  }

  SceneObject& winRow = engine::AddUiChild(content, "WinRow");
  engine::AddPreferredSize(winRow, kContentWidth, 72.0f);
  engine::AddRow(winRow, 16.0f);
  // The hint and the last win come and go in fixed slots, so the win meter stays put.
  SceneObject& drawSlot = engine::AddUiChild(winRow, "DrawHintSlot");
  engine::AddPreferredSize(drawSlot, 200.0f, 72.0f);
  SceneObject& drawHint = engine::AddUiChild(drawSlot, "DrawHint");
  engine::Stretch(drawHint);
  auto& drawText = drawHint.AddComponent<DrawText>();
  drawText.text = "TAP A CARD TO HOLD IT";
  drawText.fontSize = 20;
  drawText.raycastTarget = false;
  engine::Text& winText = Meter(winRow, "Win", "WIN", "meter_win");
  SceneObject& lastWinSlot = engine::AddUiChild(winRow, "LastWinSlot");
  engine::AddPreferredSize(lastWinSlot, 200.0f, 72.0f);
  SceneObject& lastWin = engine::AddUiChild(lastWinSlot, "LastWin");
  engine::Stretch(lastWin);
  AddText(lastWin, "", 22);
  auto& idleWin = lastWin.AddComponent<IdleWinText>();
  idleWin.Template = "LAST WIN <win>";

  const MainHand hand = BuildMainHand(content, layout.mainCardWidth, family);
  BuildPayGrid(payGridArea, hand.label, payLook, family);

  SceneObject& meters = engine::AddUiChild(content, "Meters");
  engine::AddPreferredSize(meters, kContentWidth, 90.0f);
  // Room for the denomination button, which tablets show half as large again.
  engine::AddRow(meters, 32.0f);
  engine::Text* creditsCaption = nullptr;
  engine::Text& creditsText = Meter(meters, "Credits", "CREDITS", "meter", &creditsCaption);
  engine::Text& betText = Meter(meters, "Bet", "", "meter");
  SceneObject& denom = engine::AddUiChild(meters, "DenomButton");
  engine::AddPreferredSize(denom, 64.0f, 64.0f);
  auto& denomImage = denom.AddComponent<engine::Image>();
  denomImage.preserveAspect = true;
  auto& denomButton = denom.AddComponent<engine::Button>();

  SceneObject& buttons = engine::AddUiChild(content, "Buttons");
  engine::AddPreferredSize(buttons, kContentWidth, 96.0f);
  engine::AddRow(buttons, 10.0f);
  engine::Button& speed = AddButton(buttons, "SpeedButton", "SPEED", "button_normal", 100.0f);
  std::vector<BetButton*> betButtons;
  if (singleHand) {
    for (auto [name, label, type] : {std::tuple{"BetOneButton", "BET ONE", BetButton::BetType::BetOne},
                                     std::tuple{"BetMaxButton", "BET MAX", BetButton::BetType::BetMax}}) {
      auto& bet = AddButton(buttons, name, label, "button_normal", 120.0f).Object().AddComponent<BetButton>();
      bet.betType = type == BetButton::BetType::BetOne && family.singleHandBetOneWalksBetPerHand
                        ? BetButton::BetType::BetPerHand
                        : type;
      betButtons.push_back(&bet);
    }
  } else {
    betButtons.push_back(&AddLabelledBetButton(buttons, "HandsButton", "HANDS", BetButton::BetType::HandsBet, 100.0f));
    betButtons.push_back(
        &AddLabelledBetButton(buttons, "BetPerHandButton", "BET", BetButton::BetType::BetPerHand, 100.0f));
    betButtons.push_back(&AddLabelledBetButton(buttons, "BetMaxButton", "BET MAX", BetButton::BetType::BetMax, 120.0f));
  }
  engine::Button* doubleUp = singleHand ? &AddDoubleUpButton(buttons) : nullptr;
  // Only one of the two shows at a time.
  engine::Button& deal = AddButton(buttons, "DealButton", "DEAL", "button_deal_normal", kDealButtonWidth);
  engine::Button& draw = AddButton(buttons, "DrawButton", "DRAW", "button_deal_normal", kDealButtonWidth);

  SceneObject& footer = engine::AddUiChild(content, "Footer");
  engine::AddPreferredSize(footer, kContentWidth, 32.0f);
  AddText(footer, "", 20);
  // How to hold is the draw hint's job, which shows only while the player holds.
  footer.AddComponent<MessageSwitcher>().Messages = {"BET <maxBet> FOR THE TOP AWARD"};
  // Back to the game menu, at the footer's right end.
  SceneObject& moreGames = engine::AddUiChild(footer, "MoreGamesButton");
  engine::RectTransform& moreGamesRect = engine::UiRect(moreGames);
  moreGamesRect.SetAnchors({1, 0}, {1, 1});
  moreGamesRect.SetPivot({1.0f, 0.5f});
  moreGamesRect.SetSizeDelta({150, 0});
  moreGames.AddComponent<engine::Image>().sprite = UiSprite("button_normal");
  engine::Button& moreGamesButton = moreGames.AddComponent<engine::Button>();
  AddLabel(moreGames, "Label", "MORE GAMES", 18);

  // Over the hands while a deal, draw or count-up runs: a tap finishes it at once.
  SceneObject& jam = engine::AddUiChild(canvasObject, "JamButton");
  engine::RectTransform& jamRect = engine::UiRect(jam);
  jamRect.SetAnchors({0, 0.25f}, {1, 0.75f});
  jamRect.SetOffsetMin({0, 0});
  jamRect.SetOffsetMax({0, 0});
  jam.AddComponent<engine::Image>().color = Color::Clear();
  engine::Button& jamButton = jam.AddComponent<engine::Button>();

  // Panel and its parts.
  auto& winCounter = winText.Object().AddComponent<CreditCounter>();
  winCounter.counter = &winText;
  auto& creditsCounter = creditsText.Object().AddComponent<CreditLabelCreditCounter>();
  creditsCounter.counter = &creditsText;
  creditsCounter.prefixText = creditsCaption;
  auto& speedButton = speed.Object().AddComponent<MultiStageButton>();
  speedButton.stages.assign(kTimeBetweenCards.size(), UiSprite("button_normal"));

  // The tutorials find the panel by the name "UI".
  auto& panel = family.addPanel(game.AddChild("UI"));
  panel.timeBetweenCards.assign(kTimeBetweenCards.begin(), kTimeBetweenCards.end());
  panel.winCounter = &winCounter;
  panel.creditsCounter = &creditsCounter;
  panel.betCounter = &betText;
  panel.dealBtn = &deal;
  panel.drawBtn = &draw;
  panel.moreGamesBtn = &moreGamesButton;
  panel.jamBtn = &jamButton;
  panel.speedBtn = &speedButton;
  panel.betBtns = betButtons;
  // The panel's own handler, which also refreshes the credits when the chooser closes.
  panel.betDenomBtn = &denomButton;
  panel.betDenomImage = &denomImage;
  panel.denomImages = DenomSprites();
  panel.SetBetDenomAmount();
  denom.AddComponent<ButtonBinding>().onClick = [&panel] { panel.BetDenomPressed(); };
  // The coin store, at the title's left end.
  SceneObject& buy = engine::AddUiChild(title, "BuyButton");
  engine::RectTransform& buyRect = engine::UiRect(buy);
  buyRect.SetAnchors({0, 0}, {0, 1});
  buyRect.SetPivot({0.0f, 0.5f});
  buyRect.SetSizeDelta({120, 0});
  buy.AddComponent<engine::Image>().sprite = UiSprite("button_deal_normal");
  buy.AddComponent<engine::Button>();
  AddLabel(buy, "Label", "BUY", 20);
  buy.AddComponent<ButtonBinding>().onClick = [&panel] { panel.BuyPressed(); };
  panel.doubleUpEnabled = doubleUp != nullptr;
  panel.doubleUpBtn = doubleUp;

  // Round.
  auto& dealer = family.addDealer(game);
  dealer.hands = {hand.hand};
  const auto firstExtra = otherHands.hands.begin() + std::min<std::ptrdiff_t>(
                                                         std::max(screen.hands - 1, 0), otherHands.hands.size());
  dealer.hands.insert(dealer.hands.end(), otherHands.hands.begin(), firstExtra);
  const std::vector<Hands::Hand*> extraHands(firstExtra, otherHands.hands.end());
  dealer.dealHandLabel = hand.label;
  dealer.drawHandLabel = hand.label;

  SceneObject& states = game.AddChild("States");
  auto& machine = states.AddComponent<StateManager>();
  machine.gameStates = family.addStates(states);
  controller.roundStarter = &machine;

  if (singleHand) {
    DoubleUpPanelLook look;
    look.background = UiSprite("table_bg");
    look.cardBack = CardBackSprite(false);
    look.marker = UiSprite("button_deal_normal");
    look.button = UiSprite("button_normal");
    BuildDoubleUpPanel(game, canvasObject, &machine, look);
  }

  // Device fitting, once the screen has started.
  canvasObject.AddComponent<PokerMobileLayoutManager>().contentVerticalLayoutGroup = &column;
  auto& tablet = family.addTabletLayout ? family.addTabletLayout(canvasObject)
                                        : canvasObject.AddComponent<PokerTabletLayoutManager>();
  tablet.horizontalPadding = {20.0f, 20.0f};
  tablet.mainHandWidthReferenceTransform = hand.cards->Rect();
  tablet.handGroupLayoutElements = {hand.cardsRow};
  tablet.handChildLayoutElements = hand.cardElements;
  tablet.denomButtonTransform = denom.Rect();
  tablet.dynamicHandResizer = otherHands.resizer;

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  BuildCardPickPanel(scene, family);
#endif
  const PokerScreenParts parts{scene, screen, game, canvasObject, title, *hand.cards, extraHands};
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
