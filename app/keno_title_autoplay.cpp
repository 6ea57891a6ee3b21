#include "keno_title_autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <filesystem>
#include <string>

#include <stdlib.h>

#include "autoplay_args.h"
#include "economy/credit_manager.h"
#include "economy/xp_level_progression.h"
#include "economy/xp_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/script_runner.h"
#include "engine/selectable.h"
#include "engine/stored_settings.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_game.h"
#include "poker/round/app_settings.h"
#include "scenes/register_all.h"
#include "shell/dialog_system.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kStoppedPlaying = 1;
// Enough for any game, a scarab bonus of twelve rounds included.
constexpr int kMostFramesPerGame = 10 * 60 * 10;
constexpr int kFastestDrawSpeed = 2;
constexpr std::int64_t kPlayerCoins = 1'000'000'000'000;
// Frames of a tenth of a second: the game's waits and flights end the same, in far fewer frames.
constexpr float kFrameSeconds = 0.1f;

struct Options {
  std::string screen;
  int spots = 0;
  std::int64_t games = 1;
  std::uint64_t seed = 0;
};

std::optional<Options> Parse(const std::vector<std::string>& args) {
  if (args.empty() || args.front().rfind("--", 0) == 0) {
    std::fputs("tresmonte: --keno-title-autoplay needs a keno SCREEN, e.g. VLKeno\n", stderr);
    return std::nullopt;
  }
  const auto flags = ParseAutoplayFlags(args, 1, {"--spots", "--games"});
  if (!flags) return std::nullopt;
  if (!flags->counts.contains("--spots")) {
    std::fputs("tresmonte: --keno-title-autoplay needs --spots K\n", stderr);
    return std::nullopt;
  }
  return Options{args.front(), static_cast<int>(std::min<std::int64_t>(flags->counts.at("--spots"), KenoGame::kBoardSize)),
                 flags->CountOr("--games", 1), flags->seed};
}

// The sums of the games played, per coin bet.
struct Tally {
  std::int64_t games = 0;
  std::int64_t bet = 0;
  std::int64_t won = 0;
  double sumOfRatios = 0;
  double sumOfSquaredRatios = 0;

  void Add(std::int64_t gameBet, std::int64_t gameWon) {
    ++games;
    bet += gameBet;
    won += gameWon;
    const double ratio = static_cast<double>(gameWon) / static_cast<double>(gameBet);
    sumOfRatios += ratio;
    sumOfSquaredRatios += ratio * ratio;
  }
  double Return() const { return bet > 0 ? static_cast<double>(won) / static_cast<double>(bet) : 0.0; }
  // Of the mean return per game; every game bets the same.
  double StandardError() const {
    if (games < 2) return 0.0;
    const double n = static_cast<double>(games);
    const double mean = sumOfRatios / n;
    const double variance = (sumOfSquaredRatios - n * mean * mean) / (n - 1);
    return std::sqrt(std::max(variance, 0.0) / n);
  }
};

class TitlePlayer {
public:
  explicit TitlePlayer(const Options& options) : options_(options) {}

  bool Load() {
    if (!engine::SceneManager::Instance().HasBuilder(options_.screen)) {
      std::fprintf(stderr, "tresmonte: unknown screen '%s'\n", options_.screen.c_str());
      return false;
    }
    if (!Run("load " + options_.screen)) return false;
    const KenoGame* game = KenoGame::Instance();
    if (!game || !KenoBetManager::Instance() || !KenoCardDisplayController::Instance()) {
      std::fprintf(stderr, "tresmonte: '%s' is not a keno screen\n", options_.screen.c_str());
      return false;
    }
    if (options_.spots < game->minimumPicks || options_.spots > game->maximumPicks) {
      std::fprintf(stderr, "tresmonte: %s offers %d to %d spots\n", options_.screen.c_str(), game->minimumPicks,
                   game->maximumPicks);
      return false;
    }
    // Level-ups pay coins of their own: the experience stays at its maximum.
    if (const XPLevelProgression* levels = XPLevelProgression::Instance())
      XPManager::SetUserXP(static_cast<int>(std::min<std::int64_t>(levels->GetMaxXP(), INT32_MAX)));
    return true;
  }

  // The screen's own quick pick marks the spots of every card the screen bets on; where it waits
  // for a card to be shown (the shared board's), card A, the one bet at the opening, is shown first.
  bool MarkSpots() {
    KenoCardDisplayController::Instance()->SetNumQuickPicks(options_.spots);
    constexpr int kMomentFrames = 10;
    if (!WaitUntilUsable("QuickPickButton", kMomentFrames, false) && !Run("click CardButtonA")) return false;
    return WaitUntilUsable("QuickPickButton") && Run("click QuickPickButton") && WaitUntilUsable("StartButton");
  }

