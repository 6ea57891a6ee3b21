#include "shell/loading.h"

// Stand-in until the coordinator lands: nothing loads.
Loading* Loading::Instance() { return nullptr; }
bool Loading::IsAppInitialised() { return false; }
bool Loading::IsLoading() { return false; }
engine::Event<bool>& Loading::OnLoadStateChange() {
  static engine::Event<bool> event;
  return event;
}
void Loading::LoadDefaultGame() {}
engine::Routine Loading::WaitForGameLoad() { co_return; }
void Loading::ShowLoadingState(const std::string&, int, int) {}
void Loading::ResetForTests() {}
