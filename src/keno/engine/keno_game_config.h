#pragma once

#include "keno/engine/keno_paytable.h"
#include "shell/game_config.h"

// A keno screen's game configuration: its game and the table it pays from.
class KenoGameConfig : public GameConfig {
public:
  KenoPaytable::Key paytable = KenoPaytable::Key::KenoTable00;
  // A title's own table (scene data, kept for the life of the app) pays in place of the key's.
  const KenoPaytable* ownPaytable = nullptr;

  // The scene's configuration when it is a keno one, else none.
  static KenoGameConfig* Instance();
  // The table Instance pays from; none without a keno configuration.
  static const KenoPaytable* ActivePaytable();
  const KenoPaytable* GetPaytable() const {
    return ownPaytable ? ownPaytable : KenoPaytableValues::GetPaytable(paytable);
  }

  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<KenoGameConfig>(); }
};
