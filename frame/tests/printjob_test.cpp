#include "frame/core/printjob.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "frame/core/numerics.h"
#include "frame/core/recordingsurface.h"

namespace {

// Page columns: 20 x page width / sample width, halves to even.
TEST(PageColumns, WorkedValues) {
  struct row {
    double width, sample;
    int cols;
  };
  const row rows[] = {
      {11906, 2250, 106},  // 20 x 11906 / 2250 = 105.83
      {10450, 2000, 104},  // exactly 104.5: to the even 104
      {10550, 2000, 106},  // exactly 105.5: to the even 106
      {12240, 2151.82, 114},  // Letter in 11-point Arial: 113.76
  };
  for (const auto& r : rows) EXPECT_EQ(frame::pagecolumns(r.width, r.sample), r.cols) << r.width;
  EXPECT_THROW(frame::pagecolumns(11906, 0), num::fault);
  EXPECT_THROW(frame::pagecolumns(1e9, 1), num::fault);  // beyond 16 bits
}

TEST(PageMeasurement, A4InArial11) {
  frame::recordingsurface printer(11906 - 2 * 360, 16838 - 2 * 360);  // printable area, twips
  printer.setfontbold(true);
  frame::printlayout pl;
  frame::measurepage(pl, printer, 11905.5);  // A4's 210 mm; the whole number is 11906
  // "SmGasdfghjklpoiuytre" in Arial is 9781/1000 em; at 11 pt (220 twips an
  // em) that is 2151.82 twips; 20 x 11906 / 2151.82 = 110.66 -> 111.
  EXPECT_EQ(pl.pagecols, 111);
  EXPECT_DOUBLE_EQ(pl.leftmargin, 11.1);
  EXPECT_FLOAT_EQ(pl.fontsize, 11);
  EXPECT_EQ(pl.drawwidth, 4);
  EXPECT_EQ(pl.pagelines, 64);
  // The printer is left in twips with "arial" 11.
  EXPECT_EQ(printer.font().name, "arial");
  EXPECT_DOUBLE_EQ(printer.font().size, 11);
  EXPECT_DOUBLE_EQ(printer.scalewidth(), 11906 - 720);
  EXPECT_DOUBLE_EQ(printer.scaleleft(), 0);
}

TEST(ReportPageSetup, FixedGridOfHalvexAndWendrix) {
  frame::recordingsurface printer(11000, 13600);  // 100 twips a column, 200 a line
  frame::printlayout pl;
  pl.pagecols = 111;  // measured; the fixed grid ignores it
  pl.leftmargin = 11.1;
  printer.scalebox(0, 75, 100, -75);  // whatever was set before
  frame::reportpagesetup(pl, printer, frame::reportgrid::fixed);
  EXPECT_FLOAT_EQ(pl.fontsize, 10);
  EXPECT_EQ(pl.drawwidth, 4);
  EXPECT_EQ(pl.pagelines, 68);
  EXPECT_EQ(pl.pagecols, 110);
  EXPECT_DOUBLE_EQ(pl.leftmargin, 11);
  EXPECT_EQ(printer.drawwidth(), 6);  // the title box's width
  EXPECT_DOUBLE_EQ(printer.font().size, 10);
  // The title box from (leftmargin, 1) to (pagecols - 0.5 leftmargin, 8):
  // 11 and 104.5 columns, 1 and 8 lines -> 1100, 200 to 10450, 1600 twips.
  printer.box(pl.leftmargin, 1, pl.pagecols - 0.5 * pl.leftmargin, 8);
  const auto b = printer.boxes().back();
  EXPECT_DOUBLE_EQ(b.dx1, 1100);
  EXPECT_DOUBLE_EQ(b.dy1, 200);
  EXPECT_DOUBLE_EQ(b.dx2, 10450);
  EXPECT_DOUBLE_EQ(b.dy2, 1600);
  EXPECT_EQ(b.width, 6);
}

TEST(ReportPageSetup, MeasuredGridOfThePlateCalculators) {
  frame::recordingsurface printer(11100, 12800);  // 100 twips a column, 200 a line
  frame::printlayout pl;
  pl.pagecols = 111;
  frame::reportpagesetup(pl, printer, frame::reportgrid::measured);
  EXPECT_FLOAT_EQ(pl.fontsize, 11);
  EXPECT_EQ(pl.pagelines, 64);
  EXPECT_EQ(pl.pagecols, 111);
  EXPECT_DOUBLE_EQ(pl.leftmargin, 11.1);
  printer.moveto(11.1, 2);
  printer.print("x");
  EXPECT_DOUBLE_EQ(printer.texts().back().dx1, 1110);
  EXPECT_DOUBLE_EQ(printer.texts().back().dy1, 400);
  EXPECT_DOUBLE_EQ(printer.texts().back().font.size, 11);
}

// A printer that logs what the job does with it.
class fakeprinter : public frame::printdevice {
 public:
  bool cancel = false;
  int copies = 3;
  int failbegin = 0;  // copy whose begin fails
  int failend = 0;    // copy whose end fails
  std::vector<std::string> log;
  std::vector<std::unique_ptr<frame::recordingsurface>> pages;

