#pragma once

namespace engine {
class SceneObject;
}
class FriendsDialogContent;

namespace scenes {

// The friends view in parent's column: the list of friends who play (listHeight tall) or the
// no-friends text, the limited-tracking panel, and a button row with the invite button, where a
// dialog may add its close button. Build it under an inactive object: the view wakes once shown.
FriendsDialogContent& AddFriendsView(engine::SceneObject& parent, float listHeight);

// Registers the templates of the picture selector, the friends view, the send-gifts dialog and
// its row. Main thread only.
void RegisterSocialDialogTemplates();

}  // namespace scenes
