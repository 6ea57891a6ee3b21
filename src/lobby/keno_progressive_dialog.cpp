/*
 * Shows the keno jackpots of the configured game at the current denomination and lights the one in
 * play. Start fills the labels, or writes the fallback text when the pots are not there; OnEnable
 * refreshes the highlights. Both lists rely on the same order, in which position 0 is 8 picks and
 * each further position is one pick fewer.
 */
#include "lobby/keno_progressive_dialog.h"

#include "economy/credit_manager.h"
#include "economy/progressive_credit_counter.h"
#include "economy/progressive_pot.h"
#include "engine/image.h"
#include "engine/text.h"
#include "keno/engine/keno_game_config.h"
#include "lobby/game_menu_progressive_label.h"
#include "shell/log_manager.h"

namespace {

constexpr int kMostPicks = 8;

// The pots exist only once the lobby has made them, for the games that have them.
bool PotsKnown(Game game) {
  // Only the 8-pick pot of the game and denomination is looked for; finding it stands for the
  // whole set.
  for (const auto& pot : ProgressiveManager::Pots())
    if (pot->game == game && pot->Denom == CreditManager::Denom() && pot->KenoPicks == kMostPicks) return true;
  return false;
}

}  // namespace

void KenoProgressiveDialog::OnEnable() {
  Dialog::OnEnable();
  if (!ProgressiveManager::ActivePotExists()) return;
  const ProgressivePot* pot = ProgressiveManager::ActivePot();
  const int picks = pot ? pot->KenoPicks : 0;
  const bool valid = ProgressiveManager::KenoPicksValid(picks);
  // The count is checked first because ConvertPotPicksToIndex would log an error and return 0,
  // lighting the 8-pick highlight. The -1 matches no position, so all highlights go off.
  const int lit = valid ? ConvertPotPicksToIndex(picks) : -1;
  for (int i = 0; i < static_cast<int>(potHighlights.size()); ++i)
    if (potHighlights[i]) potHighlights[i]->SetEnabled(i == lit);
}

void KenoProgressiveDialog::Start() {
  const KenoGameConfig* config = KenoGameConfig::Instance();
  if (config && PotsKnown(config->game)) {
    SetAlternativePots({config->game, CreditManager::Denom(), true, kMostPicks, config->GetPaytable()});
    return;
  }
  for (GameMenuProgressiveLabel* label : potDisplay)
    if (label && label->progressiveLabel && label->progressiveLabel->counter)
      label->progressiveLabel->counter->SetText(UnknownPotText);
}

int KenoProgressiveDialog::ConvertPotPicksToIndex(int picks) {
  if (ProgressiveManager::KenoPicksValid(picks)) return kMostPicks - picks;
  LogManager::LogError("Not a valid amount of picks, returning 0 to preserve app functionality.");
  return 0;
}

void KenoProgressiveDialog::SetAlternativePots(const ProgressiveManager::PotIndexDetails& pot) {
  for (int i = 0; i < static_cast<int>(potDisplay.size()); ++i) {
    if (!potDisplay[i]) continue;
    ProgressiveManager::PotIndexDetails details = pot;
    details.denom = pot.GetDenom();
    // Starting from 8 picks, the labels get 8, 7 and 6. A missing label is skipped but still uses
    // up its position, so the others keep their picks.
    details.picks = pot.GetPicks() - i;
    potDisplay[i]->SetAlternativePot(details);
  }
}
