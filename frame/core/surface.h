// One drawing surface for picture boxes, the printer page and tests.
//
// Sketches, result panels and reports draw in a user scale that their caller
// sets (for instance 100 x 75 units with y growing upwards for a sketch, a
// grid of text columns and lines for a report). The surface keeps a current
// position, a font, a text colour from the 16-colour palette, a line width in
// device pixels and a line style. A text is placed by its top-left corner and
// is never mirrored: in a y-up scale it still reads normally and extends
// downwards on the page.
//
// Derived surfaces receive every drawing operation in both user and device
// coordinates through render(): the QPainter surface paints it, the
// recording surface keeps it for tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace frame {

enum class linestyle { solid, dash, dot, dashdot, dashdotdot };

struct rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const rgb&) const = default;
};

// Colour codes of the classic sixteen-colour palette (0 black, 2 green,
// 4 red, 12 light red, 15 white, ...); codes outside 0..15 give black.
rgb qbcolor(int code);

struct fontspec {
  std::string name = "arial";
  double size = 10;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const fontspec&) const = default;
};

struct drawop {
  enum class kind { text, line, box, clear };
  kind what = kind::line;
  // User coordinates: a text's top-left corner in (x1, y1); a line from
  // (x1, y1) to (x2, y2); a box's two corners.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The same points in device units of the surface.
  double dx1 = 0, dy1 = 0, dx2 = 0, dy2 = 0;
  std::string text;
  fontspec font;
  int colour = 0;  // palette code of the text colour
  int width = 1;   // line width in device pixels
  linestyle style = linestyle::solid;
  bool operator==(const drawop&) const = default;
};

class surface {
 public:
  virtual ~surface() = default;

  // User scale by two corners: (x1, y1) at the top-left of the drawing area,
  // (x2, y2) at its bottom-right; y2 < y1 makes y grow upwards.
  void scale(double x1, double y1, double x2, double y2);
  // User scale by left, top, width and height; a negative height makes y
  // grow upwards.
  void scalebox(double left, double top, double width, double height);
  // Back to device units, origin at the top-left.
  void scalereset();
  // Twips (1/1440 inch) from the top-left corner of the device: the unit the
  // printer is measured in.
  void scaletwips();
  double scaleleft() const { return left_; }
  double scaletop() const { return top_; }
  double scalewidth() const { return width_; }
  double scaleheight() const { return height_; }

  double currentx() const { return cx_; }
  double currenty() const { return cy_; }
  void setcurrentx(double x) { cx_ = x; }
  void setcurrenty(double y) { cy_ = y; }
  void moveto(double x, double y) {
    cx_ = x;
    cy_ = y;
  }

  // Prints at the current position. Staying on the line leaves the position
  // at the end of the text; otherwise the line ends: x goes back to the
  // scale's left edge and y one text height down the page.
  void print(std::string_view text, bool stayonline = false);
  // Width and height of a text in the current font, in user units (both
  // positive whatever the direction of the scale).
  double textwidth(std::string_view text) const;
  double textheight(std::string_view text = "Ag") const;

  // A straight line; the current position becomes its end.
  void line(double x1, double y1, double x2, double y2);
  // From the current position to (x, y).
  void lineto(double x, double y);
  // From the current position by (dx, dy).
  void linerel(double dx, double dy);
  // Rectangle outlines: by two corners, or by a corner with width and height.
  // The current position becomes the second corner.
  void box(double x1, double y1, double x2, double y2);
  void boxrel(double x, double y, double width, double height);

  void setdrawwidth(int pixels) { width_px_ = pixels < 1 ? 1 : pixels; }
  int drawwidth() const { return width_px_; }
  void setdrawstyle(linestyle s) { style_ = s; }
  linestyle drawstyle() const { return style_; }

  void setfontname(std::string name) { font_.name = std::move(name); }
  void setfontsize(double points) { font_.size = points; }
  void setfontbold(bool on) { font_.bold = on; }
  void setfontitalic(bool on) { font_.italic = on; }
  void setfontunderline(bool on) { font_.underline = on; }
  void setfont(const fontspec& f) { font_ = f; }
  const fontspec& font() const { return font_; }

  void setforecolor(int code) { colour_ = code; }
  int forecolor() const { return colour_; }

  // Clears the drawing; the current position goes to (0, 0).
  void cls();

  // User <-> device.
  double todevx(double x) const;
  double todevy(double y) const;

 protected:
  // Call once the device size is known (and again when it changes); keeps
  // the user scale.
  void setdevice(double width, double height, double dotsperinch);
  double devicewidth() const { return devw_; }
  double deviceheight() const { return devh_; }
  double dotsperinch() const { return dpi_; }

  virtual void render(const drawop& op) = 0;
  // Text metrics of the device, in device units.
  virtual double devtextwidth(std::string_view text, const fontspec& font) const = 0;
  virtual double devtextheight(const fontspec& font) const = 0;

 private:
  drawop makeop(drawop::kind k, double x1, double y1, double x2, double y2) const;
  double unitsperdevx() const;
  double unitsperdevy() const;

  double devw_ = 1, devh_ = 1, dpi_ = 1440;
  bool devicescale_ = true;  // the scale is the device's own units
  double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
  double cx_ = 0, cy_ = 0;
  int width_px_ = 1;
  linestyle style_ = linestyle::solid;
  fontspec font_;
  int colour_ = 0;
};

// Advance width of a text in Arial's metrics (Liberation Sans shares them),
// in thousandths of the font size. Regular and bold differ.
double arialwidth(std::string_view text, bool bold);
// Line height of Arial in multiples of the font size.
inline constexpr double arialheight = 1.15;

// The frame the calculators' sketches are drawn in: 100 x 75 units, (0, 0)
// at the bottom left.
inline void sketchscale(surface& s) { s.scale(0, 75, 100, 0); }

}  // namespace frame
