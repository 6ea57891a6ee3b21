#pragma once

#include <vector>

#include "engine/event.h"
#include "poker/games/multihand/glm_manager.h"
#include "poker/games/multihand/glm_pick.h"
#include "poker/games/multihand/glm_round.h"
#include "poker/round/hands_bet_manager.h"

// The double game's multipliers: the deal multiplier of the base manager and a second one won
// on the draw; the hands are paid at their sum.
class DGLMRoundMultiplierInfo;

class DGLMBonusManager : public GLMManager {
public:
  // Raised with the total on every reset and after each multiplier has landed.
  static inline engine::Event<int> onMultiplierChanged;

  // Faces by value - 1, for every reachable total.
  std::vector<SpritePtr> staticSprites;
  // The single-hand logo's deal, draw and total faces, and the bonus box's deal face.
  engine::Image* glmLogoMultiplier = nullptr;
  engine::Image* dglmLogoMultiplier = nullptr;
  engine::Image* totalLogoMultiplier = nullptr;
  engine::Image* singleGlmLogoMultiplier = nullptr;
  int DrawMultiplier = 1;
  // The round summary; optional.
  DGLMRoundMultiplierInfo* roundMultiplierInfo = nullptr;

  static constexpr int kDealtTopAwardMultiplier = 20;

  static DGLMBonusManager* Instance() { return dynamic_cast<DGLMBonusManager*>(GLMManager::Instance()); }
  bool SingleHand() const;
  // Each multiplier of 2 or more counts; 1 when neither does.
  int TotalMultiplierSum() const;

  void OnChosenCardDealtWithTopAward(int index);
  void OnChosenCardDrawn(int index);
  // The draw multiplier's value: the card-pick tool's when one is picked, else a weighted draw.
  int ChooseDrawMultiplier() const;
  void CreateDrawMultiplier(int value, int index);
  SpritePtr GetLastGamePaidSprite() const;
  // The summary shows only a round that won both multipliers.
  void DisplayRoundMultiplierInfo();
  void HideRoundMultiplierInfo();

  void ResetMultiplier() override;
  void CreateMultiplier(int value, int index) override;
  void RollupMultiplier(int multiplier) override;
  void OnRollupMultiplierEnd(int multiplierIndex) override;
  int GetFrameIndexFromTarget(int targetNum) const override;
  void MoveMultiplier(int multiplierIndex) override;
  int ConvertMultiplierToIndex(int multiplierValue) const override;

private:
  void Create(int& multiplier, int value, int index);
  engine::Routine AnnounceWhenLanded();
  SpritePtr StaticFace(int value) const;
  void ShowStatic(engine::Image* image, int value) const;
};

// The double game's card-pick tool, with a second button for the draw multiplier.
class DGLMPick : public GLMPick {
public:
  GLMPickMultiplier* drawMultiplier = nullptr;

  static DGLMPick* _instance();
  int PickedDrawMultiplier() const { return drawMultiplier ? drawMultiplier->SelectedMultiplier() : 1; }
  // The draw choice survives a reset made while the player holds.
  void Reset() override;
};

// The double game's bonus bet raises one step a press.
class DGLMHandsBetManager : public HandsBetManager {
public:
  static DGLMHandsBetManager* _instance();
  // The first hand's bonus bet.
  std::int32_t BonusBet() const { return BonusBets.empty() ? 0 : BonusBets.front(); }

  void IncrementHandsBet() override;
  void IncrementBetPerHand() override;
};

// Wins the deal multiplier at a bonus bet of 1 and the sum of both above it.
class DGLMHand : public GLMHand {
public:
  std::int32_t GetMultiplier(bool isBetMax) const override;
};
