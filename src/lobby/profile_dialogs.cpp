#include "lobby/profile_dialogs.h"

#include "shell/dialog_system.h"

engine::Routine PagedProfileDialog::SelectPage(ProfilePage page) {
  // The page shows once the dialog has had a frame to lay out its tabs.
  co_await engine::NextFrame();
  page_ = page;
}

ProfilePage ProfileDialogV3::OpenPage() {
  const auto* dialog = DialogSystem::Find<ProfileDialogV3>();
  return dialog ? dialog->CurrentPage() : ProfilePage::Closed;
}
