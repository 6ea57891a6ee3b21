#pragma once

#include <string>

class InputValidation {
public:
  // A local part of dotted word groups, one letter, or two or more word characters; "@"; then a
  // dotted IPv4 address (numbers 0 to 255) or dotted labels that start with a letter, ending in
  // a top-level label of 2 to 4 letters. False for blank text. Word characters are ASCII
  // letters, digits and "_".
  static bool IsValidEmail(const std::string& email);
};
