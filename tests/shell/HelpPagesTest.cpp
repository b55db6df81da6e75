// The help pages: every Help item shows its page of the program folder through
// the report buffers, and the shipped pages are plain CR LF text that fits the
// Data window.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/TextFile.h"
#include "shell/DataWindow.h"
#include "shell/HelpPages.h"
#include "shell/MainWindow.h"
#include "shell/ReportBufferRules.h"
#include "shell/ReportOutput.h"
#include "support/TestSupport.h"
#include "ui/MenuItem.h"

namespace {

using testing_support::AppTest;
using testing_support::ReadFileBytes;

// The form is picked by comparing with "KOUPLERA"; any other text means the Data window.
struct HelpItem {
  const char* form;  // "KOUPLERA" or "OutputD1"
  const char* item;
  const char* file;
};

// One row for each menu item, not for each page: OUTPUTD1.HLP stands twice because both windows
// offer it. Two tests walk this table, the one that clicks the items and the one that checks the
// bytes of the pages, so a help item added to a menu is covered by them only once it has a row
// here.
const std::vector<HelpItem> kHelpItems = {
    {"KOUPLERA", "mnuMainMenuHelp", "KOUPLERA.HLP"},
    {"KOUPLERA", "mnuDataNatalTransitsHelp", "TRANSITS.HLP"},
    {"KOUPLERA", "mnuDataNatalCosmodynesHelp", "COSMODYN.HLP"},
    {"KOUPLERA", "mnuPhilosophyHelp", "PHILO.HLP"},
    {"KOUPLERA", "mnuHelpInputD", "INPUTD.HLP"},
    {"KOUPLERA", "mnuHelpInputD1", "INPUTD1.HLP"},
    {"KOUPLERA", "mnuHelpNames", "NAMES.HLP"},
    {"KOUPLERA", "mnuHelpCities", "GEOGRAPH.HLP"},
    {"KOUPLERA", "mnuHelpOptions", "OPTIONS.HLP"},
    {"KOUPLERA", "mnuHelpOutputD1", "OUTPUTD1.HLP"},
    {"KOUPLERA", "mnuHelpWheels", "WHEELS.HLP"},
    {"KOUPLERA", "mnuHelpNameedit", "NAMEEDIT.HLP"},
    {"KOUPLERA", "mnuHelpLongLat", "LONGLAT.HLP"},
    {"KOUPLERA", "mnuHelpSelect", "SELECT.HLP"},
    {"KOUPLERA", "mnuHelpPrntfile", "PRNTFILE.HLP"},
    {"KOUPLERA", "mnuHelpParams", "PARAMS.HLP"},
    {"KOUPLERA", "mnuHintsHow", "HOW_DO_I.HLP"},
    {"KOUPLERA", "mnuHintsReadingList", "READING.HLP"},
    {"KOUPLERA", "mnuHintsTips", "TIPS.HLP"},
    {"KOUPLERA", "mnuHelpUpgrades", "UPGRADES.HLP"},
    {"KOUPLERA", "mnuShortcutKeys", "SHORTCUT.HLP"},
    {"KOUPLERA", "mnuHelpLicense", "LICENSE.HLP"},
    {"KOUPLERA", "mnuHelpRevisions", "REVISION.HLP"},
    {"OutputD1", "mnuHelp", "OUTPUTD1.HLP"},
};

// Gives the page in the program's data directory, a path fixed at build time, as opposed to the
// test's own folder, where WriteHelp puts its pages.
std::filesystem::path ShippedPage(const std::string& name) {
  return std::filesystem::path(PROGRAM_DATA_DIR) / name;
}

class HelpPagesTest : public AppTest {
 protected:
  common::ReportBuffer& report() { return app->shell.Report; }
  void WriteHelp(const std::string& name, const std::string& bytes) {
    // A failing ASSERT leaves only this helper; the test that called it is marked as failed but
    // runs on.
    ASSERT_TRUE(common::WriteFileAtomically(folder.path() / name, bytes));
  }
  // Reads the page as bytes, so the tests see the exact line ends that the display wrote.
  std::string PageFile() const { return ReadFileBytes(folder.path() / "REPORTS" / "LASTPAGE.TXT"); }
};

TEST_F(HelpPagesTest, EveryHelpItemShowsItsShippedPage) {
  for (const HelpItem& h : kHelpItems) {
    // OUTPUTD1.HLP is copied twice, and without overwrite_existing the second copy would throw.
    std::filesystem::copy_file(ShippedPage(h.file), folder.path() / h.file,
                               std::filesystem::copy_options::overwrite_existing);
  }
  for (const HelpItem& h : kHelpItems) {
    // The two windows are of different types, so both arms are cast to the common base to give the
    // conditional one type.
    ui::Form& form = std::string(h.form) == "KOUPLERA" ? static_cast<ui::Form&>(app->mainWindow)
                                                       : static_cast<ui::Form&>(app->dataWindow);
    ui::MenuItem* item = form.FindMenuItem(h.item);
    // ASSERT rather than EXPECT, because the next line dereferences the item.
    ASSERT_NE(item, nullptr) << h.item;
    item->UserClick();
    EXPECT_EQ(app->shell.HelpFileName, std::string("\\") + h.file) << h.item;
    // The file's lines, the closing blank line, the blank line of the display and
    // the page's spare entry.
    EXPECT_EQ(app->dataWindow.RichText1.Text(), ReadFileBytes(ShippedPage(h.file)) + "\r\n\r\n\r\n") << h.item;
    EXPECT_TRUE(app->dataWindow.IsShown()) << h.item;
  }
}

TEST_F(HelpPagesTest, AnEmptyPageShowsTwoBlankLinesAndHelpLinesStayInTheDataBuffer) {
  // A line already in the data buffer shows that help pages are added after it and do not replace
  // it.
  report().OutputLine = "earlier report";
  shell::AppendOutputLine(*app);
  WriteHelp("EMPTY.HLP", "");
  shell::ShowHelpPage(*app, "\\EMPTY.HLP");
  // Three line ends for a count of 2: the two blank lines are counted, the spare entry that is
  // written after them is not.
  EXPECT_EQ(PageFile(), "\r\n\r\n\r\n");
  EXPECT_EQ(report().PageLineCount, 2);

  WriteHelp("TWO.HLP", "first\r\nsecond\n");  // a LF-only line is read as well
  shell::ShowHelpPage(*app, "\\TWO.HLP");
  // Two lines of text, two blank lines and the spare entry make five line ends. The page starts
  // afresh with each help page, so nothing of EMPTY.HLP is left in it.
  EXPECT_EQ(PageFile(), "first\r\nsecond\r\n\r\n\r\n\r\n");
  // Only the first DataLineCount entries are in use; the container itself may be longer.
  std::vector<std::string> data(report().DataLines.begin(),
                                report().DataLines.begin() + report().DataLineCount);
  // Seven lines: the earlier one, two blanks from the empty page, then two lines of text and their
  // two blanks. The spare entry of the page does not reach this buffer.
  EXPECT_EQ(data, (std::vector<std::string>{"earlier report", "", "", "first", "second", "", ""}));
}

// The shortcut page names each key of the main window and the Data window as the
// menu does: the menu's caption, then the item's, and nothing else on a key's line.
TEST_F(HelpPagesTest, TheShortcutPageNamesEachKeyAsTheMenuDoes) {
  const std::string bytes = ReadFileBytes(ShippedPage("SHORTCUT.HLP"));
  std::map<std::string, std::vector<std::string>> sections;  // window heading -> its lines
  std::string heading;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", start);
    const std::string line = bytes.substr(start, end - start);
    start = end + 2;
    // Any line that starts in the first column becomes the heading for what follows, ordinary
    // prose included. This does no harm, as only the sections named after the two windows are
    // looked up.
    if (!line.empty() && line[0] != ' ') heading = line;
    if (line.starts_with("  ")) sections[heading].push_back(line);
  }
  for (const auto& [window, form] : {std::pair<std::string, ui::Form*>{"Main window", &app->mainWindow},
                                     std::pair<std::string, ui::Form*>{"Data window", &app->dataWindow}}) {
    std::set<std::string> keyLines;
    for (const ui::MenuItem* item : form->AllMenuItems()) {
      if (item->Shortcut().empty()) continue;
      std::string path;
      bool neverShown = false;
      // Climbs from the item to its top menu, putting each caption in front, which gives for
      // example "Data > Natal > Church of Light Aspects". The ampersands that mark access keys in
      // captions are removed, since the page does not print them.
      for (const ui::MenuItem* at = item; at != nullptr; at = at->Parent()) {
        // The Data window's More menu stays hidden, and its keys do nothing.
        neverShown = neverShown || at == &app->dataWindow.mnuMore;
        std::string caption = at->Caption();
        std::erase(caption, '&');
        path = path.empty() ? caption : caption + " > " + path;
      }
      if (neverShown) continue;
      std::string line = "  " + item->Shortcut();
      // Pads the key to a fixed column: "F4" takes two blanks of indent, two characters and ten
      // blanks, and the path starts at offset 14. A key name of more than 12 characters would be
      // cut here.
      line.resize(14, ' ');
      keyLines.insert(line + path);
    }
    // Without a single key the loops below would have nothing to compare against the page and the
    // first of them would pass unnoticed.
    ASSERT_FALSE(keyLines.empty()) << window;
    // A heading that the page lacks gives an empty list here, so every key of that window is then
    // reported as missing.
    const std::vector<std::string>& page = sections[window];
    for (const std::string& line : keyLines) {
      EXPECT_NE(std::find(page.begin(), page.end(), line), page.end()) << window << ": missing \"" << line << "\"";
    }
    // Every line that begins with a key and a column of blanks is one of those.
    for (const std::string& line : page) {
      // The search starts behind the indent, so the gap found is the one after the key: for the F4
      // line it is 4 and the key is "F4". If there is no gap, substr takes the rest of the line
      // and the npos test below rules the line out.
      const std::size_t gap = line.find("  ", 2);
      const std::string key = line.substr(2, gap - 2);
      // A line counts as a key line by its shape alone. Prose whose first word starts with a
      // capital F and is followed by two blanks within the key column would be taken for one too.
      const bool keyLine = gap != std::string::npos && gap <= 14 &&
                           (key.starts_with('F') || key.starts_with("Ctrl+") || key.starts_with("Shift+"));
      if (keyLine) {
        EXPECT_TRUE(keyLines.contains(line)) << window << ": \"" << line << "\" is no menu's key";
      }
    }
  }
  // The loops compare the page with the menus, so they would still agree if both changed together;
  // this line pins one entry to a fixed text.
  EXPECT_NE(std::find(sections["Main window"].begin(), sections["Main window"].end(),
                      "  F4          Data > Natal > Church of Light Aspects"),
            sections["Main window"].end());
}

