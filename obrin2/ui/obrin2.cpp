#include "obrin2/ui/obrin2.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QSignalBlocker>

#include "frame/core/calculators.h"
#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"
#include "frame/ui/application.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/materiallist.h"
#include "frame/ui/paintersurface.h"
#include "frame/ui/picturebox.h"
#include "frame/ui/printing.h"
#include "frame/ui/twips.h"
#include "frame/ui/warning.h"
#include "obrin2/core/calcplate.h"
#include "obrin2/core/casefile.h"
#include "obrin2/core/echo.h"
#include "obrin2/core/inputs.h"
#include "obrin2/core/report.h"
#include "obrin2/core/sketch.h"

namespace obrin2::ui {

namespace {

using frame::ui::addlabel;
using frame::ui::place;
using frame::ui::qs;

constexpr auto me = frame::calculator::obrin2;

QFont windowfont() { return frame::ui::qfont(frame::fontspec{"Tahoma", 9}); }
QFont panelfont() { return frame::ui::qfont(frame::fontspec{"MS Sans Serif", 8.25}); }

// A blue caption on a frame; what the frame holds keeps the usual text
// colour (call once the frame's controls are made).
void bluecaption(QGroupBox* f) {
  QPalette p = f->palette();
  p.setColor(QPalette::WindowText, QColor(0, 0, 255));
  f->setPalette(p);
  const QColor text = QApplication::palette().color(QPalette::WindowText);
  for (QWidget* child : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QPalette cp = child->palette();
    cp.setColor(QPalette::WindowText, text);
    child->setPalette(cp);
  }
}

// A result label: single border, window colour, right-aligned text.
QLabel* resultlabel(QWidget* parent, const char* name, double left, double top, double width) {
  QLabel* l = addlabel(parent, name, "", left, top, width, 255);
  l->setFrameShape(QFrame::Box);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setAutoFillBackground(true);
  return l;
}

void setback(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::Window, c);
  l->setPalette(p);
}

std::int16_t whole16(double v) { return num::fitsi16(v) ? num::i16(v) : std::int16_t{0}; }

}  // namespace

obrin2::obrin2(std::unique_ptr<frame::settingsstore> recentstore)
    : frame::ui::calculatorwindow(std::move(recentstore)) {
  frame::ui::calculatordescription d(me);
  d.captionprefix = captionprefix;
  d.savedcaptionprefix = captionprefix;
  d.filefilter = "*.ob2";
  d.defaultextension = caseextension;
  d.aboutcaption = "&About OBRIN2";
  d.recalconactivate = false;
  d.newcase = [this] {
    setdefaults(st_, [](frame::printlayout& pl) { frame::ui::measuredefaultprinter(pl); });
  };
  d.loadtables = [this] {
    const std::string message = readtable(st_);
    if (!message.empty()) frame::ui::warn(this, message);
    fillmatcombo();
    showinput();
    calcplate();
  };
  d.readcase = [this](const std::string& path) { readinput(st_, path); };
  d.writecase = [this](const std::string& path) { writeinput(st_, path); };
  d.afteropen = [this](int) {
    calcplate();
    showinput();
    fillmatcombo();
  };
  d.recalculate = [this] { calcplate(); };
  d.layout = [this] { layoutframes(); };
  d.activated = [this] { test->hide(); };
  d.printreport = [this](frame::surface& page) {
    frame::reportstamp when;
    clock(when.date, when.hour, when.minute);
    printreport(st_, page, when);
  };

  describe(std::move(d), st_.app);
  addfilemenu();
  addprintcommand();
  addlaunchercommand();
  addhelpmenu();
  build();
  startup();
}

obrin2::~obrin2() = default;

// ---------------------------------------------------------------- layout

void obrin2::build() {
  QWidget* client = centralWidget();
  client->setFont(windowfont());
  fr1 = frame::ui::addframe(client, "fr1", "General Input", 225, 45, 4335, 4575);
  fr2 = frame::ui::addframe(client, "fr2", "Geometry && Stresses", 4680, 0, 5175, 3975);
  fr3 = frame::ui::addframe(client, "fr3", " Output (MPa)", 450, 4140, 8175, 2535);
  test = addlabel(client, "test", "", 90, 4800, 855, 315);
  test->setFont(panelfont());
  test->hide();
  buildgeneral();
  buildgeometry();
  buildoutput();
  for (QGroupBox* f : {fr1, fr2, fr3}) bluecaption(f);
  connectboxes();
}

