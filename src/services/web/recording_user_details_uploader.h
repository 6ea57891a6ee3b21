#pragma once

#include <functional>
#include <vector>

#include "services/web/user_details_uploader.h"

// Test fake: keeps a copy of every record it was asked to upload and ends each upload at once.
class RecordingUserDetailsUploader : public UserDetailsUploader {
public:
  void UploadUserDetails(const UserData& record, std::function<void()> onDone) override {
    uploads.push_back(record);
    if (onDone) onDone();
  }
  std::vector<UserData> uploads;
};
