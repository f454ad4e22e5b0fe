// The activation of a calculator's main window: its steps (lay the frames
// out as fractions of the window, recalculate where the calculator does,
// hide the probe control, load the recent-file menu) run when the window is
// first shown and after each of the program's own modal dialogs has closed
// (material, profile, about, batch window), and at no other time: not after
// a message box, a file or printer dialog, or a switch to another
// application. Qt's WindowActivate fires for all of those, so it is not
// used.
//
// A calculator makes one activation for its main window and opens every
// modal dialog of its own through execmodal():
//
//   activation act(this, [this] { onactivate(); });
//   ...
//   materialdialog d(this, state);
//   act.execmodal(d);          // the steps run again when d has closed
#pragma once

#include <QObject>
#include <functional>

class QDialog;
class QWidget;

namespace frame::ui {

class activation : public QObject {
  Q_OBJECT
 public:
  activation(QWidget* mainwindow, std::function<void()> steps);

  // Shows `dialog` modally (exec) and runs the steps once it has closed,
  // whatever button closed it. Returns the dialog's result.
  int execmodal(QDialog& dialog);
  // Runs the steps now.
  void activate();
  // How often the steps ran (tests).
  int count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  std::function<void()> steps_;
  bool shown_ = false;
  bool running_ = false;
  int count_ = 0;
};

}  // namespace frame::ui
