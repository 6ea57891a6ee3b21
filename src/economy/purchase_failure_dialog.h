#pragma once

#include "shell/dialog.h"

// The notice after a failed purchase.
class PurchaseFailureDialog : public Dialog {};
