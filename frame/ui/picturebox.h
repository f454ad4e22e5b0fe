// A picture box that keeps no drawing. Every repaint clears the box in its
// back colour and calls the draw handler with a fresh surface on the box's
// inside (device units are pixels, the scale is the device's own until the
// handler sets one, the font is the surface's default "arial" 10 unless the
// box was given another). So a sketch or result panel is always drawn anew
// from the current case: after an edit, call redraw().
//
// Do layout in resize or activation code, never in the draw handler.
#pragma once

#include <QColor>
#include <QFrame>
#include <functional>

#include "frame/core/surface.h"

namespace frame::ui {

class picturebox : public QFrame {
  Q_OBJECT
 public:
  using drawhandler = std::function<void(frame::surface&)>;
  explicit picturebox(QWidget* parent = nullptr);

  void ondraw(drawhandler handler);
  void onclick(std::function<void()> handler) { onclick_ = std::move(handler); }
  void setbackcolor(const QColor& c);
  void setbackcolor(int palettecode);
  QColor backcolor() const { return back_; }
  void setsurfacefont(const frame::fontspec& f) { font_ = f; }
  // A sunken border, as picture boxes have by default; off for a bare picture.
  void setborder(bool on);
  void redraw() { update(); }
  // The scale of character cells on the box's inside, as the result
  // pictures use it: one unit 120 twips across and 240 twips down.
  void charactercells(frame::surface& s) const;
  // How often the box has been drawn (tests).
  int drawcount() const { return draws_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  drawhandler draw_;
  std::function<void()> onclick_;
  QColor back_{255, 255, 255};
  frame::fontspec font_;
  int draws_ = 0;
};

}  // namespace frame::ui
