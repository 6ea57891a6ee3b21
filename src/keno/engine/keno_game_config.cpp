/*
 * Narrows the shared game configuration to its keno form, giving none for other games.
 */
#include "keno/engine/keno_game_config.h"

KenoGameConfig* KenoGameConfig::Instance() { return dynamic_cast<KenoGameConfig*>(GameConfig::Instance()); }

const KenoPaytable* KenoGameConfig::ActivePaytable() {
  const KenoGameConfig* config = Instance();
  return config ? config->GetPaytable() : nullptr;
}
