#pragma once

namespace scenes {

// Registers the templates of the contest, contest game menu, cash-out, result, reward and
// royal-flush club dialogs. Main thread only.
void RegisterContestDialogTemplates();

}  // namespace scenes
