/*
 * Builds the calculator's main window and ties its controls to one shared state, st_. A typed
 * value goes from its box through boxroad to takebox, which stores it; calcall then recomputes the
 * state, writes it back to the controls and redraws the results. Options, tabs, opened files and
 * dialogs end in the same calcall. The sketches read st_ whenever they are painted, so a change is
 * stored first and the picture redrawn after it. The frame's window class drives files, tables,
 * printing and layout through callbacks set in the constructor.
 */
#include "halvex/ui/halvex.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>

#include "frame/core/calculators.h"
#include "frame/core/convnum.h"
#include "frame/core/mattable.h"
#include "frame/core/numerics.h"
#include "frame/ui/application.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/picturebox.h"
#include "frame/ui/printing.h"
#include "frame/ui/textfit.h"
#include "frame/ui/recentmenu.h"
#include "frame/ui/twips.h"
#include "frame/ui/warning.h"
#include "halvex/core/casefile.h"
#include "halvex/core/report.h"
#include "halvex/core/sketches.h"
#include "halvex/ui/pictures.h"
#include "panelchecks/core/showresults.h"
#include "profiles/ui/materialdialog.h"
#include "profiles/ui/profiledialog.h"

namespace halvex::ui {

namespace {

using frame::ui::addlabel;
using frame::ui::place;
using frame::ui::qs;
using frame::ui::ss;

constexpr auto me = frame::calculator::halvex;

using frame::ui::whole;

// The font of the sketches and of the result picture.
const frame::fontspec sketchfont{"MS Sans Serif", 8};

}  // namespace

// Fills the description, hands it over, builds the controls and only then starts up. The callbacks
// use widgets such as picsnco and stiffprof that exist only after build, so none of them may run
// before it.
halvex::halvex(std::unique_ptr<frame::settingsstore> recentstore)
    : frame::ui::calculatorwindow(std::move(recentstore)) {
  frame::ui::calculatordescription d(me);
  d.captionprefix = captionprefix;
  d.savedcaptionprefix = savedcaptionprefix;
  d.filefilter = "*.hvx";
  d.defaultextension = "hvx";
  d.launchercaption = "&Korvel - DnV";
  d.helpsearchcaption = "&Search for Help On . . . ";
  d.aboutcaption = "&About HALVEX";
  d.recalconactivate = true;
  d.newcase = [this] { setdefaults(st_, pagemeasurement()); };
  d.loadtables = [this] {
    // When the material tables are not taken, the case is not matched to them and the profile
    // caption stays as it was.
    if (!takematerialtables(readtables(st_))) return;
    followcase(st_);
    showprofilecaption();
  };
  d.lasttables = [this] {
    for (const std::string& m : readprofiletables(st_)) frame::ui::warn(this, m);
  };
  d.readcase = [this](const std::string& path) { readinput(st_, path); };
  d.writecase = [this](const std::string& path) { writeinput(st_, path); };
  d.afteropen = [this](int) { afteropen(); };
  d.recalculate = [this] { calcall(); };
  d.layout = [this] { layoutframes(); };
  // The picture of the stiffener ends does not stay open over the window when it is activated
  // again.
  d.activated = [this] { picsnco->hide(); };
  d.printreport = [this](frame::surface& page) {
    reportstamp when;
    // The time is read when the report is printed, not when the window is built.
    clock(when.date, when.hour, when.minute);
    printreport(st_, page, when);
  };
  // The description is moved away here, so any further setting has to go above this line.
  describe(std::move(d), st_.app);
  build();
  startup();
}

halvex::~halvex() = default;

// ---------------------------------------------------------------- layout

void halvex::build() {
  // The order below matters: addframes has to supply the frames before the build steps put
  // controls into them, buildstresses needs the pic2 that buildgeometry creates, and connectboxes
  // needs the boxes and option buttons of all three steps.
  buildmenus();
  QWidget* client = centralWidget();
  addframes(client,
            {.geometrycaption = "Geometry && Stresses", .frameheight = 6129, .resulttop = 6190,
             .resultheight = 3830, .picturetop = 306, .pictureheight = 3370, .resultfont = sketchfont},
            [this](frame::surface& s, double& y) { panelchecks::showresults(s, y, 1, 0, st_.pc); });
  buildgeneral();
  buildgeometry();
  buildstresses();
  connectboxes();

  picsnco = frame::ui::addpicture(client, "picsnco", 0, 0, 7200, 4050);
  picsnco->setborder(false);
  // Draws nothing itself: the image is a label laid on this picture at the first click on
  // Command2.
  picsnco->ondraw([](frame::surface&) {});
  picsnco->onclick([this] { picsnco->hide(); });
  picsnco->hide();
}

void halvex::buildmenus() {
  addfilemenu();
  addcommand("mnumat", "&Material", [this] { openmaterial(); });
  mnustiff = addmenu("mnustiff", "&Stiffener profile");
  for (const profiles::profilemenuentry& e : profiles::profilemenu(profiles::profilevariant::halvex)) {
    // Copied out of the entry because the command runs long after this loop, when the reference e
    // is no longer valid.
    const std::int16_t type = e.type;
    addcommand(mnustiff, e.name, e.caption, [this, type] { openprofile(type); });
  }
  addprintcommand();
  addcommand("mnudb", "&Database", [this] { opendatabase(); });
  addlaunchercommand();
  addhelpmenu();
}

void halvex::buildgeneral() {
  pic1 = new QWidget(fr1);
  pic1->setObjectName("pic1");
  // A starting position only; layoutframes places pic1 again from the size of the window, as it
  // does pic2, fr21 and fr22.
  place(pic1, 154, 368, 5960, 5669);
  addlabel(pic1, "Label1", "Project name:", 75, 30, 2400, 225);
  // Boxes are filed under their enum value, so the rest of the class can reach them by box instead
  // of by widget name. A new box needs its slot filled before connectboxes runs.
  boxes_[static_cast<std::size_t>(box::iproj)] = frame::ui::addinputbox(pic1, "iproj", 75, 255, 5811, 300);
  addlabel(pic1, "Label2", "Identification:", 75, 630, 2400, 225);
  boxes_[static_cast<std::size_t>(box::iident)] = frame::ui::addinputbox(pic1, "iident", 75, 855, 5811, 300);

  addlabel(pic1, "Label3", "Plate buckling control:", 75, 1290, 2000, 225);
  opuls = frame::ui::addoption(pic1, "opuls", "ULS", 2100, 1245, 750, 285);
  opsls = frame::ui::addoption(pic1, "opsls", "SLS", 2925, 1245, 750, 285);
  addlabel(pic1, "Label4", "Basic usage factor =", 75, 1665, 2000, 225);
  boxes_[static_cast<std::size_t>(box::iufb)] = frame::ui::addnumberbox(pic1, "iufb", 2100, 1620, 750);
  addlabel(pic1, "Label5", "Stiffener profile:", 75, 2070, 2000, 225);
  // Starts empty; showprofilecaption writes the name of the current profile into it.
  stiffprof = addlabel(pic1, "stiffprof", "", 2100, 2070, 3780, 225);
  QFont bold = stiffprof->font();
  bold.setBold(true);
  stiffprof->setFont(bold);

  const profiles::ui::endtabdesign tab{
      .continuouscaption = "Continuous stiffener ", .snipedcaption = "Sniped stiffener", .top = 2430,
      .width = 5960, .height = 3225, .textwidth = 5760, .headtop = 1380, .profilehead = "Stiffener ind.",
      .platewidth = 1100, .profilewidth = 1300, .firstlabel = 6,
      .afteroptions = [this](QWidget* cont) {
        // Command2 is created inside this callback, while the tab is being built, so it can be
        // connected only after addendtab below.
        Command2 = frame::ui::addbutton(cont, "Command2", "", 5025, 600, 660, 600);
        Command2->setIcon(stiffenerendsicon());
        Command2->setIconSize(QSize(32, 32));
        Command2->setToolTip("Continuous and sniped stiffener ends");
      }};
  profiles::ui::addendtab(pic1, tab, *this);
  // The factor boxes are made by the shared tab code, so they are matched to their slots by object
  // name. A box whose name findbox does not know gets no slot.
  for (frame::ui::inputbox* f : factorboxes) {
    box b{};
    if (findbox(frame::ui::ss(f->objectName()), b)) boxes_[static_cast<std::size_t>(b)] = f;
  }

  connect(Command2, &QPushButton::clicked, this, [this] {
    // The picture is drawn when it is first asked for, not at the start.
    if (picsnco->findChild<QLabel*>() == nullptr) {
      const QPixmap pm = stiffenerendspicture();
      // The container takes the size of the image, which the centring below depends on.
      picsnco->resize(pm.size());
      auto* image = new QLabel(picsnco);
      image->setPixmap(pm);
      image->resize(pm.size());
      // Clicks pass through the label to picsnco, whose click handler hides the picture. Without
      // this the label would be the one to receive them.
      image->setAttribute(Qt::WA_TransparentForMouseEvents);
      image->show();
    }
    // Centred on the window.
    QWidget* client = centralWidget();
    // Worked out at each click because the window may have been resized. A client area of 1000 by
    // 700 and a picture of 480 by 270 give the position 260, 215.
    picsnco->move((client->width() - picsnco->width()) / 2, (client->height() - picsnco->height()) / 2);
    picsnco->raise();
    picsnco->show();
  });
  sstabcont->onclick([this](int index) { tabclicked(index); });
}

// Lays out the geometry frame on a grid of rows; it also creates pic2, which holds the stresses
// frame too.
void halvex::buildgeometry() {
  pic2 = new QWidget(fr2);
  pic2->setObjectName("pic2");
  place(pic2, 154, 368, 8344, 5669);
  fr21 = frame::ui::addframe(pic2, "fr21", "Geometry (mm)", 0, 0, 4339, 5669);
  Pic21 = frame::ui::addpicture(fr21, "Pic21", 570, 270, 3180, 2385);
  Pic21->setsurfacefont(sketchfont);
  // Runs at each repaint and reads the input as it is then, so redrawplatefield needs no
  // arguments.
  Pic21->ondraw([this](frame::surface& s) {
    frame::sketchscale(s);
    drawplatefield(s, -8, 2, 0, st_.pc.input);
  });
  // Columns: the label, a symbol, a box, a second symbol and box.
  const double rows = 2790, step = 360, label = 90, sym1 = 1770, box1 = 2190, sym2 = 3030, box2 = 3450;
  const double bw = 780;
  // Row 3, with the two spacings, lies at 2790 + 3 * 360 = 3870, and its labels 45 lower at 3915
  // to line up with the text in the boxes. Moving a row means changing its number in each call
  // that uses it.
  const auto row = [&](int i) { return rows + i * step; };
  const auto text = [&](const char* name, const char* caption, double left, int i, double width) {
    addlabel(fr21, name, caption, left, row(i) + 45, width, 225);
  };
  text("Label14", "Stiffener span: ", label, 0, 1650);
  boxes_[static_cast<std::size_t>(box::ia)] = frame::ui::addnumberbox(fr21, "ia", box1, row(0), bw);
  text("Label15", "Length of girder:", label, 1, 1650);
  boxes_[static_cast<std::size_t>(box::ilg)] = frame::ui::addnumberbox(fr21, "ilg", box1, row(1), bw);
  text("Label16", "Plate thickness:", label, 2, 1650);
  boxes_[static_cast<std::size_t>(box::it)] = frame::ui::addnumberbox(fr21, "it", box1, row(2), bw);
  text("Label17", "Stiff spacing: ", label, 3, 1650);
  text("Label18", "s1 =", sym1, 3, 420);
  boxes_[static_cast<std::size_t>(box::ib1)] = frame::ui::addnumberbox(fr21, "ib1", box1, row(3), bw);
  text("Label19", "s2 =", sym2, 3, 420);
  boxes_[static_cast<std::size_t>(box::ib2)] = frame::ui::addnumberbox(fr21, "ib2", box2, row(3), bw);
  text("Label20", "Sec. vert. stiffener: ", label, 4, 1650);
  text("Label21", "lv1 =", sym1, 4, 420);
  boxes_[static_cast<std::size_t>(box::iav1)] = frame::ui::addnumberbox(fr21, "iav1", box1, row(4), bw);
  text("Label22", "lv2 =", sym2, 4, 420);
  boxes_[static_cast<std::size_t>(box::iav2)] = frame::ui::addnumberbox(fr21, "iav2", box2, row(4), bw);
  text("Label23", "Recommended lt:", label, 5, 1650);
  // This pair sits on fr21 and the ULS and SLS pair on pic1. Qt makes radio buttons exclusive
  // among those with the same parent, so the two choices do not clear each other.
  ltrec_yes = frame::ui::addoption(fr21, "ltrec_yes", "Yes", box1, row(5), 750, 285);
  ltrec_no = frame::ui::addoption(fr21, "ltrec_no", "No", box2, row(5), 750, 285);
  text("Label24", "Lat tors buckl length:", label, 6, 1650);
  text("Label25", "lt =", sym1, 6, 420);
  boxes_[static_cast<std::size_t>(box::ilt)] = frame::ui::addnumberbox(fr21, "ilt", box1, row(6), bw);
}

void halvex::buildstresses() {
  fr22 = frame::ui::addframe(pic2, "fr22", "Stresses (MPa)", 4422, 0, 3922, 5669);
  pic22 = frame::ui::addpicture(fr22, "pic22", 370, 270, 3180, 2385);
  pic22->setsurfacefont(sketchfont);
  pic22->ondraw([this](frame::surface& s) {
    frame::sketchscale(s);
    drawstresses(s, -5, 2, st_.pc.input);
  });
  // The same start and step as in buildgeometry, so the rows of the two frames stand level with
  // each other.
  const double rows = 2790, step = 360;
  addlabel(fr22, "Label26", "Sigx1=", 90, rows + 45, 750, 225);
  boxes_[static_cast<std::size_t>(box::isigx1)] = frame::ui::addnumberbox(fr22, "isigx1", 840, rows, 900);
  addlabel(fr22, "Label27", "Sigx2=", 1950, rows + 45, 750, 225);
  boxes_[static_cast<std::size_t>(box::isigx2)] = frame::ui::addnumberbox(fr22, "isigx2", 2700, rows, 900);
  addlabel(fr22, "Label28", "Sigy1=", 90, rows + step + 45, 750, 225);
  boxes_[static_cast<std::size_t>(box::isigy1)] = frame::ui::addnumberbox(fr22, "isigy1", 840, rows + step, 900);
  addlabel(fr22, "Label29", "Sigy3 =", 1950, rows + step + 45, 750, 225);
  boxes_[static_cast<std::size_t>(box::isigy3)] = frame::ui::addnumberbox(fr22, "isigy3", 2700, rows + step, 900);
  addlabel(fr22, "Label30", "Tau =", 90, rows + 2 * step + 45, 750, 225);
  boxes_[static_cast<std::size_t>(box::itau1)] = frame::ui::addnumberbox(fr22, "itau1", 840, rows + 2 * step, 900);
  addlabel(fr22, "Label31", "p =", 90, rows + 3 * step + 45, 750, 225);
  boxes_[static_cast<std::size_t>(box::ip1)] = frame::ui::addnumberbox(fr22, "ip1", 840, rows + 3 * step, 900);
  QLabel* note = addlabel(fr22, "Label32", "(Positive on stiffener side; 0.10 MPa is about 10 water pressure)", 90,
                          rows + 4 * step + 45, 3700, 480);
  // The note is too long for one line, so it wraps within its height of 480.
  note->setWordWrap(true);
}

// Expects a widget behind each value of allboxes and a live pointer for each option button, so it
// has to come after all controls are built.
void halvex::connectboxes() {
  for (box b : allboxes()) {
    frame::ui::inputbox* w = input(b);
    // The box is captured by value, since the handlers outlive the loop variable. Enter and
    // leaving share one method, and the second argument tells them apart.
    w->onenter([this, b] { boxroad(b, road::enter); });
    w->onleave([this, b] { boxroad(b, road::leave); });
  }
  for (QRadioButton* o : {opuls, opsls, optcontyes, optcontno, optsnipedyes, optsnipedno, ltrec_yes, ltrec_no}) {
    // The signal clicked comes from the user, not from setChecked, so writing the state back to
    // the buttons does not run option again.
    connect(o, &QRadioButton::clicked, this, [this, o] { option(o); });
  }
  // The tab order follows the chain of Enter.
  const char* chain[] = {"iproj", "iident", "iufb", "opuls", "opsls", "istkpc", "istmpc", "istksc", "istmsc",
                         "istks", "istms", "ia", "ilg", "it", "ib1", "ib2", "iav1", "iav2", "ltrec_yes",
                         "ltrec_no", "ilt", "isigx1", "isigx2", "isigy1", "isigy3", "itau1", "ip1"};
  // Qt wants the pairs in sequence, a to b and then b to c; the 27 names make 26 pairs. They are
  // object names looked up by control, which finds nothing for a misspelt or renamed widget, so a
  // rename has to be made here too.
  for (std::size_t i = 0; i + 1 < std::size(chain); ++i) setTabOrder(control(chain[i]), control(chain[i + 1]));
}

void halvex::layoutframes() {
  // Fractions of the window's outer size, in twips.
  const double w = frame::ui::outerwidth(this);
  const double h = frame::ui::outerheight(this);
  // Single precision values widened to double: 0.4f is about 0.400000006. Writing them as plain
  // doubles could change a product that lies near a rounding limit.
  const double f04 = 0.4f, f056 = 0.56f, f042 = 0.42f, f035 = 0.35f, f001 = 0.01f, f003 = 0.03f;
  // For an outer size of 15000 by 10000, fr1 is about 6000 wide and both upper frames 5600 high;
  // fr2 runs from 6300 to 14700. The results frame starts at 1.01 * 5600 = 5656, just below them,
  // and is 14550 wide and 3500 high.
  const double fr1w = whole(f04 * w), frh = whole(f056 * h);
  place(fr1, f001 * w, 0, fr1w, frh);
  const double fr2w = whole(f056 * w);
  place(fr2, f042 * w, 0, fr2w, frh);
  place(fr3, f001 * w, 1.01 * frh, w - f003 * w, f035 * h);
  // pic31 from the frame's size as placed (whole pixels).
  const double fr3w = frame::ui::twipsx(fr3->width()), fr3h = frame::ui::twipsy(fr3->height());
  // A frame of 14550 by 3500 gives a picture of 14259 by 3080. The margins at the sides and the
  // bottom are then 145.5 each, and the 274.5 left at the top makes room for the frame's caption.
  const double p31w = 0.98 * fr3w, p31h = 0.88 * fr3h;
  place(pic31, (fr3w - p31w) / 2, fr3h - p31h - (fr3w - p31w) / 2, p31w, p31h);
  // The pictures that hold the frames' controls.
  place(pic1, 0.025 * fr1w, 0.06 * frh, 0.97 * fr1w, 0.925 * frh);
  const double p2w = 0.97 * fr2w, p2h = 0.925 * frh;
  place(pic2, 0.025 * fr1w, 0.06 * frh, p2w, p2h);
  // The shares 0.52 and 0.47 leave a gap of 0.01 of the width between the two frames.
  place(fr21, 0, 0, 0.52 * p2w, p2h);
  place(fr22, 0.53 * p2w, 0, 0.47 * p2w, p2h);
  const double p1w = 0.97 * fr1w;
  for (box b : {box::iproj, box::iident}) {
    QWidget* x = input(b);
    // setGeometry takes pixels where place takes twips, hence pxx. The fraction must stay in
    // floating point, as 39 / 40 in integers is 0. Only the width changes.
    x->setGeometry(x->x(), x->y(), whole(39.0 / 40.0 * frame::ui::pxx(p1w)), x->height());
  }
  sstabcont->setGeometry(sstabcont->x(), sstabcont->y(), frame::ui::pxx(p1w), sstabcont->height());
}

// ---------------------------------------------------------------- recalculation and echo

void halvex::calcall() {
  // Stops a second run from starting inside the first, for example from a handler that fires while
  // a warning is up or while showinput writes to the controls.
  if (calculating_) return;
  calculating_ = true;
  const panelchecks::chainreport r = recalculate(st_);
  for (const std::string& w : r.warnings) frame::ui::warn(this, w);
  // The echo comes after the calculation, so the controls show the state as the calculation left
  // it.
  showinput();
  redrawresults();
  // Has to be reached on each way out: with the flag left set, every later calcall would return at
  // once.
  calculating_ = false;
}

// Writes the whole state to the controls. It runs after each recalculation, so text that was not
// stored in st_ can be overwritten here.
void halvex::showinput() {
  // The leading colons are needed: inside this class the plain name halvex means the class, not
  // the outer namespace.
  const inputecho e = ::halvex::showinput(st_);
  for (const auto& [b, text] : e.texts) input(b)->setvalue(text);
  const auto select = [](QRadioButton* yes, QRadioButton* no, bool nochosen) {
    // Both buttons are silenced, as checking one also unchecks the other.
    const QSignalBlocker a(yes), c(no);
    (nochosen ? no : yes)->setChecked(true);
  };
  // The third argument picks the second button, so the order differs from the other calls: opuls
  // stands in second place because e.opuls is true when ULS is chosen.
  select(opsls, opuls, e.opuls);
  select(ltrec_yes, ltrec_no, e.ltrecno);
  // The length can be typed only when the recommended one is declined; the factor boxes below
  // follow the same rule with their own "No" buttons.
  input(box::ilt)->setEnabled(e.ltrecno);
  sstabcont->setcurrent(e.tab);
  select(optcontyes, optcontno, e.contno);
  for (box b : continuousboxes()) input(b)->setEnabled(e.contno);
  select(optsnipedyes, optsnipedno, e.snipedno);
  for (box b : snipedboxes()) input(b)->setEnabled(e.snipedno);
  showprofilecaption();
}

// Repaints from the input in st_. calcall does not redraw the two input sketches, so whoever
// changes a value they show has to call for it.
void halvex::redrawloads() { pic22->redraw(); }
void halvex::redrawplatefield() { Pic21->redraw(); }
void halvex::redrawresults() { pic31->redraw(); }
void halvex::showprofilecaption() { frame::ui::showtext(stiffprof, qs(st_.stiffprof)); }

// ---------------------------------------------------------------- input boxes

QWidget* halvex::control(const std::string& name) const { return findChild<QWidget*>(qs(name)); }

// Carries out on the widgets what takebox decided about the text. A mismatch or an overflow ends
// the method early; otherwise the box is rewritten, and then Enter moves the focus while leaving
// redraws and recalculates.
void halvex::boxroad(box b, road r) {
  frame::ui::inputbox* w = input(b);
  // The text is judged and the state updated in this one call; what follows only acts on the
  // outcome.
  const boxoutcome o = takebox(st_, b, w->value(), r);
  // A leave road that stopped still recalculates when Enter stored a value
  // no recalculation has seen; the box keeps its text.
  const auto owed = [&] {
    frame::ui::owedrecalc(w, o.recalc, [&] {
      if (o.redraw == sketch::platefield) redrawplatefield();
      if (o.redraw == sketch::loads) redrawloads();
      calcall();
    });
  };
  if (o.mismatch) {
    w->refuse();
    owed();
    return;
  }
  if (o.overflow) {
    w->warnandfocusback(o.warning);
    owed();
    return;
  }
  // Done before any focus change or warning, so the user already sees the rewritten text.
  if (o.rewrite) w->setvalue(o.text);
  if (r == road::enter) {
    if (o.warning.empty()) {
      // Enter does not recalculate here. Moving the focus makes this box lose it, and the leave
      // road then does the redrawing and the calculation.
      frame::ui::inputbox::focusnext(control(o.next));
    } else {
      // With a warning the focus stays on this box and o.next is not used.
      w->warnandfocusback(o.warning, o.information ? frame::ui::warnicon::information
                                                   : frame::ui::warnicon::exclamation);
    }
    return;
  }
  // Leaving: the focus goes back after the span box has corrected the
  // distances, and the recalculation runs also after a warning.
  if (!o.warning.empty()) w->warn(o.warning);
  // The entries 1 and 2 stand for iav1 and iav2. Their new texts come from the state, because
  // takebox corrected the values there and not in the boxes.
  if (o.lvcorrected[1]) input(box::iav1)->setvalue(boxtext(st_, box::iav1));
  if (o.lvcorrected[2]) input(box::iav2)->setvalue(boxtext(st_, box::iav2));
  if (!o.warning.empty()) w->focusback();
  // Comes before calcall, which redraws only the result picture.
  if (o.redraw == sketch::platefield) redrawplatefield();
  if (o.redraw == sketch::loads) redrawloads();
  if (o.recalc) calcall();
}

// ---------------------------------------------------------------- options and tab

void halvex::option(QRadioButton* button) {
  // A reference to the live input, so each assignment below changes the case itself.
  panelchecks::panelinput& in = st_.pc.input;
  bool recalc = true;
  if (button == opuls || button == opsls) {
    in.uls = button == opuls ? 1 : 0;
  } else if (button == optcontyes || button == optcontno) {
    in.contno = button == optcontno ? 1 : 0;
    // Choosing "No" opens the boxes for the user's own factors, and "Yes" locks them. The calcall
    // at the end brings their texts up to date.
    for (box b : continuousboxes()) input(b)->setEnabled(profiles::ownfactors(in.contno));
  } else if (button == optsnipedyes || button == optsnipedno) {
    in.snipedno = button == optsnipedno ? 1 : 0;
    for (box b : snipedboxes()) input(b)->setEnabled(profiles::ownfactors(in.snipedno));
  } else if (button == ltrec_yes || button == ltrec_no) {
    in.ltrecno = button == ltrec_no ? 1 : 0;
    input(box::ilt)->setEnabled(in.ltrecno != 0);
    // "Yes" gives ltrecno = 0 and recalculates. "No" gives 1 and does not; the calculation then
    // waits for an edit in ilt or some other change.
    recalc = in.ltrecno == 0;
    // Now the user's: the box shows the value it holds, not "not computed".
    if (!recalc) input(box::ilt)->setvalue(boxtext(st_, box::ilt));
  }
  if (recalc) calcall();
}

// Clicking a tab is an input and not just a change of view: it sets the type of stiffener end and
// recalculates.
void halvex::tabclicked(int index) {
  panelchecks::panelinput& in = st_.pc.input;
  // Stored before calcall, whose echo sets the current tab from the state and could otherwise turn
  // the page back. The first tab gives 0, the second 1.
  in.sniped = index == 0 ? 0 : 1;
  const bool contno = profiles::ownfactors(in.contno), snipedno = profiles::ownfactors(in.snipedno);
  showend(in.sniped, contno, snipedno);
  if (!profiles::snipedends(in.sniped)) {
    // Only the boxes of the page now in front are set here; showinput, through calcall, sets both
    // groups.
    for (box b : continuousboxes()) input(b)->setEnabled(contno);
  } else {
    for (box b : snipedboxes()) input(b)->setEnabled(snipedno);
  }
  calcall();
}

// ---------------------------------------------------------------- files

void halvex::afteropen() {
  // readinput kept ssum = s1 + s2 in its checked field
  redrawloads();
  // The case is brought in line with the tables before calcall uses it. That call also fills the
  // boxes with the opened values.
  followcase(st_);
  calcall();
  // Needed separately, because calcall repaints the results but not this sketch.
  redrawplatefield();
}

// ---------------------------------------------------------------- other commands

void halvex::openmaterial() {
  panelchecks::panelinput& in = st_.pc.input;
  // The initializers have to keep the order in which materialcontext declares its members. The
  // recalc callback leads to calcall, so a change made in the dialog reaches the boxes and the
  // result picture the same way as a typed value.
  profiles::ui::materialcontext ctx{.platemat = in.platemat,
                                    .stiffmat = in.stiffmat,
                                    .fyp = in.fyp,
                                    .fys = in.fys,
                                    .e = in.e,
                                    .t = in.t,
                                    .tmat = st_.props.tmat,
                                    .matpl = st_.matpl,
                                    .matst = st_.matst,
                                    .app = st_.app,
                                    .mainwindow = this,
                                    .recalc = [this] { calcall(); }};
  profiles::ui::openmaterialdialog(ctx, activationsteps());
}

// Serves all entries of the profile menu; the type is the one copied from the entry in buildmenus.
void halvex::openprofile(std::int16_t type) {
  // Passes two callbacks: the first recalculates and echoes everything, the second rewrites only
  // the profile caption.
  const profiles::ui::profilecontext ctx = profiles::ui::contextof(
      st_, profiles::profilevariant::halvex, st_.pc.input, this, [this] { calcall(); }, [this] { showprofilecaption(); });
  profiles::ui::openprofiledialog(ctx, type, activationsteps());
}

}  // namespace halvex::ui
