#include "scenes/spin_screen.h"

#include <array>
#include <string>

#include "engine/animator.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "engine/tweens.h"
#include "engine/ui_line_renderer.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/games/reels/payline_card_highlighter.h"
#include "poker/games/reels/payline_evaluator.h"
#include "poker/games/reels/payline_renderer.h"
#include "poker/games/reels/reel_tablet_layout_manager.h"
#include "poker/games/reels/spin_bet_button.h"
#include "poker/games/reels/spin_config.h"
#include "poker/games/reels/spin_dealer.h"
#include "poker/games/reels/spin_game_interface.h"
#include "poker/games/reels/spin_hand.h"
#include "poker/games/reels/spin_hand_interface.h"
#include "poker/games/reels/spin_reel_card_back.h"
#include "poker/games/reels/spin_reel_multi_segment.h"
#include "poker/games/reels/spin_reel_single_segment.h"
#include "poker/games/reels/spin_segment.h"
#include "poker/games/reels/spin_states.h"
#include "poker/round/card_input_area.h"
#include "poker/round/spin_audio.h"
#include "poker/round/spin_message_switcher.h"
#include "poker/round/swipeable_cards.h"
#include "scenes/card_sprites.h"
#include "scenes/game_types.h"
#include "scenes/poker_family_parts.h"
#include "scenes/screen_widgets.h"
#include "scenes/spin_tutorial_scene.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

constexpr int kRows = 3;
constexpr int kStripImages = 4;
constexpr int kLines = 10;
constexpr std::int32_t kMaxBetPerLine = 5;
// Line 0 is the middle row; entry c is the row column c gives to the line.
constexpr std::array<std::array<int, 5>, kLines> kLineRows{{{1, 1, 1, 1, 1},
                                                           {0, 0, 0, 0, 0},
                                                           {2, 2, 2, 2, 2},
                                                           {0, 1, 2, 1, 0},
                                                           {2, 1, 0, 1, 2},
                                                           {0, 0, 1, 2, 2},
                                                           {2, 2, 1, 0, 0},
                                                           {1, 0, 0, 0, 1},
                                                           {1, 2, 2, 2, 1},
                                                           {1, 0, 1, 2, 1}}};
constexpr std::array<Color, kLines> kLineColours{{{1.0f, 0.85f, 0.1f, 1.0f},
                                                 {0.95f, 0.2f, 0.2f, 1.0f},
                                                 {0.2f, 0.55f, 1.0f, 1.0f},
                                                 {0.2f, 0.85f, 0.3f, 1.0f},
                                                 {0.9f, 0.4f, 0.9f, 1.0f},
                                                 {1.0f, 0.55f, 0.1f, 1.0f},
                                                 {0.3f, 0.9f, 0.9f, 1.0f},
                                                 {0.75f, 0.95f, 0.3f, 1.0f},
                                                 {1.0f, 0.5f, 0.65f, 1.0f},
                                                 {0.65f, 0.55f, 1.0f, 1.0f}}};
// The reels turn twelve card heights a second; each reel turns once more than the one before.
constexpr float kCardHeightsPerSecond = 12.0f;
constexpr int kNumSpins = 3;
constexpr int kExtraSpinsPerIndex = 1;

struct ReelLook {
  float cardWidth;
  float cardHeight;
  float spacing;
  float lineThickness;
  float RowStep() const { return cardHeight + spacing; }
  float Width() const { return 5 * cardWidth + 4 * spacing; }
  float Height() const { return kRows * cardHeight + (kRows - 1) * spacing; }
};
// Sized so three hands, the pay grid and the title share a phone's height at their full size.
constexpr ReelLook kMainReels{70.0f, 96.0f, 5.0f, 6.0f};
constexpr ReelLook kSmallReels{44.0f, 60.0f, 4.0f, 4.0f};

// The centre of a cell in the hand's own space, origin at its centre.
Vector2 CellCentre(const ReelLook& look, int row, int column) {
  return {-look.Width() / 2 + look.cardWidth / 2 + static_cast<float>(column) * (look.cardWidth + look.spacing),
          -look.Height() / 2 + look.cardHeight / 2 + static_cast<float>(row) * look.RowStep()};
}

