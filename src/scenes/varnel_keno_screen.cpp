/*
 * Describes two keno screens as KenoTitleScreen values, sets of functions that add the game's
 * components, and hands each to BuildKenoTitleScreen. VarnelTitle fills in what both share:
 * paytable, cards controller, states and audio. Each Build function then adds its own board and
 * rows. The first screen widens the summary rows so that the multipliers fit at their end; the
 * four-card screen puts its multipliers on the card rows instead.
 */
#include <array>
#include <memory>

#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_states.h"
#include "keno/games/eight_card_keno_bet_manager.h"
#include "keno/games/vl_keno_audio.h"
#include "keno/games/vl_keno_cards_controller.h"
#include "keno/games/vl_keno_draw.h"
#include "keno/games/vl_keno_game.h"
#include "keno/games/vl_keno_game_interface.h"
#include "keno/games/vl_keno_paytable_board.h"
#include "scenes/keno_screen_parts.h"
#include "scenes/keno_title_paytables.h"
#include "scenes/keno_title_screen.h"
#include "scenes/multiplier_keno_screens.h"
#include "scenes/screen_widgets.h"

namespace scenes {
namespace {

using engine::SceneObject;


// Each state sits on a child object of its own. Only the draw is this game's own class; picking
// and rollup are the general ones.
std::vector<State*> VarnelStates(SceneObject& states) {
  return {&states.AddChild("Pick").AddComponent<State::Pick>(), &states.AddChild("Draw").AddComponent<VLKenoDraw>(),
          &states.AddChild("Rollup").AddComponent<State::Rollup>()};
}

template <typename Game>
KenoGame& AddVarnelGame(SceneObject& object) {
  return object.AddComponent<Game>();
}

KenoGameAudio& AddVarnelAudio(SceneObject& object) {
  auto& audio = object.AddComponent<VLKenoAudio>();
  audio.multiLow = Clip("bet_2");
  audio.multiMedium = Clip("bet_4");
  audio.multiHigh = Clip("glm_multiplier_land");
  return audio;
}

// A label over the row's right end, out of its layout.
engine::Text& AddMultiplierLabel(SceneObject& row, const char* name, float right, float width) {
  SceneObject& object = engine::AddUiChild(row, name);
  // Without this the row's layout group would place the label as one more column.
  object.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors({1, 0}, {1, 1});
  rect.SetPivot({1, 0.5f});
  // The anchors span the row's height, so a height of 0 here means as high as the row; the width
  // is taken as given.
  rect.SetSizeDelta({width, 0});
  rect.SetAnchoredPosition({-right, 0});
  engine::Text& text = AddText(object, "", 14);
  text.color = VLMultiplierColourGradients::Yellow;
  return text;
}

// The next-game caption, the next multiplier under it and the current one at the row's end.
void AddMultiplierLabels(SceneObject& row, VLMultiplierRowLabels& labels) {
  // Measured from the row's right end, the current multiplier takes 0 to 40, the next one 44 to 84
  // and the caption 84 to 128. Together they stay within kMultiplierSpace, 140.
  labels.currMulti = &AddMultiplierLabel(row, "CurrMulti", 0.0f, 40.0f);
  engine::Text& caption = AddMultiplierLabel(row, "NextGame", 84.0f, 44.0f);
  caption.SetText("NEXT");
  caption.fontSize = 10;
  labels.nextGame = &caption.Object();
  labels.nextMulti = &AddMultiplierLabel(row, "NextMulti", 44.0f, 40.0f);
}

KenoPaytableBoardOverviewRow& AddVarnelSummaryRow(SceneObject& object) {
  auto& row = object.AddComponent<VLKenoPaytableBoardOverviewRow>();
  // The row itself is the set of labels to fill, so it is passed as both the place and the target.
  AddMultiplierLabels(object, row);
  return row;
}

// On a card row: the lower line's end, after the balls.
engine::Text& AddLowerLineLabel(SceneObject& row, const char* name, float right, float width) {
  // The label ignores the row's layout and so its padding too, which is why the padding is added
  // by hand.
  engine::Text& text = AddMultiplierLabel(row, name, kCardRowPaddingX + right, width);
  engine::RectTransform& rect = engine::UiRect(text.Object());
  // Replaces the full-height placing made above: with anchors and pivot at the bottom right
  // corner, the label is one line high and stands on the row's bottom padding.
  rect.SetAnchors({1, 0}, {1, 0});
  rect.SetPivot({1, 0});
  rect.SetSizeDelta({width, kCardRowLine});
  rect.SetAnchoredPosition({-kCardRowPaddingX - right, kCardRowPaddingY});
  return text;
}

EightCardKenoPaytableBoardRow& AddVarnelCardRow(SceneObject& object) {
  auto& row = object.AddComponent<VLOmbriskPaytableBoardOverviewRow>();
  // Inside the padding the current multiplier takes 0 to 36, the next one 40 to 76 and the caption
  // 76 to 110, counted from the right.
  row.currMulti = &AddLowerLineLabel(object, "CurrMulti", 0.0f, 36.0f);
  engine::Text& caption = AddLowerLineLabel(object, "NextGame", 76.0f, 34.0f);
  caption.SetText("NEXT");
  caption.fontSize = 10;
  row.nextGame = &caption.Object();
  row.nextMulti = &AddLowerLineLabel(object, "NextMulti", 40.0f, 36.0f);
  return row;
}

// The card rows take the pay list's whole width, one under another, so the row's longer texts
// and its two multipliers fit.
constexpr float kRowWidth = kPortraitContentWidth;
constexpr float kRowHeight = 20.0f;
// In the order id, bet, picked, hit, pays. They add up to 540, so with the 140 kept for the
// multipliers a row needs 680, plus any spacing and left padding.
constexpr std::array<float, 5> kColumnWidths{90.0f, 50.0f, 110.0f, 80.0f, 210.0f};
// The multipliers' place at the row's right end.
constexpr int kMultiplierSpace = 140;

// An element that is already there keeps its height and other settings; only a new one gets
// kRowHeight.
void SetPreferredWidth(engine::SceneObject& object, float width) {
  auto* element = object.GetComponent<engine::LayoutElement>();
  if (!element) element = &engine::AddPreferredSize(object, width, kRowHeight);
  element->preferredWidth = width;
}

void WidenColumns(const std::array<engine::SceneObject*, 5>& columns, engine::SceneObject& line) {
  SetPreferredWidth(line, kRowWidth);
  if (auto* row = line.GetComponent<engine::HorizontalLayoutGroup>()) {
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    // The multiplier labels are outside the layout, so the padding is what keeps the columns from
    // running under them.
    row->padding.right = kMultiplierSpace;
  }
  // Null entries are skipped but keep their place, so a missing column does not shift the widths
  // of those after it.
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i]) SetPreferredWidth(*columns[i], kColumnWidths[i]);
}

