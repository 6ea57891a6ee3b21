#pragma once

#include "engine/component.h"

// The in-app purchase manager on the start-up object; start-up enables it once purchasing may begin.
class PurchaseManager : public engine::Component {};
