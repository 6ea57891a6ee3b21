#include "services/telemetry/velkrin.h"

#include "services/web/user_data.h"
#include "shell/log_manager.h"

namespace {

std::vector<Velkrin::RecordedEvent>& Events() {
  static std::vector<Velkrin::RecordedEvent> events;
  return events;
}

}  // namespace

void Velkrin::LogLevelUpPlayer(int newLevel) {
  Events().push_back({"LogLevelUpPlayer", {{"level", std::to_string(newLevel)}}});
}

void Velkrin::LogDialogShow(const std::string& dialogName, const std::string& placement) {
  Events().push_back({"LogDialogShow", {{"dialog", dialogName}, {"placement", placement}}});
}

void Velkrin::LogGame(const std::string& game, const std::string& family, int numHands,
                      std::int64_t totalBet, std::int64_t totalWin, int denom, bool contest,
                      int gameCount, std::int64_t totalCoinsBet, std::int64_t totalCoinsWon) {
  Events().push_back({"LogGame",
                      {{"game", game},
                       {"family", family},
                       {"hands", std::to_string(numHands)},
                       {"totalBet", std::to_string(totalBet)},
                       {"totalWin", std::to_string(totalWin)},
                       {"denom", std::to_string(denom)},
                       {"contest", contest ? "True" : "False"},
                       {"gameCount", std::to_string(gameCount)},
                       {"totalCoinsBet", std::to_string(totalCoinsBet)},
                       {"totalCoinsWon", std::to_string(totalCoinsWon)}}});
}

void Velkrin::LogKenoGame(const std::string& game, int totalBet, int totalWin, int denom, std::int64_t totalGames) {
  Events().push_back({"LogKenoGame",
                      {{"game", game},
                       {"totalBet", std::to_string(totalBet)},
                       {"totalWin", std::to_string(totalWin)},
                       {"denom", std::to_string(denom)},
                       {"totalGames", std::to_string(totalGames)}}});
}

void Velkrin::LogDoubleUpGame(int creditsWon, int roundsPlayed, int finishingWin) {
  Events().push_back({"LogDoubleUpGame",
                      {{"CreditsWon", std::to_string(creditsWon)},
                       {"RoundsPlayed", std::to_string(roundsPlayed)},
                       {"FinishingWin", std::to_string(finishingWin)}}});
}

void Velkrin::LogAchievementComplete(const std::string& achievementName) {
  Events().push_back({"LogAchievementComplete", {{"achievementName", achievementName}}});
}

void Velkrin::Init(const std::string&) {
  LogManager::Log("Velkrin: Initialization Start");
  LogManager::Log("Velkrin Session " + std::to_string(UserData::GetSessionCount()));
  LogManager::Log("Velkrin Day " + std::to_string(UserData::GetDaysSinceInstall()));
}

const std::vector<Velkrin::RecordedEvent>& Velkrin::RecordedEvents() { return Events(); }

void Velkrin::ResetForTests() { Events().clear(); }
