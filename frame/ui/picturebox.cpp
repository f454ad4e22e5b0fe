#include "frame/ui/picturebox.h"

#include <QDebug>
#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <exception>

#include "frame/ui/paintersurface.h"
#include "frame/ui/twips.h"

namespace frame::ui {

void picturebox::charactercells(frame::surface& s) const {
  s.scale(0, 0, twipsx(contentsRect().width()) / 120, twipsy(contentsRect().height()) / 240);
}

picturebox::picturebox(QWidget* parent) : QFrame(parent) {
  // Every pixel is the box's own (see paintEvent).
  setAttribute(Qt::WA_OpaquePaintEvent);
  setborder(true);
}

void picturebox::repaintall() {
  paintedwhole_ = false;
  update();
}

void picturebox::ondraw(drawhandler handler) {
  draw_ = std::move(handler);
  repaintall();
}

void picturebox::setbackcolor(const QColor& c) {
  back_ = c;
  repaintall();
}

void picturebox::setbackcolor(int palettecode) { setbackcolor(qcolor(palettecode)); }

void picturebox::setsurfacefont(const frame::fontspec& f) {
  font_ = f;
  repaintall();
}

void picturebox::setborder(bool on) {
  setFrameStyle(on ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
  repaintall();
}

void picturebox::changeEvent(QEvent* e) {
  QFrame::changeEvent(e);
  // A new palette or style draws the border and its surroundings anew.
  if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange) repaintall();
}

bool picturebox::drawon(frame::surface& s) {
  s.setfont(font_);
  s.cls();
  if (!draw_) return true;
  try {
    draw_(s);
  } catch (const std::exception& ex) {
    // A drawing that cannot be made leaves the box cleared; the handler
    // that changed the case reports its own failures.
    qWarning("picture %s not drawn: %s", qPrintable(objectName()), ex.what());
    return false;
  }
  return true;
}

bool picturebox::showscase() {
  if (!paintedwhole_) return false;
  // The drawing of the case now, measured as the paint would measure it.
  std::vector<frame::drawop> now;
  now.reserve(painted_.size());
  paintersurface s(this, contentsRect(), &texts_);
  s.record(&now);
  return drawon(s) && now == painted_;
}

void picturebox::redraw() {
  if (!isVisible() || !showscase()) repaintall();
}

void picturebox::paintEvent(QPaintEvent* e) {
  {
    QPainter p(this);
    // Around the inside, under the border, the window's colour: the box
    // covers every pixel of itself (WA_OpaquePaintEvent).
    const QRect inside = contentsRect();
    if (inside != rect()) {
      const QRegion ring = QRegion(rect()) - QRegion(inside);
      for (const QRect& r : ring) p.fillRect(r, palette().color(QPalette::Window));
    }
    paintersurface s(p, inside, back_, &texts_);
    painted_.clear();
    s.record(&painted_);
    ++draws_;
    // Only a paint of the whole inside shows the drawing it recorded: after
    // a paint of a part, the rest may still show an older case.
    paintedwhole_ = drawon(s) && (QRegion(inside) - e->region()).isEmpty();
    texts_.endpaint();
  }
  QFrame::paintEvent(e);
}

void picturebox::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onclick_) {
    onclick_();
    return;
  }
  QFrame::mouseReleaseEvent(e);
}

}  // namespace frame::ui
