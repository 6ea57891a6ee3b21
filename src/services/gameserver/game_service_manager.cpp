/*
 * Signs a player out by dropping the account links and swapping the player's id and secret for the
 * guest's, and holds two shared events, each created on first use.
 */
#include "services/gameserver/game_service_manager.h"

#include "engine/stored_settings.h"
#include "services/web/persistence.h"

void GameServiceManager::SignOut() {
  engine::StoredSettings::DeleteKey(FacebookAccountLinkedKey);
  engine::StoredSettings::DeleteKey(GoogleAccountLinkedKey);
  auto& secrets = Persistence::Secrets();
  const auto guestSecret = secrets.Get(GuestSecretKey);
  // Id and secret are only replaced together: if either guest half is missing, both player halves
  // are deleted. The guest's own entries stay.
  if (engine::StoredSettings::HasKey(GuestIdKey) && guestSecret) {
    engine::StoredSettings::SetString(PlayerIdKey, engine::StoredSettings::GetString(GuestIdKey));
    secrets.Set(PlayerSecretKey, *guestSecret);
  } else {
    engine::StoredSettings::DeleteKey(PlayerIdKey);
    secrets.Delete(PlayerSecretKey);
  }
  engine::StoredSettings::Save();
  secrets.Flush();
}

engine::Event<>& GameServiceManager::OnFacebookLogin() {
  static engine::Event<> event;
  return event;
}

engine::Event<>& GameServiceManager::OnAnnoLogin() {
  static engine::Event<> event;
  return event;
}
