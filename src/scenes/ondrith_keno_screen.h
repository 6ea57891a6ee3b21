#pragma once

namespace scenes {

struct KenoScreenParts;

// The extra-ball title's own parts on its built star screen: the flying ball with its sparkles
// and start place, the logo's animation, the shaken board and pay list, the cells' badges, the
// rows' backgrounds and animation, the erase pictures and the three sounds.
void FinishOndrithScreen(const KenoScreenParts& parts);

}  // namespace scenes
