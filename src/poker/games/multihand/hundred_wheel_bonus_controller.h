#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

class HundredWheelController;
class HundredWheelHandMultipliers;
class HundredWheelMessage;
class HundredWheelMultipliersAnimator;
class HundredWheelOverlay;
class Paytable;

namespace engine {
class Mask;
}

// The wheel bonus of the hundred-hand game: while the bonus bet is placed, every hand that ends
// the draw with four of a kind is marked; after the draw the marks are pooled into spins of at
// most ten (each spin's multiplier is its count), each spin draws a segment by weight, and the
// sum is the round's wheel win, paid with the hands by the round's roll-up. One per wheel screen.
class HundredWheelBonusController : public engine::Component {
public:
  struct WinData {
    std::int32_t index = 0;
    std::int32_t value = 0;
  };

  static constexpr int kMaxSpinMultiplier = 10;

  static inline engine::Event<int> OnWheelWinChange;
  static inline engine::Event<bool> OnBonusRound;

  HundredWheelHandMultipliers* handMultipliers = nullptr;
  HundredWheelOverlay* wheelOverlay = nullptr;
  HundredWheelController* wheelController = nullptr;
  HundredWheelMultipliersAnimator* multipliersAnimator = nullptr;
  HundredWheelMessage* messageController = nullptr;
  // The screen's clipping mask; off while the wheel is on show.
  engine::Mask* rectMask = nullptr;

  bool IsEnabled = false;
  std::vector<bool> activatingHands = std::vector<bool>(100, false);
  int NumActiveHands = 0;
  std::deque<int> wheelSpinQueue;

  static HundredWheelBonusController* Instance() { return instance_; }
  static void ResetForTests() { instance_ = nullptr; }
  static bool IndexIsEndOfRow(int index) { return index % 10 == 9; }

  std::int32_t WheelWin() const { return _wheelWin; }
  // Stores the win and announces it.
  void SetWheelWin(std::int32_t win);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // After each drawn hand has been evaluated.
  void OnHandDrawn(int index);
  bool HandHasActivatedBonus(int index) const;
  void ConsolidateAndQueueWheelSpins();
  // Draws a segment of the table in force by weight; value is multiplier x the segment's value.
  WinData GetWheelWin(int multiplier) const;
  // Draws the spins the drawn hands earn ahead of the reveal; the bonus round then plays them.
  void DecideSpins();
  // The wheel's win for the round: the decided spins' whole win once they are drawn.
  std::int32_t RoundWheelWin() const { return spinsDecided_ ? decidedWheelWin_ : WheelWin(); }
  // The bonus round; the dealer waits for it after the draw when a hand is marked.
  engine::Routine PlayBonus();
  void Clear();
  void Clear(int denomination);
  void Clear(Paytable* paytable);
  void ClearMultipliers();
  void OnBetChanged();

  // The message of a spin after the first (m its multiplier, queued the spins still queued).
  static std::string SpinMessage(int multiplier, const std::deque<int>& queued, bool isNewMultiplier);

private:
  WinData NextWheelWin(int multiplier);
  void ForgetDecidedSpins();

  std::deque<WinData> decidedSpins_;
  std::int32_t decidedWheelWin_ = 0;
  bool spinsDecided_ = false;
  void SetMessage(const std::string& text, bool flash);
  void ShowMessageLine(bool show);
  void SetMaskEnabled(bool enabled);

  static inline HundredWheelBonusController* instance_ = nullptr;
  std::int32_t _wheelWin = 0;
  std::vector<engine::Subscription> subscriptions_;
};
