/*
 * Builds the notification strip and drives it from the desktop library. Each Update asks the
 * library for what has fallen due, shows the last of it, and hides the strip when its time is up
 * or its notification is no longer delivered. A click hides the strip and opens the notification
 * through the library. A shown id of 0 stands for an empty strip.
 */
#include "platform/local_notifications_banner.h"

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/canvas_scaler.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/time.h"
#include "platform/local_notifications_desktop.h"

namespace platform {
namespace {

// Over the dialogs and the loading screen: the phone shows its notifications above the app.
constexpr int kBannerSortingOrder = 200;
constexpr engine::Vector2 kReference{720.0f, 1280.0f};

engine::Text& AddBannerText(engine::SceneObject& parent, const std::string& name, int size, float top, float bottom) {
  engine::SceneObject& object = engine::AddUiChild(parent, name);
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors({0, bottom}, {1, top});
  rect.SetOffsetMin({24, 0});
  rect.SetOffsetMax({-24, 0});
  auto& text = object.AddComponent<engine::Text>();
  text.fontSize = size;
  text.alignment = engine::TextAnchor::MiddleLeft;
  // The texts cover the panel, so they let clicks through to its button.
  text.raycastTarget = false;
  return text;
}

}  // namespace

NotificationBanner& NotificationBanner::AddTo(engine::Scene& scene) {
  if (engine::SceneObject* existing = scene.Find("NotificationBanner"))
    if (auto* banner = existing->GetComponent<NotificationBanner>()) return *banner;
  engine::SceneObject& canvas = scene.CreateObject("NotificationBanner");
  engine::UiRect(canvas);
  canvas.AddComponent<engine::Canvas>().sortingOrder = kBannerSortingOrder;
  auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
  scaler.referenceResolution = kReference;
  scaler.screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;

  engine::SceneObject& panel = engine::AddUiChild(canvas, "NotificationBannerPanel");
  engine::RectTransform& rect = engine::UiRect(panel);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  // The anchors span the full width, so -32 leaves 16 units free on each side: 688 wide on a
  // canvas of 720.
  rect.SetSizeDelta({-32, 120});
  rect.SetAnchoredPosition({0, -16});
  panel.AddComponent<engine::Image>().color = {0.12f, 0.12f, 0.16f, 0.95f};
  // The component sits on the canvas because Hide deactivates the panel, and Update has to keep
  // polling meanwhile.
  auto& banner = canvas.AddComponent<NotificationBanner>();
  banner.panel = &panel;
  banner.button = &panel.AddComponent<engine::Button>();
  banner.title = &AddBannerText(panel, "NotificationBannerTitle", 28, 1.0f, 0.5f);
  banner.message = &AddBannerText(panel, "NotificationBannerText", 22, 0.5f, 0.0f);
  banner.click_ = banner.button->onClick.Subscribe([&banner] {
    // Hide sets shownId_ to 0, so the id is copied first. Hiding before Open also means listeners
    // run with the strip already gone.
    const std::int32_t id = banner.shownId_;
    banner.Hide();
    if (auto* library = dynamic_cast<DesktopLocalNotifications*>(&LocalNotifications::Current())) library->Open(id);
  });
  panel.SetActive(false);
  return banner;
}

void NotificationBanner::Update() {
  // Only the desktop library can deliver; with another one installed the strip merely times out.
  if (auto* library = dynamic_cast<DesktopLocalNotifications*>(&LocalNotifications::Current())) {
    const auto shown = library->DeliverDue();
    // The list is in order of fire time, so the last is the latest due. Earlier ones count as
    // delivered without appearing in the strip.
    if (!shown.empty()) Show(shown.back().id, shown.back().notification.title, shown.back().notification.text);
    // A notification cancelled or opened elsewhere takes its banner with it.
    if (shownId_ != 0 && library->Status(shownId_) != NotificationStatus::Delivered) Hide();
  }
  if (shownId_ != 0 && engine::Time::UnscaledTime() >= hideAt_) Hide();
}

void NotificationBanner::Show(std::int32_t id, const std::string& titleText, const std::string& messageText) {
  shownId_ = id;
  // A new notification restarts the wait: shown at 10 s, it goes at 18 s, even if another was up
  // since 5 s.
  hideAt_ = engine::Time::UnscaledTime() + ShowSeconds;
  title->text = titleText;
  message->text = messageText;
  panel->SetActive(true);
}

void NotificationBanner::Hide() {
  shownId_ = 0;
  panel->SetActive(false);
}

}  // namespace platform
