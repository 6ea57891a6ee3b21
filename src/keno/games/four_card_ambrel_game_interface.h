#pragma once

#include "keno/games/eight_card_keno_game_interface.h"

// The four-card scarab title's panel: the star controls, or during the bonus the rounds played
// and remaining and the bonus win with the play controls locked; the balance display waits for
// the combined roll-up while the title holds wins it has paid but not yet counted up.
class FourCardAmbrelGameInterface : public EightCardKenoGameInterface {
public:
  static FourCardAmbrelGameInterface* Instance();

  // Scene data.
  engine::SceneObject* bonusUIGroup = nullptr;
  engine::SceneObject* playBar = nullptr;
  engine::Text* bonusPlayedLabel = nullptr;
  engine::Text* bonusRemainingLabel = nullptr;
  engine::Text* bonusWinLabel = nullptr;

  bool HoldsBalance() const override;

  void EnableBonusUI(bool enabled);
  void UpdateBonusRoundInfo(int played, int remaining, int total);
};
