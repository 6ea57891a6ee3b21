#pragma once

#include <memory>

#include "poker/core/card.h"
#include "poker/games/reels/spin_hand.h"

class MirevaleHandInterface;

// The placeholder shown on reel 4 while the bonus card is revealed; it never enters a pack.
class MirevaleCard : public Card {};

// A reel hand that hand 0 of a triggered round deals from the bonus deck. While UseBonusPack is
// set, every card the hand takes or returns goes through that deck instead of its own pack.
class MirevaleHand : public SpinHand {
public:
  std::unique_ptr<::Pack> BonusPack;
  bool UseBonusPack = false;

  CardPtr DealCard(int index, bool playAudio) override;
  CardPtr DealCardInBackground(int index) override;
  void ReturnAllCardsToPack() override;
  void ReturnCardToPack(int index) override;

  ::Pack* GetActivePack() const { return UseBonusPack && BonusPack ? BonusPack.get() : Pack.get(); }
  // Only hand 0 deals from the bonus deck; the others keep their own packs.
  void SetBonusPack(std::unique_ptr<::Pack> pack);
  void ClearBonusPack();
  // Spins the placeholder onto reel 4; position 4's card goes back to the active pack.
  void DealMirevale();
  // The active pack's first card takes the placeholder's place, shown at once without a spin.
  void ReplaceMirevaleWithRealCard();
  // Exchanges the card at index for the one of card's code from this hand's deck; a held
  // card's replacement is held and shown on every row.
  void SwapCard(int index, const Card& card);
  MirevaleHandInterface* Interface() const;

private:
  // Runs the reel hand's own step with the active pack standing in for the hand's pack.
  template <typename Step>
  auto WithActivePack(Step step);

  bool packsSwapped_ = false;
};
