#pragma once

namespace engine {
class SceneObject;
}

namespace scenes {

// The start-up object's season reader and announcements manager, kept for the run.
void AddLobbyNews(engine::SceneObject& startUp);
// The lobby canvas's banners, drop-down collector and seasonal looks: the header behind the top
// bar and the games button's picture.
void AddLobbyAlerts(engine::SceneObject& canvas, engine::SceneObject& gamesButton);
// Registers the announcements dialog's template. Main thread only.
void RegisterAnnouncementsDialogTemplate();

}  // namespace scenes
