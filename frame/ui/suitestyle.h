// The windows' style: the platform's own (Fusion where there is no desktop
// style), with one thing drawn more cheaply.
//
// Fusion draws a group box's frame by stretching a small picture over the
// whole box, its inside included (a faint tint, black at 3/255), and it
// stretches it with smooth (bilinear) filtering: 5 to 10 ns a pixel, 0.5
// to 1.6 ms for a frame the size of the calculators', each time the frame
// is painted. The picture does not change along its stretched parts, so
// the plain (nearest pixel) stretch gives the same frame, a third of the
// cost: only where a corner meets an edge do pixels differ, by at most one
// level of 255. That is how this style has Fusion draw it; other styles
// draw their frames their own way.
#pragma once

#include <QProxyStyle>

namespace frame::ui {

class suitestyle : public QProxyStyle {
  Q_OBJECT
 public:
  // The style of `key` ("fusion", ...).
  explicit suitestyle(const QString& key);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

 private:
  bool fusion_ = false;
};

}  // namespace frame::ui
