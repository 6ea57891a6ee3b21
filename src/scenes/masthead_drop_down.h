#pragma once

class MastheadController;

namespace engine {
class SceneObject;
}

namespace scenes {

// The top bar over the game menu: PROFILE, a place for the player's summary, the coin balance,
// BUY and MENU, shown while the game menu is open. Answers its controller.
MastheadController& AddMasthead(engine::SceneObject& canvas);

// The drop-down under the bar's MENU button, hidden until the button is pressed: options, help,
// about, game information, achievements, buy and rate, and in a development build the admin
// entry ("AdminEntry"). It grows with the entries added to it later. Answers the drop-down.
engine::SceneObject& AddMastheadDropDown(engine::SceneObject& masthead, MastheadController& controller);

}  // namespace scenes
