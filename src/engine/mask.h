#pragma once

// Mask lives with ScrollRect, its usual user.
#include "engine/scroll_rect.h"
