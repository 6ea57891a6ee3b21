#pragma once

// AudioMixer lives with the audio device.
#include "engine/audio_device.h"
