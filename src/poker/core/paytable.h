#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "poker/core/bet_limits.h"
#include "poker/core/card.h"
#include "poker/core/eval_type.h"
#include "poker/core/paytable_item.h"
#include "poker/core/wild_card.h"
#include "shell/poker_game_type.h"

class PaytableOverrides;

// One pay schedule of a video poker game: which categories pay, in which order they are tested,
// what each pays, and which cards are wild. Rows are scene data in pay order, top award first.
class Paytable : public engine::Component {
public:
  // The pay schedule. Values are stored data and do not follow the names' order;
  // F12SFO and F6SF3 are one value.
  enum Family : int {
    F0SF0 = 0,
    F0SF1 = 1,
    F0SF2 = 2,
    F0SF3 = 3,
    F0SF4 = 4,
    F0SF5 = 5,
    F0SF200 = 6,
    F1SF0 = 7,
    F1SF1 = 8,
    F1SF2 = 9,
    F1SF10 = 10,
    F1SF11 = 11,
    F1SF200 = 12,
    F2SF0 = 13,
    F2SF1 = 14,
    F2SF2 = 15,
    F2SF3 = 16,
    F2SF4 = 17,
    F2SF5 = 18,
    F2SF200 = 19,
    F3SF0 = 20,
    F3SF1 = 21,
    F3SF2 = 22,
    F3SF3 = 23,
    F3SF4 = 24,
    F3SF6 = 25,
    F3SF7 = 26,
    F3SF8 = 27,
    F3SF9 = 28,
    F3SF11 = 29,
    F3SF200 = 30,
    F3SF300 = 31,
    F4SF0 = 32,
    F4SF1 = 33,
    F4SF2 = 34,
    F4SF3 = 35,
    F4SF4 = 36,
    F4SF5 = 37,
    F4SF6 = 38,
    F4SF200 = 39,
    F4SF300 = 40,
    F4SF222 = 41,
    F7SF1 = 42,
    F9SF1 = 43,
    F9SF2 = 44,
    F10SF1 = 45,
    F12SF1 = 46,
    F5SF1 = 47,
    F8SF0 = 48,
    F11SF1 = 49,
    F13SF1 = 50,
    F100SF1 = 51,
    F104SF1 = 52,
    F105SF3 = 53,
    F106SF0 = 54,
    F108SF0 = 55,
    F110SF1 = 56,
    F111SF0 = 57,
    F112SF1 = 58,
    F113SF1 = 59,
    F114SF0 = 60,
    F116SF0 = 61,
    F6SF0 = 62,
    F7SF0 = 63,
    F10SF0 = 64,
    F8SF9 = 65,
    F181SF0 = 66,
    F182SF1 = 67,
    F183SF1 = 68,
    F184SF1 = 69,
    F189SF1 = 70,
    F187SF0 = 71,
    F1810SF0 = 72,
    F10SF2 = 73,
    F9SF3 = 74,
    F8SF5 = 75,
    F12SFO = 76,
    F6SF3 = 76,
    F7SF2 = 77,
    F9SF4 = 78,
    F11SF2 = 79,
    F12SF2 = 80,
    F13SF2 = 81,
    F100SF2 = 82,
    F104SF2 = 83,
    F105SF4 = 84,
    F111SF2 = 85,
    F112SF2 = 86,
    F114SF1 = 87,
    F116SF2 = 88,
    F113SF3 = 89,
    F5SF2 = 90,
  };
  static constexpr int kFamilyValueCount = 91;

