#pragma once

#include <string>
#include <utility>
#include <vector>

// Base of every request record sent to (or stored for) the web service.
class APIRequest {
public:
  using FormFields = std::vector<std::pair<std::string, std::string>>;

  virtual ~APIRequest() = default;
  virtual bool SendAsForm() const { return false; }
  // The fields to post, in their order.
  virtual FormFields ToForm() const { return {}; }
  // The request as a JSON object of its fields, for requests not sent as a form.
  virtual std::string SerializeToJSON() const { return "{}"; }

  // Adds the field only when its value is not empty.
  static void AddStringField(FormFields& form, const std::string& key, const std::string& value) {
    if (!value.empty()) form.emplace_back(key, value);
  }
};
