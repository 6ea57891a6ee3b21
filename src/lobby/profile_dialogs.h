#pragma once

#include "engine/routine.h"
#include "shell/dialog.h"

// The pages of the profile dialog; Closed when no version-3 profile dialog is open.
enum class ProfilePage { Closed, Profile, Achievements, Friends };

// The first profile dialog.
class ProfileDialog : public Dialog {};

// A profile dialog with pages; SelectPage shows one of them.
class PagedProfileDialog : public Dialog {
public:
  engine::Routine SelectPage(ProfilePage page);
  ProfilePage CurrentPage() const { return page_; }

private:
  ProfilePage page_ = ProfilePage::Profile;
};

class ProfileDialogV2 : public PagedProfileDialog {};

class ProfileDialogV3 : public PagedProfileDialog {
public:
  // The open page of the shown version-3 dialog, Closed when there is none.
  static ProfilePage OpenPage();
};

// The achievements list of the older profile versions.
class AchievementDialog : public Dialog {
public:
  void OnEnable() override { active_ = true; }
  void OnDisable() override { active_ = false; }
  // A dialog of this class is shown.
  static bool Active() { return active_; }

private:
  static inline bool active_ = false;
};

class FriendsDialog : public Dialog {};
