// Printing through Qt to a PDF file (what happens on a desktop without a printer):
// the pages the file holds and the type size, and the monospaced face that
// stands in for Courier New.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/TextFile.h"
#include "qt/QtPlatform.h"
#include "qt/QtPrinter.h"
#include "qt/Text.h"
#include "support/SaveSteps.h"
#include "support/SmallFileSystem.h"
#include "support/TestSupport.h"
#include "ui/Print.h"

namespace {

using testing_support::TempFolder;

// The page objects of a PDF file.
int PdfPageCount(const std::filesystem::path& file) {
  std::string bytes = common::ReadWholeFile(file).value_or("");
  QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  auto pages = QRegularExpression("/Type\\s*/Page(?![a-zA-Z])").globalMatch(text);
  int count = 0;
  for (; pages.hasNext(); pages.next()) ++count;
  return count;
}

TEST(QtPrinterTest, APdfPrintoutBreaksFullPagesAndWhereTheProgramAsks) {
  TempFolder folder;
  qtfront::QtPlatform platform;
  platform.SetPrintToFile(true);
  std::unique_ptr<ui::PrintJob> job = platform.StartPrintJob({"test", folder.path() / "REPORTS"}).job;
  ASSERT_NE(job, nullptr);
  auto* qtJob = dynamic_cast<qtfront::QtPrintJob*>(job.get());
  ASSERT_NE(qtJob, nullptr);

  job->SetFont({"Courier New", 10, false, false, false});
  int at10 = job->LinesPerPage();
  job->SetFont({"Courier New", 12, false, false, false});
  EXPECT_EQ(qtJob->FontPointSize(), 12);
  int perPage = job->LinesPerPage();
  EXPECT_GT(perPage, 30);
  EXPECT_GT(at10, perPage) << "smaller type fits more lines";

  // Two full pages and a bit run onto a third page by themselves; one break asked
  // for makes a fourth.
  for (int i = 0; i < 2 * perPage + 3; ++i) job->PrintLine("line " + std::to_string(i));
  job->NewPage();
  job->PrintLine("after the break");
  ui::PrintOutcome outcome = job->EndDocument();
  EXPECT_TRUE(outcome.printed);
  EXPECT_TRUE(outcome.toFile);
  std::filesystem::path pdf(outcome.destination);
  EXPECT_EQ(pdf.parent_path(), folder.path() / "REPORTS");
  EXPECT_EQ(pdf.extension(), ".PDF");
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_TRUE(common::ReadWholeFile(pdf).value_or("").starts_with("%PDF"));
  EXPECT_EQ(PdfPageCount(pdf), 4);
}

// The PDF writer fills the file itself; the printout then reaches the disk before it
// takes its name, and the name after it, as every other durable save.
TEST(QtPrinterTest, APdfPrintoutIsSyncedBeforeItsRenameAndTheFolderAfterIt) {
  TempFolder folder;
  qtfront::QtPlatform platform;
  platform.SetPrintToFile(true);
  testing_support::SaveRecording recording;
  std::unique_ptr<ui::PrintJob> job = platform.StartPrintJob({"test", folder.path() / "REPORTS"}).job;
  ASSERT_NE(job, nullptr);
  job->PrintLine("a line");
  ui::PrintOutcome outcome = job->EndDocument();
  ASSERT_TRUE(outcome.printed);
  EXPECT_TRUE(testing_support::ReplacedDurably(recording.Calls(), outcome.destination, false));
}

// A printout to a PDF file in REPORTS, with a file outside the program folder that
// a planted link may point to, and a name outside that nothing stands under.
class PdfBesideOutsideFiles : public ::testing::Test {
 protected:
  PdfBesideOutsideFiles() {
    std::filesystem::create_directory(reports);
    platform.SetPrintToFile(true);
  }
  // The file outside is as it was, and nothing was made beside it.
  void ExpectOutsideUntouched() {
    EXPECT_EQ(common::ReadWholeFile(precious), "precious\r\n");
    std::vector<std::filesystem::path> inOutside;
    for (const auto& entry : std::filesystem::directory_iterator(outside.path())) inOutside.push_back(entry.path());
    EXPECT_EQ(inOutside, std::vector<std::filesystem::path>{precious}) << "nothing is made outside";
  }
  TempFolder folder;
  TempFolder outside;
  const std::filesystem::path reports = folder.path() / "REPORTS";
  const std::filesystem::path precious = outside.path() / "PRECIOUS.PDF";
  const std::filesystem::path absent = outside.path() / "ABSENT.PDF";
  qtfront::QtPlatform platform;
};

// The printout's name is the program's: a link standing under it (to a file outside
// the program folder, or dangling) is never written through, nothing is made where
// it points, and the printout is saved under a name of its own.
TEST_F(PdfBesideOutsideFiles, APdfPrintoutNeverWritesThroughALinkUnderItsName) {
  for (const std::filesystem::path& pointsTo : {precious, absent}) {
    SCOPED_TRACE(pointsTo == precious ? "links to a file outside" : "dangling links");
    ASSERT_TRUE(common::WriteTextFileBytes(precious, "precious\r\n"));
    // A link under the name of every second of the next minute.
    std::vector<std::filesystem::path> planted;
    const QDateTime now = QDateTime::currentDateTime();
    for (int second = -2; second <= 60; ++second) {
      planted.push_back(reports /
                        ("PRINT_" + now.addSecs(second).toString("yyyyMMdd_hhmmss").toStdString() + ".PDF"));
      std::filesystem::create_symlink(pointsTo, planted.back());
    }
    std::unique_ptr<ui::PrintJob> job = platform.StartPrintJob({"test", reports}).job;
    ASSERT_NE(job, nullptr);
    job->PrintLine("a line");
    ui::PrintOutcome outcome = job->EndDocument();
    EXPECT_TRUE(outcome.printed);
    const std::filesystem::path pdf(outcome.destination);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(pdf))) << pdf;
    EXPECT_TRUE(common::ReadWholeFile(pdf).value_or("").starts_with("%PDF"));
    ExpectOutsideUntouched();
    for (const std::filesystem::path& link : planted) {
      EXPECT_TRUE(std::filesystem::is_symlink(link)) << link;
      std::filesystem::remove(link);
    }
    std::filesystem::remove(pdf);
  }
}

