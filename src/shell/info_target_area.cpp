/*
 * Chooses between two button spots once, at start, and shows the pop-over on request.
 */
#include "shell/info_target_area.h"

#include "engine/scene_object.h"
#include "shell/screen_safe_area.h"

void InfoTargetArea::Start() {
  // When both spots are set exactly one ends up shown; a later change of screen shape does not
  // move the button.
  const bool phone = ScreenSafeArea::IsWidescreen() || !infoTargetTablet;
  if (infoTargetTablet) infoTargetTablet->SetActive(!phone);
  if (infoTargetPhone) infoTargetPhone->SetActive(phone);
}

void InfoTargetArea::ShowInfoPopup() {
  if (info) info->SetActive(true);
}
