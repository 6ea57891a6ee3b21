#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// The system's share sheet: the player picks where a subject and text go.
class ShareSheet {
public:
  struct Shared {
    std::string subject;
    std::string text;
  };

  virtual ~ShareSheet() = default;
  virtual void Share(const std::string& subject, const std::string& text) = 0;

  // The sheet in use; a RecordingShareSheet until one is installed.
  static ShareSheet& Current();
  static void Install(std::shared_ptr<ShareSheet> sheet);
  static void ResetForTests();
};

// The desktop has no share sheet: it keeps what it was asked to share.
class RecordingShareSheet : public ShareSheet {
public:
  std::vector<Shared> shared;
  void Share(const std::string& subject, const std::string& text) override { shared.push_back({subject, text}); }
};

}  // namespace platform
