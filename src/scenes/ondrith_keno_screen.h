#pragma once

#include "keno/engine/keno_paytable.h"

namespace scenes {

struct KenoScreenParts;

// Its return per coin, the extra ball's hits included, stays at or below 100% at every spot count.
inline constexpr KenoPaytable::Key kOndrithPaytable = KenoPaytable::Key::KenoTable10;

// The extra-ball title's own parts on its built star screen: the flying ball with its sparkles
// and start place, the logo's animation, the shaken board and pay list, the cells' badges, the
// rows' backgrounds and animation, the erase pictures and the three sounds.
void FinishOndrithScreen(const KenoScreenParts& parts);

}  // namespace scenes
