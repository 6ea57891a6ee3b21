#include "scenes/keno_screen.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include <fmt/format.h>

#include "economy/xp_level_progression.h"
#include "engine/animator.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/canvas_scaler.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/layout_source.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_bet_button.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_bet_nag.h"
#include "keno/engine/keno_board_styles.h"
#include "keno/engine/keno_board_value.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_cards_controller.h"
#include "keno/engine/keno_draw_controller.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_audio.h"
#include "keno/engine/keno_game_config.h"
#include "keno/engine/keno_game_info.h"
#include "keno/engine/keno_game_interface.h"
#include "keno/engine/keno_paytable_board.h"
#include "keno/engine/keno_pick.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/multi_keno_game.h"
#include "keno/engine/multi_keno_game_interface.h"
#include "keno/engine/multi_keno_paytable_board.h"
#include "keno/engine/multi_ombrisk_game_interface.h"
#include "keno/engine/ombrisk_bet_nag.h"
#include "keno/engine/zeva_zavat_button.h"
#include "keno/games/eight_card_audio_manager.h"
#include "keno/games/eight_card_display_controller.h"
#include "keno/games/eight_card_keno_bet_manager.h"
#include "keno/games/eight_card_keno_game.h"
#include "keno/games/eight_card_keno_game_config.h"
#include "keno/games/eight_card_keno_game_interface.h"
#include "keno/games/eight_card_keno_paytable_board.h"
#include "keno/games/eight_card_keno_quick_pick.h"
#include "keno/games/eight_card_logo_animator.h"
#include "keno/games/four_and_eight_card_keno_paytable_board.h"
#include "keno/games/four_card_ambrel_audio.h"
#include "keno/games/four_card_ambrel_game_interface.h"
#include "keno/games/four_card_ambrel_keno_board_value.h"
#include "keno/games/four_card_ambrel_keno_card_display_controller.h"
#include "keno/games/four_card_ambrel_keno_game.h"
#include "keno/games/four_card_ambrel_keno_states.h"
#include "keno/games/four_card_ambrel_paytable_board.h"
#include "keno/games/four_card_keno_paytable_board.h"
#include "keno/games/keno_ondrith_card_display_controller.h"
#include "keno/games/keno_ondrith_draw_controller.h"
#include "keno/games/keno_ondrith_game.h"
#include "keno/games/keno_ondrith_game_audio.h"
#include "keno/games/keno_pick_ondrith.h"
#include "keno/games/multi_card_keno_bet_manager.h"
#include "keno/games/multi_card_keno_board_value.h"
#include "keno/games/multi_card_keno_card_button.h"
#include "keno/games/multi_card_keno_card_display_controller.h"
#include "keno/games/multi_card_keno_game.h"
#include "keno/games/multi_card_keno_game_interface.h"
#include "keno/games/multi_card_keno_paytable_board.h"
#include "keno/games/multi_card_keno_states.h"
#include "keno/games/multi_keno_card_display_controller_turbo_quick_pick.h"
#include "keno/games/ombrisk_display_controller.h"
#include "keno/games/ombrisk_ondrith_game_interface.h"
#include "keno/games/ondrith_keno_badge_board_value.h"
#include "keno/games/ondrith_keno_bet_nag.h"
#include "keno/games/ondrith_keno_cards_controller.h"
#include "keno/games/ondrith_keno_paytable_board_row.h"
#include "keno/games/vl_keno_card_display_controller.h"
#include "keno/games/vl_keno_game_interface.h"
#include "lobby/open_dialog_buttons.h"
#include "poker/round/bet_denom_picker_button.h"
#include "poker/round/credit_label_credit_counter.h"
#include "poker/round/multi_stage_button.h"
#include "poker/round/pick_button.h"
#include "poker/round/state_manager.h"
#include "scenes/dialog_host.h"
#include "scenes/four_card_ambrel_keno_screen.h"
#include "scenes/keno_screen_parts.h"
#include "scenes/keno_title_paytables.h"
#include "scenes/keno_title_screen.h"
#include "scenes/keno_tutorial_scene.h"
#include "scenes/ondrith_keno_screen.h"
#include "scenes/screen_widgets.h"
#include "scenes/storage_notice.h"
#include "shell/app_audio.h"
#include "shell/audio_source_pool.h"
#include "shell/credit_counter.h"
#include "tutorials/ombrisk_tutorial.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;

constexpr float kContentWidth = kPortraitContentWidth;

// The footer's button widths and gaps, by how many buttons share it.
struct FooterSizes {
  float spacing, moreGames, options, small;
};
constexpr FooterSizes kRoomyFooter{20.0f, 160.0f, 130.0f, 100.0f};
constexpr FooterSizes kCrowdedFooter{8.0f, 130.0f, 106.0f, 80.0f};
constexpr int kBoardColumns = 10;
constexpr int kBoardRows = 8;
constexpr float kCellSize = 62.0f;
constexpr float kCellSpacing = 5.0f;
constexpr int kCardsPerPage = 4;

float BoardSide(float cell, float spacing) { return kBoardColumns * cell + (kBoardColumns - 1) * spacing; }
float BoardHeight(float cell, float spacing) { return kBoardRows * cell + (kBoardRows - 1) * spacing; }
constexpr float kBallSize = 52.0f;
constexpr int kSpeedCount = 3;

template <typename T>
std::function<T&(SceneObject&)> Add() {
  return [](SceneObject& object) -> T& { return object.AddComponent<T>(); };
}

// The objects of one board cell, before its cell component is added.
struct CellParts {
  SceneObject* cell = nullptr;
  engine::Text* number = nullptr;
  SceneObject* badge = nullptr;
  engine::Text* badgeLabel = nullptr;
};
using AddCellFn = std::function<KenoBoardValue&(const CellParts&)>;

// A text that shrinks to its place rather than run past it.
void ShrinkToFit(engine::Text& text, int smallest) {
  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = smallest;
  text.resizeTextMaxSize = text.fontSize;
}

void InsetInCell(SceneObject& object, float inset) {
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetOffsetMin({inset, inset});
  rect.SetOffsetMax({-inset, -inset});
}

// Inside the cell's frame, so that a number sized to its box (a tablet's) keeps off the frame.
void InsetInCell(engine::Text& number) { InsetInCell(number.Object(), 6.0f); }

// One cell: the number, and over it the badge (with the number again) that marks it.
CellParts BuildCellObject(SceneObject& board, const std::string& prefix, int number, int fontSize) {
  const std::string n = std::to_string(number);
  SceneObject& cell = engine::AddUiChild(board, prefix + "Cell" + n);
  auto& image = cell.AddComponent<engine::Image>();
  image.sprite = UiSprite("keno_cell");
  image.type = engine::Image::Type::Sliced;
  cell.AddComponent<engine::Button>();
  engine::Text& numberText = AddLabel(cell, prefix + "Number" + n, n, fontSize);
  InsetInCell(numberText);
  SceneObject& badge = engine::AddUiChild(cell, prefix + "Badge" + n);
  engine::Stretch(badge);
  // The marked ball sits inside the cell's frame, whose colour tells a hit, and no wider than the cell.
  InsetInCell(badge, 4.0f);
  auto& badgeImage = badge.AddComponent<engine::Image>();
  badgeImage.preserveAspect = true;
  badgeImage.raycastTarget = false;
  engine::Text& badgeLabel = AddLabel(badge, prefix + "BadgeNumber" + n, n, fontSize);
  badgeLabel.color = Color{0.16f, 0.11f, 0.0f, 1.0f};
  return {&cell, &numberText, &badge, &badgeLabel};
}

// The cell's parts are set before its creation step runs.
template <typename Cell = KenoBadgeBoardValue>
Cell& WireBadgeCell(const CellParts& parts) {
  auto& value = parts.cell->AddComponent<Cell>();
  value.number = parts.number;
  value.pickBadge = parts.badge;
  return value;
}

template <typename Cell = KenoBadgeBoardValue>
Cell& AddCell(SceneObject& board, const std::string& prefix, int number, int fontSize) {
  return WireBadgeCell<Cell>(BuildCellObject(board, prefix, number, fontSize));
}

// The shared board's cell: the badge is the circle, its label names the card.
KenoBoardValue& WireMultiCardCell(const CellParts& parts) {
  auto& value = parts.cell->AddComponent<MultiCardKenoBadgeBoardValue>();
  value.number = parts.number;
  value.numberCircle = parts.badge;
  parts.badge->GetComponent<engine::Image>()->sprite = UiSprite("keno_badge");
  value.pickBadgeText = parts.badgeLabel;
  // The label's own sizes are for a larger cell: it shrinks to this one.
  parts.badgeLabel->color = Color::White();
  parts.badgeLabel->resizeTextForBestFit = true;
  parts.badgeLabel->resizeTextMinSize = 8;
  parts.badgeLabel->resizeTextMaxSize = 34;
  return value;
}

SceneObject& AddBoardGrid(SceneObject& parent, const std::string& name, float cell, float spacing) {
  SceneObject& board = engine::AddUiChild(parent, name);
  engine::AddPreferredSize(board, BoardSide(cell, spacing), BoardHeight(cell, spacing));
  AddSquareGrid(board, cell, spacing, kBoardColumns);
  return board;
}

// A card's style set on its own object: the card's index, or kSharedStyle for the merged board's.
constexpr int kSharedStyle = -1;
using AddStylesFn = std::function<KenoBoardValueBadgeStyles&(SceneObject&, int card)>;

using AddBoardFn = std::function<KenoCardDisplayController&(SceneObject&)>;

SceneObject& BuildBoard(SceneObject& content, SceneObject& game, const AddCellFn& addCell, const AddStylesFn& addStyles,
                        const AddBoardFn& addBoard) {
  SceneObject& board = AddBoardGrid(content, "Board", kCellSize, kCellSpacing);
  KenoBoardValueBadgeStyles& styles = addStyles(game.AddChild("BoardStyles"), 0);
  styles.pickBadge = UiSprite("keno_badge");
  KenoCardDisplayController& display = addBoard(game);
  display.styles = {&styles};
  for (int number = 1; number <= KenoGame::kBoardSize; ++number)
    display.boardValues.push_back(&addCell(BuildCellObject(board, "", number, 26)));
  return board;
}

using AddAudioFn = std::function<KenoGameAudio&(SceneObject&)>;

void BuildAudio(SceneObject& audio, const AddAudioFn& addAudio) {
  AddAppAudio(audio);
  SetKenoClips(addAudio(audio.AddChild("KenoAudio")));
}

