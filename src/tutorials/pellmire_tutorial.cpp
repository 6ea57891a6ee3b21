#include "tutorials/pellmire_tutorial.h"

#include "engine/scene_object.h"

void PellmireTutorial::Awake() {
  instance_ = this;
  Object().SetActive(false);
}

void PellmireTutorial::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}
