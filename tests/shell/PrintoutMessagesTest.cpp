// What every printout tells the user, whichever command printed it (the print
// window's text, the wheel's full page and half page): the file it was saved as on a
// desktop without a printer, the folder that cannot be written, the file that could
// not be finished, the printer that could not start.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "common/TextFile.h"
#include "shell/PrintWindow.h"
#include "support/InputFixture.h"
#include "wheels/WheelCommands.h"
#include "wheels/WheelsWindow.h"

namespace {

class PrintoutMessagesTest : public testing_support::ComputedChartsTest {
 protected:
  std::string Reports() const { return (folder.path() / "REPORTS").string(); }
};

TEST_F(PrintoutMessagesTest, EveryPrintCommandTellsTheSameWay) {
  wheels::SingleNatalWheelCommand(*app);
  const struct {
    const char* name;
    std::optional<ui::MsgAnswer> form;  // the wheel's answer to its full or half page question
    std::function<void()> print;
  } commands[] = {
      {"the print window", std::nullopt, [this] {
         ASSERT_TRUE(common::WriteTextLines(folder.path() / "PRNTFILE.XXX", {"a line"}));
         app->printWindow.ShowPrintFile();
         app->printWindow.btnPrint.Press();
       }},
      {"a full-page wheel", ui::MsgAnswer::Yes, [this] { app->wheelsWindow.mnuPrintChartwheel.UserClick(); }},
      {"a half-page wheel", ui::MsgAnswer::No, [this] { app->wheelsWindow.mnuPrintChartwheel.UserClick(); }},
  };
  const std::string pdf = Reports() + "/PRINTOUT.PDF";
  const struct {
    const char* name;
    bool printer, folderUnwritable, fileFails, printerFails;
    std::string message, title;  // no message: nothing is said
    bool notConfirmed = false;   // the file's folder is not synced: the durable saves' warning follows
  } cases[] = {
      {"a printer", true, false, false, false, "", ""},
      {"no printer", false, false, false, false,
       "There is no printer on this computer. The printout was saved as " + pdf + ".", "Information"},
      {"REPORTS cannot be written", false, true, false, false,
       "The folder " + Reports() + " cannot be written. Nothing was printed.", "Warning!"},
      {"a full disk", false, false, true, false,
       "The printout could not be saved as " + pdf + ". Nothing was printed.", "Warning!"},
      {"a printer that cannot start", true, false, false, true,
       "The printer could not be started. Nothing was printed.", "Warning!"},
      {"no printer, the folder's sync failing", false, false, false, false,
       "There is no printer on this computer. The printout was saved as " + pdf + ".", "Information", true},
  };
  for (const auto& c : cases) {
    for (const auto& command : commands) {
      SCOPED_TRACE(std::string(command.name) + ", " + c.name);
      platform.printerAvailable = c.printer;
      platform.printFolderUnwritable = c.folderUnwritable;
      platform.printFileFails = c.fileFails;
      platform.printerFails = c.printerFails;
      platform.printFileNotConfirmed = c.notConfirmed;
      const size_t shown = platform.messages.size() + (command.form ? 1 : 0);
      if (command.form) platform.ExpectMessage("", *command.form);
      if (!c.message.empty()) platform.ExpectMessage(c.message);
      if (c.notConfirmed) platform.ExpectMessage(common::NotConfirmedMessage(pdf));
      command.print();
      const size_t told = (c.message.empty() ? 0 : 1) + (c.notConfirmed ? 1 : 0);
      ASSERT_EQ(platform.messages.size(), shown + told);
      if (!c.message.empty()) {
        EXPECT_EQ(platform.messages[shown].title, c.title);
      }
      if (c.notConfirmed) {
        EXPECT_EQ(platform.messages.back().title, "Warning!");
        EXPECT_EQ(platform.messages.back().icon, ui::MsgIcon::Exclamation);
      }
    }
  }
}

}  // namespace
