// The main window of the free-edge plate calculator, on the suite's
// calculator shell: "General Input" (project, identification, basic usage
// factor, the limit state, the material with its yield stress and Young's
// modulus), "Geometry & Stresses" (the plate sketch, l, s, t and Sigx) and
// the output table " Output (MPa)".
//
// There is no calculate command: leaving a number box, a pick in the
// material list (and every key typed in it) and the limit-state options run
// calcplate(), which checks the case and rewrites the output table. A check
// that stopped shows "--" on grey in every result label and a red line
// under the table saying why; no earlier result is shown as current.
#pragma once

#include <QLabel>
#include <memory>
#include <string>
#include <string_view>

#include "frame/core/boxtable.h"
#include "frame/core/recentfiles.h"
#include "frame/ui/calculatorwindow.h"
#include "obrin2/core/state.h"

class QComboBox;
class QGroupBox;
class QRadioButton;

namespace frame::ui {
class inputbox;
class materiallist;
class picturebox;
}  // namespace frame::ui

namespace obrin2::ui {

class obrin2 : public frame::ui::calculatorwindow {
  Q_OBJECT
 public:
  explicit obrin2(std::unique_ptr<frame::settingsstore> recentstore = nullptr);
  ~obrin2() override;

  state& records() { return st_; }
  const state& records() const { return st_; }

  // Checks the case and rewrites the output table.
  void calcplate();
  // The case into the boxes and options.
  void showinput();
  // The material list from the table, the row of the case selected (which
  // runs its pick) and the yield stress in its box.
  void fillmatcombo();

  frame::ui::inputbox* input(std::string_view name) const;

  // The frame sizes of the last layout, in twips.
  std::int16_t fr1w = 0, fr1h = 0, fr2w = 0, fr2h = 0, fr3w = 0;

  // Controls by their names in the design.
  QGroupBox* fr1 = nullptr;
  QGroupBox* fr2 = nullptr;
  QGroupBox* fr3 = nullptr;
  QGroupBox* fr11 = nullptr;
  QGroupBox* fr21 = nullptr;
  QGroupBox* fr22 = nullptr;
  QWidget* pic1 = nullptr;
  QWidget* pic2 = nullptr;
  frame::ui::picturebox* pic22 = nullptr;
  QRadioButton* opf = nullptr;
  QRadioButton* opg = nullptr;
  QComboBox* cbofyk = nullptr;
  QLabel* test = nullptr;
  QLabel* obu = nullptr;
  QLabel* oslendx = nullptr;
  QLabel* ofex = nullptr;
  QLabel* ofkdx = nullptr;
  QLabel* obuuf = nullptr;
  QLabel* oufpm = nullptr;
  QLabel* owhy = nullptr;  // why the check was not made

 private:
  enum class holder;
  void build();
  void addboxes(holder in, QWidget* parent);
  void buildgeneral();
  void buildgeometry();
  void buildoutput();
  void connectboxes();
  void layoutframes();
  void boxroad(const std::string& name, frame::road r);
  QWidget* control(const std::string& name) const;

  state st_;
  frame::ui::materiallist* plate_ = nullptr;
  bool calculating_ = false;
};

}  // namespace obrin2::ui