// A reel's card back turns away sideways as it opens and turns back as it closes, on its
// animator's "Turn" events.
class TurningCardBack : public engine::Component, public engine::AnimationEventReceiver {
public:
  static constexpr float kSeconds = 0.12f;

  void OnAnimationEvent(const std::string& function, const std::string& argument) override {
    auto* image = GetComponent<engine::Image>();
    if (function != "Turn" || !image) return;
    engine::RectTransform& rect = engine::UiRect(Object());
    turn_.Kill();
    if (argument == "close") {
      if (!image->Enabled()) rect.SetLocalScale({0.0f, 1.0f, 1.0f});
      image->SetEnabled(true);
      turn_ = engine::Tweens::Scale(rect, 1.0f, kSeconds);
      return;
    }
    turn_ = engine::Tweens::Scale(rect, engine::Vector3{0.0f, 1.0f, 1.0f}, kSeconds).OnComplete([image, &rect] {
      image->SetEnabled(false);
      rect.SetLocalScale(engine::Vector3::One());
    });
  }

private:
  engine::Tween turn_;
};

std::shared_ptr<const engine::AnimatorController> CardBackTurn(const std::string& name, const std::string& turn) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  controller->states = {{name, TurningCardBack::kSeconds, false, 1.0f, {{0.0f, "Turn", turn}}}};
  return controller;
}

// The animation of a back: its animator takes the opening or the closing turn.
void AddTurningBack(SceneObject& back, SpinReelCardBack& cardBack) {
  back.AddComponent<TurningCardBack>();
  back.AddComponent<engine::Animator>();
  cardBack.showHideControllers = {CardBackTurn("CardBackOpen", "open"), CardBackTurn("CardBackClose", "close")};
}

// A strip of four card images a row step apart, slot 0 lowest and slot firstRow at y = firstY.
SpinSegment& BuildStrip(SceneObject& strip, const std::string& name, const ReelLook& look, float firstY,
                        const ReelTable& table) {
  for (int slot = 0; slot < kStripImages; ++slot) {
    SceneObject& image = AddPlacedChild(strip, name + "Card" + std::to_string(slot),
                                        {0.0f, firstY + static_cast<float>(slot) * look.RowStep()},
                                        {look.cardWidth, look.cardHeight});
    auto& face = table.addStripImage ? table.addStripImage(image) : image.AddComponent<SpinSegmentImage>();
    face.preserveAspect = true;
    face.raycastTarget = false;
  }
  auto& segment = strip.AddComponent<SpinSegment>();
  segment.Easing = SpinSegment::EasingType::Classic;
  return segment;
}

// Only a clip: the hand's background shows between the cards, so nothing more is drawn.
void Clip(SceneObject& object) { object.AddComponent<engine::Mask>().showMaskGraphic = false; }

// One column: a clipped strip of four card images, slot 0 lowest, or one such strip per row
// clipped to its cell, its slot 1 the row's card; and a back over each row.
SpinReel& BuildReel(SceneObject& hand, const std::string& prefix, const ReelLook& look, int column,
                    const ReelTable& table) {
  const Vector2 centre{CellCentre(look, 1, column).x, 0.0f};
  const std::string name = prefix + "Reel" + std::to_string(column);
  SceneObject& reelObject = AddPlacedChild(hand, name, centre, {look.cardWidth, look.Height()});
  SpinReel* built = nullptr;
  if (table.stripPerRow) {
    for (int row = 0; row < kRows; ++row) {
      SceneObject& rowStrip = AddPlacedChild(reelObject, name + "Row" + std::to_string(row),
                                             {0.0f, CellCentre(look, row, column).y}, {look.cardWidth, look.cardHeight});
      Clip(rowStrip);
      BuildStrip(rowStrip, name + "Row" + std::to_string(row), look, -look.RowStep(), table);
    }
    // Made after its strips: it takes them from its children as it is created.
    built = &reelObject.AddComponent<SpinReelMultiSegment>();
  } else {
    Clip(reelObject);
    SpinSegment& strip = BuildStrip(reelObject, name, look, CellCentre(look, 0, column).y, table);
    auto& single = reelObject.AddComponent<SpinReelSingleSegment>();
    single.Segment = &strip;
    built = &single;
  }
  SpinReel& reel = *built;
  for (int row = 0; row < kRows; ++row) {
    SceneObject& back =
        AddPlacedChild(reelObject, prefix + "Reel" + std::to_string(column) + "Back" + std::to_string(row),
                       {0.0f, CellCentre(look, row, column).y}, {look.cardWidth, look.cardHeight});
    auto& image = back.AddComponent<engine::Image>();
    image.sprite = CardBackSprite(false);
    image.preserveAspect = true;
    image.raycastTarget = false;
    auto& cardBack = back.AddComponent<SpinReelCardBack>();
    AddTurningBack(back, cardBack);
    reel.CardBacks.push_back(&cardBack);
  }
  return reel;
}

