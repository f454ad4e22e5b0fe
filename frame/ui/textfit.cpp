#include "frame/ui/textfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "frame/ui/application.h"

namespace frame::ui {

namespace {

// The narrowest condensed width, in percent of the face's own.
constexpr int narrowest = 75;

// The room of a label's text: the contents rect less margin and the
// indent on the aligned sides (a framed label without an indent of its own
// is indented by half an "x").
QRect labelroom(const QLabel* l, const QFont& f) {
  QRect r = l->contentsRect();
  const int m = l->margin();
  r.adjust(m, m, -m, -m);
  int indent = l->indent();
  if (indent < 0) indent = l->frameWidth() > 0 ? QFontMetrics(f).horizontalAdvance(QLatin1Char('x')) / 2 : 0;
  if (indent > 0) {
    const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    if (a & Qt::AlignLeft) r.setLeft(r.left() + indent);
    if (a & Qt::AlignRight) r.setRight(r.right() - indent);
    if (a & Qt::AlignTop) r.setTop(r.top() + indent);
    if (a & Qt::AlignBottom) r.setBottom(r.bottom() - indent);
  }
  return r;
}

bool fitsin(const QSize& need, const QRect& room) {
  return need.width() <= room.width() && need.height() <= room.height();
}

bool labelfits(const QLabel* l, const QFont& f) {
  if (l->text().isEmpty() || !l->pixmap().isNull()) return true;
  const QRect room = labelroom(l, f);
  const int flags = Qt::AlignLeft | Qt::AlignTop | (l->wordWrap() ? Qt::TextWordWrap : 0);
  const QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, std::max(room.width(), 1), 100000), flags, l->text());
  return fitsin(need.size(), room);
}

// The text area of a line edit, as QLineEdit lays it out: the style's
// contents rect, less the text margins and the edit's own margins (two
// pixels across, one down).
QRect lineeditroom(const QLineEdit* e) {
  QStyleOptionFrame opt;
  opt.initFrom(e);
  opt.rect = e->contentsRect();
  opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  if (e->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
  QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
  r = r.marginsRemoved(e->textMargins());
  return r.adjusted(2, 1, -2, -1);
}

bool lineeditfits(const QLineEdit* e, const QFont& f) {
  const QString text = e->displayText();
  if (text.isEmpty()) return true;
  const QRect room = lineeditroom(e);
  const QFontMetrics fm(f);
  // Beside the text stands the cursor; a text that leaves it no room scrolls.
  const int cursor = e->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, e);
  return fm.horizontalAdvance(text) + 1 + std::max(cursor, 1) <= room.width() && fm.height() <= room.height();
}

// A caption without its access-key marks, as shown.
QString shown(const QString& caption) {
  QString out;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

bool buttonfits(const QAbstractButton* b, const QFont& f) {
  if (b->text().isEmpty()) return true;
  const QFontMetrics fm(f);
  const QString text = shown(b->text());
  QRect room;
  int need = fm.horizontalAdvance(text);
  if (qobject_cast<const QRadioButton*>(b) != nullptr || qobject_cast<const QCheckBox*>(b) != nullptr) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
    room = b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
  } else {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (const auto* p = qobject_cast<const QPushButton*>(b)) {
      if (p->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
      if (p->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
      if (p->isFlat()) opt.features |= QStyleOptionButton::Flat;
    }
    room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    if (!b->icon().isNull()) need += b->iconSize().width() + 4;
  }
  return need <= room.width() && fm.height() <= room.height();
}

bool combofits(const QComboBox* c, const QFont& f) {
  if (c->count() == 0) return true;
  QStyleOptionComboBox opt;
  opt.initFrom(c);
  opt.editable = c->isEditable();
  opt.frame = c->hasFrame();
  const QRect field =
      c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).adjusted(1, 0, -1, 0);
  const QFontMetrics fm(f);
  if (fm.height() > field.height()) return false;
  for (int i = 0; i < c->count(); ++i) {
    if (fm.horizontalAdvance(c->itemText(i)) > field.width()) return false;
  }
  return true;
}

bool tabsfit(const QTabBar* bar, const QFont& f) {
  const QFontMetrics fm(f);
  for (int i = 0; i < bar->count(); ++i) {
    QStyleOptionTab opt;
    opt.initFrom(bar);
    opt.rect = bar->tabRect(i);
    opt.text = bar->tabText(i);
    opt.shape = bar->shape();
    opt.documentMode = bar->documentMode();
    const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
    if (fm.horizontalAdvance(shown(bar->tabText(i))) > room.width()) return false;
  }
  return true;
}

// Whether fitting is for this control at all.
bool fitted(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) != nullptr || qobject_cast<const QLineEdit*>(w) != nullptr ||
         qobject_cast<const QAbstractButton*>(w) != nullptr || qobject_cast<const QComboBox*>(w) != nullptr ||
         qobject_cast<const QTabBar*>(w) != nullptr;
}


