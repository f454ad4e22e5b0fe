// The main window every calculator of the suite stands on. It owns the
// window side of the program's running state (frame::appstate: curfile,
// lastdir, apppath, decimalcomma) and everything the calculators do alike:
//
//   - the start-up order: size and place (1024 x 729.6 pixels outer size,
//     centred), the program folder, the decimal-separator probe and the new
//     case in the calculator's order, its tables, the caption, its last
//     tables; a material table the calculator cannot work without ends the
//     start-up after a message that names the file, and the program ends
//     (takematerialtables, runprogram);
//   - the activation steps: the frames as fractions of the window, the
//     recalculation where the calculator wants it, loading the recent-file
//     menu; the frames are laid out again whenever the window is resized;
//   - the File menu roads (Open, Save, Save As, the recent entries, Exit)
//     with curfile, lastdir, the caption and the recent list;
//   - Print (the frame's print job around the calculator's report, after
//     the recalculation when the case changed since the last one), the
//     launcher entry, Help > Contents, Help > Search and the about box;
//   - every menu command first takes the value typed but not confirmed in
//     the focused input box; when that brings "Input string mismatch " the
//     command does not run (see takependingentry()).
//
// A calculator derives from it, keeps its records (with the appstate) in
// its own state object and describes itself in a calculatordescription:
//
//   class obrin1 : public frame::ui::calculatorwindow {
//    public:
//     explicit obrin1(std::unique_ptr<frame::settingsstore> recent = nullptr)
//         : calculatorwindow(std::move(recent)) {
//       frame::ui::calculatordescription d(frame::calculator::obrin1);
//       d.captionprefix = "OBRIN1:  ";        // after start-up and Open
//       d.savedcaptionprefix = "OBRIN1: ";    // after a save
//       d.filefilter = "*.ob1";
//       d.defaultextension = "ob1";
//       d.aboutcaption = "&About OBRIN1";
//       d.recalconactivate = false;           // Halvex and Wendrix: true
//       d.newcase = [this] { setdefaults(st_, ...); };
//       d.loadtables = [this] {
//         if (!takematerialtables(frame::readneededtables(...))) return;
//         getfyk...; fillmatcombo...; showinput(); calcplate(); };
//       d.readcase = [this](const std::string& p) { readinput(st_, p); };
//       d.writecase = [this](const std::string& p) { writeinput(st_, p); };
//       d.afteropen = [this](int) { redraw sketch; calcplate(); showinput();
//                                   fillmatcombo(); };
//       d.recalculate = [this] { calcplate(); };
//       d.layout = [this] { place fr1, fr2, fr3 from outerwidth/outerheight };
//       d.activated = [this] { test->hide(); };
//       d.printreport = [this](frame::surface& page) { printreport(st_, page, ...); };
//       describe(std::move(d), st_.app);      // first
//       addfilemenu();                        // then the menu bar, in order
//       addprintcommand();
//       addlaunchercommand();
//       addhelpmenu();
//       build the frames and boxes into centralWidget() ...
//       addmateriallist(plate_);              // its material lists (materiallist.h)
//       startup();                            // last
//     }
//    private:
//     obrin1state st_;
//   };
//
// Menus of the calculator's own go between these with addmenu() and
// addcommand() of this class (never frame::ui::addcommand directly), so that
// they take the pending entry too. Modal dialogs of the calculator's own are
// shown with activationsteps().execmodal(dialog), so the activation steps run
// again when they close.
//
// Input boxes: a box road that finds text that is no number calls
// inputbox::refuse() (the "Input string mismatch " warning and the focus
// back), which is how a menu command learns that it must not run.
//
// The file roads, for every calculator:
//   Open       the dialog starts in lastdir; the case is read (readcase:
//              it reads into the records and makes the path curfile, and on
//              any failure raises and leaves the case as it was); then the
//              caption, lastdir = the file's folder, the recent list
//              (addrecent when the path differs from curfile) and afteropen.
//              A missing file gives "can't find file - " and the path, a
//              file that cannot be read or taken "can't read file - ", the
//              path and why; nothing changes then. The material lists
//              given to addmateriallist() then show the case's rows.
//   recent k   the same with the entry's path, promoterecent instead.
//   Save       to curfile without a dialog; for "New File" the dialog (no
//              starting folder), then lastdir and pushrecent.
//   Save As    the dialog in lastdir; pushrecent when the path differs.
//              A failure to write gives "can't save file - " and the path
//              (for a name whose symbolic links lead round in a loop, the
//              reason on a second line: frame::cantsavemessage); curfile,
//              caption, lastdir and the list stay as they were.
//   Exit       closes the window, which ends the program (no question).
// After a write the caption is savedcaptionprefix + curfile, otherwise
// captionprefix + curfile.
#pragma once

