/*
 * Runs facade calls against two recording adapters, one that keeps generic events and one that
 * keeps typed calls, and compares both records with the catalogue and with worked values. The
 * fixture sets up the engine's settings, clock and culture before each test, since counters,
 * durations and decimal separators all feed into the recorded text. The tests then log through the
 * static facade and mostly read the newest record of an adapter.
 */
#include "services/telemetry/velkrin.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/culture.h"
#include "engine/log.h"
#include "engine/stored_settings.h"
#include "engine/time.h"
#include "services/telemetry/recording_velkrin_adapter.h"
#include "services/telemetry/velkrin_catalogue_table.h"

namespace {

using Tolvane::RecordingVelkrinAdapter;
using velkrin_test::Catalogue;
using velkrin_test::CatalogueRow;
using velkrin_test::kExtra;

class VelkrinCatalogueTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::StoredSettings::UseInMemory();
    engine::Time::Reset();
    engine::Culture::ResetForTests();
    engine::Log::SetConsoleEnabled(false);
    generic = RecordingVelkrinAdapter::Install();
    // Registered under a name outside the hub's generic list, so Deliver takes the typed branch
    // and an event is seen in both forms.
    typed = RecordingVelkrinAdapter::Add(RecordingVelkrinAdapter::TypedName);
  }
  // Undoes process-wide state that would otherwise leak into later tests: one test leaves a
  // decimal-comma culture set, and SetUp has silenced the console log.
  void TearDown() override {
    Velkrin::ResetForTests();
    engine::Culture::ResetForTests();
    engine::Log::SetConsoleEnabled(true);
  }

  // "key:kind key:kind ..." of the last generic event, "null" without a dictionary.
  std::string KeysAndKinds() const {
    const Tolvane::Params& dictionary = generic->events.back().dictionary;
    // Kept apart from an empty dictionary, which gives an empty string: LogSupportRequest sends
    // none, while LogLowPurchase sends one without entries.
    if (!dictionary) return "null";
    std::ostringstream text;
    // The position is 0 only before the first entry, so spaces go between entries and not at the
    // ends.
    for (const auto& [key, value] : *dictionary) text << (text.tellp() > 0 ? " " : "") << key << ':' << Tolvane::KindName(value);
    return text.str();
  }

  std::shared_ptr<RecordingVelkrinAdapter> generic;
  std::shared_ptr<RecordingVelkrinAdapter> typed;
};

TEST_F(VelkrinCatalogueTest, EveryFacadeOperationSendsItsNamesKeysAndKinds) {
  // Catches a row lost or added unnoticed; a new operation means changing this number together
  // with the table.
  ASSERT_EQ(Catalogue().size(), 62u);
  for (const CatalogueRow& row : Catalogue()) {
    SCOPED_TRACE(row.facadeOperation);
    const std::size_t genericBefore = generic->events.size();
    const std::size_t typedBefore = typed->calls.size();
    row.log();
    // Exactly one record per call. ASSERT stops the test here because back() below would otherwise
    // judge an earlier row's event, or none at all.
    ASSERT_EQ(generic->events.size(), genericBefore + 1);
    ASSERT_EQ(typed->calls.size(), typedBefore + 1);
    EXPECT_EQ(generic->events.back().name, row.genericName);
    EXPECT_EQ(KeysAndKinds(), row.keys);
    EXPECT_EQ(typed->calls.back().operation, row.typedOperation);
  }
}

TEST_F(VelkrinCatalogueTest, ValuesAreWrittenAsTheFormatSays) {
  Velkrin::LogGame("SinglePlay", "JacksBetter", 3, 15, 5, 1, true, 2, 15, 5);
  EXPECT_EQ(generic->events.back().parameters.at("hands"), "3");
  EXPECT_EQ(generic->events.back().parameters.at("contest"), "True");

  engine::Time::Advance(1.25f);
  Velkrin::LogStartupStep("boot");
  EXPECT_EQ(generic->events.back().parameters.at("stepNumber"), "1");
  EXPECT_EQ(generic->events.back().parameters.at("stepDuration"), "1.250");
  EXPECT_EQ(generic->events.back().parameters.at("totalDuration"), "1.250");

  // Under a decimal-comma culture the general and fixed texts follow it; prices never do.
  engine::Culture::SetCurrent({.name = "de-DE", .decimalSeparator = ',', .regionCurrency = "EUR"});
  Velkrin::LogSeasonalPromoClick("winter", 1.5f, "lobby", "u7");
  EXPECT_EQ(generic->events.back().parameters.at("basePrice"), "1,5");
  Velkrin::LogIapPurchase("pack1", "EUR", 4.99, "store");
  EXPECT_EQ(generic->events.back().parameters.at("price"), "4.99");
  engine::Time::Advance(0.5f);
  // Half a second after the first step, hence 0,500 with the comma, and the step number goes on
  // from 1 to 2.
  Velkrin::LogStartupStep("next");
  EXPECT_EQ(generic->events.back().parameters.at("stepNumber"), "2");
  EXPECT_EQ(generic->events.back().parameters.at("stepDuration"), "0,500");
}

