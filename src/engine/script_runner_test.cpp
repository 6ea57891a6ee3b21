/*
 * Feeds short scripts to a ScriptRunner and checks the outcome: whether the run passed, which line
 * stopped it, what the message says and what happened to the scene. The UI scenes are built in
 * code by functions registered under a name, which a script's load line then asks for. The fixture
 * owns the runner and its two output streams. Engine state outlives a single run, so a second
 * script in the same test goes on with the scene, counter value and frame count the first one
 * left. Tables of failing scripts set the fixture up again for a case when it must not see the one
 * before.
 */
#include "engine/script_runner.h"

#include "engine/parse_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/button.h"
#include "engine/dropdown.h"
#include "engine/input_field.h"
#include "engine/routine.h"
#include "engine/canvas_group.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/layout_pass.h"
#include "engine/text.h"
#include "engine/time.h"
#include "engine/tweens.h"
#include "engine/ui_test_fixture.h"

namespace engine {
namespace {

// Counts up by 100 over half a second each time its button is clicked.
class TweenedCounter : public Component {
public:
  // Written by the tween on its way up, so a test can read it between two runs and find a number
  // that is not yet the target.
  int value = 0;
  std::unique_ptr<Component> Clone() const override { return nullptr; }
  // The button is looked up here because BuildCounterScene creates it after this component is
  // added. Both must share a parent, and the button must keep the name AddButton, as neither
  // lookup result is checked.
  void Start() override {
    auto* button = Object().Parent()->FindChild("AddButton")->GetComponent<Button>();
    click_ = button->onClick.Subscribe([this] {
      // The target is fixed at the moment of the click: from 0 it is 100, from 100 it is 200. A
      // click in mid-tween, say at 40, would aim for 140, so scripts let the tween finish before
      // they count on round hundreds.
      Tweens::To([this] { return value; }, [this](int v) { Show(v); }, value + 100, 0.5f);
    });
    Show(value);
  }

private:
  // Number and text change together, so a script's text check and a test reading value see the
  // same state.
  void Show(int v) {
    value = v;
    GetComponent<Text>()->text = std::to_string(v);
  }
  // The handler captures this, so the subscription is held by the component and not by a local of
  // Start.
  Subscription click_;
};

// Several expectations rest on this layout. The stretched column is 1000 wide, and a padding of 20
// on both sides leaves its children 960. The counter is created before the button, which makes
// them siblings 0 and 1.
void BuildCounterScene(Scene& scene) {
  SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<RectTransform>();
  canvas.AddComponent<Canvas>();
  SceneObject& column = AddUiChild(canvas, "Column");
  Stretch(*column.Rect());
  auto& group = column.AddComponent<VerticalLayoutGroup>();
  group.padding = {20, 20, 20, 20};
  group.spacing = 10;
  group.childForceExpandHeight = false;

  SceneObject& counter = AddUiChild(column, "Counter");
  counter.AddComponent<Text>().fontSize = 30;
  counter.AddComponent<TweenedCounter>();
  SceneObject& button = AddUiChild(column, "AddButton");
  button.AddComponent<Image>();
  button.AddComponent<Button>();
  button.AddComponent<LayoutElement>().preferredHeight = 80;
  // The text sits on a child and carries tags, while a script expects AddButton text "Add". That
  // passes only if the check looks below the named object and leaves the markup out.
  AddUiChild(button, "Label").AddComponent<Text>().text = "<b>Add</b>";

  // A second button under a blocking panel of the same place and size.
  SceneObject& hidden = AddUiChild(canvas, "HiddenButton");
  hidden.AddComponent<Image>();
  hidden.AddComponent<Button>();
  // Created after HiddenButton, so it lies on top and takes the pointer. A clear colour and a
  // group that is not interactable do not let the pointer through, and the cover still counts as
  // shown with alpha 1, since alpha is the group's fade and not the colour's.
  SceneObject& cover = AddUiChild(canvas, "Cover");
  cover.AddComponent<Image>().color = Color::Clear();
  cover.AddComponent<CanvasGroup>().interactable = false;
}

class ScriptRunnerTest : public UiTest {
protected:
  // Also called by hand inside the loops of table tests, so it has to work more than once in a
  // test.
  void SetUp() override {
    UiTest::SetUp();
    Engine::Instance().Scenes().RegisterBuilder("CounterTest", BuildCounterScene);
  }
  // Line numbers start again at 1 with each call, as each gets its own stream.
  ScriptRunner::Result Run(const std::string& script) {
    std::istringstream in(script);
    return runner_.Run(in);
  }
  // Declared before runner_, which keeps references to both: members are built in this order and
  // destroyed in reverse.
  std::ostringstream out_, notes_;
  ScriptRunner runner_{out_, notes_};
};

// The tween lasts half a second, or 30 frames. The wait of 0.6 s is 36 frames and sees it end at
// 100, while the 6 frames after the second click cover only a fifth of the way to 200.
TEST_F(ScriptRunnerTest, ClickingTheButtonCountsUpThroughTheTween) {
  const auto result = Run(R"(# counter scene
load CounterTest
expect Canvas/Column/Counter text "0"
expect AddButton text "Add"
click Canvas/Column/AddButton

seconds 0.6
expect Counter text "100"
click AddButton
frames 6
)");
  ASSERT_TRUE(result.ok) << result.message;
  // Mid-tween the counter is on its way, not at its end.
  const int midway = Engine::Instance().Scenes().ActiveScene().Find("Counter")->GetComponent<TweenedCounter>()->value;
  EXPECT_GT(midway, 100);
  EXPECT_LT(midway, 200);
  // Picks up in mid-tween where the last script stopped; one more second brings the counter to
  // 200. The column fills the canvas, so their centres coincide and both offsets are 0.
  ASSERT_TRUE(Run("seconds 1\nexpect Counter text \"200\"\nexpect AddButton interactable true\n"
                  "expect Cover color #00000000\nexpect Cover sprite \"\"\nexpect Cover shown true\n"
                  "expect Cover alpha 1\nexpect Counter sibling 0\nexpect AddButton sibling 1\n"
                  "expect Column width 1000\nexpect AddButton width 960\nexpect Column above Canvas 0\n"
                  "expect Column right-of Canvas 0\n").ok);

  ASSERT_TRUE(Run("dump Counter\n").ok);
  EXPECT_NE(out_.str().find(R"("name":"Counter")"), std::string::npos);
  EXPECT_NE(out_.str().find(R"("text":"200")"), std::string::npos);
}

// until runs frames only while its expectation fails, so the line after it runs in the first
// frame it holds; one that never holds fails the run, and a malformed one fails at once.
TEST_F(ScriptRunnerTest, UntilStepsFramesUntilItsExpectationHolds) {
  ASSERT_TRUE(Run("load CounterTest\nclick AddButton\n").ok);
  const std::int64_t before = Time::FrameCount();
  ASSERT_TRUE(Run("until Counter text \"100\"\n").ok);
  const std::int64_t waited = Time::FrameCount() - before;
  // Half a second is 30 frames at 1/60 s. The margin of five either way avoids pinning the exact
  // frame in which the text turns 100.
  EXPECT_GE(waited, 25);
  EXPECT_LE(waited, 35);
  // The text is 100 already, so this must pass without running a frame.
  ASSERT_TRUE(Run("until Counter text \"100\"\n").ok);
  EXPECT_EQ(Time::FrameCount() - before, waited);

  // Nothing clicks again, so the counter rests at 100 and the wait runs through its whole limit of
  // 36000 frames.
  const auto never = Run("until Counter text \"300\"\n");
  EXPECT_FALSE(never.ok);
  EXPECT_NE(never.message.find("after " + std::to_string(ScriptRunner::kMaxUntilFrames) + " frames"), std::string::npos)
      << never.message;
  const auto malformed = Run("until Counter text\n");
  EXPECT_FALSE(malformed.ok);
  EXPECT_NE(malformed.message.find("until wants"), std::string::npos) << malformed.message;
}

TEST_F(ScriptRunnerTest, AClickOrPressThatLandsOnACoverFailsNamingBothAndATapGoesWhereItFalls) {
  ASSERT_TRUE(Run("load CounterTest\n").ok);
  int clicks = 0;
  // Points into the loaded scene, so no script further down in this test may load again.
  SceneObject* hiddenObject = Engine::Instance().Scenes().ActiveScene().Find("HiddenButton");
  auto sub = hiddenObject->GetComponent<Button>()->onClick.Subscribe([&] { ++clicks; });
  for (const char* command : {"click", "press"}) {
    const auto result = Run(std::string(command) + " HiddenButton\n");
    ASSERT_FALSE(result.ok) << command;
    // The closing quote is left out, so the match also holds if the reported path goes on below
    // Cover.
    EXPECT_NE(result.message.find("lands on 'Canvas/Cover"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("not on '" + hiddenObject->Path() + "'"), std::string::npos) << result.message;
  }
  EXPECT_EQ(clicks, 0);

  // A tap reaches whatever lies at its point: the cover over the hidden button, the add button.
  LayoutPass::Run();
  // The centre is in the object's own space; the world matrix turns it into the coordinates that
  // tap takes as screen pixels.
  const auto tapAt = [](const SceneObject& object) {
    const RectTransform* rect = object.Rect();
    const Vector2 centre = rect->WorldMatrix().Apply(rect->Rect().Center());
    return "tap " + std::to_string(centre.x) + " " + std::to_string(centre.y) + "\n";
  };
  // Unlike click, a tap on a covered point passes. The cover receives it, so the count stays 0 for
  // the point and the path alike.
  ASSERT_TRUE(Run(tapAt(*hiddenObject)).ok);
  ASSERT_TRUE(Run("tap HiddenButton\n").ok);
  EXPECT_EQ(clicks, 0);
  ASSERT_TRUE(Run(tapAt(*Engine::Instance().Scenes().ActiveScene().Find("AddButton")) +
                  "seconds 1\nexpect Counter text \"100\"\n").ok);
  EXPECT_FALSE(Run("tap 10 10 10\n").ok);
  EXPECT_FALSE(Run("tap x 10\n").ok);
  EXPECT_FALSE(Run("tap NoSuchObject\n").ok);
}

TEST_F(ScriptRunnerTest, AFailingLineStopsTheRunAndIsNamed) {
  struct Case {
    const char* script;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"load CounterTest\n\nexpect Counter text \"5\"\nframes 1\n", 3, "expected text \"5\""},
      {"load CounterTest\njump 3\n", 2, "unknown command 'jump'"},
      {"load CounterTest\nclick Nowhere\n", 2, "no object named 'Nowhere'"},
      {"load CounterTest\nexpect Canvas/Nope active true\n", 2, "no object at path"},
      {"load CounterTest\nexpect Label interactable true\n", 2, "no selectable"},
      {"load NoScene\n", 1, "unknown scene"},
      {"frames many\n", 1, "whole number"},
      {"frames -1\n", 1, "from 0 to 216000"},
      {"frames 216001\n", 1, "from 0 to 216000"},
      {"load CounterTest\nexpect Counter size 3\n", 2, "cannot check 'size'"},
      {"load CounterTest\nexpect Counter color #FF0000FF\n", 2, "expected color #FF0000FF at 'Counter', found #FFFFFFFF"},
      {"load CounterTest\nexpect Column color #FFFFFFFF\n", 2, "has no graphic"},
      {"load CounterTest\nexpect AddButton sprite \"coin\"\n", 2, "expected sprite \"coin\" at 'AddButton', found \"\""},
      {"load CounterTest\nexpect Column sprite \"\"\n", 2, "has no image"},
      {"load CounterTest\nexpect Cover shown false\n", 2, "expected 'Cover' shown false, found true"},
      {"load CounterTest\nexpect Column shown true\n", 2, "has no graphic"},
      {"load CounterTest\nexpect Cover alpha 0.5\n", 2, "expected alpha 0.5 at 'Cover', found 1"},
      {"load CounterTest\nexpect Cover alpha half\n", 2, "alpha wants a number"},
      {"load CounterTest\nexpect Cover alpha nan\n", 2, "alpha wants a number"},
      {"load CounterTest\nexpect AddButton sibling 0\n", 2, "expected 'AddButton' at sibling 0, found 1"},
      {"load CounterTest\nexpect AddButton sibling first\n", 2, "sibling wants a whole number"},
      {"load CounterTest\nexpect AddButton width 900\n", 2, "expected 'AddButton' 900 wide, found 960"},
      {"load CounterTest\nexpect AddButton width wide\n", 2, "width wants a number"},
      {"load CounterTest\nexpect AddButton above Column 0\n", 2, "expected 'AddButton' 0 above 'Column', found"},
      {"load CounterTest\nexpect AddButton above Column high\n", 2, "above wants a number"},
      {"load CounterTest\nexpect AddButton right-of Column 5\n", 2, "expected 'AddButton' 5 right-of 'Column', found"},
      {"expect Counter text \"open\n", 1, "unterminated"},
  };
  for (const Case& c : cases) {
    // A case must not find the scene loaded by the one before: the last script has no load line.
    SetUp();
    const auto result = Run(c.script);
    EXPECT_FALSE(result.ok) << c.script;
    EXPECT_EQ(result.line, c.line) << c.script;
    EXPECT_NE(result.message.find("line " + std::to_string(c.line) + ":"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
  }
}

TEST_F(ScriptRunnerTest, AWaitMustBeAFiniteNumberOfSecondsInRange) {
  // Covers values that are not finite, lie outside the range or have trailing text. 40000000
  // seconds would be 2.4 billion frames, more than a 32-bit int holds, so the range has to be
  // checked before converting.
  for (const char* seconds : {"1e300", "inf", "-inf", "nan", "40000000", "3600.1", "-0.5", "1s"}) {
    SetUp();
    const auto result = Run(std::string("frames 1\nseconds ") + seconds + "\n");
    EXPECT_FALSE(result.ok) << seconds;
    EXPECT_EQ(result.line, 2) << seconds;
    EXPECT_NE(result.message.find("seconds wants a number from 0 to 3600"), std::string::npos) << result.message;
  }
  const auto before = Time::FrameCount();
  ASSERT_TRUE(Run("seconds 0.05\nseconds 0\n").ok);
  // 0.05 s is 3 frames at 1/60 s, and a wait of 0 adds none.
  EXPECT_EQ(Time::FrameCount() - before, 3);
}

TEST_F(ScriptRunnerTest, InputThatIsNotATextFileOfLinesIsUnreadable) {
  struct Case {
    // A std::string and not a char pointer, as a NUL in the middle would end the latter.
    std::string script;
    int line;
    const char* message;
  };
  // The first case is one character over the limit. The second is over it too, yet has to be
  // reported as a NUL byte. The third passes its length, 9 + 10 = 19, so that the text after the
  // NUL is kept.
  const Case cases[] = {
      {"frames 1\n" + std::string(ScriptRunner::kMaxLineLength + 1, 'x') + "\n", 2, "longer than 4096"},
      {std::string(100000, '\0'), 1, "NUL byte"},
      {std::string("frames 1\nfra\0mes 1\n", 19), 2, "NUL byte"},
  };
  for (const Case& c : cases) {
    const auto result = Run(c.script);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.unreadable);
    EXPECT_EQ(result.line, c.line);
    EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
  }
  // The # and 4095 more characters make exactly 4096.
  const auto longest = Run("#" + std::string(ScriptRunner::kMaxLineLength - 1, 'x') + "\nframes 1");
  EXPECT_TRUE(longest.ok) << "a line at the limit and a last line without a newline are fine";
  EXPECT_FALSE(Run("jump\n").unreadable) << "a bad command is a failed line, not unreadable input";
}

TEST(ScriptNumbersTest, OnlyWholeDecimalIntegersParse) {
  EXPECT_EQ(ParseNumber<int>("-12"), -12);
  // A number must take up the whole text: no fraction, suffix, leading space or hex prefix. The
  // long one does not fit an int.
  for (const char* text : {"1.5", "12abc", "", " 1", "99999999999", "0x10"})
    EXPECT_EQ(ParseNumber<int>(text), std::nullopt) << text;
}

TEST_F(ScriptRunnerTest, AnAppThatQuitsEndsTheRunThereAndPasses) {
  // The quit comes from a routine two frames in; the failing line after the wait never runs.
  Engine::Instance().StartRoutine([]() -> Routine {
    // The lambda is a temporary that is gone before the routine resumes, which is fine only
    // because it captures nothing.
    co_await NextFrame();
    co_await NextFrame();
    Engine::Instance().Quit();
  }());
  const ScriptRunner::Result result = Run("frames 10\nexpect NoSuchObject active true\n");
  EXPECT_TRUE(result.ok) << result.message;
  EXPECT_EQ(result.line, 1);
}

TEST_F(ScriptRunnerTest, TypeAppendsToAnInputFieldAndExistsTellsWhetherAPathNamesAnObject) {
  Engine::Instance().Scenes().RegisterBuilder("TypeTest", [](Scene& scene) {
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    AddUiChild(canvas, "Field").AddComponent<InputField>();
  });
  const ScriptRunner::Result result =
      Run("load TypeTest\nexpect Field exists true\nexpect Gone exists false\ntype Field \" suspend \"\n"
          "type Canvas \"x\"\n");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.line, 5);
  std::string error;
  auto* field = ScriptRunner::Resolve("Field", error)->GetComponent<InputField>();
  EXPECT_EQ(field->GetText(), " suspend ");
}

TEST_F(ScriptRunnerTest, ChoosePicksADropdownEntryByItsTextAndRefusesWhatItCannotChoose) {
  // Kept outside the builder, which runs again for each load: chosen gathers the picks of all five
  // runs, and changed is replaced by a subscription to the newest dropdown.
  std::vector<int> chosen;
  Subscription changed;
  Engine::Instance().Scenes().RegisterBuilder("ChooseTest", [&chosen, &changed](Scene& scene) {
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    auto& hands = AddUiChild(canvas, "Hands").AddComponent<Dropdown>();
    hands.AddOptions({"Hand 1", "Hand 2", "Hand 3"});
    changed = hands.onValueChanged.Subscribe([&chosen](int value) { chosen.push_back(value); });
    auto& locked = AddUiChild(canvas, "Locked").AddComponent<Dropdown>();
    locked.AddOptions({"One"});
    locked.interactable = false;
    AddUiChild(canvas, "Plain");
  });
  // The number is the line expected to fail, 0 for a pass. The failures are an unknown entry, an
  // object without a dropdown, a locked dropdown and a missing text.
  for (const auto& [line, failing] : std::vector<std::pair<std::string, int>>{
           {"choose Hands \"Hand 3\"\n", 0}, {"choose Hands \"Hand 9\"\n", 2}, {"choose Plain \"One\"\n", 2},
           {"choose Locked \"One\"\n", 2}, {"choose Hands\n", 2}}) {
    const ScriptRunner::Result result = Run("load ChooseTest\n" + line);
    EXPECT_EQ(result.ok, failing == 0) << line << result.message;
    if (failing) {
      EXPECT_EQ(result.line, failing) << line;
    }
  }
  // Entries count from 0, so "Hand 3" is 2. The refused lines must not raise a change.
  EXPECT_EQ(chosen, (std::vector<int>{2}));
}

}  // namespace
}  // namespace engine
