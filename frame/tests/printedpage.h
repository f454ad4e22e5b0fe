// A report drawn onto an A4 PDF page at a print resolution, with the fonts
// this system has: every drawing operation is kept, measured with the real
// font metrics, so a test can see where each text really ends.
#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <optional>
#include <vector>

#include "frame/ui/paintersurface.h"

namespace korveltest {

class printedpage {
 public:
  // The PDF file `file`, A4 with margins of a quarter inch, 720 dpi.
  explicit printedpage(const QString& file) : printer_(QPrinter::HighResolution) {
    printer_.setResolution(720);
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    printer_.setOutputFileName(file);
    painter_.begin(&printer_);
    page_.emplace(painter_, QRectF(0, 0, printer_.width(), printer_.height()));
  }
  ~printedpage() { end(); }
  printedpage(const printedpage&) = delete;
  printedpage& operator=(const printedpage&) = delete;

  frame::surface& surface() { return *page_; }
  // Writes the file.
  void end() {
    if (painter_.isActive()) painter_.end();
  }
  const std::vector<frame::drawop>& ops() const { return page_->ops; }
  // The printable width in device pixels.
  int width() const { return printer_.width(); }

 private:
  class recorded : public frame::ui::paintersurface {
   public:
    using paintersurface::paintersurface;
    std::vector<frame::drawop> ops;

   protected:
    void render(const frame::drawop& op) override {
      ops.push_back(op);
      paintersurface::render(op);
    }
  };

  QPrinter printer_;
  QPainter painter_;
  std::optional<recorded> page_;
};

}  // namespace korveltest
