#pragma once

#include <cstdint>
#include <string_view>

// Every game title of the shared code base; the values are stored and sent, so the order is fixed.
enum class Game : std::int32_t {
  SinglePlay = 0,
  Trevane = 1,
  Fenmore = 2,
  Tamberly = 3,
  Spin = 4,
  SpinDeluxe = 5,
  Drumvane = 6,
  GLMSpin = 7,
  SpinMirevale = 8,
  VLSpin = 9,
  Pellmire = 10,
  VL = 11,
  GLM = 12,
  DGLM = 13,
  Penwick = 14,
  Corlith = 15,
  ClassicKeno = 16,
  AmbrelKeno = 17,
  FourCardKeno = 18,
  EightCardKeno = 19,
  MultiCardKeno = 20,
  VLKeno = 21,
  FourCardKenoNew = 22,
  FourCardAmbrel = 23,
  FourCardGorrow = 24,
  FourCardVelmoraKeno = 25,
  FourCardVLKeno = 26,
  FourCardGLMKeno = 27,
  FourCardRistaneKeno = 28,
  Ondrith = 29,
  EightCard = 30,
  GorrowKeno = 31,
  Bellquist = 32,
  Vossack = 33,
  Lumbreck100 = 34,
  CorlithWheel = 35,
  Quellmark = 36,
  VLBonusStreak = 37,
  TovasqueHigh = 38,
};

inline constexpr int kGameCount = 39;

// The member name, the game's text form wherever a game is written as text; empty out of range.
std::string_view GameName(Game game);
// The keno titles, ClassicKeno to GorrowKeno; every other game is poker.
bool IsKenoGame(Game game);
