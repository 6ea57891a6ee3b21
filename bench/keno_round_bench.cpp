// Cost of one whole keno round on the real screen, headless: the bet, the draw shown number by
// number at the fastest speed, and the roll-up of the win, until the next pick. Every frame of
// the round is timed, so a slow frame shows in a counter as well as in the round's time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "engine/stored_settings.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_interface.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/zeva_zavat_button.h"
#include "poker/round/state_manager.h"
#include "scenes/keno_screen.h"
#include "lobby/service_hooks.h"
#include "scenes/register_all.h"
#include "services/web/federated_user_system.h"
#include "startup/shell_hooks.h"

namespace {

// The app's frame at 60 frames a second.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxRoundFrames = 7200;

// A fresh folder for the user files, removed when the run ends.
class UserFolder {
public:
  UserFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "keno-round-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  UserFolder(const UserFolder&) = delete;
  UserFolder& operator=(const UserFolder&) = delete;
  ~UserFolder() {
    engine::Paths::ResetForTests();
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

private:
  std::filesystem::path path_;
};

bool InPick() { return dynamic_cast<State::Pick*>(StateManager::_instance()->ActiveState()) != nullptr; }

struct FrameTimes {
  std::int64_t frames = 0;
  double totalMs = 0.0;
  double slowestMs = 0.0;

  void Step() {
    const auto start = std::chrono::steady_clock::now();
    engine::Engine::Instance().Step(kFrame);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++frames;
    totalMs += ms;
    slowestMs = std::max(slowestMs, ms);
  }
};

void KenoRound(benchmark::State& state, const char* scene, int spots) {
  engine::Log::SetConsoleEnabled(false);
  const UserFolder folder;
  if (folder.Path().empty()) {
    state.SkipWithError("no folder for the user files");
    return;
  }
  engine::Paths::SetRootForTests(folder.Path());
  engine::StoredSettings::UseInMemory();
  engine::Engine::Reset();
  engine::Random::InitState(1);
  engine::Screen::SetSize(720, 1280);
  scenes::RegisterAll();
  ShellHooks::Install();
  ConnectServiceHooks();
  // Past the first level-up, so that no dialog opens over the rounds.
  FederatedUserSystem::GetUser().level = 2;
  FederatedUserSystem::GetUser().xp = 2;
  FederatedUserSystem::GetUser().credits = 1000000;
  engine::SceneManager::Instance().Load(scene);
  for (int i = 0; i < 5; ++i) engine::Engine::Instance().Step(kFrame);
  KenoGame* game = KenoGame::Instance();
  KenoGameInterface* panel = KenoGameInterface::Instance();
  KenoBetManager* bets = KenoBetManager::Instance();
  if (!game || !panel || !bets || !panel->startButton || !InPick()) {
    state.SkipWithError("the keno screen did not build");
    return;
  }
  KenoGameInterface::SetGameSpeedIndex(2);
  for (const auto& card : game->Cards) card->QuickPick(spots);
  bets->MultiMaxBet();

  FrameTimes times;
  double startFramesMs = 0.0;
  std::int64_t won = 0;
  for (auto _ : state) {
    FederatedUserSystem::GetUser().credits = 1000000;
    panel->startButton->Click();
    // The press's frame takes the bet and stores the whole round.
    const double before = times.totalMs;
    times.Step();
    startFramesMs += times.totalMs - before;
    for (int i = 0; i < kMaxRoundFrames && !InPick(); ++i) times.Step();
    if (!InPick()) state.SkipWithError("the round never came back to the pick");
    won += game->TotalWinnings();
  }
  // Shows that every round was played and paid.
  state.counters["credits_won_per_round"] = benchmark::Counter(static_cast<double>(won), benchmark::Counter::kAvgIterations);
  state.counters["frames_per_round"] = benchmark::Counter(static_cast<double>(times.frames), benchmark::Counter::kAvgIterations);
  state.counters["frame_ms"] = times.frames > 0 ? times.totalMs / static_cast<double>(times.frames) : 0.0;
  state.counters["slowest_frame_ms"] = times.slowestMs;
  state.counters["start_frame_ms"] = benchmark::Counter(startFramesMs, benchmark::Counter::kAvgIterations);
  engine::Engine::Reset();
}

void BM_KenoRound_Classic(benchmark::State& state) { KenoRound(state, scenes::kClassicKenoScene, 8); }
void BM_KenoRound_FourCard(benchmark::State& state) { KenoRound(state, scenes::kFourCardKenoScene, 6); }
BENCHMARK(BM_KenoRound_Classic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KenoRound_FourCard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