// Passes a missing label on as null, which WidenColumns accepts.
engine::SceneObject* ObjectOf(engine::Text* label) { return label ? &label->Object() : nullptr; }

// Rows made from the template are widened as they are built; the header line already exists and is
// changed directly.
void LayOutVarnelRows(MultiKenoPaytableBoard& board) {
  if (auto* grid = board.overviewRowParent ? board.overviewRowParent->GetComponent<engine::GridLayoutGroup>() : nullptr) {
    grid->cellSize = {kRowWidth, kRowHeight};
    grid->constraintCount = 1;
  }
  if (std::shared_ptr<engine::Prefab> rows = board.overviewRowTemplate) {
    // Wraps the old template in a new one that builds the row and then widens it. The old prefab
    // is captured by value: the wrapper outlives this function, and reading the board's field
    // instead would find the wrapper itself and never end.
    board.overviewRowTemplate =
        std::make_shared<engine::Prefab>(rows->Name(), [rows](SceneObject& parent) -> SceneObject& {
          SceneObject& built = rows->Instantiate(parent);
          if (auto* row = built.GetComponent<KenoPaytableBoardOverviewRow>())
            WidenColumns({ObjectOf(row->idLabel), ObjectOf(row->betLabel), ObjectOf(row->pickedLabel),
                          ObjectOf(row->hitLabel), ObjectOf(row->paysLabel)},
                         built);
          return built;
        });
  }
  // The headers: the first line of the all-cards view, one half of it kept.
  if (!board.allCardView || board.allCardView->Children().empty()) return;
  SceneObject& headers = *board.allCardView->Children().front();
  // Headers without two halves are left as they are.
  if (headers.ChildCount() < 2) return;
  SceneObject& left = *headers.Children()[0];
  // With the rows in a single column, the second set of headers would have no rows under it.
  headers.Children()[1]->SetActive(false);
  std::array<SceneObject*, 5> columns{};
  // Fewer than five headers leave null entries at the end; children past the fifth keep their own
  // width.
  for (std::size_t i = 0; i < columns.size() && i < left.Children().size(); ++i) columns[i] = left.Children()[i].get();
  WidenColumns(columns, left);
}

