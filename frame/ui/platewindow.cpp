/*
 * Builds the window shared by the plate calculators from a platedesign and keeps it in step with
 * the case through a platebinding of pointers and callbacks. buildplate makes the frames, panels,
 * options and material list; the calculator then adds its own controls, and finishplate sets the
 * colours that depend on all of them being there. A change by the user is written through the
 * bound pointers into the case, then recalc hands over to the calculator, whose results come back
 * through showlabel and showwhy. The bound case must stay alive as long as the window uses it.
 * Sizes are designed in twips, and layoutplate recomputes those that follow the window.
 */
#include "frame/ui/platewindow.h"

#include <QComboBox>
#include <algorithm>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"
#include "frame/ui/application.h"
#include "frame/ui/materiallist.h"
#include "frame/ui/paintersurface.h"
#include "frame/ui/picturebox.h"
#include "frame/ui/textfit.h"
#include "frame/ui/twips.h"
#include "frame/ui/warning.h"

namespace frame::ui {

namespace {

// The full qualification reaches the version taking four numbers; a plain call here would find
// only this function, which hides it inside the unnamed namespace.
void place(QWidget* w, const twipsplace& at) { frame::ui::place(w, at.left, at.top, at.width, at.height); }

// A size stored in a 16-bit field; 0 for a window too large for one.
std::int16_t whole16(double v) { return num::fitsi16(v) ? num::i16(v) : std::int16_t{0}; }

}  // namespace

void bluecaption(QGroupBox* f) {
  QPalette p = f->palette();
  // Read before the blue is set, since the children are given this colour back. Only direct
  // children need it, because deeper widgets inherit from them; a child added later would turn
  // blue with the frame.
  const QColor text = p.color(QPalette::WindowText);
  p.setColor(QPalette::WindowText, QColor(0, 0, 255));
  f->setPalette(p);
  for (QWidget* child : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QPalette cp = child->palette();
    cp.setColor(QPalette::WindowText, text);
    child->setPalette(cp);
  }
}

void setlabelback(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::Window, c);
  l->setPalette(p);
}

QColor notcomputedcolour() { return QColor(255, 200, 200); }

platewindow::platewindow(std::unique_ptr<frame::settingsstore> recentstore)
    : calculatorwindow(std::move(recentstore)) {}

platewindow::~platewindow() = default;

void platewindow::describeplate(calculatordescription& d) {
  d.recalconactivate = false;
  d.layout = [this] { layoutplate(); };
  d.activated = [this] {
    if (test != nullptr) test->hide();
  };
}

// These searches go through all descendants and match type as well as name, so a name used for
// another kind of control gives null here.
inputbox* platewindow::input(const std::string& name) const { return findChild<inputbox*>(qs(name)); }
QWidget* platewindow::control(const std::string& name) const { return findChild<QWidget*>(qs(name)); }
QLabel* platewindow::resultlabel(const std::string& name) const { return findChild<QLabel*>(qs(name)); }

inputbox* platewindow::addnumberbox(QWidget* parent, const char* name, const twipsplace& at) {
  inputbox* b = addinputbox(parent, name, at.left, at.top, at.width, at.height);
  b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return b;
}

QLabel* platewindow::addtext(QWidget* parent, const designlabel& l) {
  return addlabel(parent, l.name, l.caption, l.at.left, l.at.top, l.at.width, l.at.height);
}

void platewindow::buildplate(const platedesign& design, platebinding binding) {
  design_ = design;
  b_ = std::move(binding);
  QWidget* client = centralWidget();
  // The controls inherit this font from the client widget; pic1 and pic2 get the panel font of
  // their own, which their contents then inherit.
  client->setFont(qfont(design_.windowfont));
  fr1 = addframe(client, "fr1", "General Input", design_.fr1.left, design_.fr1.top, design_.fr1.width,
                 design_.fr1.height);
  // The doubled ampersand shows as a single one; a lone one would be taken as a shortcut mark.
  fr2 = addframe(client, "fr2", "Geometry && Stresses", design_.fr2.left, design_.fr2.top, design_.fr2.width,
                 design_.fr2.height);
  fr3 = addframe(client, "fr3", design_.fr3caption, design_.fr3.left, design_.fr3.top, design_.fr3.width,
                 design_.fr3.height);
  test = addlabel(client, "test", "", design_.test.left, design_.test.top, design_.test.width,
                  design_.test.height);
  test->hide();
  // The panels come before the material list below, which needs cbofyk and the boxes ifyk and ie
  // to exist.
  buildgeneral();
  buildgeometry();
  owhy = addlabel(fr3, "owhy", "", design_.why.left, design_.why.top, design_.why.width, design_.why.height);
  owhy->hide();

  // clicked comes from the user and not from setChecked, so showing a case's limit state does not
  // start a calculation. The case is written first, because recalc reads it.
  connect(opf, &QRadioButton::clicked, this, [this] {
    *b_.uls = 0;
    recalc();
  });
  connect(opg, &QRadioButton::clicked, this, [this] {
    *b_.uls = 1;
    recalc();
  });
  materiallist::binding m;
  m.list = cbofyk;
  m.yieldbox = input("ifyk");
  m.table = b_.matpl;
  m.row = b_.platemat;
  // This and the lookup follow the bound pointers at each call, so they work on the row, thickness
  // and yield stress the case has then, not on those at build time.
  m.yield = [this] { return static_cast<float>(*b_.fyp); };
  m.lookup = [this] { frame::getfyk(*b_.matpl, *b_.platemat, *b_.t, *b_.fyp); };
  m.picked = [this] { recalc(); };
  m.next = input("ie");
  m.focususerbox = true;
  if (design_.recalconlistkey) m.keytyped = [this] { recalc(); };
  material_ = new materiallist(std::move(m), this);
}

