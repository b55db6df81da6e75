#include "qt/Text.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "common/Cp1252.h"
#include "common/GlyphTable.h"

namespace qtfront {

QString ToQt(const std::string& cp1252) { return QString::fromStdString(common::Cp1252ToUtf8(cp1252)); }

QString TextFor(const ui::Font& font, const std::string& text) {
  if (common::IsGlyphFace(font.name)) return QString::fromStdString(common::GlyphTextToUtf8(text));
  return ToQt(text);
}

std::string FromQt(const QString& text) { return common::Utf8ToCp1252(text.toStdString()); }

QString PathToQt(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

std::filesystem::path PathFromQt(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

int KeyCodeOf(QChar character) {
  std::string byte = FromQt(QString(character));
  if (byte.size() != 1) return -1;
  if (byte[0] == '?' && character != QLatin1Char('?')) return -1;
  return static_cast<unsigned char>(byte[0]);
}

double TwipsPerPixel() {
  QScreen* screen = QGuiApplication::primaryScreen();
  double dpi = screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
  if (dpi <= 0) dpi = 96.0;
  return 1440.0 / dpi;
}

int ToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }

double ToTwips(int pixels) { return pixels * TwipsPerPixel(); }

QRect ToPixels(const ui::Rect& rect) {
  return QRect(ToPixels(rect.left), ToPixels(rect.top), ToPixels(rect.width), ToPixels(rect.height));
}

namespace {

// The report face: Courier New itself, else its metric twin, else the common
// monospaced face, else any fixed-pitch family this desktop has ("" when none).
QString MonospacedFace() {
  for (const char* family : {"Courier New", "Liberation Mono", "DejaVu Sans Mono"}) {
    if (QFontDatabase::hasFamily(family)) return family;
  }
  for (const QString& family : QFontDatabase::families()) {
    if (QFontDatabase::isFixedPitch(family)) return family;
  }
  return {};
}

}  // namespace

QString FaceFor(const std::string& faceName) {
  QString face = ToQt(faceName);
  QString upper = face.toUpper();
  if (upper == "COURIER NEW" || upper == "COURIER") {
    QString mono = MonospacedFace();
    return mono.isEmpty() ? QString("Courier New") : mono;
  }
  if (upper == "ARIAL") return "Liberation Sans";
  if (upper == "TIMES NEW ROMAN") return "Liberation Serif";
  if (upper == "MS SANS SERIF") return "DejaVu Sans";
  // The legends' face, when no font file of that name was added at start-up.
  if (upper == "KOUPLERA" && !QFontDatabase::hasFamily(face)) return "DejaVu Sans";
  return face;
}

QFont ToQtFont(const ui::Font& font) {
  QFont q(FaceFor(font.name));
  if (QString::fromStdString(font.name).toUpper() == "MS SANS SERIF") {
    // The windows are laid out in twips for a narrow bitmap face whose 8 point size
    // is 8 pixels to the top of a capital at 96 dpi. The stand-in keeps that height,
    // one pixel under the point size, and is condensed to that face's widths (the
    // condensed cut when installed, else a stretched one), so that captions fit the
    // controls drawn for them. It scales with the screen as the twips do.
    double pixelsPerPoint = 20.0 / TwipsPerPixel();  // a point is 20 twips
    q.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * pixelsPerPoint)) - 1));
    q.setStretch(QFont::SemiCondensed);
  } else {
    q.setPointSizeF(font.size > 0 ? font.size : 8.25);
    // Set, not left open: a widget's font would take the window's condensed width.
    q.setStretch(QFont::Unstretched);
  }
  // The list's face takes the symbols it lacks from the glyph face, not from whatever
  // face the font configuration would pick.
  if (font.name == common::kListGlyphFace) q.setFamilies({FaceFor(font.name), FaceFor(common::kGlyphFace)});
  q.setBold(font.bold);
  q.setItalic(font.italic);
  q.setUnderline(font.underline);
  return q;
}

}  // namespace qtfront
