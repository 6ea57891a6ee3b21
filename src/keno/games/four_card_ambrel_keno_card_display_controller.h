#pragma once

#include <vector>

#include "keno/games/ombrisk_display_controller.h"

// The four-card scarab board: the star board with a scarab marker on each number's cell, shown on
// the paid game's scarab and cleared when a draw starts.
class FourCardAmbrelKenoCardDisplayController : public OmbriskDisplayController {
public:
  static FourCardAmbrelKenoCardDisplayController* Instance();

  // Scene data: the marker of number n at n - 1.
  std::vector<engine::SceneObject*> scarabs;

  void OnStartGame() override;
  // The scarab on that number's cell and off every other.
  void ShowScarab(int number);
  // The scarab on the cell at that index, silently, and off every other.
  void SetScarab(int index);
  // The number whose cell shows the scarab, or 0.
  int ScarabNumber() const;
};
