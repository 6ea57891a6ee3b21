#include "scenes/poker_table_pieces.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/component.h"
#include "engine/dropdown.h"
#include "engine/event.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/mask.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "lobby/cash_out_button.h"
#include "lobby/contest_widgets.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/stoplight_hand.h"
#include "poker/core/stoplight_interface.h"
#include "poker/core/stoplight_view.h"
#include "poker/core/traffic_light.h"
#include "poker/round/bet_button.h"
#include "poker/round/bet_button_with_label.h"
#include "poker/round/card_input_area.h"
#include "poker/round/card_pick_panel.h"
#include "poker/round/draw_text.h"
#include "poker/round/dynamic_hand_resizer.h"
#include "poker/round/game_see_pays_controller.h"
#include "poker/round/game_see_pays_table.h"
#include "poker/round/game_type_label.h"
#include "poker/round/hand.h"
#include "poker/round/hand_indicator.h"
#include "poker/round/hand_interface.h"
#include "poker/round/idle_win_text.h"
#include "poker/round/message_switcher.h"
#include "poker/round/pick_card.h"
#include "poker/round/see_pays_table.h"
#include "poker/round/swipeable_cards.h"
#include "scenes/card_sprites.h"
#include "scenes/overlay_place.h"
#include "scenes/poker_screen.h"
#include "scenes/screen_widgets.h"
#include "services/gameserver/contest_only.h"

namespace scenes {
namespace {

using engine::Color;
using engine::LayoutElement;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;

constexpr float kContentWidth = kPortraitContentWidth;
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
constexpr std::size_t kPayGridRows = 9;

// Keeps the pay grid's place as tall as the active paytable's rows: squeezed below their
// height, the rows would print over each other. Shorter tables keep the usual height.
class PayGridHeight : public engine::Component {
public:
  LayoutElement* element = nullptr;
  PayGridLook look;

  void OnEnable() override {
    changed_ = PaytableController::onPaytableChanged.Subscribe([this](Paytable* table) { Fit(table); });
    Fit(PaytableController::Active());
  }
  void OnDisable() override { changed_.Reset(); }

private:
  void Fit(const Paytable* table) {
    const std::size_t rows = table ? std::max(kPayGridRows, SeePaysTable::ShownRowCount(*table)) : kPayGridRows;
    if (element) element->preferredHeight = look.Height(static_cast<int>(rows));
  }

  engine::Subscription changed_;
};

// A button with a caption over the value its bet button keeps on the label.
BetButtonWithLabel& AddLabelledBetButton(SceneObject& parent, const std::string& name, const std::string& caption,
                                         BetButton::BetType type, float width) {
  const CaptionedButton built = AddCaptionedButton(parent, name, caption, "button_normal", width);
  SceneObject& object = built.button.Object();
  auto& bet = object.AddComponent<BetButtonWithLabel>();
  bet.betType = type;
  // Bet max shows its caption alone, in the row's size.
  if (type == BetButton::BetType::BetMax) return bet;
  bet.label = &AddBetButtonValue(object, built.caption, name + "Value");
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
  std::vector<SceneObject*> cards;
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
    row.cards.push_back(&card);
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

}  // namespace

MainHandPiece BuildMainHandRow(SceneObject& content, int laidOutHands, const PokerFamily& family) {
  const float cardWidth = LayoutFor(laidOutHands).mainCardWidth;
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
  MainHandPiece piece;
  piece.hand = {&hand, &handObject, cards.cards, nullptr};
  if (family.addHandParts) family.addHandParts(piece.hand, true);
  piece.label = &label;
  piece.area = &area;
  piece.cardsRow = &rowElement;
  piece.cardElements = cards.cardElements;
  return piece;
}

// The rows of smaller hands above the main hand; the resizer shares the area's height among the
// rows and sizes the cards, capped so that a row's hands fit the width.
OtherHandsPiece BuildOtherHands(SceneObject& content, int handCount, const PokerFamily& family) {
  const HandLayout layout = LayoutFor(handCount);
  OtherHandsPiece built;
  built.hands.resize(static_cast<std::size_t>(handCount - 1), nullptr);
  built.built.resize(static_cast<std::size_t>(handCount - 1));
  SceneObject& area = engine::AddUiChild(content, "OtherHands");
  built.area = &area;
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
      HandPieces& pieces = built.built[static_cast<std::size_t>(index - 1)];
      pieces = {&hand, &handObject, cards.cards, &result};
      if (family.addHandParts) family.addHandParts(pieces, false);
    }
    // Within a row the hands run left to right in hand order.
    std::reverse(rowHands.begin(), rowHands.end());
    for (std::size_t i = 0; i < rowHands.size(); ++i) rowHands[i]->Object().SetSiblingIndex(static_cast<int>(i));
  }
  return built;
}

