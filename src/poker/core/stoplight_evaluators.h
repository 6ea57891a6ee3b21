#pragma once

#include "poker/core/stoplight.h"

namespace poker {

// The category evaluators of the hold advisor, one per hand-ranking family. Each returns the
// same object on every call; its count tables are computed on first use, once per process.

// Without wild cards.
const StoplightEvaluator& EvaluatorF0();
const StoplightEvaluator& EvaluatorF1();
const StoplightEvaluator& EvaluatorF4();
const StoplightEvaluator& EvaluatorF6SF0();
const StoplightEvaluator& EvaluatorF12SF1();
const StoplightEvaluator& EvaluatorF100SF1();
const StoplightEvaluator& EvaluatorF110SF1();
const StoplightEvaluator& EvaluatorF111SF0();
// The black Jacks (codes 9 and 22) are its special cards, count class 13.
const StoplightEvaluator& EvaluatorF114SF0();
const StoplightEvaluator& EvaluatorF116SF0();
// 53 cards; the joker (code 52) is wild and count class 13.
const StoplightEvaluator& EvaluatorF8();
// Every Two is wild.
const StoplightEvaluator& EvaluatorF9();
const StoplightEvaluator& EvaluatorF10();
const StoplightEvaluator& EvaluatorF105SF3();
const StoplightEvaluator& EvaluatorF1810();

}  // namespace poker
