#pragma once

#include <filesystem>

// Makes the files under one folder behave as on a full disk or a read-only one, below every
// library of the process (the C library's file calls are replaced), so a test reaches the same
// errors a real fault gives without root or a file system of its own. Linked into a test program,
// Set turns it on and off; preloaded into the app (LD_PRELOAD of the faulty_disk module), it reads
// TRESMONTE_FAULTY_DISK, "full:FOLDER" or "read-only:FOLDER", once at its first call.
namespace faulty_disk {

enum class Fault {
  None,
  // Writes, preallocations and copies into the folder's files fail with ENOSPC; opening,
  // reading, renaming and removing work.
  Full,
  // Opening for writing, creating, renaming, removing and write-access checks fail with EROFS.
  ReadOnly,
};

// folder must exist; None ends the fault.
void Set(Fault fault, const std::filesystem::path& folder = {});

// Ends the fault when it goes out of scope.
class Scoped {
public:
  Scoped(Fault fault, const std::filesystem::path& folder) { Set(fault, folder); }
  ~Scoped() { Set(Fault::None); }
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;
};

}  // namespace faulty_disk
