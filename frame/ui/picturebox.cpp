#include "frame/ui/picturebox.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <exception>

#include "frame/ui/paintersurface.h"
#include "frame/ui/twips.h"

namespace frame::ui {

void picturebox::charactercells(frame::surface& s) const {
  s.scale(0, 0, twipsx(contentsRect().width()) / 120, twipsy(contentsRect().height()) / 240);
}

picturebox::picturebox(QWidget* parent) : QFrame(parent) { setborder(true); }

void picturebox::ondraw(drawhandler handler) {
  draw_ = std::move(handler);
  update();
}

void picturebox::setbackcolor(const QColor& c) {
  back_ = c;
  update();
}

void picturebox::setbackcolor(int palettecode) { setbackcolor(qcolor(palettecode)); }

void picturebox::setborder(bool on) {
  setFrameStyle(on ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
  update();
}

void picturebox::paintEvent(QPaintEvent* e) {
  {
    QPainter p(this);
    paintersurface s(p, contentsRect(), back_);
    s.setfont(font_);
    s.cls();
    ++draws_;
    if (draw_) {
      try {
        draw_(s);
      } catch (const std::exception& ex) {
        // A drawing that cannot be made leaves the box cleared; the handler
        // that changed the case reports its own failures.
        qWarning("picture %s not drawn: %s", qPrintable(objectName()), ex.what());
      }
    }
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
