#pragma once
// Help is a set of plain-text pages in the program folder, shown as a report page
// in the Data window (so a help page can be saved and printed like a report).

#include <string>

class App;

namespace shell {

// Shows the page named by HelpFileName ("\NAMES.HLP"): each line of the file
// becomes a report line, then a blank line closes the page.
void ShowHelpTextFile(App& app);

// Sets HelpFileName to fileName, then shows it.
void ShowHelpPage(App& app, const std::string& fileName);

}  // namespace shell
