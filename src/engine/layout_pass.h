#pragma once

namespace engine {

class Canvas;
class SceneObject;

// Sizes root canvases to the screen, then for the horizontal and then the vertical axis gathers the
// layout sizes bottom-up and lets groups and fitters place children top-down.
class LayoutPass {
public:
  static void Run();
  // The same for one subtree (its root keeps its own size), for an immediate rebuild.
  static void RunSubtree(SceneObject& root);
  // Fits a root canvas to the screen through its scaler.
  static void SizeRootCanvas(Canvas& canvas);
  // Counts the passes, so layout groups can keep what they read within one pass.
  static long CurrentPass();
};

}  // namespace engine
