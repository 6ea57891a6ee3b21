#include "shell/engine_config.h"

// Stand-in until the start-up sequence lands.
void EngineConfig::LogStartupStep(const std::string&) {}
void EngineConfig::LogStartupStep(const std::string&, int) {}
void EngineConfig::ResetForTests() {}
