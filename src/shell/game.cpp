/*
 * Turns game values into names through a table and sorts keno from the rest by a range of values.
 */
#include "shell/game.h"

#include <array>

namespace {

// Entry i names the enum value i, so both lists must keep the same order: entry 16 is ClassicKeno.
// A missing entry would still compile and leave an empty name at the end.
constexpr std::array<std::string_view, kGameCount> kNames = {
    "SinglePlay",       "Trevane",         "Fenmore",        "Tamberly",
    "Spin",             "SpinDeluxe",      "Drumvane",       "GLMSpin",
    "SpinMirevale",     "VLSpin",          "Pellmire",       "VL",
    "GLM",              "DGLM",            "Penwick",        "Corlith",
    "ClassicKeno",      "AmbrelKeno",      "FourCardKeno",   "EightCardKeno",
    "MultiCardKeno",    "VLKeno",          "FourCardKenoNew", "FourCardAmbrel",
    "FourCardGorrow",   "FourCardVelmoraKeno", "FourCardVLKeno", "FourCardGLMKeno",
    "FourCardRistaneKeno", "Ondrith",      "EightCard",      "GorrowKeno",
    "Bellquist",        "Vossack",         "Lumbreck100",    "CorlithWheel",
    "Quellmark",        "VLBonusStreak",   "TovasqueHigh",
};

}  // namespace

std::string_view GameName(Game game) {
  const auto index = static_cast<int>(game);
  // An enum cast from a number can hold anything; -1 and 39 both give the empty name.
  return index >= 0 && index < kGameCount ? kNames[static_cast<std::size_t>(index)]
                                          : std::string_view{};
}

// Covers 16 to 31 inclusive, so Ondrith (29) and EightCard (30) count as keno too.
bool IsKenoGame(Game game) { return game >= Game::ClassicKeno && game <= Game::GorrowKeno; }
