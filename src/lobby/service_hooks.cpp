#include "lobby/service_hooks.h"

#include <utility>

#include "economy/credit_manager.h"
#include "lobby/profile_picture_controller.h"
#include "services/web/coin_balance.h"
#include "services/web/profile_picture_data.h"

void ConnectServiceHooks() {
  CoinBalance::Connect({&CreditManager::Credits, &CreditManager::AddCoins, &CreditManager::CheckCredits});
  ActiveProfilePicture::Connect([] { return ProfilePictureController::ActiveProfilePicData(); });
}
