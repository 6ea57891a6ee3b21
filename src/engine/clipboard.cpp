/*
 * Keeps the last copied text and the installed backend in one shared state; a copy is stored
 * first, then handed to the backend if there is one.
 */
#include "engine/clipboard.h"

namespace engine {
namespace {

struct State {
  Clipboard::Backend backend;
  std::string last;
};

State& Shared() {
  static State state;
  return state;
}

}  // namespace

void Clipboard::SetText(const std::string& text) {
  Shared().last = text;
  if (Shared().backend) Shared().backend(text);
}

const std::string& Clipboard::LastCopied() { return Shared().last; }

void Clipboard::Install(Backend backend) { Shared().backend = std::move(backend); }

void Clipboard::ResetForTests() { Shared() = {}; }

}  // namespace engine
