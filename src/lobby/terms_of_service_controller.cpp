#include "lobby/terms_of_service_controller.h"

#include "engine/log.h"

namespace {

int& Opened() {
  static int count = 0;
  return count;
}

}  // namespace

void TermsOfServiceController::OpenTermsOfServiceDialog(bool /*enableAcceptButton*/) {
  ++Opened();
  engine::Log::Info("Terms of service dialog has no template yet");
}
int TermsOfServiceController::OpenCount() { return Opened(); }
void TermsOfServiceController::ResetForTests() { Opened() = 0; }
