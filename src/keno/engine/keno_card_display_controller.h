#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "keno/engine/keno_board_styles.h"
#include "keno/engine/keno_card.h"

class KenoBoardValue;

// The 80-number board of a keno screen and what the player does on it: marking spots, erasing,
// the animated quick pick and the drawn and hit marks of a game. One per screen, published as
// Instance while enabled. Titles derive their boards and override the virtual operations.
class KenoCardDisplayController : public engine::Component {
public:
  enum class DisplayState : std::int32_t { Single = 0, Overview = 1, Draw = 2, DrawBonus = 3 };
  using Completion = std::function<void()>;

  static KenoCardDisplayController* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  DisplayState CurrentDisplayState = DisplayState::Single;
  // Scene data: cell i shows number i + 1; one style set per card index.
  std::vector<KenoBoardValue*> boardValues;
  std::vector<KenoBoardStyles*> styles;
  int NumQuickPicks = 0;
  bool IsQuickPicking = false;
  bool IsErasing = false;
  bool IsPickingEnabled = true;
  // The card last shown in the single view.
  KenoCard* ActiveCard = nullptr;

  int NumPicked() const { return ActiveCard ? ActiveCard->Picked() : 0; }
  // Seconds between quick-pick marks: the draw speed; 0 or less marks all at once.
  virtual float QuickPickSpeed() const;

  void Start() override;
  virtual void InitialiseBoardValues();
  void OnEnable() override;
  void OnDisable() override;
  virtual void LoadSingleCardState(KenoCard* card);
  virtual void OnCardSelected(int index);
  // Copies the cell's mark to the active card; not silent raises the card's picks callback.
  virtual void OnPicked(KenoBoardValue& cell, bool silent);
  virtual void OnPickPressed(KenoBoardValue& cell);
  virtual void EraseAllPicks(bool silent);
  virtual void ClearLastGame();
  virtual void OnDraw(int number, bool isHit);
  // The routine for the caller to run; the completion runs at its end.
  virtual engine::Routine QuickPick(Completion completion);
  virtual void SetNumQuickPicks(int picks) { NumQuickPicks = picks; }
  virtual void OnStartGame() {}

  void EnablePicking();
  void DisablePicking();
  bool IsHitValue(int number) const;

protected:
  // The sound of a card or overview press: the keno click.
  virtual void PlaySelectionClick() const;
  KenoBoardValue* CellFor(int number) const;
  // The routine of the single-card quick pick, for the boards that wrap it.
  engine::Routine SingleCardQuickPick(Completion completion);
  KenoBoardStyles* StylesFor(const KenoCard& card) const;

private:
  static inline KenoCardDisplayController* instance_ = nullptr;
  engine::Subscription displayCard_;
};