// Where the design puts each input box: its container, its place and
// width in twips (all 285 high); the numbers right-aligned.
enum class obrin2::holder { pic1, fr11, fr22, fr21 };

namespace {

struct boxplace {
  const char* name;
  int in;  // obrin2::holder
  double left, top, width;
  bool number;
};
constexpr boxplace boxplaces[] = {
    {"iproj", 0, 0, 240, 3735, false},  {"iident", 0, 0, 840, 3255, false}, {"iufb", 0, 1950, 1200, 1095, true},
    {"ifyk", 1, 2625, 240, 735, true},  {"ie", 1, 2250, 720, 1095, true},    {"ia", 2, 600, 375, 735, true},
    {"ib", 2, 600, 720, 735, true},     {"it", 2, 585, 1080, 735, true},     {"isigx1", 3, 1050, 375, 855, true},
};

}  // namespace

void obrin2::addboxes(holder in, QWidget* parent) {
  for (const boxplace& b : boxplaces) {
    if (b.in != static_cast<int>(in)) continue;
    frame::ui::inputbox* x = frame::ui::addinputbox(parent, b.name, b.left, b.top, b.width, 285);
    if (b.number) x->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
}

void obrin2::buildgeneral() {
  pic1 = new QWidget(fr1);
  pic1->setObjectName("pic1");
  pic1->setFont(panelfont());
  place(pic1, 120, 360, 4575, 3975);
  addlabel(pic1, "Label2", "Project name:", 0, 0, 2055, 255);
  addlabel(pic1, "Label1", "Identification:", 0, 600, 1695, 255);
  addlabel(pic1, "Label11", "Basic usage factor:", 75, 1215, 1695, 255);
  addboxes(holder::pic1, pic1);
  addlabel(pic1, "o", "Buckling control:", 75, 1575, 1455, 255);
  opf = frame::ui::addoption(pic1, "opf", "SLS", 1575, 1575, 720, 255);
  opg = frame::ui::addoption(pic1, "opg", "ULS", 2325, 1575, 720, 255);

  fr11 = frame::ui::addframe(pic1, "fr11", "Material (MPa)", 0, 1875, 4095, 1140);
  cbofyk = frame::ui::addcombo(fr11, "cbofyk", 120, 270, 1815, 330);
  addlabel(fr11, "Label3", "SigF =", 2040, 240, 600, 255);
  addlabel(fr11, "Label4", "Youngs modulus", 120, 720, 1650, 255);
  addlabel(fr11, "Label12", "E =", 1875, 750, 315, 255);
  addboxes(holder::fr11, fr11);
  input("ifyk")->setEnabled(false);
}

void obrin2::buildgeometry() {
  pic2 = new QWidget(fr2);
  pic2->setObjectName("pic2");
  pic2->setFont(panelfont());
  place(pic2, 120, 225, 5175, 3375);
  pic22 = frame::ui::addpicture(pic2, "pic22", 120, 450, 2175, 975);
  pic22->setsurfacefont(frame::fontspec{"MS Sans Serif", 8.25});
  pic22->ondraw([](frame::surface& s) {
    s.scale(0, 75, 100, 0);
    drawplate(s, screenx0, screeny0);
  });
  fr22 = frame::ui::addframe(pic2, "fr22", "Geometry (mm)", 2520, 120, 2535, 1815);
  addlabel(fr22, "Label6", "l =", 120, 360, 375, 255);
  addlabel(fr22, "Label7", "s =", 120, 720, 375, 255);
  addlabel(fr22, "Label8", "t =", 135, 1125, 375, 255);
  addboxes(holder::fr22, fr22);
  fr21 = frame::ui::addframe(pic2, "fr21", "Stress (MPa)", 0, 2040, 4935, 1215);
  addlabel(fr21, "Label9", "Sigx =", 225, 375, 735, 255);
  addboxes(holder::fr21, fr21);
}

void obrin2::buildoutput() {
  // The table's rules, under the labels: a picture over the table alone
  // (x 100 to 7745, y 365 to 1285 of the frame), drawn in the frame's twips.
  constexpr double rx = 100, ry = 365;
  auto* rules = frame::ui::addpicture(fr3, "fr3rules", rx, ry, 7645, 920);
  rules->setborder(false);
  rules->setbackcolor(fr3->palette().color(QPalette::Window));
  rules->ondraw([rules](frame::surface& s) {
    s.scale(rx, ry, rx + frame::ui::twipsx(rules->width()), ry + frame::ui::twipsy(rules->height()));
    s.setdrawwidth(2);
    s.line(120, 750, 7725, 750);
    s.setdrawwidth(1);
    for (const double x : {1920, 3750, 4725, 5775, 7725}) s.line(x, 375, x, 1275);
    s.line(150, 1275, 7725, 1275);
  });
  addlabel(fr3, "Label13", "Calculation control", 135, 450, 1700, 255);
  addlabel(fr3, "Label14", " Red slenderness", 2025, 450, 1650, 255);
  addlabel(fr3, "Label15", "SigEx", 4005, 405, 650, 255);
  addlabel(fr3, "Label16", "Sigcr", 4950, 405, 750, 255);
  addlabel(fr3, "Label17", "Usage Factor (UF)", 6000, 450, 1700, 255);
  obu = addlabel(fr3, "obu", "", 225, 900, 1455, 255);
  oslendx = resultlabel(fr3, "oslendx", 2475, 900, 615);
  ofex = resultlabel(fr3, "ofex", 3900, 900, 675);
  ofkdx = resultlabel(fr3, "ofkdx", 4950, 900, 675);
  obuuf = resultlabel(fr3, "obuuf", 6600, 900, 615);
  addlabel(fr3, "Label18", "Permissible usage factor:", 150, 1425, 2250, 255);
  oufpm = resultlabel(fr3, "oufpm", 2400, 1425, 615);
  owhy = addlabel(fr3, "owhy", "", 150, 1800, 7900, 255);
  QPalette p = owhy->palette();
  p.setColor(QPalette::WindowText, QColor(255, 0, 0));
  owhy->setPalette(p);
  owhy->hide();
}

void obrin2::connectboxes() {
  for (const boxdef& d : boxes()) {
    frame::ui::inputbox* w = input(d.name);
    const std::string name = d.name;
    w->onenter([this, name] { boxroad(name, frame::road::enter); });
    w->onleave([this, name] { boxroad(name, frame::road::leave); });
  }
  connect(opf, &QRadioButton::clicked, this, [this] {
    st_.in.uls = 0;
    calcplate();
  });
  connect(opg, &QRadioButton::clicked, this, [this] {
    st_.in.uls = 1;
    calcplate();
  });
  frame::ui::materiallist::binding m;
  m.list = cbofyk;
  m.yieldbox = input("ifyk");
  m.table = &st_.matpl;
  m.row = &st_.in.platemat;
  m.yield = [this] { return static_cast<float>(st_.in.fyp); };
  m.lookup = [this] { frame::getfyk(st_.matpl, st_.in.platemat, st_.in.t, st_.in.fyp); };
  m.picked = [this] { calcplate(); };
  m.next = input("ie");
  m.focususerbox = true;
  m.keytyped = [this] { calcplate(); };  // every key typed in the list checks the case
  plate_ = new frame::ui::materiallist(m, this);
  addmateriallist(plate_);
  const char* chain[] = {"iproj", "iident", "iufb", "opf", "opg", "cbofyk", "ifyk", "ie", "ia", "ib", "it", "isigx1"};
  for (std::size_t i = 0; i + 1 < std::size(chain); ++i) setTabOrder(control(chain[i]), control(chain[i + 1]));
}

void obrin2::layoutframes() {
  // Fractions of the window's outer size, in twips; the panels inside the
  // frames follow (the panels' children stand in their units: pic1 40 x 10,
  // pic2 100 x 75, both with y upwards).
  const double w = frame::ui::outerwidth(this);
  const double h = frame::ui::outerheight(this);
  const double f40 = 0.40f, f55 = 0.55f, f57 = 0.57f, f98 = 0.98f, f34 = 0.34f, f01 = 0.01f, f42 = 0.42f,
               f56 = 0.56f;
  fr1w = whole16(w * f40);
  fr1h = whole16(h * f55);
  place(fr1, w * f01, 0, fr1w, fr1h);
  fr2w = whole16(w * f57);
  fr2h = whole16(h * f55);
  place(fr2, w * f42, 0, fr2w, fr1h);
  fr3w = whole16(w * f98);
  place(fr3, w * f01, h * f56, fr3w, h * f34);

  const double f95 = 0.95f, f925 = 0.925f, f025 = 0.025f, f06 = 0.06f;
  const double p1w = f95 * fr1w, p1h = f925 * fr1h;
  place(pic1, f025 * fr1w, f06 * fr1h, p1w, p1h);
  for (QWidget* x : {control("iproj"), control("iident"), static_cast<QWidget*>(fr11)}) {
    x->setGeometry(x->x(), x->y(), frame::ui::pxx(p1w * 39 / 40), x->height());
  }
  const double p2w = f95 * fr2w, p2h = f925 * fr2h;
  place(pic2, f025 * fr1w, f06 * fr2h, p2w, p2h);
  // (left, top) in pic2's units, y upwards from the bottom: to twips.
  const auto inpic2 = [&](QWidget* x, double left, double top, double width, double height) {
    place(x, left / 100 * p2w, (75 - top) / 75 * p2h, width / 100 * p2w, height / 75 * p2h);
  };
  inpic2(pic22, 0, 75, 59, 50);
  inpic2(fr22, 60, 75, 40, 50);
  inpic2(fr21, 1, 25, 99, 24);
}

// ---------------------------------------------------------------- the check and the echo

void obrin2::calcplate() {
  if (calculating_) return;
  calculating_ = true;
  ::obrin2::calcplate(st_);
  const auto g = resultlabels(st_);
  for (const frame::outputlabel& o : g.labels) {
    QLabel* l = findChild<QLabel*>(o.name);
    switch (o.back) {
      case frame::labelback::keep: setback(l, palette().color(QPalette::Base)); break;
      case frame::labelback::white: setback(l, frame::ui::qcolor(15)); break;
      case frame::labelback::red: setback(l, frame::ui::qcolor(12)); break;
      case frame::labelback::notcomputed: setback(l, frame::ui::qcolor(7)); break;
    }
    l->setText(qs(o.caption));
  }
  owhy->setText(qs(g.why));
  owhy->setVisible(!g.computed);
  calculating_ = false;
}

void obrin2::showinput() {
  const inputecho e = ::obrin2::showinput(st_.in);
  input("iproj")->setvalue(e.iproj);
  input("iident")->setvalue(e.iident);
  input("ie")->setvalue(e.ie);
  input("iufb")->setvalue(e.iufb);
  input("it")->setvalue(e.it);
  input("ia")->setvalue(e.ia);
  input("ib")->setvalue(e.ib);
  input("isigx1")->setvalue(e.isigx1);
  const QSignalBlocker a(opf), b(opg);
  (e.opg ? opg : opf)->setChecked(true);
}

void obrin2::fillmatcombo() {
  // The selection of the case's row runs its pick.
  plate_->fill();
  if (st_.in.platemat >= 0 && st_.in.platemat <= st_.matpl.last) plate_->choose(st_.in.platemat);
}

// ---------------------------------------------------------------- input boxes

QWidget* obrin2::control(const std::string& name) const { return findChild<QWidget*>(qs(name)); }

frame::ui::inputbox* obrin2::input(std::string_view name) const {
  return findChild<frame::ui::inputbox*>(qs(std::string(name)));
}

void obrin2::boxroad(const std::string& name, frame::road r) {
  frame::ui::inputbox* w = input(name);
  const boxoutcome o = takebox(st_, name, w->value(), r);
  const frame::boxresult<>& res = o.result;
  if (res.mismatch) {
    w->refuse();
    return;
  }
  if (res.overflow) {
    // Nothing was stored: the box shows the stored value again.
    w->setvalue(frame::boxtext(st_, *frame::findbox(boxes(), name)));
    if (res.warning.empty()) {
      w->focusback();
    } else {
      w->warnandfocusback(res.warning);
    }
    return;
  }
  if (res.rewrite) w->setvalue(res.text);
  if (o.showfyp) input("ifyk")->setvalue(o.fyptext);
  if (r == frame::road::enter) {
    if (!res.warning.empty()) {
      w->warnandfocusback(res.warning);
    } else if (!res.next.empty()) {
      frame::ui::inputbox::focusnext(control(res.next));
    }
    return;
  }
  if (!res.warning.empty()) w->warnandfocusback(res.warning);
  if (res.recalc) calcplate();
}

}  // namespace obrin2::ui