QFont withstretch(QFont f, int stretch) {
  f.setStretch(stretch);
  return f;
}

// Everything a fitting of `w` depends on but its fonts: its text or texts,
// its size and room, the faces the system has, the style. The same inputs
// again, with the font the fitting gave still the control's, give the same
// fitting, so it is not measured again. (The design font changes only
// through a font the program gives the control, see designfont().)
struct fitinputs {
  QVarLengthArray<int, 32> numbers;
  QStringList texts;
  double minimum = 0;
  quintptr style = 0;
  bool operator==(const fitinputs& o) const {
    return minimum == o.minimum && style == o.style && numbers == o.numbers && texts == o.texts;
  }
};

fitinputs inputsof(const QWidget* w, double minimum) {
  fitinputs in;
  in.minimum = minimum;
  in.style = reinterpret_cast<quintptr>(w->style());
  auto& n = in.numbers;
  const QRect c = w->contentsRect();
  n << w->width() << w->height() << c.left() << c.top() << c.width() << c.height()
    << static_cast<int>(fontgeneration());
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    n << l->margin() << l->indent() << l->frameWidth() << int(l->alignment()) << l->wordWrap()
      << l->pixmap().isNull();
    in.texts << l->text();
  } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
    const QMargins m = e->textMargins();
    n << m.left() << m.top() << m.right() << m.bottom() << e->hasFrame() << e->isReadOnly();
    in.texts << e->displayText();
  } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
    n << b->icon().isNull() << b->iconSize().width() << b->iconSize().height();
    if (const auto* p = qobject_cast<const QPushButton*>(w)) n << p->autoDefault() << p->isDefault() << p->isFlat();
    in.texts << b->text();
  } else if (const auto* cb = qobject_cast<const QComboBox*>(w)) {
    n << cb->isEditable() << cb->hasFrame() << cb->count();
    for (int i = 0; i < cb->count(); ++i) in.texts << cb->itemText(i);
  } else if (const auto* t = qobject_cast<const QTabBar*>(w)) {
    n << int(t->shape()) << t->documentMode() << t->count();
    for (int i = 0; i < t->count(); ++i) {
      const QRect r = t->tabRect(i);
      n << r.left() << r.top() << r.width() << r.height();
      in.texts << t->tabText(i);
    }
  }
  return in;
}


// What a control was designed with, what fitting gave it last, and what
// that fitting depended on. Kept beside the controls, not as their dynamic
// properties: a property is looked up by name through every property of the
// control's classes, which at a start with some hundred fittings cost half
// a millisecond.
struct fitstate {
  bool hasdesign = false, hasfitted = false, haskey = false;
  QFont design, fitted;
  fitinputs key;
  double minimum = 0.1;
};

// Never destroyed: a control may outlive the program's static objects.
std::unordered_map<const QObject*, fitstate>& fitstates() {
  static auto* states = new std::unordered_map<const QObject*, fitstate>;
  return *states;
}

