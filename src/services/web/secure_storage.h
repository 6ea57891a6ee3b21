#pragma once

#include "platform/secure_store.h"

// Where the player's secrets (login token, web-account credentials) are kept: the platform's
// secure store.
using SecureStorage = platform::SecureStore;
using InMemorySecureStorage = platform::InMemorySecureStore;
