// The results panel: the plate rows under "PLATE CONTROL:" and the
// stiffener rows, or why the stiffener check was not made, under
// "STIFFENER CONTROL:", on any drawing surface (the main window's result
// picture, the printer page of the report).
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "frame/core/surface.h"
#include "panelchecks/core/panelcase.h"

namespace panelchecks {

// The flag messages that replace the stiffener rows.
inline constexpr const char* cyerrmessage = " Cy negative root - stiffener calculation not made ";
inline constexpr const char* ctauerrmessage =
    " Ctau negative root - stiffener calculation not made ";
inline constexpr const char* seerrmessage =
    " Effective plate width se < 0 - stiffener calculation not made ";

// The red line that stands in place of the results when the last
// recalculation was stopped by a numerical fault: under "PLATE CONTROL:"
// (and nothing below it) when the fault came before the stiffener check,
// else under "STIFFENER CONTROL:" below the fresh plate rows.
std::string notmademessage(const calcfault& fault);

// A heading at (x, y), bold and underlined; the line ends, the font is
// left plain.
void heading(frame::surface& target, double x, double y, const char* text);

// The title of a failure case, printed in the current (underlined) font,
// then its effective width plain: " se = " se " mm"; the line ends.
void casetitle(frame::surface& target, const char* title, const std::string& se);

// One bold red line at the current position (underline off); the line ends.
// A line that would run past `right` is printed in a smaller font
// (frame::shrinktofit); the size is set back afterwards.
void redline(frame::surface& target, const std::string& text,
             double right = std::numeric_limits<double>::infinity());

// Draws the panel at column x from line y in the surface's own units (the
// screen picture counts text lines and character widths); y is advanced
// line by line and left at the last line drawn. mode 0 clears the surface
// first (screen); any other value draws onto what is there (printer).
// Callers: the recalculation and the batch window pass the result picture,
// y = 0.3, x = 1, mode 0; the report its current line, its left margin and
// mode 1. A row or red line that would run past `right` is printed in a
// smaller font: the report passes the right edge of its page.
void showresults(frame::surface& target, double& y, double x, std::int16_t mode,
                 const panelcase& pc, double right = std::numeric_limits<double>::infinity());

}  // namespace panelchecks