TEST_F(HelpPagesTest, AMissingPageSaysSoOnThePage) {
  shell::ShowHelpPage(*app, "\\NOPE.HLP");
  // The notice takes the place of the file's lines and drops the leading backslash of the name. It
  // is followed by the same two blank lines and spare entry as any page, hence four line ends.
  EXPECT_EQ(PageFile(), "The help page NOPE.HLP is missing from the program folder.\r\n\r\n\r\n\r\n");
}

TEST_F(HelpPagesTest, AFullDataBufferRefusesEveryHelpLineAndShowsAnEmptyPage) {
  // The container gets one entry more than the count, and the count is set to the limit, so the
  // next line offered is already refused.
  report().DataLines.assign(static_cast<size_t>(common::kMaxReportLines) + 1, "x");
  report().DataLineCount = common::kMaxReportLines;
  WriteHelp("THREE.HLP", "a\r\nb\r\nc\r\n");
  platform.ExpectMessage(shell::kBufferFullMessage);
  shell::ShowHelpPage(*app, "\\THREE.HLP");
  // The five are a, b, c and the two blank lines that follow every page.
  EXPECT_EQ(platform.messages.size(), 1u) << "one box for the five lines refused";
  // A line refused by the data buffer does not reach the page either, so just the spare entry is
  // written.
  EXPECT_EQ(PageFile(), "\r\n");
}

