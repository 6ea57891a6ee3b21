#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// Drives the engine from a text script, one command a line, at a fixed step of 1/60 s:
//   load SCENE | frames N | seconds S
//   click PATH | press PATH | release PATH | drag PATH DX DY      (DX, DY in screen pixels)
//   tap X Y | tap PATH    (a click on whatever lies at a screen point, in pixels from the bottom
//                          left, or at PATH's centre, PATH or not)
//   dump [PATH]
//   type PATH "TEXT"      (appends the text to the object's input field as if typed)
//   expect PATH text "..." | expect PATH active true|false | expect PATH interactable true|false
//   expect PATH sprite "..." (the image's picture, "" for none) | expect PATH shown true|false
//   expect PATH alpha A (the fade of the canvas groups from the object up, 0 to 1)
//   expect PATH exists true|false (whether the path names an object at all)
//   until PATH WHAT VALUE (frames one at a time until expect PATH WHAT VALUE holds, at most
//   kMaxUntilFrames; none when it holds already)
//   (the graphic drawn: its component enabled on an active object)
// PATH is object names joined by "/" from a scene root, or a name unique in the loaded scenes.
// Pointer commands go through the event system at the object's centre, so a covered object does
// not get them: a click or press that lands on another object fails the line, naming both. Blank lines and lines starting with # are skipped. The first failing line stops
// the run. A line longer than kMaxLineLength or holding a NUL byte means the input is not a script:
// the run stops there with unreadable set. When the app quits (Engine::Quit) the run ends there and
// passes. Main thread only.
class ScriptRunner {
public:
  struct Result {
    bool ok = true;
    int line = 0;  // the failing line
    std::string message;
    // The input is not a text file of lines (a folder, binary data, an endless line).
    bool unreadable = false;
  };

  static constexpr std::size_t kMaxLineLength = 4096;
  // The longest wait of one frames or seconds line: an hour of game time.
  static constexpr int kMaxFrames = 60 * 60 * 60;
  // The longest wait of one until line: ten minutes of game time.
  static constexpr int kMaxUntilFrames = 60 * 60 * 10;

  // dump writes JSON lines to out; notes (a pointer that hit another object) go to notes.
  ScriptRunner(std::ostream& out, std::ostream& notes);

  Result Run(std::istream& script);
  // One line; number is used in messages.
  Result RunLine(const std::string& line, int number);

  // The object at a path, or nullptr with why in error.
  static SceneObject* Resolve(const std::string& path, std::string& error);
  // The subtree as JSON text (one line).
  static std::string Dump(const SceneObject& object);

  static constexpr float kStepSeconds = 1.0f / 60.0f;

  // A command a backend adds (the window's "screenshot"): args[0] is the command's name; false
  // with error set fails the line. Without the window, "screenshot" fails saying so.
  using Command = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
  static void RegisterCommand(const std::string& name, Command command);
  static void ClearCommands();

private:
  void Step(int frames);
  bool Pointer(const std::string& command, const std::vector<std::string>& args, std::string& error);
  bool Tap(const std::vector<std::string>& args, std::string& error);
  bool Expect(const std::vector<std::string>& args, std::string& error);
  // PATH above OTHER DY, PATH right-of OTHER DX: PATH's centre that far above (right of) OTHER's,
  // in the units of PATH's parent (within 0.5).
  bool ExpectOffset(const std::vector<std::string>& args, std::string& error);
  std::ostream& out_;
  std::ostream& notes_;
};

}  // namespace engine
