/*
 * Draws, with QPainter shapes, the explanatory picture of the two stiffener ends and a small
 * button icon showing the sniped kind. Both functions fill a pixmap of fixed size and share the
 * helpers and colours, so a change to those alters both. Later shapes cover earlier ones, so the
 * order of the drawing calls decides what is seen. A QPixmap needs the GUI application object, so
 * neither function may be called before that exists.
 */
#include "halvex/ui/pictures.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

#include "frame/ui/application.h"

namespace halvex::ui {

namespace {

const QColor steel(150, 150, 160);
const QColor stiffener(200, 40, 40);
const QColor ink(20, 20, 40);

// A girder web seen from the side: a tall bar standing on the plate.
void girder(QPainter& p, double x, double top, double bottom, double w) {
  // `x` is the middle of the web, not its left edge: x 35 with w 12 fills 29 to 41.
  p.setPen(QPen(ink, 1));
  p.setBrush(steel);
  p.drawRect(QRectF(x - w / 2, top, w, bottom - top));
}

void plate(QPainter& p, double x1, double x2, double y) {
  p.setPen(QPen(ink, 1));
  p.setBrush(QColor(0, 64, 200));
  p.drawRect(QRectF(x1, y, x2 - x1, 6));
}

}  // namespace

QPixmap stiffenerendspicture() {
  const int w = 480, h = 270;
  QPixmap pm(w, h);
  pm.fill(QColor(255, 255, 225));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(ink, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1, 1, w - 2, h - 2));

  QFont title(frame::ui::facefamily("MS Sans Serif"));
  title.setPointSizeF(11);
  title.setBold(true);
  QFont text(frame::ui::facefamily("MS Sans Serif"));
  text.setPointSizeF(8.5);

  p.setFont(title);
  p.setPen(ink);
  p.drawText(QRectF(0, 10, w, 24), Qt::AlignHCenter, "Stiffener ends");

  // Continuous: the stiffener runs through the girder webs.
  const double base = 190;
  plate(p, 20, 225, base);
  for (double x : {35.0, 122.0, 210.0}) girder(p, x, 70, base, 12);
  p.setPen(QPen(ink, 1));
  p.setBrush(stiffener);
  p.drawRect(QRectF(20, base - 40, 205, 40));
  // The stiffener has just covered the webs, so their hidden edges are drawn again, dashed. The
  // offset 6 is half the web width 12 passed above; the two must change together.
  for (double x : {35.0, 122.0, 210.0}) {
    p.setPen(QPen(ink, 1, Qt::DashLine));
    p.drawLine(QPointF(x - 6, base - 40), QPointF(x - 6, base));
    p.drawLine(QPointF(x + 6, base - 40), QPointF(x + 6, base));
  }
  // A half's title above it and its line of explanation below.
  const auto captions = [&](double left, const char* head, const char* line) {
    p.setPen(ink);
    p.setFont(title);
    p.drawText(QRectF(left, 42, 225, 20), Qt::AlignHCenter, head);
    p.setFont(text);
    p.drawText(QRectF(left, base + 12, 225, 40), Qt::AlignHCenter | Qt::TextWordWrap, line);
  };
  captions(10, "Continuous stiffener", "The stiffener runs through the girders and is fixed to them.");

  // Sniped: the stiffener ends short of the girder webs, its ends cut off.
  plate(p, 255, 460, base);
  for (double x : {270.0, 445.0}) girder(p, x, 70, base, 12);
  QPolygonF snipe;
  // The webs' inner faces lie at 276 and 439, so ends at 290 and 425 leave a gap of 14 on both
  // sides.
  snipe << QPointF(300, base) << QPointF(290, base - 10) << QPointF(290, base - 40)
        << QPointF(425, base - 40) << QPointF(425, base - 10) << QPointF(415, base);
  p.setPen(QPen(ink, 1));
  p.setBrush(stiffener);
  p.drawPolygon(snipe);
  captions(245, "Sniped stiffener", "The stiffener ends are cut off short of the girders.");

  // No font is set here: the last captions() call has left the small one in the painter.
  p.drawText(QRectF(0, h - 20, w, 16), Qt::AlignHCenter, "Click the picture to close it.");
  return pm;
}

QIcon stiffenerendsicon() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, true);
  // The webs fill 3 to 7 and 25 to 29, so the stiffener from 8 to 24 stays one pixel clear of
  // both.
  plate(p, 1, 31, 25);
  girder(p, 5, 4, 25, 4);
  girder(p, 27, 4, 25, 4);
  QPolygonF snipe;
  snipe << QPointF(10, 25) << QPointF(8, 22) << QPointF(8, 15) << QPointF(24, 15) << QPointF(24, 22)
        << QPointF(22, 25);
  p.setPen(QPen(ink, 1));
  p.setBrush(stiffener);
  p.drawPolygon(snipe);
  return QIcon(pm);
}

}  // namespace halvex::ui
