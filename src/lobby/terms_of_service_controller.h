#pragma once

#include <functional>
#include <string>

#include "engine/routine.h"

// The player's acceptance of the terms and the openers of every legal text. Acceptance lives in
// the stored settings "TosFirstDate", "TosCurrentDate" and "TosCurrentVersion". The remote switch
// "alternative_terms_of_service" picks the terms dialog with the accept button and links, and shows
// the legal texts in the app instead of the browser. Main thread only.
class TermsOfServiceController {
public:
  using Callback = std::function<void()>;

  // The remote boolean "alternative_terms_of_service" (false without one).
  static bool AlternativeTermsOfServiceDialog();
  // Nothing when the accepted version is this app's; else pushes the terms dialog (the
  // alternative one set up with the accept button when asked).
  static void OpenTermsOfServiceDialog(bool enableAcceptButton);
  // Pushes the terms dialog the remote switch picks, without set-up.
  static void OpenDialog();
  // Records an acceptance of this app's terms version today (UTC).
  static void AcceptTOS();
  // True when the stored accepted version is this app's.
  static bool AcceptedVersionIsCurrent();
  // True when nothing was accepted yet or the accepted version is this app's.
  static bool IsTOSCurrent();

  // Browser pages with the switch off (callbacks not called); else, once the dialog system has
  // loaded its dialogs (stalled is called when it has to wait), pushes the text's dialog and calls
  // complete from the push's set-up. Either callback may be empty. Run them on a component.
  static engine::Routine OpenTermsAndConditionsDialog(Callback stalled = {}, Callback complete = {});
  static engine::Routine OpenPrivacyPolicyDialog(Callback stalled = {}, Callback complete = {});
  static engine::Routine OpenCCPADialog(Callback stalled = {}, Callback complete = {});
  // Always the responsible-play dialog, whatever the switch.
  static engine::Routine OpenResponsiblePlayDialog(Callback stalled = {}, Callback complete = {});

  // The text fetched from the configured source, or on failure the request's error with fetched
  // false. The routine ends when the callback has run; a run without a web client never ends.
  using TextCallback = std::function<void(const std::string& text, bool fetched)>;
  static engine::Routine GetTermsAndConditionsText(TextCallback callback);
  static engine::Routine GetPrivacyPolicyText(TextCallback callback);
  static engine::Routine GetCCPAText(TextCallback callback);
  static engine::Routine GetTextFromURL(std::string url, TextCallback callback);
  // A configured text source that is a path lies on the web service (its address follows
  // TRESMONTE_WEB_URL); a whole address stands as it is.
  static std::string TextSource(const std::string& configured);
  // Resolves the backslash escapes (a malformed one stays as written), then strips the reply's
  // JSON wrapper and light markup and turns the quote entities into plain quotes.
  static std::string BuildText(const std::string& text);

  // How many terms dialogs OpenTermsOfServiceDialog pushed (tests).
  static int OpenCount();
  static void ResetForTests();
};
