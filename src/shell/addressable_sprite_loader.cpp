/*
 * Fills scene images with themed pictures from packaged content. Enabled loaders register in a
 * shared list, which the manager scans to tell whether sprites are still loading. Each loader's
 * routine waits for content, checks its key against the recorded catalogue, loads the sprite and
 * applies it, or gives up and hides the image. The keys must be recorded by OnInitialised before a
 * routine checks them, or the picture counts as missing.
 */
#include "shell/addressable_sprite_loader.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "shell/addressable_utilities.h"
#include "shell/app_constants.h"
#include "shell/card_back_holder.h"
#include "shell/log_manager.h"

namespace {

// The loader pointers are not owned: enabling adds one and disabling removes it, so the list must
// not outlast a loader's enabled time.
struct LoaderState {
  std::vector<AddressableSpriteLoader*> active;
  std::vector<std::string> keys;
};

LoaderState& State() {
  static LoaderState state;
  return state;
}

}  // namespace

// These names are the catalogue keys, so they must match the manifest exactly. A value outside the
// enum gives an empty string, which LoadSprite treats as no picture.
std::string AddressableContentConfig::GetContentItemPath(ContentItemType item) {
  switch (item) {
    case ContentItemType::CardBack: return "CardBack";
    case ContentItemType::CoinSaleBackground: return "CoinSaleBackground";
    case ContentItemType::CoinStoreBackground: return "CoinStoreBackground";
    case ContentItemType::CoinStoreItemButton: return "CoinStoreItemButton";
    case ContentItemType::GameMenuTiledHeaderBackground: return "GameMenuTiledHeaderBackground";
    case ContentItemType::ValentinesCoinSale: return "ValentinesCoinSale";
  }
  return {};
}

void AddressableSpriteLoadManager::Register(AddressableSpriteLoader& loader) { State().active.push_back(&loader); }

// Removing a loader that is not listed does nothing, so one disabled after ResetForTests is
// harmless.
void AddressableSpriteLoadManager::Deregister(AddressableSpriteLoader& loader) { std::erase(State().active, &loader); }

void AddressableSpriteLoadManager::OnInitialised() {
  for (const std::string& key : engine::Content::Keys()) State().keys.push_back(key);
}

bool AddressableSpriteLoadManager::UpdateExists(const std::string& key) {
  const auto& keys = State().keys;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// With no enabled loader this is false; one disabled in mid-load no longer counts.
bool AddressableSpriteLoadManager::IsLoadingSprites() {
  const auto& active = State().active;
  return std::any_of(active.begin(), active.end(), [](const AddressableSpriteLoader* l) { return l->IsLoading(); });
}

bool AddressableSpriteLoadManager::IsInitialised() { return AddressableUtilities::IsInitialised(); }

const std::vector<AddressableSpriteLoader*>& AddressableSpriteLoadManager::ActiveLoaders() { return State().active; }

const std::vector<std::string>& AddressableSpriteLoadManager::ExistingKeys() { return State().keys; }

void AddressableSpriteLoadManager::ResetForTests() { State() = {}; }

void AddressableSpriteLoader::OnEnable() { AddressableSpriteLoadManager::Register(*this); }

void AddressableSpriteLoader::OnDisable() { AddressableSpriteLoadManager::Deregister(*this); }

void AddressableSpriteLoader::Start() { StartRoutine(LoadSprite()); }

// Clearing the flag matters as much as hiding the image: otherwise IsLoadingSprites would stay
// true for a picture that never comes.
void AddressableSpriteLoader::GiveUp() {
  if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(false);
  isLoading_ = false;
}

engine::Routine AddressableSpriteLoader::LoadSprite() {
  co_await engine::Until([] { return AddressableUtilities::IsInitialised(); });
  const std::string key = AddressableContentConfig::GetContentItemPath(contentItem);
  if (key.empty() || !AddressableSpriteLoadManager::UpdateExists(key)) {
    GiveUp();
    co_return;
  }
  // The picture stays in use as long as this loader lives; the load is never released.
  handle_ = engine::Content::LoadAsync(key);
  // The condition holds its own copy of the handle, so polling it does not reach through this
  // loader.
  engine::Until loaded([handle = handle_] { return handle.IsDone(); });
  co_await loaded;
  // A known key can still yield no sprite, for example when its file is missing.
  const auto sprite = handle_.As<engine::Sprite>();
  if (!sprite) {
    LogManager::Log("Loading " + key + " failed");
    GiveUp();
    co_return;
  }
  if (auto* image = GetComponent<engine::Image>()) image->sprite = sprite;
  isLoading_ = false;
  // The default of 1 means seasonal backs are on until a setting says otherwise.
  const bool seasonalBacks =
      engine::StoredSettings::GetInt(std::string(AppConstants::SettingsKeys::SeasonalCardBackEnabled), 1) == 1;
  if (contentItem == AddressableContentConfig::ContentItemType::CardBack && seasonalBacks)
    if (auto* slot = GetComponent<CardBackHolder>()) slot->SetCardBack(sprite);
}
