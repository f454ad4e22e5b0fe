/*
 * Builds and runs the calculator window around one case record, st_. The constructor hands the
 * shell a set of callbacks, builds the controls and registers the input boxes in boxes_, which the
 * rest of the code reaches through input(). User actions store their value in st_ and then go
 * through calcall(), which recalculates, echoes the record back into the controls and redraws the
 * result picture. The drawing callbacks that depend on the case read st_ when they run, so a
 * redraw is enough to show new values. Controls must exist before connectboxes() wires them, and
 * startup() comes last.
 */
#include "wendrix/ui/wendrix.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>

#include "frame/core/calculators.h"
#include "frame/core/convnum.h"
#include "frame/core/numerics.h"
#include "frame/ui/application.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/materiallist.h"
#include "frame/ui/picturebox.h"
#include "frame/ui/printing.h"
#include "frame/ui/textfit.h"
#include "frame/ui/twips.h"
#include "frame/ui/warning.h"
#include "girderchecks/core/showresults.h"
#include "profiles/ui/profiledialog.h"
#include "wendrix/core/casefile.h"
#include "wendrix/core/report.h"
#include "wendrix/core/sketches.h"

namespace wendrix::ui {

namespace {

using frame::ui::addlabel;
using frame::ui::place;
using frame::ui::qs;

constexpr auto me = frame::calculator::wendrix;

using frame::ui::whole;

// The fonts of the sketch pictures and of the result picture.
const frame::fontspec sketchfont{"Tahoma", 9};

const frame::fontspec resultfont{"MS Sans Serif", 8};

}  // namespace

// The order matters: addframes() comes before the build methods that use fr1 and fr2 as parents,
// buildgeometry() creates the pic2 that buildstresses() fills, and connectboxes() needs the
// finished boxes_ table. The test label must exist before startup(), because the activated
// callback hides it.
wendrix::wendrix(std::unique_ptr<frame::settingsstore> recentstore)
    : calculatorwindow(std::move(recentstore)) {
  setObjectName("wendrix");
  describeself();
  addfilemenu();
  buildmenus();
  addprintcommand();
  addlaunchercommand();
  addhelpmenu();
  QWidget* client = centralWidget();
  // The result frame starts at 7114, where the upper frames end, and its picture covers 250 to
  // 2754 of the 2845 height. layoutframes() later replaces these with shares of the window size.
  addframes(client,
            {.geometrycaption = "Geometry  && stresses", .frameheight = 7114, .resulttop = 7114,
             .resultheight = 2845, .picturetop = 250, .pictureheight = 2504, .resultfont = resultfont},
            [this](frame::surface& s, double& y) { girderchecks::showresults(s, y, 1, 0, st_.results); });
  buildgeneral();
  buildgeometry();
  buildstresses();
  connectboxes();
  test = addlabel(client, "test", "", 0, 0, 600, 225);
  startup();
}

wendrix::~wendrix() = default;

// The callbacks capture this and touch controls that the constructor creates only afterwards, so
// none of them may run before the build methods are done.
void wendrix::describeself() {
  frame::ui::calculatordescription d(me);
  d.captionprefix = "WENDRIX: ";
  d.savedcaptionprefix = "WENDRIX: ";
  d.filefilter = "*.wx";
  d.defaultextension = "wx";
  d.aboutcaption = "&About WENDRIX";
  d.launchercaption = "&Korvel-DNV";
  d.helpsearchcaption = "&Search for Help On . . . ";
  d.defaultsbeforeprobe = true;
  d.recalconactivate = true;
  d.newcase = [this] { setdefaults(st_, pagemeasurement()); };
  d.loadtables = [this] { loadtables(); };
  // Reading the profile tables yields a list of messages, and each one is shown as its own
  // warning; an empty list shows nothing.
  d.lasttables = [this] {
    for (const std::string& m : readprofiletables(st_)) frame::ui::warn(this, m);
  };
  d.readcase = [this](const std::string& p) { readinput(st_, p); };
  d.writecase = [this](const std::string& p) { writeinput(st_, p); };
  d.afteropen = [this](int k) { afteropen(k); };
  d.recalculate = [this] { calcall(); };
  d.layout = [this] { layoutframes(); };
  d.activated = [this] { test->hide(); };
  // The clock is read inside the callback, so the report carries the time of printing and not that
  // of the window's start.
  d.printreport = [this](frame::surface& page) {
    reportstamp when;
    clock(when.date, when.hour, when.minute);
    printreport(st_, page, when);
  };
  describe(std::move(d), st_.app);
}

// ---------------------------------------------------------------- menus and layout

void wendrix::buildmenus() {
  mnustiff = addmenu("mnustiff", "&Girder profile");
  for (const profiles::profilemenuentry& e : profiles::profilemenu(variant)) {
    // The type is copied so that the command holds its own value; a captured reference to e would
    // dangle once the loop has ended.
    const std::int16_t type = e.type;
    addcommand(mnustiff, e.name, e.caption, [this, type] { openprofile(type); });
  }
}

void wendrix::buildgeneral() {
  pic1 = new QWidget(fr1);
  pic1->setObjectName("pic1");
  // Only a starting size: layoutframes() places pic1 again. The labels and boxes inside it keep
  // the fixed twip positions given here, apart from the width of the project, identification and
  // tab controls.
  place(pic1, 154, 356, 5898, 6651);
  addlabel(pic1, "Label1", "Project name:", 60, 30, 2400, 225);
  boxes_[static_cast<std::size_t>(box::iproj)] = frame::ui::addinputbox(pic1, "iproj", 60, 255, 5750, 300);
  addlabel(pic1, "Label2", "Identification:", 60, 600, 2400, 225);
  boxes_[static_cast<std::size_t>(box::iident)] = frame::ui::addinputbox(pic1, "iident", 60, 825, 5750, 300);
  addlabel(pic1, "Label3", "Basic usage factor =", 60, 1275, 2000, 225);
  boxes_[static_cast<std::size_t>(box::iufb)] = frame::ui::addnumberbox(pic1, "iufb", 2100, 1230, 750);

  fr12 = frame::ui::addframe(pic1, "fr12", "Material (MPa)", 60, 1620, 5750, 1500);
  addlabel(fr12, "Label4", "Plate:", 120, 345, 800, 225);
  cbofykp = frame::ui::addcombo(fr12, "cbofykp", 900, 300, 2400, 315);
  addlabel(fr12, "Label5", "SigFp:", 3450, 345, 700, 225);
  boxes_[static_cast<std::size_t>(box::ifykp)] = frame::ui::addnumberbox(fr12, "ifykp", 4200, 300, 750);
  addlabel(fr12, "Label6", "Girder:", 120, 745, 800, 225);
  cbofyks = frame::ui::addcombo(fr12, "cbofyks", 900, 700, 2400, 315);
  addlabel(fr12, "Label7", "SigFg:", 3450, 745, 700, 225);
  boxes_[static_cast<std::size_t>(box::ifyks)] = frame::ui::addnumberbox(fr12, "ifyks", 4200, 700, 750);
  addlabel(fr12, "Label8", "E =", 120, 1145, 700, 225);
  boxes_[static_cast<std::size_t>(box::ie)] = frame::ui::addnumberbox(fr12, "ie", 900, 1100, 1100);

  addlabel(pic1, "Label9", "Profile: ", 60, 3250, 900, 225);
  stiffprof = addlabel(pic1, "stiffprof", "", 960, 3250, 4850, 225);
  QFont bold = stiffprof->font();
  bold.setBold(true);
  stiffprof->setFont(bold);

  // The tab takes the full 5898 width of pic1 and ends at 3600 + 3000 = 6600, just inside the
  // panel's 6651.
  const profiles::ui::endtabdesign tab{
      .continuouscaption = "Continuous Girder", .snipedcaption = "Sniped Girder", .top = 3600, .width = 5898,
      .height = 3000, .textwidth = 5700, .headtop = 1200, .profilehead = "Girder induced",
      .platewidth = 1200, .profilewidth = 1500, .firstlabel = 10, .afteroptions = {}};
  profiles::ui::addendtab(pic1, tab, *this);
  // The factor boxes are not created here, so they are registered by object name: findbox() turns
  // the name into the index for boxes_. A box whose name it does not know is left out of the
  // table, and input() cannot reach it.
  for (frame::ui::inputbox* f : factorboxes) {
    box b{};
    if (findbox(frame::ui::ss(f->objectName()), b)) boxes_[static_cast<std::size_t>(b)] = f;
  }
  // Page 1 is the sniped end, the same index that showinput() and tabclicked() test for.
  QWidget* snip = sstabcont->page(1);
  addlabel(snip, "Label18", "Recommended value:  k = 0.8; m = 8", 120, 2430, 4500, 225);
  // As designed: recommended factors on both tabs, their boxes disabled
  // (the echo sets the tab shown).
  optcontyes->setChecked(true);
  optsnipedyes->setChecked(true);
  for (box b : snipedboxes()) input(b)->setEnabled(false);
  for (box b : continuousboxes()) input(b)->setEnabled(false);
  sstabcont->onclick([this](int index) { tabclicked(index); });
}

void wendrix::buildgeometry() {
  pic2 = new QWidget(fr2);
  pic2->setObjectName("pic2");
  place(pic2, 154, 356, 8258, 6651);
  fr21 = frame::ui::addframe(pic2, "fr21", "Geometry (mm)", 0, 0, 4294, 6651);
  Pic21 = frame::ui::addpicture(fr21, "Pic21", 120, 270, 4000, 3000);
  Pic21->setsurfacefont(sketchfont);
  // Nothing is captured because the arrangement sketch does not depend on the case, unlike the
  // load sketch in buildstresses().
  Pic21->ondraw([](frame::surface& s) {
    frame::sketchscale(s);
    drawgeometry(s, 4, 2);
  });
  struct row {
    const char* label;
    const char* caption;
    box b;
  };
  static const row rows[] = {
      {"Label20", "Girder spacing l1 =", box::ia1}, {"Label21", "Girder spacing l2 =", box::ia2},
      {"Label22", "Girder span S =", box::ib},      {"Label23", "Lat. supports St =", box::ib1},
      {"Label24", "Stiff. spacing s =", box::ibst}, {"Label25", "Plate thickn. t =", box::it},
      {"Label26", "Stiff. area As =", box::istas},
  };
  // Seven rows at a pitch of 420 run from 3420 to 5940, inside the frame's 6651. Each label sits
  // 45 lower than its box. A further row would start at 6360 and nearly reach the frame's edge.
  double top = 3420;
  for (const row& r : rows) {
    addlabel(fr21, r.label, r.caption, 120, top + 45, 2500, 225);
    boxes_[static_cast<std::size_t>(r.b)] = frame::ui::addnumberbox(fr21, boxname(r.b), 2700, top, 1100);
    top += 420;
  }
}

void wendrix::buildstresses() {
  fr22 = frame::ui::addframe(pic2, "fr22", "Stresses (MPa)", 4377, 0, 3881, 6651);
  pic22 = frame::ui::addpicture(fr22, "pic22", 120, 270, 3600, 2700);
  pic22->setsurfacefont(sketchfont);
  // The loads are taken from st_ at each drawing, which is why redrawloads() only has to ask for a
  // redraw.
  pic22->ondraw([this](frame::surface& s) {
    frame::sketchscale(s);
    drawstresses(s, 3, 2, loadsof(st_.girder));
  });
  // The picture ends at 270 + 2700 = 2970, and the rows follow at 3150, 3570 and 3990.
  const double rows = 3150, step = 420;
  addlabel(fr22, "Label30", "Sigx1=", 120, rows + 45, 700, 225);
  boxes_[static_cast<std::size_t>(box::isigx1)] = frame::ui::addnumberbox(fr22, "isigx1", 840, rows, 900);
  addlabel(fr22, "Label31", "Sigx2=", 1950, rows + 45, 700, 225);
  boxes_[static_cast<std::size_t>(box::isigx2)] = frame::ui::addnumberbox(fr22, "isigx2", 2700, rows, 900);
  addlabel(fr22, "Label32", "Sigy=", 120, rows + step + 45, 700, 225);
  boxes_[static_cast<std::size_t>(box::isigy1)] = frame::ui::addnumberbox(fr22, "isigy1", 840, rows + step, 900);
  addlabel(fr22, "Label33", "p =", 120, rows + 2 * step + 45, 700, 225);
  boxes_[static_cast<std::size_t>(box::ip1)] = frame::ui::addnumberbox(fr22, "ip1", 840, rows + 2 * step, 900);
  addlabel(fr22, "Label34", "(Positive on girder side)", 1800, rows + 2 * step + 45, 2000, 225);
}

// Each box of allboxes() must already have its widget in boxes_, since the pointer is used here
// without a null test.
void wendrix::connectboxes() {
  for (box b : allboxes()) {
    frame::ui::inputbox* w = input(b);
    w->onenter([this, b] { boxroad(b, road::enter); });
    w->onleave([this, b] { boxroad(b, road::leave); });
  }
  // The clicked signal is used because setChecked() does not emit it; the echo in showinput() can
  // therefore set the buttons without running option() again.
  for (QRadioButton* o : {optcontyes, optcontno, optsnipedyes, optsnipedno}) {
    connect(o, &QRadioButton::clicked, this, [this, o] { option(o); });
  }
  // The material lists: Enter moves on to the girder list and to E; a pick
  // recalculates, which looks the yield stress of a table row up.
  girderchecks::girderinput& in = st_.girder;
  frame::ui::materiallist::binding plate;
  plate.list = cbofykp;
  plate.yieldbox = input(box::ifykp);
  plate.table = &st_.matpl;
  // The binding keeps pointers into st_, so the record has to stay at its address while the lists
  // live. Replace its contents in place.
  plate.row = &in.platemat;
  plate.yield = [this] { return st_.girder.fyp; };
  plate.picked = [this] { calcall(); };
  plate.next = cbofyks;
  platelist_ = new frame::ui::materiallist(plate, this);
  // The copy takes over only the picked callback; list, yield box, table, row, yield and next are
  // all set anew below. A field added to the plate binding would also pass to the girder unless it
  // is overwritten.
  frame::ui::materiallist::binding girder = plate;
  girder.list = cbofyks;
  girder.yieldbox = input(box::ifyks);
  girder.table = &st_.matst;
  girder.row = &in.stiffmat;
  girder.yield = [this] { return st_.girder.fys; };
  girder.next = input(box::ie);
  girderlist_ = new frame::ui::materiallist(girder, this);
  // The tab order follows the chain of Enter.
  const char* chain[] = {"ia1",    "ia2",   "ib",      "ib1",     "ibst",   "it",     "istas",
                         "isigx1", "isigx2", "isigy1", "ip1",     "iproj",  "iident", "iufb",
                         "cbofykp", "ifykp", "cbofyks", "ifyks",  "ie",     "optcontyes", "optcontno",
                         "istkpc", "istmpc", "istksc", "istmsc", "optsnipedyes", "optsnipedno", "istks",
                         "istms"};
  // Neighbours are linked in pairs, so the loop stops one short of the end. The names must match
  // the controls' object names, because control() gives null for an unknown one.
  for (std::size_t i = 0; i + 1 < std::size(chain); ++i) setTabOrder(control(chain[i]), control(chain[i + 1]));
}

void wendrix::layoutframes() {
  // Fractions of the window's outer size, in twips, each frame size held
  // as a whole number.
  const double w = frame::ui::outerwidth(this);
  // For an outer size of 15000 by 10000, fr1 runs from 150 to 6150 and fr2 from 6300 to 14700.
  // Below them, fr3 also ends at 14700 and runs from 6500 to 9100 in height. The shares 0.42 +
  // 0.56 and 0.01 + 0.97 both give 0.98, which keeps the right edges in line.
  const double h = frame::ui::outerheight(this);
  const int fr1w = whole(0.40 * w), fr1h = whole(0.65 * h);
  const int fr2w = whole(0.56 * w), fr2h = whole(0.65 * h);
  const int fr3w = whole(0.97 * w);
  place(fr1, 0.01 * w, 0, fr1w, fr1h);
  place(fr2, 0.42 * w, 0, fr2w, fr1h);
  const double fr3h = 0.26 * h;
  place(fr3, 0.01 * w, fr2h, fr3w, fr3h);
  const double p31w = 0.98 * fr3w, p31h = 0.88 * fr3h;
  // The bottom margin is made equal to the side margins and the remainder goes on top. With fr3 at
  // 14550 by 2600, the picture is 14259 by 2288, the sides and bottom are 145.5 and the top is
  // 166.5.
  place(pic31, (fr3w - p31w) / 2, fr3h - p31h - (fr3w - p31w) / 2, p31w, p31h);
  // The panels that hold the frames' controls.
  const double p1w = 0.96 * fr1w;
  place(pic1, 0.025 * fr1w, 0.05 * fr1h, p1w, 0.935 * fr1h);
  const double p2w = 0.96 * fr2w, p2h = 0.935 * fr2h;
  place(pic2, 0.025 * fr1w, 0.05 * fr2h, p2w, p2h);
  // The shares 0.52 and 0.47 leave a gap of 0.01 between the two frames; change them together.
  place(fr21, 0, 0, 0.52 * p2w, p2h);
  place(fr22, 0.53 * p2w, 0, 0.47 * p2w, p2h);
  for (box b : {box::iproj, box::iident}) {
    QWidget* x = input(b);
    // Only the width changes, in pixels: a panel 400 pixels wide gives boxes of 390.
    x->setGeometry(x->x(), x->y(), whole(39.0 / 40.0 * frame::ui::pxx(p1w)), x->height());
  }
  sstabcont->setGeometry(sstabcont->x(), sstabcont->y(), frame::ui::pxx(p1w), sstabcont->height());
}

// ---------------------------------------------------------------- start-up, tables, open

void wendrix::loadtables() {
  // On a false result the lists, the caption and the recalculation are all skipped.
  if (!takematerialtables(readtables(st_))) return;
  followcase(st_);
  showprofilecaption();
  for (frame::ui::materiallist* m : {platelist_, girderlist_}) {
    m->fill();
    m->showstate();
  }
  calcall();
}

// The load sketch is redrawn separately because calcall() redraws only the result picture. The
// index passed in is not used.
void wendrix::afteropen(int) {
  redrawloads();
  followcase(st_);
  calcall();
  // Both yield boxes follow the case's materials: enabled and bold for the
  // user row only.
  for (frame::ui::materiallist* m : {platelist_, girderlist_}) {
    m->showrow();
    m->showstate();
  }
}

// ---------------------------------------------------------------- recalculation and echo

void wendrix::calcall() {
  // Echoing values into the controls may trigger handlers that ask for a recalculation; such a
  // nested call returns at once. Any early exit added further down must clear the flag, or later
  // calls would do nothing.
  if (calculating_) return;
  calculating_ = true;
  recalculate(st_);
  // The echo follows the calculation so that it shows values the calculation itself has set, such
  // as a yield stress looked up from a table.
  showinput();
  pic31->redraw();
  calculating_ = false;
}

void wendrix::showinput() {
  // The leading :: is needed: inside the class, plain wendrix names the class itself, and the call
  // would find this method instead of the namespace's function.
  const inputecho e = ::wendrix::showinput(st_);
  for (const auto& [b, text] : e.texts) input(b)->setvalue(text);
  frame::ui::inputbox* fyp = input(box::ifykp);
  fyp->setEnabled(e.plateuser);
  if (e.plateuser) {
    QFont f = fyp->font();
    f.setBold(true);
    fyp->setFont(f);
  }
  const auto select = [](QRadioButton* yes, QRadioButton* no, bool nochosen) {
    // Both buttons are blocked so that setting them from the record sends no signals.
    const QSignalBlocker a(yes), c(no);
    (nochosen ? no : yes)->setChecked(true);
  };
  sstabcont->setcurrent(e.tab);
  // Only the options and factor boxes of the end being shown are updated; those on the other tab
  // keep their state until that tab is echoed.
  if (e.tab == 1) {
    select(optsnipedyes, optsnipedno, e.snipedno);
    for (box b : snipedboxes()) input(b)->setEnabled(e.snipedno);
  } else {
    select(optcontyes, optcontno, e.contno);
    for (box b : continuousboxes()) input(b)->setEnabled(e.contno);
  }
  showprofilecaption();
}

frame::ui::inputbox* wendrix::input(const char* name) const {
  box b{};
  // The result of findbox() decides, because the initial b has the value 0 and would otherwise
  // pick the first slot.
  return findbox(name, b) ? input(b) : nullptr;
}

void wendrix::redrawloads() { pic22->redraw(); }
void wendrix::showprofilecaption() { frame::ui::showtext(stiffprof, qs(st_.stiffprof)); }

// ---------------------------------------------------------------- input boxes

QWidget* wendrix::control(const std::string& name) const { return findChild<QWidget*>(qs(name)); }

void wendrix::boxroad(box b, road r) {
  // takebox() puts the box's text into the record first, and its result then steers the callbacks:
  // finding a control by name, recalculating, or redrawing. The sketch argument is ignored, as
  // only the load sketch depends on the case.
  frame::ui::showboxresult<sketch>(
      input(b), takebox(st_, b, input(b)->value(), r), r, [this](const std::string& n) { return control(n); },
      [this] { calcall(); }, [this](sketch) { redrawloads(); });
}

// ---------------------------------------------------------------- options and tab

void wendrix::option(QRadioButton* button) {
  // A false result ends the click before the record is touched, so no option is stored and no
  // recalculation runs.
  if (!takependingentry()) return;
  girderchecks::girderinput& in = st_.girder;
  QWidget* focus = nullptr;
  if (button == optcontyes || button == optcontno) {
    // The record holds 1 for the "no" button and 0 for "yes"; ownfactors() turns that into whether
    // the factor boxes can be edited.
    in.contno = button == optcontno ? 1 : 0;
    for (box b : continuousboxes()) input(b)->setEnabled(profiles::ownfactors(in.contno));
    if (profiles::ownfactors(in.contno)) focus = input(box::istkpc);
  } else {
    in.snipedno = button == optsnipedno ? 1 : 0;
    for (box b : snipedboxes()) input(b)->setEnabled(profiles::ownfactors(in.snipedno));
    if (profiles::ownfactors(in.snipedno)) focus = input(box::istks);
  }
  calcall();
  // Focus moves last, once the recalculation has echoed its values and the factor boxes are
  // enabled; a disabled widget would not take it.
  if (focus != nullptr) focus->setFocus(Qt::OtherFocusReason);
}

void wendrix::tabclicked(int index) {
  if (!takependingentry()) return;
  girderchecks::girderinput& in = st_.girder;
  // Tab index 1 is stored as sniped = 1 and any other index as 0. Both ends' option flags are
  // passed on below, whichever tab was clicked.
  in.sniped = index == 1 ? 1 : 0;
  showend(in.sniped, profiles::ownfactors(in.contno), profiles::ownfactors(in.snipedno));
  calcall();
}

// ---------------------------------------------------------------- profile dialogs

void wendrix::openprofile(std::int16_t type) {
  // The dialog works on this window's record and reports back through two callbacks, one for a
  // full recalculation and one that refreshes only the profile caption.
  const profiles::ui::profilecontext ctx = profiles::ui::contextof(
      st_, variant, st_.girder, this, [this] { calcall(); }, [this] { showprofilecaption(); });
  profiles::ui::openprofiledialog(ctx, type, activationsteps());
}

}  // namespace wendrix::ui
