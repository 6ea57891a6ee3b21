/*
 * Routes each message either to a replacement opener or, when none is set, to the generic dialog.
 */
#include "economy/award_messages.h"

#include "shell/dialog_system.h"

namespace {

AwardMessages::Opener& TestOpener() {
  // An empty std::function converts to false, so setting {} brings the real dialog back.
  static AwardMessages::Opener opener;
  return opener;
}

}  // namespace

void AwardMessages::Show(const std::string& title, const std::string& description, std::function<void()> onClose) {
  if (TestOpener()) return TestOpener()(title, description, std::move(onClose));
  DialogSystem::OpenGenericDialog(title, description, DialogSystem::OpenMethod::Stack, std::move(onClose));
}

void AwardMessages::SetOpenerForTests(Opener opener) { TestOpener() = std::move(opener); }
