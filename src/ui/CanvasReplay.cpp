/*
 * Reissues the recorded commands in order through the page's own drawing calls, setting the page's
 * fields before each call because those calls read pen, fill and font from there. Coordinates go
 * over unchanged: the fit to the page comes from rewriting each scale command, and only type sizes
 * are multiplied.
 */
#include "ui/CanvasReplay.h"

#include <cmath>
#include <variant>

namespace ui {

void ReplayAtTopOfPage(const std::vector<DrawCommand>& commands, double sourceWidthTwips, Canvas& page,
                       const std::string& leftOutFace) {
  // A zero scale makes ScaleWidth and ScaleHeight answer in twips, so it must come before they are
  // read.
  page.Scale(0, 0, 0, 0);
  const double pageWidth = page.ScaleWidth();
  const double pageHeight = page.ScaleHeight();
  const double typeScale = sourceWidthTwips > 0 ? pageWidth / sourceWidthTwips : 1.0;
  for (const DrawCommand& command : commands) {
    if (const auto* s = std::get_if<DrawScale>(&command)) {
      if (s->width == 0 || s->height == 0) continue;
      // The picture's width across the page; its units square, running on down the page.
      double unitsPerTwip = std::abs(s->width) / pageWidth;
      double down = s->height < 0 ? -1.0 : 1.0;
      // The recorded height gives only its sign. Width 100, top 50 and height -50 on a page of
      // 10000 by 15000 twips give 0.01 units per twip and a bottom of 50 - 150 = -100.
      page.Scale(s->left, s->top, s->left + s->width, s->top + down * pageHeight * unitsPerTwip);
    } else if (const auto* l = std::get_if<DrawLine>(&command)) {
      page.drawWidth = l->penWidth;
      page.Line(l->x1, l->y1, l->x2, l->y2, l->color);
    } else if (const auto* b = std::get_if<DrawBox>(&command)) {
      page.drawWidth = b->penWidth;
      page.fillColor = b->fillColor;
      page.Box(b->x1, b->y1, b->x2, b->y2, b->color, b->filled);
    } else if (const auto* c = std::get_if<DrawCircle>(&command)) {
      page.drawWidth = c->penWidth;
      page.fillSolid = c->filled;
      page.fillColor = c->fillColor;
      if (!c->arc) {
        page.Circle(c->x, c->y, c->radius, c->color);
      } else if (c->pie) {
        page.Pie(c->x, c->y, c->radius, c->start, c->end, c->color);
      } else {
        page.Arc(c->x, c->y, c->radius, c->start, c->end, c->color);
      }
      page.fillSolid = false;
    } else if (const auto* t = std::get_if<DrawText>(&command)) {
      if (t->font.name == leftOutFace) continue;
      Font font = t->font;
      font.size *= typeScale;
      page.font = font;
      page.foreColor = t->color;
      page.fontTransparent = t->transparent;
      page.backColor = t->background;
      // Shapes move the current position too, so it is set again for each text.
      page.currentX = t->x;
      page.currentY = t->y;
      page.Print(t->text);
    }
  }
}

}  // namespace ui
