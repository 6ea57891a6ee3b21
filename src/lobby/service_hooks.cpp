#include "lobby/service_hooks.h"

#include <utility>

#include "lobby/profile_picture_controller.h"
#include "services/web/profile_picture_data.h"

void ConnectServiceHooks() {
  ActiveProfilePicture::Connect([] { return ProfilePictureController::ActiveProfilePicData(); });
}
