#pragma once

// Fills the slots through which the shell reaches what the folders above it define: the remote
// values AppConstants reads and the dialog openers that name features. The app does this first
// at start; a test that goes through those slots installs them the same way.
namespace ShellHooks {

void Install();

}  // namespace ShellHooks
