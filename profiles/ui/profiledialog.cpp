#include "profiles/ui/profiledialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <exception>

#include "frame/core/convnum.h"
#include "frame/ui/activation.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/paintersurface.h"
#include "frame/ui/picturebox.h"
#include "frame/ui/textfit.h"
#include "frame/ui/twips.h"
#include "profiles/core/materials.h"
#include "profiles/core/propdisplay.h"
#include "profiles/core/sketches.h"
#include "profiles/ui/dialogparts.h"

namespace profiles::ui {

namespace {

namespace pt = proftypes;
using frame::ui::addbutton;
using frame::ui::addcombo;
using frame::ui::addframe;
using frame::ui::addinputbox;
using frame::ui::addlabel;
using frame::ui::addpicture;
using frame::ui::place;

// Where the controls stand, in twips, as the designs give them.
struct placing {
  double clientwidth = 0, clientheight = 0;
  double picx = 150, picy = 150, picwidth = 2865, picheight = 2490;
  double okx = 3900, oky = 1125, okwidth = 1290;
  double listx = 3600, listwidth = 2040;  // table dialogs: the list under the button
  double datax = -1, datay = 2625, dataheight = 2040;  // fr21; x -1: centred
  bool check = false;                     // Frame1 from y 4725, 1590 high
};

constexpr double framewidth = 5715;
constexpr double checktop = 4725;
constexpr double checkheight = 1590;
constexpr double rowstep = 300;  // one row of labels or boxes
constexpr double rowheight = 285;

placing placingof(const dialogrules& d) {
  placing l;
  l.check = d.check;
  switch (d.kind) {
    case dialogkind::table:
      l.okx = 3600;
      l.oky = 675;
      l.okwidth = 2040;
      switch (d.type) {
        case pt::ttable: l.clientwidth = 5985, l.clientheight = 6480; break;
        case pt::ltable: l.clientwidth = 5925, l.clientheight = 6255; break;
        case pt::hp:
          l.clientwidth = 6045, l.clientheight = 4755;
          l.picy = 180, l.picheight = 2415;
          l.datay = 2550, l.dataheight = 2115;
          break;
        default:  // flat bar: a narrower button and list
          l.clientwidth = 6045, l.clientheight = 4755;
          l.okx = l.listx = 3525;
          l.okwidth = l.listwidth = 1665;
          break;
      }
      break;
    case dialogkind::builtup:
      switch (d.type) {
        case pt::lbuiltup: l.clientwidth = 5895, l.clientheight = 6405; break;
        case pt::fbbuiltup: l.clientwidth = 6045, l.clientheight = 4755; break;
        default: l.clientwidth = 5985, l.clientheight = 6450; break;  // T, I
      }
      break;
    case dialogkind::boxsection:
      l.clientwidth = 5925, l.clientheight = 4755;
      l.picx = l.picy = 75;
      l.datax = 75;
      break;
  }
  // The L table's design cuts the check frame's lower edge off; the window
  // is made tall enough to show it whole.
  if (l.check) l.clientheight = std::max(l.clientheight, checktop + checkheight + 90);
  return l;
}

}  // namespace

profiledialog::profiledialog(const profilecontext& ctx)
    : QDialog(ctx.mainwindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                  Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx) {
  const auto rules = profiledialogrules(ctx.variant, ctx.profile.proftype);
  if (!rules) throw profiletypeerror(ctx.profile.proftype);
  rules_ = *rules;
  setObjectName(rules_.name);
  setModal(true);
  setWindowTitle(QString::fromUtf8(rules_.caption));
  build();
  centreover(ctx.mainwindow);
  load();
  frame::ui::fittexts(this);
  // The focus starts where the user works: the list, or the first box.
  if (cbo_ != nullptr) {
    cbo_->setFocus(Qt::OtherFocusReason);
  } else if (!rules_.boxes.empty()) {
    box(rules_.boxes.front().name)->setFocus(Qt::OtherFocusReason);
  }
}

frame::ui::inputbox* profiledialog::box(const char* name) const {
  return findChild<frame::ui::inputbox*>(QString::fromUtf8(name));
}

QLabel* profiledialog::label(const char* name) const {
  return findChild<QLabel*>(QString::fromUtf8(name));
}

void profiledialog::build() {
  const placing l = placingof(rules_);
  setFixedSize(frame::ui::pxx(l.clientwidth), frame::ui::pxy(l.clientheight));

  pic1_ = addpicture(this, "pic1", l.picx, l.picy, l.picwidth, l.picheight);
  pic1_->setborder(false);
  pic1_->setbackcolor(palette().color(QPalette::Window));
  pic1_->setsurfacefont(sketchfont(font()));
  const std::int16_t type = rules_.type;
  const profilevariant variant = ctx_.variant;
  pic1_->ondraw([type, variant](frame::surface& s) {
    // 100 units across, 75 up, y growing upwards; the sketch at (2, 2)
    s.scalebox(0, 75, 100, -75);
    drawprofile(s, type, 2, 2, variant);
  });

  ok_ = addbutton(this, "Command1", "OK", l.okx, l.oky, l.okwidth, 390);
  if (rules_.kind == dialogkind::table) {
    connect(ok_, &QPushButton::clicked, this, [this] {
      closing_ = true;
      accept();
    });
    cbo_ = addcombo(this, "cbo", l.listx, 1350, l.listwidth, 315);
    connect(cbo_, &QComboBox::activated, this, [this](int index) { pick(index); });
  } else {
    connect(ok_, &QPushButton::clicked, this, [this] { okroad(); });
  }

  const double datax = l.datax >= 0 ? l.datax : (l.clientwidth - framewidth) / 2;
  auto* fr21 = addframe(this, "fr21", QString::fromUtf8(rules_.framecaption), datax, l.datay,
                        framewidth, l.dataheight);
  auto* pic2 = panel(fr21, "pic2", framewidth, l.dataheight);
  if (rules_.kind == dialogkind::table) {
    buildtable(pic2);
  } else {
    buildtyped(pic2);
  }
  buildproperties(pic2);
  if (l.check) {
    auto* fr = addframe(this, "Frame1", "Local buckling check, ref ch 3.6", datax, checktop,
                        framewidth, checkheight);
    checkpanel(panel(fr, "Picture1", framewidth, checkheight));
  }
}

void profiledialog::buildtable(QWidget* panel) {
  double y = 0;
  for (const dimensionlabel& d : rules_.dimensions) {
    captionrow(panel, d.name, d.caption, y);
    valuelabel(panel, d.name, valuex, y, valuewidth);
    unitlabel(panel, "mm", y);
    y += rowstep;
  }
}

void profiledialog::buildtyped(QWidget* panel) {
  double y = 0;
  for (const boxrule& b : rules_.boxes) {
    captionrow(panel, b.name, b.caption, y);
    auto* box = addinputbox(panel, b.name, valuex, y, b.width, rowheight);
    unitlabel(panel, "mm", y);
    box->onenter([this, &b] { enter(b); });
    box->onleave([this, &b] { leave(b); });
    y += rowstep;
  }
}

void profiledialog::buildproperties(QWidget* panel) { propertycolumn(panel, rules_.hasiz); }

void profiledialog::centreover(const QWidget* mainwindow) { centredialog(this, mainwindow); }

void profiledialog::load() {
  if (rules_.kind == dialogkind::table) {
    applyrow();
    if (ctx_.variant == profilevariant::wendrix) recalculate();
    return;
  }
  const labelset texts = boxtexts(rules_, ctx_.profile);
  for (const shownlabel& t : texts) {
    if (auto* b = box(t.name.c_str())) b->setvalue(t.text);
  }
  update(ctx_.variant == profilevariant::wendrix);
}

// Fills the list, selects the stored row's entry (none when the field names
// no row of the table) and takes the row into the profile.
void profiledialog::applyrow() {
  const proftables& t = ctx_.tables;
  stiffprofile& p = ctx_.profile;
  listfill fill;
  switch (rules_.type) {
    case pt::ltable: fill = filllcombo(t.lprof, p.lrow); break;
    case pt::ttable: fill = filltcombo(t.tprof, p.trow); break;
    case pt::fbtable: fill = fillfbcombo(t.fprof, p.fbrow); break;
    default: fill = fillhpcombo(t.hprof, p.hprow); break;
  }
  const std::optional<labelset> dims = profiles::applyrow(t, rules_.type, p, ctx_.props);
  {
    const QSignalBlocker block(cbo_);
    cbo_->clear();
    for (const std::string& item : fill.items) cbo_->addItem(QString::fromStdString(item));
    cbo_->setCurrentIndex(fill.selected);
  }
  frame::ui::fittext(cbo_);
  if (!dims) {
    // Nothing to apply: the profile has no properties until a row is picked.
    for (const dimensionlabel& d : rules_.dimensions) showlabels({{d.name, "", lightredback}});
    const profileupdate u = notablerow(p, ctx_.props);
    if (ctx_.setcaption) ctx_.setcaption(u.caption);
    showlabels(showprop(rules_.type, {p, ctx_.props, ctx_.e, ctx_.fys}));
    return;
  }
  showlabels(*dims);
  update(false);
}

void profiledialog::pick(int index) {
  if (index < 0) return;
  stiffprofile& p = ctx_.profile;
  *profiles::selectedrow(p, rules_.type) = static_cast<std::int16_t>(index);
  const std::optional<labelset> dims = profiles::applyrow(ctx_.tables, rules_.type, p, ctx_.props);
  if (dims) showlabels(*dims);
  update(true);
}

void profiledialog::update(bool recalc) {
  const profileupdate u =
      updateprofile(ctx_.variant, ctx_.profile, ctx_.props, ctx_.matst, ctx_.stiffmat, ctx_.fys);
  if (ctx_.setcaption) ctx_.setcaption(u.caption);
  showlabels(showprop(rules_.type, {ctx_.profile, ctx_.props, ctx_.e, ctx_.fys}));
  if (recalc) recalculate();
}

void profiledialog::recalculate() { runrecalc(ctx_.recalc); }

void profiledialog::showlabels(const labelset& labels) {
  for (const shownlabel& l : labels) {
    if (QLabel* w = label(l.name.c_str())) showvalue(w, l);
  }
}

void profiledialog::mismatch(frame::ui::inputbox* b) {
  b->warnandfocusback(std::string(frame::mismatchmessage));
}

void profiledialog::refused(frame::ui::inputbox* b, boxoutcome o) {
  if (o == boxoutcome::nofit) {
    b->warnandfocusback(nofit_);
  } else {
    mismatch(b);
  }
}

// One box read on a road: stored and shown in the road's format; text that
// is no number stores and shows nothing.
boxoutcome profiledialog::readandshow(const boxrule& b, bool okroad) {
  frame::ui::inputbox* w = box(b.name);
  const boxread r = readbox(b, w->value(), ctx_.profile, ctx_.app.decimalcomma, okroad);
  if (r.outcome == boxoutcome::nofit) {
    nofit_ = r.message;
  } else if (r.outcome != boxoutcome::mismatch) {
    w->setvalue(r.shown);
  }
  return r.outcome;
}

// Enter: a good value moves on along the chain (leaving the box then
// recomputes); one below its limit warns and keeps the focus, and is
// computed with all the same, so the properties follow what is stored.
void profiledialog::enter(const boxrule& b) {
  frame::ui::inputbox* w = box(b.name);
  switch (const boxoutcome o = readandshow(b, false)) {
    case boxoutcome::mismatch:
    case boxoutcome::nofit: refused(w, o); return;
    case boxoutcome::accepted: frame::ui::inputbox::focusnext(box(b.next)); return;
    case boxoutcome::belowlimit:
      w->warnandfocusback(std::string(b.message));
      update(true);
      return;
  }
}

// Leaving: recomputed and recalculated, also after the range warning.
void profiledialog::leave(const boxrule& b) {
  frame::ui::inputbox* w = box(b.name);
  const boxoutcome o = readandshow(b, false);
  if (o == boxoutcome::mismatch || o == boxoutcome::nofit) {
    refused(w, o);
    return;
  }
  if (o == boxoutcome::belowlimit) w->warnandfocusback(std::string(b.message));
  update(true);
}

// OK: every box read again in chain order, each out of its limit warned
// about (the dialog closes all the same), the properties recomputed from
// what is stored; the calculator recalculates when its window is active
// again. Text that is no number (or a number that does not fit) keeps the
// dialog open at its box, and the calculator recalculates with the values
// read before it.
void profiledialog::okroad() {
  frame::ui::inputbox* failed = nullptr;
  boxoutcome why = boxoutcome::accepted;
  for (const boxrule& b : rules_.boxes) {
    const boxoutcome o = readandshow(b, true);
    if (o == boxoutcome::mismatch || o == boxoutcome::nofit) {
      failed = box(b.name);
      why = o;
      break;
    }
    if (o == boxoutcome::belowlimit) box(b.name)->warn(std::string(b.message));
  }
  update(failed != nullptr);
  if (failed != nullptr) {
    refused(failed, why);
    return;
  }
  closing_ = true;
  accept();
}

void profiledialog::reject() {
  if (closing_) {
    QDialog::reject();
    return;
  }
  if (rules_.kind == dialogkind::table) {
    closing_ = true;
    accept();
    return;
  }
  okroad();
}

bool openprofiledialog(const profilecontext& ctx, std::int16_t type, frame::ui::activation& act) {
  if (!profiledialogrules(ctx.variant, type)) return false;
  ctx.profile.proftype = type;
  profiledialog dialog(ctx);
  act.execmodal(dialog);
  return true;
}

}  // namespace profiles::ui
