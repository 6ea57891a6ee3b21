#pragma once

#include "shell/dialog.h"

// Offers coins when the balance does not cover a bet.
class OutOfCoinsDialog : public Dialog {};