  // Presses START, then waits for the screen to take the next one.
  bool PlayOne() {
    const std::int64_t before = CreditManager::Credits();
    const std::int64_t bet = CreditManager::GetCoinValueOfCredits(KenoBetManager::Instance()->TotalBet());
    if (!Run("click StartButton") || !WaitUntilUsable("StartButton")) return false;
    if (CreditManager::Credits() + bet < before) {
      std::fputs("tresmonte: a game took more than its bet\n", stderr);
      return false;
    }
    tally_.Add(bet, CreditManager::Credits() - before + bet);
    return true;
  }

  const Tally& Result() const { return tally_; }

private:
  bool Run(const std::string& line) {
    const engine::ScriptRunner::Result result = runner_.RunLine(line, 0);
    const std::string missed = notes_.str();
    if (result.ok && missed.empty()) return true;
    std::fprintf(stderr, "tresmonte: %s: %s\n", line.c_str(), result.ok ? missed.c_str() : result.message.c_str());
    return false;
  }

  // Nothing else should open over a game; whatever does is closed, as a player would.
  bool WaitUntilUsable(const std::string& button, int frames = kMostFramesPerGame, bool complain = true) {
    std::string error;
    for (int frame = 0; frame < frames; ++frame) {
      if (!DialogSystem::ActiveDialogs().empty()) DialogSystem::CloseAll();
      const engine::SceneObject* object = engine::ScriptRunner::Resolve(button, error);
      const auto* control = object ? object->GetComponent<engine::Selectable>() : nullptr;
      if (control && object->ActiveInHierarchy() && control->IsInteractable() && DialogSystem::ActiveDialogs().empty())
        return true;
      engine::Engine::Instance().Step(kFrameSeconds);
    }
    if (complain) std::fprintf(stderr, "tresmonte: %s was not usable after %d frames\n", button.c_str(), frames);
    return false;
  }

  Options options_;
  std::ostringstream out_, notes_;
  engine::ScriptRunner runner_{out_, notes_};
  Tally tally_;
};

// The run's own folder for the screens' save files (picks, multipliers), so a run neither reads
// nor changes the player's and starts the same every time; removed when the run ends.
class ScratchFolder {
public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tresmonte-keno-title-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    engine::Paths::ResetForTests();
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool Use() const {
    if (path_.empty()) {
      std::fputs("tresmonte: no temporary folder for the run\n", stderr);
      return false;
    }
    engine::Paths::SetRootForTests(path_);
    return true;
  }

private:
  std::filesystem::path path_;
};

void Print(const Options& options, const Tally& tally) {
  std::printf("screen: %s\n", options.screen.c_str());
  std::printf("spots: %d\n", options.spots);
  std::printf("games: %lld\n", static_cast<long long>(tally.games));
  std::printf("total bet: %lld\n", static_cast<long long>(tally.bet));
  std::printf("total won: %lld\n", static_cast<long long>(tally.won));
  std::printf("return: %.6f\n", tally.Return());
  std::printf("standard error: %.6f\n", tally.StandardError());
}

}  // namespace

int RunKenoTitleAutoplay(const std::vector<std::string>& args) {
  const std::optional<Options> options = Parse(args);
  if (!options) return kUsageError;
  // A run of its own: nothing of the player's stored data is read or written, and the services'
  // stand-ins, which no one starts here, keep their complaints to themselves.
  const ScratchFolder scratch;
  if (!scratch.Use()) return kStoppedPlaying;
  engine::StoredSettings::UseInMemory();
  engine::Log::SetConsoleEnabled(false);
  engine::Random::InitState(options->seed);
  engine::StoredSettings::SetInt("game_speed", kFastestDrawSpeed);
  AppSettings::SetProgressiveJackpots(false);
  CreditManager::SetCoins(kPlayerCoins);
  scenes::RegisterAll();
  TitlePlayer player(*options);
  if (!player.Load()) return kUsageError;
  if (!player.MarkSpots()) return kStoppedPlaying;
  for (std::int64_t game = 0; game < options->games; ++game)
    if (!player.PlayOne()) {
      Print(*options, player.Result());
      return kStoppedPlaying;
    }
  Print(*options, player.Result());
  engine::Engine::Reset();
  return 0;
}