// The writer fills the temporary file it made, never a file opened again by its name:
// a link put in the temporary file's place as soon as it is made (to a file outside,
// or dangling) is never written through, and a printout that is not the file under
// the name is not saved; no file is left under the temporary name.
TEST_F(PdfBesideOutsideFiles, APdfPrintoutIsWrittenIntoTheTemporaryFileItMadeNeverThroughItsName) {
  for (const std::filesystem::path& pointsTo : {precious, absent}) {
    SCOPED_TRACE(pointsTo == precious ? "a link to a file outside" : "a dangling link");
    ASSERT_TRUE(common::WriteTextFileBytes(precious, "precious\r\n"));
    std::unique_ptr<ui::PrintJob> job;
    {
      const common::SaveWatch watch([&pointsTo](const common::SaveCall& call) {
        if (call.step != common::SaveStep::Create) return;
        std::filesystem::remove(call.path);
        std::filesystem::create_symlink(pointsTo, call.path);
      });
      job = platform.StartPrintJob({"test", reports}).job;
    }
    ASSERT_NE(job, nullptr);
    job->PrintLine("a line");
    const ui::PrintOutcome outcome = job->EndDocument();
    EXPECT_FALSE(outcome.printed) << "the file under the name is not the printout";
    ExpectOutsideUntouched();
    EXPECT_TRUE(std::filesystem::is_empty(reports)) << "neither a printout nor its temporary name is left";
  }
}

