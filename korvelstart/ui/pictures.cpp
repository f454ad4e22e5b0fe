#include "korvelstart/ui/pictures.h"

#include <QPainter>
#include <QPainterPath>

#include "frame/ui/artwork.h"

namespace korvelstart {

namespace {

const QColor buttonblue(128, 128, 255);
const QColor plategrey(192, 192, 192);
const QColor stressred(255, 0, 0);

QPixmap blank() {
  QPixmap pm(picturewidth, pictureheight);
  pm.fill(buttonblue);
  return pm;
}

// The plate with its dashed support lines; `bottom` false leaves the free
// edge without one.
void plate(QPainter& p, const QRectF& r, bool bottom) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(plategrey);
  p.drawRect(r);
  QPen dash(QColor(40, 40, 40), 1, Qt::DashLine);
  p.setPen(dash);
  const QRectF in = r.adjusted(5, 5, -5, -5);
  p.drawLine(in.topLeft(), in.topRight());
  p.drawLine(in.topLeft(), in.bottomLeft());
  p.drawLine(in.topRight(), in.bottomRight());
  if (bottom) p.drawLine(in.bottomLeft(), in.bottomRight());
}

// A stress diagram: the outline of the polygon in red, hatched by lines
// from `from` across to the diagram's far edge.
void hatched(QPainter& p, const QPolygonF& outline, bool horizontal, double step) {
  p.setPen(QPen(stressred, 1));
  p.setBrush(Qt::NoBrush);
  const QRectF b = outline.boundingRect();
  p.save();
  QPainterPath clip;
  clip.addPolygon(outline);
  p.setClipPath(clip);
  if (horizontal) {
    for (double y = b.top() + step / 2; y < b.bottom(); y += step) p.drawLine(QPointF(b.left(), y), QPointF(b.right(), y));
  } else {
    for (double x = b.left() + step / 2; x < b.right(); x += step) p.drawLine(QPointF(x, b.top()), QPointF(x, b.bottom()));
  }
  p.restore();
  p.setPen(QPen(stressred, 1.5));
  p.drawPolygon(outline);
}

QPixmap panel(const frame::ui::panelcolours& c) {
  QPixmap pm = blank();
  QPainter p(&pm);
  frame::ui::drawstiffenedpanel(p, QRectF(14, 4, 131, 74), c);
  return pm;
}

}  // namespace

QPixmap obrin1picture() {
  QPixmap pm = blank();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF r(58, 26, 86, 48);
  // along the left edge: from 6 pixels at the top to 22 at the bottom
  hatched(p, QPolygonF({r.topLeft() - QPointF(3, 0), r.topLeft() - QPointF(9, 0), r.bottomLeft() - QPointF(25, 0),
                        r.bottomLeft() - QPointF(3, 0)}),
          true, 4);
  // along the top edge: from 16 pixels at the left to 5 at the right
  hatched(p, QPolygonF({r.topLeft() - QPointF(0, 3), r.topLeft() - QPointF(0, 19), r.topRight() - QPointF(0, 8),
                        r.topRight() - QPointF(0, 3)}),
          false, 4);
  plate(p, r, true);
  return pm;
}

QPixmap obrin2picture() {
  QPixmap pm = blank();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF r(52, 14, 92, 56);
  hatched(p, QPolygonF({r.topLeft() - QPointF(3, 0), r.topLeft() - QPointF(21, 0), r.bottomLeft() - QPointF(21, 0),
                        r.bottomLeft() - QPointF(3, 0)}),
          true, 4);
  plate(p, r, false);
  return pm;
}

QPixmap halvexpicture() {
  frame::ui::panelcolours c;
  c.girders = QColor(150, 150, 150);
  c.stiffeners = QColor(200, 200, 200);
  c.middlestiffener = QColor(230, 0, 0);
  return panel(c);
}

QPixmap wendrixpicture() {
  frame::ui::panelcolours c;
  c.girders = QColor(230, 0, 0);
  c.stiffeners = QColor(200, 200, 200);
  c.middlestiffener = QColor(200, 200, 200);
  return panel(c);
}

}  // namespace korvelstart