// The start button with its hint that a hold starts autoplay, on the button under START.
ZevaZavatButton& BuildStartWithHoldButton(SceneObject& buttons) {
  ZevaZavatButton& button = BuildStartButton(buttons);
  if (SceneObject* start = button.Object().FindChild("StartButtonLabel")) {
    engine::RectTransform& rect = engine::UiRect(*start);
    rect.SetAnchors({0, 0.3f}, {1, 1});
    rect.SetSizeDelta({0, 0});
  }
  SceneObject& hold = engine::AddUiChild(button.Object(), "HoldLabel");
  engine::RectTransform& holdRect = engine::UiRect(hold);
  holdRect.SetAnchors({0, 0}, {1, 0.36f});
  holdRect.SetOffsetMin({12, 8});
  holdRect.SetOffsetMax({-12, 0});
  engine::Text& hint = AddText(hold, "HOLD FOR AUTOPLAY", 12);
  ShrinkToFit(hint, 8);
  button.holdToAutoLabel = &hold;
  return button;
}

constexpr Color kRowHighlight{1.0f, 0.85f, 0.2f, 1.0f};
constexpr Color kCaptionColor{0.6f, 0.85f, 1.0f, 1.0f};
// A pay row's width: roomy, down to the narrowest that ten rows share the list with.
constexpr float kPayCellWidth = 76.0f;
constexpr float kPayCellMinWidth = 49.0f;

// The marked and hit counts, then a row per paying hit count, side by side in list.
void FillPayList(SceneObject& list, SingleKenoPaytableBoard& board) {
  engine::AddRow(list, 4.0f);
  BuildPayCounts(list, board);
  BuildPayHeader(list);
  BuildPayRows(list, board);
}

// The pay list under the board of the single-card screen.
using AddSinglePaytableFn = std::function<SingleKenoPaytableBoard&(SceneObject&)>;

void BuildPaytableBoard(SceneObject& content, const AddSinglePaytableFn& addBoard) {
  SceneObject& list = engine::AddUiChild(content, "Paytable");
  engine::AddPreferredSize(list, kContentWidth, 64.0f);
  FillPayList(list, addBoard(list));
}

constexpr float kSummaryWidth = 340.0f;
constexpr float kSummaryHeight = 20.0f;
constexpr std::array<std::pair<const char*, float>, 5> kSummaryColumns{
    {{"Id", 96.0f}, {"Bet", 56.0f}, {"Picked", 60.0f}, {"Hits", 56.0f}, {"Pays", 72.0f}}};

// A line of the all-cards view: one text per column.
std::vector<engine::Text*> SummaryLine(SceneObject& line, const std::array<const char*, 5>& texts, int size) {
  engine::AddPreferredSize(line, kSummaryWidth, kSummaryHeight);
  engine::AddRow(line, 0.0f);
  std::vector<engine::Text*> labels;
  for (std::size_t i = 0; i < kSummaryColumns.size(); ++i) {
    SceneObject& cell = engine::AddUiChild(line, kSummaryColumns[i].first);
    engine::AddPreferredSize(cell, kSummaryColumns[i].second, kSummaryHeight);
    labels.push_back(&AddText(cell, texts[i], size));
  }
  return labels;
}

using AddOverviewRowFn = std::function<KenoPaytableBoardOverviewRow&(SceneObject&)>;

SceneObject& BuildSummaryRow(SceneObject& parent, const AddOverviewRowFn& addRow) {
  SceneObject& object = engine::AddUiChild(parent, "CardRow");
  KenoPaytableBoardOverviewRow& row = addRow(object);
  const std::vector<engine::Text*> labels = SummaryLine(object, {"", "", "", "", ""}, 16);
  row.idLabel = labels[0];
  row.betLabel = labels[1];
  row.pickedLabel = labels[2];
  row.hitLabel = labels[3];
  row.paysLabel = labels[4];
  // Bet and spots as one value; bet, hits and pays each in a group that shows only when filled.
  if (auto* grouped = dynamic_cast<FourCardKenoPaytableBoardOverviewRow*>(&row)) {
    grouped->betPickedLabel = labels[1];
    grouped->betLabel = nullptr;
    grouped->pickedLabel = nullptr;
    grouped->betGrp = &labels[1]->Object();
    grouped->hitsGrp = &labels[3]->Object();
    grouped->paysGrp = &labels[4]->Object();
  }
  return object;
}

// The multi-card pay list: the shown card's list, or with no card shown a summary row per card,
// two columns of them under their headers, and the count of cards played.
using AddMultiPaytableFn = std::function<MultiKenoPaytableBoard&(SceneObject&)>;

// Returns the count of cards played, which the pay list keeps unless the panel does.
engine::Text& BuildMultiPaytableBoard(SceneObject& content, const AddMultiPaytableFn& addBoard,
                                      const AddOverviewRowFn& addRow, bool panelCountsCards) {
  SceneObject& area = engine::AddUiChild(content, "Paytable");
  engine::AddPreferredSize(area, kContentWidth, 112.0f);
  MultiKenoPaytableBoard& board = addBoard(area);

  SceneObject& single = engine::AddUiChild(area, "SingleCardView");
  engine::RectTransform& singleRect = engine::UiRect(single);
  singleRect.SetAnchors({0, 1}, {1, 1});
  singleRect.SetPivot({0.5f, 1.0f});
  singleRect.SetSizeDelta({0, 64});
  FillPayList(single, board);
  board.singleCardView = &single;

  SceneObject& all = engine::AddUiChild(area, "AllCardView");
  engine::Stretch(all);
  Column(all, 2.0f, TextAnchor::UpperCenter);
  board.allCardView = &all;
  SceneObject& headers = engine::AddUiChild(all, "AllCardHeaders");
  engine::AddPreferredSize(headers, kContentWidth, kSummaryHeight);
  engine::AddRow(headers, 8.0f);
  for (const char* name : {"AllCardHeaderLeft", "AllCardHeaderRight"})
    for (engine::Text* label : SummaryLine(engine::AddUiChild(headers, name), {"", "BET", "SPOTS", "HITS", "PAYS"}, 14))
      label->color = kCaptionColor;
  SceneObject& rows = engine::AddUiChild(all, "CardRows");
  engine::AddPreferredSize(rows, kContentWidth, 4 * kSummaryHeight + 6.0f);
  auto& grid = rows.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = {kSummaryWidth, kSummaryHeight};
  grid.spacing = {8.0f, 2.0f};
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 2;
  grid.childAlignment = TextAnchor::UpperCenter;
  board.overviewRowParent = &rows;
  board.overviewRowTemplate = std::make_shared<engine::Prefab>(
      "CardRow", [addRow](SceneObject& parent) -> SceneObject& { return BuildSummaryRow(parent, addRow); });
  // Over the empty first header: "PLAYED" and the count of cards with a bet.
  auto corner = [&headers](const std::string& name, float left, float width) -> SceneObject& {
    SceneObject& object = engine::AddUiChild(headers, name);
    object.AddComponent<engine::LayoutElement>().ignoreLayout = true;
    engine::RectTransform& rect = engine::UiRect(object);
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({width, 0});
    rect.SetAnchoredPosition({left, 0});
    return object;
  };
  AddText(corner("CardsPlayedCaption", 0.0f, 62.0f), "PLAYED", 14).color = kCaptionColor;
  engine::Text& played = AddText(corner("CardsPlayed", 62.0f, 30.0f), "", 14);
  if (!panelCountsCards) board.numCardsPlayedLabel = &played;
  // The screen opens on the merged board, with no card shown.
  single.SetActive(false);
  return played;
}

using AddCardRowFn = std::function<EightCardKenoPaytableBoardRow&(SceneObject&)>;
using AddRowBallFn = std::function<EightCardPaytableBoardRowDrawBall&(SceneObject&)>;

constexpr int kRowBalls = 10;
constexpr Color kBallHit{1.0f, 0.78f, 0.1f, 1.0f};
constexpr int kCardRowFont = 13;

engine::Text& CardRowLabel(SceneObject& line, const char* name, float width, std::string text) {
  SceneObject& cell = engine::AddUiChild(line, name);
  engine::AddPreferredSize(cell, width, kCardRowLine);
  return AddText(cell, std::move(text), kCardRowFont, TextAnchor::MiddleLeft);
}

// A card's row, inside the padding of a title's strip behind it: its letter, bet, marks and hits,
// then its pays or the prompt of a card without a bet or spots; below, a ball per marked number
// after the lead under the letter, and the title's own marks after the balls.
SceneObject& BuildCardRow(SceneObject& parent, int card, const AddCardRowFn& addRow, const AddRowBallFn& addBall) {
  SceneObject& object = engine::AddUiChild(parent, "CardRow" + std::to_string(card));
  engine::AddPreferredSize(object, kCardRowWidth, kCardRowHeight);
  Column(object, 0.0f, TextAnchor::UpperLeft).padding = {static_cast<int>(kCardRowPaddingX),
                                                           static_cast<int>(kCardRowPaddingX),
                                                           static_cast<int>(kCardRowPaddingY),
                                                           static_cast<int>(kCardRowPaddingY)};
  EightCardKenoPaytableBoardRow& row = addRow(object);
  SceneObject& line = engine::AddUiChild(object, "Line");
  engine::AddPreferredSize(line, kCardRowInnerWidth, kCardRowLine);
  engine::AddRow(line, 0.0f).childAlignment = TextAnchor::MiddleLeft;
  CardRowLabel(line, "Id", kCardRowLead, std::string(1, KenoCard::kLetters[card])).color = kCaptionColor;
  row.betLabel = &CardRowLabel(line, "Bet", 56.0f, "");
  row.pickedLabel = &CardRowLabel(line, "Picked", 84.0f, "");
  row.hitLabel = &CardRowLabel(line, "Hits", 54.0f, "");
  constexpr float kEnd = kCardRowInnerWidth - kCardRowLead - 56.0f - 84.0f - 54.0f;
  row.paysLabel = &CardRowLabel(line, "Pays", kEnd, "");
  ShrinkToFit(*row.paysLabel, 8);
  // Where the pays go: a card with a prompt has no pays.
  SceneObject& message = engine::AddUiChild(line, "Message");
  message.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& messageRect = engine::UiRect(message);
  messageRect.SetAnchors({1, 0}, {1, 1});
  messageRect.SetPivot({1, 0.5f});
  messageRect.SetSizeDelta({kEnd, 0});
  row.messageLabel = &AddText(message, "", kCardRowFont, TextAnchor::MiddleLeft);
  row.messageLabel->color = kRowHighlight;
  ShrinkToFit(*row.messageLabel, 9);

  SceneObject& balls = engine::AddUiChild(object, "Balls");
  engine::AddPreferredSize(balls, kCardRowInnerWidth, kCardRowLine);
  auto& ballRow = engine::AddRow(balls, kCardRowBallSpacing);
  ballRow.childAlignment = TextAnchor::MiddleLeft;
  ballRow.padding.left = static_cast<int>(kCardRowLead);
  for (int i = 0; i < kRowBalls; ++i) {
    SceneObject& ballObject = engine::AddUiChild(balls, "Ball" + std::to_string(i));
    engine::AddPreferredSize(ballObject, kCardRowLine, kCardRowLine);
    auto& image = ballObject.AddComponent<engine::Image>();
    image.sprite = UiSprite("keno_cell");
    image.type = engine::Image::Type::Sliced;
    auto& ball = addBall ? addBall(ballObject) : ballObject.AddComponent<EightCardPaytableBoardRowDrawBall>();
    ball.ballImg = &image;
    ball.numberLabel = &AddLabel(ballObject, "Number", "", 10);
    ball.numberLabel->color = Color{0.05f, 0.05f, 0.1f, 1.0f};
    ball.hitColor = kBallHit;
    row.drawBalls.push_back(&ball);
    ballObject.SetActive(false);
  }
  return object;
}

