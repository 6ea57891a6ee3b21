#pragma once

#include "engine/component.h"

// Listens to the in-app purchase service; enabled by start-up after the purchase manager.
class IAPStoreListener : public engine::Component {};
