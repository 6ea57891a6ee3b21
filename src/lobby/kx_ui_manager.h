#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ease.h"
#include "engine/geometry.h"
#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "engine/tween.h"
#include "shell/kx_dialog.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Morrowick {

class KxHud;

// The popup framework's manager, one per scene. Spawns popups from templates into their own
// full-screen containers under ScreenSafeArea, darkens the screen behind modal popups, animates
// them in from a screen anchor, closes them with their exit animation, and runs a queue of popups
// that open one at a time once none is open. Main thread only.
class KxUIManager : public engine::Component {
public:
  // A loaded popup template and its popup component.
  struct Template {
    std::shared_ptr<const engine::Prefab> prefab;
    const KxDialog* dialog = nullptr;
  };

  // The published manager, or the first one in the loaded scenes; none when there is none.
  static KxUIManager* Instance();
  static bool Initialised();

  engine::Camera* HudCamera = nullptr;
  engine::SceneObject* HudPanel = nullptr;
  engine::SceneObject* DooberCanvas = nullptr;
  engine::SceneObject* ScreenSafeArea = nullptr;
  engine::SceneObject* canvasModalLayer = nullptr;
  std::shared_ptr<const engine::Prefab> canvasModalMiddleLayerTemplate;

  engine::Ease DialogOpenEase = engine::Ease::Linear;
  UITransitionStyle DialogOpenTransition = UITransitionStyle::Zoom;
  UIScreenAnchor DialogOpenStartScreenAnchor = UIScreenAnchor::Center;
  UIScreenAnchor DialogOpenEndScreenAnchor = UIScreenAnchor::Center;
  float DialogOpenDuration = 1;
  engine::Ease DialogCloseEase = engine::Ease::Linear;
  UITransitionStyle DialogCloseTransition = UITransitionStyle::Zoom;
  UIScreenAnchor DialogCloseEndScreenAnchor = UIScreenAnchor::Center;
  float DialogCloseDuration = 1;

  float DooberAutoCollectTime = 5;
  bool EnableDooberSize = true;
  float DooberSize = 48;
  float HudReadoutUpdateDelay = 1;

  std::vector<Template> CustomDialogs;
  std::vector<std::string> PopupPreloadNames;

  void Awake() override;
  void OnDestroy() override;

  // Loads every popup name as a template; a name that does not load is logged and skipped.
  void LoadPopupTemplates();

  KxDialog* OpenDialog(const Template& popup, const std::string& placementName = {});
  // Opens the first loaded template that carries a T; answers the popup's T, or none.
  template <typename T>
  T* OpenCustomDialog() {
    const Template* found = FindTemplate<T>();
    KxDialog* popup = found ? OpenDialog(*found) : nullptr;
    return popup ? popup->Object().GetComponent<T>() : nullptr;
  }
  const Template& ChainOpenDialog(const Template& popup, const std::string& placementName = {});
  template <typename T>
  const T* ChainOpenCustomDialog() {
    const Template* found = FindTemplate<T>();
    if (!found) return nullptr;
    ChainOpenDialog(*found);
    return found->prefab->Root().GetComponent<T>();
  }
  KxDialog* SpawnDialog(const Template& popup, const std::string& placementName = {});
  void CycleDialogQueue();
  // Plays the popup's exit animation, then removes it, lowers the count and opens the next queued.
  void CloseDialog(KxDialog& popup);
  void OnDialogCloseTweenFinish(KxDialog& popup);

  engine::Sequence TweenIn(KxDialog& popup, UITransitionStyle style, UIScreenAnchor start, UIScreenAnchor end);
  engine::Sequence TweenOut(KxDialog& popup, UITransitionStyle style, UIScreenAnchor end);
  void SetDialogDepth(KxDialog& popup, float depth);
  engine::Vector3 GetWorldPositionForScreenAnchor(UIScreenAnchor anchor, engine::Vector2 offset = {}) const;
  engine::Vector3 ScreenCenter() const;
  static engine::Vector3 FullScreenDimensions();
  static engine::Vector3 FullScreenDimensionsGarunteed();
  static engine::Camera* GetHudCamera();

  engine::SceneObject& CreateUIElement(const engine::Prefab& element);
  void SwitchHUD(const std::shared_ptr<const engine::Prefab>& hud);
  KxHud* CurrentHud() const { return _currentHUD; }

  KxDialog* OpenPurchaseDialog();
  KxDialog* OpenOutOfCoinsDialog();

  // The reward-icon operations do nothing.
  engine::SceneObject* CreateDooberForResource(const std::string&, std::int64_t, engine::Vector3) { return nullptr; }
  engine::SceneObject* CreateXpResource(const std::string&, std::int64_t, engine::Vector3) { return nullptr; }
  void SprayDoobersForResource(const std::string&, std::int64_t, engine::Vector3) {}
  void AnimateBonusCollection() {}
  void AnimateXpDrop();

  const std::vector<KxDialog*>& OpenDialogs() const { return _openDialogs; }
  std::size_t QueuedCount() const { return _queuedDialogs.size(); }
  int ActiveDialogCount() const { return _activeDialogCount; }

  static void ResetInstance() { m_instance = nullptr; }

private:
  template <typename T>
  const Template* FindTemplate() const {
    for (const Template& popup : CustomDialogs)
      if (popup.prefab->Root().GetComponent<T>()) return &popup;
    return nullptr;
  }
  const Template* FindTemplateNamed(const std::string& name) const;
  engine::Vector2 HitZoneOffset(const KxDialog& popup, UIScreenAnchor anchor, bool pastTheScreen) const;

  static inline KxUIManager* m_instance = nullptr;
  KxHud* _currentHUD = nullptr;
  std::map<std::string, KxHud*> _hudList;
  std::vector<KxDialog*> _openDialogs;
  std::vector<Template> _queuedDialogs;
  std::int32_t _activeDialogCount = 0;
};

}  // namespace Morrowick