// A printout whose folder cannot be synced after its rename is saved, and its outcome
// says that its name may not be on the disk, as every durable save tells it.
TEST(QtPrinterTest, APdfPrintoutWhoseFolderSyncFailsIsSavedButNotConfirmed) {
  TempFolder folder;
  qtfront::QtPlatform platform;
  platform.SetPrintToFile(true);
  for (bool failing : {false, true}) {
    SCOPED_TRACE(failing ? "the folder's sync failing" : "the folder synced");
    testing_support::SaveRecording recording;
    if (failing) recording.FailSync(common::SaveStep::SyncFolder);
    std::unique_ptr<ui::PrintJob> job = platform.StartPrintJob({"test", folder.path() / "REPORTS"}).job;
    ASSERT_NE(job, nullptr);
    job->PrintLine("a line");
    const ui::PrintOutcome outcome = job->EndDocument();
    EXPECT_TRUE(outcome.printed);
    EXPECT_EQ(outcome.notConfirmed, failing);
    EXPECT_TRUE(common::ReadWholeFile(outcome.destination).value_or("").starts_with("%PDF"));
  }
}

// The names of a folder's files, the filler of a full disk left out.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename() != ".filler") names.push_back(entry.path().filename());
  }
  return names;
}

TEST(QtPrinterTest, APrintoutThatDoesNotFitOnTheDiskIsNotSavedAndLeavesNoFile) {
  TempFolder folder;
  const std::filesystem::path reports = folder.path() / "REPORTS";
  std::filesystem::create_directory(reports);
  testing_support::SmallFileSystem disk(reports, 512 * 1024);
  SKIP_UNLESS_MOUNTED(disk);
  qtfront::QtPlatform platform;
  platform.SetPrintToFile(true);
  for (bool full : {false, true}) {
    if (full) disk.Fill();
    // Some pages of text: more than a full disk takes, much less than the disk.
    ui::PrintStart start = platform.StartPrintJob({"test", reports});
    ASSERT_NE(start.job, nullptr) << full;
    for (int i = 0; i < 200; ++i) start.job->PrintLine("line " + std::to_string(i));
    ui::PrintOutcome outcome = start.job->EndDocument();
    EXPECT_TRUE(outcome.toFile);
    std::filesystem::path pdf(outcome.destination);
    EXPECT_EQ(pdf.parent_path(), reports);
    if (!full) {
      EXPECT_TRUE(outcome.printed);
      EXPECT_EQ(FilesIn(reports), std::vector<std::string>{pdf.filename()}) << "the printout under its own name";
      EXPECT_TRUE(common::ReadWholeFile(pdf).value_or("").starts_with("%PDF"));
      std::filesystem::remove(pdf);
    } else {
      EXPECT_FALSE(outcome.printed) << "a full disk is no saved printout";
      EXPECT_EQ(pdf.extension(), ".PDF") << "the file the warning names";
      EXPECT_TRUE(FilesIn(reports).empty()) << "neither the printout nor its temporary file is left";
    }
  }
}

TEST(QtPrinterTest, AFolderThatCannotBeWrittenStartsNoPrintout) {
  TempFolder folder;
  // REPORTS as a file where the folder belongs, and a read-only REPORTS folder.
  const std::filesystem::path file = folder.path() / "file" / "REPORTS";
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(common::WriteTextFileBytes(file, "x"));
  const std::filesystem::path readOnly = folder.path() / "readonly" / "REPORTS";
  std::filesystem::create_directories(readOnly);
  testing_support::SmallFileSystem disk(readOnly, 64 * 1024, testing_support::SmallFileSystem::Access::ReadOnly);
  qtfront::QtPlatform platform;
  platform.SetPrintToFile(true);
  for (const std::filesystem::path& reports : {file, readOnly}) {
    if (reports == readOnly && !disk.Mounted()) continue;
    ui::PrintStart start = platform.StartPrintJob({"test", reports});
    EXPECT_EQ(start.job, nullptr) << reports;
    EXPECT_TRUE(start.folderUnwritable) << reports;
  }
}

// The words of a PDF file with their boxes (pdftotext -bbox), page by page.
struct PdfWord {
  int page;
  double xMax;
  double pageWidth;
  std::string text;
};

