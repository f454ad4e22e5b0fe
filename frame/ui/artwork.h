// Pictures the suite draws itself instead of shipping image files: the
// stiffened panel of the launcher's buttons, the suite's icon and the logo
// of the about boxes.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <functional>

class QPainter;

namespace frame::ui {

struct panelcolours {
  QColor plating{0, 64, 200};
  QColor girders{150, 150, 150};
  QColor stiffeners{200, 200, 200};
  QColor middlestiffener{220, 0, 0};
};

// A stiffened panel in perspective inside `box`: the plating, two girders
// across it and three stiffeners along it.
void drawstiffenedpanel(QPainter& p, const QRectF& box, const panelcolours& colours);

// The suite's icon: the panel with its middle stiffener red, drawn at
// 16, 32 and 48 pixels.
QIcon suiteicon();

// An icon that is `make`'s, made when it is first drawn or measured: one
// that may never be shown (a window icon where the platform shows none,
// the menu bar's overflow button) costs nothing until it is. `make` is to
// give an icon that is not null.
QIcon madewhenasked(std::function<QIcon()> make);

// The about boxes' logo: the icon's panel on a square of `side` pixels.
QPixmap logopixmap(int side);

}  // namespace frame::ui
