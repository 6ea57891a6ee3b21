#pragma once

namespace scenes {

// When the stored settings cannot be written, a strip over every screen tells the player that
// this session's progress will not be kept. Once per run; nothing when the store saves.
void ShowStorageNoticeIfUnsaved();

}  // namespace scenes