// The pay list of the four- and eight-card titles: the shown card's bet, its pays and a prompt
// to mark spots, or with no card shown the scene's row per card, two columns of them.
void BuildCardRowsPaytable(EightCardKenoPaytableBoard& board, int cards, int markSpots, const AddCardRowFn& addRow,
                           const AddRowBallFn& addBall) {
  SceneObject& area = board.Object();
  const int rowsPerColumn = (cards + 1) / 2;
  engine::AddPreferredSize(area, kContentWidth, std::max(64.0f + 26.0f, rowsPerColumn * (kCardRowHeight + 2.0f)));

  SceneObject& single = engine::AddUiChild(area, "SingleCardView");
  engine::Stretch(single);
  Column(single, 2.0f, TextAnchor::UpperCenter);
  auto& background = single.AddComponent<engine::Image>();
  background.raycastTarget = false;
  board.singleViewBackground = &background;
  SceneObject& list = engine::AddUiChild(single, "PayList");
  engine::AddPreferredSize(list, kContentWidth, 64.0f);
  FillPayList(list, board);
  SceneObject& betLine = engine::AddUiChild(single, "SingleCardBetLine");
  engine::AddPreferredSize(betLine, kContentWidth, 24.0f);
  engine::AddRow(betLine, 8.0f);
  SceneObject& betLabel = engine::AddUiChild(betLine, "SingleCardBetLabel");
  engine::AddPreferredSize(betLabel, 80.0f, 24.0f);
  board.singleViewBetLabel = &AddText(betLabel, "", 18);
  SceneObject& betValue = engine::AddUiChild(betLine, "SingleCardBetValue");
  engine::AddPreferredSize(betValue, 50.0f, 24.0f);
  board.singleViewBetValue = &AddText(betValue, "", 18);
  SceneObject& nag = engine::AddUiChild(betLine, "MarkSpotsNag");
  engine::AddPreferredSize(nag, 300.0f, 24.0f);
  AddText(nag, "MARK AT LEAST " + std::to_string(markSpots) + " SPOTS", 18).color = kRowHighlight;
  board.markSpotsNag = &nag;
  board.singleCardView = &single;

  SceneObject& all = engine::AddUiChild(area, "AllCardView");
  engine::Stretch(all);
  auto& grid = all.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = {kCardRowWidth, kCardRowHeight};
  grid.spacing = {12.0f, 2.0f};
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 2;
  grid.childAlignment = TextAnchor::UpperCenter;
  board.allCardView = &all;
  for (int card = 0; card < cards; ++card) {
    SceneObject& row = BuildCardRow(all, card, addRow, addBall);
    board.cards.push_back(row.GetComponent<EightCardKenoPaytableBoardRow>());
  }
  single.SetActive(false);
}

// A picture that steps through its frames on its animator's "Frame" events.
class SpriteFrames : public engine::Component, public engine::AnimationEventReceiver {
public:
  engine::Image* image = nullptr;
  std::vector<std::shared_ptr<const engine::Sprite>> frames;

  void OnAnimationEvent(const std::string& function, const std::string& argument) override {
    if (function != "Frame" || !image) return;
    const std::size_t frame = static_cast<std::size_t>(std::stoi(argument));
    if (frame < frames.size()) image->sprite = frames[frame];
  }
};

// The eight-card logo over the title: still until every card has a bet, then it cycles its frames.
void BuildEightCardLogo(SceneObject& title) {
  constexpr int kFrames = 3;
  constexpr float kFrameSeconds = 0.25f;
  SceneObject& logo = engine::AddUiChild(title, "EightCardLogo");
  logo.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& rect = engine::UiRect(logo);
  rect.SetAnchors({0, 0.5f}, {0, 0.5f});
  rect.SetPivot({0, 0.5f});
  rect.SetSizeDelta({96, 40});
  rect.SetAnchoredPosition({8, 0});
  auto& image = logo.AddComponent<engine::Image>();
  image.sprite = UiSprite("eight_card_logo");
  image.preserveAspect = true;
  image.raycastTarget = false;
  auto& frames = logo.AddComponent<SpriteFrames>();
  frames.image = &image;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "EightCardLogo";
  engine::AnimatorController::State bonus;
  bonus.name = "Bonus";
  bonus.length = kFrames * kFrameSeconds;
  bonus.loop = true;
  for (int f = 0; f < kFrames; ++f) {
    frames.frames.push_back(UiSprite("eight_card_logo_bonus_" + std::to_string(f)));
    bonus.events.push_back({.time = f * kFrameSeconds, .function = "Frame", .argument = std::to_string(f)});
  }
  controller->states.push_back(bonus);
  logo.AddComponent<engine::Animator>().SetController(controller);
  logo.AddComponent<EightCardLogoAnimator>();
}

