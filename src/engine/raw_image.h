#pragma once

// RawImage lives with Image.
#include "engine/image.h"