#include <QMainWindow>
#include <QSize>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/core/appstate.h"
#include "frame/core/calculators.h"
#include "frame/core/mattable.h"
#include "frame/core/printjob.h"
#include "frame/core/printlayout.h"
#include "frame/core/recentfiles.h"
#include "frame/ui/activation.h"

class QAction;
class QMenu;
class QMenuBar;

namespace frame::ui {

class materiallist;
class recentmenu;

// What a file dialog is asked for.
enum class filedialogkind { open, save, saveas };

// What the base needs to know of one calculator.
struct calculatordescription {
  // Fills the texts that the suite's table holds for `c` (the settings
  // application name, the help folder's program name, the about box's
  // spaced title and description line).
  explicit calculatordescription(frame::calculator c);

  frame::calculator id;
  std::string settingsname;        // application name of the recent-file list ("Halvex", "wendrixS")
  std::string program;             // program name: help folder "<program>-help", default PDF name
  std::string spacedtitle;         // about box title ("H A L V E X")
  std::string description;         // about box description line
  std::string captionprefix;       // caption after start-up and after reading ("HALVEX: ")
  std::string savedcaptionprefix;  // caption after a write ("HALVEX:"); empty: captionprefix
  std::string filefilter;          // file dialog filter ("*.hvx")
  std::string defaultextension;    // appended by the save dialog ("hvx")

  // Menu captions that differ between the calculators.
  std::string launchercaption = "&Korvel-DNV";
  std::string helpsearchcaption = "&Search for Help On ...";
  std::string aboutcaption;  // "&About HALVEX"

  // Start-up and activation differences.
  bool defaultsbeforeprobe = false;  // Wendrix sets its defaults before the probe
  bool recalconactivate = true;      // Halvex and Wendrix recalculate at activation

  // The calculator's procedures. Each may be left empty where it has
  // nothing to do.
  std::function<void()> newcase;     // the new-case defaults (curfile "New File")
  std::function<void()> loadtables;  // start-up after the defaults: tables, lookups, first results
  std::function<void()> lasttables;  // start-up after the caption (Halvex, Wendrix: profile tables)
  std::function<void(const std::string& path)> readcase;   // raises on failure, case unchanged
  std::function<void(const std::string& path)> writecase;  // raises on failure, curfile unchanged
  std::function<void(int recentk)> afteropen;  // after a read: 0 for Open, k for entry k
  std::function<void()> recalculate;           // the whole recalculation with its echo
  std::function<void()> layout;                // frames as fractions of the outer size
  std::function<void()> activated;             // activation after the layout (hide the probe...)
  std::function<void(frame::surface& page)> printreport;  // one copy of the report
};

class calculatorwindow : public QMainWindow, public frame::mainwindow {
  Q_OBJECT
 public:
  // The recent list lives in `recentstore` (the user's settings under the
  // calculator's application name when not given).
  explicit calculatorwindow(std::unique_ptr<frame::settingsstore> recentstore = nullptr);
  ~calculatorwindow() override;

  const calculatordescription& describedas() const { return d_; }
  frame::ui::activation& activationsteps() { return *act_; }
  recentmenu* recent() const { return recent_; }

  // Takes the page measurement owed since the start-up (see
  // pagemeasurement()) now; Print does so first.
  void takepagemeasurement();

  // The menu commands (each takes the pending entry first).
  void fileopen();
  void filesave();
  void filesaveas();
  void openrecent(int k, const std::string& path);
  void printcase();
  void startlauncher();

