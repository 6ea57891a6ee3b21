#pragma once

#include "shell/dialog.h"

// Tells the player a bonus is ready.
class BonusReadyDialog : public Dialog {};