// The row farthest from the given one; the first row when it is the middle.
int FarRow(int row) { return row == 0 ? kRows - 1 : 0; }

// A pay line's drawing through the cells it takes, with its marker at the hand's left edge.
PaylineConfig BuildLine(SceneObject& lines, SceneObject& markers, const std::string& prefix, const ReelLook& look,
                        int index, bool withMarker) {
  PaylineConfig line;
  line.evalIndices = kLineRows[static_cast<std::size_t>(index)];
  line.lineColor = kLineColours[static_cast<std::size_t>(index)];
  // The box covers a middle-column card the line does not take, so every card of the win shows.
  line.evalBoxHandIndex = FarRow(line.evalIndices[2]);
  SceneObject& drawing = engine::AddUiChild(lines, prefix + "Payline" + std::to_string(index));
  drawing.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(drawing);
  auto& band = drawing.AddComponent<engine::UILineRenderer>();
  band.raycastTarget = false;
  // Drawn in the line's colour on every hand, as its card outlines are; the main hand's markers
  // would tint it only there.
  band.color = line.lineColor;
  band.lineThickness = look.lineThickness;
  const float edge = look.Width() / 2 + look.spacing;
  band.points.push_back({-edge, CellCentre(look, line.evalIndices[0], 0).y});
  for (int c = 0; c < 5; ++c) band.points.push_back(CellCentre(look, line.evalIndices[static_cast<std::size_t>(c)], c));
  band.points.push_back({edge, CellCentre(look, line.evalIndices[4], 4).y});
  line.paylineParent = drawing.Rect();
  if (withMarker) {
    const float step = look.Height() / kLines;
    SceneObject& marker = AddPlacedChild(markers, prefix + "LineMarker" + std::to_string(index),
                                         {-edge - 22.0f, look.Height() / 2 - step * (static_cast<float>(index) + 0.5f)},
                                         {36.0f, step - 2.0f});
    auto& markerImage = marker.AddComponent<engine::Image>();
    markerImage.sprite = UiSprite("button_normal");
    markerImage.raycastTarget = false;
    // The marker's image is tinted white or grey; its bet label carries the line's colour.
    AddLabel(marker, prefix + "LineBet" + std::to_string(index), "1", 16).color = line.lineColor;
    line.markers.push_back(&marker);
  }
  return line;
}

