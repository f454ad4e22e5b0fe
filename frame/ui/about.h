// The about box of each calculator: a fixed-size modal window with the
// spaced title, the version, the line on what the calculator checks, the
// rule text, a rule and a few lines on the suite, the logo at the left and
// an OK button that Enter and Esc press too. It is centred over the main
// window (over its outer frame, wherever the user moved it; it may stand
// partly off the screen as the main window does).
//
// Help > About of a main window:
//   frame::ui::showabout(this, frame::calculator::halvex, &activation_);
// which shows it through the activation, so the main window's activation
// steps run again when it has closed.
#pragma once

#include <QDialog>

#include "frame/core/calculators.h"

class QLabel;
class QPushButton;

namespace frame::ui {

class activation;

class aboutbox : public QDialog {
  Q_OBJECT
 public:
  // Lays the window out and centres it over `mainwindow`.
  aboutbox(QWidget* mainwindow, frame::calculator c);

  QPushButton* okbutton() const { return cmdAbout_; }
  QLabel* label(const char* name) const;

 private:
  void centreover(const QWidget* mainwindow);
  QPushButton* cmdAbout_ = nullptr;
};

// Shows the about box modally; with an activation, through execmodal.
void showabout(QWidget* mainwindow, frame::calculator c, activation* act);

}  // namespace frame::ui
