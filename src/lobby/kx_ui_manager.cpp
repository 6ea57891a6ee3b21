/*
 * Opens, stacks, queues and closes popup dialogs, and switches between HUDs. LoadPopupTemplates
 * must run first, since the named dialogs are found among the templates it loads. Opening copies a
 * template into its own container and tweens it in; closing tweens it out, and only when that
 * tween completes is the container destroyed and the next queued dialog started. The open list and
 * the active count change together, and the count decides both the background layer and when the
 * queue moves on.
 */
#include "lobby/kx_ui_manager.h"

#include <algorithm>
#include <cmath>

#include "economy/predictive_purchase.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/tweens.h"
#include "services/telemetry/velkrin.h"
#include "shell/kx_asset_manager.h"
#include "shell/kx_hud.h"
#include "shell/log_manager.h"

namespace Morrowick {
namespace {

// The active scene is searched before the persistent one, so a manager in the active scene wins.
KxUIManager* FindInScenes() {
  auto& scenes = engine::Engine::Instance().Scenes();
  for (engine::Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()})
    for (engine::SceneObject* root : scene->GetRootObjects())
      if (auto* found = root->GetComponentInChildren<KxUIManager>(true)) return found;
  return nullptr;
}

// Default means the dialog leaves the choice to the manager. None is a choice of its own and
// passes through, so a dialog can ask for no movement.
UIScreenAnchor Or(UIScreenAnchor anchor, UIScreenAnchor fallback) {
  return anchor == UIScreenAnchor::Default ? fallback : anchor;
}

UITransitionStyle Or(UITransitionStyle style, UITransitionStyle fallback) {
  return style == UITransitionStyle::Default ? fallback : style;
}

}  // namespace

KxUIManager* KxUIManager::Instance() {
  // The search allows a call before Awake has registered the manager; its result is kept for later
  // calls.
  if (!m_instance) m_instance = FindInScenes();
  if (!m_instance) LogManager::LogWarning("No KxUIManager in the scene");
  return m_instance;
}

bool KxUIManager::Initialised() {
  KxUIManager* manager = Instance();
  // True once at least one popup template has loaded, so a manager whose templates all failed
  // still counts as uninitialised.
  return manager && !manager->CustomDialogs.empty();
}

void KxUIManager::Awake() {
  if (!m_instance) m_instance = this;
}

void KxUIManager::OnDestroy() {
  // Only the registered manager clears the pointer, so destroying a second one leaves the first in
  // place. After a clear, Instance searches the scenes again.
  if (m_instance == this) m_instance = nullptr;
}

engine::Camera* KxUIManager::GetHudCamera() {
  engine::Camera* camera = engine::Camera::FindOnObjectNamed("Main Camera");
  if (!camera) LogManager::Log("Can't find Main Camera");
  return camera;
}

void KxUIManager::LoadPopupTemplates() {
  HudCamera = GetHudCamera();
  for (std::string_view name : PopupDialogConfig::PopupNames) {
    const std::string key(name);
    std::shared_ptr<const engine::Prefab> prefab = KxAssetManager::Load(key);
    const KxDialog* dialog = prefab ? prefab->Root().GetComponent<KxDialog>() : nullptr;
    if (!dialog) {
      LogManager::LogError("Could not load KxDialog " + key);
      // One popup that fails to load does not stop the others; it gets neither a template nor an
      // entry in the preload names.
      continue;
    }
    // The dialog pointer points into the prefab, so the shared prefab is stored beside it to keep
    // it alive.
    CustomDialogs.push_back({prefab, dialog});
    PopupPreloadNames.push_back(key);
  }
}

// The result points into CustomDialogs and becomes invalid if that vector grows, so use it at once
// rather than keeping it.
const KxUIManager::Template* KxUIManager::FindTemplateNamed(const std::string& name) const {
  for (const Template& popup : CustomDialogs)
    if (popup.prefab->Name() == name) return &popup;
  return nullptr;
}