// The pays of the active paytable, one column per coin bet, over the table's free space. The
// bet's column is lit and the round's win flashes in it.
void BuildPayGrid(PayGridPiece& piece, engine::Text* handLabel, bool singleHand, const PokerFamily& family) {
  const PayGridLook& look = singleHand ? kRoomyPayGrid : kCompactPayGrid;
  SceneObject& object = engine::AddUiChild(*piece.area, "PayGrid");
  piece.grid = &object;
  engine::Stretch(object);
  auto& row = engine::AddRow(object, 4.0f);
  row.childControlHeight = true;
  row.childAlignment = TextAnchor::UpperCenter;
  auto& grid = family.addPayTable ? family.addPayTable(object) : object.AddComponent<GameSeePaysTable>();
  // A sixth column takes its room from the labels and the other columns; a grid that shares its
  // area keeps narrow columns at the left.
  const bool extraColumns = family.payColumns > 5;
  const bool narrow = family.payGridWidth > 0;
  const float columnWidth = narrow ? 56.0f : extraColumns ? 66.0f : 73.0f;
  const float labelWidth = narrow ? family.payGridWidth - static_cast<float>(family.payColumns) * (columnWidth + 4.0f)
                                  : extraColumns ? 250.0f : 292.0f;
  if (narrow) {
    engine::RectTransform& rect = engine::UiRect(object);
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({family.payGridWidth, 0});
  }
  SceneObject& labels = PayColumn(object, "PayLabels", labelWidth, TextAnchor::MiddleLeft, look);
  // Labels end in a dotted leader that the column cuts off at its edge.
  labels.AddComponent<engine::Mask>().showMaskGraphic = false;
  grid.labelCol = &labels;
  for (int bet = 1; bet <= family.payColumns; ++bet)
    grid.valueCols.push_back(
        &PayColumn(object, "PayColumn" + std::to_string(bet), columnWidth, TextAnchor::MiddleRight, look));
  grid.backgroundColor = Color{0.04f, 0.08f, 0.35f, 0.85f};
  grid.highlightColor = Color{0.7f, 0.08f, 0.08f, 0.9f};
  SceneObject& unused = object.AddChild("PayGridUnused");
  unused.SetActive(false);
  grid.UnusedTextPoolParent = &unused;

  piece.table = &grid;
  auto& controller = object.AddComponent<GameSeePaysController>();
  controller.seePaysTable = &grid;
  controller.dealHandLabel = handLabel;
  controller.drawHandLabel = handLabel;
}

// The trainer's verdict beside a small copy of the dealt hand, with its counts. Every build places
// it; the stored setting shows it, and only a trainer build lets it judge.
SceneObject& BuildTrainerPanel(SceneObject& content) {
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
  return panel;
}

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
// On its own canvas above the screen, so it takes every press while open, with its open button in
// the top corner.
SceneObject& BuildCardPickPanel(engine::Scene& scene, const PokerFamily& family) {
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
  const CaptionedButton hands = AddCaptionedButton(controls, "PickHands", "", "button_normal", 160.0f);
  auto& dropdown = hands.button.Object().AddComponent<engine::Dropdown>();
  dropdown.SetCaptionText(&hands.caption);
  panel.handSelectionDropdown = &dropdown;
  panel.resetBtn = &AddButton(controls, "PickReset", "RESET", "button_normal", 140.0f);
  panel.closeBtn = &AddButton(controls, "PickClose", "CLOSE", "button_normal", 140.0f);

  // Copied once per card of the pack; kept out of sight.
  SceneObject& cardTemplate = engine::AddUiChild(object, "PickCard");
  cardTemplate.SetActive(false);
  addCard(cardTemplate);
  panel.cardTemplate = &cardTemplate;

  AddPickButton(canvas);
  return object;
}
#endif

TablePiece BuildTable(engine::Scene& scene) {
  TablePiece piece;
  piece.content = &AddPortraitTable(scene, "PokerCanvas", 16, {20, 20, kScreenTopPadding, 24}, &piece.background);
  piece.canvas = piece.content->Parent();
  return piece;
}

TitleRowPiece BuildTitleRow(SceneObject& content) {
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
  return {&title, &cashOut, &handsLeft};
}

PayGridPiece BuildPayGridArea(SceneObject& content, bool singleHand) {
  const PayGridLook& payLook = singleHand ? kRoomyPayGrid : kCompactPayGrid;
  SceneObject& area = engine::AddUiChild(content, "PayGridArea");
  LayoutElement& element = engine::AddPreferredSize(area, kContentWidth, payLook.Height(kPayGridRows));
  element.flexibleHeight = singleHand ? 1.0f : 0.0f;
  auto& height = area.AddComponent<PayGridHeight>();
  height.element = &element;
  height.look = payLook;
  PayGridPiece piece;
  piece.area = &area;
  return piece;
}

