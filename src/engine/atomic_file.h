#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes the whole file through a temporary file beside it that is flushed to disk and renamed
// over the old one, so a crash leaves the old contents or the new ones, never a mix. Creates the
// folder when it is missing. False with why in error on failure; the temporary file is removed
// then and the old file is untouched. Any thread.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error);

}  // namespace engine
