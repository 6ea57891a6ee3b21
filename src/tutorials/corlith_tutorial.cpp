#include "tutorials/corlith_tutorial.h"

#include <memory>
#include <string>

#include "shell/log_manager.h"

namespace {

std::vector<CardPtr> ToCards(const std::vector<int>& codes) {
  std::vector<CardPtr> cards;
  cards.reserve(codes.size());
  for (int code : codes) cards.push_back(std::make_shared<Card>(code));
  return cards;
}

}  // namespace

std::vector<CardPtr> CorlithTutorial::GetTutorialCards(int handIndex) {
  const CorlithTutorial* tutorial = instance_;
  if (!tutorial) {
    LogManager::LogError("No hundred-hand tutorial is running.");
    return {};
  }
  if (tutorial->step == Step::Deal) return ToCards(tutorial->dealCards);
  if (tutorial->step == Step::Draw && handIndex >= 0 &&
      handIndex < static_cast<int>(tutorial->drawCards.size()))
    return ToCards(tutorial->drawCards[static_cast<std::size_t>(handIndex)]);
  LogManager::LogError("The tutorial has no cards for hand " + std::to_string(handIndex) + " at this step.");
  return {};
}
