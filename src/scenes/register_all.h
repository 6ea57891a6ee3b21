#pragma once

namespace scenes {

// Registers every scene builder with the engine's scene manager, so scenes load by name, and
// connects the lobby's dialogs that those screens open.
void RegisterAll();

}  // namespace scenes
