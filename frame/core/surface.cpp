/*
 * Maps a user scale onto a device and turns text, line, box and clear calls into drawop records.
 * Those calls build their record in makeop, pass it to the derived class's render and then move
 * the current position. Setting a scale changes how later records are mapped but leaves the
 * current position's numbers as they are. The width tables and arialwidth use no surface state.
 */
#include "frame/core/surface.h"

#include <array>
#include <cmath>

namespace frame {

rgb qbcolor(int code) {
  // Codes 1 to 6 combine blue (1), green (2) and red (4) at 128, and adding 8 gives the same hue
  // at 255: code 12 is 8 + 4, so {255, 0, 0}.
  static constexpr std::array<rgb, 16> palette{{
      {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
      {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
      {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
      {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
  }};
  if (code < 0 || code > 15) return palette[0];
  return palette[static_cast<std::size_t>(code)];
}

void surface::setdevice(double width, double height, double dotsperinch) {
  // Zero, negative and NaN sizes all fail the > 0 test and get a fallback, so the later divisions
  // by devw_, devh_ and dpi_ have a positive divisor.
  devw_ = width > 0 ? width : 1;
  devh_ = height > 0 ? height : 1;
  dpi_ = dotsperinch > 0 ? dotsperinch : 1440;
  if (devicescale_) {
    width_ = devw_;
    height_ = devh_;
  }
}

void surface::scale(double x1, double y1, double x2, double y2) {
  scalebox(x1, y1, x2 - x1, y2 - y1);
}

void surface::scalebox(double left, double top, double width, double height) {
  devicescale_ = false;
  left_ = left;
  top_ = top;
  // todevx and todevy divide by the extents, so zero becomes 1. A negative extent is kept because
  // its sign carries the axis direction.
  width_ = width == 0 ? 1 : width;
  height_ = height == 0 ? 1 : height;
}

void surface::scalereset() {
  devicescale_ = true;
  left_ = 0;
  top_ = 0;
  width_ = devw_;
  height_ = devh_;
}

// The extent is worked out from the device size at this moment: 600 dots at 300 per inch give 2880
// units. A later setdevice keeps that extent, so call this again after the size changes.
void surface::scaletwips() { scalebox(0, 0, devw_ * 1440.0 / dpi_, devh_ * 1440.0 / dpi_); }

double surface::todevx(double x) const { return (x - left_) * devw_ / width_; }
// With scale(0, 75, 100, 0) the height is -75, so y = 75 maps to 0 and y = 0 maps to devh_.
double surface::todevy(double y) const { return (y - top_) * devh_ / height_; }
double surface::unitsperdevx() const { return std::fabs(width_ / devw_); }
double surface::unitsperdevy() const { return std::fabs(height_ / devh_); }

drawop surface::makeop(drawop::kind k, double x1, double y1, double x2, double y2) const {
  drawop op;
  op.what = k;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  op.dx1 = todevx(x1);
  op.dy1 = todevy(y1);
  op.dx2 = todevx(x2);
  op.dy2 = todevy(y2);
  op.font = font_;
  op.colour = colour_;
  op.width = width_px_;
  op.style = style_;
  return op;
}

double surface::textwidth(std::string_view text) const {
  return devtextwidth(text, font_) * unitsperdevx();
}

// The text is ignored, so printing an empty text still moves down a full line.
double surface::textheight(std::string_view) const { return devtextheight(font_) * unitsperdevy(); }

void surface::print(std::string_view text, bool stayonline) {
  // Both ends start at the current position; only x2 and dx2 are set again once the width is
  // known, so y2 stays at the text's top.
  drawop op = makeop(drawop::kind::text, cx_, cy_, cx_, cy_);
  op.text = std::string(text);
  const double w = textwidth(text);
  // In a scale of negative width, user x falls towards the right of the device, so the positive
  // text width is subtracted.
  op.x2 = cx_ + (width_ < 0 ? -w : w);
  op.dx2 = todevx(op.x2);
  render(op);
  if (stayonline) {
    cx_ = op.x2;
  } else {
    cx_ = left_;
    // one line further down the page, whichever way y grows
    cy_ += height_ < 0 ? -textheight() : textheight();
  }
}

void surface::line(double x1, double y1, double x2, double y2) {
  render(makeop(drawop::kind::line, x1, y1, x2, y2));
  cx_ = x2;
  cy_ = y2;
}

void surface::lineto(double x, double y) { line(cx_, cy_, x, y); }

void surface::linerel(double dx, double dy) { line(cx_, cy_, cx_ + dx, cy_ + dy); }

void surface::box(double x1, double y1, double x2, double y2) {
  render(makeop(drawop::kind::box, x1, y1, x2, y2));
  cx_ = x2;
  cy_ = y2;
}

void surface::boxrel(double x, double y, double width, double height) {
  box(x, y, x + width, y + height);
}

void surface::cls() {
  // The position becomes user (0, 0), not the scale's left and top: under sketchscale that is the
  // bottom left corner. Scale, font and pen settings stay.
  render(makeop(drawop::kind::clear, 0, 0, 0, 0));
  cx_ = 0;
  cy_ = 0;
}

namespace {
// Advance widths of the printable ASCII characters, 1/1000 of the font size.
constexpr std::array<short, 95> regularwidths{
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // ' '..'/'
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                                  // 0-9
    278, 278, 584, 584, 584, 556, 1015,                                                // :..@
    667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,                   // A-M
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                   // N-Z
    278, 278, 278, 469, 556, 333,                                                      // [..`
    556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,                   // a-m
    556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500,                   // n-z
    334, 260, 334, 584};
// Same character order as regularwidths, since arialwidth indexes both by c - 32. A dropped entry
// would shift those after it and leave a zero at the end.
constexpr std::array<short, 95> boldwidths{
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,
    333, 333, 584, 584, 584, 611, 975,
    722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833,
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,
    333, 278, 333, 584, 556, 333,
    556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889,
    611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500,
    389, 280, 389, 584};
}  // namespace

// "Ag" in regular is 667 + 556 = 1223, or 12.23 at size 10. Continuation bytes 0x80 to 0xBF match
// no branch, so a two-byte letter adds 556 once.
double arialwidth(std::string_view text, bool bold) {
  const auto& table = bold ? boldwidths : regularwidths;
  double w = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 32 && c < 127) {
      w += table[c - 32];
    } else if (c >= 0xC0) {
      w += 556;  // the first byte of a UTF-8 character counts as one letter
    } else if (c < 0x80) {
      w += 0;  // control characters take no room
    }
  }
  return w;
}

}  // namespace frame
