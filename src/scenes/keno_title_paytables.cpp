/*
 * Supplies four pay tables as constant objects, one accessor each. Table() takes the rows for 2 to
 * 10 picks, puts the 1-pick row in front and builds the KenoPaytable, so a row's position alone
 * fixes its pick count. The row for n picks has n entries, the pays per credit for 1 to n hits.
 * Each table is built at its accessor's first call and shared by later calls.
 */
#include "scenes/keno_title_paytables.h"

#include <vector>

#include "keno/engine/keno_paytable.h"

namespace scenes {
namespace {

using Key = KenoPaytable::Key;
using Rows = std::vector<KenoPaytable::Row>;

// The 1-pick row pays nothing, as in every built-in table; the rest follows it.
KenoPaytable Table(Key derivedFrom, Rows fromTwoPicks) {
  // Without this row each later one would move down a place, and the 2-pick pays would be used for
  // 1 pick.
  fromTwoPicks.insert(fromTwoPicks.begin(), KenoPaytable::Row{0});
  // The key names the table these rows derive from, so it cannot tell the two apart; the return
  // test compares addresses for that.
  return KenoPaytable(derivedFrom, std::move(fromTwoPicks));
}

}  // namespace

// In {1, 9}, one hit of two pays 1 and both pay 9, which returns about 92.1%.
const KenoPaytable& VarnelKenoPaytable() {
  // Rows 9 and 10 are KenoTable10's: the award table stops at 8 picks, so the screens offer no more.
  static const KenoPaytable table = Table(Key::KenoTable10, {{1, 9},
                                                             {0, 2, 13},
                                                             {0, 1, 3, 42},
                                                             {0, 1, 1, 5, 90},
                                                             {0, 0, 1, 5, 45, 400},
                                                             {0, 0, 1, 2, 12, 90, 700},
                                                             {0, 0, 1, 1, 5, 20, 200, 1500},
                                                             {0, 0, 0, 2, 4, 19, 132, 500, 2000},
                                                             {0, 0, 0, 1, 2, 12, 65, 250, 1000, 2000}});
  return table;
}

// Much of the return comes from the free rounds: at 3 spots the row {0, 2, 19} alone returns about
// 54.1%, and with them about 95.6%.
const KenoPaytable& FourCardAmbrelKenoPaytable() {
  // Two spots pay nothing, as in KenoTable09: the screen offers 3 to 10.
  static const KenoPaytable table = Table(Key::KenoTable09, {{0, 0},
                                                             {0, 2, 19},
                                                             {0, 1, 3, 21},
                                                             {0, 0, 2, 20, 220},
                                                             {0, 0, 1, 5, 36, 300},
                                                             {0, 0, 1, 1, 5, 70, 350},
                                                             {0, 0, 0, 2, 7, 58, 200, 750},
                                                             {0, 0, 0, 1, 4, 12, 90, 180, 800},
                                                             {0, 0, 0, 1, 1, 3, 25, 150, 650, 1300}});
  return table;
}

// At 2 spots {1, 6} returns about 74.1%, and the ball's average multiplier of 83/64 lifts that to
// about 96.0%.
const KenoPaytable& GlintmarkKenoPaytable() {
  static const KenoPaytable table = Table(Key::KenoTable02, {{1, 6},
                                                             {0, 2, 33},
                                                             {0, 1, 7, 70},
                                                             {0, 1, 3, 11, 125},
                                                             {0, 0, 2, 10, 50, 250},
                                                             {0, 0, 1, 6, 17, 120, 400},
                                                             {0, 0, 1, 3, 9, 35, 150, 750},
                                                             {0, 0, 0, 3, 6, 22, 100, 300, 1500},
                                                             {0, 0, 0, 1, 6, 15, 50, 200, 800, 1500}});
  return table;
}

// The 2-spot row has no room: {1, 5} returns about 90.1% with the extra ball. Paying 4 for two
// hits would fall below the 90% the return test demands, and 6 would pass 100%.
const KenoPaytable& OndrithKenoPaytable() {
  // Rows 3, 4 and 6 are KenoTable10's.
  static const KenoPaytable table = Table(Key::KenoTable10, {{1, 5},
                                                             {0, 2, 22},
                                                             {0, 1, 4, 61},
                                                             {0, 1, 2, 7, 160},
                                                             {0, 0, 1, 6, 57, 500},
                                                             {0, 0, 1, 4, 15, 120, 1000},
                                                             {0, 0, 1, 3, 6, 25, 300, 2500},
                                                             {0, 0, 0, 2, 5, 25, 200, 600, 2500},
                                                             {0, 0, 0, 1, 3, 15, 90, 300, 1500, 2500}});
  // The static outlives the call, so the reference stays valid for callers that keep it.
  return table;
}

}  // namespace scenes
