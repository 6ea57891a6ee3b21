#pragma once

#include "shell/dialog.h"

// The welcome dialog of a new player.
class WelcomeDialog : public Dialog {};
