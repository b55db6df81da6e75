/*
 * Runs the outside atlas program, reads the place it leaves and, once the user has accepted it,
 * writes that place into one input window. GetPlaceFromAtlas starts the program, follows the
 * folder named in PCATPATH.TXT to TSRTEMP.TXT and keeps the texts in the people state;
 * TakePlaceFromAtlas checks them and fills the boxes. The two speak through AtlasStatus and
 * AtlasAnswer, and since a good run leaves the status alone, it must be 1 before the call.
 */
#include "people/Atlas.h"

#include "app/App.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "people/InputWindows.h"

namespace people {

namespace {

// Starts the program and waits for its end; false when it did not start.
bool RunProgramAndWait(App& app, const std::string& program) {
  ui::ProgramOutcome outcome = app.platform.StartProgram({program, {}, true});
  app.people.ProgramStartResult = outcome.started ? 1 : 0;
  return outcome.started;
}

bool EndsWithSeparator(const std::string& folder) {
  return !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
}

// The degrees before the place letter and the minutes in the two characters after it.
void SplitAtLetter(const std::string& text, size_t letter, ui::TextBox& degrees, ui::TextBox& minutes) {
  // The letter itself is dropped: "84W23" with letter 2 gives degrees 84 and minutes 23. At most
  // two characters are taken after it, so any further text is left out.
  std::string before = letter == std::string::npos ? text : text.substr(0, letter);
  std::string after = letter == std::string::npos ? std::string() : text.substr(letter + 1, 2);
  degrees.SetText(common::PlainNumberText(common::LeadingNumber(before)));
  minutes.SetText(common::PlainNumberText(common::LeadingNumber(after)));
}

}  // namespace

void GetPlaceFromAtlas(App& app) {
  State& s = app.people;
  while (!RunProgramAndWait(app, s.AtlasFolder + kAtlasProgram)) {
    // The folder that failed is forgotten before the question, so an empty answer leaves no folder
    // and the next call first tries the bare program name.
    s.AtlasFolder.clear();
    std::string answer = app.platform.InputBox(
        "Enter the complete path for where ATLAS.EXE resides: \r\n\r\n(Example: c:\\atlas OR "
        "c:\\charts\\atlas OR "
        "d:\\windows\\atlas\\)",
        "Where do I find ATLAS.EXE?", "").text;
    if (answer.empty()) {
      s.AtlasStatus = 0;
      return;
    }
    // This desktop's folders end with "/"; a folder given with a backslash keeps it.
    s.AtlasFolder = EndsWithSeparator(answer) ? answer : answer + "/";
  }

  auto pathLines = common::ReadTextLines(s.AtlasFolder + "PCATPATH.TXT");
  if (!pathLines || pathLines->empty()) {
    ui::ShowMessage(app.platform,
                    "Cannot find the file called PCATPATH in the " + s.AtlasFolder + " directory.",
                    ui::MsgIcon::Critical, "Warning!");
    s.AtlasStatus = 0;
    return;
  }
  // The first line is used as a prefix exactly as it stands, so it must end with its own
  // separator.
  s.AtlasDataFolder = (*pathLines)[0];
  auto result = common::ReadTextLines(s.AtlasDataFolder + "TSRTEMP.TXT");
  if (result && result->size() >= 2) s.AtlasLatitudeText = (*result)[1];
  if (result && result->size() >= 3) s.AtlasLongitudeText = (*result)[2];
  // Latitude is the second line, longitude the third and the zone the fifth, so fewer than five
  // lines count as a missing file. Texts read so far stay in the state, but AtlasStatus 0 keeps
  // TakePlaceFromAtlas from using them.
  if (!result || result->size() < 5) {
    ui::ShowMessage(app.platform,
                    "Cannot find the file called TSRTEMP.TXT in the " + s.AtlasDataFolder + " directory.",
                    ui::MsgIcon::Critical, "Warning!");
    s.AtlasStatus = 0;
    return;
  }
  s.AtlasTimeZone = static_cast<float>(common::LeadingNumber((*result)[4]));
  std::string question = "Accept following data? \r\n\r\nLongitude = " + s.AtlasLongitudeText +
                         "\r\nLatitude  = " + s.AtlasLatitudeText +
                         "\r\nTime zone = " + common::SignedNumberText(s.AtlasTimeZone);
  ui::MsgAnswer answer = ui::ShowMessage(app.platform, question, ui::MsgIcon::Question,
                                         "Accept or Reject data", ui::MsgButtons::YesNo);
  s.AtlasAnswer = static_cast<int>(answer);
}

void TakePlaceFromAtlas(App& app, const BirthDataControls& c) {
  State& s = app.people;
  s.AtlasStatus = 1;
  GetPlaceFromAtlas(app);
  // AtlasAnswer can still hold the answer of an earlier run when this one stopped early, so the
  // status is tested as well.
  if (s.AtlasAnswer != static_cast<int>(ui::MsgAnswer::Yes) || s.AtlasStatus != 1) return;
  size_t eastWest = s.AtlasLongitudeText.find_first_of("EW");
  size_t northSouth = s.AtlasLatitudeText.find_first_of("NS");
  // Both letters are looked for before the first box is written, so a refused place leaves the
  // window as it was.
  if (eastWest == std::string::npos || northSouth == std::string::npos) {
    ui::ShowMessage(app.platform,
                    "The atlas gave a place without its E or W and N or S letters (longitude " +
                        s.AtlasLongitudeText + ", latitude " + s.AtlasLatitudeText +
                        "). Nothing was changed.",
                    ui::MsgIcon::Exclamation, "Warning!");
    return;
  }
  // The zone goes in before the side, so a side that changes applies the zone sign rule to it: a
  // zone of 5 becomes -5 when East is newly selected.
  c.zone.SetText(common::PlainNumberText(s.AtlasTimeZone));
  SplitAtLetter(s.AtlasLongitudeText, eastWest, c.longDeg, c.longMin);
  (s.AtlasLongitudeText.find('W') != std::string::npos ? c.west : c.east).SetValue(true);
  SplitAtLetter(s.AtlasLatitudeText, northSouth, c.latDeg, c.latMin);
  (s.AtlasLatitudeText.find('N') != std::string::npos ? c.north : c.south).SetValue(true);
}

}  // namespace people
