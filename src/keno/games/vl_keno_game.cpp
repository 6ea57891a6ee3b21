/*
 * Carries each card's multiplier from the game that earns it to the game it pays. When a draw
 * starts, UpdateMultipliersWith shows and sounds what is due, promotes it on the cards and then
 * lets the draw go on. The round's outcome is staged and written as soon as it is decided, before
 * the cards themselves hold the new values. At Rollup the cards receive their next multipliers and
 * the tables are saved again, skipping files whose content has not changed. The Ombrisk variant
 * shares these steps and differs in the board it tells.
 */
#include "keno/games/vl_keno_game.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/paths.h"
#include "keno/engine/keno_states.h"
#include "keno/games/vl_keno_audio.h"
#include "keno/games/vl_keno_card.h"
#include "keno/games/vl_keno_paytable_board.h"
#include "poker/round/state_manager.h"
#include "shell/log_manager.h"
#include "shell/save_system.h"

namespace {

// The row is the number of picks and the column the number of hits: row 5, column 4 gives 11.
// Fewer than three picks, no hits and more hits than picks all give 1, and no cell exceeds 12.
constexpr std::array<std::array<int, VLKenoGame::kAwardHits>, VLKenoGame::kAwardPicks> kAwards{{
    {1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 2, 5, 7, 1, 1, 1, 1, 1},
    {1, 1, 4, 9, 10, 1, 1, 1, 1},
    {1, 1, 3, 5, 11, 12, 1, 1, 1},
    {1, 1, 2, 5, 7, 12, 12, 1, 1},
    {1, 1, 2, 3, 6, 12, 12, 12, 1},
    {1, 1, 1, 2, 8, 12, 12, 12, 12},
}};

}  // namespace

std::string VLKenoGame::FilePath() { return engine::Paths::UserData().string() + "/FourCardVLKenoMultipliers_"; }

int VLKenoGame::GetMultiplier(int picks, int hits) {
  if (picks < 0 || picks >= kAwardPicks || hits < 0 || hits >= kAwardHits) return 1;
  return kAwards[static_cast<std::size_t>(picks)][static_cast<std::size_t>(hits)];
}

void VLKenoGame::Start() {
  MultiKenoGame::Start();
  LoadSavedMultiplierTables();
}

void VLKenoGame::OnEnable() {
  MultiKenoGame::OnEnable();
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { StateBegins(state); });
}

void VLKenoGame::OnDisable() {
  MultiKenoGame::OnDisable();
  // The handler captures this object, so its subscription is dropped when the screen is disabled.
  stateBegins_ = {};
}

std::string VLKenoGame::GetGameInfoBetTextFor(int betPerCard) const {
  // The factor is a fixed four cards, not the size of Cards: a bet of 3 per card reads TOTAL BET
  // 12.
  return fmt::format("TOTAL BET {0}", 4 * betPerCard);
}

void VLKenoGame::StateBegins(State* state) {
  if (!dynamic_cast<State::Rollup*>(state)) return;
  // The cards must take their earned multipliers before the save, or the files would hold the
  // tables from before this round.
  SetMultipliersNext();
  SaveMultipliers();
}

VLKenoCard* VLKenoGame::CardAt(std::size_t index) const {
  // Null stands for an index past the end and for a card of another type; callers skip both.
  return index < Cards.size() ? dynamic_cast<VLKenoCard*>(Cards[index].get()) : nullptr;
}

void VLKenoGame::SetMultipliersNextOnCards() {
  for (std::size_t i = 0; i < Cards.size(); ++i)
    if (VLKenoCard* card = CardAt(i)) card->SetMultiplierNext(GetMultiplier(card->Picked(), card->Hits()));
}

void VLKenoGame::SetMultipliersNext() {
  SetMultipliersNextOnCards();
  if (VLKenoPaytableBoard* board = VLKenoPaytableBoard::Instance()) board->OnNextMultipliersSet();
}

void VLOmbriskGame::SetMultipliersNext() {
  SetMultipliersNextOnCards();
  if (VLOmbriskPaytableBoard* board = VLOmbriskPaytableBoard::Instance()) board->OnNextMultipliersSet();
}

bool VLKenoGame::AnyNextMultiplier() const {
  for (std::size_t i = 0; i < Cards.size(); ++i)
    if (const VLKenoCard* card = CardAt(i); card && card->HasNextMultiplier()) return true;
  return false;
}

int VLKenoGame::LargestNextMultiplier() const {
  // Starting at 1 means that no cards, or none with a multiplier, give a value for which PlayMulti
  // stays silent.
  int largest = 1;
  for (std::size_t i = 0; i < Cards.size(); ++i)
    if (const VLKenoCard* card = CardAt(i)) largest = std::max(largest, card->MultiplierNext());
  return largest;
}

