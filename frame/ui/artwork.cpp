#include "frame/ui/artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace frame::ui {

namespace {

// The panel seen obliquely from the front: u runs along the stiffeners
// (left to right), v across them (front to back, receding up and to the
// right), h upwards from the plating.
struct oblique {
  QPointF origin;  // front-left corner of the plating
  QPointF du, dv;  // the plating's edges
  double hscale;   // pixels per unit of height
  QPointF at(double u, double v, double h = 0) const {
    return origin + u * du + v * dv - QPointF(0, h * hscale);
  }
};

void quad(QPainter& p, const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d,
          const QColor& fill) {
  p.setBrush(fill);
  p.drawPolygon(QPolygonF({a, b, c, d}));
}

// A vertical web along u at v (a stiffener) or along v at u (a girder).
void webalongu(QPainter& p, const oblique& o, double v, double u0, double u1, double h, const QColor& c) {
  quad(p, o.at(u0, v), o.at(u1, v), o.at(u1, v, h), o.at(u0, v, h), c);
  // a narrow flange on top
  const double f = 0.035;
  quad(p, o.at(u0, v - f, h), o.at(u1, v - f, h), o.at(u1, v + f, h), o.at(u0, v + f, h), c.lighter(130));
}

void webalongv(QPainter& p, const oblique& o, double u, double h, const QColor& c) {
  quad(p, o.at(u, 0), o.at(u, 1), o.at(u, 1, h), o.at(u, 0, h), c);
  const double f = 0.03;
  quad(p, o.at(u - f, 0, h), o.at(u + f, 0, h), o.at(u + f, 1, h), o.at(u - f, 1, h), c.lighter(125));
}

}  // namespace

void drawstiffenedpanel(QPainter& p, const QRectF& box, const panelcolours& colours) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const double w = box.width();
  const double h = box.height();
  oblique o;
  o.origin = QPointF(box.left() + 0.04 * w, box.top() + 0.90 * h);
  o.du = QPointF(0.66 * w, 0);
  o.dv = QPointF(0.28 * w, -0.50 * h);
  o.hscale = 0.30 * h;
  const QColor edge = QColor(20, 20, 40);
  p.setPen(QPen(edge, w > 60 ? 1.0 : 0.6));

  // plating with a visible front edge
  const double t = 0.05;
  quad(p, o.at(0, 0), o.at(1, 0), o.at(1, 0, -t), o.at(0, 0, -t), colours.plating.darker(150));
  quad(p, o.at(1, 0), o.at(1, 1), o.at(1, 1, -t), o.at(1, 0, -t), colours.plating.darker(170));
  quad(p, o.at(0, 0), o.at(1, 0), o.at(1, 1), o.at(0, 1), colours.plating);

  // the stiffeners from the back, then the taller girders across them
  const double girders[2] = {0.28, 0.72};
  const double stiffeners[3] = {0.75, 0.5, 0.25};
  const double hs = 0.45;
  const double hg = 0.85;
  for (double v : stiffeners) {
    const QColor c = v == 0.5 ? colours.middlestiffener : colours.stiffeners;
    webalongu(p, o, v, 0.0, 1.0, hs, c);
  }
  for (double u : girders) webalongv(p, o, u, hg, colours.girders);
  p.restore();
}

QPixmap logopixmap(int side) {
  QPixmap pm(side, side);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  drawstiffenedpanel(p, QRectF(0, side * 0.1, side, side * 0.8), panelcolours{});
  return pm;
}

QIcon suiteicon() {
  QIcon icon;
  for (int side : {16, 32, 48}) icon.addPixmap(logopixmap(side));
  return icon;
}

}  // namespace frame::ui
