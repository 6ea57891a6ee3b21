#include "scenes/masthead_drop_down.h"

#include "engine/image.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "lobby/announcements_manager.h"
#include "lobby/masthead_controller.h"
#include "scenes/button_binding.h"
#include "scenes/screen_widgets.h"

namespace scenes {

engine::SceneObject& AddMastheadDropDown(engine::SceneObject& masthead, MastheadController& controller) {
  engine::Button& menuButton = AddTextButton(masthead, "MastheadMenuButton", "MENU", {150, kTopBarHeight - 16});
  engine::RectTransform& buttonRect = engine::UiRect(menuButton.Object());
  buttonRect.SetAnchors({1, 0.5f}, {1, 0.5f});
  buttonRect.SetPivot({1, 0.5f});
  buttonRect.SetAnchoredPosition({-12, 0});

  engine::SceneObject& dropDown = engine::AddUiChild(masthead, "MastheadDropDown");
  engine::RectTransform& rect = engine::UiRect(dropDown);
  rect.SetAnchors({1, 0}, {1, 0});
  rect.SetPivot({1, 1});
  rect.SetSizeDelta({240, 120});
  rect.SetAnchoredPosition({-12, -4});
  dropDown.AddComponent<engine::Image>().color = {0.05f, 0.05f, 0.1f, 0.95f};
  Column(dropDown, 8.0f, engine::TextAnchor::UpperCenter).padding = {10, 10, 10, 10};
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  AddTextButton(dropDown, "AdminEntry", "ADMIN", {220, 80}).Object().AddComponent<ButtonBinding>().onClick =
      [&controller] { controller.AdminPressed(); };
#endif
  // The news opens from here whether or not it was seen.
  AddTextButton(dropDown, "AnnouncementsEntry", "ANNOUNCEMENTS", {220, 80})
      .Object()
      .AddComponent<ButtonBinding>()
      .onClick = [] { AnnouncementsManager::ShowAnnouncement(true); };
  dropDown.SetActive(false);
  controller.dropDownMenu = &dropDown;

  menuButton.Object().AddComponent<ButtonBinding>().onClick = [&dropDown] {
    dropDown.SetActive(!dropDown.ActiveSelf());
  };
  return dropDown;
}

}  // namespace scenes
