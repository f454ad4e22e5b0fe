/*
 * Takes a QPrinter through a job: choose() settles the printer, the copy count and the output
 * file, then each begindocument() opens a painter on the printer and hands out a page surface over
 * it, until enddocument() or abortdocument() releases both. The surface draws through the painter,
 * so it is always released first. Failures to open or finish a document are thrown, and a job
 * result that is not ok becomes a warning. Separately, the page layout is measured for the default
 * printer's paper without printing anything.
 */
#include "frame/ui/printing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <stdexcept>

#include "frame/core/numerics.h"
#include "frame/ui/paintersurface.h"
#include "frame/ui/warning.h"

namespace frame::ui {

namespace {
// 720 dots per inch: a point is ten whole pixels, so fonts keep their exact
// sizes (Arial's metrics), and a 4-pixel line stays a visible 0.14 mm.
constexpr int printdpi = 720;
// An inch is 1440 twips or 25.4 mm, so a millimetre is about 56.69 twips.
constexpr double twipspermm = 1440.0 / 25.4;

// The text is a clause without a full stop, such as "no document was begun".
class printfailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
}  // namespace

qtprintdevice::qtprintdevice(QWidget* parent, const QString& suggestedpdf, dialogfunction dialog)
    : parent_(parent), dialog_(std::move(dialog)), printer_(QPrinter::HighResolution) {
  printer_.setResolution(printdpi);
  if (QPrinterInfo::defaultPrinter().isNull()) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    printer_.setOutputFileName(suggestedpdf.isEmpty() ? QDir::home().filePath("report.pdf") : suggestedpdf);
  }
}

// A document still open here is given up, not finished: left to its own destructor, the painter
// would end it normally and the partial file would stay.
qtprintdevice::~qtprintdevice() { abortdocument(); }

bool qtprintdevice::choose(int& copies) {
  bool ok;
  if (dialog_) {
    ok = dialog_(printer_);
  } else {
    QPrintDialog d(&printer_, parent_);
    d.setOption(QAbstractPrintDialog::PrintToFile, true);
    d.setOption(QAbstractPrintDialog::PrintSelection, false);
    d.setOption(QAbstractPrintDialog::PrintPageRange, false);
    d.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    ok = d.exec() == QDialog::Accepted;
  }
  if (!ok) return false;
  copies = printer_.copyCount() < 1 ? 1 : printer_.copyCount();
  // Each copy is a document of its own; a copy count left on the printer
  // would multiply them.
  printer_.setCopyCount(1);
  // Stays empty unless the output goes to a file; begindocument() tells the two cases apart by
  // this.
  firstfile_ = printer_.outputFileName();
  return true;
}

QString qtprintdevice::copyfilename(const QString& first, int copy) {
  if (copy <= 1) return first;
  const QFileInfo fi(first);
  const QString suffix = fi.suffix().isEmpty() ? QString() : "." + fi.suffix();
  // Only the last suffix is split off: copy 2 of "a.b.pdf" is "a.b-2.pdf", and of "report" it is
  // "report-2".
  return fi.dir().filePath(fi.completeBaseName() + QString("-%1").arg(copy) + suffix);
}

frame::surface& qtprintdevice::begindocument(int copy) {
  // A document begun but never ended is dropped, along with its file.
  abortdocument();
  const bool tofile = !firstfile_.isEmpty();
  // Built from the first name, not the printer's current one, which the next line overwrites: copy
  // 3 would otherwise become "report-2-3.pdf".
  currentfile_ = tofile ? copyfilename(firstfile_, copy) : QString();
  if (tofile) printer_.setOutputFileName(currentfile_);
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(&printer_)) {
    // With no painter, abortdocument() does nothing, so a file that could not be opened is not
    // deleted either.
    painter_.reset();
    throw printfailure(tofile ? "the file " + QDir::toNativeSeparators(printer_.outputFileName()).toStdString() +
                                    " cannot be written"
                              : "the printer " + printer_.printerName().toStdString() + " cannot be opened");
  }
  page_ = std::make_unique<paintersurface>(*painter_, QRectF(0, 0, printer_.width(), printer_.height()));
  return *page_;
}

void qtprintdevice::enddocument() {
  page_.reset();
  if (!painter_) throw printfailure("no document was begun");
  const bool ok = painter_->end();
  // Once the painter is gone, a later abortdocument() leaves this finished copy alone.
  painter_.reset();
  currentfile_.clear();
  if (!ok) throw printfailure("the document could not be finished");
}

void qtprintdevice::abortdocument() noexcept {
  page_.reset();
  if (painter_) {
    if (painter_->isActive()) {
      printer_.abort();
      // Ending the painter closes the file, which has to happen before the removal: some platforms
      // refuse to delete an open file.
      painter_->end();
      // A half-drawn copy is no copy: its file goes.
      if (!currentfile_.isEmpty()) QFile::remove(currentfile_);
    }
    painter_.reset();
  }
}

frame::printresult printjob(QWidget* parent, frame::printdevice& device,
                            const frame::reportprocedure& printreport) {
  frame::printresult r = frame::runprintjob(device, printreport);
  if (!r.ok()) warn(parent, frame::printfailuremessage(r));
  return r;
}

frame::printresult printjob(QWidget* parent, const frame::reportprocedure& printreport,
                            const QString& suggestedpdf) {
  qtprintdevice device(parent, suggestedpdf);
  return printjob(parent, device, printreport);
}

void measuredefaultprinter(frame::printlayout& layout) {
  double widthmm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter).width();
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (!info.isNull()) {
    const QPrinter p(info, QPrinter::HighResolution);
    widthmm = p.pageLayout().fullRect(QPageLayout::Millimeter).width();
  }
  // The paper's width in twips as a whole number (from millimetres: the
  // point rectangle is rounded); the text measured at the resolution the
  // reports are printed at.
  const double width = num::roundeven(widthmm * twipspermm);
  QImage probe(16, 16, QImage::Format_RGB32);
  // QImage keeps its resolution in dots per metre: 720 / 0.0254 is 28346.46, so 28346.
  const int dpm = static_cast<int>(num::roundeven(printdpi / 0.0254));
  probe.setDotsPerMeterX(dpm);
  probe.setDotsPerMeterY(dpm);
  QPainter painter(&probe);
  paintersurface s(painter, QRectF(0, 0, probe.width(), probe.height()));
  s.setpaper();
  try {
    frame::measurepage(layout, s, width);
  } catch (const num::fault&) {
    layout.fontsize = 11;
    layout.drawwidth = 4;
    layout.pagelines = 64;
    layout.pagecols = 111;
    layout.leftmargin = 11.1;
  }
}

}  // namespace frame::ui
