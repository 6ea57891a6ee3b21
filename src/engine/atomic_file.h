#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Replaces a file's content as one step: the text goes to a temporary file beside it, which is
// renamed over the old one, so a crash leaves either the old or the new content, never a part.
// Creates the folder when it is missing. False, with why in error, when anything fails; the old
// file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text, std::string& error);

}  // namespace engine
