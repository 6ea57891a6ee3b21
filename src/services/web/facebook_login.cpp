#include "services/web/facebook_login.h"

int FacebookLogin::GetGameFriendCount() { return 0; }