fitstate& fitstateof(QWidget* w) {
  auto [at, made] = fitstates().try_emplace(w);
  if (made) QObject::connect(w, &QObject::destroyed, [](QObject* gone) { fitstates().erase(gone); });
  return at->second;
}

// The control's design font: the one it had before the first fitting, or
// the one the program gave it since (a change of weight or slant alone,
// such as a box made bold, keeps the design's size and width).
QFont designfont(QWidget* w, fitstate& st) {
  const QFont now = w->font();
  if (!st.hasdesign || !st.hasfitted) {
    st.design = now;
    st.hasdesign = true;
    return now;
  }
  QFont comparable = now;
  comparable.setWeight(st.fitted.weight());
  comparable.setItalic(st.fitted.italic());
  if (comparable != st.fitted) {
    // Set anew by the program: that is the design now.
    st.design = now;
    return now;
  }
  QFont design = st.design;
  design.setWeight(now.weight());
  design.setItalic(now.italic());
  return design;
}

// Whether the last fitting of `w` stands for `now`.
bool stands(const QWidget* w, const fitstate& st, const fitinputs& now) {
  return st.haskey && st.hasfitted && st.key == now && w->font() == st.fitted;
}

}  // namespace

bool textfits(const QWidget* w, const QFont& font) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return labelfits(l, font);
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return lineeditfits(e, font);
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return buttonfits(b, font);
  if (const auto* c = qobject_cast<const QComboBox*>(w)) return combofits(c, font);
  if (const auto* t = qobject_cast<const QTabBar*>(w)) return tabsfit(t, font);
  return true;
}

namespace {
// The control whose font a fitting is setting, if any.
const QWidget* settingfont = nullptr;
}  // namespace

void setfitminimum(QWidget* w, double minimum) {
  if (w != nullptr) fitstateof(w).minimum = minimum;
}

void fittext(QWidget* w) {
  if (w == nullptr || w == settingfont || !fitted(w)) return;
  fitstate& st = fitstateof(w);
  const double minimum = st.minimum;
  // Nothing the last fitting depended on has changed: it stands.
  fitinputs in = inputsof(w, minimum);
  if (stands(w, st, in)) return;
  const QFont design = designfont(w, st);
  QFont f = design;
  if (!textfits(w, f)) {
    // The widest condensed font that fits (narrower fits better).
    int lo = narrowest, hi = 99;
    if (textfits(w, withstretch(design, lo))) {
      while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (textfits(w, withstretch(design, mid))) {
          lo = mid;
        } else {
          hi = mid - 1;
        }
      }
      f = withstretch(design, lo);
    } else {
      // Not even the narrowest: smaller as well, the largest size that fits
      // in quarter points.
      f = withstretch(design, narrowest);
      const double points = design.pointSizeF() > 0 ? design.pointSizeF() : 8;
      const int most = static_cast<int>(std::floor(points * 4)) - 1;
      int least = std::max(4, static_cast<int>(std::ceil(points * minimum * 4)));
      int best = least;
      int top = most;
      while (least <= top) {
        const int mid = (least + top) / 2;
        f.setPointSizeF(mid / 4.0);
        if (textfits(w, f)) {
          best = mid;
          least = mid + 1;
        } else {
          top = mid - 1;
        }
      }
      f.setPointSizeF(best / 4.0);
    }
  }
  st.fitted = f;
  st.hasfitted = true;
  if (!(w->font() == f)) {
    // The control's own answer to its new font (an input box fits itself
    // on a font change) finds this fitting under way and leaves it be.
    settingfont = w;
    w->setFont(f);
    settingfont = nullptr;
    // What follows the font (a tab's place, say) is as the font left it.
    in = inputsof(w, minimum);
  }
  st.key = std::move(in);
  st.haskey = true;
}

void fittexts(QWidget* root) {
  if (root == nullptr) return;
  fittext(root);
  for (QWidget* w : root->findChildren<QWidget*>()) fittext(w);
}

void showtext(QLabel* l, const QString& text) {
  if (l == nullptr) return;
  l->setText(text);
  fittext(l);
}

}  // namespace frame::ui
