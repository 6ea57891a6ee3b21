#pragma once

#include "shell/dialog.h"

// The help text of the running app.
class HelpDialog : public Dialog {};
