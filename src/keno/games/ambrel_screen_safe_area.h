#pragma once

#include "shell/screen_safe_area_handler.h"

// The scarab screens' safe-area panel: the shell's handler as it is.
class AmbrelScreenSafeArea : public ScreenSafeAreaHandler {};
