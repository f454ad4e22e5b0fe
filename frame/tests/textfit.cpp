/*
 * Works out how much room the text controls of a window have and how much their texts need, and
 * gathers what falls short. One walk over the root and its descendants drives it: each control
 * goes to the measuring function for its class, and the result, in root coordinates, is tested
 * against what the containers leave visible. cuttexts keeps the walk's messages, overlappingtexts
 * keeps its rectangles and compares them in pairs, and expectwhole turns both into test failures.
 * The walk changes nothing, so a test sets fonts and contents first, with bothfonts and
 * fillwidest, and measures afterwards.
 */
#include "frame/tests/textfit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <vector>

#include "frame/ui/application.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/picturebutton.h"
#include "frame/ui/twips.h"

namespace korveltest {

namespace {

// The control's name with its containers', for the messages.
QString pathof(const QWidget* w, const QWidget* root) {
  QStringList names;
  // Stops short of the root, so its name is left out and the root's own path is empty. A control
  // without an object name goes by its class: "ab1" in an unnamed frame gives "QFrame/ab1".
  for (const QWidget* p = w; p != nullptr && p != root; p = p->parentWidget()) {
    names.prepend(p->objectName().isEmpty() ? QString(p->metaObject()->className()) : p->objectName());
  }
  return names.join('/');
}

// Whether the user can see the control: neither it nor a container is
// hidden, but for the pages of a tab control, which the tabs show.
bool shown(const QWidget* w, const QWidget* root) {
  // The root's own state is not asked, so a window that has not been shown can still be measured.
  for (const QWidget* p = w; p != nullptr && p != root; p = p->parentWidget()) {
    if (!p->isHidden()) continue;
    // A hidden page excuses only what it holds (p != w). Anything else hidden on the way up still
    // rules the control out, even inside a page.
    if (p != w && qobject_cast<const frame::ui::tabcontrol*>(p->parentWidget()) != nullptr) continue;
    return false;
  }
  return true;
}

// The part of `root` the control is drawn into: each container clips what
// it holds.
QPoint origin(const QWidget* w, const QWidget* root) { return w == root ? QPoint(0, 0) : w->mapTo(root, QPoint(0, 0)); }

QRect visiblepart(const QWidget* w, const QWidget* root) {
  QRect r(origin(w, root), w->size());
  // Intersects with one container after another up to and including the root, all in root
  // coordinates. A control 200 wide at x = 150 in a root 300 wide keeps 150 of its width; one
  // wholly outside ends up empty.
  for (const QWidget* p = w; p != root && p->parentWidget() != nullptr; p = p->parentWidget()) {
    const QWidget* q = p->parentWidget();
    r &= QRect(origin(q, root), q->size());
  }
  return r;
}

QRect inroot(const QWidget* w, const QWidget* root, const QRect& local) { return local.translated(origin(w, root)); }

QString sizetext(const QSize& s) { return QString("%1x%2").arg(s.width()).arg(s.height()); }

// A caption as it is shown: an access-key mark goes, "&&" is one "&".
QString plain(const QString& caption) {
  QString out;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Skips the mark and takes the character after it, so "&OK" gives "OK" and "A&&B" gives "A&B".
    // An "&" at the very end has nothing to mark and stays.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

// What a measuring function hands back to walk. The defaults mean nothing to complain of and
// nothing shown, and walk leaves an empty shownpart out of both the clipping and the overlap test.
struct measured {
  bool whole = true;
  QString why;
  QRect shownpart;  // in root coordinates; empty: nothing shown
};

// QLabel::paintEvent: the contents rect less the margin, and the indent
// on each side the text is aligned to; a label with a frame and no indent
// set is indented by half the width of "x".
measured label(const QLabel* l, const QWidget* root) {
  measured m;
  // An empty label or one with a picture has no text to measure and so can neither be cut nor
  // overlap.
  if (l->text().isEmpty() || !l->pixmap().isNull()) return m;
  const QFontMetrics fm(l->font());
  QRect room = l->contentsRect();
  room.adjust(l->margin(), l->margin(), -l->margin(), -l->margin());
  int indent = l->indent();
  if (indent < 0 && l->frameWidth() > 0) indent = fm.horizontalAdvance('x') / 2;
  // Turns leading and trailing into real left and right for the layout direction, so the tests
  // below pick the correct side in a right-to-left window too.
  const Qt::Alignment align = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
  if (indent > 0) {
    if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (align & Qt::AlignRight) room.setRight(room.right() - indent);
    if (align & Qt::AlignTop) room.setTop(room.top() + indent);
    if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
  }
  const int flags = l->wordWrap() ? Qt::TextWordWrap : 0;
  // The height offered is practically unlimited, so a wrapped text reports every line it needs
  // instead of stopping at the label's height. The width is kept at 1 or more in case margins and
  // indent have eaten the room. Line feeds break the text even without wrapping.
  const QSize need = fm.boundingRect(QRect(0, 0, std::max(room.width(), 1), 1 << 20), flags, l->text()).size();
  const QRect text = QStyle::alignedRect(l->layoutDirection(), align, need, room);
  // A frame or a filled background paints the whole label, so all of it counts as shown. A plain
  // label counts only where its text stands, and its blank part may lie over a neighbour.
  const bool boxed = l->frameWidth() > 0 || l->autoFillBackground();
  m.shownpart = inroot(l, root, boxed ? l->rect() : text);
  if (need.width() > room.width() || need.height() > room.height()) {
    m.whole = false;
    m.why = QString("needs %1, has %2").arg(sizetext(need), sizetext(room.size()));
  }
  return m;
}

// QLineEdit::paintEvent: the style's contents of the frame, less the text
// margins and the edit's two pixels across and one down; a text that
// leaves no room for the cursor beside it scrolls.
measured lineedit(const QLineEdit* e, const QWidget* root) {
  measured m;
  // Set before the test for an empty text: an empty edit still shows its box and must not be
  // clipped or overlapped.
  m.shownpart = inroot(e, root, e->rect());
  const QString text = e->displayText();
  if (text.isEmpty()) return m;
  // Filled in by hand because QLineEdit keeps its own initStyleOption protected. The style reads
  // the frame width and state from here, so a wrong value would shift the measured room.
  QStyleOptionFrame opt;
  opt.initFrom(e);
  opt.rect = e->contentsRect();
  opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  if (e->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
  QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
  room.adjust(2, 1, -2, -1);
  const QFontMetrics fm(e->font());
  const int cursor = std::max(1, e->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, e));
  // A text 40 pixels wide with a cursor of 1 needs 42: the text, one pixel more and the cursor.
  const QSize need(fm.horizontalAdvance(text) + 1 + cursor, fm.height());
  if (need.width() > room.width() || need.height() > room.height()) {
    m.whole = false;
    m.why = QString("needs %1 with the cursor, has %2").arg(sizetext(need), sizetext(room.size()));
  }
  return m;
}

measured button(const QAbstractButton* b, const QWidget* root) {
  measured m;
  m.shownpart = inroot(b, root, b->rect());
  if (b->text().isEmpty()) return m;
  const QFontMetrics fm(b->font());
  // The caption is measured without its access-key marks, which take no width of their own.
  QSize need(fm.horizontalAdvance(plain(b->text())), fm.height());
  QRect room;
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  opt.icon = b->icon();
  opt.iconSize = b->iconSize();
  const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
  if (radio || qobject_cast<const QCheckBox*>(b) != nullptr) {
    room = b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
    const QRect mark = b->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
    // The text's rectangle is held to the room it has. One that is too long is then reported once,
    // by the comparison of need and room below, and not a second time as clipped.
    const QRect text = QStyle::alignedRect(b->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                           need.boundedTo(room.size()), room);
    // Only the mark and the text count as shown, since the control itself is often wider than its
    // caption.
    m.shownpart = inroot(b, root, mark | text);
  } else if (qobject_cast<const frame::ui::picturebutton*>(b) != nullptr) {
    // Inside its bevel, four pixels across and three down.
    room = b->rect().adjusted(4, 3, -4, -3);
  } else {
    if (const auto* p = qobject_cast<const QPushButton*>(b)) {
      // A style may keep extra space around a default button, so these features must be set before
      // the contents rectangle is asked for.
      if (p->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
      if (p->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    }
    room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    // The icon stands beside the caption with a gap of four pixels: a 60 pixel caption with a 16
    // pixel icon needs 80.
    if (!b->icon().isNull()) need.rwidth() += b->iconSize().width() + 4;
  }
  if (need.width() > room.width() || need.height() > room.height()) {
    m.whole = false;
    m.why = QString("needs %1, has %2").arg(sizetext(need), sizetext(room.size()));
  }
  return m;
}

// A closed list shows the chosen entry in the style's edit field, a pixel
// in from each side.
measured combo(const QComboBox* c, const QWidget* root, QStringList& cut) {
  measured m;
  m.shownpart = inroot(c, root, c->rect());
  QStyleOptionComboBox opt;
  opt.initFrom(c);
  opt.editable = c->isEditable();
  opt.frame = c->hasFrame();
  const QRect room =
      c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).adjusted(1, 0, -1, 0);
  const QFontMetrics fm(c->font());
  // Every entry is tried, not just the current one, as the user may choose any of them. Several
  // can fail, so each writes its own line to `cut` and m.whole stays true; walk then adds no line
  // of its own for them.
  for (int i = 0; i < c->count(); ++i) {
    const QSize need(fm.horizontalAdvance(c->itemText(i)), fm.height());
    if (need.width() > room.width() || need.height() > room.height()) {
      cut << QString("%1 entry \"%2\": needs %3, has %4")
                 .arg(pathof(c, root), c->itemText(i), sizetext(need), sizetext(room.size()));
    }
  }
  return m;
}

void tabs(const QTabBar* bar, const QWidget* root, QStringList& cut) {
  const QFontMetrics fm(bar->font());
  for (int i = 0; i < bar->count(); ++i) {
    QStyleOptionTab opt;
    opt.initFrom(bar);
    opt.rect = bar->tabRect(i);
    opt.text = bar->tabText(i);
    opt.shape = bar->shape();
    const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
    // Tab captions carry access-key marks as buttons do, so they are measured without them.
    const QSize need(fm.horizontalAdvance(plain(bar->tabText(i))), fm.height());
    // The caption stands in the middle of its tab, clipped by the bar.
    const QRect seen = visiblepart(bar, root).translated(-origin(bar, root));
    const QRect text = QStyle::alignedRect(bar->layoutDirection(), Qt::AlignCenter, need, room);
    if (need.width() > room.width() || need.height() > room.height() || !seen.contains(text)) {
      cut << QString("%1 tab \"%2\": needs %3, has %4")
                 .arg(pathof(bar, root), bar->tabText(i), sizetext(need), sizetext(room.size()));
    }
  }
}

measured groupbox(const QGroupBox* g, const QWidget* root) {
  measured m;
  if (g->title().isEmpty()) return m;
  QStyleOptionGroupBox opt;
  opt.initFrom(g);
  opt.text = g->title();
  opt.lineWidth = 1;
  opt.midLineWidth = 0;
  opt.textAlignment = g->alignment();
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
  const QFontMetrics fm(g->font());
  const QSize need(fm.horizontalAdvance(plain(g->title())), fm.height());
  // Only the caption counts as shown, not the frame, so a neighbour lying over the empty area of
  // the box is not an overlap.
  m.shownpart = inroot(g, root, title);
  // The title's rectangle must also lie inside the box, which catches a box narrower than its
  // caption.
  if (need.width() > title.width() || !g->rect().contains(title)) {
    m.whole = false;
    m.why = QString("caption needs %1, has %2 of %3").arg(sizetext(need), sizetext(title.size()), sizetext(g->size()));
  }
  return m;
}

void listview(const QAbstractItemView* v, const QWidget* root, QStringList& cut) {
  const QAbstractItemModel* model = v->model();
  // A view without a model has no entries to measure.
  if (model == nullptr) return;
  // The viewport leaves out the view's frame and a vertical scroll bar, so this is the width an
  // entry really gets.
  const int width = v->viewport()->width();
  const QFontMetrics fm(v->font());
  for (int row = 0; row < model->rowCount(v->rootIndex()); ++row) {
    const QString text = model->index(row, 0, v->rootIndex()).data().toString();
    const int need = fm.horizontalAdvance(text) + 6;  // the item's margins
    if (need > width) cut << QString("%1 entry \"%2\": needs %3, has %4").arg(pathof(v, root), text).arg(need).arg(width);
  }
  // Asks the view's own layout as well, which may come out wider than the estimate from the text.
  if (v->horizontalScrollBar() != nullptr && v->horizontalScrollBar()->maximum() > 0) {
    cut << QString("%1: the entries scroll sideways").arg(pathof(v, root));
  }
}

// A control and the part of it that is shown, in root coordinates, kept for the comparison in
// pairs. The pointer is borrowed, so the window must outlive the list.
struct part {
  const QWidget* w;
  QRect r;
};

bool holds(const QWidget* outer, const QWidget* inner) {
  // Starts at the parent, so a control does not hold itself.
  for (const QWidget* p = inner->parentWidget(); p != nullptr; p = p->parentWidget()) {
    if (p == outer) return true;
  }
  return false;
}

// Every control's measurement, the cut texts and the parts shown.
void walk(const QWidget* root, QStringList* cut, std::vector<part>* parts) {
  // findChildren leaves out the root, so it is put in first and is measured too if it is a text
  // control itself.
  QList<const QWidget*> all{root};
  for (const QWidget* w : root->findChildren<QWidget*>()) all << w;
  for (const QWidget* w : all) {
    if (!shown(w, root)) continue;
    measured m;
    QStringList lines;
    QString text;
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
      m = label(l, root);
      text = l->text();
    } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
      m = combo(c, root, lines);
    } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
      // the edit field of a list is the list's
      if (qobject_cast<const QComboBox*>(w->parentWidget()) != nullptr) continue;
      m = lineedit(e, root);
      text = e->displayText();
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
      m = button(b, root);
      text = b->text();
      // Buttons without a caption inside a tab bar, such as its scroll arrows, belong to the bar
      // and are left out of every test.
      if (b->text().isEmpty() && qobject_cast<const QTabBar*>(w->parentWidget()) != nullptr) continue;
    } else if (const auto* t = qobject_cast<const QTabBar*>(w)) {
      tabs(t, root, lines);
      m.shownpart = inroot(t, root, t->rect());
    } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
      m = groupbox(g, root);
      text = g->title();
    } else if (const auto* v = qobject_cast<const QListView*>(w)) {
      // Leaves m.shownpart empty, so a list is checked entry by entry but not for clipping by its
      // containers or for overlap.
      listview(v, root, lines);
    } else {
      // Other widgets have no text measured here; they still clip what they hold, through
      // visiblepart.
      continue;
    }
    if (!m.whole) lines << QString("%1 \"%2\": %3").arg(pathof(w, root), text, m.why);
    // What is shown must lie inside what holds it.
    if (!m.shownpart.isEmpty() && !visiblepart(w, root).contains(m.shownpart)) {
      lines << QString("%1 \"%2\": shown at %3,%4 %5, clipped to %6,%7 %8")
                   .arg(pathof(w, root), text)
                   .arg(m.shownpart.x())
                   .arg(m.shownpart.y())
                   .arg(sizetext(m.shownpart.size()))
                   .arg(visiblepart(w, root).x())
                   .arg(visiblepart(w, root).y())
                   .arg(sizetext(visiblepart(w, root).size()));
    }
    if (cut != nullptr) *cut << lines;
    if (parts != nullptr && !m.shownpart.isEmpty()) parts->push_back({w, m.shownpart});
  }
}

}  // namespace

