#pragma once

#include "keno/engine/keno_paytable_board.h"

// The scarab title's pay list: the scarab marker over it between games (not before the first),
// the bonus win under it once the bonus is over, and the paid game's row flashing after the
// combined roll-up.
class AmbrelPaytableBoard : public SingleKenoPaytableBoard {
public:
  static AmbrelPaytableBoard* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  // Scene data.
  engine::SceneObject* scarab = nullptr;
  engine::SceneObject* bonusWin = nullptr;
  engine::Text* bonusWinLabel = nullptr;
  bool firstGame = true;
  int hitsBeforeBonusRoundsCache = 0;
  bool cycleWin = false;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnStateBegins(State* state) override;
  void OnHit(KenoCard* card) override;
  void StopHighlightWin() override;

  void HighlightSpecificWinRow(int hitCount);
  void ShowBonusLabel(bool shown);

private:
  void OnBonusStart(int hitCount) { hitsBeforeBonusRoundsCache = hitCount; }
  void OnBonusEnd();
  PaytableBoardRow* RowFor(int hitCount) const;
  engine::Routine HighlightSpecificWinRowCycle(int hitCount);

  static inline AmbrelPaytableBoard* instance_ = nullptr;
  engine::RoutineHandle cycle_;
};
