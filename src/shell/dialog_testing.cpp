/*
 * Each D press stacks one more dialog, in builds that define TRESMONTE_DEV_TOOLS; others compile
 * nothing here.
 */
#include "shell/dialog_testing.h"

#ifdef TRESMONTE_DEV_TOOLS

#include "engine/input.h"
#include "shell/dialog_system.h"

void DialogTesting::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::D)) DialogSystem::Push<TestDialog>(DialogSystem::OpenMethod::Stack);
}

#endif
