/*
 * Drives the engine from a text script with one command per line. Run reads lines and hands them
 * to RunLine, which splits them into words and picks the command; Resolve turns a name or path
 * into an object. Commands that act on the scene then step the engine, so that the next line sees
 * the effect. Helpers report failure by returning false with a text in error, RunLine puts the
 * line number in front, and the first failure ends the run. Registered commands live in a table
 * shared by all runners.
 */
#include "engine/script_runner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/canvas_group.h"
#include "engine/dropdown.h"
#include "engine/engine.h"
#include "engine/input_field.h"
#include "engine/event_system.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/layout_pass.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/parse_number.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/selectable.h"
#include "engine/text.h"

namespace engine {
namespace {

// Splits on spaces; a double-quoted word may hold spaces and \" or \\ escapes.
bool Tokenize(const std::string& line, std::vector<std::string>& words, std::string& error) {
  // A quote opens quoted text only at the start of a word: a"b c" gives the two words a"b and c".
  // Words are appended to the caller's list, and an unclosed quote is the only failure.
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    // Blanks at the end of the line stop here and add no empty word.
    if (i >= line.size()) break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        // A backslash as the very last character has nothing to escape; it is kept as text, and
        // the quote then counts as unterminated.
        if (c == '\\' && i < line.size()) {
          const char next = line[i++];
          // Only \n has a meaning of its own. Any other escaped character stands for itself, so \t
          // gives the letter t.
          word.push_back(next == 'n' ? '\n' : next);
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          word.push_back(c);
        }
      }
      if (!closed) {
        error = "unterminated quoted text";
        return false;
      }
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word.push_back(line[i++]);
    }
    // Empty quotes add an empty word, which lets a script expect an empty text.
    words.push_back(std::move(word));
  }
  return true;
}

// Leaves value untouched when the text does not parse, so callers must look at the result first.
template <typename T>
bool Number(const std::string& text, T& value) {
  const auto parsed = ParseNumber<T>(text);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

// What ended a read. End means that nothing was left; TooLong and Binary make Run stop without
// running the line.
enum class LineRead { Line, End, TooLong, Binary };

// One line without its newline, stopping at the length limit so endless input cannot fill memory.
LineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  for (;;) {
    const int c = in.get();
    // Last text without a newline still counts as a line, and the following call returns End. A
    // read error comes back as Line too, so Run looks at bad() before it runs the text.
    if (c == std::char_traits<char>::eof()) return line.empty() && in.eof() ? LineRead::End : LineRead::Line;
    if (c == '\n') return LineRead::Line;
    if (c == '\0') return LineRead::Binary;
    // Tested before the character is added: a line of exactly the limit passes if a newline
    // follows, and one more character is too long.
    if (line.size() == ScriptRunner::kMaxLineLength) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
}

// The wait of a frames or seconds line, or why it is refused.
bool FramesToWait(const std::string& command, const std::string& text, int& frames, std::string& error) {
  // Leaves a valid wait in frames, whichever unit the script used. The range check keeps the later
  // conversion to int within bounds.
  if (command == "frames") {
    if (Number(text, frames) && frames >= 0 && frames <= ScriptRunner::kMaxFrames) return true;
    error = "frames wants a whole number from 0 to " + std::to_string(ScriptRunner::kMaxFrames);
    return false;
  }
  constexpr double kMaxSeconds = ScriptRunner::kMaxFrames / 60.0;
  double seconds = 0;
  // NaN fails both comparisons.
  if (!Number(text, seconds) || !(seconds >= 0 && seconds <= kMaxSeconds)) {
    error = "seconds wants a number from 0 to " + std::to_string(static_cast<int>(kMaxSeconds));
    return false;
  }
  // Rounds up so the wait is not shorter than asked. With a step of a sixtieth of a second, 0.51
  // seconds is 30.6 steps and gives 31 frames. The small subtraction keeps 30.0000001, a rounding
  // error in the division, from becoming 31.
  frames = static_cast<int>(std::ceil(seconds / ScriptRunner::kStepSeconds - 1e-6));
  return true;
}

// Shared by all runners of the process: a command stays registered until ClearCommands, whatever
// happens to the runner. The local static is built on first use.
std::map<std::string, ScriptRunner::Command>& Commands() {
  static std::map<std::string, ScriptRunner::Command> commands;
  return commands;
}

std::vector<Scene*> LoadedScenes() {
  SceneManager& manager = Engine::Instance().Scenes();
  std::vector<Scene*> scenes{&manager.ActiveScene()};
  // If the persistent scene is the active one it must not be listed twice, or Resolve would count
  // its objects double and call unique names ambiguous.
  if (&manager.PersistentScene() != scenes.front()) scenes.push_back(&manager.PersistentScene());
  return scenes;
}

// Appends matches in depth-first order, inactive objects included. An object marked for
// destruction hides its whole subtree, so a name is free again before the frame ends.
void CollectNamed(SceneObject& object, const std::string& name, std::vector<SceneObject*>& found) {
  if (object.IsDestroyed()) return;
  if (object.Name() == name) found.push_back(&object);
  for (const auto& child : object.Children()) CollectNamed(*child, name, found);
}

// Searches the active scene first and then the persistent one; Resolve needs the full list to tell
// a unique name from a repeated one.
std::vector<SceneObject*> AllNamed(const std::string& name) {
  std::vector<SceneObject*> found;
  for (Scene* scene : LoadedScenes())
    for (SceneObject* root : scene->GetRootObjects()) CollectNamed(*root, name, found);
  return found;
}

std::string ColorText(const Color& c) {
  // Clamping keeps a channel within two hex digits: 0.5 becomes 127.5, rounds to 128 and prints as
  // 80, and 1.7 prints as FF.
  auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  // Room for the hash sign, eight digits and the terminator.
  char buffer[10];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b), channel(c.a));
  return buffer;
}

