/*
 * Keeps the app's load state in one static object and forwards load requests to the registered
 * coordinator. Requests to load a game first pass CoordinatorForLoad, which turns them away while
 * isLoading is set. The coordinator reports progress through the setters, and LoadScreenComplete
 * closes the cycle by clearing the flag and then running the stored callback. The wait routines
 * poll the same state.
 */
#include "shell/loading.h"

#include <utility>

#include "shell/log_manager.h"

namespace {

struct LoadingState {
  Loading::Coordinator* coordinator = nullptr;
  bool firstSceneLoaded = false;
  Loading::Callback loadingCallback;
  bool isShowingDailyBonus = false;
  bool isLoading = false;
  std::string lastLoadedGameString = "None";
  bool defaultGameLoaded = true;
  // The scene of the load in progress is up (its first frame has run).
  bool gameSceneUp = false;
};

LoadingState& State() {
  static LoadingState state;
  return state;
}

// Every load starts here: none while another runs, none without a coordinator to run it.
Loading::Coordinator* CoordinatorForLoad() {
  // A refusal during a running load is silent; only a missing coordinator is logged.
  if (State().isLoading) return nullptr;
  if (!State().coordinator) LogManager::LogError("Loading: no loading coordinator to run the load");
  return State().coordinator;
}

}  // namespace

void Loading::SetCoordinator(Coordinator* coordinator) { State().coordinator = coordinator; }

void Loading::ClearCoordinator(const Coordinator* coordinator) {
  // Clears only its own registration, so an old coordinator going away can't remove a newer one.
  if (State().coordinator == coordinator) State().coordinator = nullptr;
}

bool Loading::IsAppInitialised() { return State().firstSceneLoaded && !State().isShowingDailyBonus; }
bool Loading::IsLoading() { return State().isLoading; }

engine::Event<bool>& Loading::OnLoadStateChange() {
  static engine::Event<bool> event;
  return event;
}

void Loading::SetIsLoading(bool loading) {
  // Handlers run while the old value is stored: a load requested from a handler told false is
  // still refused.
  OnLoadStateChange().Raise(loading);
  State().isLoading = loading;
}

bool Loading::IsShowingDailyBonus() { return State().isShowingDailyBonus; }
void Loading::SetShowingDailyBonus(bool showing) { State().isShowingDailyBonus = showing; }
const std::string& Loading::LastLoadedGameString() { return State().lastLoadedGameString; }
bool Loading::DefaultGameLoaded() { return State().defaultGameLoaded; }

void Loading::Load(const GameLoadInfo& info) {
  if (Coordinator* coordinator = CoordinatorForLoad()) coordinator->Load(info);
}

void Loading::Load(const GameLoadInfo& info, float delay, Callback callback) {
  if (Coordinator* coordinator = CoordinatorForLoad()) coordinator->Load(info, delay, std::move(callback));
}

void Loading::Load(const GameLoadInfo& info, int paytableFamily, float delay, Callback callback) {
  if (Coordinator* coordinator = CoordinatorForLoad())
    coordinator->Load(info, paytableFamily, delay, std::move(callback));
}

void Loading::LoadGameFamily(const GameLoadInfo& info, Callback callback) {
  if (Coordinator* coordinator = CoordinatorForLoad()) coordinator->LoadGameFamily(info, std::move(callback));
}

void Loading::ForceLoadDailyBonus() {
  // Not held back by a running load, and without a coordinator it does nothing and logs nothing.
  if (State().coordinator) State().coordinator->ForceLoadDailyBonus();
}

void Loading::CheckForMoreGamesPopup() {
  if (State().coordinator) State().coordinator->CheckForMoreGamesPopup();
}

void Loading::LoadScreenComplete() {
  // The flag must drop before the callback runs, or a load started by the callback would be
  // refused.
  SetIsLoading(false);
  InvokeLoadingCallback();
}

engine::Routine Loading::WaitForGameScene() {
  co_await engine::Until([] { return State().gameSceneUp || !IsLoading(); });
}

engine::Routine Loading::WaitForInit(Callback action) {
  co_await engine::Until([] { return IsAppInitialised(); });
  if (action) action();
}

bool Loading::FirstSceneLoaded() { return State().firstSceneLoaded; }
void Loading::MarkFirstSceneLoaded() { State().firstSceneLoaded = true; }
void Loading::SetLastLoadedGameString(std::string game) { State().lastLoadedGameString = std::move(game); }
void Loading::SetDefaultGameLoaded(bool loaded) { State().defaultGameLoaded = loaded; }
void Loading::SetGameSceneUp(bool up) { State().gameSceneUp = up; }
void Loading::SetLoadingCallback(Callback callback) { State().loadingCallback = std::move(callback); }

void Loading::InvokeLoadingCallback() {
  // Taken out of the state first, so a callback that stores a new one doesn't have it erased and
  // none runs twice.
  Callback callback = std::move(State().loadingCallback);
  State().loadingCallback = nullptr;
  if (callback) callback();
}

void Loading::ResetForTests() {
  State() = LoadingState{};
  // The event lives outside LoadingState, so resetting the state leaves its subscribers in place.
  OnLoadStateChange().Clear();
}
