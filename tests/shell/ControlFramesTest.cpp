// Sunken frames: grey top and left, white bottom and right, a pixel a step outward.

#include <gtest/gtest.h>

#include "people/InputWindows.h"
#include "shell/ControlFrames.h"
#include "support/InputFixture.h"

namespace {

std::vector<ui::DrawLine> DrawnLines(const ui::RetainedCanvas& canvas) {
  std::vector<ui::DrawLine> lines;
  for (const auto& command : canvas.Commands()) {
    if (const auto* line = std::get_if<ui::DrawLine>(&command)) lines.push_back(*line);
  }
  return lines;
}

TEST(ControlFramesTest, OneStepAPixelJustOutsideTheRectangle) {
  ui::RetainedCanvas canvas;
  shell::DrawSunkenFrame(canvas, {100, 200, 400, 250, 15, 15, 0x808080, 0xFFFFFF}, 15, 15);
  std::vector<ui::DrawLine> expected = {
      {85, 185, 85, 265, 0x808080, 1},
      {415, 185, 415, 265, 0xFFFFFF, 1},
      {85, 185, 415, 185, 0x808080, 1},
      {85, 265, 415, 265, 0xFFFFFF, 1},
  };
  EXPECT_EQ(DrawnLines(canvas), expected);

  ui::RetainedCanvas wide;  // 12 twips a pixel with a 30-twip frame: two steps, the second two pixels out
  shell::DrawSunkenFrame(wide, {0, 0, 10, 10, 30, 5, 1, 2}, 12, 12);
  std::vector<ui::DrawLine> lines = DrawnLines(wide);
  ASSERT_EQ(lines.size(), 6u) << "two steps across, and the narrow width down widened to one step";
  EXPECT_EQ(lines[2].x1, -24);
}

class InputFramesTest : public testing_support::InputTest {};

TEST_F(InputFramesTest, TheInputWindowsFrameTheirLabelsOnEveryPaint) {
  app->inputD.RaisePaint();
  app->inputD.RaisePaint();
  EXPECT_EQ(DrawnLines(app->inputD.canvas()).size(), 14u * 4) << "fourteen labels, redrawn, not piled up";
  app->inputD1.RaisePaint();
  EXPECT_EQ(DrawnLines(app->inputD1.canvas()).size(), 13u * 4);
}

}  // namespace
