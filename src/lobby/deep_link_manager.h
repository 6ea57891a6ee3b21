#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine.h"

// Links of the app's own scheme: "scheme://bonus/ID", "scheme://poker/GAME[/FAMILY]",
// "scheme://keno/GAME", "scheme://contest" and "scheme://emailCampaign/ID/CAMPAIGN". Links are
// taken only once the app and remote configuration are ready. A link's pieces are compared with
// known names, never used as paths or queries. Main thread only.
class DeepLinkManager {
public:
  static constexpr std::size_t MaxLinkLength = 2048;

  // Waits until the app and remote configuration are initialised, then takes links: the launch
  // link first, then each that arrives.
  static engine::Routine Register();
  static bool IsRegistered();
  // Routes one link and reports it; a link that does not parse is ignored.
  static void OnDeepLinkReceived(const std::string& link);

  // The pieces after "scheme://" (trailing "/" dropped); none for a link of another scheme, a
  // malformed one (both logged) or one with an empty piece.
  static std::optional<std::vector<std::string>> ParseLink(const std::string& link);
  // The link as analytics and the log see it: a campaign's encoded piece, which holds the
  // player's e-mail address, reads "redacted".
  static std::string ReportedLink(const std::string& link, const std::vector<std::string>& pieces);

  // Opens the contest dialog; set where the contest dialogs are built. Unset, a contest link
  // opens nothing.
  static void SetContestDialogOpener(std::function<void()> opener);

  static void ResetForTests();
};
