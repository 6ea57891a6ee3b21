#pragma once

// Base of every request record sent to (or stored for) the web service.
class APIRequest {
public:
  virtual ~APIRequest() = default;
  virtual bool SendAsForm() const { return false; }
};
