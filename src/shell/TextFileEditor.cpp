#include "shell/TextFileEditor.h"

#include "app/App.h"
#include "common/NumberText.h"
#include "common/OptionSlots.h"
#include "common/TextFile.h"
#include "people/CitiesEditor.h"
#include "people/NamesWindow.h"
#include "shell/LeftoverFiles.h"
#include "shell/OptionsFiles.h"
#include "shell/Startup.h"
#include "shell/ValueFiles.h"

namespace shell {

TextFileEditor::TextFileEditor(App& app, std::string name)
    : ui::Form(app.desktop, std::move(name)),
      txtContent(*this, "txtContent"),
      btnSave(*this, "btnSave"),
      btnQuit(*this, "btnQuit"),
      app_(app) {
  MakeFixedDialog();
  SetGeometry({1200, 900, 9600, 7200});
  txtContent.SetMultiLine(true);
  txtContent.SetFont({"Courier New", 9, false, false, false});
  txtContent.SetGeometry({120, 120, 9120, 5760});
  btnSave.SetCaption("Save");
  btnSave.SetGeometry({120, 6000, 1215, 375});
  btnQuit.SetCaption("Quit");
  btnQuit.SetGeometry({8025, 6000, 1215, 375});

  onLoad = [this] {
    savedText_.clear();
    openedFile_ = FileToOpen();
    LoadFileIntoBox();
    SetCaption(CaptionText());
  };
  btnSave.onClick = [this] { Save(); };
  btnQuit.onClick = [this] { Quit(); };
  onUserClose = [this] { Quit(); };
}

std::filesystem::path TextFileEditor::FilePath() const { return IsLoaded() ? openedFile_ : FileToOpen(); }

std::string TextFileEditor::CaptionText() const { return "Edit: " + FilePath().string(); }

bool TextFileEditor::HoldsChanges() const {
  return IsLoaded() && txtContent.Text() != savedText_;
}

bool TextFileEditor::AskToSaveChanges() {
  if (!HoldsChanges()) return true;
  ui::MsgAnswer answer =
      ui::ShowMessage(app_.platform, "Save the changes to " + FilePath().filename().string() + "?",
                      ui::MsgIcon::Question, Caption(), ui::MsgButtons::YesNoCancel);
  if (answer == ui::MsgAnswer::Yes) return Save();
  return answer == ui::MsgAnswer::No;
}

bool TextFileEditor::Save() {
  if (!CheckBeforeSave() || !SaveBoxToFile()) return false;
  savedText_ = txtContent.Text();
  AfterSave();
  return true;
}

void TextFileEditor::Quit() {
  if (AskToSaveChanges()) CloseAsQuit();
}

bool TextFileEditor::LoadFileIntoBox() {
  auto lines = common::ReadTextLines(FilePath());
  if (!lines) return false;
  txtContent.SetText(EditorText(*lines));
  savedText_ = txtContent.Text();
  return true;
}

namespace {

// Saves text into a file the user owns or picked. Start-up clears only the program's
// own folders: what a save killed earlier left beside the file (beside the file a link
// leads to) goes first.
common::SaveResult SaveUsersFile(const std::filesystem::path& file, std::string_view text) {
  RemoveLeftoversOf(common::SaveTarget(file), std::filesystem::file_time_type::clock::now());
  return common::WriteFileAtomically(file, text);
}

}  // namespace

bool TextFileEditor::SaveBoxToFile() {
  const common::SaveResult saved = SaveUsersFile(FilePath(), EditorFileContent(txtContent.Text()));
  if (!saved) {
    ui::ShowMessage(app_.platform,
                    "The file " + FilePath().string() + " could not be saved. It was left as it was.",
                    ui::MsgIcon::Exclamation, "Warning!");
    return false;
  }
  // The file holds the box's text; only its place on the disk is in doubt.
  if (saved.NotConfirmed()) {
    ui::ShowMessage(app_.platform, common::NotConfirmedMessage(FilePath()), ui::MsgIcon::Exclamation,
                    "Warning!");
  }
  return true;
}

namespace {

// Refuses, with a warning naming it, the first of lines 1 .. lastLine of the box that would
// leave its slot without a value once written and read again, or give it a value outside
// the range that rangeOf gives the slot (when it gives one).
bool EveryReadLineHoldsAValueInItsRange(App& app, const std::string& boxText, std::size_t lastLine,
                               bool (*isRead)(int slot), std::optional<Slot::Range> (*rangeOf)(int slot)) {
  std::vector<std::string> lines = common::SplitTextLines(EditorFileContent(boxText));
  std::optional<std::size_t> bad = FirstLineWithoutValue(lines, lastLine, isRead);
  std::optional<ValueOutsideRange> outside = FirstValueOutsideRange(lines, lastLine, rangeOf);
  std::string text;
  if (outside && (!bad || outside->line < *bad)) {
    text = "Line " + std::to_string(outside->line) + " holds " + common::PlainNumberText(outside->value) +
           ", outside " + common::PlainNumberText(outside->range.low) + " to " +
           common::PlainNumberText(outside->range.high) + ". Nothing was saved.";
  } else if (bad) {
    std::string typed = *bad <= lines.size() ? lines[*bad - 1] : std::string();
    // A number typed whole that single precision cannot hold is told as start-up tells it.
    const bool tooLarge = common::WholeNumberBlanksInside(ValueField(typed)).has_value();
    text = "Line " + std::to_string(*bad) +
           (tooLarge ? " holds a number too large to keep: \"" : " holds no number: \"") + typed +
           "\". Nothing was saved.";
  } else {
    return true;
  }
  ui::ShowMessage(app.platform, text, ui::MsgIcon::Exclamation, "Warning!");
  return false;
}

bool EveryOrbLineIsRead(int) { return true; }
// Every orb the editor checks takes the options' orbs' range.
std::optional<Slot::Range> OrbRange(int) { return Slot::kOrbs; }

// The range of an options slot that the program reads.
std::optional<Slot::Range> OptionRange(int slot) {
  const Slot::Entry* entry = Slot::EntryOf(slot);
  if (entry == nullptr) return std::nullopt;
  return entry->range;
}

}  // namespace

OptionsEditor::OptionsEditor(App& app)
    : TextFileEditor(app, "Options"), cmdRestoreDefault(*this, "cmdRestoreDefault") {
  cmdRestoreDefault.SetCaption("Restore Default Settings");
  cmdRestoreDefault.SetGeometry({3600, 6000, 2400, 375});
  cmdRestoreDefault.onClick = [this] { cmdRestoreDefault_Click(); };
}

std::filesystem::path OptionsEditor::FileToOpen() const { return app_.ProgramFile(kOptionsFileName); }

void OptionsEditor::AfterSave() {
  ReadOptionsFile(app_);
  SetCaptionPrefix(app_);
}

bool OptionsEditor::CheckBeforeSave() {
  return EveryReadLineHoldsAValueInItsRange(app_, txtContent.Text(), Slot::HighestRead, Slot::IsRead, OptionRange);
}

void OptionsEditor::cmdRestoreDefault_Click() {
  // The factory copy replaces the options file; the values in use stay until Save.
  auto factory = common::ReadWholeFile(app_.ProgramFile(kDefaultOptionsFileName));
  const common::SaveResult saved =
      factory ? SaveUsersFile(FilePath(), *factory) : common::SaveResult::Outcome::NotWritten;
  bool copied = static_cast<bool>(saved);
  if (saved.NotConfirmed()) {
    ui::ShowMessage(app_.platform, common::NotConfirmedMessage(FilePath()), ui::MsgIcon::Exclamation,
                    "Warning!");
  }
  if (copied) {
    txtContent.SetText("");
    copied = LoadFileIntoBox();
  }
  if (!copied) {
    ui::ShowMessage(app_.platform, "Error in operation. Cannot do what is requested.",
                    ui::MsgIcon::Information, "Warning!");
  }
}

OrbEditor::OrbEditor(App& app) : TextFileEditor(app, "OrbsEdit") {}

std::filesystem::path OrbEditor::FileToOpen() const { return app_.shell.OrbFilePath; }

bool OrbEditor::CheckBeforeSave() {
  return EveryReadLineHoldsAValueInItsRange(app_, txtContent.Text(), kOrbLinesUsed, EveryOrbLineIsRead,
                                            OrbRange);
}

bool EditorsAllowExit(App& app) {
  TextFileEditor* editors[] = {&app.namesEditor, &app.longLat, &app.optionsEditor, &app.orbEditor};
  for (TextFileEditor* editor : editors) {
    if (!editor->AskToSaveChanges()) return false;
  }
  return true;
}

void OpenOptionsEditor(App& app) {
  if (!common::ReadTextLines(app.ProgramFile(kOptionsFileName))) {
    ui::ShowMessage(app.platform, "File Not Found", ui::MsgIcon::Information, "Warning!");
    return;
  }
  app.optionsEditor.Show();
}

}  // namespace shell
