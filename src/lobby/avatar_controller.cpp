/*
 * Keeps the avatar catalogue on the controller and the unlocked keys in shared static state,
 * backed by one separator-joined stored setting. Awake publishes the controller and runs the
 * actions queued before it existed; loaded records are then merged by key and announced through
 * OnAvatarsChange. Unlocking and its query both look the key up in the catalogue first, so they
 * have no effect or answer false until its record has arrived.
 */
#include "lobby/avatar_controller.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/stored_settings.h"

namespace {

// Kept apart from the component so that queued actions, subscribers and unlocked keys can exist
// before a controller does and outlast it.
struct State {
  AvatarController* instance = nullptr;
  // None means not read from the settings yet; an empty list means read and nothing found.
  std::optional<std::vector<std::string>> unlocked;
  bool isInitialised = false;
  std::vector<std::function<void()>> onInitialisation;
  engine::Event<> onAvatarsChange;
};

State& Shared() {
  static State state;
  return state;
}

std::vector<std::string> ReadUnlocked() {
  std::vector<std::string> keys;
  if (!engine::StoredSettings::HasKey(AvatarController::avatarPlayerPrefsKey)) return keys;
  const std::string stored = engine::StoredSettings::GetString(AvatarController::avatarPlayerPrefsKey);
  std::size_t start = 0;
  // find gives npos after the last separator, and min turns that into the string's end. For
  // "elk,owl" the pieces are 0 to 3 and 4 to 7; start then becomes 8, past the size of 7, and the
  // loop ends.
  while (start <= stored.size()) {
    const std::size_t end = std::min(stored.find(AvatarController::avatarPlayerPrefsSeparator, start), stored.size());
    keys.push_back(stored.substr(start, end - start));
    start = end + 1;
  }
  return keys;
}

std::vector<std::string>& Unlocked() {
  auto& unlocked = Shared().unlocked;
  if (!unlocked) unlocked = ReadUnlocked();
  return *unlocked;
}

}  // namespace

void AvatarController::Awake() {
  State& state = Shared();
  state.instance = this;
  state.isInitialised = true;
  // The queue is emptied before it runs, and isInitialised is already true, so an action that
  // calls CallWhenInitialised runs its own action at once instead of growing the list being
  // walked.
  for (auto& action : std::exchange(state.onInitialisation, {}))
    if (action) action();
}

void AvatarController::OnDestroy() {
  if (Shared().instance == this) Shared().instance = nullptr;
}

void AvatarController::CallWhenInitialised(std::function<void()> action) {
  if (!Shared().isInitialised) {
    Shared().onInitialisation.push_back(std::move(action));
    return;
  }
  if (action) action();
}

AvatarController* AvatarController::Instance() { return Shared().instance; }

// The pointer leads into avatarData_, so a later load that appends may invalidate it; don't keep
// it across loads.
const AvatarData* AvatarController::GetAvatarData(const std::string& key) {
  const AvatarController* controller = Instance();
  if (!controller) return nullptr;
  const auto found = std::find_if(controller->avatarData_.begin(), controller->avatarData_.end(),
                                  [&key](const AvatarData& avatar) { return avatar.Key == key; });
  return found == controller->avatarData_.end() ? nullptr : &*found;
}

std::vector<const AvatarData*> AvatarController::GetAllAvatarData() {
  std::vector<const AvatarData*> all;
  if (const AvatarController* controller = Instance())
    for (const AvatarData& avatar : controller->avatarData_) all.push_back(&avatar);
  return all;
}

void AvatarController::UnlockAvatar(const std::string& key) {
  if (!GetAvatarData(key)) return;
  auto& unlocked = Unlocked();
  if (std::find(unlocked.begin(), unlocked.end(), key) != unlocked.end()) return;
  unlocked.push_back(key);
  // The whole list is rewritten in the order of unlocking. Keys must not contain the separator, or
  // ReadUnlocked would split them.
  std::string joined;
  for (const std::string& each : unlocked) {
    if (!joined.empty()) joined += avatarPlayerPrefsSeparator;
    joined += each;
  }
  engine::StoredSettings::SetString(avatarPlayerPrefsKey, joined);
}

bool AvatarController::AvatarIsUnlocked(const std::string& key) {
  const AvatarData* avatar = GetAvatarData(key);
  if (!avatar) return false;
  if (avatar->Cost == 0) return true;
  const auto& unlocked = Unlocked();
  return std::find(unlocked.begin(), unlocked.end(), key) != unlocked.end();
}

engine::Event<>& AvatarController::OnAvatarsChange() { return Shared().onAvatarsChange; }

void AvatarController::OnAvatarDataLoaded(AvatarData data) {
  // Replacing in place keeps the avatar's position in load order; the event is raised once the
  // catalogue is up to date.
  const auto found = std::find_if(avatarData_.begin(), avatarData_.end(),
                                  [&data](const AvatarData& avatar) { return avatar.Key == data.Key; });
  if (found != avatarData_.end())
    *found = std::move(data);
  else
    avatarData_.push_back(std::move(data));
  OnAvatarsChange().Raise();
}

void AvatarController::ResetForTests() {
  State& state = Shared();
  state.instance = nullptr;
  state.unlocked.reset();
  state.isInitialised = false;
  state.onInitialisation.clear();
  state.onAvatarsChange.Clear();
}