// A page longer than the buffers through the Help menu: the lines that fit, one box
// for the thousands refused, and one more when the next command meets the full buffer.
TEST_F(HelpPagesTest, APageLongerThanTheBufferShowsOneBox) {
  std::string page;
  for (int k = 1; k <= 40000; ++k) page += "line " + std::to_string(k) + "\r\n";
  WriteHelp("SHORTCUT.HLP", page);
  platform.ExpectMessage(shell::kBufferFullMessage);
  app->mainWindow.mnuShortcutKeys.UserClick();
  EXPECT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(report().PageLineCount, common::kMaxReportLines);
  EXPECT_EQ(report().PageLines[common::kMaxReportLines - 1], "line 32767");
  EXPECT_TRUE(app->dataWindow.IsShown());

  // Nothing has emptied the data buffer since the first page, so this command meets it full and
  // announces it again. The box is expected once per command, not once per buffer.
  platform.ExpectMessage(shell::kBufferFullMessage);
  app->dataWindow.mnuHelp.UserClick();
  // The messages add up over the test: one from the first command and one from this.
  EXPECT_EQ(platform.messages.size(), 2u);
  EXPECT_TRUE(platform.ScriptDone());
}

TEST(ShippedHelpPagesTest, AreSingleByteCrLfTextOfAtMost78Columns) {
  for (const HelpItem& h : kHelpItems) {
    std::string bytes = ReadFileBytes(ShippedPage(h.file));
    ASSERT_FALSE(bytes.empty()) << h.file;
    EXPECT_TRUE(bytes.ends_with("\r\n")) << h.file;
    size_t start = 0;
    int lineNumber = 1;
    while (start < bytes.size()) {
      size_t end = bytes.find("\r\n", start);
      // This has to stop the test, since the code below cuts the line at this position and steps
      // on from it.
      ASSERT_NE(end, std::string::npos) << h.file << " line " << lineNumber << " has no CR LF";
      std::string line = bytes.substr(start, end - start);
      // The width is counted without the CR LF; an empty line passes.
      EXPECT_LE(line.size(), 78u) << h.file << " line " << lineNumber;
      for (char c : line) {
        // Where char is signed, a byte above 127 is negative and fails the first comparison; where
        // it is unsigned, it fails the second. The cast makes the message show it as 128 to 255 in
        // either case.
        EXPECT_TRUE(c >= ' ' && c <= '~') << h.file << " line " << lineNumber << " holds byte "
                                          << static_cast<int>(static_cast<unsigned char>(c));
      }
      start = end + 2;
      ++lineNumber;
    }
  }
}