TEST_F(VelkrinCatalogueTest, MissingValuesAreSubstitutedAsTheFacadeSays) {
  Velkrin::LogPlayerData("", "", 0, "");
  EXPECT_EQ(KeysAndKinds(), "logInType:text playerLevel:int vipLevel:text");
  EXPECT_EQ(generic->events.back().parameters.at("logInType"), "none");
  EXPECT_EQ(RecordingVelkrinAdapter::ArgumentText(typed->calls.back().arguments[2]), "none");

  // Absent and empty are separate cases: the absent product becomes "default", the empty last game
  // becomes the word "null". The expected count of 1 relies on the counters starting each test at
  // zero.
  Velkrin::LogIapPurchase(std::nullopt, "USD", 4.99, "store", "");
  // Refers into the newest event, so it is read before the next event is logged, which may move
  // the records.
  const auto& purchase = generic->events.back().parameters;
  EXPECT_EQ(purchase.at("productID"), "default");
  EXPECT_EQ(purchase.at("lastGamePlayed"), "null");
  EXPECT_EQ(purchase.at("totalPurchaseCount"), "1");
  EXPECT_EQ(purchase.at("totalPurchaseAmount"), "4.99");
  // The typed call gets the empty last game as it was given.
  EXPECT_EQ(RecordingVelkrinAdapter::ArgumentText(typed->calls.back().arguments[10]), "");

  Velkrin::LogTutorialSkip("tutorial skipped", "keno");
  EXPECT_FALSE(generic->events.back().parameters.contains("stepName"));
  EXPECT_EQ(RecordingVelkrinAdapter::ArgumentText(typed->calls.back().arguments[0]), "keno");
}

TEST_F(VelkrinCatalogueTest, PurchaseCountersIncludeTheEventsOwnPurchase) {
  Velkrin::LogIapPurchase("pack1", "USD", 4.99, "store");
  Velkrin::LogIapPurchase("pack2", "USD", 19.99, "store");
  EXPECT_EQ(generic->events.back().parameters.at("totalPurchaseCount"), "2");
  // Compares the number itself, read as a float from the dictionary, with float tolerance: 4.99 +
  // 19.99 is 24.98.
  EXPECT_FLOAT_EQ(std::get<float>(*generic->events.back().dictionary->Find("totalPurchaseAmount")), 4.99f + 19.99f);
  const auto& arguments = typed->calls.back().arguments;
  EXPECT_EQ(RecordingVelkrinAdapter::ArgumentText(arguments[4]), "2");
}

TEST_F(VelkrinCatalogueTest, TheTutorialCounterRestartsAtItsFirstStepAndAfterTheEnd) {
  // The steps are logged at 10, 12 and 14 seconds and the end at 16, so the closing event is
  // number 4, with 6 seconds in all and 2 since the last step.
  engine::Time::Advance(10.0f);
  for (int i = 0; i < 3; ++i) {
    Velkrin::LogTutorialStep("step");
    engine::Time::Advance(2.0f);
  }
  Velkrin::LogTutorialComplete();
  std::vector<std::string> numbers;
  for (const auto& event : generic->events) numbers.push_back(event.parameters.at("stepNumber"));
  EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4"}));
  // The first step starts the clocks, though the process has run ten seconds.
  EXPECT_EQ(generic->events[0].parameters.at("stepDuration"), "0");
  EXPECT_EQ(generic->events[0].parameters.at("totalDuration"), "0");
  EXPECT_EQ(generic->events[3].parameters.at("totalDuration"), "6");
  EXPECT_EQ(generic->events[3].parameters.at("stepDuration"), "2");

  // Completion cleared the counter, so the next step is number 1 and restarts the clocks; these
  // five idle seconds are not counted.
  engine::Time::Advance(5.0f);
  Velkrin::LogTutorialStep("again");
  EXPECT_EQ(generic->events.back().parameters.at("stepNumber"), "1");
  EXPECT_EQ(generic->events.back().parameters.at("stepDuration"), "0");
  EXPECT_EQ(generic->events.back().parameters.at("totalDuration"), "0");
}

TEST_F(VelkrinCatalogueTest, TheExtraDictionaryOfTheOutOfCoinsEventReachesTypedServicesOnly) {
  Velkrin::LogOutOfCoinsDialogShow(3, kExtra);
  EXPECT_FALSE(generic->events.back().parameters.contains("userId"));
  EXPECT_EQ(RecordingVelkrinAdapter::ArgumentText(typed->calls.back().arguments[1]), "{userId=u7}");
}

}  // namespace
