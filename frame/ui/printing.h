// Printing a calculator's report (the job's logic is frame/core/printjob.h).
//
// The Print command of a main window:
//
//   // a typed value first (calculatorwindow's Print does it)
//   frame::ui::printjob(this, [this](frame::surface& page) { printreport(page); },
//                       suggestedpdfname);
//
// shows the printer dialog (printer, number of copies; printing to a PDF
// file stays possible, which is all a machine without a printer offers),
// then prints each copy as a document of its own. A PDF file gets copy 1
// under the chosen name and copy k as "<name>-k.pdf" beside it. A failure
// aborts the copy under way (a half-written PDF file is removed), stops the
// job and shows a warning that says which copy failed and why; copies
// already ended stay printed. Cancelling the dialog does nothing.
//
// Tests and special uses hand their own printdevice (a fake, or a
// qtprintdevice with a dialog function that only sets the printer up).
#pragma once

#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>

#include "frame/core/printjob.h"

class QPainter;
class QWidget;

namespace frame::ui {

class paintersurface;

// The Qt printer as a print device. The printer starts on the default
// printer, or as an A4 PDF file `suggestedpdf` where there is none, at 720
// dots per inch (a point is ten whole pixels, so fonts keep their exact
// sizes, and a 4-pixel line stays visible).
class qtprintdevice : public frame::printdevice {
 public:
  // The printer dialog: false when cancelled. The default shows QPrintDialog.
  using dialogfunction = std::function<bool(QPrinter&)>;
  qtprintdevice(QWidget* parent, const QString& suggestedpdf, dialogfunction dialog = {});
  ~qtprintdevice() override;

  bool choose(int& copies) override;
  frame::surface& begindocument(int copy) override;
  void enddocument() override;
  void abortdocument() noexcept override;

  QPrinter& printer() { return printer_; }
  // The PDF file of copy k (1 for the first) when printing to a file.
  static QString copyfilename(const QString& first, int copy);

 private:
  QWidget* parent_;
  dialogfunction dialog_;
  QPrinter printer_;
  QString firstfile_;
  QString currentfile_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<paintersurface> page_;
};

// Runs the job on `device` and shows the failure warning, if any.
frame::printresult printjob(QWidget* parent, frame::printdevice& device,
                            const frame::reportprocedure& printreport);
// The same on the system printer (qtprintdevice with QPrintDialog).
frame::printresult printjob(QWidget* parent, const frame::reportprocedure& printreport,
                            const QString& suggestedpdf);

// The page measurement of the new-case defaults (frame::measurepage) on the
// default printer, or on an A4 page measured like a PDF file where the
// machine has no printer. Never fails: should the measurement itself fault,
// the layout keeps the A4 values (111 columns, margin 11.1).
void measuredefaultprinter(frame::printlayout& layout);

}  // namespace frame::ui
