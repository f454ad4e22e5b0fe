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
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "frame/core/appstate.h"
#include "frame/core/printjob.h"
#include "frame/core/recentfiles.h"
#include "frame/ui/activation.h"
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
enum class filedialogkind { open, save, saveas };

class halvex : public QMainWindow, public frame::mainwindow {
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
  frame::ui::activation& activationsteps() { return *act_; }

  // The menu commands.
  void fileopen();
  void filesave();
  void filesaveas();
  void openrecent(int k, const std::string& path);
  void printcase();
  void opendatabase();
  void startlauncher();

  // Asks for a file name: the Open or Save dialog for *.hvx starting in
  // `folder` ("" for none); "" when cancelled. Replaceable for tests.
  std::function<std::string(filedialogkind, const std::string& folder)> filedialog;
  // Runs the print job with the report procedure. Replaceable for tests.
  std::function<void(const frame::reportprocedure&)> printer;
  // The report's date and time, now. Replaceable for tests.
  std::function<void(std::string& date, int& hour, int& minute)> clock;

  frame::ui::inputbox* input(box b) const { return boxes_[static_cast<std::size_t>(b)]; }
  frame::ui::recentmenu* recent() const { return recent_; }

  // Controls by their names in the design.
  QGroupBox* fr1 = nullptr;
  QGroupBox* fr2 = nullptr;
  QGroupBox* fr3 = nullptr;
  QGroupBox* fr21 = nullptr;
  QGroupBox* fr22 = nullptr;
  QWidget* pic1 = nullptr;
  QWidget* pic2 = nullptr;
  frame::ui::picturebox* Pic21 = nullptr;
  frame::ui::picturebox* pic22 = nullptr;
  frame::ui::picturebox* pic31 = nullptr;
  frame::ui::picturebox* picsnco = nullptr;
  QPushButton* Command2 = nullptr;
  QLabel* stiffprof = nullptr;
  QRadioButton* opuls = nullptr;
  QRadioButton* opsls = nullptr;
  QRadioButton* optcontyes = nullptr;
  QRadioButton* optcontno = nullptr;
  QRadioButton* optsnipedyes = nullptr;
  QRadioButton* optsnipedno = nullptr;
  QRadioButton* ltrec_yes = nullptr;
  QRadioButton* ltrec_no = nullptr;
  frame::ui::tabcontrol* sstabcont = nullptr;
  QMenu* mnufile = nullptr;
  QMenu* mnustiff = nullptr;
  QMenu* mnuhelp = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void build();
  void buildmenus();
  void buildgeneral();
  void buildgeometry();
  void buildstresses();
  void connectboxes();
  void onactivate();
  void layoutframes();
  void boxroad(box b, road r);
  void option(QRadioButton* button);
  void tabclicked(int index);
  void opentaken(const std::string& path, int recentk);
  bool save(const std::string& path);
  void setcaption(const char* prefix);
  QWidget* control(const std::string& name) const;
  void openmaterial();
  void openprofile(std::int16_t type);
  std::string choosefile(filedialogkind kind, const std::string& folder);

  state st_;
  std::unique_ptr<frame::ui::activation> act_;
  frame::ui::recentmenu* recent_ = nullptr;
  std::array<frame::ui::inputbox*, boxcount> boxes_{};
  bool calculating_ = false;
};

}  // namespace halvex::ui