// Describes the object and, recursively, its children, inactive ones included. A key is written
// only when the matching component is there, and the ordered JSON type keeps the keys in the order
// of these lines.
nlohmann::ordered_json DumpJson(const SceneObject& object) {
  nlohmann::ordered_json j;
  j["name"] = object.Name();
  j["active"] = object.ActiveInHierarchy();
  if (const RectTransform* rect = object.Rect()) {
    const Rectangle r = rect->WorldRect();
    j["rect"] = {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
  }
  if (const auto* text = object.GetComponent<Text>()) j["text"] = text->text;
  if (const auto* image = object.GetComponent<Image>()) j["sprite"] = image->SpriteName();
  // Takes the first component that is a Graphic, subclasses included, as the color check in Expect
  // does.
  if (const auto* graphic = object.GetComponent<Graphic>()) j["color"] = ColorText(graphic->color);
  if (const auto* selectable = object.GetComponent<Selectable>()) j["interactable"] = selectable->IsInteractable();
  if (object.ChildCount() > 0) {
    j["children"] = nlohmann::ordered_json::array();
    for (const auto& child : object.Children()) j["children"].push_back(DumpJson(*child));
  }
  return j;
}

}  // namespace

// The streams are not copied, so both must outlive the runner. Dumps go to out, remarks about
// drags to notes.
ScriptRunner::ScriptRunner(std::ostream& out, std::ostream& notes) : out_(out), notes_(notes) {}


// Stops early once the app has asked to quit, so fewer frames than requested may run; zero or less
// runs none.
void ScriptRunner::Step(int frames) {
  for (int i = 0; i < frames && !Engine::Instance().QuitRequested(); ++i) Engine::Instance().Step(kStepSeconds);
}

