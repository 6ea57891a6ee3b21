#include "poker/core/pack.h"

#include <algorithm>

#include "shell/log_manager.h"
#include "shell/utilities.h"

Pack::Pack(bool addJoker) {
  Cards.reserve(53);
  for (int eval = 0; eval < 52; ++eval) Cards.push_back(CreateCard(eval));
  if (addJoker) Cards.push_back(CreateCard(Card::JOKER_EVAL));
}

Pack::Pack(std::vector<CardPtr> cards) : Cards(std::move(cards)) {}

CardPtr Pack::CreateCard(int eval) { return std::make_shared<Card>(eval); }

void Pack::Shuffle() { Utilities::Shuffle(Cards); }

CardPtr Pack::Deal() {
  if (Cards.empty()) {
    LogManager::LogError("Deal from an empty pack.");
    return nullptr;
  }
  CardPtr card = std::move(Cards.front());
  Cards.erase(Cards.begin());
  return card;
}

CardPtr Pack::Peek() const { return Cards.empty() ? nullptr : Cards.front(); }

CardPtr Pack::FindMatchingCard(const Card& card) {
  const auto it = std::find_if(Cards.begin(), Cards.end(),
                               [&card](const CardPtr& c) { return c && c->Eval == card.Eval; });
  if (it == Cards.end()) return nullptr;
  CardPtr found = std::move(*it);
  Cards.erase(it);
  return found;
}

void Pack::Add(CardPtr card) {
  // A card object in two places at once would be dealt twice.
  if (!card || Contains(card)) return;
  Cards.push_back(std::move(card));
}

Pack Pack::Clone() const {
  std::vector<CardPtr> cards;
  cards.reserve(Cards.size());
  for (const auto& card : Cards) cards.push_back(CreateCard(card->Eval));
  return Pack(std::move(cards));
}

bool Pack::Contains(const CardPtr& card) const {
  return std::find(Cards.begin(), Cards.end(), card) != Cards.end();
}
