// A picture box that keeps no drawing to paint from. Every repaint clears
// the box in its back colour and calls the draw handler with a fresh
// surface on the box's inside (device units are pixels, the scale is the
// device's own until the handler sets one, the font is the surface's
// default "arial" 10 unless the box was given another). So a sketch or
// result panel is always drawn anew from the current case: after an edit,
// call redraw().
//
// redraw() asks for a repaint only when the picture would change: it runs
// the draw handler once without painting and compares what it would draw
// (every text, line, place, font and colour) with what the last paint drew;
// the same drawing is not painted again. The paint itself always draws
// from the case as it is then. The texts' layouts are kept from paint to
// paint by their contents (frame/ui/paintersurface.h: textcache), so an
// unchanged text is not shaped again.
//
// The box paints every pixel of itself (its border over its own back
// colour's surroundings in the window colour), so what lies under it is not
// painted again whenever it repaints.
//
// Do layout in resize or activation code, never in the draw handler; the
// handler only draws (it may run without a paint).
#pragma once

#include <QColor>
#include <QFrame>
#include <functional>
#include <vector>

#include "frame/core/surface.h"
#include "frame/ui/paintersurface.h"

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
  void setsurfacefont(const frame::fontspec& f);
  // A sunken border, as picture boxes have by default; off for a bare picture.
  void setborder(bool on);
  // A repaint when the drawing of the case as it is now differs from the
  // one shown (or cannot be made).
  void redraw();
  // The scale of character cells on the box's inside, as the result
  // pictures use it: one unit 120 twips across and 240 twips down.
  void charactercells(frame::surface& s) const;
  // How often the box has been drawn (tests).
  int drawcount() const { return draws_; }
  // What the last paint drew, operation by operation (tests).
  const std::vector<frame::drawop>& painted() const { return painted_; }
  // Whether the last paint drew what the case gives now: no stale picture
  // (what redraw() asks before it repaints; tests).
  bool showscase();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  // Runs the draw handler on `s` after the steps every drawing starts with;
  // false when the handler failed.
  bool drawon(frame::surface& s);
  void repaintall();

  drawhandler draw_;
  std::function<void()> onclick_;
  QColor back_{255, 255, 255};
  frame::fontspec font_;
  int draws_ = 0;
  textcache texts_;
  std::vector<frame::drawop> painted_;
  bool paintedwhole_ = false;  // painted_ is a whole drawing of the last paint
};

}  // namespace frame::ui