// Beside quick pick: opens a row of the spot counts the screen offers; the count chosen is every card's and the
// quick pick starts.
void BuildSpotsSelector(SceneObject& footer, SceneObject& content, float width, int fewestSpots, int mostSpots) {
  engine::Button& button = AddButton(footer, "QuickPickSpotsButton", "SPOTS", "button_normal", width, 64.0f);
  auto& selector = button.Object().AddComponent<EightCardKenoQuickPick>();
  selector.quickPickAll = UiSprite("button_deal_normal");
  selector.quickPickSingle = UiSprite("button_normal");
  selector.cancel = UiSprite("button_pressed");
  SceneObject& group = engine::AddUiChild(content, "QuickPickSpots");
  group.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& rect = engine::UiRect(group);
  rect.SetAnchors({0, 0}, {1, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetSizeDelta({0, 72});
  rect.SetAnchoredPosition({0, 200});
  group.AddComponent<engine::Image>().color = Color{0.0f, 0.0f, 0.0f, 0.8f};
  engine::AddRow(group, 6.0f);
  selector.fewestSpots = fewestSpots;
  for (int spots = fewestSpots; spots <= mostSpots; ++spots)
    selector.selectPickBtns.push_back(
        &AddButton(group, "QuickPickSpots" + std::to_string(spots), std::to_string(spots), "button_normal", 64.0f, 64.0f));
  selector.selectGrp = &group;
  group.SetActive(false);
}

// The prompt under the board, taking turns with a banner in the same place.
KenoBetNag& BuildBetNag(SceneObject& content, bool multiCard, int fewestSpots, int mostSpots) {
  SceneObject& line = engine::AddUiChild(content, "BetNagLine");
  engine::AddPreferredSize(line, kContentWidth, 36.0f);
  SceneObject& banner = engine::AddUiChild(line, "BetNagBanner");
  engine::Stretch(banner);
  engine::Text& bannerText = AddText(banner, "20 BALLS DRAWN EVERY GAME", 24);
  bannerText.color = kCaptionColor;
  SceneObject& prompt = engine::AddUiChild(line, "BetNag");
  engine::Stretch(prompt);
  AddText(prompt, "", 24).color = kRowHighlight;
  auto& nag = prompt.AddComponent<KenoBetNag>();
  nag.alternatingBetNag = &bannerText;
  nag.flashRate = 0.75f;
  nag.disableBannerOnMaxBet = true;
  nag.appendText = " OR BET MAX";
  nag.preBetText = multiCard ? "SELECT A CARD OR PLACE YOUR BETS" : "PLACE YOUR BET";
  nag.preBetTextRD = "CHANGE YOUR BET OR TOUCH START";
  const std::string markSpots = fmt::format("MARK {0} TO {1} SPOTS", fewestSpots, mostSpots);
  nag.betText = markSpots;
  nag.betTextRD = "CHANGE YOUR SPOTS OR TOUCH START";
  nag.pickText = "TOUCH START";
  nag.appendPickText = true;
  nag.pickMinSpotsReachedText = markSpots;
  nag.pickMaxSpotsReachedText = fmt::format("{0} SPOTS MARKED - TOUCH START", mostSpots);
  nag.gameText = "GOOD LUCK!";
  nag.selectCardText = "SELECT A CARD";
  return nag;
}

// The star screens' prompt, its four texts its own.
SceneObject& BuildOmbriskBetNag(SceneObject& content, const std::function<KenoBetNag&(SceneObject&)>& addNag) {
  SceneObject& line = engine::AddUiChild(content, "BetNagLine");
  engine::AddPreferredSize(line, kContentWidth, 36.0f);
  SceneObject& prompt = engine::AddUiChild(line, "BetNag");
  engine::Stretch(prompt);
  AddText(prompt, "", 22).color = kRowHighlight;
  if (addNag)
    addNag(prompt);
  else
    prompt.AddComponent<OmbriskBetNag>();
  return line;
}

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
// A development build's panel that forces the next draw, on its own canvas above the screen,
// with its open button in the top corner.
void BuildKenoPickPanel(engine::Scene& scene, const std::function<KenoPick&(SceneObject&)>& addPanel) {
  constexpr int kAboveTheScreen = 50;
  SceneObject& canvas = AddPortraitCanvas(scene, "KenoPickCanvas", kAboveTheScreen);

  SceneObject& object = engine::AddUiChild(canvas, "KenoPick");
  engine::Stretch(object);
  object.AddComponent<engine::Image>().color = Color{0.0f, 0.0f, 0.0f, 0.85f};
  Column(object, 16.0f, TextAnchor::MiddleCenter);
  KenoPick& panel = addPanel(object);
  panel.containerGrp = &object.AddComponent<engine::CanvasGroup>();
  SceneObject& board = engine::AddUiChild(object, "KenoPickBoard");
  engine::AddPreferredSize(board, BoardSide(kCellSize, kCellSpacing), BoardHeight(kCellSize, kCellSpacing));
  AddSquareGrid(board, kCellSize, kCellSpacing, kBoardColumns);
  for (int number = 1; number <= KenoGame::kBoardSize; ++number) {
    const std::string n = std::to_string(number);
    SceneObject& cell = engine::AddUiChild(board, "PickCell" + n);
    cell.AddComponent<engine::Image>().sprite = UiSprite("keno_cell");
    cell.AddComponent<engine::Button>();
    engine::Text& numberText = AddLabel(cell, "PickNumber" + n, n, 26);
    InsetInCell(numberText);
    SceneObject& badge = engine::AddUiChild(cell, "PickBadge" + n);
    engine::Stretch(badge);
    auto& badgeImage = badge.AddComponent<engine::Image>();
    badgeImage.sprite = UiSprite("keno_badge");
    badgeImage.preserveAspect = true;
    badgeImage.raycastTarget = false;
    AddLabel(badge, "PickBadgeNumber" + n, n, 26).color = Color{0.16f, 0.11f, 0.0f, 1.0f};
    badge.SetActive(false);
    auto& value = cell.AddComponent<KenoPickBoardValue>();
    value.number = &numberText;
    value.pickBadge = &badge;
    panel.boardValues.push_back(&value);
  }
  SceneObject& controls = engine::AddUiChild(object, "KenoPickControls");
  engine::AddPreferredSize(controls, kContentWidth, 96.0f);
  engine::AddRow(controls, 16.0f);
  panel.clearBtn = &AddButton(controls, "KenoPickClear", "CLEAR", "button_normal", 160.0f);
  panel.closeBtn = &AddButton(controls, "KenoPickClose", "CLOSE", "button_normal", 160.0f);
  if (auto* ondrith = dynamic_cast<KenoPickOndrith*>(&panel)) {
    ondrith->ondrithBtn = &AddButton(controls, "KenoPickOndrith", "EXTRA BALL", "button_normal", 160.0f);
    ondrith->ondrithLogo = UiSprite("button_deal_normal");
    ondrith->ondrithLogoInactive = UiSprite("button_normal");
  }

  AddPickButton(canvas);
}
#endif

constexpr float kMiniCell = 28.0f;
constexpr float kMiniSpacing = 2.0f;

// The multi-card board: the big board, pages of four small boards, a button per card and the
// overview button that steps through the pages and the merged board.
SceneObject& BuildMultiBoard(SceneObject& content, SceneObject& game, MultiKenoCardDisplayController& display, int cards,
                             float cell, float spacing, const AddCellFn& addCell, const AddStylesFn& addStyles,
                             bool miniCellsOpenCards, const AddCellFn& addMiniCell) {
  SceneObject& area = engine::AddUiChild(content, "BoardArea");
  engine::AddPreferredSize(area, BoardSide(cell, spacing), BoardHeight(cell, spacing));
  SceneObject& single = AddBoardGrid(area, "Board", cell, spacing);
  engine::Stretch(single);
  display.singleView = &single;
  for (int number = 1; number <= KenoGame::kBoardSize; ++number)
    display.boardValues.push_back(&addCell(BuildCellObject(single, "", number, 24)));

  KenoBoardValueBadgeStyles& shared = addStyles(game.AddChild("DrawBoardStyle"), kSharedStyle);
  shared.pickBadge = UiSprite("keno_badge_shared");
  display.drawBoardStyle = &shared;

  SceneObject& buttons = engine::AddUiChild(content, "CardButtons");
  engine::AddPreferredSize(buttons, kContentWidth, 52.0f);
  engine::AddRow(buttons, 6.0f);
  for (int c = 0; c < cards; ++c) {
    const std::string letter(1, KenoCard::kLetters[c]);
    const std::string lower(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter[0]))));
    KenoBoardValueBadgeStyles& style = addStyles(game.AddChild("CardStyle" + letter), c);
    style.pickBadge = UiSprite("keno_badge_" + lower);
    display.styles.push_back(&style);
    engine::Button& button = AddButton(buttons, "CardButton" + letter, letter, "button_normal", 60.0f, 52.0f);
    SceneObject& badge = engine::AddUiChild(button.Object(), "CardBadge" + letter);
    engine::RectTransform& badgeRect = engine::UiRect(badge);
    badgeRect.SetAnchors({0, 0}, {0, 0});
    badgeRect.SetPivot({0, 0});
    badgeRect.SetSizeDelta({18, 18});
    badgeRect.SetAnchoredPosition({4, 4});
    auto& badgeImage = badge.AddComponent<engine::Image>();
    badgeImage.sprite = style.pickBadge;
    badgeImage.raycastTarget = false;
    display.boardSelectionBtns.push_back(&button);
  }
  display.boardsOverviewBtn = &AddButton(buttons, "OverviewButton", "ALL CARDS", "button_normal", 150.0f, 52.0f);

  const float miniSide = BoardSide(kMiniCell, kMiniSpacing);
  const float miniHeight = BoardHeight(kMiniCell, kMiniSpacing);
  for (int page = 0; page * kCardsPerPage < cards; ++page) {
    SceneObject& pageObject = engine::AddUiChild(area, "OverviewPage" + std::to_string(page));
    engine::Stretch(pageObject);
    auto& grid = pageObject.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {miniSide, miniHeight};
    grid.spacing = {BoardSide(cell, spacing) - 2 * miniSide, BoardHeight(cell, spacing) - 2 * miniHeight};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    grid.childAlignment = TextAnchor::MiddleCenter;
    display.overviews.push_back(&pageObject);
    for (int c = page * kCardsPerPage; c < std::min(cards, (page + 1) * kCardsPerPage); ++c) {
      const std::string prefix = std::string("Mini") + KenoCard::kLetters[c];
      SceneObject& mini = engine::AddUiChild(pageObject, prefix + "Board");
      AddSquareGrid(mini, kMiniCell, kMiniSpacing, kBoardColumns);
      MultiKenoCardDisplayController::OverviewBoard board;
      for (int number = 1; number <= KenoGame::kBoardSize; ++number)
        board.boardValues.push_back(addMiniCell ? &addMiniCell(BuildCellObject(mini, prefix, number, 12))
                                    : miniCellsOpenCards ? &AddCell<OmbriskOverviewBoardValue>(mini, prefix, number, 12)
                                                         : &AddCell<OverviewKenoBoardValue>(mini, prefix, number, 12));
      display.overviewBoards.push_back(std::move(board));
    }
  }
  return area;
}

// What the shared board hands the control panel.
struct SharedBoard {
  SceneObject* board = nullptr;
  engine::Button* allCards = nullptr;
  engine::Button* quickPickAll = nullptr;
};

// One board for every card in a frame of the shown card's colour, a lit or dimmed button per card,
// the all-cards button, the current card's name and an all-cards quick pick.
SharedBoard BuildSharedBoard(SceneObject& content, SceneObject& game, MultiCardKenoCardDisplayController& display,
                             int cards, float cell, float spacing, const AddCellFn& addCell,
                             const AddStylesFn& addStyles) {
  constexpr float kFrame = 6.0f;
  SharedBoard built;
  SceneObject& area = engine::AddUiChild(content, "BoardArea");
  built.board = &area;
  engine::AddPreferredSize(area, BoardSide(cell, spacing) + 2 * kFrame, BoardHeight(cell, spacing) + 2 * kFrame);
  SceneObject& frame = engine::AddUiChild(area, "BoardFrame");
  engine::Stretch(frame);
  auto& border = frame.AddComponent<engine::Image>();
  border.raycastTarget = false;
  display.border = &border;
  SceneObject& board = AddBoardGrid(area, "Board", cell, spacing);
  engine::Stretch(board);
  engine::UiRect(board).SetOffsetMin({kFrame, kFrame});
  engine::UiRect(board).SetOffsetMax({-kFrame, -kFrame});
  for (int number = 1; number <= KenoGame::kBoardSize; ++number)
    display.boardValues.push_back(&addCell(BuildCellObject(board, "", number, 24)));
  display.drawBoardStyle = &addStyles(game.AddChild("DrawBoardStyle"), kSharedStyle);

  SceneObject& buttons = engine::AddUiChild(content, "CardButtons");
  engine::AddPreferredSize(buttons, kContentWidth, 52.0f);
  engine::AddRow(buttons, 6.0f);
  for (int c = 0; c < cards; ++c) {
    const std::string letter(1, KenoCard::kLetters[c]);
    display.styles.push_back(&addStyles(game.AddChild("CardStyle" + letter), c));
    engine::Button& button = AddButton(buttons, "CardButton" + letter, letter, "button_normal", 60.0f, 52.0f);
    auto& lit = button.Object().AddComponent<MultiCardKenoCardButton>();
    lit.btnImages = {button.Object().GetComponent<engine::Image>()};
    display.boardSelectionBtns.push_back(&button);
  }
  built.allCards = &AddButton(buttons, "AllCardsButton", "ALL CARDS", "button_normal", 130.0f, 52.0f);
  built.quickPickAll = &AddButton(buttons, "QuickPickAllButton", "QUICK PICK", "button_deal_normal", 130.0f, 52.0f);

  SceneObject& current = engine::AddUiChild(buttons, "CurrentCard");
  engine::AddPreferredSize(current, 90.0f, 52.0f);
  auto& currentImage = current.AddComponent<engine::Image>();
  currentImage.raycastTarget = false;
  auto& shown = current.AddComponent<MultiCardKenoCurrentCard>();
  shown.color = &currentImage;
  SceneObject& group = engine::AddUiChild(current, "CurrentCardGroup");
  engine::Stretch(group);
  shown.cardGrp = &group;
  shown.cardLabel = &AddLabel(group, "CurrentCardLabel", "", 26);
  shown.cardLabel->color = Color::Black();
  SceneObject& all = engine::AddUiChild(current, "CurrentCardAll");
  engine::Stretch(all);
  AddText(all, "ALL", 22).color = Color::Black();
  shown.allLabel = &all;
  return built;
}

// The meters: credits, bet and win, the game-over line over the win's caption.
struct Meters : KenoMeters {
  SceneObject* gameOver = nullptr;
};

Meters BuildMeters(SceneObject& content) {
  Meters built{BuildKenoMeters(content)};
  // In place of the caption, so that the value under it stays readable.
  SceneObject& gameOver = engine::AddUiChild(*built.win->Object().Parent(), "GameOver");
  engine::RectTransform& rect = engine::UiRect(gameOver);
  rect.SetAnchors({0.1f, 0.55f}, {0.9f, 0.84f});
  rect.SetSizeDelta({0, 0});
  // A rounded badge of the win meter's own picture: it covers the caption without a hard edge.
  // It lies behind the label rather than holding it: at this height the picture's padding leaves
  // less room than the words need, though its drawn rim clears them.
  SceneObject& badgeObject = engine::AddUiChild(gameOver, "GameOverBadge");
  engine::Stretch(badgeObject);
  auto& badge = badgeObject.AddComponent<engine::Image>();
  badge.sprite = UiSprite("meter_win");
  badge.type = engine::Image::Type::Sliced;
  engine::Text& text = AddLabel(gameOver, "GameOverText", "GAME OVER", 17);
  text.color = Color{1.0f, 0.85f, 0.3f, 1.0f};
  built.gameOver = &gameOver;
  return built;
}