WinRowPiece BuildWinRow(SceneObject& content) {
  WinRowPiece piece;
  SceneObject& winRow = engine::AddUiChild(content, "WinRow");
  piece.row = &winRow;
  engine::AddPreferredSize(winRow, kContentWidth, 72.0f);
  engine::AddRow(winRow, 16.0f);
  // The hint and the last win come and go in fixed slots, so the win meter stays put.
  SceneObject& drawSlot = engine::AddUiChild(winRow, "DrawHintSlot");
  piece.drawHintSlot = &drawSlot;
  engine::AddPreferredSize(drawSlot, 200.0f, 72.0f);
  SceneObject& drawHint = engine::AddUiChild(drawSlot, "DrawHint");
  piece.drawHint = &drawHint;
  engine::Stretch(drawHint);
  auto& drawText = drawHint.AddComponent<DrawText>();
  drawText.text = "TAP A CARD TO HOLD IT";
  drawText.fontSize = 20;
  drawText.raycastTarget = false;
  piece.winText = &Meter(winRow, "Win", "WIN", "meter_win", &piece.winCaption);
  SceneObject& lastWinSlot = engine::AddUiChild(winRow, "LastWinSlot");
  engine::AddPreferredSize(lastWinSlot, 200.0f, 72.0f);
  SceneObject& lastWin = engine::AddUiChild(lastWinSlot, "LastWin");
  piece.lastWin = &lastWin;
  engine::Stretch(lastWin);
  AddText(lastWin, "", 22);
  auto& idleWin = lastWin.AddComponent<IdleWinText>();
  idleWin.Template = "LAST WIN <win>";
  return piece;
}

MetersPiece BuildMeters(SceneObject& content, const std::string& betCaption) {
  MetersPiece piece;
  SceneObject& meters = engine::AddUiChild(content, "Meters");
  piece.row = &meters;
  engine::AddPreferredSize(meters, kContentWidth, 90.0f);
  // Room for the denomination button, which tablets show half as large again.
  engine::AddRow(meters, 32.0f);
  piece.credits = &Meter(meters, "Credits", "CREDITS", "meter", &piece.creditsCaption);
  piece.bet = &Meter(meters, "Bet", betCaption, "meter");
  SceneObject& denom = engine::AddUiChild(meters, "DenomButton");
  piece.denom = &denom;
  engine::AddPreferredSize(denom, 64.0f, 64.0f);
  piece.denomImage = &denom.AddComponent<engine::Image>();
  piece.denomImage->preserveAspect = true;
  piece.denomButton = &denom.AddComponent<engine::Button>();
  return piece;
}

std::vector<BetButtonSpec> PlainBetButtons(const PokerScreen& screen, const PokerFamily& family) {
  using Type = BetButton::BetType;
  if (screen.hands <= 1) {
    const Type betOne = family.singleHandBetOneWalksBetPerHand ? Type::BetPerHand : Type::BetOne;
    return {{"BetOneButton", "BET ONE", static_cast<int>(betOne), 120.0f, false},
            {"BetMaxButton", "BET MAX", static_cast<int>(Type::BetMax), 120.0f, false}};
  }
  return {{"HandsButton", "HANDS", static_cast<int>(Type::HandsBet), 100.0f, true},
          {"BetPerHandButton", "BET", static_cast<int>(Type::BetPerHand), 100.0f, true},
          {"BetMaxButton", "BET MAX", static_cast<int>(Type::BetMax), 120.0f, true}};
}

engine::Text& AddBetButtonValue(SceneObject& button, engine::Text& caption, const std::string& name) {
  caption.resizeTextMaxSize = 20;
  engine::UiRect(caption.Object()).SetAnchors({0, 0.54f}, {1, 0.9f});
  engine::Text& value = AddButtonLabel(button, name, "1", 30);
  engine::UiRect(value.Object()).SetAnchors({0, 0.1f}, {1, 0.54f});
  return value;
}

