#pragma once
// The application shell's share of the program-wide state: the options, the report
// buffers, the caption prefix and the Data window's remembered place and font.

#include <cstdint>
#include <string>

#include "common/OptionValues.h"
#include "common/ReportBuffer.h"
#include "common/ScreenClass.h"

namespace shell {

struct State {
  common::OptionValues OptionValues;
  common::ReportBuffer Report;

  // "KoupLera " followed by the zodiac note; every window caption starts with it.
  std::string CaptionPrefix = "KoupLera (Tropical zodiac) - ";

  // The Data window's place and size in twips, and its font.
  std::int16_t DataWindowTop = 660;
  std::int16_t DataWindowLeft = 0;
  std::int16_t DataWindowHeight = 6540;
  std::int16_t DataWindowWidth = 9600;
  std::string DataWindowFontName = "COURIER NEW";
  double DataFontSize = 10;
  double DataFontBold = 0;    // 0 off, any other value on
  double DataFontItalic = 0;  // 0 off, any other value on
  std::string LastSaveAsPath;
  // Set while a window restores its saved geometry, so that its Resize stores nothing.
  int RestoringWindowGeometry = 0;

  // The wheel window's size and the Data window's font step, by screen class.
  common::WheelWindowLayout WheelWindowLayout = common::ClassifyScreen(1024 * 15.0, 15.0);
};

}  // namespace shell
