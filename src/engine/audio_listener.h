#pragma once

// AudioListener and AudioMixer live with the audio device.
#include "engine/audio_device.h"
