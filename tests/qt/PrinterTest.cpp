// Printing through Qt to a PDF file (what happens on a desktop without a printer):
// the pages the file holds and the type size, and the monospaced face that
// stands in for Courier New.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <memory>
#include <string>

#include "common/TextFile.h"
#include "qt/QtPlatform.h"
#include "qt/QtPrinter.h"
#include "qt/Text.h"
#include "support/TestSupport.h"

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
  std::unique_ptr<ui::PrintJob> job = platform.StartPrintJob({"test", folder.path() / "REPORTS"});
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
