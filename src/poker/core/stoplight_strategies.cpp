/*
 * Supplies the pay table of each strategy and the 53-card setup of the joker family. An evaluator
 * sorts a hand into a category number, and that number is the index into the span payScale
 * returns, so a table needs one entry per category, in the evaluator's order. Entry 0 is the
 * losing category and pays nothing. The arrays are static constexpr, so the spans stay valid after
 * the call and after the strategy object is gone. Classes that share an evaluator have tables of
 * equal length and differ only in their numbers.
 */
#include "poker/core/stoplight_strategies.h"

namespace poker {

// A base constructor cannot reach F8's override of ResetValues, because virtual calls made during
// base construction stop at the base. The joker deck size is therefore set here as well as in the
// reset.
F8::F8() { SetFullDeck(53); }

// Has to leave the strategy with the same deck size as the constructor does, or a reused object
// would count draws differently from a fresh one.
void F8::ResetValues() {
  Stoplight::ResetValues();
  // Comes after the base reset so that 53 is the size that stands at the end.
  SetFullDeck(53);
}

std::span<const double> F0SF0::payScale() const {
  // The pays are for a bet of five coins, so 5 returns the stake and 4000 is 800 for one. A hold
  // whose outcomes split evenly between category 0 and category 3 is worth (0 + 15) / 2 = 7.5.
  static constexpr double kPays[] = {0, 5, 10, 15, 20, 30, 45, 125, 250, 4000};
  return kPays;
}

// The six F0SF tables agree except in categories 5 and 6, which run 30/45, 25/45, 30/40, 25/40,
// 25/35 and 25/30 from F0SF0 to F0SF5.
std::span<const double> F0SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 10, 15, 20, 25, 45, 125, 250, 4000};
  return kPays;
}

std::span<const double> F0SF2::payScale() const {
  static constexpr double kPays[] = {0, 5, 10, 15, 20, 30, 40, 125, 250, 4000};
  return kPays;
}

std::span<const double> F0SF3::payScale() const {
  static constexpr double kPays[] = {0, 5, 10, 15, 20, 25, 40, 125, 250, 4000};
  return kPays;
}

std::span<const double> F0SF4::payScale() const {
  static constexpr double kPays[] = {0, 5, 10, 15, 20, 25, 35, 125, 250, 4000};
  return kPays;
}

std::span<const double> F0SF5::payScale() const {
  static constexpr double kPays[] = {0, 5, 10, 15, 20, 25, 30, 125, 250, 4000};
  return kPays;
}

std::span<const double> F1SF0::payScale() const {
  // Categories are not in order of pay: entry 10 pays 250, less than the 400 of entry 9. Sorting a
  // table by amount would pair pays with the wrong categories.
  static constexpr double kPays[] = {0, 5, 10, 15, 20, 25, 40, 125, 200, 400, 250, 4000};
  return kPays;
}

std::span<const double> F1SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 10, 15, 20, 25, 35, 125, 200, 400, 250, 4000};
  return kPays;
}

std::span<const double> F1SF2::payScale() const {
  static constexpr double kPays[] = {0, 5, 10, 15, 20, 25, 30, 125, 200, 400, 250, 4000};
  return kPays;
}

// Uses F0's evaluator, hence ten entries again, but category 2 drops from 10 to 5 and category 7
// rises from 125 to 400. The F2SF tables differ among themselves only in categories 5 and 6.
std::span<const double> F2SF0::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 30, 45, 400, 250, 4000};
  return kPays;
}

std::span<const double> F2SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 30, 40, 400, 250, 4000};
  return kPays;
}

std::span<const double> F2SF2::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 25, 40, 400, 250, 4000};
  return kPays;
}

std::span<const double> F2SF3::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 25, 35, 400, 250, 4000};
  return kPays;
}

std::span<const double> F2SF4::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 25, 30, 400, 250, 4000};
  return kPays;
}

