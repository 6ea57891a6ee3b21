#include "shell/utility.h"

#include "shell/log_manager.h"

void Utility::OpenRatePage() { LogManager::Log("Open the rate page"); }
