#include "frame/ui/artwork.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <memory>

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

}  // namespace

void drawstiffenedpanel(QPainter& p, const QRectF& box, const panelcolours& colours) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const double w = box.width();
  const double h = box.height();
  oblique o;
  o.origin = QPointF(box.left() + 0.02 * w, box.top() + 0.92 * h);
  o.du = QPointF(0.66 * w, 0.06 * h);
  o.dv = QPointF(0.30 * w, -0.62 * h);
  o.hscale = 0.36 * h;
  p.setPen(QPen(QColor(20, 20, 40), w > 60 ? 0.8 : 0.5));

  // the plating, with its front and right edges showing its thickness
  const double t = 0.07;
  quad(p, o.at(0, 0), o.at(1, 0), o.at(1, 0, -t), o.at(0, 0, -t), colours.plating.darker(160));
  quad(p, o.at(1, 0), o.at(1, 1), o.at(1, 1, -t), o.at(1, 0, -t), colours.plating.darker(190));
  quad(p, o.at(0, 0), o.at(1, 0), o.at(1, 1), o.at(0, 1), colours.plating);

  // Back to front: each stiffener hides the girders' parts behind it, the
  // girders' parts in front of it hide the stiffener.
  const double girders[] = {0.27, 0.73};
  const double stiffeners[] = {0.8, 0.5, 0.2};  // from the back
  const double hs = 0.30, hg = 0.62;            // web heights
  const double fs = 0.045, fg = 0.028;          // flange half-widths
  auto girderpart = [&](double v0, double v1) {
    for (double u : girders) {
      quad(p, o.at(u, v0), o.at(u, v1), o.at(u, v1, hg), o.at(u, v0, hg), colours.girders);
      quad(p, o.at(u - fg, v0, hg), o.at(u + fg, v0, hg), o.at(u + fg, v1, hg), o.at(u - fg, v1, hg),
           colours.girders.lighter(125));
    }
  };
  double behind = 1.0;
  for (double v : stiffeners) {
    girderpart(v, behind);
    const QColor c = v == 0.5 ? colours.middlestiffener : colours.stiffeners;
    quad(p, o.at(0, v), o.at(1, v), o.at(1, v, hs), o.at(0, v, hs), c);
    quad(p, o.at(0, v - fs, hs), o.at(1, v - fs, hs), o.at(1, v + fs, hs), o.at(0, v + fs, hs), c.lighter(125));
    behind = v;
  }
  girderpart(0.0, behind);
  p.restore();
}

QPixmap logopixmap(int side) {
  QPixmap pm(side, side);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  drawstiffenedpanel(p, QRectF(0, side * 0.1, side, side * 0.8), panelcolours{});
  return pm;
}

namespace {

// Hands everything to the icon made on the first call; its copies share it.
class whenasked : public QIconEngine {
 public:
  explicit whenasked(std::function<QIcon()> make) : made_(std::make_shared<made>()) { made_->make = std::move(make); }
  void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(p, r, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  // Not null, as make promises: asking makes nothing.
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("korvelwhenasked"); }
  QIconEngine* clone() const override { return new whenasked(*this); }

 private:
  struct made {
    std::function<QIcon()> make;
    QIcon icon;
  };
  const QIcon& icon() {
    if (made_->make) {
      made_->icon = made_->make();
      made_->make = nullptr;
    }
    return made_->icon;
  }
  std::shared_ptr<made> made_;
};

}  // namespace

QIcon madewhenasked(std::function<QIcon()> make) { return QIcon(new whenasked(std::move(make))); }

QIcon suiteicon() {
  QIcon icon;
  for (int side : {16, 32, 48}) icon.addPixmap(logopixmap(side));
  return icon;
}

}  // namespace frame::ui
