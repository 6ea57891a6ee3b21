/*
 * Builds the pay grid once in Start, then rewrites its cells, bet label and bet buttons whenever
 * the panel's bet, the game's bet or the paytable changes. BuildLayout makes the column parents,
 * BuildHitColumn fills anchorData, and BuildPayColumns reads both, so they must run in that order.
 * Each bet change ends in UpdateValues, which asks a card for every win instead of computing it
 * here.
 */
#include "keno/engine/keno_game_info.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/button.h"
#include "engine/formats.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_config.h"
#include "keno/engine/keno_paytable.h"
#include "poker/core/game_data.h"
#include "poker/core/game_management.h"
#include "shell/dialog_system.h"

namespace {

// The grid's columns share this much of the table's width.
constexpr float kTableWidth = 0.905f;
// The title row takes the heights from 0.85 to 1 and the hit rows share the rest. With ten picks a
// row is 0.085 high, so the row for 1 hit runs from 0.765 to 0.85.
constexpr float kRowsTop = 0.85f;
constexpr float kRowLeft = 0.2f;
constexpr float kRowRight = 0.8f;

// With both offsets at zero the object's edges lie on its anchors, so min and max alone decide its
// place as fractions of the parent.
void Place(engine::SceneObject& object, engine::Vector2 min, engine::Vector2 max) {
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors(min, max);
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

}  // namespace

void KenoGameInfoPayColumn::Initialise(int numMarked, const std::vector<int>& pays, const std::vector<RowAnchor>& anchors,
                                       float columnBottom) {
  if (titleLabel) titleLabel->text = fmt::format("{0} SPOTS\nMARKED", numMarked);
  // Entries start as null and stay so when struck or left without a label, which is what
  // HasMarkSpot tests.
  markedLabels.assign(pays.size(), nullptr);
  // Entry i is the pay for i + 1 hits and belongs in anchors[i + 1], since anchor 0 is the title
  // row. A 2-spot row that begins 0, 15 gets a strike in the row of 1 hit and a label in the row
  // of 2. The loop ends with the shorter list.
  for (std::size_t i = 0; i < pays.size() && i + 1 < anchors.size(); ++i) {
    const RowAnchor& row = anchors[i + 1];
    // Only the heights come from the row; the side insets in the anchors serve the hit column,
    // while pays and strikes span the full width.
    const engine::Vector2 min{0.0f, row.anchorMin.y};
    const engine::Vector2 max{1.0f, row.anchorMax.y};
    if (pays[i] == 0) {
      if (strikeTemplate) Place(strikeTemplate->Instantiate(Object()), min, max);
      continue;
    }
    if (!payLabelTemplate) continue;
    engine::SceneObject& label = payLabelTemplate->Instantiate(Object());
    Place(label, min, max);
    label.SetAsLastSibling();
    markedLabels[i] = label.GetComponent<engine::Text>();
  }
  if (columnTransform) Place(*columnTransform, {0.0f, columnBottom}, {1.0f, 1.0f});
  if (separatorTemplate)
    for (const RowAnchor& row : anchors)
      Place(separatorTemplate->Instantiate(Object()), {0.0f, row.anchorMin.y}, {1.0f, row.anchorMin.y});
}

// The range is checked before the cast, so a negative index or one past the labels gives false
// instead of a read outside the vector.
bool KenoGameInfoPayColumn::HasMarkSpot(int index) const {
  return index >= 0 && index < NumLabels() && markedLabels[static_cast<std::size_t>(index)];
}

void KenoGameInfoPayColumn::SetPayValue(int index, int pay) {
  if (HasMarkSpot(index)) markedLabels[static_cast<std::size_t>(index)]->text = engine::Format::Number(pay);
}

void KenoGameInfo::OnEnable() {
  // Without a keno configuration Paytable keeps whatever was assigned to it before.
  if (KenoGameConfig::Instance()) Paytable = KenoGameConfig::ActivePaytable();
  subscriptions_.push_back(KenoGame::OnPaytableLoaded.Subscribe([this](const KenoPaytable* table) {
    Paytable = table;
    FollowGameBet();
  }));
  subscriptions_.push_back(KenoBetManager::OnBetChanged.Subscribe([this] { FollowGameBet(); }));
}

void KenoGameInfo::OnDisable() { subscriptions_.clear(); }

void KenoGameInfo::Start() {
  // The grid has to exist before SetInitialBet, whose UpdateValues writes into the pay columns.
  BuildLayout();
  if (betDownBtn) subscriptions_.push_back(betDownBtn->onClick.Subscribe([this] { BetDown(); }));
  if (betUpBtn) subscriptions_.push_back(betUpBtn->onClick.Subscribe([this] { BetUp(); }));
  SetInitialBet();
  // A game without a catalog row has no name to show.
  if (const KenoGameConfig* config = KenoGameConfig::Instance(); config && titleLabel)
    if (const GameData* data = GameManagement::GetGameData(config->game)) titleLabel->text = data->FormattedName;
}

int KenoGameInfo::MaximumPicks() const {
  const KenoGame* game = KenoGame::Instance();
  return game ? game->maximumPicks : 10;
}

// Never below 1, so a press always moves the bet and the lowest bet stays positive even if the
// manager's increment is 0.
int KenoGameInfo::Increment() const {
  const KenoBetManager* bets = KenoBetManager::Instance();
  return bets ? std::max(1, bets->betPerCardIncrement) : 1;
}

KenoGameInfoPayColumn* KenoGameInfo::GetPayColumn(int numMarked) const {
  if (numMarked < 1 || numMarked > static_cast<int>(payColumns.size())) return nullptr;
  return payColumns[static_cast<std::size_t>(numMarked - 1)];
}

void KenoGameInfo::BuildLayout() {
  if (!tableParent) return;
  const int maxPicks = MaximumPicks();
  // There is one column more than maxPicks, column 0 being the hit counts. With ten picks each is
  // 0.0905 wide, so the eleven columns end at 0.9955 of the table.
  const float width = kTableWidth / static_cast<float>(maxPicks);
  columnParents.clear();
  for (int i = 0; i <= maxPicks; ++i) {
    engine::SceneObject& column = engine::AddUiChild(*tableParent, fmt::format("Column_{0}", i));
    Place(column, {width * static_cast<float>(i), 0.0f}, {width * static_cast<float>(i + 1), 1.0f});
    columnParents.push_back(&column);
  }
  BuildHitColumn(*columnParents.front());
  BuildPayColumns();
}

void KenoGameInfo::BuildHitColumn(engine::SceneObject& column) {
  const int maxPicks = MaximumPicks();
  anchorData.clear();
  anchorData.push_back({{kRowLeft, kRowsTop}, {kRowRight, 1.0f}});
  if (hitTitleTemplate) Place(hitTitleTemplate->Instantiate(column), anchorData.back().anchorMin, anchorData.back().anchorMax);
  const float height = kRowsTop / static_cast<float>(maxPicks);
  for (int h = 1; h <= maxPicks; ++h) {
    const float top = kRowsTop - height * static_cast<float>(h - 1);
    anchorData.push_back({{kRowLeft, top - height}, {kRowRight, top}});
    if (!hitRowTemplate) continue;
    engine::SceneObject& row = hitRowTemplate->Instantiate(column);
    Place(row, anchorData.back().anchorMin, anchorData.back().anchorMax);
    if (auto* label = row.GetComponent<engine::Text>()) label->text = std::to_string(h);
  }
}

void KenoGameInfo::BuildPayColumns() {
  payColumns.clear();
  if (!Paytable || !payColumnTemplate) return;
  for (int picks = 1; picks <= MaximumPicks() && picks < static_cast<int>(columnParents.size()); ++picks) {
    const KenoPaytable::Row& pays = Paytable->GetWinsForPick(picks);
    engine::SceneObject& object = payColumnTemplate->Instantiate(*columnParents[static_cast<std::size_t>(picks)]);
    engine::Stretch(object);
    auto* column = object.GetComponent<KenoGameInfoPayColumn>();
    // Stored even when the prefab has no pay column component, so that index picks - 1 still holds
    // for the columns after it. Readers check for null.
    payColumns.push_back(column);
    if (!column) continue;
    // The search runs from the back to find the highest hit count that pays. For a row of 0, 15
    // that is index 1, so bottomRow is 2, the anchor of 2 hits, and the background ends there. A
    // row that pays nothing keeps its full length.
    const auto lastPay = std::find_if(pays.rbegin(), pays.rend(), [](int pay) { return pay > 0; });
    const std::size_t last = lastPay == pays.rend() ? pays.size() - 1 : static_cast<std::size_t>(pays.rend() - lastPay - 1);
    const std::size_t bottomRow = std::min(last + 1, anchorData.size() - 1);
    column->Initialise(picks, pays, anchorData, anchorData[bottomRow].anchorMin.y);
  }
}

void KenoGameInfo::SetInitialBet() {
  const KenoBetManager* bets = KenoBetManager::Instance();
  MaxBet = bets ? bets->maxBet : 1;
  const KenoGame* game = KenoGame::Instance();
  const int first = game && !game->Cards.empty() ? game->Cards.front()->Bet : 0;
  CurrentBet = first > 0 ? first : Increment();
  UpdateValues();
}

// Drops whatever bet the player had stepped to in the panel and returns to the first card's. A bet
// below the increment, or no card at all, shows as the increment. MaxBet stays as Start read it.
void KenoGameInfo::FollowGameBet() {
  const KenoGame* game = KenoGame::Instance();
  const int first = game && !game->Cards.empty() ? game->Cards.front()->Bet : 0;
  CurrentBet = std::max(first, Increment());
  UpdateValues();
}

const KenoCard* KenoGameInfo::ReferenceCard() const {
  const KenoGame* game = KenoGame::Instance();
  if (!game) return nullptr;
  if (const KenoCard* active = game->ActiveCard()) return active;
  return game->Cards.empty() ? nullptr : game->Cards.front().get();
}

void KenoGameInfo::UpdateValues() {
  // The card works out the win, so the game's multiplier counts as well as the panel's bet: with
  // both at 2 a cell shows four times its table pay.
  if (const KenoCard* card = ReferenceCard())
    for (std::size_t i = 0; i < payColumns.size(); ++i) {
      KenoGameInfoPayColumn* column = payColumns[i];
      if (!column) continue;
      const int picks = static_cast<int>(i) + 1;
      for (int entry = 0; entry < column->NumLabels(); ++entry)
        if (column->HasMarkSpot(entry)) column->SetPayValue(entry, card->GetWinForHits(picks, entry + 1, CurrentBet));
    }
  // Down stops at the increment, the lowest bet the press keeps.
  if (betUpBtn) betUpBtn->interactable = CurrentBet < MaxBet;
  if (betDownBtn) betDownBtn->interactable = CurrentBet > Increment();
  SetBetLabel();
}

void KenoGameInfo::SetBetLabel() {
  if (!betLabel) return;
  const KenoGame* game = KenoGame::Instance();
  const std::string base = game ? game->GetGameInfoBetTextFor(CurrentBet) : fmt::format("BET PER CARD: {0}", CurrentBet);
  const KenoBetManager* bets = KenoBetManager::Instance();
  const auto mode = bets ? bets->bonusMode : KenoBetManager::BonusBetMode::None;
  if (mode == KenoBetManager::BonusBetMode::MatchSingleHand)
    betLabel->text = fmt::format("{0}\nBONUS BET PER GAME: {1}", base, CurrentBet);
  else if (mode == KenoBetManager::BonusBetMode::MatchBet)
    betLabel->text = fmt::format("{0}\nBONUS BET PER CARD: {1}", base, CurrentBet);
  else
    betLabel->text = base;
}

void KenoGameInfo::BetDown() {
  // A step that would pass the lowest bet lands on it: with an increment of 2, a bet of 3 goes to
  // 2, not 1. BetUp cuts its last step at MaxBet in the same way.
  CurrentBet = std::max(CurrentBet - Increment(), Increment());
  UpdateValues();
}

void KenoGameInfo::BetUp() {
  CurrentBet = std::min(CurrentBet + Increment(), MaxBet);
  UpdateValues();
}

void OpenSeePaysDialogButton::Awake() {
  if (auto* button = GetComponent<engine::Button>())
    click_ = button->onClick.Subscribe([] { DialogSystem::Push<KenoGameInfoDialog>(); });
}
