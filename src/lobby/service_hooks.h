#pragma once

// Connects the clients below the lobby (sign-in, contests, leaderboards, notifications) to what
// they read and open above it. Once at start, before any of them is used; test fixtures that
// reset those clients call it again.
void ConnectServiceHooks();
