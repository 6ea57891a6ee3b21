/*
 * Turns a hand category into display text by using its number as an index into a fixed table. Both
 * public methods go through Find, which checks the range and logs a bad value, and then through
 * Cased, which makes the string to return. A null from Find becomes an empty string, so callers
 * need no check of their own.
 */
#include "poker/core/eval_labels.h"

#include <cctype>

#include <fmt/format.h>

#include "shell/log_manager.h"

namespace {

struct Label {
  const char* line;
  const char* twoLines;  // null when the label has one form only
};

// Row order is the numeric order of EvalType: row 17 belongs to RoyalFlush_NoWilds. A new category
// needs its row at the same position, because a row left out at the end would have a null line,
// which Cased can't turn into a string. The last three categories share one text, so a label
// doesn't identify its category.
const Label kLabels[kEvalTypeCount] = {
    {"Royal Flush", nullptr},
    {"Straight Flush", "Straight\nFlush"},
    {"4 of a Kind", nullptr},
    {"Full House", nullptr},
    {"Flush", nullptr},
    {"Straight", nullptr},
    {"3 of a Kind", nullptr},
    {"2 Pair", nullptr},
    {"Jacks or Better", "Jacks or\nBetter"},
    {"5 Jokers", nullptr},
    {"", nullptr},
    {"Royal Flush w/ Deuces", "Royal Flush\nw/ Deuces"},
    {"4 Aces", nullptr},
    {"4 2's,3's,4's", nullptr},
    {"4 5 thru K's", nullptr},
    {"4 2s,3s,4s w/ Ace 2,3,4", "4 2s,3s,4s\nw/ Ace 2,3,4"},
    {"4 Aces w/ 2,3,4", "4 Aces w/\n2,3,4"},
    {"Royal Flush no Deuces", "Royal Flush\nno Deuces"},
    {"4 Deuces", nullptr},
    {"5 of a Kind", nullptr},
    {"4 Deuces plus Ace", "4 Deuces\nplus Ace"},
    {"5 Aces", nullptr},
    {"5 3s 4s 5s", nullptr},
    {"5 6s thru Ks", nullptr},
    {"", nullptr},
    {"4 Aces w/ J,Q,K", "4 Aces w/\nJ,Q,K"},
    {"4 Js,Qs,Ks w/ J,Q,K,A", "4 Js Qs Ks\nw/ J,Q,K,A"},
    {"Kings or Better", nullptr},
    {"4 2s,3s,4s w/ any Ace", "4 2s,3s,4s\n+ Any Ace"},
    {"4 2s,3s,4s w/ 2,3,4", "4 2s,3s,4s\n+ Any 2,3,4'"},
    {"4 Js,Qs,Ks", nullptr},
    {"4 2s thru 10s", nullptr},
    {"4 Aces w/ Black Jack", "4 Aces\nw/ Black Jack"},
    {"4 2s,3s,4s w/ Black Jack", "4 2s,3s,4s\nw/ Black Jack"},
    {"4 of a Kind w/ Black Jack", "4 of a Kind\nw/ Black Jack "},
    {"4 Aces or Jacks", nullptr},
    {"5 of a Kind plus Ace", "5 of a Kind\nplus Ace"},
    {"Pair of Aces", nullptr},
    {"5 of a Kind + 1 Deuce", "5 of a Kind\n+ 1 Deuce"},
    {"4 5s thru 10s", nullptr},
    {"4 of a Kind no Deuce", nullptr},
    {"Lumbreck", nullptr},
    {"Lumbreck", nullptr},
    {"Lumbreck", nullptr},
};

const Label* Find(EvalType eval) {
  const int value = static_cast<int>(eval);
  if (value < 0 || value >= kEvalTypeCount) {
    LogManager::LogError(fmt::format("eval out of range: {}", value));
    return nullptr;
  }
  return &kLabels[value];
}

std::string Cased(const char* text, bool toUpper) {
  std::string out = text;
  // The cast to unsigned char is needed because toupper is undefined for negative char values
  // other than EOF. Line feeds pass through unchanged.
  if (toUpper)
    for (auto& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

}  // namespace

std::string EvalLabels::GetHandLabel(EvalType eval, bool toUpper) {
  const Label* label = Find(eval);
  return label ? Cased(label->line, toUpper) : std::string();
}

std::string EvalLabels::GetMultiLineHandLabel(EvalType eval, bool toUpper) {
  const Label* label = Find(eval);
  if (!label) return {};
  // JacksBetter gives "Jacks or" and "Better" on two lines; Flush has no second form and gives its
  // one-line text.
  return Cased(label->twoLines ? label->twoLines : label->line, toUpper);
}
