#include "people/NamesWindow.h"

#include "app/App.h"

namespace people {

NamesWindow::NamesWindow(App& app)
    : ui::Form(app.desktop, "Names"),
      Command1(*this, "Command1"),
      lblNamesOnFile(*this, "lblNamesOnFile"),
      NamesOnFile(*this, "NamesOnFile"),
      cmdNewFileList(*this, "cmdNewFileList"),
      cmdEditList(*this, "cmdEditList"),
      Check1(*this, "Check1"),
      cmdParams(*this, "cmdParams"),
      Batch(*this, "Batch"),
      Batch1(*this, "Batch1"),
      Check2(*this, "Check2"),
      Check3(*this, "Check3"),
      Command2(*this, "Command2"),
      Command3(*this, "Command3"),
      Command5(*this, "Command5"),
      Command4(*this, "Command4"),
      Label2(*this, "Label2"),
      Text2(*this, "Text2"),
      Label1(*this, "Label1"),
      Text1(*this, "Text1"),
      app_(app) {
  resizable = false;
  minButton = false;
  maxButton = false;
  showInTaskbar = false;
  SetCaption("Names");
  SetGeometry({3645, 345, 2385, 6795});
  Command1.SetCaption("Click here for cities");
  Command1.SetGeometry({60, 60, 2175, 330});
  lblNamesOnFile.SetGeometry({60, 420, 2175, 255});
  lblNamesOnFile.SetAlignment(ui::Alignment::Center);
  NamesOnFile.SetSorted(true);
  NamesOnFile.SetGeometry({60, 690, 2175, 2700});
  cmdNewFileList.SetCaption("Change List");
  cmdNewFileList.SetGeometry({60, 3420, 1065, 330});
  cmdEditList.SetCaption("Edit this List");
  cmdEditList.SetGeometry({1170, 3420, 1065, 330});
  SetDefaultButton(&cmdNewFileList);
  Check1.SetCaption("Lock list");
  Check1.SetGeometry({60, 3780, 1065, 255});
  cmdParams.SetCaption("Params");
  cmdParams.SetGeometry({1170, 3750, 1065, 330});
  Batch.SetCaption("All vs All");
  Batch.SetGeometry({60, 4110, 1065, 330});
  Batch1.SetCaption("One vs All");
  Batch1.SetGeometry({1170, 4110, 1065, 330});
  Check2.SetCaption("1 to 1");
  Check2.SetGeometry({60, 4470, 1065, 255});
  Check3.SetCaption("incl MR");
  Check3.SetValue(1);
  Check3.SetGeometry({1170, 4470, 1065, 255});
  Command2.SetCaption("Best Days");
  Command2.SetGeometry({60, 4770, 1065, 330});
  Command3.SetCaption("Best Days for You");
  Command3.SetGeometry({1170, 4770, 1065, 330});
  Command5.SetCaption("T");
  Command5.SetGeometry({60, 5130, 1065, 330});
  Command4.SetCaption("G");
  Command4.SetGeometry({1170, 5130, 1065, 330});
  Label2.SetCaption("Yrs difference  <= +/-");
  Label2.SetGeometry({60, 5520, 1560, 255});
  Text2.SetText("99");
  Text2.SetGeometry({1680, 5490, 555, 285});
  Label1.SetCaption("Display results >= +/-");
  Label1.SetGeometry({60, 5880, 1560, 255});
  Text1.SetText("0");
  Text1.SetMaxLength(2);
  Text1.SetGeometry({1680, 5850, 555, 285});
  // The runs and the file commands come with their own parts of the program.
  for (ui::CommandButton* button :
       {&Command1, &cmdNewFileList, &cmdEditList, &Batch, &Batch1, &Command2, &Command3, &Command5, &Command4}) {
    button->SetEnabled(false);
  }

  Text1.onKeyPress = [](int& key) {
    if (key != ui::kKeyBackspace && (key < '0' || key > '9')) key = 0;
  };
  for (ui::TextBox* box : {&Text1, &Text2}) {
    box->onGotFocus = [box] {
      box->SetSelStart(0);
      box->SetSelLength(static_cast<int>(box->Text().size()));
    };
  }
  cmdParams.onClick = [this] { app_.params.Show(); };
}

}  // namespace people