// Finds the object a script means, or returns null with the reason in error. A path with a slash
// is tried from the roots and then from a uniquely named object; a bare name must be unique across
// the loaded scenes.
SceneObject* ScriptRunner::Resolve(const std::string& path, std::string& error) {
  if (path.empty()) {
    error = "empty path";
    return nullptr;
  }
  const size_t slash = path.find('/');
  if (slash != std::string::npos) {
    // "UI/Panel/OK" splits into "UI" and "Panel/OK". With nothing after the slash, as in "UI/",
    // the first root of that name is taken even if other objects share it.
    const std::string first = path.substr(0, slash), rest = path.substr(slash + 1);
    for (Scene* scene : LoadedScenes())
      for (SceneObject* root : scene->GetRootObjects())
        if (root->Name() == first && !root->IsDestroyed())
          if (SceneObject* found = rest.empty() ? root : root->FindChild(rest)) return found;
    // The first name may also be unique anywhere below the roots.
    const auto starts = AllNamed(first);
    // Lets a script write "Panel/OK" for "UI/Panel/OK" as long as a single object is called Panel.
    // With several there is no way to choose, and the path counts as not found.
    if (starts.size() == 1)
      if (SceneObject* found = rest.empty() ? starts.front() : starts.front()->FindChild(rest)) return found;
    error = "no object at path '" + path + "'";
    return nullptr;
  }
  // Inactive objects count as well, so a hidden object of the same name makes a bare name
  // ambiguous.
  const auto found = AllNamed(path);
  if (found.size() == 1) return found.front();
  error = found.empty() ? "no object named '" + path + "'"
                        : "the name '" + path + "' is not unique (" + std::to_string(found.size()) + " objects)";
  return nullptr;
}

// Checks PATH above|right-of PATH DISTANCE. Expect has already made sure of five words, so the
// fixed indexes are within range.
bool ScriptRunner::ExpectOffset(const std::vector<std::string>& args, std::string& error) {
  const std::string& relation = args[2];
  SceneObject* object = Resolve(args[1], error);
  if (!object) return false;
  SceneObject* other = Resolve(args[3], error);
  if (!other) return false;
  const std::optional<float> distance = ParseNumber<float>(args[4]);
  if (!distance || !std::isfinite(*distance)) {
    error = relation + " wants a number, not '" + args[4] + "'";
    return false;
  }
  const RectTransform* rect = object->Rect();
  const RectTransform* otherRect = other->Rect();
  if (!rect || !otherRect) {
    error = relation + " compares two UI objects";
    return false;
  }
  // The layout pass comes before the matrices are read, so both centres are taken from its result.
  LayoutPass::Run();
  // In the units of the object's parent, so a check holds at any screen size.
  const RectTransform* parent = rect->ParentRect();
  // Both centres go through the parent of the first object, even when the other one sits
  // elsewhere, so that the subtraction happens in one space. Without a parent they stay in world
  // units.
  const auto centre = [parent](const RectTransform& r) {
    const Vector2 world = r.WorldMatrix().Apply(r.Rect().Center());
    return parent ? parent->InverseTransformPoint(world) : world;
  };
  // Signed, first minus second: centres at heights 120 and 80 give 40 for above. A negative
  // distance therefore states the opposite side.
  const Vector2 offset = centre(*rect) - centre(*otherRect);
  const float actual = relation == "above" ? offset.y : offset.x;
  // Half a unit either way is accepted: with 40 measured, 40.4 passes and 40.6 fails. The other
  // axis is not looked at.
  if (std::fabs(actual - *distance) > 0.5f) {
    error = "expected '" + args[1] + "' " + args[4] + " " + relation + " '" + args[3] + "', found " + std::to_string(actual);
    return false;
  }
  return true;
}

// Written without indentation, so an object and its subtree take one line of output.
std::string ScriptRunner::Dump(const SceneObject& object) { return DumpJson(object).dump(); }

