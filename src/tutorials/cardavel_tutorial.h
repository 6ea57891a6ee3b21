#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "engine/routine.h"
#include "engine/tween.h"
#include "poker/core/card.h"
#include "poker/round/tutorial.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine
class CreditCounter;
class GameInterface;
enum class EvalType : int;

// The single-hand poker tutorial: an overlay over the game screen that plays two fixed hands
// (four aces, then three jacks) with real money: each deal takes the game's total bet, each win
// is paid from the active paytable, and the collect pays the tutorial award. The game screen
// starts it through GameInterface::ActivateTutorial and hides it again at the end. Its timed
// reveals are sequences stopped when the overlay goes away. Main thread only.
class CardavelTutorial : public Tutorial {
public:
  using Picture = std::shared_ptr<const engine::Sprite>;
  static constexpr int kCards = 5;
  // The panels, one shown at a time: deal, hold the aces and draw, the jacks, collect.
  static constexpr int kSteps = 4;

  // Scene data, not owned; the card taps of positions 1 to 4 call HoldCard1 .. HoldCard4.
  std::vector<engine::SceneObject*> Steps;
  int currentStep = 0;
  engine::Text* tutorialAwardLabel = nullptr;
  std::array<engine::SceneObject*, kCards> hold{};
  std::array<engine::SceneObject*, kCards> arrow{};
  std::array<engine::Image*, kCards> card{};
  Picture cardBack;
  engine::Text* instructionalText = nullptr;
  engine::SceneObject* dealArrow = nullptr;
  engine::Button* drawButtonStep2 = nullptr;
  engine::Button* dealButtonStep3 = nullptr;
  engine::Button* drawButtonStep3 = nullptr;
  int cardsHeld = 0;
  CreditCounter* winCounter = nullptr;
  engine::Button* collectButton = nullptr;
  engine::SceneObject* cardObjects = nullptr;
  engine::SceneObject* tableObjects = nullptr;
  engine::Button* dealButton1 = nullptr;
  engine::Button* drawButton1 = nullptr;
  engine::Image* cardBackObj = nullptr;  // optional
  // Seconds between two revealed cards.
  float DEAL_TIME = 0.1f;

  // The award label, with the award this run pays.
  void Start() override;
  void OnDisable() override;
  void StartTutorial() override;

  virtual void DealStep1();
  void HoldCard1() { HoldCard(1); }
  void HoldCard2() { HoldCard(2); }
  void HoldCard3() { HoldCard(3); }
  void HoldCard4() { HoldCard(4); }
  virtual void DrawStep2();
  virtual void DealStep3();
  virtual void DrawStep3();
  virtual void CompleteTutorial();

  void NextStep();
  void CheckAllCardsHeld();
  // Shows the balance on the screen's credits meter.
  void UpdateCredits() const;
  void OpenOffer();
  void CloseTutorial();

protected:
  // Holds the card at position (1 to 4) while its arrow shows; other taps do nothing.
  virtual void HoldCard(int position);

  // The screen's panel, found by the object name "UI"; null without one.
  static GameInterface* FindScreen();
  // Takes credits (at the denomination) when the balance covers them, as the hand's stake in
  // play until its win is paid; otherwise opens the out-of-coins dialog and takes nothing, so
  // the step can be tried again.
  static bool Charge(std::int32_t credits);
  // The pay of a category at the game's total bet, in credits.
  static std::int32_t PayAtTotalBet(EvalType eval);
  static std::int32_t TotalBet();
  static void Click();
  static void PlayRollup(float seconds);
  static void SetShown(engine::SceneObject* object, bool shown);
  static void SetShown(engine::Button* button, bool shown);
  static void SetInteractable(engine::Button* button, bool interactable);
  static Picture Face(Card::Ranks rank, Card::Suits suit);

  void ShowCard(int position, const Picture& picture) const;
  void ShowCardBacks(std::initializer_list<int> positions) const;
  void HideAllHolds() const;
  void HideAllArrows() const;
  void SetInstruction(const std::string& text) const;
  // Shows the win meter at 0 and counts it to win over seconds with the rollup sound.
  void CountWin(std::int64_t win, float seconds) const;
  // Pays a hand's win with the experience that comes with it, settling its stake, in one stored
  // transaction, and shows the new balance.
  void PayCoins(std::int64_t coins, int experience = 0) const;
  // Replaces the running reveal.
  engine::Sequence& NewSequence();
  // The aces dealt card by card, then the hold arrows and the next panel.
  void RevealFirstDeal(std::function<void()> alsoAtPrompt = nullptr);
  // The first draw's start: the king and the fourth ace revealed; the caller adds the win.
  engine::Sequence& BeginFirstDraw();
  // Five backs, no holds, no win, no deal arrow.
  void HideSecondHandsTable() const;
  // The jacks dealt card by card, then the hold arrows and the instruction.
  void RevealSecondDeal(const std::string& instruction, std::function<void()> alsoAtPrompt = nullptr);
  // The second draw's start: its three cards revealed; the caller adds the win.
  engine::Sequence& BeginSecondDraw();
  // After a second win at winAt: the experience point, then the collect panel.
  void FinishSecondDraw(engine::Sequence& reveal, float winAt);

  engine::Sequence sequence_;

private:
  void ShowAwardDue() const;
  engine::Routine OpenOfferLater();
  engine::Routine CloseTutorialLater();

  bool collected_ = false;
  std::vector<engine::Tween> fades_;
};