using BetButtonSpec = std::tuple<const char*, const char*, BetButton::BetType>;

// Pick, Draw and Rollup in that order, with the title's Pick and Rollup.
template <typename PickState, typename RollupState>
std::vector<State*> KenoStates(SceneObject& states) {
  return {&states.AddChild("Pick").AddComponent<PickState>(), &states.AddChild("Draw").AddComponent<State::Draw>(),
          &states.AddChild("Rollup").AddComponent<RollupState>()};
}

// The sizes of a screen's board cells, the gaps of its column and its title.
struct KenoLayout {
  float cellSize = kCellSize;
  float cellSpacing = kCellSpacing;
  float spacing = 14.0f;
  float titleHeight = 52.0f;
  int titleSize = 40;
};
// The multi-card screens fit a smaller board and title under the card buttons.
constexpr KenoLayout kMultiCardLayout{.cellSize = 56.0f, .spacing = 10.0f, .titleHeight = 40.0f, .titleSize = 30};

// Bet one, and bet max of the given kind.
std::vector<BetButtonSpec> BetOneAndMax(BetButton::BetType max = BetButton::BetType::BetMax) {
  return {BetButtonSpec{"BetOneButton", "BET ONE", BetButton::BetType::BetOne},
          BetButtonSpec{"BetMaxButton", "BET MAX", max}};
}

// What one keno screen is made of; the builder below lays every screen out the same way.
struct KenoScreen {
  const char* title;
  Game game;
  KenoPaytable::Key paytable = KenoPaytable::Key::KenoTable00;
  const KenoPaytable* ownPaytable = nullptr;
  // The spot counts a card may play; the prompts and the spot-count choices offer these.
  int fewestSpots = 2;
  int mostSpots = 10;
  int cards = 1;
  KenoLayout layout = {};
  bool starPrompt = false;
  // Pays and help in the footer in place of the see-pays button.
  bool paysAndHelp = false;
  std::vector<BetButtonSpec> betButtons;
  std::function<KenoGame&(SceneObject&)> addGame;
  std::function<KenoBetManager&(SceneObject&)> addBetManager;
  std::function<KenoGameInterface&(SceneObject&)> addPanel;
  // The title's cells, style sets, round states, pay list with its card rows, and draw.
  AddCellFn addCell = WireBadgeCell<KenoBadgeBoardValue>;
  AddStylesFn addStyles = [](SceneObject& object, int) -> KenoBoardValueBadgeStyles& {
    return object.AddComponent<KenoBoardValueBadgeStyles>();
  };
  std::function<std::vector<State*>(SceneObject&)> addStates = KenoStates<State::Pick, State::Rollup>;
  AddMultiPaytableFn addPaytable = Add<MultiKenoPaytableBoard>();
  AddOverviewRowFn addOverviewRow = Add<KenoPaytableBoardOverviewRow>();
  std::function<KenoBallDrawController&(SceneObject&)> addDraw = Add<KenoBallDrawController>();
  // Multi-card screens only: pages of small boards, or one board shared by every card.
  std::function<MultiKenoCardDisplayController&(SceneObject&)> addMultiBoard;
  // Screens with a first-play tutorial.
  std::function<KenoTutorial&(SceneObject&)> addTutorial = nullptr;
  std::function<MultiCardKenoCardDisplayController&(SceneObject&)> addSharedBoard = nullptr;
  std::function<KenoGameConfig&(SceneObject&)> addConfig = Add<KenoGameConfig>();
  AddAudioFn addAudio = Add<KenoGameAudio>();
  std::function<KenoCardsController&(SceneObject&)> addCardsController = Add<KenoCardsController>();
  // Four- and eight-card titles: the scene's row per card in place of the summary rows, and the
  // shown card's prompt below that many spots.
  AddCardRowFn addCardRow = nullptr;
  AddRowBallFn addRowBall = nullptr;
  int markSpots = 2;
  // A press on a small board's number opens its card.
  bool miniCellsOpenCards = false;
  bool spotsSelector = false;
  bool eightCardLogo = false;
  // Single-card titles: their board display and pay list.
  AddBoardFn addBoard = Add<KenoCardDisplayController>();
  AddSinglePaytableFn addSinglePaytable = Add<SingleKenoPaytableBoard>();
  // A title's own small-board cells and star prompt.
  AddCellFn addMiniCell = nullptr;
  std::function<KenoBetNag&(SceneObject&)> addStarNag = nullptr;
  // The parts a title adds to the built screen, before the game is made.
  std::function<void(const KenoScreenParts&)> addParts = nullptr;
  // The development build's panel that forces draws.
  std::function<KenoPick&(SceneObject&)> addPickPanel = Add<KenoPick>();
};

void BuildKenoScreen(engine::Scene& scene, const KenoScreen& screen) {
  EnsureDialogSystem();
  ShowStorageNotice();
  const bool multiCard = screen.cards > 1;

  SceneObject& game = scene.CreateObject("Game");
  BuildAudio(game.AddChild("Audio"), screen.addAudio);
  KenoGameConfig& config = screen.addConfig(game);
  config.game = screen.game;
  config.paytable = screen.paytable;
  config.ownPaytable = screen.ownPaytable;
  game.AddComponent<XPLevelProgression>();
  screen.addCardsController(game).game = screen.game;
  screen.addBetManager(game);

  SceneObject& content = AddPortraitTable(scene, "KenoCanvas", screen.layout.spacing, {20, 20, kScreenTopPadding, 24});
  SceneObject& canvasObject = *content.Parent();

  SceneObject& title = engine::AddUiChild(content, "Title");
  engine::AddPreferredSize(title, kContentWidth, screen.layout.titleHeight);
  AddText(title, screen.title, screen.layout.titleSize);
  if (screen.eightCardLogo) BuildEightCardLogo(title);

  const BallRail rail = BuildBallRail(content);
  SharedBoard shared;
  MultiKenoCardDisplayController* multiBoard = nullptr;
  SceneObject* board = nullptr;
  if (screen.addSharedBoard) {
    shared = BuildSharedBoard(content, game, screen.addSharedBoard(game), screen.cards, screen.layout.cellSize,
                              screen.layout.cellSpacing, screen.addCell, screen.addStyles);
    board = shared.board;
  } else if (multiCard) {
    multiBoard = &screen.addMultiBoard(game);
    board = &BuildMultiBoard(content, game, *multiBoard, screen.cards, screen.layout.cellSize,
                             screen.layout.cellSpacing, screen.addCell, screen.addStyles, screen.miniCellsOpenCards,
                             screen.addMiniCell);
  } else {
    board = &BuildBoard(content, game, screen.addCell, screen.addStyles, screen.addBoard);
  }
  KenoBetNag* betNag = nullptr;
  SceneObject* promptLine = nullptr;
  if (screen.starPrompt)
    promptLine = &BuildOmbriskBetNag(content, screen.addStarNag);
  else
    betNag = &BuildBetNag(content, multiCard, screen.fewestSpots, screen.mostSpots);
  engine::Text* cardsPlayed = nullptr;
  EightCardKenoPaytableBoard* rows = nullptr;
  SceneObject* paytableArea = nullptr;
  if (screen.addCardRow) {
    SceneObject& area = engine::AddUiChild(content, "Paytable");
    paytableArea = &area;
    rows = dynamic_cast<EightCardKenoPaytableBoard*>(&screen.addPaytable(area));
    if (rows)
      BuildCardRowsPaytable(*rows, screen.cards, std::max(screen.markSpots, screen.fewestSpots), screen.addCardRow,
                            screen.addRowBall);
  } else if (multiCard)
    cardsPlayed = &BuildMultiPaytableBoard(content, screen.addPaytable, screen.addOverviewRow,
                                           static_cast<bool>(screen.addSharedBoard));
  else
    BuildPaytableBoard(content, screen.addSinglePaytable);

  const Meters meters = BuildMeters(content);

  SceneObject& buttons = engine::AddUiChild(content, "Buttons");
  engine::AddPreferredSize(buttons, kContentWidth, 96.0f);
  engine::AddRow(buttons, 8.0f);
  engine::Button& speed = AddButton(buttons, "SpeedButton", "SPEED", "button_normal", 92.0f);
  engine::Button& erase = AddButton(buttons, "EraseButton", "ERASE", "button_normal", 92.0f);
  engine::Button& quickPick = AddButton(buttons, "QuickPickButton", "QUICK PICK", "button_normal", 112.0f);
  std::vector<BetButton*> betButtons;
  for (auto [name, label, type] : screen.betButtons) {
    auto& bet = AddButton(buttons, name, label, "button_normal", 104.0f).Object().AddComponent<KenoBetButton>();
    bet.betType = type;
    betButtons.push_back(&bet);
  }
  ZevaZavatButton& start = BuildStartWithHoldButton(buttons);

  engine::Button* stopLayer = screen.paysAndHelp ? &BuildAutoplayStopLayer(content) : nullptr;
  SceneObject& footer = engine::AddUiChild(content, "Footer");
  engine::AddPreferredSize(footer, kContentWidth, 72.0f);
  // Pays and help (and the spots selector) share the row with the pots: narrower buttons, closer.
  const FooterSizes sizes = screen.paysAndHelp ? kCrowdedFooter : kRoomyFooter;
  engine::AddRow(footer, sizes.spacing);
  BetDenomPickerButton& denomButton = BuildDenomButton(footer);
  engine::Button& moreGames =
      AddButton(footer, "MoreGamesButton", "MORE GAMES", "button_normal", sizes.moreGames, 64.0f);
  engine::Button& options = AddButton(footer, "OptionsButton", "OPTIONS", "button_normal", sizes.options, 64.0f);
  engine::Button* pays = nullptr;
  engine::Button* help = nullptr;
  if (screen.paysAndHelp) {
    pays = &AddButton(footer, "PaysButton", "PAYS", "button_normal", sizes.small, 64.0f);
    help = &AddButton(footer, "HelpButton", "HELP", "button_normal", sizes.small, 64.0f);
  } else {
    AddButton(footer, "SeePaysButton", "SEE PAYS", "button_normal", 130.0f, 64.0f)
        .Object()
        .AddComponent<OpenSeePaysDialogButton>();
  }
  AddButton(footer, "KenoPotsButton", "POTS", "button_normal", sizes.small, 64.0f)
      .Object()
      .AddComponent<OpenKenoProgressivesDialog>();
  if (screen.paysAndHelp && screen.spotsSelector)
    BuildSpotsSelector(footer, content, sizes.small, screen.fewestSpots, screen.mostSpots);

  // The layer the balls fly in, over the board.
  SceneObject& ballLayer = engine::AddUiChild(canvasObject, "Balls");
  engine::Stretch(ballLayer);
  engine::RectTransform& ballStart = BuildBallStart(rail);
  SceneObject& ballTemplate = BuildBallTemplate(ballLayer);
  // Over the whole screen, unless the footer's pays and help are to stay pressable (they stop
  // autoplay themselves): then under the footer.
  start.bigTransparentStopButton = stopLayer ? stopLayer : &BuildAutoplayStopLayer(canvasObject);

  // Panel.
  auto& winCounter = meters.win->Object().AddComponent<CreditCounter>();
  winCounter.counter = meters.win;
  auto& creditsCounter = meters.credits->Object().AddComponent<CreditLabelCreditCounter>();
  creditsCounter.counter = meters.credits;
  creditsCounter.prefixText = meters.creditsCaption;
  auto& speedButton = speed.Object().AddComponent<MultiStageButton>();
  speedButton.stages.assign(kSpeedCount, UiSprite("button_normal"));

  KenoGameInterface& panel = screen.addPanel(game);
  panel.startButton = &start;
  panel.eraseBtn = &erase;
  panel.quickPickBtn = &quickPick;
  panel.betBtns = betButtons;
  panel.moreGamesBtn = &moreGames;
  panel.optionsBtn = &options;
  panel.speedBtn = &speedButton;
  panel.denomBtn = &denomButton;
  panel.winCounter = &winCounter;
  panel.creditsCounter = &creditsCounter;
  panel.betCounter = meters.bet;
  panel.gameOverText = meters.gameOver;
  if (auto* multiPanel = dynamic_cast<MultiKenoGameInterface*>(&panel)) {
    multiPanel->paysBtn = pays;
    multiPanel->helpBtn = help;
  }
  if (auto* sharedPanel = dynamic_cast<MultiCardKenoGameInterface*>(&panel)) {
    // Quick pick and erase act on the shown card or on all of them, by the view.
    sharedPanel->quickPickBtn = nullptr;
    sharedPanel->eraseBtn = nullptr;
    sharedPanel->quickPickCardBtn = &quickPick;
    sharedPanel->eraseCardBtn = &erase;
    sharedPanel->allCardsBtn = shared.allCards;
    sharedPanel->quickPickAllBtns = {shared.quickPickAll};
    sharedPanel->cardsPlayedLabel = cardsPlayed;
    sharedPanel->betNag = betNag;
    sharedPanel->quickPick = UiSprite("button_normal");
    sharedPanel->quickPickAll = UiSprite("button_deal_normal");
    sharedPanel->quickPickGrey = UiSprite("button_disabled");
    sharedPanel->quickPickAllGrey = UiSprite("button_deal_disabled");
  }

  if (screen.addTutorial) {
    BuildKenoTutorial(scene, screen.addTutorial,
                      {.panel = panel,
                       .board = *board,
                       .denom = denomButton,
                       .cardButtons = multiBoard ? multiBoard->boardSelectionBtns : std::vector<engine::Button*>{},
                       .pays = pays,
                       .help = help});
  }

  KenoBallDrawController& draw = screen.addDraw(game);
  draw.drawBallStartPos = &ballStart;
  draw.drawBallTargetPositions = rail.targets;
  draw.ballTemplate = &ballTemplate;
  draw.drawBallParent = &ballLayer;

  SceneObject& states = game.AddChild("States");
  auto& machine = states.AddComponent<StateManager>();
  machine.gameStates = screen.addStates(states);

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  BuildKenoPickPanel(scene, screen.addPickPanel);
#endif
  if (screen.addParts)
    screen.addParts({.scene = scene, .canvas = canvasObject, .content = content, .title = title, .game = game,
                     .board = *board, .draw = draw, .panel = panel, .playBar = buttons, .multiBoard = multiBoard,
                     .cardRows = rows, .paytable = paytableArea, .ballStart = &ballStart, .ballLayer = &ballLayer,
                     .promptLine = promptLine});
  // Last, so every other part has started when the game starts its first round.
  KenoGame& kenoGame = screen.addGame(scene.CreateObject("KenoGame"));
  kenoGame.numBoards = screen.cards;
  kenoGame.minimumPicks = screen.fewestSpots;
  kenoGame.maximumPicks = screen.mostSpots;
  // As on the poker screens: the shared pool outlives the screen, and comes last.
  if (!AudioSourcePool::Instance()) scene.CreateObject("AudioSourcePool").AddComponent<AudioSourcePool>();
}