// Plays click, press, release and drag at the centre of an object. Apart from release, it first
// checks what the pointer would hit, and it runs at least one frame after the input.
bool ScriptRunner::Pointer(const std::string& command, const std::vector<std::string>& args, std::string& error) {
  // The counts include the command word itself.
  const size_t wanted = command == "drag" ? 4 : 2;
  if (args.size() != wanted) {
    error = command + (command == "drag" ? " wants PATH DX DY" : " wants PATH");
    return false;
  }
  SceneObject* object = Resolve(args[1], error);
  if (!object) return false;
  const RectTransform* rect = object->Rect();
  if (!rect) {
    error = "'" + args[1] + "' is not a UI object";
    return false;
  }
  LayoutPass::Run();
  const Vector2 centre = rect->WorldMatrix().Apply(rect->Rect().Center());
  EventSystem& events = EventSystem::Current();
  // A release is not checked for a hit, since the pointer may have left the object it pressed.
  if (command != "release") {
    SceneObject* hit = events.Raycast(centre);
    bool reaches = false;
    // Walks from the hit object up to its root, so hitting the label inside a button counts as
    // reaching the button.
    for (SceneObject* o = hit; o; o = o->Parent()) reaches = reaches || o == object;
    if (!reaches) {
      const std::string landed = hit ? "'" + hit->Path() + "'" : "nothing";
      // A press that lands elsewhere would play on with the wrong object: the script fails there.
      if (command != "drag") {
        error = command + " " + args[1] + ": the pointer lands on " + landed + ", not on '" + object->Path() + "'";
        return false;
      }
      // A drag goes on even when something else is hit; only the note tells.
      notes_ << command << " " << args[1] << ": the pointer hit " << landed << "\n";
    }
  }
  if (command == "click") {
    // Down and up arrive within the same frame, and the frame after them lets the app react.
    events.PointerDown(centre);
    events.PointerUp(centre);
    Step(1);
  } else if (command == "press") {
    events.PointerDown(centre);
    Step(1);
  } else if (command == "release") {
    // A held pointer is released where it is now; the object's centre serves only when nothing is
    // held.
    events.PointerUp(events.IsPointerHeld() ? events.PointerPosition() : centre);
    Step(1);
  } else {
    float dx = 0, dy = 0;
    // Parsed before the pointer goes down, so a bad number does not leave a press behind.
    if (!Number(args[2], dx) || !Number(args[3], dy)) {
      error = "drag wants numbers for DX and DY";
      return false;
    }
    constexpr int kMoves = 5;
    events.PointerDown(centre);
    Step(1);
    // Spreads the way over five frames: for DX 100 the pointer stands at 20, 40, 60, 80 and 100
    // from the centre. With the frames after down and up, a drag takes seven.
    for (int i = 1; i <= kMoves; ++i) {
      const float t = static_cast<float>(i) / kMoves;
      events.PointerMove({centre.x + dx * t, centre.y + dy * t});
      Step(1);
    }
    events.PointerUp({centre.x + dx, centre.y + dy});
    Step(1);
  }
  return true;
}

// Presses and releases at a point without asking what lies there. That sets it apart from click,
// which fails when another object is in the way.
bool ScriptRunner::Tap(const std::vector<std::string>& args, std::string& error) {
  Vector2 point;
  // Runs before the centre of a PATH is computed below.
  LayoutPass::Run();
  if (args.size() == 2) {
    SceneObject* object = Resolve(args[1], error);
    if (!object) return false;
    const RectTransform* rect = object->Rect();
    if (!rect) {
      error = "'" + args[1] + "' is not a UI object";
      return false;
    }
    point = rect->WorldMatrix().Apply(rect->Rect().Center());
  } else if (args.size() != 3 || !Number(args[1], point.x) || !Number(args[2], point.y) || !std::isfinite(point.x) ||
             !std::isfinite(point.y)) {
    error = "tap wants X Y, a screen point in pixels from the bottom left, or PATH, the point at its centre";
    return false;
  }
  EventSystem& events = EventSystem::Current();
  events.PointerDown(point);
  events.PointerUp(point);
  Step(1);
  return true;
}

