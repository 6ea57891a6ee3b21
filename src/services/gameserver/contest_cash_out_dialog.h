#pragma once

#include "shell/dialog.h"

// Where the player cashes out of the running contest.
class ContestCashOutDialog : public Dialog {};
