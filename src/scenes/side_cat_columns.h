#pragma once

#include <functional>

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class SideCat;
class SideCatController;

namespace scenes {

struct PokerScreenParts;

// What a family's pay row is built on: the row, its background and its two labels.
struct SideCatRowParts {
  engine::SceneObject& row;
  engine::Image& background;
  engine::Text& evalLabel;
  engine::Text& winLabel;
};

// What the columns were built on: their object and the left and right columns; all null on a
// screen without other hands.
struct SideCatColumns {
  engine::SceneObject* object = nullptr;
  engine::SceneObject* left = nullptr;
  engine::SceneObject* right = nullptr;
};

// The pay-category columns in the margins beside the other hands (none on a one-hand screen):
// each game type's categories in pay order, the first half on the left. addRow puts the family's
// row on the template; addController its controller on the columns' object.
SideCatColumns AddSideCatColumns(const PokerScreenParts& parts,
                                 const std::function<SideCat&(const SideCatRowParts&)>& addRow,
                                 const std::function<SideCatController&(engine::SceneObject&)>& addController);

}  // namespace scenes
