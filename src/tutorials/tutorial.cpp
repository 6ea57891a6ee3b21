#include "tutorials/tutorial.h"

#include "engine/stored_settings.h"

bool Tutorial::TutorialCompleted() { return engine::StoredSettings::GetInt("T", 0) == 1; }
