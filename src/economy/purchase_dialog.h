#pragma once

#include "shell/dialog.h"

// The coin store; reports its placement name with a purchase.
class PurchaseDialog : public Dialog {};
