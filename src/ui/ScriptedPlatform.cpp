/*
 * Plays the user and the desktop from a script. Answers are queued beforehand, and each box, save
 * dialog or program start records its request, then takes the front entry of its own queue. A
 * request that finds its queue empty goes to Fail. Waits run queued steps in place of an event
 * loop, and print jobs write into printJobs, where the pages can be read afterwards.
 */
#include "ui/ScriptedPlatform.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

// With onFailure set this returns normally, so each caller must still have an answer to give
// afterwards; without it the exception ends the call.
void ScriptedPlatform::Fail(const std::string& what) {
  if (onFailure) {
    onFailure(what);
    return;
  }
  throw std::logic_error(what);
}

void ScriptedPlatform::ExpectMessage(std::string text, MsgAnswer answer) {
  expectedMessages_.push_back({std::move(text), answer});
}

// The false marks an OK, so an empty answer given here still differs from ExpectInputCancel.
void ScriptedPlatform::ExpectInput(std::string answer) { expectedInputs_.push_back({std::move(answer), false}); }

void ScriptedPlatform::ExpectInputCancel() { expectedInputs_.push_back({std::string(), true}); }

void ScriptedPlatform::ExpectSaveDialog(std::optional<std::filesystem::path> answer) {
  expectedSaves_.push_back(std::move(answer));
}

void ScriptedPlatform::ExpectProgram(std::function<ProgramOutcome(const ProgramRequest&)> run) {
  expectedPrograms_.push_back(std::move(run));
}

void ScriptedPlatform::QueueWhileWaiting(std::function<void()> step) {
  waitSteps_.push_back(std::move(step));
}

// False while any queued answer, program or wait step is unused, which shows that an expected
// event did not happen.
bool ScriptedPlatform::ScriptDone() const {
  return expectedMessages_.empty() && expectedInputs_.empty() && expectedSaves_.empty() &&
         waitSteps_.empty() && expectedPrograms_.empty();
}

MsgAnswer ScriptedPlatform::MessageBox(const MessageBoxRequest& request) {
  // Recorded before any check, so even a request that fails can be inspected.
  messages.push_back(request);
  if (painting_) Fail("message box shown by a Paint handler: " + request.text);
  if (expectedMessages_.empty()) {
    Fail("unexpected message box: \"" + request.text + "\" (" + request.title + ")");
    return MsgAnswer::OK;
  }
  ExpectedMessage expected = expectedMessages_.front();
  expectedMessages_.pop_front();
  // An empty expected text accepts any message. On a mismatch the entry is already used up, and
  // its answer is still returned if Fail returns.
  if (!expected.text.empty() && expected.text != request.text) {
    Fail("message box \"" + request.text + "\" where \"" + expected.text + "\" was expected");
  }
  // Runs after the entry has left the queue and before the caller gets its answer, so it can act
  // as if something happened while the box was open.
  if (afterMessageBox) afterMessageBox();
  return expected.answer;
}

InputAnswer ScriptedPlatform::InputBox(const std::string& prompt, const std::string&,
                                       const std::string& defaultText) {
  inputPrompts.push_back(prompt);
  inputDefaults.push_back(defaultText);
  if (painting_) Fail("input box shown by a Paint handler: " + prompt);
  if (expectedInputs_.empty()) {
    Fail("unexpected input box: \"" + prompt + "\"");
    return {std::string(), true};
  }
  InputAnswer answer = expectedInputs_.front();
  expectedInputs_.pop_front();
  return answer;
}

std::optional<std::filesystem::path> ScriptedPlatform::SaveFileDialog(const SaveFileRequest& request) {
  saveDialogs.push_back(request);
  if (expectedSaves_.empty()) {
    Fail("unexpected save dialog: " + request.fileName);
    return std::nullopt;
  }
  auto answer = expectedSaves_.front();
  expectedSaves_.pop_front();
  return answer;
}

ProgramOutcome ScriptedPlatform::StartProgram(const ProgramRequest& request) {
  programsStarted.push_back(request);
  if (expectedPrograms_.empty()) {
    Fail("unexpected program start: " + request.program.string());
    return {};
  }
  // Taken off the queue before it runs, so a program that starts another one meets the next entry,
  // not itself.
  auto run = std::move(expectedPrograms_.front());
  expectedPrograms_.pop_front();
  return run(request);
}

namespace {

// A page that records its commands into the job's record of the current page.
class ScriptedPageCanvas : public Canvas {
 public:
  ScriptedPageCanvas(ScriptedPlatform& platform, size_t index) : platform_(platform), index_(index) {}
  void PageStarted() { HomePosition(); }

 protected:
  void Emit(DrawCommand command) override {
    // Looked up by index on each command, since an index stays right when later jobs are appended.
    // The record must already hold a page.
    platform_.printJobs.at(index_).drawings.back().push_back(command);
  }
  TextExtent Measure(const Font& face, const std::string& text) const override {
    return platform_.MeasureText(face, text);
  }
  double TargetWidthTwips() const override { return platform_.printerPageWidthTwips; }
  double TargetHeightTwips() const override { return platform_.printerPageHeightTwips; }

 private:
  ScriptedPlatform& platform_;
  size_t index_;
};

// Records into the platform's job list, so that the record outlives the job.
class ScriptedPrintJob : public PrintJob {
 public:
  ScriptedPrintJob(ScriptedPlatform& platform, size_t index)
      : platform_(platform), index_(index), page_(platform, index) {}

