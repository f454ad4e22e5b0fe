/*
 * Carries what the calculators' main windows share: start-up, menus, file commands, printing and
 * the reaction to activation, with the calculator's own part supplied as functions in d_. describe
 * comes first, since the menus, startup and the file commands read d_ and app_; then startup fills
 * the case and runprogram shows the window. The first show leads through act_ to onactivate, which
 * settles the size, lays out and recalculates where asked. The file, print and launcher commands
 * first take the entry still being typed and stop if it is refused. Opening and saving meet in
 * opentaken and save, which report failures themselves.
 */
#include "frame/ui/calculatorwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <exception>

#include "frame/core/casereader.h"
#include "frame/core/convnum.h"
#include "frame/core/fileio.h"
#include "frame/core/mattable.h"
#include "frame/core/startfolder.h"
#include "frame/ui/about.h"
#include "frame/ui/application.h"
#include "frame/ui/help.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/materiallist.h"
#include "frame/ui/printing.h"
#include "frame/ui/programs.h"
#include "frame/ui/recentmenu.h"
#include "frame/ui/textfit.h"
#include "frame/ui/twips.h"
#include "frame/ui/warning.h"

namespace frame::ui {

namespace {

// The folder of a file: where the next file dialog starts.
std::string folderof(const std::string& path) {
  return QFileInfo(qs(path)).absolutePath().toStdString();
}

// An empty function is skipped, so a calculator may leave out the steps of its description that
// are called through here.
void run(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace

calculatordescription::calculatordescription(frame::calculator c) : id(c) {
  const frame::calculatorinfo& info = frame::calculatordata(c);
  settingsname = info.settingsname;
  program = info.program;
  spacedtitle = info.spacedtitle;
  description = info.description;
}

// recentstore may be null: addfilemenu then uses the user's settings. The activation is made here
// but runs onactivate only after the first show, which leaves time for describe and startup.
calculatorwindow::calculatorwindow(std::unique_ptr<frame::settingsstore> recentstore)
    : store_(std::move(recentstore)) {
  setCentralWidget(new QWidget(this));
  centralWidget()->setObjectName("client");
  act_ = std::make_unique<frame::ui::activation>(this, [this] { onactivate(); });
}

calculatorwindow::~calculatorwindow() = default;

// app is kept by address and must outlive the window's use of it. filedialog, printer and clock
// are assigned anew here, so a replacement set before this call is lost.
void calculatorwindow::describe(calculatordescription d, frame::appstate& app) {
  d_ = std::move(d);
  app_ = &app;
  filedialog = [this](filedialogkind kind, const std::string& folder) { return choosefile(kind, folder); };
  printer = [this](const frame::reportprocedure& report) {
    QString pdf = QDir::home().filePath(qs(d_.program) + ".pdf");
    // A named case prints beside its file: /home/a/deck.v2.dat gives /home/a/deck.v2.pdf, as
    // completeBaseName drops only the last suffix. A case without a file goes to the home folder
    // under the program's name.
    if (app_->curfile != frame::newfilename) {
      const QFileInfo fi(qs(app_->curfile));
      pdf = fi.dir().filePath(fi.completeBaseName() + ".pdf");
    }
    frame::ui::printjob(this, report, pdf);
  };
  clock = [](std::string& date, int& hour, int& minute) {
    const QDateTime now = QDateTime::currentDateTime();
    date = ss(QLocale().toString(now.date(), QLocale::ShortFormat));
    hour = now.time().hour();
    minute = now.time().minute();
  };
}

// ---------------------------------------------------------------- menus

std::function<void()> calculatorwindow::guarded(std::function<void()> handler) {
  // The handler runs only when the pending entry was not refused, so a menu command does not work
  // on a case that lacks what the user has just typed.
  return [this, h = std::move(handler)] {
    if (!takependingentry()) return;
    if (h) h();
  };
}

QMenu* calculatorwindow::addmenu(const char* name, const QString& caption) {
  return frame::ui::addmenu(menuBar(), name, caption);
}

QAction* calculatorwindow::addcommand(QMenu* menu, const char* name, const QString& caption,
                                      std::function<void()> handler) {
  return frame::ui::addcommand(menu, name, caption, guarded(std::move(handler)));
}

QAction* calculatorwindow::addcommand(const char* name, const QString& caption, std::function<void()> handler) {
  return frame::ui::addcommand(menuBar(), name, caption, guarded(std::move(handler)));
}

QMenu* calculatorwindow::addfilemenu() {
  mnufile = addmenu("mnufile", "&File");
  // The roads take the pending entry themselves (they are public commands).
  frame::ui::addcommand(mnufile, "mnuopen", "&Open", [this] { fileopen(); });
  frame::ui::addcommand(mnufile, "mnusave", "&Save", [this] { filesave(); });
  frame::ui::addcommand(mnufile, "mnusaveas", "Save &As", [this] { filesaveas(); });
  QAction* spacer = frame::ui::addseparator(mnufile, "spacer");
  // Exit ends the program without a question: nothing typed matters then.
  frame::ui::addcommand(mnufile, "mnuexit", "&Exit", [this] { close(); });
  // store_ is handed over to the menu and is null afterwards. Without one, the settings are found
  // by d_.settingsname, so describe must have run. The spacer is passed along as the menu's
  // reference point for the recent entries.
  recent_ = new frame::ui::recentmenu(mnufile, spacer,
                                      store_ ? std::move(store_) : frame::ui::usersettings(d_.settingsname), this);
  // k is the picked entry's number; it travels to opentaken, where 0 stands for a file chosen in
  // the dialog instead.
  recent_->onpick([this](int k, const std::string& path) { openrecent(k, path); });
  return mnufile;
}

QAction* calculatorwindow::addprintcommand() {
  return frame::ui::addcommand(menuBar(), "mnuprint", "&Print", [this] { printcase(); });
}

QAction* calculatorwindow::addlaunchercommand() {
  return frame::ui::addcommand(menuBar(), "mnukorvel", qs(d_.launchercaption), [this] { startlauncher(); });
}

QMenu* calculatorwindow::addhelpmenu() {
  mnuhelp = addmenu("mnuhelp", "&Help");
  addcommand(mnuhelp, "mnuhelpcont", "&Contents", [this] { frame::ui::helpcontents(this, app_->apppath, d_.id); });
  addcommand(mnuhelp, "mnuhelpsearch", qs(d_.helpsearchcaption),
             [this] { frame::ui::helpsearch(this, app_->apppath, d_.id); });
  frame::ui::addseparator(mnuhelp, "line");
  addcommand(mnuhelp, "mnuabout", qs(d_.aboutcaption), [this] { frame::ui::showabout(this, d_.id, act_.get()); });
  return mnuhelp;
}

bool calculatorwindow::takependingentry() { return frame::ui::takepending(this) != pendingentry::refused; }

// ---------------------------------------------------------------- start-up and activation

void calculatorwindow::startup() {
  setObjectName(qs(d_.program));
  // The window has no frame yet, so this size is provisional; startsizepending_ makes fitstartsize
  // repeat the step once the frame's margins are known.
  frame::ui::sizeandcentre(this);
  startsizepending_ = true;
  frame::ui::startstate(*app_, this);
  if (d_.defaultsbeforeprobe) {
    run(d_.newcase);
    frame::checkdecsep(*app_);
  } else {
    frame::checkdecsep(*app_);
    run(d_.newcase);
  }
  run(d_.loadtables);
  // Set by takematerialtables when the tables are refused. started_ then stays false, so resizes
  // lay nothing out, and runprogram returns 1 without showing the window.
  if (startended_) return;
  setcaption(d_.captionprefix);
  run(d_.lasttables);
  fittexts(centralWidget());
  started_ = true;
}

// Warnings are shown even when the tables are usable; only unusable ones add the refusal and end
// the start.
bool calculatorwindow::takematerialtables(const frame::neededtables& tables) {
  for (const std::string& m : tables.warnings) frame::ui::warn(this, m);
  if (tables.usable()) return true;
  frame::ui::warn(this, tables.refusal);
  startended_ = true;
  return false;
}

// Gives a function that measures at once when the window has started, but during start-up only
// notes the layout's address, so that asking the printer does not delay the first show. The layout
// must therefore stay alive until takepagemeasurement has run.
std::function<void(frame::printlayout&)> calculatorwindow::pagemeasurement() {
  return [this](frame::printlayout& layout) {
    if (started_) {
      frame::ui::measuredefaultprinter(layout);
      return;
    }
    pageowed_ = &layout;
  };
}

void calculatorwindow::takepagemeasurement() {
  if (pageowed_ == nullptr) return;
  frame::printlayout* layout = pageowed_;
  // Cleared before measuring, so a call that arrives meanwhile, or a second queued timer, finds
  // nothing owed and returns.
  pageowed_ = nullptr;
  frame::ui::measuredefaultprinter(*layout);
}

bool calculatorwindow::event(QEvent* e) {
  const bool done = QMainWindow::event(e);
  // The window has painted what its first activation showed: the page
  // measurement owed since the start-up follows, after what is queued.
  if (e->type() == QEvent::UpdateRequest && pageowed_ != nullptr && act_ != nullptr && act_->count() > 0) {
    QTimer::singleShot(0, this, [this] { takepagemeasurement(); });
  }
  return done;
}

int calculatorwindow::runprogram() {
  if (startended_) return 1;
  show();
  return QApplication::exec();
}

void calculatorwindow::layout() {
  run(d_.layout);
  // The frames' sizes follow the window: every text fitted to its place.
  fittexts(centralWidget());
}

// The size is settled first because the layout depends on it. recent_ is null in a window that has
// no file menu.
void calculatorwindow::onactivate() {
  fitstartsize();
  layout();
  run(d_.activated);
  if (d_.recalconactivate) run(d_.recalculate);
  if (recent_ != nullptr) recent_->loadrecent();
}

void calculatorwindow::fitstartsize() {
  // The start-up size is the outer size; the frame is known only once the
  // window manager has framed the shown window.
  if (!startsizepending_ || !isVisible()) return;
  const QSize margins = frameGeometry().size() - geometry().size();
  // Equal outer and inner sizes mean the frame is not known yet. The flag stays set, and moveEvent
  // tries again when the window is next moved.
  if (margins.isNull()) return;
  // Cleared before sizing, since sizing can move the window and moveEvent would otherwise come
  // back here.
  startsizepending_ = false;
  frame::ui::sizeandcentre(this);
}

void calculatorwindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // Resizes during startup are ignored, as the case and its tables may not be loaded yet; the
  // first activation lays the window out.
  if (started_) layout();
}

void calculatorwindow::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  if (started_ && startsizepending_) {
    fitstartsize();
    // A cleared flag means this very move brought the frame's margins, so the layout is repeated
    // for the corrected size.
    if (!startsizepending_) layout();
  }
}

void calculatorwindow::closeEvent(QCloseEvent* e) {
  // Closing the main window ends the program: the help viewer goes too.
  if (QWidget* v = frame::ui::openhelpviewer()) v->close();
  e->accept();
}

// ---------------------------------------------------------------- files

void calculatorwindow::setcaption(const std::string& prefix) { setWindowTitle(qs(prefix + app_->curfile)); }

// The new name is also a marker: filesave then asks for a path, and printing falls back to the
// home folder. The caption is set after it because it shows curfile.
void calculatorwindow::becomenewfile() {
  app_->curfile = frame::newfilename;
  setcaption(d_.captionprefix);
}

// Returns an empty string when the dialog is cancelled, which the callers take as no choice. An
// empty folder leaves the starting place to Qt.
std::string calculatorwindow::choosefile(filedialogkind kind, const std::string& folder) {
  QFileDialog d(this);
  d.setNameFilter(qs(d_.filefilter));
  d.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!folder.empty()) d.setDirectory(qs(folder));
  if (kind == filedialogkind::open) {
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
  } else {
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(qs(d_.defaultextension));
  }
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return ss(QDir::toNativeSeparators(d.selectedFiles().first()));
}

