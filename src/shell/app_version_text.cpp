#include "shell/app_version_text.h"

#include "engine/text.h"
#include "shell/app_constants.h"

void AppVersionText::Awake() { text = GetComponent<engine::Text>(); }

void AppVersionText::Start() {
  if (text) text->text = Label(ApplicationInfo::VersionNumber());
}
