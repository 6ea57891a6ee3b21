#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphic.h"
#include "engine/layout_source.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

// A text label. Sizes come from FontMetrics::Current(). With rich text on, the markup tags are not
// shown and style their runs (see ParseRichText).
class Text : public Graphic, public LayoutSource {
public:
  enum class Overflow { Wrap, Overflow };

  std::string text;
  std::string font = "default";
  int fontSize = 14;
  float lineSpacing = 1.0f;
  bool supportRichText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  Overflow horizontalOverflow = Overflow::Wrap;
  Overflow verticalOverflow = Overflow::Overflow;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  void SetText(std::string value) { text = std::move(value); }
  // The text as shown, without markup.
  std::string PlainText() const;

  // Width of the longest line, unwrapped.
  float PreferredWidth() const;
  // Height of all lines, wrapped to the rectangle's width when wrapping is on.
  float PreferredHeight() const;
  // The size that best fit picks: the largest size from min to max whose text fits the rectangle;
  // fontSize when best fit is off.
  int BestFitSize() const;

  float MinSize(Axis) const override { return 0.0f; }
  float PreferredSize(Axis axis) const override {
    return axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight();
  }
  float FlexibleSize(Axis) const override { return -1.0f; }
  Text();
  Text(const Text&);
  Text& operator=(const Text&) = delete;
  ~Text() override;
  std::unique_ptr<Component> Clone() const override;

private:
  struct Extent {
    float width = 0;
    float height = 0;
  };
  // Lays the text out at a font size; wrapWidth <= 0 means no wrapping.
  Extent Measure(float size, float wrapWidth) const;
};

}  // namespace engine
