#include "services/web/player_suspension_manager.h"

// Stand-in until the suspension check lands: nobody is suspended.
bool PlayerSuspensionManager::IsSuspended(bool) { return false; }
void PlayerSuspensionManager::ResetForTests() {}