KxDialog* KxUIManager::SpawnDialog(const Template& popup, const std::string& placementName) {
  if (!popup.prefab || !popup.dialog || !ScreenSafeArea) {
    LogManager::LogWarning("No popup template to spawn");
    return nullptr;
  }
  // The container holds both the dialog and its middle layer, so destroying it on close removes
  // the two together.
  engine::SceneObject& container = engine::AddUiChild(*ScreenSafeArea, "Popup Container");
  engine::Stretch(container);
  engine::SceneObject* middleLayer = nullptr;
  // The count does not include this dialog yet, so above zero means another one is already open.
  // The layer is created before the dialog to come ahead of it among the siblings.
  if (_activeDialogCount > 0 && canvasModalMiddleLayerTemplate)
    middleLayer = &canvasModalMiddleLayerTemplate->Instantiate(container);

  KxDialog* dialog = popup.prefab->Instantiate(container).GetComponent<KxDialog>();
  if (!dialog) {
    LogManager::LogWarning("The popup copy has no KxDialog");
    // The dialog has not been listed or counted at this point, so removing the container undoes
    // everything but the log line.
    container.Destroy();
    return nullptr;
  }
  if (!placementName.empty()) dialog->placementName = placementName;
  dialog->dialogContainer = &container;
  dialog->backgroundLayer = middleLayer;

  if (popup.dialog->isModal) {
    if (canvasModalLayer) {
      canvasModalLayer->SetActive(true);
      canvasModalLayer->SetAsFirstSibling();
    }
    // The first dialog fades in the shared layer. A stacked one fades its own middle layer
    // instead, so the shared layer does not start again from clear.
    engine::SceneObject* faded = _activeDialogCount == 0 ? canvasModalLayer : middleLayer;
    if (engine::Image* image = faded ? faded->GetComponent<engine::Image>() : nullptr) {
      // A fade still running on this image would fight the new one, so it is ended before the
      // colour is reset. The target set on the fade below is what lets this call find it.
      engine::TweenManager::Kill(image);
      image->color = engine::Color::Clear();
      engine::Tweens::Fade(*image, 0.9f, popup.dialog->openDuration).SetTarget(image);
    }
  }

  // An open duration of zero skips the tween entirely, even for a dialog that would otherwise use
  // the manager's default duration.
  if (dialog->openDuration > 0)
    TweenIn(*dialog, Or(dialog->OpenTransitionStyle, DialogOpenTransition),
            Or(dialog->OpenStartScreenAnchor, DialogOpenStartScreenAnchor),
            Or(dialog->OpenEndScreenAnchor, DialogOpenEndScreenAnchor));
  // The list entry and the count belong together; OnDialogCloseTweenFinish takes both back.
  _openDialogs.push_back(dialog);
  ++_activeDialogCount;
  return dialog;
}

// Adds the show event to SpawnDialog. Dialogs from the queue go to SpawnDialog directly and do not
// pass through this logging.
KxDialog* KxUIManager::OpenDialog(const Template& popup, const std::string& placementName) {
  KxDialog* dialog = SpawnDialog(popup, placementName);
  if (!dialog) return nullptr;
  dialog->SetPlacementName(placementName);
  Velkrin::LogDialogShow("prefab", dialog->placementName);
  return dialog;
}

// Opens at once when no dialog is active, otherwise waits its turn. The returned reference is the
// caller's own template, not the queued copy.
const KxUIManager::Template& KxUIManager::ChainOpenDialog(const Template& popup, const std::string&) {
  _queuedDialogs.push_back(popup);
  CycleDialogQueue();
  return popup;
}

void KxUIManager::CycleDialogQueue() {
  if (_queuedDialogs.empty() || _activeDialogCount > 0) return;
  // Copied out because erasing the front entry destroys it before SpawnDialog would use it.
  const Template next = _queuedDialogs.front();
  _queuedDialogs.erase(_queuedDialogs.begin());
  SpawnDialog(next);
}

void KxUIManager::CloseDialog(KxDialog& popup) {
  // Dialogs that this manager did not open, or has already removed, are ignored.
  if (std::find(_openDialogs.begin(), _openDialogs.end(), &popup) == _openDialogs.end()) return;
  engine::Sequence out = TweenOut(popup, Or(popup.CloseTransitionStyle, DialogCloseTransition),
                                  Or(popup.CloseEndScreenAnchor, DialogCloseEndScreenAnchor));
  // The manager or the dialog may be destroyed while the tween runs, so the callback holds weak
  // handles and does nothing if either is gone.
  engine::Weak<engine::Component> self = Handle();
  engine::Weak<engine::Component> closing = popup.Handle();
  out.OnComplete([self, closing] {
    auto* manager = static_cast<KxUIManager*>(self.Get());
    auto* dialog = static_cast<KxDialog*>(closing.Get());
    if (manager && dialog) manager->OnDialogCloseTweenFinish(*dialog);
  });
}

void KxUIManager::OnDialogCloseTweenFinish(KxDialog& popup) {
  const auto found = std::find(_openDialogs.begin(), _openDialogs.end(), &popup);
  // A dialog may be closed again while its first tween is still running; this keeps a second
  // finish from lowering the count twice.
  if (found == _openDialogs.end()) return;
  _openDialogs.erase(found);
  if (popup.dialogContainer)
    popup.dialogContainer->Destroy();
  else
    popup.Object().Destroy();
  --_activeDialogCount;
  // Must come before the queue is cycled: the next dialog, if modal, switches this layer on again.
  if (_activeDialogCount <= 0 && canvasModalLayer) canvasModalLayer->SetActive(false);
  CycleDialogQueue();
}

