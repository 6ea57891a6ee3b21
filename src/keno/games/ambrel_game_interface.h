#pragma once

#include <memory>

#include "keno/engine/keno_game_interface.h"
#include "keno/games/ambrel_bonus_panel.h"

class AmbrelKenoGame;
class AmbrelPaytableBoard;
class KenoBetNag;
namespace engine {
class Image;
struct Sprite;
class Text;
}  // namespace engine

// The scarab title's panel: the standard controls, or during the bonus the rounds played and
// remaining with the bonus win counting up.
class AmbrelGameInterface : public AmbrelBonusPanel<KenoGameInterface, AmbrelKenoGame> {
public:
  static AmbrelGameInterface* Instance();

  // Scene data.
  engine::SceneObject* standardUIGroup = nullptr;
  engine::Text* bonusPlayedLabel = nullptr;
  engine::Text* bonusRemainingLabel = nullptr;
  engine::Image* background = nullptr;
  std::shared_ptr<const engine::Sprite> bonusBackground, standardBackground;
  KenoBetNag* betNag = nullptr;
  AmbrelPaytableBoard* paytableBoard = nullptr;

  void Initialise() override;
  void QuickPickPressed() override;
  void ShowWinCounter(bool show) override;

  void EnableBonusUI();
  void DisableBonusUI();
  void UpdateBonusRoundInfo(int played, int remaining, int roundWin);
  void OnBonusWinningsUpdated(int win);
};
