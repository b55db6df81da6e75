#pragma once
// The one place where the program's single-byte text meets Qt's Unicode strings,
// and where twips meet pixels.

#include <QFont>
#include <QRect>
#include <QString>
#include <filesystem>
#include <string>

#include "ui/Geometry.h"

namespace qtfront {

QString ToQt(const std::string& cp1252);
// The text a font draws: code-page text, or for the glyph face the characters of the
// glyph table (the wheels' glyph codes).
QString TextFor(const ui::Font& font, const std::string& text);
std::string FromQt(const QString& text);

// A path's native bytes, never decoded as code page 1252.
QString PathToQt(const std::filesystem::path& path);
std::filesystem::path PathFromQt(const QString& path);

// The code page 1252 code of a typed character, or -1 when it has none.
int KeyCodeOf(QChar character);

// Twips per pixel of the primary screen (15 at 96 dpi).
double TwipsPerPixel();
int ToPixels(double twips);
double ToTwips(int pixels);
QRect ToPixels(const ui::Rect& rect);

// The Qt font for a model font. Windows faces that this desktop lacks are mapped
// to their metric-compatible stand-ins; the small dialog face gets a fixed pixel
// size so that captions laid out in twips fit.
QFont ToQtFont(const ui::Font& font);
// The installed face that stands in for a Windows face name (or the name itself).
QString FaceFor(const std::string& faceName);

}  // namespace qtfront
