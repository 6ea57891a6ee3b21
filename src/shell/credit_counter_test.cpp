/*
 * Checks the text forms of the counters and what becomes of a count that finishes, is skipped or
 * is superseded. NewCounter builds a counter with its label and canvas group, and Run from the
 * fixture moves time on. Completion actions bump local integers, so the tests can tell once from
 * never and from twice.
 */
#include "shell/credit_counter.h"

#include <gtest/gtest.h>

#include "poker/round/credit_label_credit_counter.h"
#include "poker/round/panel_test_fixture.h"

namespace {

class CreditCounterTest : public PanelTest {
protected:
  template <typename T = CreditCounter>
  T& NewCounter() {
    engine::SceneObject& object = engine::CreateObject("Counter");
    // The object is switched on only after the label and canvas group are attached, so activation
    // meets a finished counter.
    object.SetActive(false);
    engine::Text& text = object.AddChild("Text").AddComponent<engine::Text>();
    object.AddComponent<engine::CanvasGroup>();
    T& counter = object.AddComponent<T>();
    counter.counter = &text;
    object.SetActive(true);
    return counter;
  }
  static std::string Shown(const CreditCounter& counter) { return counter.counter->text; }
};

TEST_F(CreditCounterTest, CashAndCreditFormsOfThePlainCounter) {
  CreditCounter& counter = NewCounter();
  counter.prefix = "WIN ";
  struct Case {
    bool cash;
    std::int64_t value;
    const char* text;
  };
  // The small negative amount matters: -5 has a whole part of 0, which carries no sign, so the
  // minus has to be added separately to give "-0.05".
  for (const Case c : {Case{false, 123456, "WIN 123456"}, Case{true, 123456, "WIN 1,234.56"},
                       Case{true, 5, "WIN 0.05"}, Case{true, -250, "WIN -2.50"},
                       Case{true, -5, "WIN -0.05"}, Case{true, 0, "WIN 0.00"}}) {
    counter.isCash = c.cash;
    counter.SetValue(c.value);
    EXPECT_EQ(Shown(counter), c.text);
  }
}

TEST_F(CreditCounterTest, TheCreditsLabelShowsItsPrefixOnlyInCreditForm) {
  auto& label = NewCounter<CreditLabelCreditCounter>();
  engine::Text& prefix = label.Object().AddChild("Prefix").AddComponent<engine::Text>();
  label.prefixText = &prefix;
  label.SetCreditPrefixForContest(false);
  EXPECT_EQ(prefix.text, "CREDITS");

  label.SetValue(123456, false);
  EXPECT_EQ(Shown(label), "123456");
  EXPECT_TRUE(prefix.Enabled());
  // The second argument selects the money form, which here has a dollar sign and no group
  // separators, and turns the prefix label off.
  label.SetValue(123456, true);
  EXPECT_EQ(Shown(label), "$1234.56");
  EXPECT_FALSE(prefix.Enabled());

  // A current session is set up before the label is asked for its contest prefix.
  ContestController::SetCurrentSession(std::make_shared<ContestSession>(5));
  label.SetCreditPrefixForContest(true);
  EXPECT_EQ(prefix.text, "SCORE");
}

TEST_F(CreditCounterTest, ACountLandsOnItsTargetAndRunsItsActionOnce) {
  CreditCounter& counter = NewCounter();
  int done = 0;
  counter.TweenToValueFromCurrent(500, 2.0f, 100, [&] { ++done; });
  // Halfway through a two-second count, so the value must lie strictly between 100 and 500.
  Run(1.0f);
  EXPECT_GT(counter.CurrentValue, 100);
  EXPECT_LT(counter.CurrentValue, 500);
  // Brings the total to 2.2 seconds, past the end of the count.
  Run(1.2f);
  EXPECT_EQ(counter.CurrentValue, 500);
  EXPECT_EQ(Shown(counter), "500");
  EXPECT_EQ(done, 1);
  counter.SkipTween(true);
  EXPECT_EQ(done, 1) << "nothing left to skip";
}

TEST_F(CreditCounterTest, SkippingShowsTheTargetAtOnce) {
  CreditCounter& counter = NewCounter();
  int done = 0;
  counter.TweenToValue(900, 3.0f, [&] { ++done; });
  Run(0.5f);
  counter.SkipTween(true);
  EXPECT_EQ(Shown(counter), "900");
  EXPECT_EQ(done, 1);
  // Runs beyond the original three seconds to show that the killed tween does not fire its action
  // again.
  Run(3.0f);
  EXPECT_EQ(done, 1);

  // Counts down from 900, and done stays at 1 because a skip without completing drops the action.
  counter.TweenToValue(100, 3.0f, [&] { ++done; });
  Run(0.5f);
  counter.SkipTween(false);
  const std::int64_t stopped = counter.CurrentValue;
  Run(3.0f);
  EXPECT_EQ(counter.CurrentValue, stopped) << "a skip without completing stops where it is";
  EXPECT_NE(stopped, 100);
  EXPECT_EQ(done, 1);
}

TEST_F(CreditCounterTest, ANewValueMidCountIsWhereTheCounterLands) {
  CreditCounter& counter = NewCounter();
  int first = 0, second = 0;
  counter.TweenToValue(1000, 2.0f, [&] { ++first; });
  Run(0.5f);
  counter.TweenToValue(300, 0.5f, [&] { ++second; });
  // Checked before time moves on: the first action runs inside the call that starts the second
  // count.
  EXPECT_EQ(first, 1) << "the superseded count still reports its end";
  Run(3.0f);
  EXPECT_EQ(counter.CurrentValue, 300);
  EXPECT_EQ(Shown(counter), "300");
  EXPECT_EQ(second, 1);

  // This count has no action, so superseding it must also cope with an empty one.
  counter.TweenToValue(5000, 2.0f);
  Run(0.5f);
  counter.SetValue(0);
  // Outlasts the two-second count, which would otherwise have carried the display on towards 5000.
  Run(3.0f);
  EXPECT_EQ(Shown(counter), "0");
}

TEST_F(CreditCounterTest, ShowAndHideThroughTheCanvasGroup) {
  CreditCounter& counter = NewCounter();
  counter.Show(false);
  EXPECT_FLOAT_EQ(counter.canvasGrp->alpha, 0.0f);
  counter.Show(true);
  EXPECT_FLOAT_EQ(counter.canvasGrp->alpha, 1.0f);
}

}  // namespace