// The hand's pay lines, outlines and (main hand) evaluation box, over its reels.
PaylineRenderer& BuildPayLines(SceneObject& hand, const std::string& prefix, const ReelLook& look, bool mainHand,
                               const ReelTable& table) {
  SceneObject& highlight = AddPlacedChild(hand, prefix + "CardHighlights", {0.0f, 0.0f}, {look.Width(), look.Height()});
  auto& highlighter = highlight.AddComponent<PaylineCardHighlighter>();
  highlighter.LineThickness = mainHand ? 8.0f : 5.0f;

  SceneObject& lines = AddPlacedChild(hand, prefix + "PayLines", {0.0f, 0.0f}, {look.Width(), look.Height()});
  SceneObject& markers = AddPlacedChild(hand, prefix + "LineMarkers", {0.0f, 0.0f}, {look.Width(), look.Height()});
  auto& renderer = table.addPaylineRenderer ? table.addPaylineRenderer(lines) : lines.AddComponent<PaylineRenderer>();
  lines.AddComponent<PaylineEvaluator>();
  for (int i = 0; i < kLines; ++i) renderer.paylines.push_back(BuildLine(lines, markers, prefix, look, i, mainHand));
  if (mainHand) {
    // One cell wide, inside its cell: wider, it would cover the edges of the line's cards in the
    // next columns.
    const Vector2 boxSize{look.cardWidth, look.cardHeight * 0.86f};
    SceneObject& box = AddPlacedChild(hand, prefix + "EvalBox", {0.0f, 0.0f}, boxSize);
    renderer.evalBox = &box.AddComponent<engine::Image>();
    renderer.evalBox->raycastTarget = false;
    Column(box, 0.0f, engine::TextAnchor::MiddleCenter);
    // Dark text: it reads on every line colour the box takes, where white does not on yellow.
    const Color ink{0.05f, 0.05f, 0.1f, 1.0f};
    SceneObject& evalLabel = engine::AddUiChild(box, prefix + "EvalText");
    engine::AddPreferredSize(evalLabel, boxSize.x - 4.0f, boxSize.y * 0.6f);
    engine::Text& evalText = AddText(evalLabel, "", 15);
    evalText.color = ink;
    evalText.resizeTextForBestFit = true;
    evalText.resizeTextMinSize = 10;
    evalText.resizeTextMaxSize = 15;
    renderer.evalText = &evalText;
    SceneObject& winLabel = engine::AddUiChild(box, prefix + "EvalWin");
    engine::AddPreferredSize(winLabel, boxSize.x - 4.0f, boxSize.y * 0.35f);
    engine::Text& winText = AddText(winLabel, "", 18);
    winText.color = ink;
    winText.resizeTextForBestFit = true;
    winText.resizeTextMinSize = 10;
    winText.resizeTextMaxSize = 18;
    renderer.winningsText = &winText;
    renderer.evalObj = &box;
  }
  return renderer;
}

// Line i's place at the reels' right edge, level with its marker on the main hand's left.
ReelHandPieces ReelHandLines(const HandPieces& hand, const ReelLook& look, bool mainHand) {
  ReelHandPieces pieces{hand, mainHand, {}, look.Height() / kLines};
  const float edge = look.Width() / 2 + look.spacing;
  for (int i = 0; i < kLines; ++i)
    pieces.lineSlots.push_back({edge, look.Height() / 2 - pieces.lineSlotHeight * (static_cast<float>(i) + 0.5f)});
  return pieces;
}

// A reel hand as it was built: its pieces and the display of its pay lines.
struct ReelHand {
  HandPieces pieces;
  PaylineRenderer* renderer = nullptr;
};

