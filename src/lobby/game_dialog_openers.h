#pragma once

// Lets the game screens open the settings, level-up and help dialogs and ask for a rating after
// a big win.
void ConnectGameDialogs();
