#pragma once

#include <optional>
#include <string>

#include "engine/routine.h"
#include "shell/dialog.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// A legal text shown in the app. Online, its text is fetched once per run and dialog class and
// shown as plain text; offline, the template's designed text stays. A failed fetch shows the
// request's error and is not kept, so the next opening asks again.
class LegalTextDialog : public Dialog {
public:
  engine::Text* display = nullptr;               // scene data; may be none
  engine::SceneObject* loadingSpinner = nullptr;  // scene data; may be none

  void Start() override;

protected:
  // The dialog class's text of this run; none until a fetch has delivered one.
  virtual std::optional<std::string>& Cache() = 0;
  virtual engine::Routine Fetch(std::function<void(const std::string& text, bool fetched)> done) = 0;

private:
  engine::Routine ShowText();
  void Show(const std::string& text);
};

// Keeps one text a run for every dialog of the class Derived.
template <typename Derived>
class CachedLegalTextDialog : public LegalTextDialog {
public:
  static void ResetForTests() { cache_.reset(); }

protected:
  std::optional<std::string>& Cache() override { return cache_; }

private:
  static inline std::optional<std::string> cache_;
};

class TermsAndConditionsDialog : public CachedLegalTextDialog<TermsAndConditionsDialog> {
protected:
  engine::Routine Fetch(std::function<void(const std::string&, bool)> done) override;
};

class PrivacyPolicyDialog : public CachedLegalTextDialog<PrivacyPolicyDialog> {
protected:
  engine::Routine Fetch(std::function<void(const std::string&, bool)> done) override;
};

class CCPADialog : public CachedLegalTextDialog<CCPADialog> {
protected:
  engine::Routine Fetch(std::function<void(const std::string&, bool)> done) override;
};
