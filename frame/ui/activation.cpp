/*
 * Runs a window's steps one turn of the event loop after its first show, and again each time a
 * dialog opened through execmodal has closed. A running flag makes a call from within the steps
 * return at once instead of starting them anew.
 */
#include "frame/ui/activation.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <exception>

namespace frame::ui {

activation::activation(QWidget* mainwindow, std::function<void()> steps)
    : QObject(mainwindow), window_(mainwindow), steps_(std::move(steps)) {
  mainwindow->installEventFilter(this);
}

bool activation::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Show && !shown_) {
    shown_ = true;
    // After the show has completed, so the window has its size.
    QPointer<activation> self(this);
    QTimer::singleShot(0, this, [self] {
      if (self) self->activate();
    });
  }
  return QObject::eventFilter(watched, event);
}

void activation::activate() {
  if (running_ || !steps_) return;
  running_ = true;
  // Counted before the steps run, so they already see their own run in count(), and a run stopped
  // by an exception counts too.
  ++count_;
  try {
    steps_();
  } catch (const std::exception& e) {
    qWarning("activation stopped: %s", e.what());
  }
  running_ = false;
}

int activation::execmodal(QDialog& dialog) {
  const int result = dialog.exec();
  activate();
  return result;
}

}  // namespace frame::ui
