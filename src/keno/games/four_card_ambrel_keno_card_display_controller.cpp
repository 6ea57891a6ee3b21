#include "keno/games/four_card_ambrel_keno_card_display_controller.h"

#include "engine/scene_object.h"

FourCardAmbrelKenoCardDisplayController* FourCardAmbrelKenoCardDisplayController::Instance() {
  return dynamic_cast<FourCardAmbrelKenoCardDisplayController*>(KenoCardDisplayController::Instance());
}

void FourCardAmbrelKenoCardDisplayController::OnStartGame() {
  OmbriskDisplayController::OnStartGame();
  SetScarab(-1);
}

void FourCardAmbrelKenoCardDisplayController::ShowScarab(int number) { SetScarab(number - 1); }

void FourCardAmbrelKenoCardDisplayController::SetScarab(int index) {
  for (std::size_t i = 0; i < scarabs.size(); ++i)
    if (scarabs[i]) scarabs[i]->SetActive(static_cast<int>(i) == index);
}

int FourCardAmbrelKenoCardDisplayController::ScarabNumber() const {
  for (std::size_t i = 0; i < scarabs.size(); ++i)
    if (scarabs[i] && scarabs[i]->ActiveSelf()) return static_cast<int>(i) + 1;
  return 0;
}