  bool choose(int& n) override {
    log.push_back("dialog");
    if (cancel) return false;
    n = copies;
    return true;
  }
  frame::surface& begindocument(int copy) override {
    log.push_back("begin " + std::to_string(copy));
    if (copy == failbegin) throw std::runtime_error("the printer is offline");
    current = copy;
    pages.push_back(std::make_unique<frame::recordingsurface>(11906, 16838));
    return *pages.back();
  }
  void enddocument() override {
    log.push_back("end " + std::to_string(current));
    if (current == failend) throw std::runtime_error("the spooler refused the document");
  }
  void abortdocument() noexcept override { log.push_back("abort " + std::to_string(current)); }

 private:
  int current = 0;
};

TEST(PrintJob, CancelPrintsNothingAndSaysNothing) {
  fakeprinter p;
  p.cancel = true;
  int reports = 0;
  const auto r = frame::runprintjob(p, [&](frame::surface&) { ++reports; });
  EXPECT_TRUE(r.cancelled);
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(p.log, std::vector<std::string>{"dialog"});
  EXPECT_EQ(frame::printfailuremessage(r), "");
}

TEST(PrintJob, ThreeCopiesAreThreeDocuments) {
  fakeprinter p;
  int reports = 0;
  const auto r = frame::runprintjob(p, [&](frame::surface& page) {
    ++reports;
    page.moveto(1, 1);
    page.print("copy");
  });
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.printed, 3);
  EXPECT_EQ(reports, 3);
  EXPECT_EQ(p.log, (std::vector<std::string>{"dialog", "begin 1", "end 1", "begin 2", "end 2", "begin 3",
                                             "end 3"}));
  // every copy is drawn whole on its own page
  ASSERT_EQ(p.pages.size(), 3u);
  for (const auto& page : p.pages) EXPECT_EQ(page->texts().size(), 1u);
}

TEST(PrintJob, AFaultInCopyTwoAbortsItAndSaysWhatFailed) {
  fakeprinter p;
  int reports = 0;
  const auto r = frame::runprintjob(p, [&](frame::surface& page) {
    ++reports;
    page.print("half");
    if (reports == 2) throw num::fault(num::faultkind::divisionbyzero, "plate buckling");
  });
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.printed, 1);
  EXPECT_EQ(r.failedcopy, 2);
  EXPECT_EQ(reports, 2);  // no third copy
  EXPECT_EQ(p.log, (std::vector<std::string>{"dialog", "begin 1", "end 1", "begin 2", "abort 2"}));
  EXPECT_EQ(frame::printfailuremessage(r),
            "Printing stopped: copy 2 of 3 was not printed (division by zero in plate buckling). "
            "Copies printed before: 1.");
}

TEST(PrintJob, PrinterFailuresStopTheJobToo) {
  {
    fakeprinter p;
    p.failbegin = 1;
    const auto r = frame::runprintjob(p, [](frame::surface&) {});
    EXPECT_EQ(p.log, (std::vector<std::string>{"dialog", "begin 1"}));  // nothing begun, nothing to abort
    EXPECT_EQ(frame::printfailuremessage(r),
              "Printing stopped: copy 1 of 3 was not printed (the printer is offline).");
  }
  {
    fakeprinter p;
    p.failend = 2;
    const auto r = frame::runprintjob(p, [](frame::surface&) {});
    EXPECT_EQ(r.printed, 1);
    EXPECT_EQ(r.failedcopy, 2);
    EXPECT_EQ(p.log.back(), "abort 2");
    EXPECT_NE(frame::printfailuremessage(r).find("the spooler refused the document"), std::string::npos);
  }
  {
    fakeprinter p;
    int reports = 0;
    const auto r = frame::runprintjob(p, [&](frame::surface&) {
      if (++reports == 3) throw 42;  // not even a std::exception
    });
    EXPECT_EQ(r.printed, 2);
    EXPECT_EQ(r.failure, "unknown error");
  }
}

}  // namespace
