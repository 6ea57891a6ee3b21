#pragma once

#include <vector>

#include "poker/core/card.h"
#include "poker/round/hand_interface.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
class PaylineCardHighlighter;
class PaylineRenderer;
class SpinConfig;
class SpinReel;

// A reel hand's display: five reel columns of three rows, its pay lines and card outlines. The
// reels show the cards; the base card slots are not used.
class SpinHandInterface : public HandInterface {
public:
  // Column order; the reels among the children when the scene sets none.
  std::vector<SpinReel*> Reels;
  // Optional.
  engine::Image* Bg = nullptr;

  // Creation step: the base, then the pay-line renderer and highlighter among the children.
  void Awake() override;
  // The configuration and the reels; each reel learns its place.
  void Start() override;
  void InitialisePaylineRenderer();
  // Reel i spins to its target; an instant or turbo round stops it in the same call.
  void DealSpin(int i, CardPtr target, std::vector<CardPtr> filler);
  void DrawSpin(int i, const std::vector<CardPtr>& targets, std::vector<CardPtr> filler);
  bool IsSpinning() const;
  bool IsReelSpinning(int i) const;
  void StopSpinningInstantly();
  void SetReelCard(int row, int column, CardPtr card);
  engine::RectTransform* GetCardTransform(int row, int column) const;
  void CycleWinningPayLines();
  void StopPaylineCycle();
  void HidePaylines();

  void OnCardHeld(int index, bool held) override;
  void SetCardSprite(int index, const Card& card) override;
  void SetCardBacks() override;
  void SetHandEnabled(bool enable) override;
  void ShowEvaluation(EvalType eval) override;

  PaylineRenderer* Renderer() const { return _paylineRenderer; }
  PaylineCardHighlighter* Highlighter() const { return _paylineCardHighlighter; }
  SpinConfig* Config() const { return _spinConfig; }


private:
  SpinReel* Reel(int i) const;
  void StopWhenInstant(int i);

  SpinConfig* _spinConfig = nullptr;
  PaylineRenderer* _paylineRenderer = nullptr;
  PaylineCardHighlighter* _paylineCardHighlighter = nullptr;
};