std::span<const double> F2SF5::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 25, 45, 400, 250, 4000};
  return kPays;
}

// Twelve entries, as in F1SF0, since both use the same evaluator. Within the F3SF group only
// categories 4, 5 and 6 vary.
std::span<const double> F3SF0::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 25, 35, 50, 250, 400, 800, 250, 4000};
  return kPays;
}

std::span<const double> F3SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 25, 35, 45, 250, 400, 800, 250, 4000};
  return kPays;
}

std::span<const double> F3SF2::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 25, 30, 45, 250, 400, 800, 250, 4000};
  return kPays;
}

std::span<const double> F3SF3::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 30, 45, 250, 400, 800, 250, 4000};
  return kPays;
}

std::span<const double> F3SF4::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 25, 40, 250, 400, 800, 250, 4000};
  return kPays;
}

std::span<const double> F3SF6::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 25, 30, 50, 250, 400, 800, 250, 4000};
  return kPays;
}

std::span<const double> F3SF7::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 25, 45, 250, 400, 800, 250, 4000};
  return kPays;
}

// The fourteen entries follow EvaluatorF4. Categories 9 and 10 both pay 800 yet need separate
// entries, because the evaluator's numbering fixes each position.
std::span<const double> F4SF0::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 30, 50, 250, 400, 800, 800, 2000, 250, 4000};
  return kPays;
}

std::span<const double> F4SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 30, 45, 250, 400, 800, 800, 2000, 250, 4000};
  return kPays;
}

std::span<const double> F4SF2::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 25, 45, 250, 400, 800, 800, 2000, 250, 4000};
  return kPays;
}

std::span<const double> F4SF3::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 25, 40, 250, 400, 800, 800, 2000, 250, 4000};
  return kPays;
}

std::span<const double> F4SF4::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 25, 35, 250, 400, 800, 800, 2000, 250, 4000};
  return kPays;
}

std::span<const double> F4SF5::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 25, 30, 250, 400, 800, 800, 2000, 250, 4000};
  return kPays;
}

// Fills the same fourteen categories as the F4SF tables, but category 3 pays 10 and categories 10
// and 11 pay 2000 and 4000.
std::span<const double> F7SF0::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 10, 20, 35, 45, 250, 400, 800, 2000, 4000, 250, 4000};
  return kPays;
}

std::span<const double> F7SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 10, 20, 30, 45, 250, 400, 800, 2000, 4000, 250, 4000};
  return kPays;
}

std::span<const double> F8SF0::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 10, 15, 25, 35, 100, 250, 500, 1000, 4000};
  return kPays;
}

// Categories 4 and 5 both pay 20, so outcomes in either add the same amount to a hold's value.
std::span<const double> F9SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 10, 15, 20, 20, 50, 80, 125, 1000, 4000};
  return kPays;
}

std::span<const double> F9SF2::payScale() const {
  static constexpr double kPays[] = {0, 5, 10, 15, 20, 20, 45, 75, 125, 1000, 4000};
  return kPays;
}

std::span<const double> F9SF3::payScale() const {
  static constexpr double kPays[] = {0, 5, 10, 15, 20, 20, 50, 60, 100, 1000, 4000};
  return kPays;
}

std::span<const double> F10SF0::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 20, 45, 100, 200, 400, 125, 1000, 2000, 4000};
  return kPays;
}

std::span<const double> F10SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 15, 20, 65, 100, 200, 400, 125, 1000, 2000, 4000};
  return kPays;
}

// Holds the same numbers as F10SF1 and is read with the same evaluator. The arrays are separate,
// so a change to one leaves the other as it is.
std::span<const double> F11SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 15, 20, 65, 100, 200, 400, 125, 1000, 2000, 4000};
  return kPays;
}

std::span<const double> F12SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 25, 35, 250, 400, 800, 800, 800, 1600, 2000, 250, 4000};
  return kPays;
}