const KenoScreen& ClassicKeno() {
  static const KenoScreen screen{
      .title = "CLASSIC KENO",
      .game = Game::ClassicKeno,
      .betButtons = BetOneAndMax(),
      .addGame = Add<KenoGame>(),
      .addBetManager = Add<KenoBetManager>(),
      .addPanel = Add<KenoGameInterface>(),
      .addMultiBoard = nullptr,
      .addTutorial = Add<KenoTutorial>(),
  };
  return screen;
}

// Eight cards on the multi-card board; card A is played at the start. The bet buttons bet the
// shown card, or in the all-cards view the cards in turn. The Varnel screens build on it.
const KenoScreen& PlainEightCardKeno() {
  static const KenoScreen screen{
      .title = "EIGHT CARD KENO",
      .game = Game::EightCardKeno,
      .cards = 8,
      .layout = kMultiCardLayout,
      .betButtons = BetOneAndMax(),
      .addGame = Add<MultiKenoGame>(),
      .addBetManager = Add<KenoBetManager>(),
      .addPanel = Add<MultiKenoGameInterface>(),
      .addMultiBoard = Add<MultiKenoCardDisplayController>(),
  };
  return screen;
}

template <typename Panel = EightCardKenoGameInterface>
KenoGameInterface& AddStarPanel(SceneObject& object) {
  return SetUpStarPanel(object.AddComponent<Panel>());
}

// Four cards at 10 credits each at the most; bet one starts over from the maximum.
template <int MinimumCards>
KenoBetManager& AddStarBets(SceneObject& object) {
  auto& bets = object.AddComponent<EightCardKenoBetManager>();
  bets.initialCards = 4;
  bets.minimumCards = MinimumCards;
  bets.maxBet = 10;
  bets.betOneResetsBetAtMax = true;
  return bets;
}

// Eight cards on the star board, card A played at the start; while every card has a bet the
// bonus table pays and the logo cycles.
const KenoScreen& EightCardKeno() {
  static const KenoScreen screen{
      .title = "EIGHT CARD KENO",
      .game = Game::EightCardKeno,
      .paytable = KenoPaytable::Key::KenoTable31,
      // Neither of its tables pays on 2 spots.
      .fewestSpots = 3,
      .cards = 8,
      .layout = {.cellSize = 52.0f, .spacing = 8.0f, .titleHeight = 40.0f, .titleSize = 30},
      .paysAndHelp = true,
      .betButtons = BetOneAndMax(),
      .addGame = Add<EightCardKenoGame>(),
      .addBetManager =
          [](SceneObject& object) -> KenoBetManager& {
        auto& bets = object.AddComponent<EightCardKenoBetManager>();
        bets.betOneResetsBetAtMax = true;
        return bets;
      },
      .addPanel = AddStarPanel<>,
      .addPaytable = Add<EightCardKenoPaytableBoard>(),
      .addMultiBoard = Add<EightCardDisplayController>(),
      .addConfig = Add<EightCardKenoGameConfig>(),
      .addAudio =
          [](SceneObject& object) -> KenoGameAudio& {
        auto& audio = object.AddComponent<EightCardAudioManager>();
        audio.payTableChange = Clip("keno_paytable_change");
        return audio;
      },
      .addCardRow = Add<EightCardKenoPaytableBoardRow>(),
      .miniCellsOpenCards = true,
      .eightCardLogo = true,
  };
  return screen;
}

// Four cards, all played: the bet is the sum of the cards' bets, 4 x 10 = 40 credits at the
// maximum, the 40 credits its prompt asks for.
const KenoScreen& StarKeno() {
  static const KenoScreen screen{
      .title = "FOUR CARD KENO",
      .game = Game::FourCardKenoNew,
      .cards = 4,
      .layout = kMultiCardLayout,
      .starPrompt = true,
      .paysAndHelp = true,
      // One press raises every card's bet by one.
      .betButtons = {BetButtonSpec{"BetOneButton", "BET UP", BetButton::BetType::BetOne},
                     BetButtonSpec{"BetMaxButton", "BET MAX", BetButton::BetType::KenoBetMaxPerCard}},
      .addGame = Add<EightCardKenoGame>(),
      .addBetManager = AddStarBets<4>,
      .addPanel = AddStarPanel<>,
      .addPaytable = Add<OmbriskPaytableBoard>(),
      .addMultiBoard = Add<OmbriskDisplayController>(),
      .addTutorial = Add<OmbriskTutorial>(),
      .addCardRow = Add<EightCardKenoPaytableBoardRow>(),
      .miniCellsOpenCards = true,
      .spotsSelector = true,
  };
  return screen;
}

// Four cards on the star board with the extra ball: the star screen's bets, pays and help, its
// own cells, small-board cells, rows, prompt, sounds and draw, and the parts the title adds.
KenoScreen OndrithKeno() {
  KenoScreen screen = StarKeno();
  screen.title = "ONDRITH KENO";
  screen.game = Game::Ondrith;
  screen.paytable = OndrithKenoPaytable().key;
  screen.ownPaytable = &OndrithKenoPaytable();
  screen.addGame = Add<KenoOndrithGame>();
  screen.addPanel = AddStarPanel<OmbriskOndrithGameInterface>;
  screen.addCell = WireBadgeCell<OndrithKenoBadgeBoardValue>;
  screen.addDraw = Add<KenoOndrithDrawController>();
  screen.addMultiBoard = Add<KenoOndrithCardDisplayController>();
  screen.addTutorial = nullptr;
  screen.addAudio = Add<KenoOndrithGameAudio>();
  screen.addCardsController = Add<OndrithKenoCardsController>();
  screen.addCardRow = Add<OndrithKenoPaytableBoardRow>();
  screen.addRowBall = Add<OndrithPaytableBoardRowDrawBall>();
  screen.addMiniCell = WireBadgeCell<OndrithOmbriskOverviewBoardValue>;
  screen.addStarNag = Add<OndrithKenoBetNag>();
  screen.addParts = FinishOndrithScreen;
  screen.addPickPanel = Add<KenoPickOndrith>();
  return screen;
}

