/*
 * Converts a picture choice to log text and to stored JSON and back, and holds one process-wide
 * source for the active choice. The struct may carry a type number it has no name for: reading the
 * type then gives None and the text shows the bare number, while parsing JSON rejects it. Get asks
 * the connected source anew on each call and keeps no copy.
 */
#include "services/web/profile_picture_data.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/json_text.h"

namespace {

// These bounds must match the enum's first and last values, since Type casts whatever passes.
bool IsKnownType(std::int32_t type) { return type >= -1 && type <= 4; }

}  // namespace

const char* ProfilePictureData::MemberName(ProfilePictureType type) {
  switch (type) {
    case ProfilePictureType::None: return "None";
    case ProfilePictureType::Cardavel: return "Cardavel";
    case ProfilePictureType::Facebook: return "Facebook";
    case ProfilePictureType::Google: return "Google";
    case ProfilePictureType::Apple: return "Apple";
    case ProfilePictureType::Avatar: return "Avatar";
  }
  return "";
}

ProfilePictureType ProfilePictureData::Type() const {
  return IsKnownType(PictureType) ? static_cast<ProfilePictureType>(PictureType) : ProfilePictureType::None;
}

std::string ProfilePictureData::ToString() const {
  const char* name = IsKnownType(PictureType) ? MemberName(Type()) : nullptr;
  return fmt::format("PictureType: {0}, Data: {1}", name ? std::string(name) : std::to_string(PictureType), Data);
}

std::string ProfilePictureData::ToJson() const {
  // The ordered variant writes keys as inserted; the plain one sorts them and would put Data
  // first.
  nlohmann::ordered_json json;
  json["PictureType"] = PictureType;
  json["Data"] = Data;
  return json.dump();
}

std::optional<ProfilePictureData> ProfilePictureData::FromJson(const std::string& text) {
  const nlohmann::json json = engine::JsonText::TryParse(text);
  if (!json.is_object()) return std::nullopt;
  const auto type = json.find("PictureType");
  if (type == json.end() || !type->is_number_integer()) return std::nullopt;
  // Checked at 64 bits before narrowing: 4294967297 cut to 32 bits would pass as 1.
  const auto value = type->get<std::int64_t>();
  if (value < -1 || value > 4) return std::nullopt;
  ProfilePictureData data{static_cast<std::int32_t>(value), {}};
  // An absent or null Data leaves the string empty; a number, array or other type rejects the
  // whole object.
  if (const auto found = json.find("Data"); found != json.end()) {
    if (found->is_string())
      data.Data = found->get<std::string>();
    else if (!found->is_null())
      return std::nullopt;
  }
  return data;
}

ActiveProfilePicture::Source& ActiveProfilePicture::Current() {
  static Source source;
  return source;
}

std::optional<ProfilePictureData> ActiveProfilePicture::Get() {
  return Current() ? Current()() : std::nullopt;
}

void ActiveProfilePicture::Connect(Source source) { Current() = std::move(source); }
