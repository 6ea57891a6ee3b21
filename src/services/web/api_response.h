#pragma once

// Base of every reply record of the web service: set when there was no usable reply.
struct APIResponse {
  bool requestFailed = false;
};

struct SuccessValidationResponse : APIResponse {
  bool success = false;
  bool maint = false;
};