// Pick, Draw, then the scarab bonus and the roll-up; Pick follows the roll-up.
std::vector<State*> FourCardAmbrelStates(SceneObject& states) {
  return {&states.AddChild("Pick").AddComponent<State::Pick>(), &states.AddChild("Draw").AddComponent<State::Draw>(),
          &states.AddChild("Bonus").AddComponent<AmbrelFourCardBonus>(),
          &states.AddChild("Rollup").AddComponent<AmbrelFourCardRollup>()};
}

KenoScreen FourCardAmbrelKeno() {
  KenoScreen screen = StarKeno();
  screen.title = "FOUR CARD AMBREL KENO";
  screen.game = Game::FourCardAmbrel;
  screen.paytable = FourCardAmbrelKenoPaytable().key;
  screen.ownPaytable = &FourCardAmbrelKenoPaytable();
  screen.fewestSpots = kFourCardAmbrelMinimumSpots;
  screen.mostSpots = kFourCardAmbrelMaximumSpots;
  // The bonus parts go up on the built screen; the game, made after them, is handed them.
  auto bonus = std::make_shared<FourCardAmbrelBonusParts>();
  screen.addParts = [bonus](const KenoScreenParts& built) { *bonus = AddFourCardAmbrelBonusParts(built); };
  screen.addGame = [bonus](SceneObject& object) -> KenoGame& { return AddFourCardAmbrelGame(object, *bonus); };
  screen.addStates = FourCardAmbrelStates;
  screen.addTutorial = nullptr;
  screen.addPaytable = Add<FourCardAmbrelPaytableBoard>();
  screen.addMultiBoard = Add<FourCardAmbrelKenoCardDisplayController>();
  screen.addCell = [](const CellParts& parts) -> KenoBoardValue& {
    auto& cell = WireBadgeCell<FourCardAmbrelKenoBoardValue>(parts);
    cell.boardImg = parts.cell->GetComponent<engine::Image>();
    AddFourCardAmbrelScarab(cell);
    return cell;
  };
  screen.addStyles = [](SceneObject& object, int card) -> KenoBoardValueBadgeStyles& {
    auto& style = object.AddComponent<FourCardAmbrelKenoBoardBonusValueStyles>();
    style.index = card;
    return style;
  };
  screen.addRowBall = AddFourCardAmbrelRowBall;
  screen.addAudio = [](SceneObject& object) -> KenoGameAudio& {
    auto& audio = object.AddComponent<FourCardAmbrelAudio>();
    audio.scarabHit = Clip("ambrel_scarab");
    audio.bonusHit = Clip("ambrel_bonus_hit");
    audio.bonusMiss = Clip("ambrel_bonus_miss");
    audio.bonusDoorClose = Clip("ambrel_door_close");
    audio.bonusDoorOpen = Clip("ambrel_door_open");
    audio.multiplierAppear = Clip("bet_max");
    return audio;
  };
  screen.addCardRow = [](SceneObject& object) -> EightCardKenoPaytableBoardRow& {
    auto& row = object.AddComponent<FourCardAmbrelPaytableBoardRow>();
    row.background = &AddCardRowStrip(object);
    row.goldBackground = UiSprite("keno_card_row_gold");
    return row;
  };
  screen.addPanel = AddStarPanel<FourCardAmbrelGameInterface>;
  // A card may sit a game out at bet 0.
  screen.addBetManager = AddStarBets<1>;
  return screen;
}

// Four cards on the plain multi-card board, card A played at the start; a quick pick marks a
// card's spots at once.
KenoScreen FourCardKeno(FourCardPaytable paytable) {
  KenoScreen screen{
      .title = "FOUR CARD KENO",
      .game = Game::FourCardKeno,
      .cards = 4,
      .layout = kMultiCardLayout,
      .betButtons = BetOneAndMax(),
      .addGame = Add<FourAndEightCardKenoGame>(),
      .addBetManager = Add<EightCardKenoBetManager>(),
      .addPanel =
          [](SceneObject& object) -> KenoGameInterface& {
        auto& panel = object.AddComponent<MultiKenoGameInterface>();
        panel.enableMultiQuickPick = true;
        return panel;
      },
      .addPaytable = Add<FourAndEightCardKenoPaytableBoard>(),
      .addMultiBoard = Add<MultiKenoCardDisplayController_TurboQuickPick>(),
      .addCardRow = Add<FourAndEightCardKenoPaytableBoardRow>(),
      .markSpots = FourAndEightCardKenoPaytableBoard::MarkSpotsMinimum,
  };
  if (paytable == FourCardPaytable::OverviewRows) {
    screen.addPaytable = Add<FourCardKenoPaytableBoard>();
    screen.addOverviewRow = Add<FourCardKenoPaytableBoardOverviewRow>();
    screen.addCardRow = nullptr;
  }
  return screen;
}

// A card's colour on the shared board: its frame, its circles and, once drawn, its hits.
KenoBoardValueBadgeStyles& MultiCardStyle(SceneObject& object, int card) {
  static constexpr std::array<Color, 4> kCardColors{Color{0.86f, 0.16f, 0.16f, 1.0f}, Color{0.16f, 0.42f, 0.9f, 1.0f},
                                                    Color{0.12f, 0.68f, 0.3f, 1.0f}, Color{0.62f, 0.26f, 0.82f, 1.0f}};
  constexpr Color kShared{0.95f, 0.7f, 0.1f, 1.0f};
  auto& style = object.AddComponent<MultiCardKenoBoardStyles>();
  const bool shared = card == kSharedStyle;
  const Color colour = shared ? kShared : kCardColors[static_cast<std::size_t>(card) % kCardColors.size()];
  style.pickBadgeLabel = shared ? "*" : std::string(1, KenoCard::kLetters[card]);
  style.borderColor = colour;
  style.pickedColor = colour;
  style.hitColor = Color{1.0f, 0.85f, 0.2f, 1.0f};
  style.normalTile = UiSprite("keno_cell");
  style.drawnTile = UiSprite("button_pressed");
  style.hitTile = UiSprite("button_deal_normal");
  style.pickBadge = UiSprite("keno_badge");
  return style;
}

// Four lettered cards on one board, all paid from one draw; card A is played at the start.
// Bet one bets the shown card, bet per card raises every card.
const KenoScreen& MultiCardKeno() {
  static const KenoScreen screen{
      .title = "MULTI CARD KENO",
      .game = Game::MultiCardKeno,
      .cards = 4,
      .layout = kMultiCardLayout,
      .betButtons = {BetButtonSpec{"BetOneButton", "BET ONE", BetButton::BetType::BetOne},
                     BetButtonSpec{"BetPerCardButton", "BET ALL", BetButton::BetType::KenoIncrementBetPerCard}},
      .addGame = Add<MultiCardKenoGame>(),
      .addBetManager = Add<MultiCardKenoBetManager>(),
      .addPanel = Add<MultiCardKenoGameInterface>(),
      .addCell = WireMultiCardCell,
      .addStyles = MultiCardStyle,
      .addStates = KenoStates<MultiCardPick, MultiCardRollup>,
      .addPaytable = Add<MultiCardKenoPaytableBoard>(),
      .addOverviewRow = Add<MultiCardKenoPaytableOverviewRow>(),
      .addMultiBoard = nullptr,
      .addSharedBoard = Add<MultiCardKenoCardDisplayController>(),
  };
  return screen;
}

// The overview button's faces: the next page, or the merged board after the last page.
VLKenoCardDisplayController& AddVarnelBoard(SceneObject& object) {
  auto& board = object.AddComponent<VLKenoCardDisplayController>();
  board.overviewBtnSingleView = UiSprite("button_normal");
  board.overviewBtnQuadView = {UiSprite("button_pressed"), UiSprite("button_deal_normal")};
  return board;
}

KenoScreen VarnelEightCardKeno(VarnelPanel panel) {
  KenoScreen screen = PlainEightCardKeno();
  screen.addMultiBoard = [](SceneObject& object) -> MultiKenoCardDisplayController& { return AddVarnelBoard(object); };
  if (panel == VarnelPanel::StarBoard)
    screen.addPanel = Add<FourCardVLKenoGameInterface>();
  else
    screen.addPanel = Add<VLKenoGameInterface>();
  return screen;
}

KenoScreen BaseScreen(KenoBaseScreen base) {
  switch (base) {
    case KenoBaseScreen::Classic:
      return ClassicKeno();
    case KenoBaseScreen::Star:
      return StarKeno();
    case KenoBaseScreen::VarnelFourCard:
      break;
  }
  KenoScreen screen = VarnelEightCardKeno(VarnelPanel::MultiCard);
  screen.cards = 4;
  screen.layout.cellSize = 56.0f;
  return screen;
}

// A title's changes over its base screen.
KenoScreen TitleScreen(KenoBaseScreen base, const KenoTitleScreen& title) {
  KenoScreen screen = BaseScreen(base);
  // The base title's first-play tutorial is not the title's.
  screen.addTutorial = nullptr;
  if (title.title) screen.title = title.title;
  screen.game = title.game;
  if (title.paytable) screen.paytable = *title.paytable;
  if (title.ownPaytable) screen.ownPaytable = title.ownPaytable;
  if (title.fewestSpots) screen.fewestSpots = *title.fewestSpots;
  if (title.mostSpots) screen.mostSpots = *title.mostSpots;
  auto replace = [](auto& part, const auto& with) {
    if (with) part = with;
  };
  replace(screen.addGame, title.addGame);
  replace(screen.addCardsController, title.addCardsController);
  replace(screen.addBetManager, title.addBetManager);
  replace(screen.addPanel, title.addPanel);
  replace(screen.addStates, title.addStates);
  if (title.addCell)
    screen.addCell = [addCell = title.addCell](const CellParts& parts) -> KenoBoardValue& {
      return addCell(*parts.cell, *parts.number, *parts.badge);
    };
  replace(screen.addStyles, title.addStyles);
  replace(screen.addBoard, title.addBoard);
  replace(screen.addSinglePaytable, title.addSinglePaytable);
  replace(screen.addMultiBoard, title.addMultiBoard);
  replace(screen.addPaytable, title.addPaytable);
  replace(screen.addOverviewRow, title.addOverviewRow);
  replace(screen.addCardRow, title.addCardRow);
  replace(screen.addDraw, title.addDraw);
  replace(screen.addAudio, title.addAudio);
  replace(screen.addParts, title.addParts);
  return screen;
}

}  // namespace

MultiKenoGameInterface& SetUpStarPanel(MultiKenoGameInterface& panel) {
  panel.enableMultiQuickPick = true;
  panel.enableBetRollover = true;
  return panel;
}

engine::Image& AddCardRowStrip(SceneObject& row, const std::string& sprite) {
  auto& background = row.AddComponent<engine::Image>();
  background.sprite = UiSprite(sprite);
  background.type = engine::Image::Type::Sliced;
  background.raycastTarget = false;
  return background;
}

