#include "engine/lifetime.h"

namespace engine {

Lifetime::Lifetime() : token_(std::make_shared<char>(0)) {}

// A copy is a new owner: handles to the original do not follow it.
Lifetime::Lifetime(const Lifetime&) : Lifetime() {}

Lifetime::~Lifetime() = default;

}  // namespace engine
