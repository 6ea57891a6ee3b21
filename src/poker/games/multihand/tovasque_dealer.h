#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "poker/core/card.h"
#include "poker/core/paytable.h"
#include "poker/round/bet_manager.h"
#include "poker/round/hands_bet_manager.h"
#include "poker/round/dealer.h"
#include "poker/round/game_audio.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Text;
}  // namespace engine

namespace TovasqueHigh {

// A pay schedule that says how many bonus hands two and three dealt bonus cards bring in.
class TovasquePaytable : public Paytable {
public:
  std::vector<std::int32_t> tovasqueBonusHands;
};

// A hand with a glow behind each card position for its bonus cards.
class TovasqueHand : public Hands::Hand {
public:
  std::vector<engine::SceneObject*> bonusGlowIndicators;
  void Reset() override;
  void EnableBonusGlow(bool enable);
  void EnableBonusGlow(int index, bool enable);
};

// Bonus hands sit past the main hands and bet what hand 0 bets. The hands and bet-per-hand
// buttons of the several-hand panel work on it.
class TovasqueBetManager : public HandsBetManager {
public:
  std::int32_t GetBetForHand(int index) const override;
};

// The first draw press under the warning only sounds it.
class TovasqueGameInterface : public GameInterface {
public:
  void DrawPressed() override;
};

class TovasqueAudio : public AudioControllerOf<TovasqueAudio, GameAudio> {
public:
  AudioClipRef cardStackA, cardTrigger2, cardTrigger3, cardFeatureTrigger3, thirdCardAwarded, fourthCardAwarded,
      featureActive, featureTrigger, tovasqueHighKickerCelebration, warning;

  void PlayCardStackA();
  void PlayCardTrigger2();
  void PlayCardTrigger3();
  void PlayCardFeatureTrigger3();
  void PlayThirdCardAwarded();
  void PlayFourthCardAwarded();
  void PlayFeatureActive();
  void PlayFeatureTrigger();
  void PlayTovasqueHighKickerCelebration();
  void PlayWarning();
};

// The ace bonus: at the maximum bet, holding exactly the two or three bonus cards dealt brings in
// bonus hands, and a drawn hand with more bonus cards than the hand before passes its cards on,
// the new bonus cards held on every later hand. Bonus hands stay outside `hands`.
class TovasqueDealer : public Dealer {
public:
  static constexpr float kTimeBetweenBonusHands = 0.25f;

  engine::SceneObject* bonusWarningObject = nullptr;
  bool hasHitBonus = false;
  bool hasTriggeredBonus = false;
  bool BonusReady = false;
  bool BonusActive = false;
  int dealtAces = 0;
  int previousHandAces = 0;
  bool bonusAnimating = false;
  engine::CanvasGroup* BonusWarning = nullptr;
  engine::Text* missedBonusWarningAcesText = nullptr;
  int DrawAttemptsWithoutBonus = 0;
  std::vector<Hands::Hand*> bonusHands;
  engine::SceneObject* logo = nullptr;

  static TovasqueDealer* _instance() { return dynamic_cast<TovasqueDealer*>(Dealer::_instance()); }
  Card::Ranks cardToHold() const;
  std::vector<Hands::Hand*> allHands() const;
  // The paytable's count for the dealt bonus cards, never more than the bonus hands present.
  int GetBonusHandCount();
  bool WarningShown() const;

  std::int32_t TotalWin() const override;
  void Awake() override;
  void OnPaytableChanged(Paytable* paytable) override;
  void SetupHands() override;
  void ResetHands() override;
  void CopyMainHandDealToOtherHands(bool hidden, bool playAudio) override;
  engine::Routine DrawHands() override;
  engine::Routine DrawHand(Hands::Hand* hand) override;
  std::vector<CardPtr> PicksForDraw(const Hands::Hand& hand) const override;
  bool KeepsCardOnDraw(const Hands::Hand& hand, int position) const override;
  void HoldCard(int index, bool held) override;
  void BetChanged() override;

  void CheckMainHandForBonusAce();
  void SetupBonus();
  engine::Routine TriggerBonus(bool hasBeenPreviouslyTriggered);
  void UntriggerBonus();
  void CopyHandToSubsequentHands(int handIndex);
  engine::Routine HoldCardAfterHand(int handIndex, int cardIndex, bool held);
  engine::Routine TimeUntilNextHold();

protected:
  void DealDrawOutOfSight() override;

private:
  // What the reveal of a decided bonus draw shows of one hand.
  struct DecidedHand {
    const Hands::Hand* hand = nullptr;
    // The positions its draw replaced.
    std::vector<int> drawn;
    // Its bonus cards after the draw, when more than the hand before: it passes its cards on.
    int raisedBonusCards = 0;
    // The bonus cards it holds on itself and every later hand.
    std::vector<int> newHolds;
  };

  // Draws each hand in play in reveal order, passing cards on as the reveal would.
  void DecideBonusDraw();
  DecidedHand DrawOutOfSight(Hands::Hand& hand);
  const DecidedHand* DecidedFor(const Hands::Hand& hand) const;
  engine::Routine RevealDecidedHand(Hands::Hand& hand);
  engine::Routine PassBonusCardsOn(const Hands::Hand& hand, int bonusCards, const std::vector<int>& positions);
  int BonusCards(const Hands::Hand& hand, bool heldOnly) const;
  void GlowBonusCards(Hands::Hand& hand) const;
  static void Glow(Hands::Hand& hand, bool enable);
  // A bonus hand in play is shown; the others are hidden.
  static void ShowBonusHand(Hands::Hand& hand, bool shown);
  void SetWarning(float alpha);
  void ShowLogo(bool shown);
  void SetDrawClickable(bool clickable);
  // The main hands from handIndex, then the bonus hands after them, up to the bonus count.
  std::vector<Hands::Hand*> HandsFrom(int handIndex);
  bool countOverrunLogged_ = false;
  std::vector<DecidedHand> decided_;
};

}  // namespace TovasqueHigh
