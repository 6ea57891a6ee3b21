#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/content.h"

// The themed pictures that scenes fetch from packaged content by a fixed key.
class AddressableContentConfig {
public:
  enum class ContentItemType {
    CardBack = 0,
    CoinSaleBackground = 1,
    CoinStoreBackground = 2,
    CoinStoreItemButton = 3,
    GameMenuTiledHeaderBackground = 4,
    ValentinesCoinSale = 5,
  };
  // The member's name.
  static std::string GetContentItemPath(ContentItemType item);
};

class AddressableSpriteLoader;

// The enabled sprite loaders and the keys packaged content knows. Main thread only.
class AddressableSpriteLoadManager {
public:
  static void Register(AddressableSpriteLoader& loader);
  static void Deregister(AddressableSpriteLoader& loader);
  // Reads every key of the catalogue, once it is ready; later keys are not seen.
  static void OnInitialised();
  static bool UpdateExists(const std::string& key);
  // Any enabled loader is still loading: the loading screen waits on it.
  static bool IsLoadingSprites();
  static bool IsInitialised();
  static const std::vector<AddressableSpriteLoader*>& ActiveLoaders();
  static const std::vector<std::string>& ExistingKeys();
  static void ResetForTests();
};

// Shows the packaged picture of contentItem on the image of its object, or hides the image when
// there is none. A card back also becomes the card slot's back while seasonal backs are on.
class AddressableSpriteLoader : public engine::Component {
public:
  AddressableContentConfig::ContentItemType contentItem = AddressableContentConfig::ContentItemType::CardBack;
  bool IsLoading() const { return isLoading_; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

private:
  engine::Routine LoadSprite();
  void GiveUp();

  bool isLoading_ = true;
  engine::LoadHandle handle_;
};
