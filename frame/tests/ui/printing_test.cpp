// The print job on the Qt printer, printing to PDF files.
#include "frame/ui/printing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "frame/core/numerics.h"
#include "frame/tests/guitest.h"

namespace {

// Pages of a PDF file written by Qt: one "/Type /Page" object each.
int pdfpages(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  // Reports a file that can't be opened as -1, so a missing PDF is not mistaken for one with 0
  // pages.
  const QByteArray pdf = f.readAll();
  // The character after "/Page" is part of each pattern, so the page tree's own "/Type /Pages"
  // object is not counted as a page.
  return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/") +
                          pdf.count("/Type /Page>"));
}

// A report page like the calculators draw: the fixed 110 x 68 grid, the
// title box, texts right-aligned at a column, a result row in colour and a
// sketch in a y-up frame.
void samplereport(frame::surface& page) {
  frame::printlayout pl;
  frame::reportpagesetup(pl, page, frame::reportgrid::fixed);
  page.box(pl.leftmargin, 1, pl.pagecols - 0.5 * pl.leftmargin, 8);
  page.setdrawwidth(pl.drawwidth);
  page.setfontsize(16);
  page.setfontbold(true);
  const std::string title = "H A L V E X  -  test page";
  // Centres the title in the box, which runs from leftmargin to pagecols - 0.5 x leftmargin and so
  // is pagecols - 1.5 x leftmargin wide. The title is measured only now because its width depends
  // on the size and weight set above.
  page.moveto(pl.leftmargin + (pl.pagecols - 1.5 * pl.leftmargin - page.textwidth(title)) / 2, 3);
  page.print(title);
  page.setfontbold(false);
  page.setfontsize(pl.fontsize);
  for (int i = 0; i < 8; ++i) {
    page.moveto(pl.leftmargin, 11 + i);
    page.print("Plate thickness  t", true);
    const std::string v = std::to_string(10 + i) + ".0";
    // Starting at 50 minus the text's width makes every value end at column 50. The true passed to
    // print keeps the position on the line, so the unit follows directly.
    page.moveto(50 - page.textwidth(v), 11 + i);
    page.print(v, true);
    page.print("  mm");
  }
  page.line(pl.leftmargin, 20, pl.pagecols - 0.5 * pl.leftmargin, 20);
  page.moveto(pl.leftmargin, 21);
  page.print("UFp = sigx / sigcr = ", true);
  page.setfontbold(true);
  page.setforecolor(4);
  page.print("1.234", true);
  // Colour and weight stay set on the surface until changed, so both are put back before the limit
  // is printed.
  page.setforecolor(0);
  page.setfontbold(false);
  page.print("  < 0.66");
  // a sketch frame, 300 x 500 with y up, in the lower half
  page.scalebox(0, 500, 300, -500);
  page.setdrawwidth(1);
  // In the y-up frame the box top at y = 200 lies (500 - 200) / 500 = 60 % down the page and its
  // bottom at y = 40 lies 92 % down.
  page.box(40, 40, 260, 200);
  page.setdrawstyle(frame::linestyle::dash);
  page.box(50, 50, 250, 190);
  page.setdrawstyle(frame::linestyle::solid);
  // Text hangs down from its position even with y up, so it starts 30 units above the box top.
  page.moveto(45, 230);
  page.print("Sketch: y grows upwards, the text reads normally");
}

// Each test gets its own temporary folder, removed with the fixture, so file names can repeat
// between tests.
class PrintToPdf : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString file(const QString& name) const { return dir.filePath(name); }
  // The dialog: printing to a PDF file with `copies` copies.
  frame::ui::qtprintdevice::dialogfunction topdf(const QString& name, int copies) {
    // The function captures the fixture to resolve the path, so it must not be called after the
    // test has ended. Returning true stands for an accepted dialog.
    return [this, name, copies](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(file(name));
      p.setCopyCount(copies);
      return true;
    };
  }
};

