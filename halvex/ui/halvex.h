// The main window of the stiffened-panel calculator: the case inputs in two
// frames ("General Input"; "Geometry & Stresses" with the plate-field and
// load sketches), the stiffener-end tab, the result picture and the menus.
//
// There is no calculate command: leaving an input box, an option, the tab,
// a profile or material dialog and the activation of the window run
// calcall(), which recalculates the case, shows the chain's warnings one
// message box each, writes every input back into its box (showinput) and
// redraws the result picture pic31, also after a numerical fault, so the
// red line saying the calculation was not made replaces the results.
//
// Other windows of the program (the profile and material dialogs, the
// batch window) work on records() and use the public procedures below to
// show what they changed:
//   calcall()            recalculate and show everything
//   showinput()          the input echo alone
//   redrawloads()        the load sketch pic22
//   redrawplatefield()   the plate-field sketch Pic21
//   redrawresults()      the result picture pic31 from the records as they are
//   showprofilecaption() the profile caption stiffprof
// and open their modal dialogs through activationsteps().execmodal(d), so
// that the layout and the recalculation run again when the dialog closes.
//
// The start-up order, the activation, the file roads, Print, the launcher,
// Help and About are the calculator shell's (frame/ui/calculatorwindow.h);
// this window describes itself to it and adds the Material, Stiffener
// profile and Database entries.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "frame/core/recentfiles.h"
#include "frame/ui/calculatorwindow.h"
#include "profiles/ui/windowcontrols.h"
#include "halvex/core/inputs.h"
#include "halvex/core/state.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace frame::ui {
class inputbox;
class picturebox;
class recentmenu;
class tabcontrol;
}  // namespace frame::ui

namespace halvex::ui {

// What a file dialog is asked for.
using filedialogkind = frame::ui::filedialogkind;

class halvex : public frame::ui::calculatorwindow, public profiles::ui::windowcontrols {
  Q_OBJECT
 public:
  // The start-up: size and place, the program folder, the decimal-separator
  // probe, the new case, the tables and lookups, the caption. The recent
  // list lives in `recentstore` (the user's settings when not given).
  explicit halvex(std::unique_ptr<frame::settingsstore> recentstore = nullptr);
  ~halvex() override;

  // The records of the program.
  state& records() { return st_; }
  const state& records() const { return st_; }

  void calcall();
  void showinput();
  void redrawloads();
  void redrawplatefield();
  void redrawresults();
  void showprofilecaption();

  // The menu command of the batch window (the file commands, Print and the
  // launcher are the shell's: fileopen, filesave, filesaveas, openrecent,
  // printcase, startlauncher).
  void opendatabase();

  frame::ui::inputbox* input(box b) const { return boxes_[static_cast<std::size_t>(b)]; }

  // Controls by their names in the design (beside the shared ones of
  // profiles/ui/windowcontrols.h).
  frame::ui::picturebox* picsnco = nullptr;
  QPushButton* Command2 = nullptr;
  QRadioButton* opuls = nullptr;
  QRadioButton* opsls = nullptr;
  QRadioButton* ltrec_yes = nullptr;
  QRadioButton* ltrec_no = nullptr;

 private:
  void build();
  void buildmenus();
  void buildgeneral();
  void buildgeometry();
  void buildstresses();
  void connectboxes();
  void layoutframes();
  void boxroad(box b, road r);
  void option(QRadioButton* button);
  void tabclicked(int index);
  void afteropen();
  QWidget* control(const std::string& name) const;
  void openmaterial();
  void openprofile(std::int16_t type);

  state st_;
  std::array<frame::ui::inputbox*, boxcount> boxes_{};
  bool calculating_ = false;
};

}  // namespace halvex::ui