// The places are the design's. layoutplate later moves and sizes pic1 and sets the widths of
// iproj, iident and fr11; the other controls in here it leaves alone.
void platewindow::buildgeneral() {
  pic1 = new QWidget(fr1);
  pic1->setObjectName("pic1");
  pic1->setFont(qfont(design_.panelfont));
  place(pic1, design_.pic1);
  addlabel(pic1, "Label2", "Project name:", 0, 0, 2055, 255);
  addinputbox(pic1, "iproj", 0, 240, 3735, 285);
  addlabel(pic1, "Label1", "Identification:", 0, 600, 1695, 255);
  addinputbox(pic1, "iident", 0, 840, 3255, 285);
  addtext(pic1, design_.ufblabel);
  addnumberbox(pic1, "iufb", design_.iufb);
  addtext(pic1, {"o", "Buckling control:", design_.olabel});
  opf = addoption(pic1, "opf", "SLS", design_.opf.left, design_.opf.top, design_.opf.width, design_.opf.height);
  opg = addoption(pic1, "opg", "ULS", design_.opg.left, design_.opg.top, design_.opg.width, design_.opg.height);
  fr11 = addframe(pic1, "fr11", "Material (MPa)", design_.fr11.left, design_.fr11.top, design_.fr11.width,
                  design_.fr11.height);
  cbofyk = addcombo(fr11, "cbofyk", design_.cbofyk.left, design_.cbofyk.top, design_.cbofyk.width,
                    design_.cbofyk.height);
  addtext(fr11, {"Label3", "SigF =", design_.label3});
  addnumberbox(fr11, "ifyk", design_.ifyk)->setEnabled(false);
  addtext(fr11, {"Label4", "Youngs modulus", design_.label4});
  addtext(fr11, design_.elabel);
  addnumberbox(fr11, "ie", design_.ie);
}

void platewindow::buildgeometry() {
  pic2 = new QWidget(fr2);
  pic2->setObjectName("pic2");
  pic2->setFont(qfont(design_.panelfont));
  frame::ui::place(pic2, 120, 225, 5175, 3375);
  pic22 = addpicture(pic2, "pic22", 120, 450, 2175, 975);
  pic22->setsurfacefont(design_.sketchfont);
  // The scale is set on every run because each drawing starts on a fresh surface in device units.
  // Without a bound sketch the box stays empty.
  pic22->ondraw([this](frame::surface& s) {
    frame::sketchscale(s);
    if (b_.drawsketch) b_.drawsketch(s);
  });
  fr22 = addframe(pic2, "fr22", "Geometry (mm)", 2520, 120, 2535, 1815);
  addtext(fr22, {"Label6", "l =", design_.label6});
  addnumberbox(fr22, "ia", design_.ia);
  addtext(fr22, {"Label7", "s =", design_.label7});
  addnumberbox(fr22, "ib", design_.ib);
  addtext(fr22, {"Label8", "t =", design_.label8});
  addnumberbox(fr22, "it", design_.it);
  fr21 = addframe(pic2, "fr21", design_.fr21caption, 0, 2040, 4935, 1305);
}

void platewindow::finishplate() {
  for (QGroupBox* f : {fr1, fr2, fr3}) bluecaption(f);
  // Must follow bluecaption: owhy is a direct child of fr3, and that call has just given it the
  // usual text colour, which would overwrite the red.
  QPalette p = owhy->palette();
  p.setColor(QPalette::WindowText, QColor(255, 0, 0));
  owhy->setPalette(p);
  // Needed by fitwhy, whose height for a given width counts wrapped lines.
  owhy->setWordWrap(true);
  // Once is enough, since layoutplate moves neither these labels nor their neighbours.
  fitlabel(pic1->findChild<QLabel*>(design_.ufblabel.name), input("iufb"));
  fitlabel(fr11->findChild<QLabel*>("Label4"), fr11->findChild<QLabel*>(design_.elabel.name));
}

