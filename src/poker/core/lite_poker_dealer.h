#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "poker/core/lite_hand.h"
#include "poker/core/paytable.h"
#include "poker/core/poker_stoplight.h"

namespace Lite {

// A dealer without a screen: deals hand 0, lets the hold chooser pick the holds, copies the
// deal to the other hands, draws each hand from its own pack, evaluates and pays them.
class PokerDealer : public engine::Component {
public:
  // Five card codes and the schedule's family to the cards to hold, first card first.
  using HoldChooser =
      std::function<std::array<bool, 5>(const std::array<int, 5>& cards, Paytable::Family family)>;
  using HandsDealt = engine::Event<const std::vector<Hand>&>;

  static inline HandsDealt handsDealt;

  std::vector<Hand> Hands;
  // Not owned; set before Start, which decides whether the packs carry the joker.
  Paytable* paytable = nullptr;
  // The hold advisor unless a caller replaces it; holds nothing when cleared.
  HoldChooser holdChooser = poker::PokerStoplight::GetBestHoldPattern;

  static PokerDealer* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Initialise(int numHands);
  void SetBetPerHand(int bet);
  Paytable::Family PaytableFamily() const;
  // Plays one game; sorted moves the held cards of hand 0 to the front, in dealt order.
  void Deal(bool sorted);

  void ResetHands();
  void QueryStoplight(bool sorted);
  void CopyCardsToOtherHands();
  void Draw();
  void Evaluate();
  void CalculateWins();
  void Complete();

private:
  static inline PokerDealer* instance_ = nullptr;
};

}  // namespace Lite
