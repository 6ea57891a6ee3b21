#include "engine/atomic_file.h"

#include <fstream>
#include <system_error>

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code code;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), code);
  if (code) {
    error = "cannot create " + file.parent_path().string() + ": " + code.message();
    return false;
  }
  fs::path temporary = file;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      error = "cannot write " + temporary.string();
      fs::remove(temporary, code);
      return false;
    }
  }
  fs::rename(temporary, file, code);
  if (code) {
    error = "cannot replace " + file.string() + ": " + code.message();
    fs::remove(temporary, code);
    return false;
  }
  return true;
}

}  // namespace engine
