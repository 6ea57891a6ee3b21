#pragma once

namespace scenes {

// Registers every scene builder with the engine's scene manager, so scenes load by name.
void RegisterAll();

}  // namespace scenes
