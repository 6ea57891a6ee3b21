#pragma once

#include "shell/dialog.h"

class SettingsDialog : public Dialog {};
