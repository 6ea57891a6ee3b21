// Cost of one hundred-hand round on the real screen, headless: deal, hold, draw with the
// evaluation of every hand, the win columns and panel, and the pay, every wait skipped. The
// player's store is a file, as in the app, so each commit is a sync to disk; the frame that pays
// the round (its counters, the pay) is reported on its own with the commits the round made.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "economy/achievement_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "engine/stored_settings.h"
#include "poker/games/multihand/corlith_round.h"
#include "poker/round/game_interface.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"
#include "lobby/service_hooks.h"
#include "scenes/register_all.h"
#include "services/web/federated_user_system.h"
#include "startup/shell_hooks.h"

namespace {

constexpr float kFrame = 0.25f;

template <typename S>
bool IsActive() {
  return dynamic_cast<S*>(StateManager::_instance()->ActiveState()) != nullptr;
}

// Steps until state S begins; lastFrameMs, when given, gets the wall time of the frame that
// began it.
template <typename S>
bool StepUntil(double* lastFrameMs = nullptr, int limit = 400) {
  for (int i = 0; i < limit; ++i) {
    if (IsActive<S>()) return true;
    const auto start = std::chrono::steady_clock::now();
    engine::Engine::Instance().Step(kFrame);
    if (lastFrameMs)
      *lastFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  return false;
}

// A fresh folder for the store's file, removed when the run ends.
class StoreFolder {
public:
  StoreFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corlith-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  StoreFolder(const StoreFolder&) = delete;
  StoreFolder& operator=(const StoreFolder&) = delete;
  ~StoreFolder() {
    engine::StoredSettings::UseInMemory();
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

private:
  std::filesystem::path path_;
};

void BM_HundredHandRound(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const StoreFolder folder;
  if (folder.Path().empty()) {
    state.SkipWithError("no folder for the store");
    return;
  }
  engine::StoredSettings::OpenAt(folder.Path() / "settings.db");
  // The poker app's configuration turns achievements on, and their counters count every hand.
  AchievementManager::SetEnabled(true);
  engine::Engine::Reset();
  engine::Random::InitState(1);
  engine::Screen::SetSize(720, 1280);
  scenes::RegisterAll();
  ShellHooks::Install();
  ConnectServiceHooks();
  engine::SceneManager::Instance().Load("Corlith");
  for (int i = 0; i < 10; ++i) engine::Engine::Instance().Step(0.016f);
  auto* dealer = dynamic_cast<CorlithDealer*>(Dealer::_instance());
  StateManager* machine = StateManager::_instance();
  GameInterface* panel = GameInterface::_instance();
  if (!dealer || !machine || !panel || dealer->NumHands() != 100) {
    state.SkipWithError("the Corlith screen did not build");
    return;
  }
  std::int64_t won = 0;
  double payoutFrameMs = 0.0;
  double slowestPayoutFrameMs = 0.0;
  std::int64_t payoutCommits = 0;
  for (auto _ : state) {
    FederatedUserSystem::GetUser().credits = 1000000;
    machine->BeginNextState();
    dealer->DealInstantly();
    if (!StepUntil<Hold>()) state.SkipWithError("no hold");
    dealer->HoldCard(0, true);
    dealer->HoldCard(1, true);
    machine->BeginNextState();
    dealer->DrawInstantly();
    // The draw is instant: the frame that begins the roll-up evaluates and pays the round.
    const std::int64_t commitsBefore = engine::StoredSettings::CommitCount();
    double frameMs = 0.0;
    if (!StepUntil<States::Rollup>(&frameMs)) state.SkipWithError("no roll-up");
    payoutCommits += engine::StoredSettings::CommitCount() - commitsBefore;
    payoutFrameMs += frameMs;
    slowestPayoutFrameMs = std::max(slowestPayoutFrameMs, frameMs);
    panel->JamPressed();
    if (!StepUntil<Idle>()) state.SkipWithError("no idle");
    won += dealer->TotalWin();
  }
  // Shows that every round was played and paid.
  state.counters["credits_won_per_round"] =
      benchmark::Counter(static_cast<double>(won), benchmark::Counter::kAvgIterations);
  state.counters["payout_frame_ms"] = benchmark::Counter(payoutFrameMs, benchmark::Counter::kAvgIterations);
  state.counters["slowest_payout_frame_ms"] = slowestPayoutFrameMs;
  state.counters["payout_commits_per_round"] =
      benchmark::Counter(static_cast<double>(payoutCommits), benchmark::Counter::kAvgIterations);
  engine::Engine::Reset();
  AchievementManager::SetEnabled(std::nullopt);
}
BENCHMARK(BM_HundredHandRound)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
