// The main window of the free-edge plate calculator, on the plate
// calculators' window (frame/ui/platewindow.h): "General Input" (project,
// identification, basic usage factor, the limit state, the material with
// its yield stress and Young's modulus), "Geometry & Stresses" (the plate
// sketch, l, s, t and Sigx) and the output table " Output (MPa)": one row
// under "Calculation control", " Red slenderness", "SigEx", "Sigcr" and
// "Usage Factor (UF)", and the permissible usage factor under it.
//
// There is no calculate command: leaving a number box, a pick in the
// material list (and every key typed in it) and the limit-state options run
// calcplate(), which checks the case and rewrites the output table. A check
// that stopped shows its result labels blank, marked not computed, and a
// red line under the table saying why; no earlier result is shown as
// current. A whole number too large for its field brings a message naming
// the field's bound and the box shows the stored value again.
#pragma once

#include <memory>
#include <string>

#include "frame/core/recentfiles.h"
#include "frame/ui/platewindow.h"
#include "obrin2/core/state.h"

namespace obrin2::ui {

class obrin2 : public frame::ui::platewindow {
  Q_OBJECT
 public:
  explicit obrin2(std::unique_ptr<frame::settingsstore> recentstore = nullptr);
  ~obrin2() override;

  state& records() { return st_; }
  const state& records() const { return st_; }

  // Checks the case and rewrites the output table.
  void calcplate() override;
  // The case into the boxes and options.
  void showinput() override;

  // The output table's labels.
  QLabel* obu = nullptr;
  QLabel* oslendx = nullptr;
  QLabel* ofex = nullptr;
  QLabel* ofkdx = nullptr;
  QLabel* obuuf = nullptr;
  QLabel* oufpm = nullptr;

 private:
  void buildoutput();
  void boxroad(const std::string& name, frame::road r);

  state st_;
  bool calculating_ = false;
};

}  // namespace obrin2::ui