QStringList cuttexts(const QWidget* root) {
  QStringList cut;
  walk(root, &cut, nullptr);
  return cut;
}

QStringList overlappingtexts(const QWidget* root) {
  std::vector<part> parts;
  walk(root, nullptr, &parts);
  QStringList out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Starting after i compares each pair once and no control with itself.
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      const part& a = parts[i];
      const part& b = parts[j];
      // A control always lies over its container, so such a pair is no overlap.
      if (holds(a.w, b.w) || holds(b.w, a.w)) continue;
      // The pages of a tab control are shown one at a time.
      const QRect both = a.r & b.r;
      // Parts that only touch pass: pixels 0 to 9 and 10 to 19 have none in common.
      if (both.isEmpty()) continue;
      bool otherpage = false;
      // Climbs from `a`; wherever p is a direct child of a tab control, climbs from `b` to see
      // whether it reaches the same tab control through another child. Going on to the top covers
      // tab controls nested in each other.
      for (const QWidget* p = a.w; p != nullptr && !otherpage; p = p->parentWidget()) {
        const auto* tc = qobject_cast<const frame::ui::tabcontrol*>(p->parentWidget());
        if (tc == nullptr) continue;
        for (const QWidget* q = b.w; q != nullptr; q = q->parentWidget()) {
          if (q->parentWidget() == tc && q != p) otherpage = true;
        }
      }
      if (otherpage) continue;
      out << QString("%1 and %2 overlap in %3 at %4,%5")
                 .arg(pathof(a.w, root), pathof(b.w, root), sizetext(both.size()))
                 .arg(both.x())
                 .arg(both.y());
    }
  }
  return out;
}