// A reel hand: the five reels, the pay lines over them and, on the main hand, the tap areas
// over the middle row that take holds.
ReelHand BuildReelHand(SceneObject& parent, const std::string& prefix, const ReelLook& look, bool mainHand,
                         const PokerFamily& family, const ReelTable& table) {
  SceneObject& handObject = engine::AddUiChild(parent, prefix.empty() ? "ReelHand" : prefix);
  // The reels lie outside the layout: the hand keeps their height however little room there is.
  engine::LayoutElement& size = engine::AddPreferredSize(
      handObject, look.Width() + (mainHand ? 100.0f : 8.0f) + 2 * table.sideRoom, look.Height() + 8.0f);
  size.minHeight = size.preferredHeight;
  HandPieces pieces;
  pieces.object = &handObject;
  SceneObject& bg =
      AddPlacedChild(handObject, prefix + "ReelsBg", {0.0f, 0.0f}, {look.Width() + 8.0f, look.Height() + 8.0f});
  auto& bgImage = bg.AddComponent<engine::Image>();
  bgImage.color = Color{0.02f, 0.05f, 0.1f, 1.0f};
  bgImage.raycastTarget = false;
  std::vector<SpinReel*> reels;
  for (int c = 0; c < 5; ++c) reels.push_back(&BuildReel(handObject, prefix, look, c, table));
  PaylineRenderer& renderer = BuildPayLines(handObject, prefix, look, mainHand, table);

  std::vector<SceneObject*> held;
  SwipeableCards* swipe = nullptr;
  if (mainHand) {
    swipe = &handObject.AddComponent<SwipeableCards>();
    for (int c = 0; c < 5; ++c) {
      SceneObject& tap = AddPlacedChild(handObject, "Card" + std::to_string(c), CellCentre(look, 1, c),
                                        {look.cardWidth, look.Height()});
      // A picture that draws nothing takes the taps: the slot tints an image of its own, which
      // would paint over the reel's cards.
      tap.AddComponent<engine::RawImage>().color = Color::Clear();
      auto& slot = tap.AddComponent<CardInputArea>();
      slot.cardBack = CardBackSprite(false);
      swipe->cards.push_back(&slot);
      pieces.cards.push_back(&tap);
      // Across the held middle-row card, clear of its corners and of the meters under the reels.
      SceneObject& marker = AddPlacedChild(handObject, "Held" + std::to_string(c), CellCentre(look, 1, c),
                                           {look.cardWidth, look.cardHeight * 0.24f});
      auto& heldImage = marker.AddComponent<engine::Image>();
      heldImage.sprite = UiSprite("held");
      heldImage.raycastTarget = false;
      marker.SetActive(false);
      held.push_back(&marker);
    }
  }
  auto& hand = family.addHand(handObject);
  auto& display = static_cast<SpinHandInterface&>(family.addHandDisplay(handObject, mainHand));
  display.Reels = reels;
  display.swipeableCardsArea = swipe;
  display.heldIndicators = held;
  renderer.HandInterface = &display;
  pieces.hand = &hand;
  if (table.addHandParts) table.addHandParts(ReelHandLines(pieces, look, mainHand));
  return {pieces, &renderer};
}

// The line that names each paying line as the cycle shows it, in the win row's hint slot left of
// the win. The tutorial keeps the hold state through its wins, so the hold hint can still be up:
// the line takes the slot's foot, the hint the rest.
constexpr float kWinLineHeight = 20.0f;

engine::Text& AddWinLine(SceneObject& slot) {
  SceneObject& winLine = engine::AddUiChild(slot, "SpinWinLine");
  winLine.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& rect = engine::UiRect(winLine);
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  rect.SetPivot({0.5f, 0.0f});
  rect.SetSizeDelta({0.0f, kWinLineHeight});
  engine::Text& text = AddText(winLine, "", 18);
  // A long hand name with a large pay keeps to one line.
  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = 12;
  text.resizeTextMaxSize = 18;
  winLine.SetActive(false);
  return text;
}

// The hint's two lines shrink a little where the row is squeezed.
void LiftDrawHint(SceneObject& hint) {
  engine::UiRect(hint).SetOffsetMin({0.0f, kWinLineHeight});
  if (auto* text = hint.GetComponent<engine::Text>()) {
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 14;
    text->resizeTextMaxSize = 20;
  }
}

MainHandPiece BuildMainReelRow(SceneObject& content, const PokerScreen& screen, const WinRowPiece& winRow,
                               const ReelTable& table) {
  const PokerFamily& family = *screen.family;
  SceneObject& area = engine::AddUiChild(content, "HandArea");
  Column(area, 6, engine::TextAnchor::MiddleCenter).childControlHeight = true;
  SceneObject& labelObject = engine::AddUiChild(area, "HandLabel");
  engine::AddPreferredSize(labelObject, kPortraitReference.x, 32.0f).minHeight = 32.0f;
  engine::Text& label = AddText(labelObject, "", 26);
  MainHandPiece piece;
  const ReelHand hand = BuildReelHand(area, "", kMainReels, true, family, table);
  piece.hand = hand.pieces;
  SceneObject* slot = winRow.drawHintSlot ? winRow.drawHintSlot : winRow.row;
  hand.renderer->spinUIEvalText = &AddWinLine(slot ? *slot : area);
  if (winRow.drawHint) LiftDrawHint(*winRow.drawHint);
  piece.label = &label;
  piece.area = &area;
  return piece;
}

