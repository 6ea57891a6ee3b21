#pragma once

#include "engine/component.h"

// A scene marker for tabbed scroll menus; it has no behaviour.
class TabbedScrollMenu : public engine::Component {};
