#pragma once

#include <memory>

#include "keno/engine/keno_game_interface.h"

class AmbrelPaytableBoard;
class KenoBetNag;
namespace engine {
class Image;
struct Sprite;
}  // namespace engine

// The scarab title's panel: the standard controls, or during the bonus the rounds played and
// remaining with the bonus win counting up; the balance display waits for the combined roll-up
// while the title holds wins it has paid but not yet counted up.
class AmbrelGameInterface : public KenoGameInterface {
public:
  static AmbrelGameInterface* Instance();

  // Scene data.
  engine::SceneObject* standardUIGroup = nullptr;
  engine::SceneObject* bonusUIGroup = nullptr;
  engine::Text* bonusPlayedLabel = nullptr;
  engine::Text* bonusRemainingLabel = nullptr;
  CreditCounter* bonusWinCounter = nullptr;
  engine::Image* background = nullptr;
  std::shared_ptr<const engine::Sprite> bonusBackground, standardBackground;
  KenoBetNag* betNag = nullptr;
  AmbrelPaytableBoard* paytableBoard = nullptr;

  void Initialise() override;
  void QuickPickPressed() override;
  void ShowWinCounter(bool show) override;
  bool HoldsBalance() const override;

  void EnableBonusUI();
  void DisableBonusUI();
  void UpdateBonusRoundInfo(int played, int remaining, int roundWin);
  void OnBonusWinningsUpdated(int win);
};