std::vector<Hands::Hand*> BuildOtherReelHands(SceneObject& content, const PokerScreen& screen,
                                              const ReelTable& table) {
  const PokerFamily& family = *screen.family;
  SceneObject& area = engine::AddUiChild(content, "OtherHands");
  engine::AddPreferredSize(area, kPortraitContentWidth, kSmallReels.Height() + 8.0f);
  engine::AddRow(area, 24.0f).childAlignment = engine::TextAnchor::MiddleCenter;
  std::vector<Hands::Hand*> hands;
  for (int i = 1; i < screen.hands; ++i)
    hands.push_back(BuildReelHand(area, "Hand" + std::to_string(i), kSmallReels, false, family, table).pieces.hand);
  return hands;
}

// A one-hand game has no hands to choose; the row keeps room for a game's extra button.
std::vector<BetButtonSpec> ReelBetButtons(const PokerScreen& screen) {
  using Type = BetButton::BetType;
  constexpr float kWidth = 88.0f;
  std::vector<BetButtonSpec> buttons{{"LinesButton", "LINES", static_cast<int>(Type::IncrementLines), kWidth, false},
                                     {"BetPerLineButton", "BET/LINE", static_cast<int>(Type::IncrementBetPerLine), kWidth, false}};
  if (screen.hands > 1)
    buttons.push_back({"HandsButton", "HANDS", static_cast<int>(Type::IncrementLineHandsBet), kWidth, false});
  buttons.push_back({"BetMaxButton", "BET MAX", static_cast<int>(Type::BetMax), kWidth, false});
  return buttons;
}

// Every reel bet button marks the first bet press; the choosing ones show their choice under
// their caption.
BetButton& AddReelBetButton(SceneObject& object, engine::Text& caption, const BetButtonSpec& spec) {
  auto& button = object.AddComponent<SpinBetButton>();
  if (spec.type == static_cast<int>(BetButton::BetType::BetMax)) return button;
  button.label = &AddBetButtonValue(object, caption, spec.name + "Value");
  return button;
}

}  // namespace

SpinAudio& FillSpinAudio(SpinAudio& audio) {
  audio.dealSpin = Clip("deal");
  audio.drawSpin = Clip("deal");
  audio.reelStop = Clip("hold");
  for (int line = 1; line <= 5; ++line) audio.lines.push_back(Clip("bet_" + std::to_string(line)));
  return audio;
}

namespace {

GameAudio& AddSpinAudio(SceneObject& object) { return FillSpinAudio(object.AddComponent<SpinAudio>()); }

BetManager& AddLineBets(SceneObject& game, const PokerScreen& screen) {
  auto& bets = game.AddComponent<LineBetManager>();
  bets.MaxLines = kLines;
  bets.maxBetPerLine = kMaxBetPerLine;
  bets.maximumBetPerHand = kMaxBetPerLine;
  bets.maximumBonusBetPerHand = 0;
  bets.currentGame = screen.game;
  return bets;
}

engine::LayoutElement* RowElement(SceneObject* row) {
  return row ? row->GetComponent<engine::LayoutElement>() : nullptr;
}

// What the tablet layout widens and grows; a family with a tablet layout of its own keeps it.
void WireTabletLayout(const PokerScreenParts& parts) {
  auto* layout = parts.canvas.GetComponent<ReelTabletLayoutManager>();
  if (!layout) return;
  const TablePieces& pieces = parts.pieces;
  layout->fullWidthRows = {RowElement(pieces.title.row), RowElement(pieces.payGrid.area), RowElement(pieces.footer.row)};
  if (pieces.title.row) layout->titleRow = pieces.title.row->Rect();
  if (pieces.winRow.row) layout->winRow = pieces.winRow.row->Rect();
  if (SceneObject* content = pieces.table.content) {
    layout->contentColumn = content->GetComponent<engine::VerticalLayoutGroup>();
    // Built by BuildOtherReelHands, which holds nothing but the small hands.
    if (SceneObject* hands = content->FindChild("OtherHands")) {
      layout->smallHandsRow = hands->Rect();
      layout->fullWidthRows.push_back(RowElement(hands));
    }
  }
  if (pieces.mainHand.area) layout->reelsArea = pieces.mainHand.area->Rect();
  for (SceneObject* row : {pieces.meters.row, pieces.buttons.row})
    if (row) layout->panelRows.push_back(row->Rect());
  layout->referenceContentWidth = kPortraitContentWidth;
}

// One configuration for every hand: the reels' turns and speed.
void AddReelConfig(const PokerScreenParts& parts) {
  WireTabletLayout(parts);
  auto& config = parts.game.AddChild("SpinConfig").AddComponent<SpinConfig>();
  config.NumSpins = kNumSpins;
  config.ExtraSpinsPerIndex = kExtraSpinsPerIndex;
  config.ReelSpinSpeed = kCardHeightsPerSecond * kMainReels.RowStep();
  // The small hands' cards are closer together: the same card heights a second.
  for (Hands::Hand* hand : parts.pieces.otherHands.hands) {
    if (!hand) continue;
    auto& own = hand->Object().AddComponent<SpinConfig>();
    own.NumSpins = kNumSpins;
    own.ExtraSpinsPerIndex = kExtraSpinsPerIndex;
    own.ReelSpinSpeed = kCardHeightsPerSecond * kSmallReels.RowStep();
  }
  if (parts.screen.game == Game::Spin) AddSpinTutorial(parts);
}

}  // namespace

