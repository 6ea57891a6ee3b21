#pragma once

class MastheadController;

namespace engine {
class SceneObject;
}

namespace scenes {

// The top bar's drop-down menu under a MENU button at the bar's right end, hidden until the button
// is pressed; it becomes the controller's dropDownMenu. Only a development build gives it the
// admin entry ("AdminEntry"), which opens the admin dialog. Answers the drop-down.
engine::SceneObject& AddMastheadDropDown(engine::SceneObject& masthead, MastheadController& controller);

}  // namespace scenes
