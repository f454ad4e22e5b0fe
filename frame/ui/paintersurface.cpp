#include "frame/ui/paintersurface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

namespace frame::ui {

QColor qcolor(frame::rgb c) { return QColor(c.r, c.g, c.b); }
QColor qcolor(int palettecode) { return qcolor(frame::qbcolor(palettecode)); }

QFont qfont(const frame::fontspec& f) {
  QFont q(QString::fromStdString(f.name));
  q.setPointSizeF(f.size > 0 ? f.size : 1);
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  // Advances that scale with the size, so a report's columns keep their
  // places on screen and paper alike.
  q.setHintingPreference(QFont::PreferVerticalHinting);
  return q;
}

paintersurface::paintersurface(QPainter& painter, QRectF area, std::optional<QColor> background)
    : painter_(painter), area_(area), background_(background) {
  painter_.resetTransform();
  const QPaintDevice* dev = painter_.device();
  const double dpi = dev != nullptr ? dev->logicalDpiX() : 96;
  setdevice(area.width(), area.height(), dpi);
}

namespace {
Qt::PenStyle penstyle(frame::linestyle s) {
  switch (s) {
    case frame::linestyle::solid: return Qt::SolidLine;
    case frame::linestyle::dash: return Qt::DashLine;
    case frame::linestyle::dot: return Qt::DotLine;
    case frame::linestyle::dashdot: return Qt::DashDotLine;
    case frame::linestyle::dashdotdot: return Qt::DashDotDotLine;
  }
  return Qt::SolidLine;
}
}  // namespace

void paintersurface::render(const frame::drawop& op) {
  const double ox = area_.left();
  const double oy = area_.top();
  switch (op.what) {
    case frame::drawop::kind::clear:
      if (background_) painter_.fillRect(area_, *background_);
      return;
    case frame::drawop::kind::text: {
      const QFont f = qfont(op.font);
      painter_.setFont(f);
      painter_.setPen(qcolor(op.colour));
      const QFontMetricsF fm(f, painter_.device());
      painter_.drawText(QPointF(ox + op.dx1, oy + op.dy1 + fm.ascent()), QString::fromStdString(op.text));
      return;
    }
    case frame::drawop::kind::line:
    case frame::drawop::kind::box: {
      QPen pen(qcolor(op.colour));
      pen.setWidthF(op.width);
      pen.setCosmetic(true);
      pen.setStyle(penstyle(op.style));
      if (op.style != frame::linestyle::solid && dotsperinch() > 96) {
        // Dashes as long on paper as on the screen, whatever the resolution.
        QList<qreal> pattern = pen.dashPattern();
        for (qreal& d : pattern) d *= dotsperinch() / 96.0;
        pen.setDashPattern(pattern);
      }
      pen.setCapStyle(op.width > 1 ? Qt::RoundCap : Qt::SquareCap);
      pen.setJoinStyle(Qt::MiterJoin);
      painter_.setPen(pen);
      painter_.setBrush(Qt::NoBrush);
      const QPointF a(ox + op.dx1, oy + op.dy1);
      const QPointF b(ox + op.dx2, oy + op.dy2);
      if (op.what == frame::drawop::kind::line) {
        painter_.drawLine(a, b);
      } else {
        painter_.drawRect(QRectF(a, b).normalized());
      }
      return;
    }
  }
}

double paintersurface::devtextwidth(std::string_view text, const frame::fontspec& font) const {
  const QFontMetricsF fm(qfont(font), painter_.device());
  return fm.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

double paintersurface::devtextheight(const frame::fontspec& font) const {
  const QFontMetricsF fm(qfont(font), painter_.device());
  return fm.lineSpacing();
}

}  // namespace frame::ui