// Example with no margin: a label at x 10, 40 wide, before a neighbour at 100 may reach 96. A text
// of 70 pixels needs 71, so the label becomes 71 wide. A text of 100 needs 101: without growleft
// the width stops at 86 and fittext narrows the text; with it the label starts at 0 and is 96
// wide. A label designed to reach past the gap is cut back to it.
void platewindow::fitlabel(QLabel* l, const QWidget* next, bool growleft) {
  if (l == nullptr || next == nullptr) return;
  constexpr int gap = 4;
  const int right = next->x() - gap;
  const auto textwidth = [l] { return l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->margin() + 1; };
  int left = l->x();
  const int leftmost = growleft ? 0 : left;
  const int tw = textwidth();
  if (left + tw > right && growleft) {
    left = std::max(leftmost, right - tw);
    // Only the horizontal alignment changes; the vertical part is kept.
    l->setAlignment((l->alignment() & Qt::AlignVertical_Mask) | Qt::AlignRight);
  }
  const int width = std::min(std::max(l->x() + l->width(), left + tw), right) - left;
  l->setGeometry(left, l->y(), width, l->height());
  // Not even the room to the gap: narrower.
  fittext(l);
}

void platewindow::fitwhy() {
  if (owhy == nullptr || fr3 == nullptr) return;
  // The whole reason: as wide as the frame allows, wrapped when longer.
  const int width = std::max(pxx(design_.why.width), fr3->width() - owhy->x() - 8);
  const int height = std::max(pxy(design_.why.height), owhy->heightForWidth(width));
  owhy->resize(width, height);
}

QLabel* platewindow::addresultlabel(const char* name, const twipsplace& at, bool border) {
  QLabel* l = addlabel(fr3, name, "", at.left, at.top, at.width, at.height);
  if (border) {
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The text a little in from the border, as the design's labels have it.
    l->setIndent(2);
    // Without this the label would let the frame show through, and the backgrounds set by
    // showlabel would not be seen.
    l->setAutoFillBackground(true);
    setlabelback(l, l->palette().color(QPalette::Base));
  }
  return l;
}

// Needs at least one rule, since the picture takes its place and size from the extent of the
// rules.
void platewindow::addtablerules(std::vector<tablerule> rules) {
  rulelist_ = std::move(rules);
  // One picture under the labels over the table alone (so the frame's
  // caption and border stay visible), drawn in fr3's twips.
  double left = 1e9, top = 1e9, right = 0, bottom = 0;
  for (const tablerule& r : rulelist_) {
    left = std::min({left, r.x1, r.x2});
    top = std::min({top, r.y1, r.y2});
    right = std::max({right, r.x1, r.x2});
    bottom = std::max({bottom, r.y1, r.y2});
  }
  // Room for the pen width of rules lying on the extent's edge. Example: rules from x 120 to 4000
  // give a picture at 90 that is 3940 wide.
  constexpr double margin = 30;
  const double x0 = left - margin, y0 = top - margin;
  rules_ = addpicture(fr3, "fr3rules", x0, y0, right - x0 + margin, bottom - y0 + margin);
  rules_->setborder(false);
  rules_->setbackcolor(fr3->palette().color(QPalette::Window));
  // Puts the picture beneath the labels whether they were made before or after it.
  rules_->lower();
  rules_->ondraw([this, x0, y0](frame::surface& s) {
    // Maps the picture's pixels back to fr3's twips, so the rules are drawn with their own
    // coordinates. x0 and y0 are captured by value because the handler runs long after this
    // function has returned.
    s.scale(x0, y0, x0 + twipsx(rules_->width()), y0 + twipsy(rules_->height()));
    for (const tablerule& r : rulelist_) {
      s.setdrawwidth(r.width);
      s.line(r.x1, r.y1, r.x2, r.y2);
    }
    s.setdrawwidth(1);
  });
}

void platewindow::chaintaborder(const std::vector<const char*>& names) {
  // Written as i + 1 < size so that an empty chain does nothing; size() - 1 would wrap round to a
  // huge number.
  for (std::size_t i = 0; i + 1 < names.size(); ++i) setTabOrder(control(names[i]), control(names[i + 1]));
}

