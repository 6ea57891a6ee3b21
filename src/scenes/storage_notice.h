#pragma once

namespace scenes {

// A strip over every screen tells the player when this session's progress will not be kept (the
// stored settings cannot be written) or when this start put back the copy kept at the last start
// (the file was damaged or emptied). Once per run; nothing when the store opened as it was.
void ShowStorageNotice();

}  // namespace scenes