// Compares one property of an object with the wanted value and changes nothing in the scene beyond
// running the layout pass, so until can call it again and again. A false result leaves in error
// what was found instead.
bool ScriptRunner::Expect(const std::vector<std::string>& args, std::string& error) {
  if (args.size() == 5 && (args[2] == "above" || args[2] == "right-of")) return ExpectOffset(args, error);
  if (args.size() != 4) {
    error = "expect wants PATH text \"...\", PATH sprite \"...\", PATH color #RRGGBBAA, PATH active true|false, "
            "PATH shown true|false or PATH interactable true|false";
    return false;
  }
  // Handled ahead of the common lookup, where a missing object would be an error and not an
  // answer.
  if (args[2] == "exists") {
    if (args[3] != "true" && args[3] != "false") {
      error = "exists wants true or false";
      return false;
    }
    std::string notFound;
    // Resolve also returns null for a name that several objects share, so "exists true" needs a
    // match it can settle on.
    const bool exists = Resolve(args[1], notFound) != nullptr;
    if (exists == (args[3] == "true")) return true;
    error = args[1] + (exists ? " exists" : " does not exist");
    return false;
  }
  SceneObject* object = Resolve(args[1], error);
  if (!object) return false;
  const std::string& what = args[2];
  const std::string& wanted = args[3];
  // Settles the property name before the value is looked at, and leaves only the three yes-or-no
  // properties for the end of the method.
  if (what != "text" && what != "sprite" && what != "color" && what != "active" && what != "shown" &&
      what != "interactable" && what != "alpha" && what != "sibling" && what != "width") {
    error = "expect cannot check '" + what +
            "'; it checks text, sprite, color, active, shown, interactable, alpha, sibling, width, above or right-of";
    return false;
  }
  if (what == "width") {
    const std::optional<float> width = ParseNumber<float>(wanted);
    if (!width || !std::isfinite(*width)) {
      error = "width wants a number, not '" + wanted + "'";
      return false;
    }
    const RectTransform* rect = object->Rect();
    if (!rect) {
      error = "'" + args[1] + "' is not a UI object";
      return false;
    }
    LayoutPass::Run();
    // Half a unit of tolerance: 100.4 passes for 100 and 100.6 does not.
    if (std::fabs(rect->Width() - *width) > 0.5f) {
      error = "expected '" + args[1] + "' " + wanted + " wide, found " + std::to_string(rect->Width());
      return false;
    }
    return true;
  }
  if (what == "sibling") {
    // The place among its parent's children, hidden ones counted, for checks of an order.
    const std::optional<int> index = ParseNumber<int>(wanted);
    if (!index) {
      error = "sibling wants a whole number, not '" + wanted + "'";
      return false;
    }
    if (object->SiblingIndex() != *index) {
      error = "expected '" + args[1] + "' at sibling " + wanted + ", found " + std::to_string(object->SiblingIndex());
      return false;
    }
    return true;
  }
  if (what == "alpha") {
    const std::optional<float> alpha = ParseNumber<float>(wanted);
    if (!alpha || !std::isfinite(*alpha)) {
      error = "alpha wants a number, not '" + wanted + "'";
      return false;
    }
    // The fades of the canvas groups from the object up.
    const float actual = CanvasGroup::AlphaOf(*object);
    // Narrower than the tolerance for lengths: 0.5005 passes for 0.5 and 0.502 does not.
    if (std::fabs(actual - *alpha) > 0.001f) {
      error = "expected alpha " + wanted + " at '" + args[1] + "', found " + std::to_string(actual);
      return false;
    }
    return true;
  }
  if (what == "sprite") {
    const Image* image = object->GetComponent<Image>();
    if (!image) {
      error = "'" + args[1] + "' has no image";
      return false;
    }
    if (image->SpriteName() != wanted) {
      error = "expected sprite \"" + wanted + "\" at '" + args[1] + "', found \"" + image->SpriteName() + "\"";
      return false;
    }
    return true;
  }
  if (what == "color") {
    const Graphic* graphic = object->GetComponent<Graphic>();
    if (!graphic) {
      error = "'" + args[1] + "' has no graphic";
      return false;
    }
    // Compared as text, so the script must write eight upper-case digits: #ff0000ff does not match
    // #FF0000FF.
    if (ColorText(graphic->color) != wanted) {
      error = "expected color " + wanted + " at '" + args[1] + "', found " + ColorText(graphic->color);
      return false;
    }
    return true;
  }
  if (what == "text") {
    const Text* text = object->GetComponent<Text>();
    // Lets a script name a button and check its label: the first text found below the object is
    // taken, hidden ones included.
    if (!text) text = object->GetComponentInChildren<Text>(true);
    if (!text) {
      error = "'" + args[1] + "' has no text";
      return false;
    }
    // Either form may match, while the message shows the raw text.
    if (text->text != wanted && text->PlainText() != wanted) {
      error = "expected text \"" + wanted + "\" at '" + args[1] + "', found \"" + text->text + "\"";
      return false;
    }
    return true;
  }
  // Only active, shown and interactable get this far.
  if (wanted != "true" && wanted != "false") {
    error = what + " wants true or false, not '" + wanted + "'";
    return false;
  }
  const bool expected = wanted == "true";
  bool actual = false;
  if (what == "active") {
    actual = object->ActiveInHierarchy();
  } else if (what == "shown") {
    const Graphic* graphic = object->GetComponent<Graphic>();
    if (!graphic) {
      error = "'" + args[1] + "' has no graphic";
      return false;
    }
    // Asks the graphic and not the object, so an active object whose graphic is switched off is
    // not shown.
    actual = graphic->IsActiveAndEnabled();
  } else if (what == "interactable") {
    const Selectable* selectable = object->GetComponent<Selectable>();
    if (!selectable) {
      error = "'" + args[1] + "' has no selectable control";
      return false;
    }
    actual = selectable->IsInteractable();
  }
  if (actual != expected) {
    error = "expected '" + args[1] + "' " + what + " " + wanted + ", found " + (actual ? "true" : "false");
    return false;
  }
  return true;
}