  void SetFont(const Font& font) override { Record().fonts.push_back(font); }
  void PrintLine(const std::string& text) override {
    RecordedPrintJob& job = Record();
    // Breaks the page before the line that would not fit: at 2 lines a page, the third line finds
    // 2 stored and opens a new page.
    if (static_cast<int>(job.pages.back().size()) >= LinesPerPage()) NewPage();
    job.pages.back().push_back(text);
  }
  void NewPage() override {
    RecordedPrintJob& job = Record();
    // Pages and drawings grow together, so the last entry of both is the same page.
    job.pages.emplace_back();
    job.drawings.emplace_back();
    page_.PageStarted();
  }
  Canvas& Page() override { return page_; }
  PrintOutcome EndDocument() override {
    RecordedPrintJob& job = Record();
    job.ended = true;
    job.outcome.printed = true;
    if (platform_.printerAvailable) {
      job.outcome.destination = "Scripted Printer";
    } else {
      job.outcome.toFile = true;
      // A failed file is not also reported as unconfirmed. The destination is filled in either
      // way, because the failure message names it.
      job.outcome.printed = !platform_.printFileFails;
      job.outcome.notConfirmed = job.outcome.printed && platform_.printFileNotConfirmed;
      job.outcome.destination = (job.request.fileFolder / "PRINTOUT.PDF").string();
    }
    return job.outcome;
  }
  // At least 1: with 0, PrintLine would find even an empty page full and start a new one for every
  // line.
  int LinesPerPage() const override { return std::max(1, platform_.printerLinesPerPage); }
  double TextWidth(const Font& font, const std::string& text) const override {
    return platform_.MeasureText(font, text).width;
  }
  double PrintableWidth() const override { return platform_.printerPageWidthTwips; }
  // The font makes no difference here, so a page length asked of FontFittingLines holds at every
  // size or at none.
  int LinesPerPageIn(const Font&) const override { return LinesPerPage(); }

 private:
  RecordedPrintJob& Record() { return platform_.printJobs.at(index_); }
  ScriptedPlatform& platform_;
  size_t index_;
  ScriptedPageCanvas page_;
};

}  // namespace

PrintStart ScriptedPlatform::StartPrintJob(const PrintRequest& request) {
  // Both refusals return no job; the flag in the second makes TellPrintNotStarted name the folder
  // instead of the printer.
  if (printerFails) return {};
  if (!printerAvailable && printFolderUnwritable) return {nullptr, true};
  RecordedPrintJob job;
  job.request = request;
  printJobs.push_back(std::move(job));
  // The job gets the index of the record just appended.
  return {std::make_unique<ScriptedPrintJob>(*this, printJobs.size() - 1)};
}

std::vector<Color> ScriptedPlatform::RenderDrawingToPixels(const std::vector<DrawCommand>& commands, int widthPx,
                                                          int heightPx, Color background) {
  // Nothing is drawn: the call is recorded with an empty file path, and every pixel returned is
  // background. A negative side counts as 0 and gives no pixels.
  renderedImages.push_back({commands, widthPx, heightPx, background, {}});
  return std::vector<Color>(static_cast<std::size_t>(std::max(widthPx, 0)) * static_cast<std::size_t>(std::max(heightPx, 0)),
                            background);
}

bool ScriptedPlatform::RenderDrawingToImage(const std::vector<DrawCommand>& commands, int widthPx,
                                            int heightPx, Color background,
                                            const std::filesystem::path& file) {
  renderedImages.push_back({commands, widthPx, heightPx, background, file});
  return !imageWritesFail;
}

bool ScriptedPlatform::AddFontFile(const std::filesystem::path& file) {
  // Only recorded: FontAvailable answers from availableFonts, which adding or removing a file
  // leaves as it is.
  addedFonts.push_back(file.string());
  return true;
}

void ScriptedPlatform::RemoveFontFile(const std::filesystem::path& file) {
  removedFonts.push_back(file.string());
}

bool ScriptedPlatform::FontAvailable(const std::string& faceName) {
  return std::find(availableFonts.begin(), availableFonts.end(), faceName) != availableFonts.end();
}

TextExtent ScriptedPlatform::MeasureText(const Font& font, const std::string& text) {
  if (measureText) return measureText(font, text);
  double points = font.size > 0 ? font.size : 8.25;
  // Twips, at 20 to the point, with one advance for every byte: 10 characters at 10 points are 10
  // × 10 × 0.6 × 20 = 1200 wide and 10 × 1.2 × 20 = 240 high.
  return {static_cast<double>(text.size()) * points * 0.6 * 20, points * 1.2 * 20};
}

std::string ScriptedPlatform::TimeOfDayText(const common::DateTime& time) {
  return common::FormatDateTime(time, "hh:mm:ss");
}

std::string ScriptedPlatform::DateTimeText(const common::DateTime& time) {
  return common::FormatDateTime(time, "m/d/yyyy h:nn:ss AM/PM");
}

std::optional<RegistryValue> ScriptedPlatform::InternationalSetting(const std::string& valueName) {
  auto it = internationalSettings.find(valueName);
  if (it == internationalSettings.end()) return std::nullopt;
  return it->second;
}

void ScriptedPlatform::WaitUntil(const std::function<bool()>& condition) {
  // Tested before each step, so a wait that is already satisfied uses none and leaves the rest for
  // later.
  while (!condition()) {
    if (waitSteps_.empty()) {
      Fail("a wait would never end: nothing left in the script");
      return;
    }
    // Removed before it runs, so a step that waits in turn goes on with the next one instead of
    // repeating itself.
    auto step = std::move(waitSteps_.front());
    waitSteps_.pop_front();
    step();
  }
}

void ScriptedPlatform::ProcessPendingEvents() {
  ++pendingEventsProcessed;
  // Runs until the queue is empty, including steps that the running ones add.
  while (!waitSteps_.empty()) {
    auto step = std::move(waitSteps_.front());
    waitSteps_.pop_front();
    step();
  }
}

}  // namespace ui
