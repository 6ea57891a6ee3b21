/*
 * Drives the friends view, its portrait page and the send-gifts dialog in a scene built in code,
 * with the desktop Facebook kit answering requests. All tests but the last call StartSignedIn
 * before making a view, since the views read the sign-in and the friends list when they set
 * themselves up. Frames and Step then let starts, cached files and callbacks run. The checks read
 * labels, sprites, the requests recorded by the kit and the log.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/paths.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "lobby/friend_cells.h"
#include "lobby/friends_dialog_content.h"
#include "lobby/send_gifts_dialog.h"
#include "platform/facebook_kit.h"
#include "platform/social_network_sdk.h"
#include "services/web/facebook_login.h"
#include "services/web/file_cache.h"
#include "services/web/sign_in_test_fixture.h"
#include "shell/dialog_system.h"

namespace {

namespace fs = std::filesystem;
using platform::DesktopFacebookKit;

// A player signed in to Facebook through the desktop kit, whose picture requests are counted and
// answered with a picture.
class FriendsTest : public SignInTest {
protected:
  void SetUp() override {
    SignInTest::SetUp();
    // The process id keeps test runs at the same time apart. The folder is cleared first because a
    // process id, or a second SetUp in one test, can lead to the same path again.
    root = fs::temp_directory_path() / ("friends_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    engine::Paths::SetRootForTests(root);
    platform::SocialNetworkSdk::ResetForTests();
    FacebookLogin::Register();
    // Gift rows are made from this prefab, so the test needs no layout asset. The checkbox is
    // assigned after the component exists, which works because the cell subscribes in Start.
    engine::Prefab::Register("Resources/Social/SendGiftCell", [](engine::SceneObject& parent) -> engine::SceneObject& {
      engine::SceneObject& row = engine::AddUiChild(parent, "SendGiftCell");
      auto& cell = row.AddComponent<SendGiftCell>();
      cell.friendImage = &engine::AddUiChild(row, "Picture").AddComponent<engine::Image>();
      cell.friendName = &engine::AddUiChild(row, "Name").AddComponent<engine::Text>();
      cell.checkbox = &engine::AddUiChild(row, "Checkbox").AddComponent<engine::Toggle>();
      return row;
    });
  }
  void TearDown() override {
    // Cache work still running could otherwise write into the folder while it is being removed
    // below.
    FileCache::WaitUntilIdle();
    SignInTest::TearDown();
    platform::SocialNetworkSdk::ResetForTests();
    engine::Prefab::ResetForTests();
    engine::Paths::ResetForTests();
    fs::remove_all(root);
  }

  // The cast to a reference throws std::bad_cast if another kit is current, so a wrong setup fails
  // at once.
  static DesktopFacebookKit& Kit() { return dynamic_cast<DesktopFacebookKit&>(platform::FacebookKit::Current()); }
  // Dereferences the service, so it may only be called after Start has been given the Facebook
  // provider.
  static FacebookLogin& Facebook() { return *FederatedUserSystem::GetLoginService<FacebookLogin>(); }

  // Signed in offline; friends named by first name, ids from 1000002 on.
  void StartSignedIn(int friends, const std::string& accessToken = "fb-token") {
    online = false;
    SeedSignedIn(77, 4000, 10, "tok-1");
    Start({Provider::Facebook});
    // A failed ASSERT returns from this helper only, not from the test that called it, and needs
    // the helper to return void.
    ASSERT_TRUE(SettleSetUp());
    auto data = std::make_shared<FacebookUserData>();
    data->UserID = "1000001";
    // An empty token makes the sign-in count as limited, which the test of the limited panel
    // relies on.
    data->Token = accessToken;
    data->Auth = "fb-auth";
    Facebook().setUserData(data);
    Kit().LogInWithReadPermissions({"public_profile", "user_friends"}, [](const platform::FacebookLoginResult&) {});
    Frames(2);
    // There are three names, so friends must be at most 3. With 2, the list is Cal as 1000002 and
    // Eve as 1000003.
    const char* names[] = {"Cal", "Eve", "Gus"};
    for (int i = 0; i < friends; ++i)
      Facebook().Friends.push_back({{"id", std::to_string(1000002 + i)}, {"first_name", names[i]}});
    Kit().graphAnswer = [this](const std::string& path) -> std::optional<platform::FacebookGraphResult> {
      // Only picture requests are counted and answered here; for other paths the empty optional
      // leaves the answer to the kit.
      if (path.find("/picture") == std::string::npos) return std::nullopt;
      ++pictureRequests;
      platform::FacebookGraphResult result;
      result.Texture = picture;
      return result;
    };
  }

  void Frames(int count = 30) {
    // A picture passes through the file cache and a callback before it reaches a row, so one round
    // of waiting and stepping isn't enough.
    for (int i = 0; i < count; ++i) {
      FileCache::WaitUntilIdle();
      Step();
    }
  }

  // The friends view as the lobby's layout holds it.
  FriendsDialogContent& MakeFriendsView() {
    engine::SceneObject& view = engine::CreateObject("FriendsView");
    // Inactive while it is being built, so OnEnable and Start don't run before the references
    // below are set. Start then waits for the first frame, which gives a test time to change a
    // reference.
    view.SetActive(false);
    auto& content = view.AddComponent<FriendsDialogContent>();
    content.friendCellTemplate = std::make_shared<engine::Prefab>("FriendCell", [](engine::SceneObject& parent) -> engine::SceneObject& {
      engine::SceneObject& row = engine::AddUiChild(parent, "FriendCell");
      auto& cell = row.AddComponent<FriendCell>();
      cell.friendImage = &engine::AddUiChild(row, "Picture").AddComponent<engine::Image>();
      cell.friendName = &engine::AddUiChild(row, "Name").AddComponent<engine::Text>();
      return row;
    });
    content.contentArea = &engine::AddUiChild(view, "Content");
    content.inviteButton = &engine::AddUiChild(view, "Invite");
    content.inviteButton->AddComponent<engine::Button>();
    content.noFriendsText = &engine::AddUiChild(view, "NoFriends");
    content.classicAPIGroup = &engine::AddUiChild(view, "Classic").AddComponent<engine::CanvasGroup>();
    content.limitedAPIGroup = &engine::AddUiChild(view, "Limited").AddComponent<engine::CanvasGroup>();
    view.SetActive(true);
    return content;
  }

  SendGiftsDialog& MakeSendGifts() {
    engine::SceneObject& root = engine::CreateObject("SendGiftsDialog");
    root.SetActive(false);
    auto& dialog = root.AddComponent<SendGiftsDialog>();
    const auto toggle = [&root](const char* name) { return &engine::AddUiChild(root, name).AddComponent<engine::Toggle>(); };
    dialog.sendToAllToggle = toggle("SendToAll");
    dialog.playingFriendsToggle = toggle("Playing");
    // Sets the starting tab without raising the change event.
    dialog.playingFriendsToggle->SetIsOnWithoutNotify(true);
    dialog.suggestedFriendsToggle = toggle("Suggested");
    engine::SceneObject& scroll = engine::AddUiChild(root, "PlayingScroll");
    dialog.playingFriendsScrollView = &scroll.AddComponent<engine::ScrollRect>();
    dialog.playingFriends = &engine::AddUiChild(scroll, "Playing");
    dialog.suggestedFriends = &engine::AddUiChild(root, "Suggested");
    dialog.sendGiftsButton = &engine::AddUiChild(root, "SendGifts").AddComponent<engine::Button>();
    dialog.sendInvitesButton = &engine::AddUiChild(root, "SendInvites").AddComponent<engine::Button>();
    dialog.noFriendsGroup = &engine::AddUiChild(root, "NoFriends");
    root.SetActive(true);
    // Called by hand because the dialog is added to a plain object, not opened through
    // DialogSystem. The step after it lets the new rows start.
    dialog.OnCreated();
    Step();
    return dialog;
  }

  // Reads the labels, so it checks what the player sees and not the data behind it.
  static std::vector<std::string> Names(const std::vector<FriendCell*>& rows) {
    std::vector<std::string> names;
    for (const FriendCell* row : rows) names.push_back(row->friendName->text);
    return names;
  }

  bool Logged(const std::string& text) const {
    // Compares whole messages; a part of a logged line doesn't count.
    for (const auto& entry : logs)
      if (entry.message == text) return true;
    return false;
  }

  fs::path root;
  int pictureRequests = 0;
  // One shared texture for every request, so tests can compare pointers to see that a row shows
  // exactly this picture.
  std::shared_ptr<engine::Texture> picture = std::make_shared<engine::Texture>(engine::Texture{"friend", 1, 1, {5, 5, 5, 255}});
};

TEST_F(FriendsTest, TheFriendsViewListsTheFriendsWithPicturesAndARefillReplacesTheRowsAndKeepsOneInvite) {
  StartSignedIn(2);
  FriendsDialogContent& view = MakeFriendsView();
  Frames();
  EXPECT_EQ(Names(view.Rows()), (std::vector<std::string>{"Cal", "Eve"}));
  // The second friend's id is 1000002 + 1.
  EXPECT_EQ(view.Rows()[1]->facebookId, "1000003");
  ASSERT_NE(view.Rows()[0]->friendImage->sprite, nullptr);
  EXPECT_EQ(view.Rows()[0]->friendImage->sprite->texture, picture);
  EXPECT_FALSE(view.noFriendsText->ActiveSelf());
  EXPECT_TRUE(view.inviteButton->ActiveSelf());
  EXPECT_EQ(view.classicAPIGroup->alpha, 1.0f);
  EXPECT_FALSE(view.limitedAPIGroup->blocksRaycasts);
  EXPECT_TRUE(Logged("Create a gift cell for this friend 1000002"));

  // Raises the sign-in change without a real one, which runs the view's setup a second time.
  FederatedUserSystem::TriggerChange();
  Frames(2);
  // Two children, not four, show that the refill removed the earlier rows from the scene and not
  // just from the list.
  EXPECT_EQ(view.contentArea->Children().size(), 2u);
  view.inviteButton->GetComponent<engine::Button>()->onClick.Raise();
  // A single message after one click shows that the second setup didn't bind the button again.
  EXPECT_EQ(Kit().appRequestMessages, std::vector<std::string>{FacebookLogin::InviteMessage});
}

TEST_F(FriendsTest, WithoutFriendsTheViewSaysSoAndALimitedSignInShowsTheLimitedPanel) {
  StartSignedIn(0, "");
  FriendsDialogContent& view = MakeFriendsView();
  Frames(2);
  EXPECT_TRUE(view.noFriendsText->ActiveSelf());
  EXPECT_TRUE(view.Rows().empty());
  EXPECT_EQ(view.limitedAPIGroup->alpha, 1.0f);
  EXPECT_TRUE(view.limitedAPIGroup->interactable);
  EXPECT_EQ(view.classicAPIGroup->alpha, 0.0f);

  // Dropping the user data signs the player out. The change handler runs inside TriggerChange, so
  // the check needs no frame in between.
  Facebook().setUserData(nullptr);
  FederatedUserSystem::TriggerChange();
  EXPECT_FALSE(view.inviteButton->ActiveSelf());
}

TEST_F(FriendsTest, AViewWithoutItsRowsWarnsAndFillsNothing) {
  StartSignedIn(2);
  FriendsDialogContent& view = MakeFriendsView();
  // No frame has run since the view was made, so its Start still lies ahead and finds the
  // reference missing.
  view.contentArea = nullptr;
  Frames(2);
  EXPECT_TRUE(Logged(FriendsDialogContent::MissingReferencesWarning));
  EXPECT_TRUE(view.Rows().empty());
}

TEST_F(FriendsTest, ThePortraitPageShowsTheSignInOverlayAndTheNetworkOverlayByState) {
  StartSignedIn(2);
  // Signed out, but with the service still registered.
  Facebook().setUserData(nullptr);
  engine::SceneObject& page = engine::CreateObject("Page");
  page.SetActive(false);
  auto& content = page.AddComponent<FriendsDialogContent_Portrait>();
  content.defaultFooterObject = &engine::AddUiChild(page, "Footer");
  content.fbLoginOverlayObject = &engine::AddUiChild(page, "SignIn");
  content.networkOverlayObject = &engine::AddUiChild(page, "Offline");
  page.SetActive(true);
  Step();
  EXPECT_FALSE(content.defaultFooterObject->ActiveSelf());
  EXPECT_TRUE(content.fbLoginOverlayObject->ActiveSelf());
  // The overlay follows the event's argument and not Connection::IsConnected(), so raising the
  // event is enough to test both directions.
  Connection::OnNetworkStateChange().Raise(false);
  EXPECT_TRUE(content.networkOverlayObject->ActiveSelf());
  Connection::OnNetworkStateChange().Raise(true);
  EXPECT_FALSE(content.networkOverlayObject->ActiveSelf());
}

TEST_F(FriendsTest, GiftRowsScrollFromThreeFriendsAndTheSendButtonFollowsTheTicks) {
  struct Case {
    int friends;
    bool scrolls;
  };
  // The two cases sit on either side of the limit: 2 friends don't scroll, 3 do.
  for (const Case c : {Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(c.friends);
    // gtest has already run SetUp once, so each case first undoes the previous setup. The pairs
    // stay balanced, because gtest's own TearDown matches the last SetUp.
    TearDown();
    SetUp();
    StartSignedIn(c.friends);
    SendGiftsDialog& dialog = MakeSendGifts();
    EXPECT_EQ(dialog.playingFriendsScrollView->vertical, c.scrolls);
    ASSERT_EQ(dialog.Rows().size(), static_cast<std::size_t>(c.friends));
    EXPECT_FALSE(dialog.noFriendsGroup->ActiveSelf());
    // There are friends but no ticks yet, so gifts can't be sent; invites need no tick.
    EXPECT_FALSE(dialog.sendGiftsButton->interactable);
    EXPECT_TRUE(dialog.sendInvitesButton->interactable);
  }
}

TEST_F(FriendsTest, TickedRowsBecomeTheRecipientsJoinedByCommas) {
  StartSignedIn(3);
  SendGiftsDialog& dialog = MakeSendGifts();
  Frames(2);
  dialog.Rows()[2]->Select(true);
  EXPECT_TRUE(dialog.sendGiftsButton->interactable);
  // Ticked and unticked again to see the button follow in both directions.
  dialog.Rows()[2]->Select(false);
  EXPECT_FALSE(dialog.sendGiftsButton->interactable);
  dialog.Rows()[2]->Select(true);
  // The third row was ticked before the first, yet the recipients come out in row order: 1000002,
  // then 1000004.
  dialog.Rows()[0]->Select(true);
  dialog.sendGiftsButton->onClick.Raise();
  EXPECT_EQ(dialog.LastRecipients(), "1000002,1000004");
  // The gift request goes through the social kit to exactly those friends, and the player hears it went.
  EXPECT_EQ(Kit().appRequestMessages.back(), FacebookLogin::GiftMessage);
  EXPECT_EQ(Kit().appRequestRecipients.back(), (std::vector<std::string>{"1000002", "1000004"}));
  // The confirmation doesn't come with the click itself, so the test runs on until a dialog
  // appears.
  ASSERT_TRUE(Settle([] { return !GenericDialogTitles().empty(); }));
  EXPECT_EQ(GenericDialogTitles(), std::vector<std::string>{"GIFTS SENT"});
  EXPECT_EQ(DialogSystem::Find<GenericDialog>()->description, "Your gift went to 2 friends.");

  // Turned on first, so that the check below shows that leaving the playing-friends tab turns it
  // off.
  dialog.sendToAllToggle->SetIsOn(true);
  dialog.playingFriendsToggle->SetIsOn(false);
  EXPECT_FALSE(dialog.playingFriends->ActiveSelf());
  EXPECT_TRUE(dialog.suggestedFriends->ActiveSelf());
  EXPECT_FALSE(dialog.noFriendsGroup->ActiveSelf());
  EXPECT_FALSE(dialog.sendToAllToggle->IsOn());
  // On the suggested tab the send button is hidden, not merely disabled.
  EXPECT_FALSE(dialog.sendGiftsButton->Object().ActiveSelf());
}

TEST_F(FriendsTest, TheInviteAsksTheKitsChooserAndTellsHowManyItWentTo) {
  StartSignedIn(2);
  SendGiftsDialog& dialog = MakeSendGifts();
  Frames(2);
  dialog.sendInvitesButton->onClick.Raise();
  EXPECT_EQ(Kit().appRequestMessages.back(), FacebookLogin::InviteMessage);
  EXPECT_TRUE(Kit().appRequestRecipients.back().empty()) << "the player picks in the kit's chooser";
  ASSERT_TRUE(Settle([] { return !GenericDialogTitles().empty(); }));
  EXPECT_EQ(GenericDialogTitles(), std::vector<std::string>{"INVITES SENT"});
  EXPECT_EQ(DialogSystem::Find<GenericDialog>()->description, "Your invite went to 2 friends.");
}

TEST_F(FriendsTest, AFriendPictureLoadedOnceIsTakenFromTheCacheTheNextTime) {
  StartSignedIn(2);
  MakeSendGifts();
  Frames();
  // One request for each of the two friends.
  EXPECT_EQ(pictureRequests, 2);
  SendGiftsDialog& again = MakeSendGifts();
  Frames();
  // The unchanged count shows that the second dialog asked for nothing, and the pointer check
  // below shows that the cache gave it the same texture object.
  EXPECT_EQ(pictureRequests, 2);
  EXPECT_TRUE(Logged("Found Friend Image in Cache for FacebookID 1000003"));
  ASSERT_NE(again.Rows()[1]->friendImage->sprite, nullptr);
  EXPECT_EQ(again.Rows()[1]->friendImage->sprite->texture, picture);
}

TEST_F(FriendsTest, WithoutTheFacebookServiceTheDialogStaysAsBuiltAndLogs) {
  online = false;
  // Without providers GetLoginService<FacebookLogin>() finds no service, and the dialog's setup
  // ends early.
  Start({});
  ASSERT_TRUE(SettleSetUp());
  SendGiftsDialog& dialog = MakeSendGifts();
  EXPECT_TRUE(Logged("Facebook login is null"));
  EXPECT_TRUE(dialog.Rows().empty());
  // With the service and no ticks the button would be disabled; here the setup never got as far as
  // changing it.
  EXPECT_TRUE(dialog.sendGiftsButton->interactable);
}

}  // namespace
