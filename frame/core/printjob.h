// The print job and the report page of every calculator.
//
// A report is one page drawn through a frame::surface on a grid of text
// columns and lines (printlayout). At start-up each calculator measures the
// default printer (measurepage): the page width in mean character widths of
// the 11-point "arial" report font. Each report begins with
// reportpagesetup, which lays the grid out anew, so a report never depends
// on what an earlier copy left behind.
//
// The job itself (runprintjob) asks a printdevice for the number of copies
// (the printer dialog), then for every copy begins a document, lets the
// calculator's report procedure draw the page and ends the document, so each
// copy is a document of its own. A failure while a copy is begun, drawn or
// ended aborts that copy and stops the job; the result says what failed so
// the window layer can show it (frame/ui/printing.h). This layer is free of
// Qt: the Qt printer is one printdevice, tests use a fake.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "frame/core/printlayout.h"
#include "frame/core/surface.h"

namespace frame {

// Page columns from the page width and the printed width of the 20-letter
// sample, both in twips: 20 * width / sample, nearest whole number, halves
// to the even neighbour. Faults (num::fault) on a zero sample width or a
// result beyond 16 bits.
std::int16_t pagecolumns(double pagewidthtwips, double samplewidthtwips);

// The page measurement of the new-case defaults: fontsize 11, drawwidth 4,
// pagelines 64, pagecols measured with `printer` in twips and "arial" at
// 11 pt against the page width `pagewidthtwips` (the paper's full width as a
// whole number of twips), leftmargin 0.1 * pagecols. Leaves the surface's
// unit (twips) and font ("arial" 11, regular) set.
void measurepage(printlayout& layout, surface& printer, double pagewidthtwips);

// Which page grid a report lays out.
enum class reportgrid {
  fixed,     // Halvex, Wendrix: 10 pt, 110 columns x 68 lines, margin 11
  measured,  // Obrin1, Obrin2: 11 pt, the measured columns x 64 lines, margin 0.1 * columns
};

// The first steps of every report: fontsize and drawwidth (4), "arial" at
// fontsize (regular), pagelines, pagecols and leftmargin by `grid`, the user scale
// (0, 0)-(pagecols, pagelines) with y down, and the line width drawwidth + 2
// for the title box that every report draws first.
void reportpagesetup(printlayout& layout, surface& printer, reportgrid grid);

// A printer as the print job sees it.
class printdevice {
 public:
  virtual ~printdevice() = default;
  // Shows the printer dialog. False when the user cancelled; otherwise sets
  // `copies` to the number of copies asked for.
  virtual bool choose(int& copies) = 0;
  // Begins the document of copy `copy` (1 for the first) and gives its page.
  // Throws (a std::exception) when the printer cannot be opened.
  virtual surface& begindocument(int copy) = 0;
  // Ends the document: the copy is sent. Throws when that fails.
  virtual void enddocument() = 0;
  // Drops the document under way after a failure. Never throws.
  virtual void abortdocument() noexcept = 0;
};

struct printresult {
  bool cancelled = false;  // the dialog was cancelled: nothing printed, nothing to say
  int copies = 0;          // copies asked for
  int printed = 0;         // copies whose document was ended
  int failedcopy = 0;      // the copy that failed; 0 when none did
  std::string failure;     // what failed; "" when none did
  bool ok() const { return failure.empty(); }
};

// The report procedure of a calculator: draws one whole page on the given
// surface (starting with reportpagesetup); never begins or ends a document.
// Any exception it throws ends the job.
using reportprocedure = std::function<void(surface&)>;

// Runs the job; catches every failure of the device and of the report.
printresult runprintjob(printdevice& device, const reportprocedure& printreport);

// The warning for a failed job, naming the copy and what failed; "" when
// the job did not fail.
std::string printfailuremessage(const printresult& result);

}  // namespace frame