void calculatorwindow::fileopen() {
  if (!takependingentry()) return;
  const std::string path = filedialog(filedialogkind::open, app_->lastdir);
  if (!path.empty()) opentaken(path, 0);
}

void calculatorwindow::openrecent(int k, const std::string& path) {
  if (!takependingentry()) return;
  opentaken(path, k);
}

void calculatorwindow::opentaken(const std::string& path, int recentk) {
  // Compared before reading, because readcase is expected to set curfile: nothing here does, yet
  // the caption below shows it. The comparison is by text, so another spelling of the same path
  // counts as another file.
  const bool same = path == app_->curfile;
  try {
    if (d_.readcase) d_.readcase(path);
  } catch (const frame::fileerror& e) {
    if (e.what_kind() == frame::fileerror::kind::notfound) {
      frame::ui::warn(this, frame::cantfindfile + path);
    } else {
      frame::ui::warn(this, frame::cantreadfile + path + "\n" + e.what());
    }
    // A failed read leaves the caption, the last folder and the recent list as they were.
    return;
  } catch (const std::exception& e) {
    frame::ui::warn(this, e.what());
    return;
  }
  setcaption(d_.captionprefix);
  app_->lastdir = folderof(path);
  if (!same) {
    // A path from the dialog is added to the recent list, while a picked entry is moved up from
    // its place recentk. Reopening the current file changes nothing there.
    if (recentk == 0) {
      recent_->addrecent(path);
    } else {
      recent_->promoterecent(path, recentk);
    }
    recent_->loadrecent();
  }
  if (d_.afteropen) d_.afteropen(recentk);
  // The lists are refreshed last, so they also show what afteropen has changed.
  for (materiallist* l : lists_) {
    l->showrow();
    l->showstate();
  }
}