// Runs one line and returns a default Result on success. The number only serves the messages and
// the Result.
ScriptRunner::Result ScriptRunner::RunLine(const std::string& raw, int number) {
  std::string line = raw;
  // Files with Windows line endings leave a carriage return, which would otherwise hide that a
  // line is empty.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const size_t first = line.find_first_not_of(" \t");
  // A hash starts a comment only as the first character after blanks, so a color such as #FF0000FF
  // stays a word further on.
  if (first == std::string::npos || line[first] == '#') return {};
  std::vector<std::string> args;
  std::string error;
  // Captures by reference and is used only within this call.
  auto fail = [&](std::string message) { return Result{false, number, "line " + std::to_string(number) + ": " + message}; };
  if (!Tokenize(line, args, error)) return fail(error);
  const std::string& command = args.front();

  if (command == "load") {
    if (args.size() != 2) return fail("load wants SCENE");
    SceneManager& scenes = Engine::Instance().Scenes();
    if (!scenes.HasBuilder(args[1])) return fail("unknown scene '" + args[1] + "'");
    auto operation = scenes.Load(args[1]);
    // Loading needs frames to go on, and the limit of 600 keeps a load that does not finish from
    // hanging the script. After a quit request Step does nothing and the loop just runs out.
    for (int i = 0; i < 600 && !operation->isDone; ++i) Step(1);
    // Covers a load that failed as well as one still unfinished at the limit.
    if (!operation->succeeded) return fail("scene '" + args[1] + "' did not load");
    Step(1);  // Start runs in the frame after the load
    return {};
  }
  if (command == "frames" || command == "seconds") {
    if (args.size() != 2) return fail(command + " wants a number");
    int frames = 0;
    if (!FramesToWait(command, args[1], frames, error)) return fail(error);
    Step(frames);
    return {};
  }
  if (command == "click" || command == "press" || command == "release" || command == "drag") {
    if (!Pointer(command, args, error)) return fail(error);
    return {};
  }
  if (command == "tap") {
    if (!Tap(args, error)) return fail(error);
    return {};
  }
  if (command == "dump") {
    if (args.size() > 2) return fail("dump wants at most a PATH");
    if (args.size() == 2) {
      SceneObject* object = Resolve(args[1], error);
      if (!object) return fail(error);
      out_ << Dump(*object) << "\n";
    } else {
      // Without a path, writes one line per root, those of the active scene first.
      for (Scene* scene : LoadedScenes())
        for (SceneObject* root : scene->GetRootObjects()) out_ << Dump(*root) << "\n";
    }
    return {};
  }
  if (command == "expect") {
    if (!Expect(args, error)) return fail(error);
    return {};
  }
  if (command == "until") {
    if (args.size() != 4) return fail("until wants PATH WHAT VALUE, as expect does");
    std::vector<std::string> expectation = args;
    // Expect takes the same four words; the five-word forms above and right-of are refused just
    // before.
    expectation.front() = "expect";
    // Checked before every frame, so the next line runs in the first frame the expectation holds.
    for (int frames = 0; !Expect(expectation, error); ++frames) {
      // The test comes after a failed check and before the next frame, so an expectation that
      // already holds costs no frame. Any failed check keeps the wait going, an object not found
      // included, so until can wait for one to appear.
      if (frames == kMaxUntilFrames || Engine::Instance().QuitRequested())
        return fail("until: still " + error + " after " + std::to_string(frames) + " frames");
      Step(1);
    }
    return {};
  }
  if (command == "type") {
    if (args.size() != 3) return fail("type wants PATH \"TEXT\"");
    SceneObject* object = Resolve(args[1], error);
    if (!object) return fail(error);
    auto* field = object->GetComponent<InputField>();
    if (!field) return fail(args[1] + " has no input field");
    field->Type(args[2]);
    // Gives the app a frame to react before the next line.
    Step(1);
    return {};
  }
  if (command == "choose") {
    if (args.size() != 3) return fail("choose wants PATH ENTRY");
    SceneObject* object = Resolve(args[1], error);
    if (!object) return fail(error);
    auto* dropdown = object->GetComponent<Dropdown>();
    if (!dropdown) return fail(args[1] + " has no dropdown");
    // The value is set directly and not through the pointer, so the state that would stop a user
    // has to be checked here.
    if (!object->ActiveInHierarchy() || !dropdown->IsInteractable()) return fail(args[1] + " takes no choice now");
    const auto& options = dropdown->options;
    // The text must match exactly, and of several equal entries the first is chosen.
    const auto entry = std::find_if(options.begin(), options.end(),
                                    [&args](const Dropdown::OptionData& option) { return option.text == args[2]; });
    if (entry == options.end()) return fail(args[1] + " has no entry \"" + args[2] + "\"");
    // The distance from the start is the index: the third entry sets the value 2.
    dropdown->SetValue(static_cast<int>(entry - options.begin()));
    Step(1);
    return {};
  }
  // Looked up after the built-in commands, so a registered name cannot replace one of those. It
  // does come ahead of the screenshot message, so a registered screenshot is used. The handler
  // gets the command word as args[0] and runs frames only if it does so itself.
  if (const auto it = Commands().find(command); it != Commands().end()) {
    if (!it->second(args, error)) return fail(error);
    return {};
  }
  if (command == "screenshot") return fail("screenshot needs the desktop window; this run is headless");
  return fail("unknown command '" + command + "'");
}

