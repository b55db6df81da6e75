// The number boxes a run reads before it starts (the Parameters window's two print
// thresholds and the names window's "Yrs difference"): every run that reads one reads
// it one way. A box that holds anything besides its number and blanks starts nothing,
// changes nothing and is quoted in one warning; an empty or blank box is 0; a number
// with blanks around it reads as the number alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "comparison/BatchRunsSupport.h"
#include "search/DayListRuns.h"
#include "search/ParamsRuns.h"
#include "shell/OptionsFiles.h"
#include "app/RunApp.h"
#include "support/EndState.h"
#include "support/InputFixture.h"

namespace number_boxes_test {
namespace {

using namespace testing_support;

const std::vector<Person> kPeople = RosterPeople({"F Leonie Marchetti", "M Paul Okafor", "F Ana Souza",
                                                  "M Omar Haddad", "F Chloe Garnier", "M Diego Alvarez"});

enum Box { Harmony, Criteria, Years };

ui::TextBox& BoxOf(App& app, Box box) {
  switch (box) {
    case Harmony:
      return app.params.txtHarmonyNeeded;
    case Criteria:
      return app.params.Text1;
    case Years:
      break;
  }
  return app.names.Text2;
}

struct RunCase {
  const char* what;
  std::vector<Box> reads;            // the boxes the run reads
  std::vector<Box> passesBy;         // boxes it is tried with that it does not read
  std::vector<const char*> answers;  // the prompts' answers of a run that starts
  std::function<void(App&)> run;
};

const RunCase kRuns[] = {
    {"the Parameters window's Search",
     {Harmony, Criteria},
     {},
     {"2024", "0.1"},
     [](App& app) { search::RunParamsSearch(app); }},
    {"the Parameters window's All vs All",
     {Harmony, Criteria, Years},
     {},
     {},
     [](App& app) { search::RunParamsAllVsAll(app); }},
    {"the Parameters window's One vs All",
     {Harmony, Criteria, Years},
     {},
     {},
     [](App& app) { search::RunParamsOneVsAll(app); }},
    {"All vs All", {Years}, {}, {}, [](App& app) { comparison::RunAllVsAll(app); }},
    {"One vs All", {Years}, {}, {}, [](App& app) { comparison::RunOneVsAll(app); }},
    // A day list: its days end before the print decision, so the thresholds do not
    // stop it.
    {"Best Days for You",
     {},
     {Harmony, Criteria},
     {"2024", "0.1"},
     [](App& app) { search::RunBestDaysForYou(app); }},
};

struct BoxCase {
  Box box;
  const char* caption;  // as the warning names it
  const char* shipped;  // the window's own text
  bool cosmodynes;      // "Cosmodynes?" ticked
};

const BoxCase kBoxes[] = {
    {Harmony, "Cosmodyne harmony needed", "10", true},
    {Criteria, "# of criteria needed", "5", true},
    {Years, "Yrs difference", "99", true},
    // Unticked, the harmony box is not read.
    {Harmony, "Cosmodyne harmony needed", "10", false},
};

struct TextCase {
  const char* text;
  const char* readsAs;  // the plain text the run reads it as; none: refused
};

const TextCase kTexts[] = {
    {"x7", nullptr}, {"5x", nullptr}, {"1 0", nullptr}, {"1 000", nullptr}, {"- 5", nullptr},
    {" 5", "5"},     {"", "0"},       {"\t", "0"},      {"5.5 ", "5.5"},
};

std::string Warning(const BoxCase& b, const std::string& text) {
  return "\"" + text + "\" in " + b.caption +
         (b.box == Years ? " is not a number of years." : " is not a number.");
}

// What a run leaves of its output: both report buffers and the result list.
std::vector<std::string> Output(App& app) {
  std::vector<std::string> lines = app.shell.Report.DataLines;
  lines.push_back("-- page");
  lines.insert(lines.end(), app.shell.Report.PageLines.begin(), app.shell.Report.PageLines.end());
  lines.push_back("-- results");
  lines.insert(lines.end(), app.comparison.Results.ResultLines.begin(),
               app.comparison.Results.ResultLines.end());
  return lines;
}

// The run with this text in the box: its output, or nothing when it warned (then the
// end state is checked against the one before the run).
std::optional<std::vector<std::string>> RunWith(const RunCase& run, const BoxCase& b, const std::string& text,
                                                bool refused) {
  RunApp r(kPeople);
  App& app = *r.app;
  app.params.Check20.SetValue(b.cosmodynes ? 1 : 0);
  SelectName(app, "M Omar Haddad");
  BoxOf(app, b.box).SetText(text);
  EXPECT_EQ(BoxOf(app, b.box).Text(), text);
  // The dump touches every window; the second one is the state the run starts from.
  EndState(app, r.platform, {}, r.folder.path());
  const std::vector<std::string> before = EndState(app, r.platform, {}, r.folder.path());
  if (refused) {
    r.platform.ExpectMessage(Warning(b, text));
  } else {
    for (const char* answer : run.answers) r.platform.ExpectInput(answer);
  }
  run.run(app);
  EXPECT_TRUE(r.platform.ScriptDone());
  if (!refused) {
    EXPECT_GT(app.shell.Report.DataLineCount, 1) << "the run ran";
    return Output(app);
  }
  EXPECT_EQ(r.platform.messages.size(), 1u);
  if (r.platform.messages.empty()) return std::nullopt;
  EXPECT_EQ(r.platform.messages.back().title, "Warning!");
  EXPECT_EQ(r.platform.messages.back().icon, ui::MsgIcon::Exclamation);
  r.platform.messages.pop_back();
  const std::vector<std::string> after = EndState(app, r.platform, {}, r.folder.path());
  EXPECT_EQ(after.size(), before.size());
  for (std::size_t k = 0; k < std::min(after.size(), before.size()); ++k) {
    if (after[k] != before[k]) {
      ADD_FAILURE() << "the refused run changed " << before[k] << " into " << after[k];
      break;
    }
  }
  return std::nullopt;
}

TEST(NumberBoxesTest, EveryRunReadsItsNumberBoxesOneWayBeforeItStarts) {
  std::map<std::string, std::vector<std::string>> plainOutputs;  // by run, box and plain text
  for (const BoxCase& b : kBoxes) {
    for (const RunCase& run : kRuns) {
      const auto has = [&b](const std::vector<Box>& boxes) {
        return std::find(boxes.begin(), boxes.end(), b.box) != boxes.end();
      };
      if (!has(run.reads) && !has(run.passesBy)) continue;
      const bool reads = has(run.reads) && (b.box != Harmony || b.cosmodynes);
      for (const TextCase& t : kTexts) {
        const bool refused = reads && t.readsAs == nullptr;
        SCOPED_TRACE(std::string(run.what) + ", " + b.caption + (b.cosmodynes ? "" : " (unticked)") +
                     " holding \"" + t.text + "\"" + (refused ? ": refused" : ": runs"));
        const std::optional<std::vector<std::string>> output = RunWith(run, b, t.text, refused);
        if (refused || !output) continue;
        // A box it runs with reads as its plain number; one it does not read, as the
        // window's own text.
        const std::string plain = reads ? t.readsAs : b.shipped;
        const std::string key =
            std::string(run.what) + "|" + b.caption + "|" + std::to_string(b.cosmodynes) + "|" + plain;
        if (!plainOutputs.count(key))
          plainOutputs[key] = RunWith(run, b, plain, false).value_or(std::vector<std::string>{});
        EXPECT_EQ(*output, plainOutputs[key]);
      }
    }
  }
}

}  // namespace
}  // namespace number_boxes_test
