#pragma once

#include <cstdint>
#include <functional>

// The coin balance as the clients below the economy reach it (contest entries and prizes, the
// first sign-in's award, a stored player record); the economy's credit manager is connected at
// start. Without it the balance reads 0, and a grant is refused with a log line.
class CoinBalance {
public:
  struct Hooks {
    std::function<std::int64_t()> credits;
    // Joins the caller's stored transaction, so a grant and its record commit together.
    std::function<void(std::int64_t)> addCoins;
    // The stored player record changed: the balance is read from it again.
    std::function<void()> checkCredits;
  };

  static std::int64_t Credits();
  static void AddCoins(std::int64_t coins);
  static void CheckCredits();

  static void Connect(Hooks hooks);
  static void ResetForTests() { Connect({}); }

private:
  static Hooks& Current();
};