void expectwhole(const QWidget* root, const std::string& what) {
  // Both checks are EXPECTs, so one run reports cut and overlapping texts together. The message
  // names the font family that Tahoma resolves to, since the widths depend on it.
  const QStringList cut = cuttexts(root);
  EXPECT_TRUE(cut.isEmpty()) << what << " (" << QFontInfo(QFont("Tahoma")).family().toStdString()
                             << " for Tahoma), cut:\n  " << cut.join("\n  ").toStdString();
  const QStringList over = overlappingtexts(root);
  EXPECT_TRUE(over.isEmpty()) << what << ", overlapping:\n  " << over.join("\n  ").toStdString();
}

QString widest(const QString& shown) {
  static const QRegularExpression number(R"(^\s*-?\d*([.,](\d+))?$)");
  static const QRegularExpression exponent(R"(^\s*-?\d*([.,](\d+))?E[+-]\d+$)");
  const QString t = shown.trimmed();
  // Needed because every part of the number pattern is optional: a lone "-" would match it and be
  // widened.
  if (t.isEmpty() || !t.contains(QRegularExpression(R"(\d)"))) return shown;
  if (const auto e = exponent.match(t); e.hasMatch()) {
    // The first capture is the separator with the decimals, the second the decimals alone. The
    // separator is kept as shown and each decimal becomes a 9, so "2,10E+5" gives "-9,99E+38".
    return "-9" + (e.captured(1).isEmpty() ? QString() : e.captured(1).left(1) + QString(e.captured(2).size(), '9')) +
           "E+38";
  }
  if (const auto n = number.match(t); n.hasMatch()) {
    // By the same captures "12,5" gives "-99999,9" and "7", without decimals, gives "-99999".
    return "-99999" + (n.captured(1).isEmpty() ? QString() : n.captured(1).left(1) + QString(n.captured(2).size(), '9'));
  }
  // A text with digits that is not wholly a number, such as "5 mm", stays as it is.
  return shown;
}

