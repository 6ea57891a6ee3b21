#include "keno/games/four_card_ambrel_game_interface.h"

#include <string>

#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/games/four_card_ambrel_keno_game.h"

namespace {

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Write(engine::Text* label, int value) {
  if (label) label->text = std::to_string(value);
}

}  // namespace

FourCardAmbrelGameInterface* FourCardAmbrelGameInterface::Instance() {
  return dynamic_cast<FourCardAmbrelGameInterface*>(KenoGameInterface::Instance());
}

bool FourCardAmbrelGameInterface::HoldsBalance() const {
  const FourCardAmbrelKenoGame* game = FourCardAmbrelKenoGame::Instance();
  return game && game->PaidNotCountedUp() > 0;
}

void FourCardAmbrelGameInterface::EnableBonusUI(bool enabled) {
  if (enabled) UpdateBonusRoundInfo(0, FourCardAmbrelKenoGame::NumberBonusRounds, 0);
  Show(bonusUIGroup, enabled);
  Show(playBar, !enabled);
}

void FourCardAmbrelGameInterface::UpdateBonusRoundInfo(int played, int remaining, int total) {
  Write(bonusPlayedLabel, played);
  Write(bonusRemainingLabel, remaining);
  Write(bonusWinLabel, total);
}
