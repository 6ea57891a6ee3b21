#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Where a profile picture comes from: the web account, Facebook, Google, Apple or an app avatar.
enum class ProfilePictureType : std::int32_t { None = -1, Cardavel = 0, Facebook = 1, Google = 2, Apple = 3, Avatar = 4 };

// A player's picture choice as stored on the device and sent with leaderboard and contest entries.
// The type travels as its number, so it stays an integer here.
struct ProfilePictureData {
  std::int32_t PictureType = 0;
  std::string Data{};

  ProfilePictureType Type() const;
  // "PictureType: Facebook, Data: 123".
  std::string ToString() const;
  // {"PictureType":1,"Data":"123"}, the stored form.
  std::string ToJson() const;
  // None for a text that is not such an object or a type outside -1..4.
  static std::optional<ProfilePictureData> FromJson(const std::string& text);
  bool operator==(const ProfilePictureData&) const = default;

  // The type's member name ("Facebook"), part of stored keys.
  static const char* MemberName(ProfilePictureType type);
};

// The player's active choice as the clients below the lobby read it (leaderboard and contest
// entries); the lobby's picture controller is the source, connected at start. None without one.
class ActiveProfilePicture {
public:
  using Source = std::function<std::optional<ProfilePictureData>()>;

  static std::optional<ProfilePictureData> Get();
  static void Connect(Source source);
  static void ResetForTests() { Connect({}); }

private:
  static Source& Current();
};
