#pragma once

namespace scenes {

// A strip over every screen tells the player when this session's progress will not be kept (the
// stored settings cannot be written: read-only storage, a full disk, another storage error), when
// this start put back the last good copy (the file was damaged, emptied or missing), or when it
// found neither usable and started afresh. Put up by each screen's start, it then follows the
// store for the rest of the session; nothing shows while the store opened as it was and every
// write so far went through.
void ShowStorageNotice();

}  // namespace scenes