KenoCardsController& AddVarnelCards(SceneObject& object) { return object.AddComponent<VLKenoCardsController>(); }

// The template parameter Game is the component class to add and hides the global Game, so the
// value's type has to be written ::Game.
template <typename Game>
KenoTitleScreen VarnelTitle(const char* name, ::Game game) {
  KenoTitleScreen title;
  title.title = name;
  title.game = game;
  // The key and the table come from the same source and must stay a pair.
  title.paytable = VarnelKenoPaytable().key;
  title.ownPaytable = &VarnelKenoPaytable();
  // The award table covers 0 to 8 picks and bets of 0 to 10.
  title.mostSpots = kVLKenoMaximumPicks;
  title.addGame = AddVarnelGame<Game>;
  title.addCardsController = AddVarnelCards;
  title.addStates = VarnelStates;
  title.addAudio = AddVarnelAudio;
  return title;
}

}  // namespace

void BuildVLKenoScreen(engine::Scene& scene) {
  KenoTitleScreen title = VarnelTitle<VLKenoGame>("VARNEL KENO", Game::VLKeno);
  title.addBetManager = [](SceneObject& object) -> KenoBetManager& {
    auto& bets = object.AddComponent<KenoBetManager>();
    // Stays within the bets of 0 to 10 that the award table covers.
    bets.maxBet = 8;
    return bets;
  };
  // A shared slot that carries the board from addPaytable to addParts. Both functions hold a copy
  // of the shared pointer, so the slot outlives this call. addPaytable has to run first; until
  // then the slot is null and the layout step is skipped.
  auto board = std::make_shared<VLKenoPaytableBoard*>(nullptr);
  title.addPaytable = [board](SceneObject& object) -> MultiKenoPaytableBoard& {
    *board = &object.AddComponent<VLKenoPaytableBoard>();
    return **board;
  };
  title.addOverviewRow = AddVarnelSummaryRow;
  title.addParts = [board](const KenoScreenParts& parts) {
    parts.game.AddComponent<VLMultiplierColourGradients>();
    if (*board) LayOutVarnelRows(**board);
  };
  BuildKenoTitleScreen(scene, KenoBaseScreen::VarnelFourCard, title);
}

void BuildFourCardVLKenoScreen(engine::Scene& scene) {
  KenoTitleScreen title = VarnelTitle<VLOmbriskGame>("FOUR CARD VARNEL", Game::FourCardVLKeno);
  title.addPaytable = [](SceneObject& object) -> MultiKenoPaytableBoard& {
    return object.AddComponent<VLOmbriskPaytableBoard>();
  };
  // This title supplies card rows in place of summary rows, so it needs neither LayOutVarnelRows
  // nor the slot for the board.
  title.addCardRow = AddVarnelCardRow;
  title.addPanel = [](SceneObject& object) -> KenoGameInterface& {
    return SetUpStarPanel(object.AddComponent<FourCardVLKenoGameInterface>());
  };
  BuildKenoTitleScreen(scene, KenoBaseScreen::Star, title);
}

}  // namespace scenes
