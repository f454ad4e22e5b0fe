// Helpers of the window tests (offscreen Qt platform, see guitestmain.cpp).
#pragma once

#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <vector>

#include "frame/ui/warning.h"

namespace korveltest {

// Records every warning instead of showing a message box, while it lives.
class warnings {
 public:
  warnings();
  ~warnings();
  warnings(const warnings&) = delete;
  warnings& operator=(const warnings&) = delete;
  const std::vector<frame::ui::warningrecord>& list() const { return list_; }
  int count() const { return static_cast<int>(list_.size()); }
  QString last() const { return list_.empty() ? QString() : list_.back().text; }
  void clear() { list_.clear(); }

 private:
  std::vector<frame::ui::warningrecord> list_;
};

// What a modal widget showed before a modalcloser closed it.
struct closedmodal {
  QString classname;
  QString title;
  QString text;                    // a message box's text
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;                 // a message box's buttons
};

// Closes every modal widget that appears (a message box by its escape or
// default button, a dialog by reject) and records it. `act`, when given, runs
// on the modal widget first (to type into a dialog, say).
class modalcloser {
 public:
  explicit modalcloser(std::function<void(QWidget*)> act = {});
  ~modalcloser();
  const std::vector<closedmodal>& closed() const { return closed_; }

 private:
  void poll();
  QTimer timer_;
  std::function<void(QWidget*)> act_;
  std::vector<closedmodal> closed_;
};

// A stand-in program at `path`: when run it writes its working folder and
// the number of its arguments into the file `marker` (which appears only
// once complete). Not executable when `executable` is false.
void writeprogram(const QString& path, const QString& marker, bool executable = true);

// Processes events until `done` holds or `ms` milliseconds have passed.
bool waitfor(const std::function<bool()>& done, int ms = 3000);

// Lets queued calls and posted events run.
void settle();

}  // namespace korveltest
