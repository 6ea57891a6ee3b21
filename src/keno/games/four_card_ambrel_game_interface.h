#pragma once

#include <functional>

#include "keno/games/ambrel_bonus_panel.h"
#include "keno/games/eight_card_keno_game_interface.h"

class AmbrelSpriteNumbers;
class FourCardAmbrelKenoGame;

// The four-card scarab title's panel: the star controls, or during the bonus the rounds played
// and remaining and the bonus win with the play controls locked.
class FourCardAmbrelGameInterface : public AmbrelBonusPanel<EightCardKenoGameInterface, FourCardAmbrelKenoGame> {
public:
  static constexpr int AmountOfBonusRounds = 12;

  static FourCardAmbrelGameInterface* Instance();

  // Scene data.
  engine::SceneObject* playBar = nullptr;
  engine::SceneObject* bonusDisplay = nullptr;
  engine::SceneObject* multiplierBox = nullptr;
  engine::SceneObject* scarab = nullptr;
  // Picture digits: the bonus total and the rounds played and remaining, each shown with its
  // parent; the final bonus is laid out with them and nothing writes it.
  AmbrelSpriteNumbers* totalBonus = nullptr;
  AmbrelSpriteNumbers* playsCompleted = nullptr;
  AmbrelSpriteNumbers* playsRemaining = nullptr;
  AmbrelSpriteNumbers* finalBonus = nullptr;

  // Quietly: no click and no check of the total bet.
  void QuickPickPressed() override;
  // Neither the bets set at the bonus end nor the paid board brought back unlock the controls
  // before the next pick.
  void OnBetChanged() override;
  void UpdatePickCount(int picks) override;

  void EnableBonusUI(bool enabled);
  // Every play control usable or not, the overview button shown or hidden; autoplay off first.
  void EnablePlayBarUI(bool on);
  // A round that won counts the bonus win up to total over the win's roll-up length, with the
  // roll-up sound, before the figures change and completion runs; one that did not changes them
  // at once.
  void UpdateBonusRoundInfo(int played, int remaining, int roundWin, int total, std::function<void()> completion);
  // The bonus win shows that total at once.
  void OnBonusWinningsUpdated(int win);

private:
  void ShowRoundFigures(int played, int remaining, int total);
  void ShowOverviewButton(bool shown);
  void SetPlayControlsUsable(bool on);
  // From the bonus start to the end of its count-up.
  static bool BonusUnfinished();
};
