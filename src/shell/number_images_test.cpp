/*
 * Checks which digit each slot shows after SetToNumber, with a full and with a short set of
 * sprites. Build makes the slots and sprites, and Shown turns the result back into a string that
 * the tests compare.
 */
#include "shell/number_images.h"

#include <climits>
#include <string>

#include "engine/ui_test_fixture.h"

namespace {

class NumberImagesTest : public engine::UiTest {
protected:
  // Five slots and the given number of digit sprites, named "d0", "d1", ...
  NumberImages& Build(int spriteCount = 10) {
    engine::SceneObject& root = MakeCanvas();
    auto& number = root.AddComponent<NumberImages>();
    for (int d = 0; d < spriteCount; ++d) number.sprites.push_back(engine::Sprite::Named("d" + std::to_string(d)));
    for (int i = 0; i < 5; ++i) number.images.push_back(&WithImage(engine::AddUiChild(root, "slot" + std::to_string(i))));
    return number;
  }
  // One character per slot: the digit shown, or '.' for a hidden slot.
  static std::string Shown(const NumberImages& number) {
    std::string shown;
    // Dropping the "d" of the sprite name leaves the digit itself.
    for (const engine::Image* slot : number.images)
      shown += slot->Object().ActiveSelf() ? slot->SpriteName().substr(1) : ".";
    return shown;
  }
};

TEST_F(NumberImagesTest, DigitsFillTheSlotsFromTheFirst) {
  NumberImages& number = Build();
  const struct {
    int value;
    const char* shown;
  } cases[] = {{42, "42..."},  {0, "0...."},   {123456, "12345"}, {-7, ".7..."},
               {90210, "90210"}, {INT_MIN, ".2147"}};
  // One component serves all cases in turn, so slots hidden for 0 must come back for 123456.
  // INT_MIN is -2147483648: the minus hides the first slot and 2147 fills the other four.
  for (const auto& c : cases) {
    number.SetToNumber(c.value);
    EXPECT_EQ(Shown(number), c.shown) << c.value;
  }
}

TEST_F(NumberImagesTest, ADigitWithoutASpriteHidesItsSlot) {
  // Sprites exist for 0 to 4 only, so 4915 loses its 9 and 5, and the fifth slot has no digit.
  NumberImages& number = Build(5);
  number.SetToNumber(4915);
  EXPECT_EQ(Shown(number), "4.1..");
}

}  // namespace