void fillwidest(QWidget* root, const std::function<void(QLabel*, const QString&)>& show) {
  for (QLabel* l : root->findChildren<QLabel*>()) {
    // The frame is what tells a result from a caption here. An empty result stays empty, and the
    // label is written by `show` alone.
    if (l->frameWidth() > 0 && !l->text().trimmed().isEmpty()) show(l, widest(l->text()));
  }
  for (frame::ui::inputbox* b : root->findChildren<frame::ui::inputbox*>()) {
    const QString w = widest(b->text());
    // Leaves alone an input that holds no number or is already at its widest, so a second call
    // sets no input again.
    if (w != b->text()) b->setvalue(w.toStdString());
  }
}

void bothfonts::SetUp() {
  if (tahoma()) {
    // The skip keeps the test body from running, as measuring with a substitute would say nothing
    // about Tahoma; TearDown still runs.
    if (!frame::ui::registerdesignfonts()) GTEST_SKIP() << "no metric-compatible Tahoma here (fonts-wine)";
  } else {
    frame::ui::removedesignfonts();
  }
}

// Registered fonts belong to the whole process, so without this the run without Tahoma would
// change the tests after it.
void bothfonts::TearDown() { frame::ui::registerdesignfonts(); }

// Googletest allows only letters, digits and underscores in these names, and the two must differ.
std::string fontsname(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Tahoma" : "StandIns"; }

void shot(QWidget* w, const QString& name) {
  if (!qEnvironmentVariableIsSet("KORVEL_SHOTS")) return;
  // The fonts in use go into the file name, so the second run of a test does not overwrite the
  // picture of the first.
  const QString fonts = frame::ui::designfontsregistered() ? "Tahoma" : "StandIns";
  w->grab().save(QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath(name + "-" + fonts + ".png"));
}

}  // namespace korveltest
