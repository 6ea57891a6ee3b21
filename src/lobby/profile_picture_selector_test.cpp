/*
 * Drives the picture selector, its cells and the button that opens it through a running
 * ProfilePictureController, with the login services and downloads faked by the fixture. Each test
 * seeds a stored player, calls StartApp and only then builds its objects, since the controller
 * must have settled before cells read from it. Clicks are raised on the buttons' onClick events.
 * The results are read from the cells' selection frames, the close button's visibility, the stored
 * preference or the list of pushed dialogs.
 */
#include "lobby/profile_picture_selector.h"

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "lobby/profile_picture_test_fixture.h"

namespace {

using PictureData = ProfilePictureController::PictureData;
using PictureType = ProfilePictureController::PictureType;

class ProfilePictureSelectorTest : public ProfilePictureTest {
protected:
  // A player with an account picture, signed in to Google with a picture.
  void StartWithTwoPictures() {
    // The Google login data has to be in the secrets before StartApp, so that the sign-in finds it
    // while starting. Deliver comes last because it answers only the picture requests already
    // queued.
    SeedPlayer("/avatars/77.png");
    SocialLoginServiceUserData google;
    google.HasPhoto = true;
    Persistence::Secrets().Set("stand_in_login_2", google.SerializeToJson());
    StartApp();
    Service(Provider::Google).Deliver();
  }

  // The smallest selector: a close button and a cell template with its selection frame.
  ProfilePictureSelector& MakeSelector() {
    // The root is switched off before the selector is added, so that OnEnable first runs once
    // closeButton, cellTemplate and cellParent are set. Switching it on earlier would enable the
    // selector with null fields. The final Step lets the new cells run Start, which binds their
    // buttons; without it a raised click would reach no handler.
    engine::SceneObject& root = engine::CreateObject("Selector");
    engine::SceneObject& close = engine::AddUiChild(root, "Close");
    auto cell = std::make_shared<engine::Prefab>("Cell", [](engine::SceneObject& parent) -> engine::SceneObject& {
      engine::SceneObject& made = engine::AddUiChild(parent, "Cell");
      auto& component = made.AddComponent<ProfilePictureCell>();
      component.button = &made.AddComponent<engine::Button>();
      component.image = &made.AddComponent<engine::Image>();
      component.selectionImage = &engine::AddUiChild(made, "Selection");
      return made;
    });
    engine::SceneObject& cells = engine::AddUiChild(root, "Cells");
    root.SetActive(false);
    auto& selector = root.AddComponent<ProfilePictureSelector>();
    selector.closeButton = &close.AddComponent<engine::Button>();
    selector.cellTemplate = cell;
    selector.cellParent = &cells;
    root.SetActive(true);
    Step();
    return selector;
  }

