#pragma once

#include "shell/dialog.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// A legal text shown in the app: its template carries the designed text.
class LegalTextDialog : public Dialog {
public:
  engine::Text* display = nullptr;               // scene data; may be none
  engine::SceneObject* loadingSpinner = nullptr;  // scene data; may be none
};

class TermsAndConditionsDialog : public LegalTextDialog {};
class PrivacyPolicyDialog : public LegalTextDialog {};
class CCPADialog : public LegalTextDialog {};
