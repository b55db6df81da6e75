// A message box never breaks a path over two lines: each path that shares its line
// with other words stands on a line of its own, and the box is wide enough for it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <filesystem>
#include <string>

#include "qt/BoxText.h"
#include "support/TestSupport.h"

namespace {

TEST(BoxTextTest, EachPathStandsOnALineOfItsOwn) {
  testing_support::TempFolder folder;
  const std::filesystem::path spaced = folder.path() / "My Programs" / "REPORTS";
  std::filesystem::create_directories(spaced);
  const QString spacedFile = QString::fromStdString((spaced / "LASTPAGE.TXT").string());
  const struct {
    QString text;
    QString shown;
  } cases[] = {
      {"The file /home/ann/program/REPORTS/LASTPAGE.TXT could not be written.",
       "The file\n/home/ann/program/REPORTS/LASTPAGE.TXT\ncould not be written."},
      {"The cosmodynes of every minute of 05 Mar 1960 were written to "
       "/home/ann/program/03051960_minute_cosmodynes.csv.",
       "The cosmodynes of every minute of 05 Mar 1960 were written "
       "to\n/home/ann/program/03051960_minute_cosmodynes.csv."},
      {"SwissEph file 'seas_12.se1' not found in PATH '/p:/usr/share/libswe/ephe/'",
       "SwissEph file 'seas_12.se1' not found in PATH\n'/p:/usr/share/libswe/ephe/'"},
      {"This date lies outside the files.\r\nerror in ephemeris file /p/sepl_18.se1: 90 coefficients",
       "This date lies outside the files.\nerror in ephemeris file\n/p/sepl_18.se1:\n90 coefficients"},
      // A blank inside a path whose folder exists stays inside it.
      {"The file " + spacedFile + " could not be written.",
       "The file\n" + spacedFile + "\ncould not be written."},
      // No path: as it is, line ends read as line ends.
      {"Please select a name from the list above, then try again.",
       "Please select a name from the list above, then try again."},
      {"Born 12/05/1960.\r\n\r\nAgain?", "Born 12/05/1960.\n\nAgain?"},
      {"/a/path/alone", "/a/path/alone"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(qtfront::WithPathsOnTheirOwnLines(c.text), c.shown) << c.text.toStdString();
}

// A box whose text wraps: the path's line fits the width the label draws in, so the
// box's word wrap leaves it whole.
TEST(BoxTextTest, TheBoxIsWideEnoughForThePathLine) {
  const QString path =
      "/home/annabel/programs/relationships/REPORTS/cosmodynes/03051960_minute_cosmodynes.csv.";
  const QString text =
      "The cosmodynes of every minute of 05 Mar 1960 were written to " + path +
      " This sentence makes the text long enough for the box to wrap it over several lines of its label.";
  QMessageBox box(QMessageBox::Information, "Information", QString(), QMessageBox::Ok);
  qtfront::SetBoxText(box, text);
  box.show();
  QApplication::processEvents();
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->wordWrap()) << "the text is long enough to wrap";
  EXPECT_TRUE(label->text().split('\n').contains(path));
  const QMargins margins = label->contentsMargins();
  const int drawn =
      label->width() - margins.left() - margins.right() - 2 * label->margin() - std::max(label->indent(), 0);
  EXPECT_GE(drawn, label->fontMetrics().horizontalAdvance(path));
  box.close();
}

}  // namespace