  // The last step of main(): shows the window and runs the program until
  // it ends. A start-up that ended (a material table the calculator cannot
  // work without, see takematerialtables) shows nothing and returns 1.
  int runprogram();
  // True when the start-up ended after its message: the window is not to
  // be shown.
  bool startended() const { return startended_; }

  // Takes the value typed but not confirmed in the focused input box (its
  // leave road runs). False when the road refused the text as no number:
  // the command that asked must not run.
  bool takependingentry();

  // The case is no longer the file's: curfile "New File" and the caption,
  // so that Save asks for a name (a case taken from elsewhere, such as a
  // batch record).
  void becomenewfile();

  // The caption: prefix + curfile.
  void setcaption(const std::string& prefix);

  // Asks for a file name: the Open or Save dialog with the calculator's
  // filter, starting in `folder` ("" for none); "" when cancelled.
  // Replaceable for tests.
  std::function<std::string(filedialogkind, const std::string& folder)> filedialog;
  // Runs the print job with the report procedure. Replaceable for tests.
  std::function<void(const frame::reportprocedure&)> printer;
  // The report's date (the system's short form) and time, now. Replaceable
  // for tests.
  std::function<void(std::string& date, int& hour, int& minute)> clock;

  QMenu* mnufile = nullptr;
  QMenu* mnuhelp = nullptr;

 protected:
  // First in the calculator's constructor: its description and the running
  // state it keeps (bound here, used from startup() on).
  void describe(calculatordescription d, frame::appstate& app);

  // The menu bar, in the calculator's order. File: Open, Save, Save As, the
  // recent entries, Exit. Print: "&Print" on the bar. The launcher entry on
  // the bar. Help: Contents, Search, About.
  QMenu* addfilemenu();
  QAction* addprintcommand();
  QAction* addlaunchercommand();
  QMenu* addhelpmenu();
  // The calculator's own menus and commands, guarded by the pending entry.
  QMenu* addmenu(const char* name, const QString& caption);
  QAction* addcommand(QMenu* menu, const char* name, const QString& caption, std::function<void()> handler);
  QAction* addcommand(const char* name, const QString& caption, std::function<void()> handler);

  // A material list of the window (frame/ui/materiallist.h). After every
  // read of a case (Open, a recent pick), once afteropen has run, each list
  // shows the case's row and its yield box is enabled and bold for the
  // user-typed row only, so every yield box follows the case read.
  void addmateriallist(materiallist* list);

  // Last in the calculator's constructor: the start-up order.
  void startup();

  // The page measurement of the new-case defaults on the default printer
  // (measuredefaultprinter), for the calculator's setdefaults. Asking the
  // system for its default printer is slow, and only a report reads the
  // page: the measurement of the start-up is owed until the first results
  // have been painted, then taken; Print takes it first should it still be
  // owed. Once started, it measures at once.
  std::function<void(frame::printlayout&)> pagemeasurement();

  // In the calculator's loadtables, once its material tables are read
  // (frame::readneededtables): shows their warnings; when a table cannot be
  // used, shows the refusal, which names the file and why, and ends the
  // start-up in order: nothing more of it runs, startended() becomes true
  // and runprogram() ends the program. False then, and the calculator's
  // loadtables stops.
  bool takematerialtables(const frame::neededtables& tables);

  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  std::function<void()> guarded(std::function<void()> handler);
  void layout();
  void onactivate();
  void fitstartsize();
  void opentaken(const std::string& path, int recentk);
  bool save(const std::string& path);
  std::string choosefile(filedialogkind kind, const std::string& folder);

  calculatordescription d_{frame::calculator::halvex};
  frame::appstate* app_ = nullptr;
  std::unique_ptr<frame::settingsstore> store_;
  std::unique_ptr<frame::ui::activation> act_;
  recentmenu* recent_ = nullptr;
  std::vector<materiallist*> lists_;
  bool started_ = false;
  bool startended_ = false;
  bool startsizepending_ = false;
  frame::printlayout* pageowed_ = nullptr;  // the layout whose measurement is owed
};

}  // namespace frame::ui
