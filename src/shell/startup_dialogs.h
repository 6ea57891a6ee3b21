#pragma once

#include "shell/dialog.h"

// Shown when the account is suspended.
class BannedPlayerDialog : public Dialog {};

// Shown when this version of the app may no longer be played.
class ForcedUpgradeDialog : public Dialog {};