TEST_F(PrintToPdf, ThreeCopiesAreThreeOnePageDocuments) {
  korveltest::warnings w;
  frame::ui::qtprintdevice printer(nullptr, {}, topdf("report.pdf", 3));
  int reports = 0;
  const auto r = frame::ui::printjob(nullptr, printer, [&](frame::surface& page) {
    // Counts the calls, as the report is drawn anew for each copy rather than once for all three.
    ++reports;
    samplereport(page);
  });
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(reports, 3);
  EXPECT_EQ(w.count(), 0);
  for (const char* name : {"report.pdf", "report-2.pdf", "report-3.pdf"}) {
    EXPECT_EQ(pdfpages(file(name)), 1) << name;
  }
  EXPECT_EQ(printer.printer().resolution(), 720);
  // With KORVEL_SHOTS naming a folder, the first PDF outlives the temporary one. QFile::copy does
  // not overwrite, so an older report.pdf there stays.
  if (qEnvironmentVariableIsSet("KORVEL_SHOTS")) {
    QFile::copy(file("report.pdf"), QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath("report.pdf"));
  }
}

TEST_F(PrintToPdf, AFailureInCopyTwoAbortsItAndWarns) {
  korveltest::warnings w;
  frame::ui::qtprintdevice printer(nullptr, {}, topdf("report.pdf", 3));
  int reports = 0;
  const auto r = frame::ui::printjob(nullptr, printer, [&](frame::surface& page) {
    samplereport(page);
    // Copy 1 passes and copy 2 fails after its page was drawn; the error's text ends up in the
    // warning's brackets.
    if (++reports == 2) num::div(1, 0);
  });
  EXPECT_EQ(r.printed, 1);
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(pdfpages(file("report.pdf")), 1);
  EXPECT_FALSE(QFile::exists(file("report-2.pdf")));  // the half-drawn copy is gone
  EXPECT_FALSE(QFile::exists(file("report-3.pdf")));
  ASSERT_EQ(w.count(), 1);
  EXPECT_EQ(w.list()[0].icon, frame::ui::warnicon::exclamation);
  EXPECT_EQ(w.last(), "Printing stopped: copy 2 of 3 was not printed (division by zero). Copies printed before: 1.");
}

TEST_F(PrintToPdf, CancelDoesNothingAndAnUnwritableFileSaysSo) {
  korveltest::warnings w;
  {
    // A dialog that returns false is a cancel: nothing is drawn and no warning appears.
    frame::ui::qtprintdevice printer(nullptr, {}, [](QPrinter&) { return false; });
    int reports = 0;
    const auto r = frame::ui::printjob(nullptr, printer, [&](frame::surface&) { ++reports; });
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(w.count(), 0);
  }
  {
    frame::ui::qtprintdevice printer(nullptr, {}, topdf("no such folder/report.pdf", 1));
    const auto r = frame::ui::printjob(nullptr, printer, [](frame::surface& page) { samplereport(page); });
    EXPECT_EQ(r.printed, 0);
    ASSERT_EQ(w.count(), 1);
    EXPECT_TRUE(w.last().contains("cannot be written")) << qPrintable(w.last());
    EXPECT_TRUE(w.last().contains("no such folder")) << qPrintable(w.last());
  }
}

// The number goes before the last suffix only, so "case.v2.pdf" keeps its inner dot, and copy 1
// keeps the name as given.
TEST(PrintFiles, CopiesBesideTheFirst) {
  EXPECT_EQ(frame::ui::qtprintdevice::copyfilename("/tmp/r.pdf", 1), "/tmp/r.pdf");
  EXPECT_EQ(frame::ui::qtprintdevice::copyfilename("/tmp/r.pdf", 2), "/tmp/r-2.pdf");
  EXPECT_EQ(frame::ui::qtprintdevice::copyfilename("/tmp/case.v2.pdf", 3), "/tmp/case.v2-3.pdf");
}

}  // namespace