void VLKenoGame::SetMultipliersCurrent() {
  for (std::size_t i = 0; i < Cards.size(); ++i) {
    VLKenoCard* card = CardAt(i);
    if (!card) continue;
    // Works only on each card's present key, so multipliers earned at other bets, picks or
    // denominations keep waiting. The else branch ends a multiplier that paid in the previous game
    // at this key.
    if (card->HasNextMultiplier()) {
      card->SetMultiplierCurrent(card->MultiplierNext());
      card->SetMultiplierNext(1);
    } else {
      card->SetMultiplierNext(1);
      card->SetMultiplierCurrent(1);
    }
  }
}

engine::Routine VLKenoGame::UpdateMultipliersWith(std::function<void()> moveLabels, std::function<void()> continueDraw) {
  // Everything that reads the next multipliers comes before SetMultipliersCurrent, which resets
  // them to 1: this test, the board's label move and the choice of sound. The draw continues last,
  // so it finds the promoted values. With nothing due there is no one-second wait.
  const bool due = AnyNextMultiplier();
  if (moveLabels) moveLabels();
  if (due) {
    if (auto* audio = AudioController::Get<VLKenoAudio>()) audio->PlayMulti(LargestNextMultiplier());
    co_await engine::Seconds(1.0);
  }
  SetMultipliersCurrent();
  if (continueDraw) continueDraw();
}

engine::Routine VLKenoGame::UpdateMultipliers(std::function<void()> continueDraw) {
  return UpdateMultipliersWith(
      [] {
        if (VLKenoPaytableBoard* board = VLKenoPaytableBoard::Instance()) board->MoveNextMultipliersToCurrent();
      },
      std::move(continueDraw));
}

engine::Routine VLOmbriskGame::UpdateMultipliers(std::function<void()> continueDraw) {
  return UpdateMultipliersWith(
      [] {
        if (VLOmbriskPaytableBoard* board = VLOmbriskPaytableBoard::Instance()) board->MoveNextMultipliersToCurrent();
      },
      std::move(continueDraw));
}

bool VLKenoGame::Written(std::size_t card, const Tables& tables) const {
  // A slot never written is an empty optional and equals no table, so the first save of each card
  // goes through.
  return card < written_.size() && written_[card] == tables;
}

void VLKenoGame::Write(std::size_t card, const Tables& tables) const {
  const VLKenoCard* owner = CardAt(card);
  if (!owner) return;
  // The file name uses the position in Cards, while the text inside carries the card's own Index.
  SaveSystem::WriteString(FilePath() + std::to_string(card),
                          VLKenoCard::SaveFileText(owner->Index, tables.current, tables.next));
  if (written_.size() <= card) written_.resize(card + 1);
  written_[card] = tables;
}

void VLKenoGame::SaveMultipliers() const {
  for (std::size_t i = 0; i < Cards.size(); ++i)
    if (const VLKenoCard* card = CardAt(i)) {
      const Tables tables{card->MultipliersCurrentTable, card->MultipliersNextTable};
      if (!Written(i, tables)) Write(i, tables);
    }
}

std::vector<std::pair<std::size_t, VLKenoGame::Tables>> VLKenoGame::ChangedAfterRound() const {
  std::vector<std::pair<std::size_t, Tables>> changed;
  for (std::size_t i = 0; i < Cards.size(); ++i)
    if (const VLKenoCard* card = CardAt(i)) {
      // Uses the round's decided hits, not the hits shown so far. NextTableWith gives the coming
      // table while the card keeps its present one, since the card is const here. When Rollup
      // brings the card to the same tables, SaveMultipliers finds them already written.
      const int earned = GetMultiplier(card->Picked(), DecidedHits(*card));
      Tables tables{card->MultipliersCurrentTable, card->NextTableWith(earned)};
      if (!Written(i, tables)) changed.emplace_back(i, std::move(tables));
    }
  return changed;
}

void VLKenoGame::StageMultipliersAfterRound() const {
  // Staging leaves written_ alone on purpose: SaveMultipliersAfterRound builds the list again and
  // would find nothing to write if the tables were already noted. CardAt cannot be null here,
  // because the list holds only cards it returned.
  for (const auto& [card, tables] : ChangedAfterRound())
    SaveSystem::StageString(FilePath() + std::to_string(card),
                            VLKenoCard::SaveFileText(CardAt(card)->Index, tables.current, tables.next));
}

void VLKenoGame::SaveMultipliersAfterRound() const {
  for (const auto& [card, tables] : ChangedAfterRound()) Write(card, tables);
}

void VLKenoGame::LoadSavedMultiplierTables() {
  for (std::size_t i = 0; i < Cards.size(); ++i) {
    VLKenoCard* card = CardAt(i);
    if (!card) continue;
    const auto saved = SaveSystem::LoadClass<VLKenoMultiplierSaveFile>(FilePath() + std::to_string(i));
    // A card without a readable file keeps the tables it was built with, and loading goes on with
    // the next card. Loading does not fill written_ either.
    if (!saved) {
      LogManager::LogError("Multiplier save file not loaded");
      continue;
    }
    card->OnMultiplierSaveDataLoaded(saved);
  }
}
