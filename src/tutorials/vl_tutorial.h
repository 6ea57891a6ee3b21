#pragma once

#include "tutorials/cardavel_tutorial.h"

namespace engine {
class RectTransform;
}
class CreditLabelCreditCounter;
class Paytable;

// The next-hand multiplier display of one of the tutorial's hands.
struct TutorialHandMultiplier {
  // 0: where a next-hand multiplier is created; 1: the current multiplier's place.
  std::vector<engine::RectTransform*> multiplierTransforms;
  engine::SceneObject* nextMultiplier = nullptr;
  engine::SceneObject* currentMultiplier = nullptr;
  engine::Image* nextHandLabel = nullptr;

  // Moves the next multiplier onto the current place in 1 s; it then becomes the current one.
  // Answers the move, an empty tween without a next multiplier.
  engine::Tween NextBecomesCurrentMultiplier();
};

// The three-hand next-hand-multiplier variant: two more hands copy the main hand's holds and
// draw fixed pictures, the wins earn multipliers for the next hand, each deal takes 30 credits,
// and at the end the live game's first three hands get the multipliers of the second hand.
class VLTutorial : public CardavelTutorial {
public:
  static constexpr int kHands = 3;
  static constexpr std::int32_t DealCharge = 30;
  static constexpr float RollUpTimeOne = 3.0f;
  static constexpr float RollUpTimeTwo = 2.0f;
  // The credits meter shows the coin balance divided by this.
  static constexpr std::int64_t TutorialDenom = 5;
  static constexpr std::array<std::int32_t, 3> TutorialMultipliers{4, 4, 2};

  // Hands played so far this run: 0 during the first hand, 1 from its count-up on.
  static inline int _round = 0;

  // Scene data, not owned; the multiplier template is an inactive object of the overlay.
  std::array<TutorialHandMultiplier, kHands> multipliers;
  engine::SceneObject* moreGamesIndicator = nullptr;  // optional
  engine::SceneObject* multiplierTemplate = nullptr;
  // 0: the 2x picture, 1: the 4x picture.
  std::array<Picture, 2> multiplierSprites;
  std::array<engine::Image*, kCards> handTwo{};
  std::array<Picture, kCards> handTwoFirstDraw, handTwoSecondDraw;
  std::array<engine::Image*, kCards> handThree{};
  std::array<Picture, kCards> handThreeFirstDraw, handThreeSecondDraw;
  engine::SceneObject* dealIndicatorOne = nullptr;
  std::array<engine::SceneObject*, kHands> drawIndicatorsOne{};
  engine::SceneObject* dealIndicatorTwo = nullptr;
  std::array<engine::SceneObject*, kHands> drawIndicatorsTwo{};
  CreditLabelCreditCounter* creditsMetre = nullptr;

  // 2 x three of a kind + four aces (four of a kind where the paytable has no four-aces row), at
  // the maximum bet.
  static std::int32_t WinOne(const Paytable& paytable);
  // Jacks or better at 4x twice and three of a kind at 2x, at the maximum bet.
  static std::int32_t WinTwo(const Paytable& paytable);
  static void ResetForTests() { _round = 0; }

  void Start() override;
  void OnDisable() override;
  // The base's start, from the first hand again.
  void StartTutorial() override;
  void DealStep1() override;
  void DrawStep2() override;
  void DealStep3() override;
  void DrawStep3() override;

protected:
  void HoldCard(int position) override;

private:
  using Pictures = std::array<Picture, kCards>;
  using Hand = std::array<engine::Image*, kCards>;

  void HoldCardsOnSecondaryHands(int position) const;
  void DisableDealIndicators() const;
  engine::Routine DrawToOtherHands(const std::array<engine::SceneObject*, kHands>& indicators, const Pictures& two,
                                   const Pictures& three, std::function<void()> completion);
  engine::Routine DrawHand(const Hand& hand, Pictures pictures, bool instant);
  void CreateNextMultipliersAtIndex(int hand);
  void DestroyMultipliers(bool next);
  void CreateRealMultipliers() const;
  // Pays the win at once, with the hand's experience in the same commit; the win meter and the
  // credits meter then only count it.
  void CountUp(std::int32_t win, float seconds, const char* instruction, int experience = 0);
  std::int32_t ActiveWin(std::int32_t (*win)(const Paytable&)) const;

  std::vector<engine::Tween> moves_;
};