// A shipped page as running text: its lines joined, every run of blanks one blank.
std::string RunningText(const char* file) {
  std::string text;
  for (char c : ReadFileBytes(ShippedPage(file))) {
    if (c == '\r') continue;
    if (c == '\n') c = ' ';
    // Blanks at the start of the text and after another blank are dropped, so a phrase is found
    // even where the page breaks it: "in the", CR LF, two blanks and "program folder" become "in
    // the program folder".
    if (c == ' ' && (text.empty() || text.back() == ' ')) continue;
    text += c;
  }
  return text;
}

TEST(ShippedHelpPagesTest, SayWhatTheProgramDoes) {
  const struct {
    const char* file;
    const char* phrase;
    // False means that the page must not contain the phrase. Phrases are compared with collapsed
    // text and must be written with single blanks: one with a double blank is never found, so a
    // false case would pass without testing anything.
    bool said;
  } cases[] = {
      {"SHORTCUT.HLP", "mmddyyyy_minute_cosmodynes.csv (the birth date) into the program folder, replacing a file "
                       "of the same birth date", true},
      {"COSMODYN.HLP", "mmddyyyy_minute_cosmodynes.csv in the program folder", true},
      {"KOUPLERA.HLP", "mmddyyyy_minute_cosmodynes.csv", true},
      {"NAMES.HLP", "sorted by score, with the averages", false},
      {"NAMES.HLP", "in file order, as compared, with the averages at the end (no sorted list)", true},
      {"NAMES.HLP", "It leaves \"Display results >= +/-\" at 40", true},
      {"NAMES.HLP", "by the sex letter and the first word of the name", true},
      {"PARAMS.HLP", "A woman's Mars in the man's Sun sign", false},
      {"PARAMS.HLP", "with the usual \"F\" and \"M\" names this box never holds", true},
      {"PARAMS.HLP", "Venus-Mars conj conjunction, and the opposition too", true},
      {"PARAMS.HLP", "Moon-Moon sextile or trine, never a conjunction", true},
      {"PARAMS.HLP", "a composite body carries an \"A\" when its two positions", true},
      {"PARAMS.HLP", "option 34 at 0, so any matched exclusion stops the criteria", true},
      {"WHEELS.HLP", "Whatever latitude you type", false},
      {"WHEELS.HLP", "The legend shows the latitude typed", false},
      {"WHEELS.HLP", "the legend reads \"Midpoint composite houses\"", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunningText(c.file).find(c.phrase) != std::string::npos, c.said) << c.file << ": " << c.phrase;
  }
}

}  // namespace

namespace {

// A page's text with its line breaks and runs of blanks as single blanks.
std::string Flowing(const std::string& page) {
  std::string text;
  for (char c : page) {
    bool blank = c == ' ' || c == '\r' || c == '\n';
    if (blank && (text.empty() || text.back() == ' ')) continue;
    text += blank ? ' ' : c;
  }
  return text;
}

TEST(HelpTextsTest, ThePagesSayWhatTheParametersWindowAndTheKeysDo) {
  std::string params = Flowing(ReadFileBytes(std::string(PROGRAM_DATA_DIR) + "/PARAMS.HLP"));
  EXPECT_NE(params.find("Every chart computation and every run hides it; the Params button of the names window "
                        "shows it again with your settings kept."),
            std::string::npos);
  // The page must not claim this next to the sentence above, which says that the window is hidden
  // by every computation and run.
  EXPECT_EQ(params.find("stays open"), std::string::npos);
  std::string keys = Flowing(ReadFileBytes(std::string(PROGRAM_DATA_DIR) + "/SHORTCUT.HLP"));
  EXPECT_NE(keys.find("the main window's keys once the main window has it (Esc from the Data window"),
            std::string::npos);
}

}  // namespace