  // The game type; keys game-type configurations and per-type settings elsewhere.
  using FamilyType = PokerGameType::Type;
  static constexpr FamilyType JacksBetter = PokerGameType::JacksBetter;
  static constexpr FamilyType Bonus = PokerGameType::Bonus;
  static constexpr FamilyType BonusDeluxe = PokerGameType::BonusDeluxe;
  static constexpr FamilyType DoubleBonus = PokerGameType::DoubleBonus;
  static constexpr FamilyType DoubleDoubleBonus = PokerGameType::DoubleDoubleBonus;
  static constexpr FamilyType TripleDoubleBonus = PokerGameType::TripleDoubleBonus;
  static constexpr FamilyType DeucesWild = PokerGameType::DeucesWild;
  static constexpr FamilyType DeucesWildBonus = PokerGameType::DeucesWildBonus;
  static constexpr FamilyType SuperDoubleDoubleBonus = PokerGameType::SuperDoubleDoubleBonus;
  static constexpr FamilyType TripleTripleBonus = PokerGameType::TripleTripleBonus;
  static constexpr FamilyType WhiteHotAces = PokerGameType::WhiteHotAces;
  static constexpr FamilyType DeucesWildDoubleBonus = PokerGameType::DeucesWildDoubleBonus;
  static constexpr FamilyType DeucesWildSuperBonus = PokerGameType::DeucesWildSuperBonus;
  static constexpr FamilyType SuperAcesBonus = PokerGameType::SuperAcesBonus;
  static constexpr FamilyType JokerPokerKB = PokerGameType::JokerPokerKB;
  static constexpr FamilyType JokerPoker2P = PokerGameType::JokerPoker2P;
  static constexpr FamilyType JokerPoker2PAC = PokerGameType::JokerPoker2PAC;
  static constexpr FamilyType AcesAndFaces = PokerGameType::AcesAndFaces;
  static constexpr FamilyType RoyalAcesBonus = PokerGameType::RoyalAcesBonus;
  static constexpr FamilyType LooseDeuces = PokerGameType::LooseDeuces;
  static constexpr FamilyType TripleBonus = PokerGameType::TripleBonus;
  static constexpr FamilyType BlackJackBonus = PokerGameType::BlackJackBonus;
  static constexpr FamilyType SuperDoubleBonus = PokerGameType::SuperDoubleBonus;
  static constexpr FamilyType USA = PokerGameType::USA;
  static constexpr FamilyType TripleBonusPlus = PokerGameType::TripleBonusPlus;
  static constexpr int kFamilyTypeCount = PokerGameType::kTypeCount;

  Family family = F0SF0;
  // Overwritten at creation of the owning controller by its configuration's type.
  FamilyType familyType = JacksBetter;
  std::vector<WildCard> wilds;
  std::vector<PaytableItem> paytableItems;
  // Source of the maximum bets; the screen's bet manager. Not owned; may be null.
  const BetLimits* betLimits = nullptr;

  void Awake() override;
  void Start() override;

  // The codes of `wilds`, in the same order; built at creation (or by RebuildWilds).
  const std::vector<int>& Wilds() const { return wildCodes_; }
  void RebuildWilds();
  PaytableOverrides* PayOverrides() const { return payOverrides_; }
  void SetOverrides(PaytableOverrides* overrides) { payOverrides_ = overrides; }

  // Rows whose maxBetPay is 0 get the pay at the bet limits' maximum bet per hand.
  void SetMaxBets();
  const PaytableItem* GetItem(EvalType eval) const;
  int GetSingleCreditPayForEval(EvalType eval) const;
  // Pay in credits at a bet of betFactor coins: an override for that exact bet, else bet x pay.
  // Saturates at the int32 range rather than wrapping.
  int CalculateWin(EvalType eval, int betFactor) const;
  // Pay at the per-hand maximum bet; the flag only selects this form. The override for the
  // maximum total bet applies only while that is the bet placed (bonus bets included).
  int CalculateWin(EvalType eval, bool maxBet) const;
  // Pay at the maximum total bet, whatever the bet placed: its override, else the row's
  // maximum-bet pay; 0 without a row.
  int MaximumTotalBetPay(EvalType eval) const;
  // Row position counted from the last row; -1 when absent.
  int GetIndexOf(EvalType eval) const;
  // The first row's category; None for a paytable without rows.
  EvalType TopAward() const;
  bool IsWild() const { return IsWildFamily(family); }
  bool HasJoker() const { return HasJokerFamily(family); }
  bool CardIsWild(const Card& card) const;

  static bool IsWildFamily(Family family);
  static bool HasJokerFamily(Family family);
  static std::string GetFamilyTypeString(int familyType);
  // The member name ("JacksBetter"), as logs write a game type; empty outside the enumeration.
  static std::string FamilyTypeName(FamilyType type);
  // The family's name ("F0SF0"); value 76 reads as F6SF3. Empty for values outside 0-90.
  static std::string GetFamilyName(int family);
  // Accepts every name, both spellings of 76 included.
  static std::optional<Family> ParseFamily(const std::string& name);

private:
  std::optional<int> MaximumTotalBetOverride(EvalType eval) const;
  std::vector<int> wildCodes_;
  PaytableOverrides* payOverrides_ = nullptr;
};
