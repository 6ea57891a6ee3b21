#pragma once

// The dialogs start-up may show before the lobby: the suspended player's and the forced upgrade.
#include "lobby/about_dialog.h"
