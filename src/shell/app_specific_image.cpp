#include "shell/app_specific_image.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "shell/app_constants.h"

void AppSpecificSpriteOverride::Start() {
  const AppType app = AppConstants::App();
  const auto entry = std::find_if(appSprites.begin(), appSprites.end(), [app](const AppSprite& s) { return s.app == app; });
  if (entry == appSprites.end() || !entry->sprite) return;
  if (auto* image = GetComponent<engine::Image>()) image->sprite = entry->sprite;
  if (auto* rect = Object().Rect()) rect->SetLocalScale({entry->scale.x, entry->scale.y, 0});
}

void AppSpecificImage::Awake() {
  const AppType app = AppConstants::App();
  const auto entry = std::find_if(Map.begin(), Map.end(), [app](const AppImageMap& m) { return m.AppType == app; });
  if (entry == Map.end()) {
    Object().SetActive(false);
    return;
  }
  if (auto* image = GetComponent<engine::Image>()) image->sprite = entry->Image;
}
