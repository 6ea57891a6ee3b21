/*
 * Keeps the tutorial-completed flag as one stored integer, under a key common to every tutorial.
 */
#include "tutorials/tutorial.h"

#include "engine/stored_settings.h"

bool Tutorial::TutorialCompleted() { return engine::StoredSettings::GetInt(TutorialCompleteKey, 0) == 1; }

void Tutorial::SetTutorialCompleted(bool completed) {
  engine::StoredSettings::SetInt(TutorialCompleteKey, completed ? 1 : 0);
}
