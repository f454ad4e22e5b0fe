// The main window of the four-edge plate calculator, on the plate window
// the two plate calculators share (frame/ui/platewindow.h): "General
// Input", "Geometry & Stresses" with the plate sketch, l, s, t, the four
// normal stresses, Tau and p, and the output table "Output (MPa)" with the
// stress control, the buckling check of the chosen limit state and the
// lateral pressure check.
//
// There is no calculate command: leaving a number box, a pick in the
// material list and the limit-state options run calcplate(), which checks
// the case and rewrites the output labels (a usage factor above its
// permissible value on red, else on white). A calculation that stopped
// leaves every result label blank on light red with a red line under the
// table saying why; no earlier result is shown as current. Leaving one of
// the four normal-stress boxes redraws the sketch first.
#pragma once

#include <memory>
#include <string>

#include "frame/core/recentfiles.h"
#include "frame/ui/platewindow.h"
#include "obrin1/core/inputs.h"
#include "obrin1/core/plate.h"

namespace obrin1::ui {

class obrin1 : public frame::ui::platewindow {
  Q_OBJECT
 public:
  explicit obrin1(std::unique_ptr<frame::settingsstore> recentstore = nullptr);
  ~obrin1() override;

  state& records() { return st_; }
  const state& records() const { return st_; }

  // Checks the case and rewrites the output labels.
  void calcplate() override;
  // The case into the boxes and options.
  void showinput() override;

 private:
  void buildstresses();
  void buildoutput();
  void boxroad(const std::string& name, frame::road r);

  state st_;
  bool calculating_ = false;
};

}  // namespace obrin1::ui
