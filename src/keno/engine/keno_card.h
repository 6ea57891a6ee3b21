#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "keno/engine/keno_save_handler.h"

// One keno card: 80 numbers with picked, drawn and hit flags, and the card's bet. Cards are
// plain data owned by the game's card array; a pick or hit change reaches the game through the
// two callbacks the cards controller hands in. Titles derive their own cards and values.
class KenoCard {
public:
  using PicksCallback = std::function<void()>;
  using HitsCallback = std::function<void(KenoCard&)>;

  class KenoCardValue {
  public:
    explicit KenoCardValue(int number) : Number(number) {}
    explicit KenoCardValue(const KenoSaveHandler::KenoCardValueSaveData& saved)
        : Number(saved.Number()), IsPicked(saved.IsPicked()) {}
    virtual ~KenoCardValue() = default;

    int Number = 0;
    bool IsPicked = false;
    bool IsDrawn = false;
    bool IsHit = false;

    void SetPicked(bool picked, bool silent);
    // Drawing a picked value hits it (and calls the hits callback); false leaves IsHit alone.
    void SetDrawn(bool drawn);
    // Titles use it for extra bonus numbers.
    void SetHit(bool hit);
    void ClearLastGame();
    void ResetPick() { IsPicked = false; }
    KenoSaveHandler::KenoCardValueSaveData GetSaveData() const { return {Number, IsPicked}; }

  private:
    friend class KenoCard;
    // The card whose callbacks a pick or hit change calls; none until a card adopts the value.
    KenoCard* owner_ = nullptr;
  };

  static constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRST";
  static constexpr int kMaxCards = 20;

  // An empty card, for derived classes that build their own values.
  KenoCard() = default;
  // length values; with a saved card each value takes the saved number and mark at its place.
  KenoCard(int index, const KenoSaveHandler::KenoCardSaveData* saved, int length);
  virtual ~KenoCard() = default;
  KenoCard(const KenoCard&) = delete;
  KenoCard& operator=(const KenoCard&) = delete;

  int Index = 0;
  std::vector<std::unique_ptr<KenoCardValue>> Values;
  int Bet = 0;
  bool HasBetChanged = false;
  PicksCallback OnPicksChanged;
  HitsCallback OnHitsChanged;

  int Picked() const;
  int Hits() const;
  bool IsEnabled() const { return Bet > 0; }
  // In credits at the card's own bet, with the running game's multiplier.
  virtual int Winnings() const;
  // What Winnings will be once the card has that many hits, the game's multiplier being
  // multiplier: a round's win known before its draw shows it.
  virtual int WinningsFor(int hits, int multiplier) const;
  // The picked values whose numbers are among numbers.
  int HitsAmong(std::span<const int> numbers) const;
  virtual std::string WinningsText() const;
  // None (logged) when the card has no value with that number.
  KenoCardValue* GetBoardValue(int number) const;
  virtual int GetWinForHits(int picks, int hits, int bet) const;

  // Clears drawn and hit flags, then calls the hits callback once.
  void ClearLastGame();
  // HasBetChanged is only ever set here, never cleared.
  void SetBet(int bet, bool markChanged);
  void SetBetChanged(bool changed) { HasBetChanged = changed; }
  // Marks numPicks distinct random values (engine random source), calling the picks callback
  // once at the end. numPicks must not exceed the number of values.
  void QuickPick(int numPicks);
  // No callback.
  void ClearPicks();
  KenoSaveHandler::KenoCardSaveData GetSaveData() const;
  std::string GetLetterIdentifier() const;

protected:
  // A value's pick and hit changes call this card's callbacks.
  void Adopt(KenoCardValue& value) { value.owner_ = this; }

private:
  void RaisePicksChanged() const;
  void RaiseHitsChanged();
  // True while value i holds number i + 1, so lookups need no search.
  bool ordered_ = false;
};