  static bool Selected(const ProfilePictureCell* cell) { return cell->selectionImage->ActiveSelf(); }
};

TEST_F(ProfilePictureSelectorTest, TheSelectorClosesOnlyOnceAPictureIsChosenAndMarksTheChoice) {
  StartWithTwoPictures();
  ProfilePictureSelector& selector = MakeSelector();
  // Two pictures are on offer and none is active yet, so the close button is hidden.
  EXPECT_FALSE(selector.closeButton->Object().ActiveSelf());
  // A missing key makes at() throw, so these lookups also check that each source got a cell.
  ProfilePictureCell* account = selector.loginServicePictures.at(PictureType::Cardavel);
  ProfilePictureCell* google = selector.loginServicePictures.at(PictureType::Google);
  // Facebook has no picture: its cell is there, hidden.
  EXPECT_FALSE(selector.loginServicePictures.at(PictureType::Facebook)->Object().ActiveSelf());
  ASSERT_NE(google->image->sprite, nullptr);
  EXPECT_EQ(google->image->sprite->texture, Service(Provider::Google).texture);

  // The click makes the account record active, which stores it, brings back the close button and
  // moves the frame to this cell.
  account->button->onClick.Raise();
  EXPECT_TRUE(selector.closeButton->Object().ActiveSelf());
  // The stored record holds the account type as 0 and the path exactly as it was seeded, without
  // the service's base address.
  EXPECT_EQ(engine::StoredSettings::GetString(ProfilePictureController::ActiveProfilePicPlayerPrefsKey),
            R"({"PictureType":0,"Data":"/avatars/77.png"})");
  EXPECT_TRUE(Selected(account));
  EXPECT_FALSE(Selected(google));

  google->button->onClick.Raise();
  EXPECT_FALSE(Selected(account));
  // The sign-in's own choice of the account picture is the same record the cell holds.
  ProfilePictureController::SetKWPicActive();
  // No cell was clicked this time: the frames move because the cells follow the controller's
  // picture change.
  EXPECT_TRUE(Selected(account));
  EXPECT_FALSE(Selected(google));
}

TEST_F(ProfilePictureSelectorTest, ASelectorWithNothingToChooseCanBeClosed) {
  struct Case {
    const char* accountPicture;
    bool closable;
  };
  // No account picture, no social picture and no avatars: nothing to choose, so it must close.
  for (const Case c : {Case{"", true}, Case{"/avatars/77.png", false}}) {
    SCOPED_TRACE(c.accountPicture);
    // The framework has already run SetUp once, so each pass tears down first and sets up again.
    // The last pass is torn down by the framework.
    TearDown();
    SetUp();
    SeedPlayer(c.accountPicture);
    StartApp();
    ProfilePictureSelector& selector = MakeSelector();
    // Neither case has an active picture, so only HasChoice separates them: with "" nothing is
    // offered and the close button shows, with "/avatars/77.png" one cell is offered and it stays
    // hidden.
    EXPECT_FALSE(ProfilePictureController::ActiveProfilePicData());
    EXPECT_EQ(selector.HasChoice(), !c.closable);
    EXPECT_EQ(selector.closeButton->Object().ActiveSelf(), c.closable);
  }
}

TEST_F(ProfilePictureSelectorTest, AvatarCellsFollowTheCatalogueAndHideBeyondIt) {
  SeedPlayer();
  auto fox = std::make_shared<engine::Texture>(engine::Texture{"fox", 1, 1, {}});
  // The catalogue is filled before StartApp, which feeds it to the AvatarController ahead of
  // creating the picture controller.
  catalogue = {{"fox", fox, 0}, {"owl", fox, 50}};
  StartApp();
  ProfilePictureSelector& selector = MakeSelector();
  // An ASSERT, because the lines below index the second cell.
  ASSERT_EQ(selector.avatarsPictures.size(), 2u);
  EXPECT_EQ(selector.avatarsPictures[1]->Data(), (PictureData{4, "owl"}));
  selector.avatarsPictures[1]->button->onClick.Raise();
  EXPECT_EQ(ProfilePictureController::CurrentUserPicture(), fox);
}

TEST_F(ProfilePictureSelectorTest, TheSelectorButtonNeedsTwoAccountPictures) {
  struct Case {
    bool twoPictures;
    bool isProfilePicture;
  };
  for (const Case c : {Case{false, true}, Case{false, false}, Case{true, false}}) {
    // With one picture the button never opens the selector: as a profile picture it stays visible
    // but not interactable, otherwise it is hidden. With two pictures it is visible, interactable
    // and opens the selector.
    SCOPED_TRACE(testing::Message() << c.twoPictures << c.isProfilePicture);
    TearDown();
    SetUp();
    if (c.twoPictures) {
      StartWithTwoPictures();
    } else {
      SeedPlayer("/avatars/77.png");
      StartApp();
    }
    engine::SceneObject& object = engine::CreateObject("SelectorButton");
    auto& button = object.AddComponent<engine::Button>();
    // The flag is set before Step so that it is in place when Start runs.
    object.AddComponent<ProfilePictureSelectorButton>().isProfilePicture = c.isProfilePicture;
    Step();
    button.onClick.Raise();
    EXPECT_EQ(SelectorPushed(), c.twoPictures);
    EXPECT_EQ(object.ActiveSelf(), c.twoPictures || c.isProfilePicture);
    EXPECT_EQ(button.interactable, c.twoPictures || !c.isProfilePicture);
  }
}

}  // namespace
