/*
 * Sends each warning to one replaceable sink kept in a function-local static, which starts empty,
 * so the modal box is the default.
 */
#include "frame/ui/warning.h"

#include <QApplication>
#include <QMessageBox>

namespace frame::ui {

namespace {
warningsink& sink() {
  static warningsink s;
  return s;
}
}  // namespace

QString programtitle() { return QCoreApplication::applicationName(); }

void setwarningsink(warningsink s) { sink() = std::move(s); }

void warn(QWidget* parent, const QString& text, warnicon icon) {
  warningrecord w{programtitle(), text, icon};
  if (sink()) {
    sink()(w);
    return;
  }
  // activeWindow() may itself be null when no window of the program is active; the box then opens
  // without a parent.
  if (parent == nullptr) parent = QApplication::activeWindow();
  QMessageBox box(icon == warnicon::information ? QMessageBox::Information : QMessageBox::Warning,
                  w.title, w.text, QMessageBox::Ok, parent);
  // A range message like " 0.1 <= t " must never be taken for markup.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace frame::ui