// Registering a name again replaces its earlier command.
void ScriptRunner::RegisterCommand(const std::string& name, Command command) { Commands()[name] = std::move(command); }
void ScriptRunner::ClearCommands() { Commands().clear(); }

// Runs the lines in order until the input ends, a line fails or the app quits.
ScriptRunner::Result ScriptRunner::Run(std::istream& script) {
  std::string line;
  int number = 0;
  for (;;) {
    const LineRead read = ReadLine(script, line);
    if (read == LineRead::End) break;
    // Counted before any check, so the first line is 1 and unreadable lines are numbered too.
    ++number;
    const auto unreadable = [number](const std::string& why) {
      // The final true marks input that could not be read, apart from a command that failed.
      return Result{false, number, "line " + std::to_string(number) + ": " + why, true};
    };
    if (read == LineRead::TooLong)
      return unreadable("longer than " + std::to_string(kMaxLineLength) + " characters; not a script");
    if (read == LineRead::Binary) return unreadable("holds a NUL byte; not a text file");
    // Checked before RunLine, so a line cut short by a read error is not run as if it were whole.
    if (script.bad()) return unreadable("the input could not be read");
    Result result = RunLine(line, number);
    // Later lines build on the state left by earlier ones, so the first failure ends the run.
    if (!result.ok) return result;
    // The app ended itself: what the script had left is not run, and the run counts as passed.
    if (Engine::Instance().QuitRequested()) return Result{true, number, "the app quit at line " + std::to_string(number)};
  }
  if (script.bad()) return Result{false, number, "the input could not be read", true};
  return {};
}

}  // namespace engine
