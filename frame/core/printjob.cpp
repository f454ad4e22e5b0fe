/*
 * Measures the printer's page, lays out the report grid and runs the print job copy by copy. The
 * measured grid reuses the pagecols that measurepage stored in the layout, so that must be filled
 * in before reportpagesetup. The job records its outcome in a printresult, from which
 * printfailuremessage words the warning.
 */
#include "frame/core/printjob.h"

#include <exception>

#include "frame/core/numerics.h"

namespace frame {

std::int16_t pagecolumns(double pagewidthtwips, double samplewidthtwips) {
  // A page of 12000 twips and a sample of 2420 give 240000 / 2420 = 99.17, so 99 columns.
  return num::i16(num::div(20.0 * pagewidthtwips, samplewidthtwips));
}

namespace {
constexpr const char* reportfont = "arial";

// "arial" at the report's size, regular: what a fresh printer has.
void setreportfont(surface& printer, double size) {
  fontspec f;
  f.name = reportfont;
  f.size = size;
  printer.setfont(f);
}
}  // namespace

void measurepage(printlayout& layout, surface& printer, double pagewidthtwips) {
  layout.fontsize = 11;
  layout.drawwidth = 4;
  // Unit and font are set before the sample is measured, as its width must be in twips like the
  // page width.
  printer.scaletwips();
  setreportfont(printer, layout.fontsize);
  layout.pagelines = 64;
  const double w20 = printer.textwidth(pagecolumnsample);
  layout.pagecols = pagecolumns(num::roundeven(pagewidthtwips), w20);
  layout.leftmargin = layout.pagecols * 0.1;
}

void reportpagesetup(printlayout& layout, surface& printer, reportgrid grid) {
  const bool fixed = grid == reportgrid::fixed;
  layout.fontsize = fixed ? 10 : 11;
  layout.drawwidth = 4;
  printer.scaletwips();
  setreportfont(printer, layout.fontsize);
  layout.pagelines = fixed ? 68 : 64;
  if (fixed) {
    layout.pagecols = 110;
    layout.leftmargin = 11;
  } else {
    layout.leftmargin = 0.1 * layout.pagecols;
  }
  printer.scale(0, 0, layout.pagecols, layout.pagelines);
  if (fixed) {
    setreportfont(printer, layout.fontsize);
    printer.scalebox(0, 0, layout.pagecols, layout.pagelines);
  }
  printer.setdrawwidth(layout.drawwidth + 2);
}

printresult runprintjob(printdevice& device, const reportprocedure& printreport) {
  printresult r;
  // With 0 copies the loop below does not run, and the result is ok with nothing printed.
  int copies = 0;
  try {
    if (!device.choose(copies)) {
      r.cancelled = true;
      return r;
    }
  } catch (const std::exception& e) {
    r.failure = std::string("the printer dialog failed: ") + e.what();
    return r;
  }
  r.copies = copies;
  for (int copy = 1; copy <= copies; ++copy) {
    bool begun = false;
    bool failed = false;
    try {
      surface& page = device.begindocument(copy);
      // Set only once begindocument has returned: if it throws, there is no document to abort.
      begun = true;
      printreport(page);
      device.enddocument();
      ++r.printed;
    } catch (const std::exception& e) {
      failed = true;
      r.failure = e.what();
    } catch (...) {
      failed = true;
    }
    if (failed) {
      if (begun) device.abortdocument();
      r.failedcopy = copy;
      // ok() looks only at this text, so an exception with an empty message would otherwise pass
      // as success.
      if (r.failure.empty()) r.failure = "unknown error";
      return r;
    }
  }
  return r;
}

std::string printfailuremessage(const printresult& r) {
  if (r.ok()) return "";
  std::string m;
  // Copies count from 1, so a failure with copy 0 came from the dialog.
  if (r.failedcopy == 0) {
    m = "The report was not printed: " + r.failure + ".";
  } else {
    m = "Printing stopped: copy " + std::to_string(r.failedcopy) + " of " +
        std::to_string(r.copies) + " was not printed (" + r.failure + ").";
    // If copy 2 of 3 fails, the message names copy 2 and adds that 1 was printed before; copy 3 is
    // not tried.
    if (r.printed > 0) {
      m += " Copies printed before: " + std::to_string(r.printed) + ".";
    }
  }
  return m;
}

}  // namespace frame
