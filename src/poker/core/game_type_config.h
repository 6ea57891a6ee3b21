#pragma once

#include <vector>

#include "poker/core/paytable.h"

// The paytables of one game type on a screen; the first is the type's default.
// The paytables are scene components: referred to, not owned.
struct GameTypeConfig {
  Paytable::FamilyType familyType = Paytable::JacksBetter;
  std::vector<Paytable*> paytables;
};
