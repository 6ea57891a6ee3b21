/*
 * Keeps the pack in one vector whose front part, up to next_, has already been dealt, and marks
 * each card inside with the address of its pack. Add and Contains trust that mark instead of
 * searching, so every way in or out of the vector has to keep it right, moves of the whole pack
 * included.
 */
#include "poker/core/pack.h"

#include <algorithm>
#include <utility>

#include "engine/random.h"
#include "shell/log_manager.h"

namespace {

// Room for a full pack and the cards of many rounds given back before the dealt slots are
// dropped, which moves every card.
constexpr std::size_t kInitialRoom = 256;

}  // namespace

Pack::Pack(bool addJoker) {
  cards_.reserve(kInitialRoom);
  for (int eval = 0; eval < 52; ++eval) cards_.push_back(CreateCard(eval));
  if (addJoker) cards_.push_back(CreateCard(Card::JOKER_EVAL));
  MarkAll();
}

Pack::Pack(std::vector<CardPtr> cards) : cards_(std::move(cards)) { MarkAll(); }

// The cards still carry the old pack's address and need new marks. The source restarts at 0, since
// an offset left beyond its emptied vector would break Live.
Pack::Pack(Pack&& other) noexcept : cards_(std::move(other.cards_)), next_(std::exchange(other.next_, 0)) {
  other.cards_.clear();
  MarkAll();
}

Pack& Pack::operator=(Pack&& other) noexcept {
  if (this == &other) return *this;
  // This has to happen while cards_ still holds the old cards. One that is also held elsewhere
  // could otherwise keep the mark of a pack it has left.
  UnmarkAll();
  cards_ = std::move(other.cards_);
  next_ = std::exchange(other.next_, 0);
  other.cards_.clear();
  MarkAll();
  return *this;
}

Pack::~Pack() { UnmarkAll(); }

void Pack::MarkAll() {
  for (const CardPtr& card : Live())
    if (card) Mark(card);
}

void Pack::UnmarkAll() {
  for (const CardPtr& card : Live()) Unmark(card);
}

void Pack::Compact() {
  cards_.erase(cards_.begin(), cards_.begin() + static_cast<std::ptrdiff_t>(next_));
  next_ = 0;
}

CardPtr Pack::CreateCard(int eval) { return std::make_shared<Card>(eval); }

// Only the cards still in the pack are shuffled; the dealt slots hold null and must stay in front.
void Pack::Shuffle() { engine::Random::Shuffle(Live()); }

CardPtr Pack::Remove(std::size_t index) {
  CardPtr card = std::move(cards_[index]);
  Unmark(card);
  // Close the gap from whichever side has fewer cards to move.
  if (index - next_ < cards_.size() - index) {
    std::move_backward(cards_.begin() + static_cast<std::ptrdiff_t>(next_),
                       cards_.begin() + static_cast<std::ptrdiff_t>(index),
                       cards_.begin() + static_cast<std::ptrdiff_t>(index) + 1);
    ++next_;
  } else {
    cards_.erase(cards_.begin() + static_cast<std::ptrdiff_t>(index));
  }
  if (next_ == cards_.size()) {
    cards_.clear();
    next_ = 0;
  }
  return card;
}

CardPtr Pack::DealFromEmpty() const {
  LogManager::LogError("Deal from an empty pack.");
  return nullptr;
}

CardPtr Pack::Peek() const { return Cards().empty() ? nullptr : Cards().front(); }

CardPtr Pack::FindMatchingCard(const Card& card) {
  const std::span<const CardPtr> cards = Cards();
  const auto it = std::find_if(cards.begin(), cards.end(),
                               [&card](const CardPtr& c) { return c && c->Eval == card.Eval; });
  if (it == cards.end()) return nullptr;
  // The search counts from the first undealt card, while Remove expects an index into the whole
  // vector.
  return Remove(next_ + static_cast<std::size_t>(it - cards.begin()));
}

Pack Pack::Clone() const {
  std::vector<CardPtr> cards;
  cards.reserve(Cards().size());
  // Only the code is passed on, so the copies start without holds.
  for (const auto& card : Cards()) cards.push_back(CreateCard(card->Eval));
  return Pack(std::move(cards));
}
