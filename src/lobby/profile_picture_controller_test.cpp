/*
 * Checks the stored form of a picture record, then the controller from start-up to sign-out, and
 * last the pictures of other players. Most tests seed the settings and a player, call StartApp,
 * and raise sign-in events by hand. They then compare the active record, the current texture, the
 * recorded downloads and what each login service was asked for. Login pictures arrive only when a
 * test calls Deliver, which lets it look at the state before and after.
 */
#include "lobby/profile_picture_controller.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/stored_settings.h"
#include "lobby/profile_picture_test_fixture.h"

namespace {

using engine::StoredSettings;
using PictureData = ProfilePictureController::PictureData;
using PictureType = ProfilePictureController::PictureType;
constexpr const char* kKey = ProfilePictureController::ActiveProfilePicPlayerPrefsKey;

// The exact text matters because other tests compare the stored setting as a string.
TEST(PictureDataTest, StoredFormIsCompactTypeFirstAndReadsBackWhateverItsSpacingOrOrder) {
  EXPECT_EQ((PictureData{4, "fox"}.ToJson()), R"({"PictureType":4,"Data":"fox"})");
  EXPECT_EQ((PictureData{1, "42"}.ToString()), "PictureType: Facebook, Data: 42");
  struct Case {
    const char* text;
    std::optional<PictureData> read;
  };
  // Types -1 and 4 are accepted while -2 and 5 just outside them are not. Neither a number in
  // quotes nor a numeric Data is converted, and an array is refused even with the right values in
  // it.
  const Case cases[] = {
      {R"({ "Data" : "fox", "PictureType" : 4 })", PictureData{4, "fox"}},
      {R"({"PictureType":-1,"Data":""})", PictureData{-1, ""}},
      {R"({"PictureType":5,"Data":"x"})", std::nullopt},
      {R"({"PictureType":-2,"Data":"x"})", std::nullopt},
      {R"({"PictureType":"4","Data":"x"})", std::nullopt},
      {R"({"PictureType":0,"Data":7})", std::nullopt},
      {"not json", std::nullopt},
      {"[4,\"fox\"]", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PictureData::FromJson(c.text), c.read) << c.text;
}

// The seeded record is valid, so it is the signed-out check in Initialise that removes it, not a
// failed read.
TEST_F(ProfilePictureTest, ASignedOutStartDropsTheStoredPicture) {
  StoredSettings::SetString(kKey, R"({"PictureType":1,"Data":"4242"})");
  StartApp();
  EXPECT_FALSE(StoredSettings::HasKey(kKey));
  EXPECT_FALSE(ProfilePictureController::ActiveProfilePicData());
  EXPECT_EQ(ProfilePictureController::CurrentUserPicture(), nullptr);
}

// Awake rewrites the record, and Initialise copies the catalogue's texture into the map. Comparing
// with fox itself shows that the same texture object is used.
TEST_F(ProfilePictureTest, ASignedInStartRewritesASpacedRecordCompactAndShowsTheStoredAvatarWithoutADownload) {
  SeedPlayer();
  StoredSettings::SetString(kKey, R"({ "Data": "fox", "PictureType": 4 })");
  auto fox = std::make_shared<engine::Texture>(engine::Texture{"fox", 1, 1, {}});
  catalogue = {{"fox", fox, 0}};
  StartApp();
  EXPECT_EQ(StoredSettings::GetString(kKey), R"({"PictureType":4,"Data":"fox"})");
  EXPECT_EQ(ProfilePictureController::CurrentUserPicture(), fox);
  // Also shows that no account picture was requested for this player.
  EXPECT_TRUE(downloads.empty());
}

TEST_F(ProfilePictureTest, AGoogleSignInWithAPictureTakesItAtOnceAndDoesNotOpenTheSelector) {
  SeedPlayer();
  StartApp();
  PictureLoginService& google = Service(Provider::Google);
  google.SignIn(true);
  FederatedUserSystem::OnSocialLogin().Raise(&google);
  // Checked before Deliver: the choice comes from the service's picture data and does not wait for
  // the texture.
  EXPECT_EQ(ProfilePictureController::ActiveProfilePicData(),
            (PictureData{static_cast<int>(PictureType::Google), kGooglePicture}));
  google.Deliver();
  Step();
  EXPECT_EQ(ProfilePictureController::CurrentUserPicture(), google.texture);
  // With a choice already active when the texture arrives, RequestPicture has no reason to open
  // the selector.
  EXPECT_FALSE(SelectorPushed());
}

TEST_F(ProfilePictureTest, ASocialPictureArrivingWithNothingActiveOpensTheSelector) {
  SeedPlayer();
  StartApp();
  PictureLoginService& facebook = Service(Provider::Facebook);
  // Signed in without picture data, so no record can be made from the service and nothing becomes
  // active.
  facebook.SignIn(false);
  FederatedUserSystem::OnSocialLogin().Raise(&facebook);
  EXPECT_FALSE(ProfilePictureController::ActiveProfilePicData());
  // The sign-in alone is not enough; the selector waits until there is a texture to show.
  EXPECT_FALSE(SelectorPushed());
  facebook.Deliver();
  EXPECT_TRUE(SelectorPushed());
}

TEST_F(ProfilePictureTest, AWebAccountSignInTakesTheAccountPictureAndSignOutClearsEverything) {
  SeedPlayer("/avatars/77.png");
  StartApp();
  // Start-up already requests the account picture, so this download comes before the sign-in event
  // is raised.
  EXPECT_EQ(downloads, std::vector<std::string>{AccountAddress("/avatars/77.png")});
  FederatedUserSystem::OnKWLogin().Raise();
  SettleCache();
  // The record keeps the account's path, not the full address it was downloaded from.
  EXPECT_EQ(StoredSettings::GetString(kKey), R"({"PictureType":0,"Data":"/avatars/77.png"})");
  ASSERT_NE(ProfilePictureController::CurrentUserPicture(), nullptr);
  // The account's picture is cached under its id: the second sign-in downloads nothing.
  EXPECT_EQ(downloads.size(), 1u);

  FederatedUserSystem::OnLogOut().Raise();
  EXPECT_FALSE(StoredSettings::HasKey(kKey));
  EXPECT_EQ(ProfilePictureController::CurrentUserPicture(), nullptr);
}

// The first case leaves nothing active although the account has a picture, because the Facebook
// choice is tried alone. The last sets both older choices and expects Facebook to win.
TEST_F(ProfilePictureTest, LegacyChoicesAreMigratedOnceAndRemoved) {
  struct Case {
    const char* name;
    std::function<void()> seed;
    std::optional<PictureData> active;
  };
  const std::vector<Case> cases{
      {"Facebook chosen without Facebook user data", [] { StoredSettings::SetInt("use_facebook_pic", 1); }, std::nullopt},
      {"the account picture", [] { StoredSettings::SetInt("use_kw_pic", 1); }, PictureData{0, "/avatars/77.png"}},
      {"Facebook by name, signed in to Facebook",
       [] {
         StoredSettings::SetString("active_pic_type", "facebook");
         StoredSettings::SetInt("use_kw_pic", 1);
         SocialLoginServiceUserData data;
         data.HasPhoto = true;
         Persistence::Secrets().Set("stand_in_login_3", data.SerializeToJson());
       },
       PictureData{1, kFacebookId}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The loop runs inside a single test, so the fixture is torn down and set up by hand to keep
    // one case's settings and state out of the next.
    TearDown();
    SetUp();
    SeedPlayer("/avatars/77.png");
    c.seed();
    StartApp();
    EXPECT_EQ(ProfilePictureController::ActiveProfilePicData(), c.active);
    // The older keys must be gone in the first case too, where no choice could be applied.
    for (const char* key : {"active_pic_type", "use_kw_pic", "use_facebook_pic"}) EXPECT_FALSE(StoredSettings::HasKey(key));
  }
}

TEST_F(ProfilePictureTest, AnotherPlayersAccountPictureIsFetchedOnlyFromAPathOnTheService) {
  StartApp();
  struct Case {
    std::string data;
    std::string fetched;  // empty: no download, no picture
  };
  // The first two differ in the leading slash, which is added when absent. The others fail on an
  // empty, "." or ".." segment, or on a character outside the permitted set, such as ":", "@", "?"
  // or a backslash.
  const Case cases[] = {
      {"/media/avatars/7.png", "/media/avatars/7.png"},
      {"media/a-b_c~7.png", "/media/a-b_c~7.png"},
      {"//evil.example/x", ""},
      {"../x", ""},
      {"/media/../x", ""},
      {"/media/./x", ""},
      {"@evil.example/x", ""},
      {"https://evil.example/x", ""},
      {"/media\\x", ""},
      {"/media//x", ""},
      {"/media/x?y=1", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so the comparison below sees only this case's download.
    downloads.clear();
    bool delivered = false;
    std::shared_ptr<const engine::Texture> picture;
    ProfilePictureController::GetPictureTexture({0, c.data}, [&](auto texture) {
      delivered = true;
      picture = texture;
    });
    SettleCache();
    // A refused path must still answer, with null, or the caller would go on waiting.
    EXPECT_TRUE(delivered) << c.data;
    if (c.fetched.empty()) {
      EXPECT_TRUE(downloads.empty()) << c.data;
      EXPECT_EQ(picture, nullptr) << c.data;
    } else {
      EXPECT_EQ(downloads, std::vector<std::string>{AccountAddress(c.fetched)}) << c.data;
      EXPECT_NE(picture, nullptr) << c.data;
    }
  }
  // The cache key names no file after what another player sent.
  EXPECT_EQ(ProfilePictureController::CacheKeyForServerPicture("a/b").find("a/b"), std::string::npos);
  // This path was already fetched in the first case, so the cache has to serve it without a new
  // download.
  downloads.clear();
  ProfilePictureController::GetPictureTexture({0, "/media/avatars/7.png"}, [](auto) {});
  SettleCache();
  EXPECT_TRUE(downloads.empty());
}

TEST_F(ProfilePictureTest, SocialPicturesOfOtherPlayersReachTheirServiceOnlyInTheirOwnForm) {
  StartApp();
  struct Case {
    PictureType type;
    std::string data;
    bool asked;
  };
  const Case cases[] = {
      {PictureType::Facebook, "123456", true},   {PictureType::Facebook, "12a", false},
      {PictureType::Facebook, "../me", false},   {PictureType::Facebook, "", false},
      {PictureType::Google, "https://p.example/a.png", true}, {PictureType::Google, "http://p.example/a.png", false},
      {PictureType::Google, "file:///etc/passwd", false},
  };
  for (const Case& c : cases) {
    auto& service = Service(c.type == PictureType::Facebook ? Provider::Facebook : Provider::Google);
    service.asked.clear();
    bool answered = false;
    ProfilePictureController::GetPictureTexture({static_cast<int>(c.type), c.data}, [&](auto) { answered = true; });
    EXPECT_EQ(service.asked.size(), c.asked ? 1u : 0u) << c.data;
    // Holds for both outcomes: a refused record gets null at once, an accepted one gets its answer
    // through the service.
    EXPECT_TRUE(answered) << c.data;
  }
  // Apple has no case in the switch, and -1 and 9 are not fetchable types, so each takes the
  // default branch.
  for (const int other : {static_cast<int>(PictureType::Apple), -1, 9}) {
    bool none = false;
    ProfilePictureController::GetPictureTexture({other, "x"}, [&](auto texture) { none = texture == nullptr; });
    EXPECT_TRUE(none) << other;
  }
}

TEST_F(ProfilePictureTest, AServerEntryGivesItsAvatarRecordOrFacebookIdAndWithNeitherNoDownload) {
  StartApp();
  int nones = 0;
  // No usable field, an empty id, an unrelated field and an array instead of an object all count
  // as "no picture".
  for (const char* entry : {R"({})", R"({"facebook_id":""})", R"({"display_name":"Ann"})", R"([])"})
    ProfilePictureController::GetTextureFromServerPictureData(nlohmann::json::parse(entry), [&](auto texture) {
      nones += texture == nullptr;
    });
  // Counted without letting the cache settle, because null is delivered during the call itself.
  // Four entries give four answers.
  EXPECT_EQ(nones, 4);
  EXPECT_TRUE(downloads.empty());

  ProfilePictureController::GetTextureFromServerPictureData(nlohmann::json::parse(R"({"facebook_id":"99"})"), [](auto) {});
  EXPECT_EQ(Service(Provider::Facebook).asked, std::vector<std::string>{"99"});
  // Both fields are present, and the download of the record's path shows that "avatar_data" is
  // preferred to the id.
  ProfilePictureController::GetTextureFromServerPictureData(
      nlohmann::json::parse(R"({"avatar_data":{"PictureType":0,"Data":"/a/9.png"},"facebook_id":"98"})"), [](auto) {});
  SettleCache();
  EXPECT_EQ(downloads, std::vector<std::string>{AccountAddress("/a/9.png")});
}

}  // namespace
