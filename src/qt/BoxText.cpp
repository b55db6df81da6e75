#include "qt/BoxText.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStringList>
#include <algorithm>

namespace qtfront {

namespace {

// The quotes and brackets that may open a path word.
bool Opener(QChar c) { return c == '\'' || c == '"' || c == '('; }

bool OpensPath(const QString& word) {
  qsizetype k = 0;
  while (k < word.size() && Opener(word[k])) ++k;
  return k < word.size() && word[k] == '/';
}

// Whether the folder of a path word (up to its last slash) exists.
bool FolderExists(const QString& word) {
  qsizetype start = 0;
  while (start < word.size() && Opener(word[start])) ++start;
  const qsizetype slash = word.lastIndexOf('/');
  if (slash < start) return false;
  const QString folder = slash == start ? QStringLiteral("/") : word.mid(start, slash - start);
  return QFileInfo(folder).isDir();
}

// A line's words before a path, without the blanks that ended them.
QString Joined(QStringList words) {
  while (!words.isEmpty() && words.back().isEmpty()) words.removeLast();
  return words.join(' ');
}

}  // namespace

QString WithPathsOnTheirOwnLines(const QString& text) {
  QString unix = text;
  unix.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList lines;
  for (const QString& line : unix.split('\n')) {
    const QStringList words = line.split(' ');
    QStringList before;
    bool pathSeen = false;
    for (qsizetype k = 0; k < words.size(); ++k) {
      if (!OpensPath(words[k])) {
        // The blanks right after a path would only start the next line.
        if (!(pathSeen && before.isEmpty() && words[k].isEmpty())) before << words[k];
        continue;
      }
      QString path = words[k];
      // A blank inside a path: the next word belongs to it when it names a further
      // part of a folder that exists.
      while (k + 1 < words.size() && words[k + 1].contains('/') && FolderExists(path + ' ' + words[k + 1])) {
        path += ' ' + words[++k];
      }
      if (!Joined(before).isEmpty()) lines << Joined(before);
      before.clear();
      lines << path;
      pathSeen = true;
    }
    if (!pathSeen) {
      lines << line;
    } else if (!Joined(before).isEmpty()) {
      lines << Joined(before);
    }
  }
  return lines.join('\n');
}

QStringList PathLines(const QString& shownText) {
  QStringList paths;
  for (const QString& line : shownText.split('\n')) {
    if (OpensPath(line)) paths << line;
  }
  return paths;
}

void SetBoxText(QMessageBox& box, const QString& text) {
  const QString shown = WithPathsOnTheirOwnLines(text);
  box.setText(shown);
  const QStringList paths = PathLines(shown);
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (paths.isEmpty() || label == nullptr || grid == nullptr) return;
  box.ensurePolished();
  label->ensurePolished();
  const QFontMetrics metrics = label->fontMetrics();
  int widest = 0;
  for (const QString& path : paths) widest = std::max(widest, metrics.horizontalAdvance(path));
  // The label draws its text inside its margins and after its indent; a character's
  // width more keeps the line clear of the wrap at the last pixel.
  const QMargins margins = label->contentsMargins();
  const int width = widest + margins.left() + margins.right() + 2 * label->margin() +
                    std::max(label->indent(), 0) + metrics.averageCharWidth();
  int row = 0, column = 0, rows = 0, columns = 0;
  grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
  // A spacer in the text's column: the box's minimum width, which the box takes as
  // its width when the text wraps, then holds the widest path line.
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), column,
                1, columns);
}

}  // namespace qtfront
