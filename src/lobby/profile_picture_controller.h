#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The player's profile pictures. Only the record the standings carry exists so far: no picture
// is chosen until the profile pages come.
class ProfilePictureController {
public:
  struct PictureData {
    std::int32_t PictureType = 0;
    std::string Data{};
  };

  static std::optional<PictureData> ActiveProfilePicData() { return std::nullopt; }
};