PokerFamily ReelFamily(const ReelTable& table) {
  PokerFamily family = PlainPokerFamily();
  family.sceneBase = GameName(Game::Spin);
  family.addAudio = AddSpinAudio;
  family.addDealer = [](SceneObject& o) -> Dealer& { return o.AddComponent<SpinDealer>(); };
  family.addHand = [](SceneObject& o) -> Hands::Hand& { return o.AddComponent<SpinHand>(); };
  family.addHandDisplay = [](SceneObject& o, bool) -> HandInterface& { return o.AddComponent<SpinHandInterface>(); };
  family.addBetManager = AddLineBets;
  family.addPanel = [](SceneObject& o) -> GameInterface& { return o.AddComponent<SpinGameInterface>(); };
  family.addStates = [](SceneObject& states) -> std::vector<State*> {
    // The round begins at the list's first state; the cycle is deal, hold, draw, roll-up, idle.
    return {&states.AddChild("Idle").AddComponent<Idle>(), &states.AddChild("Deal").AddComponent<SpinDealState>(),
            &states.AddChild("Hold").AddComponent<Hold>(), &states.AddChild("Draw").AddComponent<SpinDrawState>(),
            &states.AddChild("Rollup").AddComponent<SpinRollupState>()};
  };
  family.addMainHandRow = [table](SceneObject& content, const PokerScreen& screen, const WinRowPiece& winRow) {
    return BuildMainReelRow(content, screen, winRow, table);
  };
  family.addOtherHands = [table](SceneObject& content, const PokerScreen& screen) {
    return BuildOtherReelHands(content, screen, table);
  };
  family.betButtons = ReelBetButtons;
  family.addBetButton = AddReelBetButton;
  family.addExtras = AddReelConfig;
  family.addTabletLayout = [](SceneObject& o) -> PokerTabletLayoutManager& {
    return o.AddComponent<ReelTabletLayoutManager>();
  };
  family.betCaption = "BET";
  family.addFooterStrip = [](SceneObject& o) -> MessageSwitcher& { return o.AddComponent<SpinMessageSwitcher>(); };
  family.footerMessages = {"PLAY <lines> LINES", "BET <maxBet> FOR THE TOP AWARD"};
  return family;
}

const PokerFamily& SpinPokerFamily() {
  static const PokerFamily family = ReelFamily({});
  return family;
}

std::vector<PokerScreen> SpinScreens() {
  const PokerFamily& family = SpinPokerFamily();
  return {{Game::Spin, 3, family.sceneBase, &family}};
}

}  // namespace scenes
