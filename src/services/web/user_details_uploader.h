#pragma once

#include <functional>

#include "services/web/user_data.h"

// Sends the player's record to the web service. The sign-in work supplies the real one;
// tests install a recording fake.
class UserDetailsUploader {
public:
  virtual ~UserDetailsUploader() = default;
  // onDone runs when the upload has ended, whatever its outcome; it may be empty.
  virtual void UploadUserDetails(const UserData& record, std::function<void()> onDone) = 0;
};
