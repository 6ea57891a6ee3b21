#pragma once

#include "shell/dialog.h"

class LevelUpDialog : public Dialog {};