void platewindow::layoutplate() {
  // The frames do not exist until buildplate has run, so a layout asked for earlier does nothing.
  if (fr1 == nullptr) return;
  // The frames as fractions of the window's outer size, in twips; the
  // factors are single-precision constants.
  const double w = outerwidth(this);
  const double h = outerheight(this);
  // Kept as float constants on purpose of the sizes: 0.40f widened to double is about 0.400000006,
  // and a plain 0.40 could tip a rounded size by one twip.
  const double f40 = 0.40f, f55 = 0.55f, f57 = 0.57f, f98 = 0.98f, f34 = 0.34f, f01 = 0.01f, f42 = 0.42f,
               f56 = 0.56f;
  fr1w = whole16(w * f40);
  fr1h = whole16(h * f55);
  frame::ui::place(fr1, w * f01, 0, fr1w, fr1h);
  fr2w = whole16(w * f57);
  fr2h = whole16(h * f55);
  frame::ui::place(fr2, w * f42, 0, fr2w, fr1h);
  fr3w = whole16(w * f98);
  frame::ui::place(fr3, w * f01, h * f56, fr3w, h * f34);

  // The panels inside the frames; pic1's children stand in its 40 x 10
  // units, pic2's in 100 x 75, both with y upwards.
  const double f95 = 0.95f, f925 = 0.925f, f025 = 0.025f, f06 = 0.06f;
  const double p1w = f95 * fr1w, p1h = f925 * fr1h;
  frame::ui::place(pic1, f025 * fr1w, f06 * fr1h, p1w, p1h);
  for (QWidget* x : {control("iproj"), control("iident"), static_cast<QWidget*>(fr11)}) {
    // Only the width follows the panel; place and height stay. With a panel of 5700 twips the
    // width is 5557.5 twips before conversion to pixels.
    x->setGeometry(x->x(), x->y(), pxx(p1w * 39 / 40), x->height());
  }
  const double p2w = f95 * fr2w, p2h = f925 * fr2h;
  frame::ui::place(pic2, f025 * fr1w, f06 * fr2h, p2w, p2h);
  // Every edge rounded alike, and none past the panel's, so the frames
  // ending at its right edge keep their border.
  const auto inpic2 = [&](QWidget* x, double left, double top, double width, double height) {
    // The limits are pic2's own size, so pic2 has to be placed before this is used. Example for
    // fr21 at (1, 25), 99 x 24: it runs from 1/100 to 100/100 across and, with y turned over, from
    // 50/75 to 74/75 down.
    const int x0 = pxx(left / 100 * p2w), x1 = std::min(pxx((left + width) / 100 * p2w), pic2->width());
    const int y0 = pxy((75 - top) / 75 * p2h), y1 = std::min(pxy((75 - top + height) / 75 * p2h), pic2->height());
    x->setGeometry(x0, y0, x1 - x0, y1 - y0);
  };
  inpic2(pic22, 0, 75, 59, 50);
  inpic2(fr22, 60, 75, 40, 50);
  inpic2(fr21, 1, 25, 99, 24);
  // Comes last because the reason's width is taken from fr3's new size.
  fitwhy();
}

void platewindow::fillmatcombo() {
  material_->fill();
  const int row = *b_.platemat;
  // A case may hold a row the table does not have; then nothing is chosen and no pick runs from
  // here.
  if (row >= 0 && row <= b_.matpl->last) material_->choose(row);
}

void platewindow::pickmaterial(int k) { material_->choose(k); }

void platewindow::showlabel(const frame::outputlabel& l) {
  QLabel* w = resultlabel(l.name);
  // A result for which the window has no label is passed over.
  if (w == nullptr) return;
  switch (l.back) {
    // Taken from Base, which setlabelback never changes, so a red or light red left from an
    // earlier result is cleared.
    case frame::labelback::keep: setlabelback(w, w->palette().color(QPalette::Base)); break;
    case frame::labelback::white: setlabelback(w, qcolor(15)); break;
    case frame::labelback::red: setlabelback(w, qcolor(12)); break;
    case frame::labelback::notcomputed: setlabelback(w, notcomputedcolour()); break;
  }
  showtext(w, qs(l.caption));
}

void platewindow::showwhy(bool computed, const std::string& why) {
  owhy->setText(qs(why));
  // After setText, because the height is measured from the new text. The line is filled and sized
  // even when it is then hidden.
  fitwhy();
  owhy->setVisible(!computed);
}

void platewindow::showlimitstate(bool uls) {
  // Checking one option unchecks the other, and both would signal, so both are silenced until the
  // function ends.
  const QSignalBlocker a(opf), c(opg);
  if (uls) {
    opg->setChecked(true);
  } else {
    opf->setChecked(true);
  }
}


// Can follow any change of the case: the handler reads the case afresh, and an unchanged picture
// is not painted again.
void platewindow::redrawsketch() { pic22->redraw(); }

// The common way from the options and the material list to the calculation; it does nothing while
// no calculation is bound.
void platewindow::recalc() {
  if (b_.recalculate) b_.recalculate();
}

}  // namespace frame::ui
