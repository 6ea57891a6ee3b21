/*
 * Decides whether a string has the shape of an e-mail address by cutting it at its single "@" and
 * testing the two sides on their own. Each side is split at its dots into views of the caller's
 * string, so no text is copied, and plain loops run the character tests over the pieces. The
 * domain side passes as an IPv4 address or, failing that, as a host name.
 */
#include "shell/input_validation.h"

#include <string_view>
#include <vector>

// Matched by hand rather than with a regular-expression engine, whose backtracking recurses
// once per character and can exhaust the stack on a long pasted text.
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWord(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }
bool IsWordOrDash(char c) { return IsWord(c) || c == '-'; }

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // The loop goes one past the last character so that the final piece is pushed too: "a..b" gives
  // "a", "" and "b", and empty text gives one empty piece.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// True for empty text, so callers that need at least one character check the length themselves.
bool AllOf(std::string_view text, bool (*test)(char)) {
  for (const char c : text)
    if (!test(c)) return false;
  return true;
}

bool IsLocalPart(std::string_view local) {
  const auto groups = Split(local, '.');
  // Without a dot, a single character must be a letter, so "1" fails; in a dotted name, "1.a"
  // passes.
  if (groups.size() == 1) {
    if (local.size() == 1) return IsLetter(local[0]);
    return local.size() >= 2 && AllOf(local, IsWordOrDash);
  }
  for (const auto group : groups)
    if (group.empty() || !AllOf(group, IsWordOrDash)) return false;
  return true;
}

// One to three digits worth 0 to 255, or a three-digit form starting with 0 or 1.
bool IsAddressNumber(std::string_view n) {
  if (n.empty() || n.size() > 3 || !AllOf(n, IsDigit)) return false;
  // One or two digits reach 99 at most, so no range check is needed.
  if (n.size() < 3) return true;
  if (n[0] == '0' || n[0] == '1') return true;
  if (n[0] != '2') return false;
  return n[1] < '5' || (n[1] == '5' && n[2] <= '5');
}

bool IsAddress(std::string_view domain) {
  const auto numbers = Split(domain, '.');
  if (numbers.size() != 4) return false;
  for (const auto n : numbers)
    if (!IsAddressNumber(n)) return false;
  return true;
}

bool IsHostName(std::string_view domain) {
  const auto labels = Split(domain, '.');
  if (labels.size() < 2) return false;
  const std::string_view top = labels.back();
  if (top.size() < 2 || top.size() > 4 || !AllOf(top, IsLetter)) return false;
  for (size_t i = 0; i + 1 < labels.size(); ++i) {
    const std::string_view label = labels[i];
    if (label.size() < 2 || !IsLetter(label[0]) || !AllOf(label.substr(1), IsWordOrDash))
      return false;
  }
  return true;
}

}  // namespace

bool InputValidation::IsValidEmail(const std::string& email) {
  const size_t at = email.find('@');
  if (at == std::string::npos || email.find('@', at + 1) != std::string::npos) return false;
  const std::string_view text(email);
  return IsLocalPart(text.substr(0, at)) &&
         (IsAddress(text.substr(at + 1)) || IsHostName(text.substr(at + 1)));
}
