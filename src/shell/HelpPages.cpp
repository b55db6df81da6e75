/*
 * Loads a help text from the program folder into a fresh report page and shows it, using
 * HelpFileName in the shared shell state to pass the name between the two functions.
 */
#include "shell/HelpPages.h"

#include "app/App.h"
#include "common/TextFile.h"
#include "shell/ReportOutput.h"

namespace shell {

void ShowHelpTextFile(App& app) {
  StartNewPage(app);
  const std::string& name = app.shell.HelpFileName;
  auto lines = common::ReadTextLines(app.ProgramFile(name));
  if (lines) {
    for (std::string& line : *lines) {
      AppendReportLine(app, std::move(line));
    }
  } else {
    // A missing page says so on the page itself rather than showing nothing.
    std::string file = name.starts_with('\\') ? name.substr(1) : name;
    // For "\NAMES.HLP" the message names NAMES.HLP, without the leading backslash.
    AppendReportLine(app, "The help page " + file + " is missing from the program folder.");
  }
  AppendBlankLine(app);
  ShowOutputPage(app);
}

void ShowHelpPage(App& app, const std::string& fileName) {
  app.shell.HelpFileName = fileName;
  ShowHelpTextFile(app);
}

}  // namespace shell
