/*
 * Keeps the rules, jackpots and save of a bingo game with two cards laid over one list of thirteen
 * rank squares. A square's State rises with each natural four of a kind: the first mark fills card
 * A, the second card B. Evaluated hands reach MarkHand, while the round's Deal and Idle states
 * decide when a game counts against the jackpots. CollectWin pays a complete card and Reset moves
 * card B into card A's place. The cards and jackpots are static and outlive the component, and
 * changes are followed by a Save.
 */
#include "lobby/bingo_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "economy/achievement_tracker.h"
#include "economy/credit_manager.h"
#include "engine/parse_number.h"
#include "engine/paths.h"
#include "engine/stored_settings.h"
#include "lobby/bingo_dialogs.h"
#include "lobby/game_menu.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/bet_manager.h"
#include "poker/round/deal.h"
#include "poker/round/dealer.h"
#include "poker/round/draw.h"
#include "poker/round/hand.h"
#include "poker/round/idle.h"
#include "poker/round/state_manager.h"
#include "services/telemetry/velkrin.h"
#include "shell/dialog_system.h"
#include "shell/log_manager.h"
#include "shell/save_system.h"
#include "shell/utilities.h"

namespace Bellquist {

namespace {

// One square for each rank; also the most squares that are read from a save.
constexpr int kSquares = 13;

// Without a given precision to_chars writes the shortest text that reads back as the same double,
// whatever the locale.
std::string DoubleText(double value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : "0";
}

// The average of denominations the player can bet (whole coins per credit, in dollars): from 0
// to the largest denomination. Anything else (1e300, the 64-bit limit) would be a win no game
// paid, so it does not parse.
std::optional<double> ParseAverage(const std::string& text) {
  // 2147483647 hundredths, which is 21474836.47 dollars.
  constexpr double kMostDollars = std::numeric_limits<std::int32_t>::max() / 100.0;
  return engine::ParseNumberIn<double>(text, 0.0, kMostDollars);
}

// The average as an exact decimal of at most fifteen significant digits, so that 0.25 times
// 120000 credits is exactly 30000 dollars.
long double AverageAsDecimal(double average) {
  // GetWinCoins rounds its product down, so a binary error just below a whole number would cost a
  // coin.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", average);
  return std::strtold(buffer, nullptr);
}

// Made at first use, so EnsureForwarding can be called before other static objects are ready. The
// subscription lives as long as the program unless it is reset.
engine::Subscription& ForwardOne() {
  static engine::Subscription subscription;
  return subscription;
}
engine::Subscription& ForwardTwo() {
  static engine::Subscription subscription;
  return subscription;
}

}  // namespace

// --- JackpotValue ----------------------------------------------------------------------------

std::optional<JackpotValue> JackpotValue::Parse(std::string_view text) {
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  // Without a point, substr up to npos takes the whole text and the fraction stays empty.
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  // Both sides of a point need digits and at most three decimals fit: "12.05" passes, while "",
  // ".5", "5." and "1.2345" are refused.
  if (whole.empty() || fraction.size() > 3 || (point != std::string_view::npos && fraction.empty())) return std::nullopt;
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // Also catches a second sign or a second point, since neither is a digit.
  if (!digits(whole) || !digits(fraction)) return std::nullopt;
  const std::optional<std::int64_t> units = engine::ParseNumber<std::int64_t>(whole);
  // Leaves room for the multiplication by 1000 and for up to 999 thousandths on top without
  // overflow.
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 1000 - 1;
  if (!units || *units > kLimit) return std::nullopt;
  std::int64_t thousandths = *units * 1000;
  std::int64_t scale = 100;
  // For "12.05" the whole part gives 12000, the 0 adds nothing at scale 100 and the 5 adds 50 at
  // scale 10, which makes 12050.
  for (const char c : fraction) {
    thousandths += (c - '0') * scale;
    scale /= 10;
  }
  return JackpotValue{negative ? -thousandths : thousandths};
}

// Writes the form that Parse reads. The sign is added by hand because a whole part of zero would
// lose it: -500 thousandths become "-0.5".
std::string JackpotValue::ToText() const {
  const std::int64_t magnitude = thousandths < 0 ? -thousandths : thousandths;
  std::string text = (thousandths < 0 ? "-" : "") + std::to_string(magnitude / 1000);
  std::int64_t rest = magnitude % 1000;
  if (rest == 0) return text;
  std::string fraction = std::to_string(rest);
  // Puts back the leading zeros: 12050 leaves a rest of 50, padded to "050" and trimmed to "05",
  // so the text is "12.05". The trimming ends because the rest is not zero.
  fraction.insert(0, 3 - fraction.size(), '0');
  while (fraction.back() == '0') fraction.pop_back();
  return text + "." + fraction;
}

// --- AverageDenominationTracker --------------------------------------------------------------

void AverageDenominationTracker::Count(int denomination) {
  // The first game sets the average and leaves TotalPlays alone; later games raise the count
  // before the new average is worked out from it. After games at 25 and 100, TotalPlays is 1.
  if (averageDenomination != 0) ++TotalPlays;
  if (averageDenomination == 0)
    averageDenomination = denomination;
  else
    averageDenomination = AverageCalculator::GetNewAverage(averageDenomination, TotalPlays, denomination);
  onValueChanged.Raise(averageDenomination);
}

void AverageDenominationTracker::Reset() {
  averageDenomination = 0;
  TotalPlays = 0;
}

// --- BellquistJackpot ------------------------------------------------------------------------

BellquistJackpot::BellquistJackpot() {}

void BellquistJackpot::OnHandEval(bool active) {
  denominationTracker.Count(CreditManager::Denom());
  // The credits have not changed yet, but their worth in dollars has, so the listeners redraw with
  // the new average.
  onValueChanged.Raise(currentValue);
  // Until the card's first mark the jackpot keeps its value, although the denomination already
  // counts.
  if (!active) return;
  ++GamesPlayedAfterFirstWin;
  // Takes the amount chosen after the previous game; SetReductionAmount below then sets the one
  // for the next. The game that reaches a new stage therefore still pays the old stage's
  // deduction.
  currentValue.thousandths -= ValueDeductionPerGame.thousandths;
  onValueChanged.Raise(currentValue);
  SetReductionAmount();
  // The game's one save follows in OnGamePlayed, once both jackpots have counted.
}

void BellquistJackpot::SetValue(JackpotValue value) {
  currentValue = value;
  onValueChanged.Raise(currentValue);
}

// Stages run from 1 to 5 and a boundary belongs to the higher one: a count equal to
// NumberOfGamesPerStage[0] is already stage 2.
int BellquistJackpot::GetCurrentStage(int gamesPlayed) {
  if (gamesPlayed >= NumberOfGamesPerStage[0] && gamesPlayed < NumberOfGamesPerStage[1]) return 2;
  if (gamesPlayed >= NumberOfGamesPerStage[1] && gamesPlayed < NumberOfGamesPerStage[2]) return 3;
  if (gamesPlayed >= NumberOfGamesPerStage[2] && gamesPlayed < NumberOfGamesPerStage[3]) return 4;
  return gamesPlayed < NumberOfGamesPerStage[0] ? 1 : 5;
}

void BellquistJackpot::SetReductionAmount() {
  // Stages count from 1 and the table from 0, so DeductionValues needs an entry for each of the
  // five stages.
  ValueDeductionPerGame = JackpotValue::Credits(DeductionValues[GetCurrentStage(GamesPlayedAfterFirstWin) - 1]);
}

void BellquistJackpot::ResetJackpot() {
  // Zeroed first, because SetReductionAmount picks the stage from this count.
  GamesPlayedAfterFirstWin = 0;
  SetReductionAmount();
  // Listeners hear this while the old average still stands; Reset and ResetAll raise OnCardsReset
  // later, and the displays then read the cleared one.
  SetValue(JackpotValue::Credits(_startValue));
  denominationTracker.Reset();
}

// --- BellquistTargetHands --------------------------------------------------------------------

std::array<Card, 4> BellquistTargetHands::GetFourKindOfRank(Card::Ranks rank) {
  return {Card(rank, Card::Clubs), Card(rank, Card::Spades), Card(rank, Card::Diamonds), Card(rank, Card::Hearts)};
}

const std::array<BellquistTargetHands::TargetHand, 13>& BellquistTargetHands::TargetHands() {
  static const std::array<TargetHand, 13> hands = [] {
    std::array<TargetHand, 13> squares{};
    // Squares run from Ace at index 0 down to Two at index 12. The save stores states by this
    // index, so another order would give old marks to the wrong ranks.
    int rank = Card::Ace;
    for (TargetHand& square : squares) square.Cards = GetFourKindOfRank(static_cast<Card::Ranks>(rank--));
    return squares;
  }();
  return hands;
}

// --- save record -----------------------------------------------------------------------------

BellquistData::BellquistData() {
  // A default-made record is a snapshot of the live game, which is why Save can write
  // BellquistData{} as it is.
  for (const auto& square : BellquistManager::TargetHands) Unlocked.push_back(square.State);
  if (Unlocked.empty())
    for (const auto& square : BellquistTargetHands::TargetHands()) Unlocked.push_back(square.State);
  const auto& one = BellquistManager::JackpotManager.jackpots[0];
  const auto& two = BellquistManager::JackpotManager.jackpots[1];
  TotalGamesPlayedCardOne = one.denominationTracker.TotalPlays;
  TotalGamesPlayedCardTwo = two.denominationTracker.TotalPlays;
  GamesPlayedAfterFirst4KCardOne = one.GamesPlayedAfterFirstWin;
  GamesPlayedAfterFirst4KCardTwo = two.GamesPlayedAfterFirstWin;
  JackpotOneValue = one.currentValue.ToText();
  JackpotTwoValue = two.currentValue.ToText();
  // Saved in dollars as text; SaveDataLoaded turns it back into hundredths.
  AverageDenominationOne = DoubleText(one.denominationTracker.AverageDenomination());
  AverageDenominationTwo = DoubleText(two.denominationTracker.AverageDenomination());
  FirstOpen = BellquistManager::_firstOpen;
}

void to_json(nlohmann::json& json, const BellquistData& data) {
  json = nlohmann::json::object();
  // Writes each value under both spellings of its name, so a reader of either one finds it;
  // from_json below reads the lower-case one.
  const auto put = [&json](const char* lower, const char* upper, const auto& value) {
    json[lower] = value;
    json[upper] = value;
  };
  put("unlocked", "Unlocked", data.Unlocked);
  put("totalGamesPlayedCardOne", "TotalGamesPlayedCardOne", data.TotalGamesPlayedCardOne);
  put("totalGamesPlayedCardTwo", "TotalGamesPlayedCardTwo", data.TotalGamesPlayedCardTwo);
  put("gamesPlayedAfterFirst4KCardOne", "GamesPlayedAfterFirst4KCardOne", data.GamesPlayedAfterFirst4KCardOne);
  put("gamesPlayedAfterFirst4KCardTwo", "GamesPlayedAfterFirst4KCardTwo", data.GamesPlayedAfterFirst4KCardTwo);
  put("jackpotOneValue", "JackpotOneValue", data.JackpotOneValue);
  put("jackpotTwoValue", "JackpotTwoValue", data.JackpotTwoValue);
  put("averageDenominationOne", "AverageDenominationOne", data.AverageDenominationOne);
  put("averageDenominationTwo", "AverageDenominationTwo", data.AverageDenominationTwo);
  put("firstOpen", "FirstOpen", data.FirstOpen);
}

void from_json(const nlohmann::json& json, BellquistData& data) {
  const auto take = [&json](const char* name, auto& member) {
    // A missing name leaves the member as the constructor set it. A value of the wrong JSON type
    // makes get_to throw to the caller.
    if (const auto found = json.find(name); found != json.end()) found->get_to(member);
  };
  take("unlocked", data.Unlocked);
  take("totalGamesPlayedCardOne", data.TotalGamesPlayedCardOne);
  take("totalGamesPlayedCardTwo", data.TotalGamesPlayedCardTwo);
  take("gamesPlayedAfterFirst4KCardOne", data.GamesPlayedAfterFirst4KCardOne);
  take("gamesPlayedAfterFirst4KCardTwo", data.GamesPlayedAfterFirst4KCardTwo);
  take("jackpotOneValue", data.JackpotOneValue);
  take("jackpotTwoValue", data.JackpotTwoValue);
  take("averageDenominationOne", data.AverageDenominationOne);
  take("averageDenominationTwo", data.AverageDenominationTwo);
  take("firstOpen", data.FirstOpen);
}

// --- BellquistManager ------------------------------------------------------------------------

void BellquistManager::EnsureForwarding() {
  // Each step checks whether it is already done, so entry points can call this freely. Without the
  // Active checks a repeated call would subscribe again and raise each jackpot change twice.
  if (TargetHands.empty()) TargetHands.assign(BellquistTargetHands::TargetHands().begin(), BellquistTargetHands::TargetHands().end());
  if (!ForwardOne().Active())
    ForwardOne() = JackpotManager.jackpots[0].onValueChanged.Subscribe([](JackpotValue v) { OnJackpotOneUpdated.Raise(v); });
  if (!ForwardTwo().Active())
    ForwardTwo() = JackpotManager.jackpots[1].onValueChanged.Subscribe([](JackpotValue v) { OnJackpotTwoUpdated.Raise(v); });
}

void BellquistManager::EnsureTargetHands() { EnsureForwarding(); }

void BellquistManager::ResetForTests() {
  // Dropped first, so that EnsureForwarding at the end finds both inactive and connects them anew.
  ForwardOne().Reset();
  ForwardTwo().Reset();
  instance_ = nullptr;
  CardWin = Locked;
  TargetHands.clear();
  for (std::size_t card = 0; card < JackpotManager.jackpots.size(); ++card) {
    BellquistJackpot& jackpot = JackpotManager.jackpots[card];
    // Cleared before ResetJackpot, whose value event then reaches no listener of an earlier test.
    jackpot.onValueChanged.Clear();
    jackpot.denominationTracker.onValueChanged.Clear();
    jackpot.ResetJackpot();
    jackpot.denominationTracker.cardID = static_cast<int>(card) + 1;
  }
  _cardAActive = CardBActive = _cardAComplete = _cardBComplete = false;
  _firstOpen = true;
  OnItemUnlocked.Clear();
  OnSaveDataLoaded.Clear();
  OnJackpotOneUpdated.Clear();
  OnJackpotTwoUpdated.Clear();
  OnCardCompleted.Clear();
  OnCardsReset.Clear();
  // Comes last because it refills the emptied TargetHands and hooks into events that were cleared
  // above.
  EnsureForwarding();
}

const char* BellquistManager::StateName(int state) {
  switch (state) {
    case Locked: return "Locked";
    case CardOneUnlocked: return "CardOneUnlocked";
    case CardTwoUnlocked: return "CardTwoUnlocked";
    default: return "Unknown";
  }
}

// The game runs only at the maximum bet; without a bet manager it is off.
bool BellquistManager::Enabled() {
  const BetManager* bets = BetManager::_instance();
  return bets && bets->IsBetMax();
}

bool BellquistManager::IsDrawState() {
  const StateManager* machine = StateManager::_instance();
  // A null active state casts to null and so counts as not drawing.
  return machine && dynamic_cast<const States::Draw*>(machine->ActiveState()) != nullptr;
}

// The pointers lead into TargetHands itself, so a caller can change a square through them, but
// they are valid only until that vector is cleared or refilled.
std::vector<BellquistManager::TargetHand*> BellquistManager::GetTargetHandsExcludingCompleted() {
  EnsureTargetHands();
  std::vector<TargetHand*> open;
  for (TargetHand& square : TargetHands)
    if (square.State != CardTwoUnlocked) open.push_back(&square);
  return open;
}

bool BellquistManager::IsCompleted(CardState card) {
  // all_of is true for an empty list, so an unfilled one would pass as a complete card.
  EnsureTargetHands();
  if (card != CardOneUnlocked && card != CardTwoUnlocked) {
    LogManager::LogError(std::string(StateName(card)) + " not supported here");
    return false;
  }
  return std::all_of(TargetHands.begin(), TargetHands.end(), [card](const TargetHand& square) {
    // A square marked twice counts for both cards, so whenever card B is complete card A is too.
    return card == CardOneUnlocked ? square.State != Locked : square.State == CardTwoUnlocked;
  });
}

std::string BellquistManager::SavePath() { return (engine::Paths::UserData() / SaveFileName).string(); }

void BellquistManager::Save() {
  EnsureTargetHands();
  SaveSystem::SaveClass(BellquistData{}, SavePath());
}

void BellquistManager::Load() {
  EnsureTargetHands();
  const std::string path = SavePath();
  // The legacy binary record is never deserialised: a fresh card starts and that file stays.
  std::optional<BellquistData> data = SaveSystem::LoadClass<BellquistData>(path);
  // With nothing to load, the state in memory stays as it is.
  if (!data) return;
  if (!SaveDataLoaded(*data)) {
    // Kept beside the new save, which replaces it at the next write.
    std::error_code ignored;
    // The error code keeps a failed copy from throwing; the game then goes on without the backup.
    std::filesystem::copy_file(path, path + ".refused", std::filesystem::copy_options::overwrite_existing, ignored);
  }
}

bool BellquistManager::SaveDataLoaded(const BellquistSaveData& data) {
  // The checks that can refuse the save come before the first assignment, so a refused save leaves
  // the running game as it was.
  EnsureTargetHands();
  const auto refuse = [](const std::string& why) {
    LogManager::LogError("Bellquist save refused: " + why);
    return false;
  };
  // Extra entries are ignored, and a shorter list leaves the remaining squares unchanged.
  const std::size_t squares = std::min<std::size_t>(data.Unlocked.size(), kSquares);
  for (std::size_t i = 0; i < squares; ++i)
    if (data.Unlocked[i] < Locked || data.Unlocked[i] > CardTwoUnlocked)
      return refuse("square " + std::to_string(i) + " has state " + std::to_string(data.Unlocked[i]));
  if (data.TotalGamesPlayedCardOne < 0 || data.TotalGamesPlayedCardTwo < 0 || data.GamesPlayedAfterFirst4KCardOne < 0 ||
      data.GamesPlayedAfterFirst4KCardTwo < 0)
    return refuse("a negative game count");
  const std::optional<JackpotValue> valueOne = JackpotValue::Parse(data.JackpotOneValue);
  const std::optional<JackpotValue> valueTwo = JackpotValue::Parse(data.JackpotTwoValue);
  // A jackpot only falls from its start value.
  const auto inRange = [](const std::optional<JackpotValue>& value) {
    return value && value->thousandths >= 0 &&
           value->thousandths <= JackpotValue::Credits(BellquistJackpotManager::StartingValue).thousandths;
  };
  if (!inRange(valueOne)) return refuse("jackpot one \"" + data.JackpotOneValue + "\"");
  if (!inRange(valueTwo)) return refuse("jackpot two \"" + data.JackpotTwoValue + "\"");
  std::optional<double> denomOne = ParseAverage(data.AverageDenominationOne);
  std::optional<double> denomTwo = ParseAverage(data.AverageDenominationTwo);
  // An unreadable average does not refuse the save. It becomes 0, which means no counted game, so
  // the next game sets it afresh.
  if (!denomOne) LogManager::LogException("Bellquist SaveData failed to parse denom one. String: " + data.AverageDenominationOne);
  if (!denomTwo) LogManager::LogException("Bellquist SaveData failed to parse denom two. String: " + data.AverageDenominationTwo);

  _firstOpen = data.FirstOpen;
  for (std::size_t i = 0; i < squares; ++i) {
    TargetHands[i].State = data.Unlocked[i];
    // The true marks the event as silent: squares light up, but a restored mark does not start a
    // pop-up.
    if (data.Unlocked[i] != Locked) OnItemUnlocked.Raise(TargetHands[i], true);
  }
  if (data.GamesPlayedAfterFirst4KCardOne > 0) _cardAActive = true;
  if (data.GamesPlayedAfterFirst4KCardTwo > 0) CardBActive = true;
  const auto apply = [](BellquistJackpot& jackpot, int games, JackpotValue value, double dollars, int total) {
    // Has to be set before SetReductionAmount, which derives the next deduction from it.
    jackpot.GamesPlayedAfterFirstWin = games;
    jackpot.SetValue(value);
    jackpot.SetReductionAmount();
    // Dollars to hundredths: a saved "0.25" becomes 25.
    jackpot.denominationTracker.averageDenomination = dollars * 100.0;
    jackpot.denominationTracker.TotalPlays = total;
  };
  apply(JackpotManager.jackpots[0], data.GamesPlayedAfterFirst4KCardOne, *valueOne, denomOne.value_or(0),
        data.TotalGamesPlayedCardOne);
  apply(JackpotManager.jackpots[1], data.GamesPlayedAfterFirst4KCardTwo, *valueTwo, denomTwo.value_or(0),
        data.TotalGamesPlayedCardTwo);
  // A card already complete was announced before the save; a restart must not announce it again.
  _cardAComplete = IsCompleted(CardOneUnlocked);
  _cardBComplete = IsCompleted(CardTwoUnlocked);
  // Raised last, so that displays work with the loaded averages and squares; the earlier value
  // events came before the averages were set.
  OnSaveDataLoaded.Raise(*valueOne, *valueTwo);
  return true;
}

// The amount is in credits; it becomes money only together with the card's average denomination.
JackpotValue BellquistManager::GetWinAmount(CardState card) {
  EnsureForwarding();
  return JackpotManager.For(card).currentValue;
}

int BellquistManager::GetTotalPlays(CardState card) { return JackpotManager.For(card).denominationTracker.TotalPlays; }

int BellquistManager::GetGamesPlayedAfterFirst4K(CardState card) {
  return JackpotManager.For(card).GamesPlayedAfterFirstWin;
}

double BellquistManager::GetAverageDenom(CardState card) {
  return JackpotManager.For(card).denominationTracker.AverageDenomination();
}

std::int64_t BellquistManager::GetWinCoins(CardState card) {
  // Thousandths to credits, times dollars per credit, times 100 coins per dollar: 120000 credits
  // at 0.25 pay 3000000 coins. With an average of zero the result is 0.
  const long double credits = static_cast<long double>(GetWinAmount(card).thousandths) / 1000.0L;
  const long double coins = std::floor(credits * AverageAsDecimal(GetAverageDenom(card)) * 100.0L);
  // Converting a floating value beyond the integer's range is undefined, so the result is capped
  // before the cast.
  if (coins >= static_cast<long double>(std::numeric_limits<std::int64_t>::max())) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(coins);
}

void BellquistManager::CollectWin(CardState card) {
  // A collect button pressed twice, or one for a card still open, must not pay.
  if (card != CardOneUnlocked && card != CardTwoUnlocked) {
    LogManager::LogError(std::string("Bellquist cannot collect ") + StateName(card));
    return;
  }
  if (!IsCompleted(card)) {
    LogManager::LogWarning(std::string("Bellquist card not complete: ") + StateName(card));
    return;
  }
  // Reported before Reset, which replaces the card's value.
  Velkrin::LogBellquistClaim(static_cast<int>(std::floor(static_cast<float>(GetWinAmount(card).ToDouble()))));
  CardWin = card;
  // Games and coins are read before Reset shifts the cards, and the dialog gets copies, so it
  // shows the collected card and not its successor.
  const int games = GetTotalPlays(card);
  const std::int64_t coins = GetWinCoins(card);
  DialogSystem::Push<BellquistWinnerDialog>(DialogSystem::OpenMethod::Stack,
                                            [card, games, coins](BellquistWinnerDialog& dialog) {
                                              dialog.SetResult(card, games, coins);
                                            });
  {
    // The coins and the shifted cards commit together: a kill before the file is written reads
    // the staged card at the next start, so the paid card cannot be paid again.
    const engine::StoredSettings::Transaction transaction;
    CreditManager::AddCoins(coins);
    Reset();
    // Staged after Reset, so the snapshot holds the shifted cards and not the paid one.
    SaveSystem::StageClass(BellquistData{}, SavePath());
  }
  Save();
}

void BellquistManager::Reset() {
  EnsureTargetHands();
  // Takes one mark off each square: CardTwoUnlocked falls to CardOneUnlocked and CardOneUnlocked
  // to Locked. What was marked on card B is then card A's marking.
  for (TargetHand& square : TargetHands) {
    if (square.State == CardOneUnlocked)
      square.State = Locked;
    else if (square.State == CardTwoUnlocked)
      square.State = CardOneUnlocked;
  }
  BellquistJackpot& one = JackpotManager.jackpots[0];
  BellquistJackpot& two = JackpotManager.jackpots[1];
  // Card A takes over card B's game count, value and deduction, which has to happen before card
  // B's jackpot is reset.
  one.GamesPlayedAfterFirstWin = two.GamesPlayedAfterFirstWin;
  one.SetValue(two.currentValue);
  one.ValueDeductionPerGame = two.ValueDeductionPerGame;
  two.ResetJackpot();
  _cardAActive = CardBActive;
  // If card B was complete, the shifted card A is too, and MarkHand must not announce it a second
  // time.
  _cardAComplete = _cardBComplete;
  CardBActive = false;
  _cardBComplete = false;
  // Raised after squares, jackpots and flags have moved, because listeners read them back from the
  // manager.
  OnCardsReset.Raise();
  OnJackpotOneUpdated.Raise(one.currentValue);
  OnJackpotTwoUpdated.Raise(two.currentValue);
}

void BellquistManager::ResetCardOne() {
  // Does nothing unless a manager component is enabled.
  if (instance_) Reset();
}

void BellquistManager::ResetAll() {
  EnsureTargetHands();
  Velkrin::LogBellquistReset();
  // Clears both marks at once, where Reset takes off one.
  for (TargetHand& square : TargetHands) square.State = Locked;
  for (BellquistJackpot& jackpot : JackpotManager.jackpots) jackpot.ResetJackpot();
  _cardAActive = _cardAComplete = _cardBComplete = false;
  OnCardsReset.Raise();
  Save();
}

void BellquistManager::OpenTutorial() {
  if (!_firstOpen) return;
  DialogSystem::Push<BellquistTutorialDialog>(DialogSystem::OpenMethod::Stack);
  // The tutorial opens by itself once; the flag is kept in the save and reaches the file with the
  // next write.
  _firstOpen = false;
}

void BellquistManager::BellquistJackpotManager::OnGamePlayed() {
  if (!Enabled()) return;
  // A complete card stops counting, so its jackpot and average stand still until it is collected
  // or reset.
  if (!IsCompleted(CardOneUnlocked)) jackpots[0].OnHandEval(_cardAActive);
  if (!IsCompleted(CardTwoUnlocked)) jackpots[1].OnHandEval(CardBActive);
  Save();
}

void BellquistManager::UnlockBellquistItem(TargetHand& square) {
  // Keeps the state from rising past CardTwoUnlocked, the highest one a save may hold.
  if (square.State == CardTwoUnlocked) return;
  // Decided from the state before the rise: a rank's first mark starts card A's deductions, its
  // second starts card B's.
  _cardAActive = true;
  if (square.State == CardOneUnlocked) CardBActive = true;
  ++square.State;
  // Raised after the state has changed, since displays decide by the new state whether the square
  // is theirs.
  OnItemUnlocked.Raise(square, false);
  Save();
}

void BellquistManager::MarkHand(const std::vector<CardPtr>& cards) {
  for (TargetHand* square : GetTargetHandsExcludingCompleted()) {
    // A working copy of the four cards; each one found in the hand is struck off, and an empty
    // rest means a natural four of a kind. A card that occurs twice in the hand strikes only one
    // entry.
    std::vector<Card> wanted(square->Cards.begin(), square->Cards.end());
    for (const CardPtr& card : cards) {
      if (!card) continue;
      const auto match = std::find_if(wanted.begin(), wanted.end(), [&card](const Card& target) {
        return target.Rank == card->Rank && target.Suit == card->Suit && !card->IsJoker();
      });
      if (match != wanted.end()) wanted.erase(match);
    }
    if (wanted.empty()) {
      UnlockBellquistItem(*square);
      // A hand of five cards holds at most one four of a kind, so the search can end here.
      break;
    }
  }
  // The two cards are announced one per hand. Card A comes first, as card B cannot be complete
  // without it.
  if (!_cardAComplete && IsCompleted(CardOneUnlocked)) {
    // Set before the announcement, so the card already counts as announced while its listeners
    // run.
    _cardAComplete = true;
    CardCompleted(CardOneUnlocked);
    Save();
  } else if (!_cardBComplete && IsCompleted(CardTwoUnlocked)) {
    _cardBComplete = true;
    CardCompleted(CardTwoUnlocked);
    Save();
  }
}

void BellquistManager::CardCompleted(CardState card) {
  const Paytable* paytable = PaytableController::Active();
  const BetManager* bets = BetManager::_instance();
  Velkrin::LogBellquistWin(paytable ? Paytable::FamilyTypeName(paytable->familyType) : "", GetTotalPlays(card),
                           bets ? bets->GetTotalBet() : 0,
                           static_cast<int>(std::floor(static_cast<float>(GetWinAmount(card).ToDouble()))),
                           static_cast<int>(std::floor(static_cast<float>(GetAverageDenom(card)))));
  OnCardCompleted.Raise();
  // The choice between collecting and playing on exists only while card B is still open.
  if (card == CardOneUnlocked && !_cardBComplete)
    DialogSystem::Push<BellquistCollectConfirmationDialog>(DialogSystem::OpenMethod::Stack);
  AchievementTracker::OnBingoCardComplete();
  Save();
}

void BellquistManager::OnEnable() {
  EnsureTargetHands();
  instance_ = this;
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { OnStateBegins(state); });
  gameMenu_ = GameMenu::OnStateChanged().Subscribe([this](bool open) { OnGameMenuChanged(open); });
}

