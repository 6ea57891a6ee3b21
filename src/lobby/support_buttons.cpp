#include "lobby/support_buttons.h"

#include "engine/button.h"
#include "lobby/support_manager.h"

void OpenSupportButton::Awake() {
  if (auto* button = GetComponent<engine::Button>())
    click_ = button->onClick.Subscribe(
        [] { SupportManager::SendSupportEmail(SupportManager::SupportReport, SupportManager::SupportSubject); });
}

std::unique_ptr<engine::Component> OpenSupportButton::Clone() const { return std::make_unique<OpenSupportButton>(); }

void SupportButton::SendSupportEmail() const {
  SupportManager::SendSupportEmail(SupportManager::SupportReport, SupportManager::SupportSubject);
}

std::unique_ptr<engine::Component> SupportButton::Clone() const { return std::make_unique<SupportButton>(); }