BallRail BuildBallRail(SceneObject& content) {
  BallRail built;
  SceneObject& rail = engine::AddUiChild(content, "BallRail");
  engine::AddPreferredSize(rail, kContentWidth, 2 * kBallSize + 8.0f);
  AddSquareGrid(rail, kBallSize, 8.0f, 10);
  for (int i = 0; i < KenoGame::NumDrawnNumbers; ++i) {
    SceneObject& target = engine::AddUiChild(rail, "BallTarget" + std::to_string(i));
    target.AddComponent<engine::Image>().color = Color{0.0f, 0.0f, 0.0f, 0.25f};
    built.targets.push_back(target.Rect());
  }
  built.rail = &rail;
  return built;
}

engine::GridLayoutGroup& AddSquareGrid(SceneObject& object, float cell, float spacing, int columns) {
  auto& grid = object.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = {cell, cell};
  grid.spacing = {spacing, spacing};
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = columns;
  grid.childAlignment = TextAnchor::MiddleCenter;
  return grid;
}

engine::RectTransform& BuildBallStart(const BallRail& rail) {
  SceneObject& ballStart = engine::AddUiChild(*rail.rail, "BallStart");
  ballStart.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& rect = engine::UiRect(ballStart);
  rect.SetAnchors({1, 1}, {1, 1});
  rect.SetSizeDelta({kBallSize, kBallSize});
  // Beside the rail's first row: a drawn ball rolls in from the side, never across the title above.
  rect.SetAnchoredPosition({kBallSize / 2, -kBallSize / 2});
  // A drawn ball takes the start's scale grown by 0.3: from here it lands the size of its slot
  // and keeps off the board's first row under the rail.
  rect.SetLocalScale({0.7f, 0.7f, 0.7f});
  return rect;
}

void SetKenoClips(KenoGameAudio& keno) {
  keno.pick = Clip("keno_pick");
  keno.hit = Clip("keno_hit");
  keno.miss = Clip("keno_miss");
  keno.buttonPress = Clip("click");
  keno.rollup = Clip("rollup");
  keno.rollupComplete = Clip("rollup_complete");
  keno.betMax = Clip("bet_max");
  keno.quickPick = Clip("keno_quick_pick");
  keno.erase = Clip("keno_erase");
}

namespace {

// A pay row takes room only while it shows a pay: a spot count pays on fewer hit counts than the
// list has rows, and the rows that pay share the list's width.
class PayRowRoom : public engine::Component, public engine::LayoutSource {
public:
  const engine::Text* hit = nullptr;

  float MinSize(engine::Axis axis) const override { return Width(axis, kPayCellMinWidth); }
  float PreferredSize(engine::Axis axis) const override { return Width(axis, kPayCellWidth); }
  float FlexibleSize(engine::Axis) const override { return -1.0f; }
  int LayoutPriority() const override { return 2; }
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<PayRowRoom>(); }

private:
  float Width(engine::Axis axis, float shown) const {
    if (axis != engine::Axis::Horizontal) return -1.0f;
    return hit && !hit->text.empty() ? shown : 0.0f;
  }
};

}  // namespace

SceneObject& BuildPaytableRow(SceneObject& parent) {
  SceneObject& object = engine::AddUiChild(parent, "PaytableRow");
  engine::AddPreferredSize(object, kPayCellWidth, 64.0f).minWidth = kPayCellMinWidth;
  auto& room = object.AddComponent<PayRowRoom>();
  Column(object, 2.0f, TextAnchor::MiddleCenter);
  auto& row = object.AddComponent<PaytableBoardRow>();
  for (auto [name, target, size] : {std::tuple{"Hit", &row.hitLabel, 22}, std::tuple{"Win", &row.winLabel, 18}}) {
    SceneObject& label = engine::AddUiChild(object, name);
    engine::AddPreferredSize(label, kPayCellWidth, 28.0f).minWidth = kPayCellMinWidth;
    // A long pay shrinks to its column rather than running into the next.
    engine::Text& text = AddText(label, "", size);
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 8;
    text.resizeTextMaxSize = size;
    *target = &text;
  }
  room.hit = row.hitLabel;
  return object;
}

void BuildPayCounts(SceneObject& list, SingleKenoPaytableBoard& board) {
  SceneObject& counts = engine::AddUiChild(list, "PaytableCounts");
  engine::AddPreferredSize(counts, 112.0f, 64.0f);
  Column(counts, 2.0f, TextAnchor::MiddleCenter);
  for (auto [name, caption, target] :
       {std::tuple{"Picked", "SPOTS", &board.pickedLabel}, std::tuple{"Hits", "HITS", &board.hitLabel}}) {
    SceneObject& line = engine::AddUiChild(counts, std::string(name) + "Line");
    engine::AddPreferredSize(line, 112.0f, 28.0f);
    engine::AddRow(line, 6.0f);
    SceneObject& captionObject = engine::AddUiChild(line, std::string(name) + "Caption");
    engine::AddPreferredSize(captionObject, 60.0f, 28.0f);
    AddText(captionObject, caption, 16);
    SceneObject& value = engine::AddUiChild(line, std::string(name) + "Label");
    engine::AddPreferredSize(value, 40.0f, 28.0f);
    *target = &AddText(value, "", 20);
  }
}

void BuildPayHeader(SceneObject& list) {
  SceneObject& header = engine::AddUiChild(list, "PaytableHeader");
  engine::AddPreferredSize(header, 64.0f, 64.0f);
  Column(header, 2.0f, TextAnchor::MiddleCenter);
  for (auto [name, caption] : {std::pair{"PaytableHeaderHit", "CATCH"}, std::pair{"PaytableHeaderWin", "PAYS"}}) {
    SceneObject& label = engine::AddUiChild(header, name);
    engine::AddPreferredSize(label, 64.0f, 28.0f);
    AddText(label, caption, 16).color = kCaptionColor;
  }
}

void BuildPayRows(SceneObject& list, SingleKenoPaytableBoard& board, float width) {
  SceneObject& rows = engine::AddUiChild(list, "PaytableRows");
  engine::AddPreferredSize(rows, width, 64.0f);
  // From the captions on: the list reads left to right.
  engine::AddRow(rows, 0.0f).childAlignment = TextAnchor::MiddleLeft;
  board.rowParent = &rows;
  board.rowTemplate = std::make_shared<engine::Prefab>("PaytableRow", BuildPaytableRow);
  board.labelHighlightColor = kRowHighlight;
}

KenoMeters BuildKenoMeters(SceneObject& content) {
  KenoMeters built;
  SceneObject& meters = engine::AddUiChild(content, "Meters");
  engine::AddPreferredSize(meters, kContentWidth, 90.0f);
  engine::AddRow(meters, 10.0f);
  built.credits = &Meter(meters, "Credits", "CREDITS", "meter", &built.creditsCaption);
  built.bet = &Meter(meters, "Bet", "", "meter");
  built.win = &Meter(meters, "Win", "WIN", "meter_win");
  return built;
}

ZevaZavatButton& BuildStartButton(SceneObject& buttons) {
  SceneObject& object = engine::AddUiChild(buttons, "StartButton");
  engine::AddPreferredSize(object, 150.0f, 96.0f);
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = UiSprite("keno_start");
  image.type = engine::Image::Type::Sliced;
  // Ahead of the button, so that the press reaches it: a hold counts even while the button
  // itself is not usable.
  auto& button = object.AddComponent<ZevaZavatButton>();
  object.AddComponent<engine::Button>();
  AddLabel(object, "StartButtonLabel", "START", 26);
  button.startBtnSprite = image.sprite;
  button.notInteractable = UiSprite("keno_start_disabled");
  button.stopBtnSprite = UiSprite("keno_stop");
  return button;
}

engine::Button& BuildAutoplayStopLayer(SceneObject& parent) {
  SceneObject& stop = engine::AddUiChild(parent, "AutoplayStopButton");
  stop.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(stop);
  stop.AddComponent<engine::Image>().color = Color::Clear();
  return stop.AddComponent<engine::Button>();
}

BetDenomPickerButton& BuildDenomButton(SceneObject& footer) {
  SceneObject& denom = engine::AddUiChild(footer, "DenomButton");
  engine::AddPreferredSize(denom, 64.0f, 64.0f);
  denom.AddComponent<engine::Image>().preserveAspect = true;
  denom.AddComponent<engine::Button>();
  auto& button = denom.AddComponent<BetDenomPickerButton>();
  button.denomImages = DenomSprites();
  button.SetBetDenomAmount();
  return button;
}

SceneObject& BuildBallTemplate(SceneObject& layer) {
  SceneObject& ball = engine::AddUiChild(layer, "BallTemplate");
  engine::UiRect(ball).SetSizeDelta({kBallSize, kBallSize});
  auto& image = ball.AddComponent<engine::Image>();
  image.sprite = UiSprite("keno_ball");
  image.raycastTarget = false;
  engine::Text& label = AddLabel(ball, "BallNumber", "", 22);
  label.color = Color{0.05f, 0.05f, 0.1f, 1.0f};
  auto& drawBall = ball.AddComponent<KenoDrawBall>();
  drawBall.img = &image;
  drawBall.valueText = &label;
  drawBall.hitSprite = UiSprite("keno_ball_hit");
  ball.SetActive(false);
  return ball;
}

void BuildKenoTitleScreen(engine::Scene& scene, KenoBaseScreen base, const KenoTitleScreen& title) {
  BuildKenoScreen(scene, TitleScreen(base, title));
}

void BuildVarnelEightCardKenoScreen(engine::Scene& scene, VarnelPanel panel) {
  BuildKenoScreen(scene, VarnelEightCardKeno(panel));
}

void BuildMultiCardKenoScreen(engine::Scene& scene) { BuildKenoScreen(scene, MultiCardKeno()); }

void BuildClassicKenoScreen(engine::Scene& scene) { BuildKenoScreen(scene, ClassicKeno()); }

void BuildEightCardKenoScreen(engine::Scene& scene) { BuildKenoScreen(scene, EightCardKeno()); }

void BuildStarKenoScreen(engine::Scene& scene) { BuildKenoScreen(scene, StarKeno()); }

void BuildOndrithKenoScreen(engine::Scene& scene) { BuildKenoScreen(scene, OndrithKeno()); }
void BuildFourCardAmbrelKenoScreen(engine::Scene& scene) { BuildKenoScreen(scene, FourCardAmbrelKeno()); }

void BuildFourCardKenoScreen(engine::Scene& scene, FourCardPaytable paytable) {
  BuildKenoScreen(scene, FourCardKeno(paytable));
}

}  // namespace scenes