std::span<const double> F13SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 25, 40, 250, 600, 1200, 400, 4000};
  return kPays;
}

std::span<const double> F6SF0::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 25, 45, 250, 400, 600, 800, 400, 4000};
  return kPays;
}

// The numbers equal those of F1SF1, but a different evaluator assigns the categories, so the two
// classes are not interchangeable.
std::span<const double> F100SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 10, 15, 20, 25, 35, 125, 200, 400, 250, 4000};
  return kPays;
}

std::span<const double> F104SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 10, 10, 15, 20, 40, 75, 125, 2500, 4000};
  return kPays;
}

std::span<const double> F105SF3::payScale() const {
  static constexpr double kPays[] = {0, 5, 10, 10, 15, 20, 40, 50, 125, 800, 1000, 2000, 4000};
  return kPays;
}

std::span<const double> F110SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 25, 45, 250, 400, 4000, 500, 4000};
  return kPays;
}

std::span<const double> F111SF0::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 35, 50, 375, 600, 1200, 250, 4000};
  return kPays;
}

std::span<const double> F112SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 25, 40, 250, 600, 1200, 500, 4000};
  return kPays;
}

// Categories 4, 5 and 6 all pay 40, so moving outcomes among them does not alter a hold's value.
std::span<const double> F113SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 40, 40, 40, 175, 1000, 4000};
  return kPays;
}

// The lowest paying categories return 6 coins here, one more than the five-coin bet.
std::span<const double> F114SF0::payScale() const {
  static constexpr double kPays[] = {0, 6, 6, 20, 25, 30, 50, 250, 400, 800, 800, 2000, 4000, 250, 4000};
  return kPays;
}

std::span<const double> F116SF0::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 10, 15, 25, 45, 250, 400, 800, 2000, 4000, 4000, 250, 4000};
  return kPays;
}

// Categories 7, 8 and 9 are 125, 200 and 400 with 427.922 added to each: 125 + 427.922 = 552.922.
// The remaining pays carry no addition.
std::span<const double> F181SF0::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 25, 40, 552.922, 627.922, 827.922, 250, 4000};
  return kPays;
}

// Matches F2SF1 except in category 7, where 400 + 427.922 gives about 827.922. The long decimals
// in this and the next tables are values that single precision holds exactly, so they differ
// slightly from the short form.
std::span<const double> F182SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 30, 40, 827.9219970703125, 250, 4000};
  return kPays;
}

std::span<const double> F183SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 25, 35, 45, 677.9219970703125, 827.9219970703125, 1227.9219970703125, 250, 4000};
  return kPays;
}

std::span<const double> F184SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 30, 45, 677.9219970703125, 827.9219970703125, 1227.9219970703125, 1227.9219970703125, 2427.922119140625, 250, 4000};
  return kPays;
}

// These are F7SF0's pays with about 427.922 added to categories 7 to 11, for example 4000 +
// 427.922 in category 11. Categories 12 and 13 stay at 250 and 4000.
std::span<const double> F187SF0::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 10, 20, 35, 45, 677.9219970703125, 827.9219970703125, 1227.9219970703125, 2427.922119140625, 4427.921875, 250, 4000};
  return kPays;
}

std::span<const double> F189SF1::payScale() const {
  static constexpr double kPays[] = {0, 5, 10, 15, 20, 20, 447.922, 50, 80, 507.922, 80, 507.922, 80, 507.922, 125, 1427.922, 1427.922, 4000};
  return kPays;
}

// Reads the same categories as F189SF1, but the pairs at 8, 10 and 12 start from 100, 200 and 400,
// giving 527.922, 627.922 and 827.922.
std::span<const double> F1810SF0::payScale() const {
  static constexpr double kPays[] = {0, 5, 5, 15, 20, 20, 447.922, 45, 100, 527.922, 200, 627.922, 400, 827.922, 125, 1427.922, 2427.922, 4000};
  return kPays;
}

}  // namespace poker