std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf, const std::filesystem::path& html) {
  const std::string command = "pdftotext -bbox '" + pdf.string() + "' '" + html.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  const QString text = QString::fromStdString(common::ReadWholeFile(html).value_or(""));
  std::vector<PdfWord> words;
  int page = 0;
  double pageWidth = 0;
  QRegularExpression tag(
      "<page width=\"([0-9.]+)\"|<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" "
      "xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
  for (auto m = tag.globalMatch(text); m.hasNext();) {
    QRegularExpressionMatch match = m.next();
    if (!match.captured(1).isEmpty()) {
      ++page;
      pageWidth = match.captured(1).toDouble();
    } else {
      words.push_back({page, match.captured(2).toDouble(), pageWidth, match.captured(3).toStdString()});
    }
  }
  return words;
}

// What the print window does with a printout whose widest line does not fit at the
// chosen size: the whole printout at the largest size that fits, inside margins of
// half an inch, the program's page breaks and trailing blank lines adding no page.
TEST(QtPrinterTest, WideLinesPrintWholeInsideTheMarginsAndNoEmptyPageFollows) {
  ASSERT_EQ(std::system("pdftotext -v >/dev/null 2>&1"), 0) << "install the Debian package poppler-utils";
  const std::string wide = "W" + std::string(104, '-') + "END";  // 108 characters
  const struct {
    const char* what;
    std::vector<std::string> lines;
    int pages;
  } cases[] = {
      {"60 lines, a break after the 60th", {}, 1},
      {"60 lines and three blank ones", {"", "", ""}, 1},
      {"61 lines", {"line 61"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    qtfront::QtPlatform platform;
    platform.SetPrintToFile(true);
    std::unique_ptr<ui::PrintJob> job = platform.StartPrintJob({"test", folder.path()}).job;
    ASSERT_NE(job, nullptr);
    std::vector<std::string> lines;
    for (int i = 1; i <= 60; ++i) lines.push_back(i == 30 ? wide : "line " + std::to_string(i));
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());

    const ui::Font chosen{"Courier New", 10, false, false, false};
    EXPECT_GT(job->TextWidth(chosen, wide), job->PrintableWidth()) << "the case needs a line too wide";
    const ui::Font font = ui::FontFittingLines(*job, chosen, lines, 60);
    EXPECT_LT(font.size, 10);
    EXPECT_GT(font.size, 7) << "the largest size that fits";
    job->SetFont(font);
    EXPECT_GE(job->LinesPerPage(), 60);
    for (size_t i = 0; i < lines.size(); ++i) {
      job->PrintLine(lines[i]);
      if ((i + 1) % 60 == 0) job->NewPage();  // the print window's page length
    }
    ui::PrintOutcome outcome = job->EndDocument();
    ASSERT_TRUE(outcome.printed);
    EXPECT_EQ(PdfPageCount(outcome.destination), c.pages);

    std::vector<PdfWord> words = PdfWords(outcome.destination, folder.path() / "words.html");
    ASSERT_FALSE(words.empty());
    auto widest =
        std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text.starts_with("W-"); });
    ASSERT_NE(widest, words.end());
    EXPECT_TRUE(widest->text.ends_with("---END")) << widest->text;
    EXPECT_EQ(widest->text.size(), wide.size());
    const double halfInch = 36;
    for (const PdfWord& w : words) EXPECT_LE(w.xMax, w.pageWidth - halfInch + 0.5) << w.text;
  }
}

// Sixty lines at 12 pt do not fit between half-inch margins on a page: the size
// shrinks until the print window's page length fits, so that no page breaks early.
TEST(QtPrinterTest, ThePageLengthFitsAtTheChosenSizeOrASmallerOne) {
  TempFolder folder;
  qtfront::QtPlatform platform;
  platform.SetPrintToFile(true);
  std::unique_ptr<ui::PrintJob> job = platform.StartPrintJob({"test", folder.path()}).job;
  ASSERT_NE(job, nullptr);
  const ui::Font twelve{"Courier New", 12, false, false, false};
  ASSERT_LT(job->LinesPerPageIn(twelve), 60) << "the case needs a page too short";
  const ui::Font font = ui::FontFittingLines(*job, twelve, {"short"}, 60);
  EXPECT_LT(font.size, 12);
  EXPECT_GE(job->LinesPerPageIn(font), 60);
  ui::Font larger = font;
  larger.size += 0.1;
  EXPECT_LT(job->LinesPerPageIn(larger), 60) << "the largest size that holds the page";
  EXPECT_EQ(ui::FontFittingLines(*job, twelve, {"short"}, 40).size, 12) << "a page that fits keeps the size";
  job->EndDocument();
}

