#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "poker/core/card.h"

class State;

namespace Bellquist {

// A jackpot value in exact thousandths of a credit, written as invariant text ("120000",
// "80000.5"), never through a locale.
struct JackpotValue {
  std::int64_t thousandths = 0;

  static JackpotValue Credits(std::int64_t credits) { return {credits * 1000}; }
  // None for anything but an optional '-', digits and at most three decimals.
  static std::optional<JackpotValue> Parse(std::string_view text);
  std::string ToText() const;
  double ToDouble() const { return static_cast<double>(thousandths) / 1000.0; }
  friend bool operator==(JackpotValue, JackpotValue) = default;
};

class BellquistManager;

// The average denomination (coins per credit) of the games a jackpot counted.
class AverageDenominationTracker {
public:
  int cardID = 0;
  // 0 before the first counted game.
  double averageDenomination = 0;
  // Games counted after the first one.
  int TotalPlays = 0;
  engine::Event<double> onValueChanged;

  // Dollars per credit (100 coins make a dollar); what the manager, the save and analytics use.
  double AverageDenomination() const { return averageDenomination / 100.0; }
  void Count(int denomination);
  void Reset();
};

// One card's jackpot: it shrinks in stages with the games counted after the card's first mark.
class BellquistJackpot {
public:
  static constexpr int _startValue = 120000;
  static constexpr std::array<int, 5> DeductionValues{0, 40, 20, 10, 0};
  static constexpr std::array<int, 4> NumberOfGamesPerStage{2000, 3000, 6000, 7980};

  JackpotValue currentValue = JackpotValue::Credits(_startValue);
  int GamesPlayedAfterFirstWin = 0;
  AverageDenominationTracker denominationTracker;
  JackpotValue ValueDeductionPerGame{};
  // Raised on every value change and every change of the average.
  engine::Event<JackpotValue> onValueChanged;

  BellquistJackpot();
  // Counts one valid game at the current denomination; shrinks the value while active.
  void OnHandEval(bool active);
  void SetValue(JackpotValue value);
  void SetReductionAmount();
  static int GetCurrentStage(int gamesPlayed);
  void ResetJackpot();
};

// The squares of a card in target order, Ace first, Two last.
class BellquistTargetHands {
public:
  struct TargetHand {
    std::array<Card, 4> Cards;
    // BellquistManager::CardState.
    int State = 0;
    Card::Ranks GetRank() const { return Cards[0].Rank; }
  };

  static std::array<Card, 4> GetFourKindOfRank(Card::Ranks rank);
  static const std::array<TargetHand, 13>& TargetHands();
};

// The save record: ten items under lower-camel names, the same ten again under upper-camel names
// (written, never read). Made from the manager's current state.
struct BellquistSaveData {
  std::vector<int> Unlocked;
  int TotalGamesPlayedCardOne = 0;
  int TotalGamesPlayedCardTwo = 0;
  int GamesPlayedAfterFirst4KCardOne = 0;
  int GamesPlayedAfterFirst4KCardTwo = 0;
  std::string JackpotOneValue;
  std::string JackpotTwoValue;
  std::string AverageDenominationOne;
  std::string AverageDenominationTwo;
  bool FirstOpen = true;
};

struct BellquistData : BellquistSaveData {
  BellquistData();
};

void to_json(nlohmann::json& json, const BellquistData& data);
// Replaces only the lower-camel members the file holds.
void from_json(const nlohmann::json& json, BellquistData& data);

// The bingo card game: two cards of thirteen rank squares marked by natural fours of a kind drawn
// at the maximum bet, each with a shrinking jackpot. All state but the valid-game flag is
// class-wide and lives for the run; the enabled manager is Instance. Main thread only.
class BellquistManager : public engine::Component {
public:
  enum CardState : int { Locked = 0, CardOneUnlocked = 1, CardTwoUnlocked = 2 };
  using TargetHand = BellquistTargetHands::TargetHand;

  class BellquistJackpotManager {
  public:
    static constexpr int StartingValue = 120000;
    std::array<BellquistJackpot, 2> jackpots;

    BellquistJackpot& For(CardState card) { return jackpots[card == CardTwoUnlocked ? 1 : 0]; }
    void OnGamePlayed();
  };

  static constexpr const char* SaveFileName = "BellquistSaveDataNew";
  static constexpr const char* LegacySaveFileName = "BellquistSaveData";

  static BellquistManager* Instance() { return instance_; }
  static inline CardState CardWin = Locked;
  static inline std::vector<TargetHand> TargetHands;
  static inline BellquistJackpotManager JackpotManager;
  static inline bool _cardAActive = false;
  static inline bool CardBActive = false;
  static inline bool _cardAComplete = false;
  static inline bool _cardBComplete = false;
  static inline bool _firstOpen = true;

  static inline engine::Event<const TargetHand&, bool> OnItemUnlocked;
  static inline engine::Event<JackpotValue, JackpotValue> OnSaveDataLoaded;
  static inline engine::Event<JackpotValue> OnJackpotOneUpdated;
  static inline engine::Event<JackpotValue> OnJackpotTwoUpdated;
  static inline engine::Event<> OnCardCompleted;
  static inline engine::Event<> OnCardsReset;

  // The current game was dealt at the maximum bet.
  bool wasValidGamePlayed = false;

  static bool Enabled();
  static bool IsDrawState();
  static std::vector<TargetHand*> GetTargetHandsExcludingCompleted();
  static bool IsCompleted(CardState card);
  static int GetStartingValue() { return BellquistJackpotManager::StartingValue; }

  static void Save();
  // Reads the save file (a missing file leaves the state as it is) and applies it.
  static void Load();
  // Applies a record; false (nothing changes, logged) for states outside 0-2 or negative counts.
  static bool SaveDataLoaded(const BellquistSaveData& data);
  static std::string SavePath();

  static JackpotValue GetWinAmount(CardState card);
  static int GetTotalPlays(CardState card);
  static int GetGamesPlayedAfterFirst4K(CardState card);
  static double GetAverageDenom(CardState card);
  static std::int64_t GetWinCoins(CardState card);

  // Pays a complete card once; anything else is logged and ignored.
  static void CollectWin(CardState card);
  static void ResetCardOne();
  static void ResetAll();
  static void OpenTutorial();

  // The squares a drawn hand marks; announces a card it completes.
  static void MarkHand(const std::vector<CardPtr>& cards);
  static void UnlockBellquistItem(TargetHand& square);

  static const char* StateName(int state);
  static void ResetForTests();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

private:
  static void EnsureTargetHands();
  static void CardCompleted(CardState card);
  static void Reset();
  void OnStateBegins(State* state);
  void OnGameMenuChanged(bool open);
  engine::Routine WaitForDealer();
  static void EnsureForwarding();

  static inline BellquistManager* instance_ = nullptr;
  engine::Subscription stateBegins_;
  engine::Subscription gameMenu_;
  std::vector<engine::Subscription> handEvals_;
  engine::Subscription jackpotOne_;
  engine::Subscription jackpotTwo_;
};

}  // namespace Bellquist
