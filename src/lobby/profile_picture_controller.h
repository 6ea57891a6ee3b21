#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sprite.h"

// The player's profile pictures. Only the record the standings carry exists so far: no picture
// is chosen until the profile pages come.
class ProfilePictureController {
public:
  struct PictureData {
    std::int32_t PictureType = 0;
    std::string Data{};
  };

  static std::optional<PictureData> ActiveProfilePicData() { return std::nullopt; }

  using PictureCallback = std::function<void(std::shared_ptr<const engine::Texture>)>;
  using PictureSource = std::function<void(const PictureData&, PictureCallback)>;
  // Fetches the record's picture and calls back with it, possibly frames later. Without a
  // picture source the callback gets none at once.
  static void GetPictureTexture(const PictureData& data, PictureCallback callback) {
    if (!callback) return;
    if (Source()) {
      Source()(data, std::move(callback));
      return;
    }
    callback(nullptr);
  }
  // Where pictures come from (tests, later the profile pages); none resets it.
  static void SetPictureSource(PictureSource source) { Source() = std::move(source); }

private:
  static PictureSource& Source() {
    static PictureSource source;
    return source;
  }
};
