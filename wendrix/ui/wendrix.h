// The main window of the girder calculator: "General Input" (project,
// identification, basic usage factor, the plate and girder materials, E,
// the profile caption and the girder-end tab with the factor options),
// "Geometry & stresses" (the arrangement and load sketches with their
// boxes) and the result picture, under the menus File, Girder profile,
// Print, Korvel-DNV and Help.
//
// There is no calculate command: leaving an input box, a material, an
// option, the tab, a profile dialog edit, opening a case and the window's
// activation run calcall(), which recalculates the case, writes every
// input back into its box (showinput) and redraws the result picture.
//
// The start-up order, the activation, the file roads, Print, the launcher,
// Help and About are the calculator shell's (frame/ui/calculatorwindow.h);
// this window describes itself to it and adds the girder profile menu.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "frame/core/recentfiles.h"
#include "frame/ui/calculatorwindow.h"
#include "profiles/ui/windowcontrols.h"
#include "wendrix/core/inputs.h"
#include "wendrix/core/state.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace frame::ui {
class inputbox;
class materiallist;
class picturebox;
class tabcontrol;
}  // namespace frame::ui

namespace wendrix::ui {

class wendrix : public frame::ui::calculatorwindow, public profiles::ui::windowcontrols {
  Q_OBJECT
 public:
  explicit wendrix(std::unique_ptr<frame::settingsstore> recentstore = nullptr);
  ~wendrix() override;

  state& records() { return st_; }
  const state& records() const { return st_; }

  void calcall();
  void showinput();
  void redrawloads();
  void showprofilecaption();
  void openprofile(std::int16_t type);

  frame::ui::inputbox* input(box b) const { return boxes_[static_cast<std::size_t>(b)]; }
  // The box of a control name ("isigx1"); null when the name is no box.
  frame::ui::inputbox* input(const char* name) const;

  // Controls by their names in the design (beside the shared ones of
  // profiles/ui/windowcontrols.h).
  QGroupBox* fr12 = nullptr;
  QLabel* test = nullptr;
  QComboBox* cbofykp = nullptr;
  QComboBox* cbofyks = nullptr;

 private:
  void describeself();
  void buildmenus();
  void buildgeneral();
  void buildgeometry();
  void buildstresses();
  void connectboxes();
  void layoutframes();
  void loadtables();
  void afteropen(int recentk);
  void boxroad(box b, road r);
  void option(QRadioButton* button);
  void tabclicked(int index);
  QWidget* control(const std::string& name) const;

  state st_;
  frame::ui::materiallist* platelist_ = nullptr;
  frame::ui::materiallist* girderlist_ = nullptr;
  std::array<frame::ui::inputbox*, boxcount> boxes_{};
  bool calculating_ = false;
};

}  // namespace wendrix::ui
