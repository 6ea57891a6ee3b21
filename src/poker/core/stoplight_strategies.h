/*
 * Joins pay schedules to the hand evaluators whose categories they price. Callers can work through
 * the Stoplight base: holdArray counts the outcomes of each hold using the bound evaluator, and
 * the virtual payScale supplies the pays that turn those counts into values. A schedule is only
 * meaningful with the evaluator its class binds, since position in the table is the category
 * number. Strategy objects keep the state of the last deal, so call ResetValues before dealing to
 * the same object again.
 */
#pragma once

#include "poker/core/stoplight.h"
#include "poker/core/stoplight_evaluators.h"

namespace poker {

// The hold advisor's strategies: a family class binds an evaluator and its count tables, a leaf
// adds the pays of one schedule (coins for a five-coin bet, by category) and is named after the
// paytable family it serves.

class F0 : public WithEvaluator<Stoplight, &EvaluatorF0> {};
// Adds nothing to F0, so it keeps F0's evaluator and ten categories; its leaf F182SF1 changes only
// pays.
class F182 : public F0 {};
class F1 : public WithEvaluator<Stoplight, &EvaluatorF1> {};
// Inherits F1 unchanged, so a table below it needs F1's twelve entries.
class F181 : public F1 {};
class F4 : public WithEvaluator<Stoplight, &EvaluatorF4> {};
class F184 : public F4 {};
// Binds the evaluator of F4 but is a sibling of it, not a subclass: code that takes an F4 does not
// accept an F7, although their tables have the same fourteen categories.
class F7 : public WithEvaluator<Stoplight, &EvaluatorF4> {};

// The joker deck: 53 cards from construction on and after every reset.
class F8 : public WithEvaluator<Stoplight, &EvaluatorF8> {
public:
  // Sets the deck size itself, so the first deal is right even if no reset comes before it.
  F8();
  // Must remain an override, because callers reset strategies through a Stoplight pointer and
  // would otherwise skip the 53-card step.
  void ResetValues() override;
};

class F9 : public WithEvaluator<Stoplight, &EvaluatorF9> {
public:
  // Also present in F189, which has F9 as its base. F104SF1 uses the same evaluator as F9 but
  // derives straight from Stoplight and so lacks this field.
  int WildRank = 0;
};
// Wraps F9 instead of Stoplight: it keeps F9's member and replaces the evaluator with the
// eighteen-category one. Tables written for F9, with eleven entries, do not fit below this class.
class F189 : public WithEvaluator<F9, &EvaluatorF1810> {};
class F10 : public WithEvaluator<Stoplight, &EvaluatorF10> {};
// Replaces F10's evaluator in the same way and ends up with the same one as F189, so their leaves
// share a category layout.
class F1810 : public WithEvaluator<F10, &EvaluatorF1810> {};

// Leaves hold no data of their own and are final; choosing a schedule means choosing which class
// to construct.
class F0SF0 final : public F0 {
public:
  std::span<const double> payScale() const override;
};
class F0SF1 final : public F0 {
public:
  std::span<const double> payScale() const override;
};
class F0SF2 final : public F0 {
public:
  std::span<const double> payScale() const override;
};
class F0SF3 final : public F0 {
public:
  std::span<const double> payScale() const override;
};
class F0SF4 final : public F0 {
public:
  std::span<const double> payScale() const override;
};
class F0SF5 final : public F0 {
public:
  std::span<const double> payScale() const override;
};
class F1SF0 final : public F1 {
public:
  std::span<const double> payScale() const override;
};
class F1SF1 final : public F1 {
public:
  std::span<const double> payScale() const override;
};
class F1SF2 final : public F1 {
public:
  std::span<const double> payScale() const override;
};
// The F2SF leaves have no family class of their own. They sit on F0 because their outcomes fall
// into the same categories and only the amounts differ.
class F2SF0 final : public F0 {
public:
  std::span<const double> payScale() const override;
};
class F2SF1 final : public F0 {
public:
  std::span<const double> payScale() const override;
};
class F2SF2 final : public F0 {
public:
  std::span<const double> payScale() const override;
};
class F2SF3 final : public F0 {
public:
  std::span<const double> payScale() const override;
};
class F2SF4 final : public F0 {
public:
  std::span<const double> payScale() const override;
};
class F2SF5 final : public F0 {
public:
  std::span<const double> payScale() const override;
};
// The F3SF leaves likewise reuse F1. A change to F1's evaluator therefore reaches F1SF, F3SF,
// F112SF1, F181SF0 and F183SF1 together.
class F3SF0 final : public F1 {
public:
  std::span<const double> payScale() const override;
};
class F3SF1 final : public F1 {
public:
  std::span<const double> payScale() const override;
};
class F3SF2 final : public F1 {
public:
  std::span<const double> payScale() const override;
};
class F3SF3 final : public F1 {
public:
  std::span<const double> payScale() const override;
};
class F3SF4 final : public F1 {
public:
  std::span<const double> payScale() const override;
};
class F3SF6 final : public F1 {
public:
  std::span<const double> payScale() const override;
};
class F3SF7 final : public F1 {
public:
  std::span<const double> payScale() const override;
};
class F4SF0 final : public F4 {
public:
  std::span<const double> payScale() const override;
};
class F4SF1 final : public F4 {
public:
  std::span<const double> payScale() const override;
};
class F4SF2 final : public F4 {
public:
  std::span<const double> payScale() const override;
};
class F4SF3 final : public F4 {
public:
  std::span<const double> payScale() const override;
};
class F4SF4 final : public F4 {
public:
  std::span<const double> payScale() const override;
};
class F4SF5 final : public F4 {
public:
  std::span<const double> payScale() const override;
};
class F7SF0 final : public F7 {
public:
  std::span<const double> payScale() const override;
};
class F7SF1 final : public F7 {
public:
  std::span<const double> payScale() const override;
};
class F8SF0 final : public F8 {
public:
  std::span<const double> payScale() const override;
};
class F9SF1 final : public F9 {
public:
  std::span<const double> payScale() const override;
};
class F9SF2 final : public F9 {
public:
  std::span<const double> payScale() const override;
};
class F9SF3 final : public F9 {
public:
  std::span<const double> payScale() const override;
};
class F10SF0 final : public F10 {
public:
  std::span<const double> payScale() const override;
};
class F10SF1 final : public F10 {
public:
  std::span<const double> payScale() const override;
};
// Binds EvaluatorF10 directly and is not an F10, so additions to the F10 class would not reach it.
class F11SF1 final : public WithEvaluator<Stoplight, &EvaluatorF10> {
public:
  std::span<const double> payScale() const override;
};
class F12SF1 final : public WithEvaluator<Stoplight, &EvaluatorF12SF1> {
public:
  std::span<const double> payScale() const override;
};
// Shares F1's evaluator without deriving from F1; its table must still keep to those twelve
// categories.
class F13SF1 final : public WithEvaluator<Stoplight, &EvaluatorF1> {
public:
  std::span<const double> payScale() const override;
};
class F6SF0 final : public WithEvaluator<Stoplight, &EvaluatorF6SF0> {
public:
  std::span<const double> payScale() const override;
};
// Has its own evaluator even though its pays equal F1SF1's, so the difference lies in how hands
// are sorted.
class F100SF1 final : public WithEvaluator<Stoplight, &EvaluatorF100SF1> {
public:
  std::span<const double> payScale() const override;
};
class F104SF1 final : public WithEvaluator<Stoplight, &EvaluatorF9> {
public:
  std::span<const double> payScale() const override;
};
class F105SF3 final : public WithEvaluator<Stoplight, &EvaluatorF105SF3> {
public:
  std::span<const double> payScale() const override;
};
class F110SF1 final : public WithEvaluator<Stoplight, &EvaluatorF110SF1> {
public:
  std::span<const double> payScale() const override;
};
class F111SF0 final : public WithEvaluator<Stoplight, &EvaluatorF111SF0> {
public:
  std::span<const double> payScale() const override;
};
class F112SF1 final : public F1 {
public:
  std::span<const double> payScale() const override;
};
// Based on F0 for its ten categories, three of which pay the same amount in this schedule.
class F113SF1 final : public F0 {
public:
  std::span<const double> payScale() const override;
};
class F114SF0 final : public WithEvaluator<Stoplight, &EvaluatorF114SF0> {
public:
  std::span<const double> payScale() const override;
};
class F116SF0 final : public WithEvaluator<Stoplight, &EvaluatorF116SF0> {
public:
  std::span<const double> payScale() const override;
};
class F181SF0 final : public F181 {
public:
  std::span<const double> payScale() const override;
};
class F182SF1 final : public F182 {
public:
  std::span<const double> payScale() const override;
};
class F183SF1 final : public F1 {
public:
  std::span<const double> payScale() const override;
};
class F184SF1 final : public F184 {
public:
  std::span<const double> payScale() const override;
};
// Derives from F184, not from F7, although its pays build on F7SF0's. That works because both
// families bind EvaluatorF4.
class F187SF0 final : public F184 {
public:
  std::span<const double> payScale() const override;
};
class F189SF1 final : public F189 {
public:
  std::span<const double> payScale() const override;
};
// Needs eighteen pays, not the fourteen of F10SF0, because F1810 puts its own evaluator over the
// one F10 binds.
class F1810SF0 final : public F1810 {
public:
  std::span<const double> payScale() const override;
};

}  // namespace poker