// Gives the distance from an anchor at which a dialog lies outside the screen; a zero hit zone
// counts as the full screen. With a height of 1000 and no extra offset, Top gives 500, or 1500
// when a camera 1000 pixels high is added for pastTheScreen.
engine::Vector2 KxUIManager::HitZoneOffset(const KxDialog& popup, UIScreenAnchor anchor, bool pastTheScreen) const {
  engine::Vector2 size = popup.hitZone;
  if (size == engine::Vector2{})
    size = {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
  const float pixelHeight = pastTheScreen && HudCamera ? HudCamera->PixelRect().height : 0;
  switch (anchor) {
    case UIScreenAnchor::Top: return {0, size.y * 0.5f + popup.hitZoneOffset.y + pixelHeight};
    case UIScreenAnchor::Bottom: return {0, size.y * -0.5f - popup.hitZoneOffset.y - pixelHeight};
    case UIScreenAnchor::Right: return {size.x * 0.5f - popup.hitZoneOffset.x, 0};
    case UIScreenAnchor::Left: return {size.x * -0.5f - popup.hitZoneOffset.x, 0};
    default: return {};
  }
}

engine::Sequence KxUIManager::TweenIn(KxDialog& popup, UITransitionStyle style, UIScreenAnchor start,
                                      UIScreenAnchor end) {
  // Looked up afresh before any position is worked out, because both HitZoneOffset and the anchor
  // conversion read it.
  HudCamera = GetHudCamera();
  engine::RectTransform& rect = *popup.Object().Rect();
  // With None the dialog starts from where it already is. Otherwise x and y are replaced and its z
  // is kept.
  if (start != UIScreenAnchor::None) {
    const engine::Vector3 from = GetWorldPositionForScreenAnchor(start, HitZoneOffset(popup, start, true));
    rect.SetPosition({from.x, from.y, rect.Position().z});
  }
  const float duration = popup.overrideDefaultOpenTransitionSettings ? popup.openDuration : DialogOpenDuration;
  const engine::Ease ease = popup.overrideDefaultOpenTransitionSettings ? popup.openEaseType : DialogOpenEase;
  engine::Sequence sequence = engine::Tweens::NewSequence();
  // Move and scale are both inserted at time 0, so they run side by side rather than one after the
  // other.
  if (end != UIScreenAnchor::None) {
    const engine::Vector3 to = GetWorldPositionForScreenAnchor(end);
    sequence.Insert(0, engine::Tweens::Move(rect, {to.x, to.y, rect.Position().z}, duration).SetEase(ease));
  }
  if (style == UITransitionStyle::Zoom) {
    rect.SetLocalScale({0.01f, 0.01f, 0.01f});
    sequence.Insert(0, engine::Tweens::Scale(rect, 1.0f, duration).SetEase(ease));
  }
  sequence.SetTarget(&popup);
  sequence.Play();
  return sequence;
}

// The sequence is filled up to the full duration, so the completion that CloseDialog relies on
// comes no earlier than that. With 0.3 seconds and neither an anchor nor a zoom, 0.3 is appended;
// with a 0.3 move already in it, nothing is.
engine::Sequence KxUIManager::TweenOut(KxDialog& popup, UITransitionStyle style, UIScreenAnchor end) {
  engine::RectTransform& rect = *popup.Object().Rect();
  const float duration = popup.overrideDefaultCloseTransitionSettings ? popup.closeDuration : DialogCloseDuration;
  const engine::Ease ease = popup.overrideDefaultCloseTransitionSettings ? popup.closeEaseType : DialogCloseEase;
  engine::Sequence sequence = engine::Tweens::NewSequence();
  if (end != UIScreenAnchor::None) {
    const engine::Vector3 to = GetWorldPositionForScreenAnchor(end, HitZoneOffset(popup, end, false));
    sequence.Insert(0, engine::Tweens::Move(rect, {to.x, to.y, rect.Position().z}, duration).SetEase(ease));
  }
  if (style == UITransitionStyle::Zoom)
    sequence.Insert(0, engine::Tweens::Scale(rect, 0.01f, duration).SetEase(ease));
  // A sequence with nothing in it still takes the close's time.
  sequence.AppendInterval(duration - sequence.Duration(false) > 0 ? duration - sequence.Duration(false) : 0);
  sequence.SetTarget(&popup);
  sequence.Play();
  return sequence;
}

// Changes only z, leaving x and y alone. A depth of 2 puts the dialog at local z 2 and its
// container at 2.01.
void KxUIManager::SetDialogDepth(KxDialog& popup, float depth) {
  if (engine::RectTransform* rect = popup.Object().Rect()) {
    const engine::Vector3 at = rect->LocalPosition();
    rect->SetLocalPosition({at.x, at.y, depth});
  }
  if (popup.dialogContainer)
    if (engine::RectTransform* rect = popup.dialogContainer->Rect()) {
      const engine::Vector3 at = rect->LocalPosition();
      rect->SetLocalPosition({at.x, at.y, depth + 0.01f});
    }
}

// Finds the anchor in pixels, adds the offset, and converts to world space through the camera. For
// a 1000 by 600 rectangle at the origin, Top is (500, 600) and Right is (1000, 300). Without a
// camera the screen size is used and the pixel position is returned unconverted.
engine::Vector3 KxUIManager::GetWorldPositionForScreenAnchor(UIScreenAnchor anchor, engine::Vector2 offset) const {
  const engine::Camera* camera = HudCamera ? HudCamera : GetHudCamera();
  const engine::Rectangle r = camera ? camera->PixelRect()
                                     : engine::Rectangle{0, 0, static_cast<float>(engine::Screen::Width()),
                                                         static_cast<float>(engine::Screen::Height())};
  const engine::Vector2 c = r.Center();
  engine::Vector2 point;
  switch (anchor) {
    case UIScreenAnchor::Center: point = c; break;
    case UIScreenAnchor::Top: point = {c.x, r.y + r.height}; break;
    case UIScreenAnchor::Right: point = {r.x + r.width, c.y}; break;
    case UIScreenAnchor::Bottom: point = {c.x, r.y}; break;
    case UIScreenAnchor::Left: point = {r.x, c.y}; break;
    // Anchors without a case of their own start from (0, 0), so the offset alone decides the
    // point.
    default: point = {}; break;
  }
  point = point + offset;
  return camera ? camera->ScreenToWorldPoint({point.x, point.y, 0}) : engine::Vector3{point.x, point.y, 0};
}

engine::Vector3 KxUIManager::ScreenCenter() const {
  const engine::Camera* camera = HudCamera ? HudCamera : GetHudCamera();
  const engine::Rectangle r = camera ? camera->PixelRect() : engine::Rectangle{};
  // This is in pixels, not world units, and it is (0, 0) when there is no camera.
  return {r.Center().x, r.Center().y, 0};
}

engine::Vector3 KxUIManager::FullScreenDimensions() {
  // Ten percent larger than the screen, rounded up: a width of 1001 gives 1102.
  return {std::ceil(engine::Screen::Width() * 1.1f), std::ceil(engine::Screen::Height() * 1.1f), 1};
}

engine::Vector3 KxUIManager::FullScreenDimensionsGarunteed() {
  return {engine::Screen::Width() * 2.0f, engine::Screen::Height() * 2.0f, 1};
}

engine::SceneObject& KxUIManager::CreateUIElement(const engine::Prefab& element) {
  return element.Instantiate(HudPanel ? *HudPanel : Object());
}

void KxUIManager::SwitchHUD(const std::shared_ptr<const engine::Prefab>& hud) {
  if (!hud) return;
  // The reference creates an empty slot on first use and is filled below, so a HUD is built once
  // per prefab name. Leaving a HUD only deactivates it, and a later switch back reuses the same
  // object.
  KxHud*& slot = _hudList[hud->Name()];
  if (!slot) slot = CreateUIElement(*hud).GetComponent<KxHud>();
  if (!slot || slot == _currentHUD) return;
  if (_currentHUD) _currentHUD->Object().SetActive(false);
  _currentHUD = slot;
  _currentHUD->Object().SetActive(true);
}

KxDialog* KxUIManager::OpenPurchaseDialog() {
  // The offers decide the template here and are handed to the dialog further down, so one lookup
  // serves both steps.
  const std::vector<std::string> offers = PredictivePurchaseManager::CheckPredictiveDialogData();
  const Template* popup = FindTemplateNamed(offers.empty() ? "PurchaseDialog" : "PredictivePurchaseDialog");
  KxDialog* dialog = popup ? OpenDialog(*popup) : nullptr;
  if (dialog && !offers.empty())
    if (auto* predictive = dialog->Object().GetComponent<PredictivePurchaseDialog>()) predictive->SetProductIds(offers);
  return dialog;
}

KxDialog* KxUIManager::OpenOutOfCoinsDialog() {
  const std::vector<std::string> offers = PredictivePurchaseManager::CheckPredictiveDialogData();
  const Template* popup = FindTemplateNamed(offers.empty() ? "OutOfCoinsDialog" : "PredictivePurchaseDialog");
  KxDialog* dialog = popup ? OpenDialog(*popup) : nullptr;
  // The ids go to the component on the opened copy, which exists only after OpenDialog has
  // succeeded.
  if (dialog && !offers.empty())
    if (auto* predictive = dialog->Object().GetComponent<PredictivePurchaseDialog>()) {
      predictive->titleText = "OUT OF COINS!";
      predictive->SetProductIds(offers);
    }
  return dialog;
}

void KxUIManager::AnimateXpDrop() { LogManager::Log("animate xp drop"); }

}  // namespace Morrowick