// Only the pointer is kept; the list must stay alive for as long as cases can be opened.
void calculatorwindow::addmateriallist(materiallist* list) { lists_.push_back(list); }

// Reports a failure itself and returns false, so that callers leave the last folder and the recent
// list untouched.
bool calculatorwindow::save(const std::string& path) {
  try {
    if (d_.writecase) d_.writecase(path);
  } catch (const std::exception& e) {
    frame::ui::warn(this, frame::cantsavemessage(path, e));
    return false;
  }
  setcaption(d_.savedcaptionprefix.empty() ? d_.captionprefix : d_.savedcaptionprefix);
  return true;
}

void calculatorwindow::filesave() {
  if (!takependingentry()) return;
  if (app_->curfile != frame::newfilename) {
    save(app_->curfile);
    return;
  }
  const std::string path = filedialog(filedialogkind::save, "");
  if (path.empty() || !save(path)) return;
  app_->lastdir = folderof(path);
  recent_->pushrecent(path);
  recent_->loadrecent();
}

void calculatorwindow::filesaveas() {
  if (!takependingentry()) return;
  const std::string path = filedialog(filedialogkind::saveas, app_->lastdir);
  if (path.empty()) return;
  // Taken before saving, since writecase may change curfile and the test would then hold for a new
  // name too.
  const bool same = path == app_->curfile;
  if (!save(path)) return;
  app_->lastdir = folderof(path);
  if (!same) {
    recent_->pushrecent(path);
    recent_->loadrecent();
  }
}

// ---------------------------------------------------------------- other commands

void calculatorwindow::printcase() {
  if (!takependingentry()) return;
  if (!d_.printreport) return;
  // The report prints the results of the case as stored, never those of a
  // case before a value no recalculation has seen.
  if (app_->changes.owed()) run(d_.recalculate);
  // A measurement still owed from start-up is made now, so the report is not laid out on an
  // unmeasured page.
  takepagemeasurement();
  printer([this](frame::surface& page) { d_.printreport(page); });
}

void calculatorwindow::startlauncher() {
  if (!takependingentry()) return;
  // The calculator closes only if the launcher was started; otherwise the window stays open with
  // its case.
  if (frame::ui::startprogram(this, app_->apppath, frame::launcherprogram)) close();
}

}  // namespace frame::ui
