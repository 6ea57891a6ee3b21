/*
 * Sends the support e-mail and saves a picture of the screen. Both e-mail components pass the same
 * report and subject to SupportManager; one subscribes to the button on its own object, the other
 * waits to be called. The share button starts a routine that reads, encodes and writes the
 * finished frame.
 */
#include "lobby/support_buttons.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/atomic_file.h"
#include "engine/button.h"
#include "engine/image_codec.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/screen_capture.h"
#include "engine/sprite.h"
#include "lobby/support_manager.h"

void OpenSupportButton::Awake() {
  // An object without a button is accepted and simply gets no subscription.
  if (auto* button = GetComponent<engine::Button>())
    click_ = button->onClick.Subscribe(
        [] { SupportManager::SendSupportEmail(SupportManager::SupportReport, SupportManager::SupportSubject); });
}

// The copy carries no subscription; its own Awake makes one.
std::unique_ptr<engine::Component> OpenSupportButton::Clone() const { return std::make_unique<OpenSupportButton>(); }

void SupportButton::SendSupportEmail() const {
  SupportManager::SendSupportEmail(SupportManager::SupportReport, SupportManager::SupportSubject);
}

std::unique_ptr<engine::Component> SupportButton::Clone() const { return std::make_unique<SupportButton>(); }

void ShareScreenButton::OnShareScreen() { StartRoutine(CaptureToFile(), "ShareScreen"); }

engine::Routine ShareScreenButton::CaptureToFile() {
  // The frame whole, after its layout.
  co_await engine::EndOfFrame();
  const std::shared_ptr<engine::Texture> screen = engine::ScreenCapture::Read();
  if (!screen) co_return;
  const std::vector<std::uint8_t> png = engine::ImageCodec::EncodePng(*screen);
  // Views the bytes without copying them, so png must outlive the write.
  const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
  std::string error;
  // An empty png skips the write and leaves error blank, hence the separate text.
  if (png.empty() || !engine::WriteFileAtomically(engine::Paths::Cache() / FileName, bytes, error))
    engine::Log::Error("The screen picture was not written: " + (png.empty() ? std::string("not encoded") : error));
}

std::unique_ptr<engine::Component> ShareScreenButton::Clone() const { return std::make_unique<ShareScreenButton>(); }
