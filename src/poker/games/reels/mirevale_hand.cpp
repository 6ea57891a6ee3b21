/*
 * Sends a reel hand's dealing and returning through a second pack while a bonus pack is in use.
 * The overrides wrap the SpinHand steps, and the two pack members trade contents for the length of
 * a step. Placing, replacing and swapping the bonus card change the slot directly and then tell
 * the display. ReplaceMirevaleWithRealCard needs the placeholder that DealMirevale put in slot 4.
 */
#include "poker/games/reels/mirevale_hand.h"

#include <fmt/format.h>

#include "poker/games/reels/mirevale_views.h"
#include "poker/games/reels/spin_hand_interface.h"
#include "shell/log_manager.h"

// While step runs, Pack and BonusPack hold each other's deck. GetActivePack would then name the
// wrong one, and setting or clearing the bonus pack would hit the hand's own deck.
template <typename Step>
auto MirevaleHand::WithActivePack(Step step) {
  // The reel hand's steps call each other (a deal returns the slot's card first): only the
  // outermost one swaps, or an inner one would swap the packs back.
  const bool swap = UseBonusPack && BonusPack && !packsSwapped_;
  if (swap) {
    std::swap(Pack, BonusPack);
    packsSwapped_ = true;
  }
  // A destructor swaps back, so it also happens when step throws, and after the return value is
  // made.
  struct Restore {
    MirevaleHand& hand;
    bool swapped;
    ~Restore() {
      if (!swapped) return;
      std::swap(hand.Pack, hand.BonusPack);
      hand.packsSwapped_ = false;
    }
  } restore{*this, swap};
  return step();
}

CardPtr MirevaleHand::DealCard(int index, bool playAudio) {
  return WithActivePack([&] { return SpinHand::DealCard(index, playAudio); });
}

CardPtr MirevaleHand::DealCardInBackground(int index) {
  return WithActivePack([&] { return SpinHand::DealCardInBackground(index); });
}

void MirevaleHand::ReturnAllCardsToPack() {
  WithActivePack([&] { SpinHand::ReturnAllCardsToPack(); });
}

void MirevaleHand::ReturnCardToPack(int index) {
  if (index < 0 || index >= static_cast<int>(Cards.size())) return;
  CardPtr& slot = Cards[static_cast<std::size_t>(index)];
  // The placeholder belongs to no pack: it is dropped, not returned.
  if (dynamic_cast<const MirevaleCard*>(slot.get())) {
    slot = nullptr;
    return;
  }
  WithActivePack([&] { SpinHand::ReturnCardToPack(index); });
}

void MirevaleHand::SetBonusPack(std::unique_ptr<::Pack> pack) {
  // Other hands store the pack too but leave the flag false, so Index must be set before this
  // call.
  BonusPack = std::move(pack);
  UseBonusPack = Index == 0;
}

void MirevaleHand::ClearBonusPack() {
  BonusPack = nullptr;
  UseBonusPack = false;
}

MirevaleHandInterface* MirevaleHand::Interface() const {
  // Null when the display is of another type, so callers test the result.
  return dynamic_cast<MirevaleHandInterface*>(Hands::Hand::Interface);
}

void MirevaleHand::DealMirevale() {
  if (Cards.size() < 5) return;
  auto placeholder = std::make_shared<MirevaleCard>();
  // Comes before the slot is overwritten, or the old card would be missing from its pack; an
  // earlier placeholder is just dropped.
  ReturnCardToPack(4);
  Cards[4] = placeholder;
  StartDealSpin(4, placeholder);
}

void MirevaleHand::ReplaceMirevaleWithRealCard() {
  ::Pack* pack = GetActivePack();
  if (Cards.size() < 5 || !dynamic_cast<const MirevaleCard*>(Cards[4].get()) || !pack) {
    LogManager::LogError("MV not set");
    return;
  }
  CardPtr card = pack->Deal();
  // With no card to deal, the placeholder stays in the slot.
  if (!card) return;
  Cards[4] = card;
  if (MirevaleHandInterface* view = Interface()) view->SetVisibleCardSprite(4, card);
}

// The pack is picked by Index, not by UseBonusPack: hand 0 without a bonus pack logs an error and
// keeps its card.
void MirevaleHand::SwapCard(int index, const Card& card) {
  ::Pack* pack = Index == 0 ? BonusPack.get() : Pack.get();
  if (!pack) {
    LogManager::LogError(fmt::format("Pack not found at hand {0}", Index));
    return;
  }
  if (index < 0 || index >= static_cast<int>(Cards.size())) return;
  CardPtr fresh = pack->FindMatchingCard(card);
  if (!fresh) return;
  CardPtr old = Cards[static_cast<std::size_t>(index)];
  // Read before Hold(false) below clears the state on the old card.
  const bool held = old && old->Held;
  Cards[static_cast<std::size_t>(index)] = fresh;
  if (old) {
    old->Hold(false);
    pack->Add(old);
  }
  if (held) HoldCard(index, true);
  if (MirevaleHandInterface* view = Interface()) {
    if (held) view->SetAllCardSprites(4, fresh);
    else view->SetVisibleCardSprite(4, fresh);
  }
}
