/*
 * Opens the configured page when the like button is pressed, reading the link at the press.
 */
#include "lobby/like_setting.h"

#include "lobby/settings_binding.h"
#include "platform/url_opener.h"
#include "shell/app_constants.h"

void LikeSetting::Awake() {
  click_ = settings_binding::BindButton(likeBtn, [] { platform::UrlOpener::Current().Open(AppConstants::FacebookPageLink()); });
}