// The fitting as a scan of every line at every size it tries, each size measured
// afresh on a printer of the job's resolution and page.
ui::Font ScanOfEveryLine(const ui::PrintJob& job, ui::Font font, const std::vector<std::string>& lines,
                         int pageLines) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
  const double pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
  const double room = job.PrintableWidth();
  auto widest = [&](const ui::Font& f) {
    const QFontMetricsF metrics(qtfront::ToQtFont(f), &printer);
    double width = 0;
    for (const std::string& line : lines) {
      const double advance = metrics.horizontalAdvance(qtfront::ToQt(line));
      width = std::max(width, advance * 1440.0 / printer.logicalDpiX());
    }
    return width;
  };
  auto fits = [&](const ui::Font& f) {
    const QFontMetricsF metrics(qtfront::ToQtFont(f), &printer);
    const int pageHolds = static_cast<int>(std::floor(pageHeight / std::max(1.0, metrics.lineSpacing())));
    return widest(f) <= room && (pageLines <= 0 || pageHolds >= pageLines);
  };
  if (room <= 0 || fits(font)) return font;
  const double width = widest(font);
  double tenths = std::floor(font.size * 10.0 * std::min(1.0, width > 0 ? room / width : 1.0));
  ui::Font fitted = font;
  for (fitted.size = tenths / 10.0; tenths > 10 && !fits(fitted); fitted.size = tenths / 10.0) tenths -= 1.0;
  return fitted;
}

// The printer's own face: tabs, soft hyphens and the code page's upper half included.
TEST(QtPrinterTest, TheFittedSizeIsTheOneTheScanOfEveryLineFinds) {
  std::vector<std::string> report;
  for (int i = 0; i < 60; ++i) {
    report.push_back(std::string(static_cast<std::size_t>((i * 37) % 81), static_cast<char>('a' + i % 26)));
  }
  const struct {
    const char* what;
    std::vector<std::string> lines;
    double points;
  } cases[] = {
      {"report lines up to 80 characters", report, 12},
      {"a line too wide", {"short", std::string(108, 'W')}, 10},
      {"the longest line holds soft hyphens",
       {std::string(60, '\xAD') + std::string(50, 'x'), std::string(100, 'y')},
       10},
      {"a shorter line holds tabs", {std::string(60, 'y'), "\t\t\t\t\t\t\t\t" + std::string(20, 'z')}, 10},
      {"the upper half and controls",
       {std::string(90, 'y'), "\x80\x81\x8A\x9C\xA0\xE9\xFF\x01\x7F" + std::string(85, 'z')},
       10},
  };
  TempFolder folder;
  qtfront::QtPlatform platform;
  platform.SetPrintToFile(true);
  std::unique_ptr<ui::PrintJob> job = platform.StartPrintJob({"test", folder.path()}).job;
  ASSERT_NE(job, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ui::Font font{"Courier New", c.points, false, false, false};
    const ui::Font expected = ScanOfEveryLine(*job, font, c.lines, 60);
    EXPECT_LT(expected.size, c.points) << "the case needs a smaller size";
    EXPECT_EQ(ui::FontFittingLines(*job, font, c.lines, 60), expected);
  }
  job->EndDocument();
}

TEST(QtPrinterTest, CourierNewResolvesToAnInstalledMonospacedFace) {
  QString face = qtfront::FaceFor("COURIER NEW");
  EXPECT_TRUE(face == "Courier New" || face == "Liberation Mono" || face == "DejaVu Sans Mono")
      << face.toStdString();
  EXPECT_TRUE(QFontDatabase::hasFamily(face));
  EXPECT_TRUE(QFontInfo(qtfront::ToQtFont({"COURIER NEW", 10, false, false, false})).fixedPitch());
  qtfront::QtPlatform platform;
  EXPECT_TRUE(platform.FontAvailable("COURIER NEW")) << "no font message while a monospaced face exists";
}

}  // namespace
