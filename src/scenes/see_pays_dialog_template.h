#pragma once

namespace engine {
class SceneObject;
}

namespace scenes {

// Registers the template of the pay-table and multipliers dialog. Main thread only.
void RegisterSeePaysDialogTemplate();

// A "PAYS" button at the right end of a screen's strip that opens that dialog.
void AddSeePaysButton(engine::SceneObject& strip);

}  // namespace scenes
