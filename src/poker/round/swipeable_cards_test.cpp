/*
 * Drives five card slots through whole presses and checks which hold toggles come out. The fixture
 * records each raised toggle in seen, and Swipe plays one press, drag and release by calling the
 * slots' pointer handlers directly. A frame is stepped after each move, because the controller's
 * routine notices presses and releases once a frame.
 */
#include "poker/round/swipeable_cards.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/event_system.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/ui_runtime.h"
#include "poker/round/card_input_area.h"

namespace {

using Toggles = std::vector<std::pair<int, bool>>;

class SwipeableCardsTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::UiRuntime::Reset();
    engine::UiRuntime::Install();  // ends each frame's pointer state
    engine::Log::SetConsoleEnabled(false);
    engine::SceneObject& object = engine::CreateObject("Hand");
    // Kept inactive until cards is assigned, so that the creation step finds all five slots when
    // the object is switched on.
    object.SetActive(false);
    input = &object.AddComponent<SwipeableCards>();
    for (int i = 0; i < 5; ++i) {
      engine::SceneObject& slot = object.AddChild("Card" + std::to_string(i));
      slot.AddComponent<engine::Image>().sprite = back;
      slots.push_back(&slot.AddComponent<CardInputArea>());
    }
    input->cards = slots;
    object.SetActive(true);
    toggles = input->onHoldStateChanged.Subscribe(
        [this](int index, bool held) { seen.emplace_back(index, held); });
  }
  void TearDown() override {
    toggles.Reset();
    engine::Engine::Reset();
    engine::UiRuntime::Reset();
    engine::Log::SetConsoleEnabled(true);
  }

  // Presses on slot `first` and drags over `path`, within one press, then releases.
  void Swipe(int first, const std::vector<int>& path) {
    engine::PointerEventData data;
    // The event system has to see the press as well as the slot, since the listening routine reads
    // it from there. The step below lets the routine mark the press before the drag begins.
    engine::EventSystem::Current().PointerDown({-100, -100});
    slots[static_cast<size_t>(first)]->OnPointerDown(data);
    Step();
    for (int index : path) {
      slots[static_cast<size_t>(index)]->OnPointerEnter(data);
      Step();
    }
    // The release must be followed by a step, or the slots would still be disarmed when the next
    // Swipe starts.
    engine::EventSystem::Current().PointerUp({-100, -100});
    Step();
  }
  static void Step() { engine::Engine::Instance().Step(1.0f / 60.0f); }

  const std::shared_ptr<const engine::Sprite> back = engine::Sprite::Named("back");
  SwipeableCards* input = nullptr;
  std::vector<CardInputArea*> slots;
  Toggles seen;
  engine::Subscription toggles;
};

TEST_F(SwipeableCardsTest, CreationNumbersTheSlotsAndShowsTheBack) {
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(slots[static_cast<size_t>(i)]->Index, i);
    EXPECT_EQ(slots[static_cast<size_t>(i)]->Controller, input);
    EXPECT_EQ(slots[static_cast<size_t>(i)]->Image->sprite, back);
  }
  EXPECT_FALSE(input->SwipingEnabled);
}

TEST_F(SwipeableCardsTest, ASwipeTogglesEachSlotOnceAndTheNextPressTogglesBack) {
  input->SetSwipingEnabled(true);
  // Slots 1 and 0 are passed a second time in the same press and stay held, so seven touches give
  // five toggles.
  Swipe(0, {1, 2, 1, 0, 3, 4});
  EXPECT_EQ(seen, (Toggles{{0, true}, {1, true}, {2, true}, {3, true}, {4, true}}));
  seen.clear();
  // A new press finds the slots re-armed: 4 and 3 go off, and the second pass over 4 is ignored.
  // That leaves 0, 1 and 2 held.
  Swipe(4, {3, 4});
  EXPECT_EQ(seen, (Toggles{{4, false}, {3, false}}));
  EXPECT_EQ(input->Holds, (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(SwipeableCardsTest, PassingOverASlotWithoutAPressTogglesNothing) {
  input->SetSwipingEnabled(true);
  engine::PointerEventData data;
  slots[2]->OnPointerEnter(data);
  EXPECT_TRUE(seen.empty());
}

TEST_F(SwipeableCardsTest, InputIsIgnoredWhileHoldingIsOffAndSwitchingOffClearsHolds) {
  Swipe(1, {2});
  EXPECT_TRUE(seen.empty());
  input->SetSwipingEnabled(true);
  Swipe(1, {});
  // Clears slot 1's hold without an event, which is why seen ends with the single entry {1, true}.
  input->SetSwipingEnabled(false);
  EXPECT_EQ(input->Holds, std::vector<bool>(5, false));
  Swipe(1, {});
  EXPECT_EQ(seen, (Toggles{{1, true}}));
}

}  // namespace
