/*
 * Turns the line wins of a finished round into multipliers for the next one. At an Idle each reel
 * hand's wins are looked up in the multiplier map and queued as one value per played line; the
 * sound is chosen from the multipliers of all queues pooled together.
 */
#include "poker/games/reels/vl_spin_bonus_controller.h"

#include <vector>

#include "poker/games/multihand/vl_multiplier_queue.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/games/reels/spin_hand.h"
#include "poker/games/reels/vl_spin_audio.h"
#include "shell/audio_controller.h"

VLSpinBonusController* VLSpinBonusController::Instance() {
  return dynamic_cast<VLSpinBonusController*>(VL::VLBaseBonusController::Instance());
}

void VLSpinBonusController::PlayMultiplierAudio() {
  std::vector<std::int32_t> all;
  for (const VLMultiplierQueue* queue : Queues)
    if (queue) all.insert(all.end(), queue->Multipliers().begin(), queue->Multipliers().end());
  if (auto* audio = AudioController::Get<VLSpinAudio>()) audio->PlayMultiplierSoundFor(all);
}

void VLSpinBonusController::OnActiveIdle(bool firstIdle) {
  // The first Idle queues nothing, since there is no round result to earn from.
  if (firstIdle) return;
  for (VLMultiplierQueue* queue : Queues)
    if (queue && dynamic_cast<const SpinHand*>(queue->hand)) queue->QueueMultipliers(EarnedByRound(*queue));
}

std::vector<std::int32_t> VLSpinBonusController::EarnedByRound(const VLMultiplierQueue& queue) const {
  const auto* hand = dynamic_cast<const SpinHand*>(queue.hand);
  if (!hand) return {};
  const LineBetManager* bets = LineBetManager::_instance();
  // Without a bet manager there are no played lines, and the result is an empty list.
  const std::size_t lines = static_cast<std::size_t>(bets ? bets->LinesBet() : 0);
  const Map* map = MultiplierMap();
  // Starting at 1 keeps one entry per played line: with five lines and one win at index 2 that
  // earns 4, the result is {1, 1, 4, 1, 1}.
  std::vector<std::int32_t> values(lines, 1);
  for (const PaylineWinInfo& win : hand->GetWinInfos()) {
    // The sign is tested first, because a negative index cast to size_t would become a huge
    // number.
    if (win.paylineIndex < 0 || static_cast<std::size_t>(win.paylineIndex) >= lines) continue;
    const std::int32_t* earned = map ? map->Find(win.eval) : nullptr;
    values[static_cast<std::size_t>(win.paylineIndex)] = earned ? *earned : 1;
  }
  return values;
}

std::map<Paytable::FamilyType, VLSpinMultiplierMapping::Table> VLSpinMultiplierMapping::WinIndexToMultipliersFamilyMap()
    const {
  std::map<Paytable::FamilyType, Table> types = VLSingleMultiplierMapping().WinIndexToMultipliersFamilyMap();
  // Filters by enum order and keeps DeucesWildBonus itself, so reordering the family types changes
  // which tables remain.
  std::erase_if(types, [](const auto& entry) { return entry.first > Paytable::DeucesWildBonus; });
  return types;
}
