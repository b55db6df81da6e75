#pragma once
// The application shell's share of the program-wide state: the options, the report
// buffers, the caption prefix and the Data window's remembered place and font.

#include <array>
#include <cstdint>
#include <string>

#include "common/OptionValues.h"
#include "common/ReportBuffer.h"
#include "common/RunModeFlags.h"
#include "common/ScreenClass.h"

namespace shell {

struct State {
  common::OptionValues OptionValues;
  // The orbs of the current orb file: slot k is the orb of aspect code k + 1.
  std::array<float, 18> OrbValues{};
  std::string OrbFilePath;
  // The chart wheel's cusp-label positions and glyph radii.
  std::array<std::int16_t, 121> CuspLabelPositions{};
  std::array<std::int16_t, 361> RadiusTable{};

  common::ReportBuffer Report;
  common::RunModeFlags RunMode;

  // The desktop's date order (0 m/d/y, 1 d/m/y, 2 y/m/d) and 24-hour clock (1).
  std::int16_t DateOrder = 0;
  std::int16_t TwentyFourHourClock = 0;

  // Start-up and shut-down.
  std::int16_t TitleAcknowledged = 0;
  std::string MainWindowFontName;
  double MainWindowFontSize = 0;
  bool ShuttingDown = false;
  bool ProgramEnded = false;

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
  // Set once the page file could not be written and the user was told; a later
  // write that succeeds clears it, so that one failure is told once.
  bool LastPageWriteWarned = false;
  // The text of the page the Data window showed before the one it shows now, kept for
  // its room: the next page is joined into it, so that a long page shown again and
  // again does not take fresh memory each time.
  std::string SparePageText;
  // Set when a full buffer refused a line and the user was told, with the count of
  // commands then (ui::Desktop::Commands): the box is not shown again for this command
  // or this page, however many lines are refused after it.
  bool BufferFullWarned = false;
  long BufferFullWarnedAt = 0;
  // The help page to show, as the program names it ("\NAMES.HLP").
  std::string HelpFileName;
  std::string SelectedFilePath;  // the file chooser's answer: a full path, or "" after Cancel
  // Set while a window restores its saved geometry, so that its Resize stores nothing.
  int RestoringWindowGeometry = 0;

  // The wheel window's size and the Data window's font step, by screen class.
  common::WheelWindowLayout WheelWindowLayout = common::ClassifyScreen(1024 * 15.0, 15.0);
};

}  // namespace shell
