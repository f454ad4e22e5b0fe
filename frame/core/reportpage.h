// The pieces every printed report is built of, on the page grid that
// reportpagesetup lays out (text columns across, text lines down): texts at
// a column, values right-aligned at a column rounded to a whole column, the
// bold-italic-underlined block headings, the rules and the framed title
// block across the page, and the date and time of printing.
//
// The right edge of the title box and of the rules is the page width less
// half a margin: pagecols - 0.5 * leftmargin.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/core/calculators.h"
#include "frame/core/printlayout.h"
#include "frame/core/surface.h"

namespace frame {

// When the report is printed: the date in the system's short format, and
// the time, printed as hour ":" minute without leading zeros (9:05 prints
// 9:5).
struct reportstamp {
  std::string date;
  int hour = 0;
  int minute = 0;
};

// The case file's name as every report prints it: in lower case (ASCII
// letters only; "New File" prints "new file").
std::string lowercasename(std::string s);

// "9:5" for five past nine.
std::string stamptime(const reportstamp& when);

// The right edge of the title box and the rules.
double pageright(const printlayout& pl);

// The text with its top-left corner at (x, y); the position stays behind it.
void printat(surface& p, double x, double y, std::string_view text);

// No field of a report cuts or overlaps a character: a value stands in its
// field, from where what stands before it on its line ends (its "=", its
// label, the rule of its column) to the column it ends at, a blank's width
// clear of what stands before it. A value too wide for its field is printed
// in a smaller font until it fits (shrinktofit); the size is set back after
// it, so a unit that follows is printed in the line's size.
//
// The value ending at `edge` rounded to a whole column (halves to the even
// column; a column that is already whole is used as it is), and starting
// no further left than `from`; then, in the same print, `blanks` blanks and
// the unit (none when `unit` is empty and `blanks` 0). The position stays
// behind what was printed.
void printfield(surface& p, double from, double edge, double y, std::string_view value,
                std::string_view unit = {}, int blanks = 0);
// The text inside [left, right] on line y: ending exactly at `right` when
// `alignright`, else starting at `left`; smaller when it is wider than that.
void printwithin(surface& p, double left, double right, double y, std::string_view text, bool alignright);

// Makes the current font smaller, in steps of half a point down to 1 pt and
// below that in proportion, until what `width` measures in it is at most
// `room` wide; returns the size the font had, for the caller to set back.
// A line that would run past the page's right edge is printed this way,
// smaller rather than cut.
double shrinktofit(surface& p, double room, const std::function<double()>& width);

// A block heading ("Material:"): bold, italic and underlined, the three
// switched off right after it.
void printheading(surface& p, double x, double y, std::string_view text);

// The text centred between the left margin and the right edge.
void printcentred(surface& p, const printlayout& pl, double y, std::string_view text);

// A rule across the page, from the left margin to the right edge.
void printrule(surface& p, const printlayout& pl, double y);

// Where the framed title block stands: the box from line `top` to line
// `bottom`, the spaced title on line `titleline`, and the version, the
// description and the rule text on the three lines from `firstline`.
struct titleplace {
  double top = 1;
  double bottom = 8;
  double titleline = 1.5;
  double firstline = 3.5;
};

// The title box (line width drawwidth + 2) with the calculator's spaced
// title (size 20, bold) and, in size fontsize + 1, "Version 5.4", its
// description and the rule text, each centred. Leaves the line width at
// drawwidth and the font size at fontsize + 1, not bold: the caller sets the
// size of what follows.
void printtitleblock(surface& p, const printlayout& pl, calculator c, const titleplace& place);

// Where the date and the time stand, measured once in the current font
// against the right edge `right`.
enum class stampstyle {
  // Halvex and Wendrix: "Date:  " at the column of "Date:   " + date
  // ending at the right edge, rounded to a whole column; the date one
  // "Date:  " further.
  gridcolumn,
  // The plate calculators: "Date:   " and the date end together at the
  // right edge, neither rounded.
  rightedge,
};
struct stampcolumns {
  double label = 0;  // "Date:" and "Time:"
  double value = 0;  // the date and the time
  stampstyle style = stampstyle::gridcolumn;
};
stampcolumns measurestamp(surface& p, double right, const reportstamp& when, stampstyle style);

// "Date:" and the date on line y, at the measured columns.
void printdate(surface& p, const stampcolumns& at, double y, const reportstamp& when);
// "Time:" and the time on line y, at the same columns as the date.
void printtime(surface& p, const stampcolumns& at, double y, const reportstamp& when);

// The job data of the fixed-grid reports, in the current font: "Project: ",
// "Identification:" and "Filename:" at the left margin on lines 8.5, 9.5
// and 10.5, their values (the file name in lower case) at the margin plus
// the width of "Identification:" plus 2, the date and the time at `stamp`
// on the first two lines; then the rule on line 12.
void printjobdata(surface& p, const printlayout& pl, const stampcolumns& stamp, const reportstamp& when,
                  std::string_view proj, std::string_view ident, const std::string& curfile);

}  // namespace frame
