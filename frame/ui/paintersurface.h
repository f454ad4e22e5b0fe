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
//
// A picture box on the screen draws the same texts paint after paint; it
// hands the surface its textcache, so that a text drawn again in the same
// font on the same device is neither measured nor shaped again. The cache
// is keyed by the text itself, its font, the device's resolution and
// whether the device is a screen: a changed text is a new entry, never an
// old layout.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QStaticText>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/core/surface.h"

class QPainter;
class QPaintDevice;

namespace frame::ui {

QColor qcolor(int palettecode);
QColor qcolor(frame::rgb c);
// The Qt font of a surface font; family names the system lacks are
// substituted (installfontsubstitutes). On the screen it is hinted as the
// platform hints the controls' texts, so a picture's text looks like the
// label beside it and shares its glyphs. On paper its advances are the
// face's own, scaled with the size.
QFont qfont(const frame::fontspec& f, bool paper = false);
// Whether a device is paper: a printer's page, not a widget, pixmap or image.
bool ispaper(const QPaintDevice* device);

// The fonts and text layouts of one screen picture, kept from paint to
// paint. Entries that a paint did not use go at its end (endpaint), so the
// cache holds the texts of the picture as it is now, and no more.
class textcache {
 public:
  struct font {
    QFont qt;
    double ascent = 0;
    double linespacing = 0;
  };
  struct text {
    const font* f = nullptr;
    double width = 0;
    QStaticText layout;  // prepared when first drawn
    bool prepared = false;
    bool used = true;
  };
  // The font and a text's entry on `device`, as on paper or on the screen.
  const font& fontof(const frame::fontspec& spec, const QPaintDevice* device, bool paper);
  text& textof(std::string_view s, const frame::fontspec& spec, const QPaintDevice* device, bool paper);
  // After a paint: forgets what it did not use.
  void endpaint();
  std::size_t size() const { return texts_.size(); }

 private:
  std::unordered_map<std::string, font> fonts_;
  std::unordered_map<std::string, text> texts_;
  std::string key_;
  unsigned generation_ = 0;
};

class paintersurface : public frame::surface {
 public:
  // Draws with `painter` into `area` (device pixels) of the painter's
  // device. cls() fills the area with `background`; without one it leaves
  // the area as it is (the printer page). With a `cache`, texts are taken
  // from it (a screen picture's).
  paintersurface(QPainter& painter, QRectF area, std::optional<QColor> background = {},
                 textcache* cache = nullptr);
  // Draws nothing: measures as a painter on `device` would and only
  // records what would be drawn (see record()).
  paintersurface(const QPaintDevice* device, QRectF area, textcache* cache = nullptr);

  // Every operation drawn from now on is also appended to `ops`.
  void record(std::vector<frame::drawop>* ops) { record_ = ops; }
  // Sets texts as on paper (qfont) whatever the device is, as a probe image
  // that measures for the printer must.
  void setpaper() { paper_ = true; }

 protected:
  void render(const frame::drawop& op) override;
  double devtextwidth(std::string_view text, const frame::fontspec& font) const override;
  double devtextheight(const frame::fontspec& font) const override;

 private:
  QPainter* painter_;
  const QPaintDevice* device_;
  QRectF area_;
  std::optional<QColor> background_;
  textcache* cache_;
  bool paper_;
  std::vector<frame::drawop>* record_ = nullptr;
};

}  // namespace frame::ui
