/*
 * Keeps the marks of one card and counts picks, hits and winnings from them on each call, so there
 * is no stored total to update. A value reports its changes to the card that adopted it, and the
 * card calls the callbacks that are set. Quick pick and the clearing of a game change the values
 * quietly and call back once at the end.
 */
#include "keno/engine/keno_card.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/random.h"
#include "keno/engine/keno_win_helper.h"
#include "shell/log_manager.h"

void KenoCard::KenoCardValue::SetPicked(bool picked, bool silent) {
  IsPicked = picked;
  if (!silent && owner_) owner_->RaisePicksChanged();
}

void KenoCard::KenoCardValue::SetDrawn(bool drawn) {
  IsDrawn = drawn;
  // A hit needs the mark to be there first: marking a number after it was drawn does not set
  // IsHit.
  if (drawn && IsPicked) {
    IsHit = true;
    if (owner_) owner_->RaiseHitsChanged();
  }
}

void KenoCard::KenoCardValue::SetHit(bool hit) {
  IsHit = hit;
  if (owner_) owner_->RaiseHitsChanged();
}

void KenoCard::KenoCardValue::ClearLastGame() {
  IsDrawn = false;
  IsHit = false;
}

KenoCard::KenoCard(int index, const KenoSaveHandler::KenoCardSaveData* saved, int length) : Index(index) {
  Values.reserve(static_cast<std::size_t>(length));
  ordered_ = true;
  const auto* savedValues = saved ? &saved->Values() : nullptr;
  for (int i = 0; i < length; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // A saved list may be shorter than the card: with 3 saved values and a length of 80, places 4
    // to 80 get their own numbers, unmarked.
    auto value = savedValues && at < savedValues->size() ? std::make_unique<KenoCardValue>((*savedValues)[at])
                                                         : std::make_unique<KenoCardValue>(i + 1);
    // One saved number out of place turns this off for the whole card, and lookups then search.
    ordered_ = ordered_ && value->Number == i + 1;
    Adopt(*value);
    Values.push_back(std::move(value));
  }
}

void KenoCard::RaisePicksChanged() const {
  if (OnPicksChanged) OnPicksChanged();
}

void KenoCard::RaiseHitsChanged() {
  if (OnHitsChanged) OnHitsChanged(*this);
}

int KenoCard::Picked() const {
  return static_cast<int>(std::count_if(Values.begin(), Values.end(), [](const auto& v) { return v->IsPicked; }));
}

int KenoCard::Hits() const {
  // Both flags are needed, so a hit set on an unmarked value does not count.
  return static_cast<int>(
      std::count_if(Values.begin(), Values.end(), [](const auto& v) { return v->IsPicked && v->IsHit; }));
}

int KenoCard::Winnings() const { return KenoWinHelper::CalculateWinnings(*this, Bet); }

int KenoCard::WinningsFor(int hits, int multiplier) const {
  return KenoWinHelper::CalculateWinnings(Picked(), hits, Bet, multiplier);
}

int KenoCard::HitsAmong(std::span<const int> numbers) const {
  // Counts values, not entries of numbers, so a number listed twice counts once.
  return static_cast<int>(std::count_if(Values.begin(), Values.end(), [&numbers](const auto& value) {
    return value->IsPicked && std::find(numbers.begin(), numbers.end(), value->Number) != numbers.end();
  }));
}

std::string KenoCard::WinningsText() const { return KenoWinHelper::CalculateWinningsText(*this, Bet); }

KenoCard::KenoCardValue* KenoCard::GetBoardValue(int number) const {
  if (ordered_ && number >= 1 && number <= static_cast<int>(Values.size()))
    return Values[static_cast<std::size_t>(number - 1)].get();
  // Cards made with the default constructor also come here, as ordered_ starts false and only the
  // other constructor sets it.
  if (!ordered_)
    for (const auto& value : Values)
      if (value->Number == number) return value.get();
  LogManager::LogError(fmt::format("Data for {0} not set.", number));
  return nullptr;
}

int KenoCard::GetWinForHits(int picks, int hits, int bet) const {
  return KenoWinHelper::CalculateWinnings(picks, hits, bet);
}

void KenoCard::ClearLastGame() {
  for (const auto& value : Values) value->ClearLastGame();
  RaiseHitsChanged();
}

void KenoCard::SetBet(int bet, bool markChanged) {
  Bet = bet;
  if (markChanged) HasBetChanged = true;
}

void KenoCard::QuickPick(int numPicks) {
  ClearPicks();
  const int count = static_cast<int>(Values.size());
  // With more picks than values the loop below would never find an unmarked one and would not end.
  numPicks = std::min(numPicks, count);
  for (int picked = 0; picked < numPicks; ++picked) {
    // Draws again while it lands on a marked value, so each pass adds one new mark.
    int at = engine::Random::Range(0, count);
    while (Values[static_cast<std::size_t>(at)]->IsPicked) at = engine::Random::Range(0, count);
    Values[static_cast<std::size_t>(at)]->SetPicked(true, true);
  }
  RaisePicksChanged();
}

void KenoCard::ClearPicks() {
  for (const auto& value : Values) value->ResetPick();
}

KenoSaveHandler::KenoCardSaveData KenoCard::GetSaveData() const {
  KenoSaveHandler::KenoCardSaveData data;
  data._values.reserve(Values.size());
  for (const auto& value : Values) data._values.push_back(value->GetSaveData());
  return data;
}

std::string KenoCard::GetLetterIdentifier() const {
  // Index 0 gives A and 19 gives T; 20 or a negative index gives an empty string.
  if (Index < 0 || Index >= kMaxCards) return {};
  return std::string(1, kLetters[Index]);
}
