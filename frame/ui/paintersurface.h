// The drawing surface on a QPainter: picture boxes on the screen and the
// printer page.
//
// The painter keeps an identity transform. The surface maps every user
// coordinate to device pixels itself (frame::surface::todevx/todevy) and
// adds the origin of its area, so a scale with y growing upwards neither
// mirrors texts nor scales fonts and pen widths. A text is drawn with its
// top-left corner at the current position (the baseline lies one ascent
// lower). Lines and box outlines are drawn with cosmetic pens whose width is
// the surface's draw width in device pixels, in its line style (dashes as
// long on a printer page as on the screen), and, as on the original
// platform, in the current fore colour, like texts.
//
// Font sizes are points of the painter's device: the screen's logical DPI
// for a widget, the printer's resolution for a page.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <optional>

#include "frame/core/surface.h"

class QPainter;

namespace frame::ui {

QColor qcolor(int palettecode);
QColor qcolor(frame::rgb c);
// The Qt font of a surface font; family names the system lacks are
// substituted (installfontsubstitutes).
QFont qfont(const frame::fontspec& f);

class paintersurface : public frame::surface {
 public:
  // Draws with `painter` into `area` (device pixels) of the painter's
  // device. cls() fills the area with `background`; without one it leaves
  // the area as it is (the printer page).
  paintersurface(QPainter& painter, QRectF area, std::optional<QColor> background = {});

 protected:
  void render(const frame::drawop& op) override;
  double devtextwidth(std::string_view text, const frame::fontspec& font) const override;
  double devtextheight(const frame::fontspec& font) const override;

 private:
  QPainter& painter_;
  QRectF area_;
  std::optional<QColor> background_;
};

}  // namespace frame::ui