BetButtonRowPiece BuildBetButtonRow(SceneObject& content, const std::vector<BetButtonSpec>& bets, bool doubleUp,
                                    const BetButtonFactory& addBetButton) {
  BetButtonRowPiece piece;
  SceneObject& buttons = engine::AddUiChild(content, "Buttons");
  piece.row = &buttons;
  engine::AddPreferredSize(buttons, kContentWidth, 96.0f);
  engine::AddRow(buttons, 10.0f);
  piece.speed = &AddButton(buttons, "SpeedButton", "SPEED", "button_normal", 100.0f);
  for (const BetButtonSpec& spec : bets) {
    const auto type = static_cast<BetButton::BetType>(spec.type);
    if (spec.labelled) {
      piece.betButtons.push_back(&AddLabelledBetButton(buttons, spec.name, spec.caption, type, spec.width));
      continue;
    }
    const CaptionedButton built = AddCaptionedButton(buttons, spec.name, spec.caption, "button_normal", spec.width);
    SceneObject& object = built.button.Object();
    BetButton& bet = addBetButton ? addBetButton(object, built.caption, spec) : object.AddComponent<BetButton>();
    bet.betType = type;
    piece.betButtons.push_back(&bet);
  }
  piece.doubleUp = doubleUp ? &AddDoubleUpButton(buttons) : nullptr;
  // Only one of the two shows at a time.
  piece.deal = &AddButton(buttons, "DealButton", "DEAL", "button_deal_normal", kDealButtonWidth);
  piece.draw = &AddButton(buttons, "DrawButton", "DRAW", "button_deal_normal", kDealButtonWidth);
  // Dimmed while it takes no press, so a locked deal or draw does not look live.
  for (engine::Button* button : {piece.deal, piece.draw}) AddButtonLook(*button, "button_deal_normal", "button_deal_disabled");
  return piece;
}

FooterPiece BuildFooter(SceneObject& content, const PokerFamily& family) {
  constexpr float kOptionsLeft = 80, kOptionsWidth = 120, kMoreGamesWidth = 150, kGap = 8;
  FooterPiece piece;
  SceneObject& footer = engine::AddUiChild(content, "Footer");
  piece.row = &footer;
  engine::AddPreferredSize(footer, kContentWidth, 32.0f);
  // The strip's messages between the two buttons, shrunk to fit there.
  SceneObject& message = engine::AddUiChild(footer, "FooterMessage");
  engine::Stretch(message);
  engine::UiRect(message).SetOffsetMin({kOptionsLeft + kOptionsWidth + kGap, 0});
  engine::UiRect(message).SetOffsetMax({-(kMoreGamesWidth + kGap), 0});
  engine::Text& text = AddText(message, "", 20);
  text.resizeTextForBestFit = true;
  text.resizeTextMaxSize = 20;
  text.resizeTextMinSize = 12;
  MessageSwitcher& strip =
      family.addFooterStrip ? family.addFooterStrip(message) : message.AddComponent<MessageSwitcher>();
  // The strip fills in "<maxBet>" and "<lines>" itself once the bets are set up.
  strip.Messages = family.footerMessages;
  piece.strip = &strip;
  // Back to the game menu, at the footer's right end.
  SceneObject& moreGames = engine::AddUiChild(footer, "MoreGamesButton");
  engine::RectTransform& moreGamesRect = engine::UiRect(moreGames);
  moreGamesRect.SetAnchors({1, 0}, {1, 1});
  moreGamesRect.SetPivot({1.0f, 0.5f});
  moreGamesRect.SetSizeDelta({kMoreGamesWidth, 0});
  moreGames.AddComponent<engine::Image>().sprite = UiSprite("button_normal");
  piece.moreGames = &moreGames.AddComponent<engine::Button>();
  AddLabel(moreGames, "Label", "MORE GAMES", 18);
  // The settings, near the left end, clear of the version text in the screen's corner.
  SceneObject& options = engine::AddUiChild(footer, "OptionsButton");
  engine::RectTransform& optionsRect = engine::UiRect(options);
  optionsRect.SetAnchors({0, 0}, {0, 1});
  optionsRect.SetPivot({0.0f, 0.5f});
  optionsRect.SetSizeDelta({kOptionsWidth, 0});
  optionsRect.SetAnchoredPosition({kOptionsLeft, 0});
  options.AddComponent<engine::Image>().sprite = UiSprite("button_normal");
  piece.options = &options.AddComponent<engine::Button>();
  AddLabel(options, "Label", "OPTIONS", 18);
  return piece;
}

JamAreaPiece BuildJamArea(SceneObject& canvas) {
  // Over the hands while a deal, draw or count-up runs: a tap finishes it at once.
  SceneObject& jam = engine::AddUiChild(canvas, "JamButton");
  engine::RectTransform& jamRect = engine::UiRect(jam);
  jamRect.SetAnchors({0, 0.25f}, {1, 0.75f});
  jamRect.SetOffsetMin({0, 0});
  jamRect.SetOffsetMax({0, 0});
  jam.AddComponent<engine::Image>().color = Color::Clear();
  return {&jam, &jam.AddComponent<engine::Button>()};
}

SceneObject& BuildHandsOverlay(const MainHandPiece& mainHand) {
  // Over the main hand's row, outside its layout, letting taps through to the cards.
  SceneObject& parent = mainHand.hand.object ? *mainHand.hand.object : *mainHand.area;
  SceneObject& overlay = engine::AddUiChild(parent, "HandsOverlay");
  overlay.AddComponent<LayoutElement>().ignoreLayout = true;
  engine::Stretch(overlay);
  return overlay;
}

}  // namespace scenes