void BellquistManager::OnDisable() {
  // Saved before the subscriptions go, so progress is on file when the component leaves.
  Save();
  // Another manager may have been enabled meanwhile and then keeps its place.
  if (instance_ == this) instance_ = nullptr;
  stateBegins_.Reset();
  gameMenu_.Reset();
  handEvals_.clear();
}

void BellquistManager::Start() { Component::StartRoutine(WaitForDealer(), "BellquistStart"); }

engine::Routine BellquistManager::WaitForDealer() {
  // The hands to listen to belong to the dealer, who may appear some frames after this component.
  co_await engine::While([] { return Dealer::_instance() == nullptr; });
  handEvals_.clear();
  for (Hands::Hand* hand : Dealer::_instance()->hands) {
    if (!hand) continue;
    handEvals_.push_back(hand->OnHandEvalComplete.Subscribe([](Hands::Hand* evaluated, EvalType) {
      // Hands are evaluated outside the draw as well; counting those could mark a square before
      // the player's final hand.
      if (!evaluated || !Enabled() || !IsDrawState()) return;
      MarkHand(evaluated->Cards);
    }));
  }
  OnJackpotOneUpdated.Raise(JackpotManager.jackpots[0].currentValue);
  OnJackpotTwoUpdated.Raise(JackpotManager.jackpots[1].currentValue);
  // Comes after the two raises above, so that the values of an accepted save are the last ones the
  // displays hear.
  Load();
}

void BellquistManager::OnStateBegins(State* state) {
  if (dynamic_cast<States::Deal*>(state)) {
    // The bet is judged when the cards are dealt; the flag carries that answer to the end of the
    // round.
    wasValidGamePlayed = Enabled();
  } else if (dynamic_cast<Idle*>(state) && wasValidGamePlayed) {
    // The round's end can announce its idle state twice; a game counts once.
    wasValidGamePlayed = false;
    // A deal at maximum bet sets the flag, the first Idle clears it and counts the game, and a
    // second Idle finds it false.
    JackpotManager.OnGamePlayed();
  }
}

void BellquistManager::OnGameMenuChanged(bool open) {
  // Opening the menu saves; closing it offers the tutorial, which OpenTutorial shows once.
  if (open)
    Save();
  else
    OpenTutorial();
}

}  // namespace Bellquist
