/*
 * Paints a push button wholly by hand. The setters store a picture or a back colour and ask for a
 * repaint; paintEvent then draws fill, bevel, picture or bare caption, and focus mark from that
 * state and from the button's own. QPushButton still handles the mouse and the keys, but its own
 * painting is not called, so whatever should be visible has to be drawn here.
 */
#include "frame/ui/picturebutton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace frame::ui {

picturebutton::picturebutton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  // Push buttons in a dialog are auto-default, so Enter could press this one; with that off, Space
  // still presses it when it has the focus.
  setAutoDefault(false);
  setFocusPolicy(Qt::StrongFocus);
}

void picturebutton::setpicture(const QPixmap& p) {
  picture_ = p;
  update();
}

void picturebutton::setbackcolor(const QColor& c) {
  back_ = c;
  update();
}

void picturebutton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  const bool down = isDown() || isChecked();
  p.fillRect(r, back_);

  // the bevel: a dark outline, then light and shadow edges two pixels deep
  const QColor light = back_.lighter(160);
  const QColor shadow = back_.darker(170);
  p.setPen(QColor(0, 0, 0));
  // A one-pixel pen draws one pixel past the rectangle's width and height, so without the -1 the
  // right and bottom edges would fall outside the button.
  p.drawRect(r.adjusted(0, 0, -1, -1));
  const QRect in = r.adjusted(1, 1, -2, -2);
  for (int i = 0; i < 2; ++i) {
    const QRect e = in.adjusted(i, i, -i, -i);
    p.setPen(down ? shadow : light);
    p.drawLine(e.topLeft(), e.topRight());
    p.drawLine(e.topLeft(), e.bottomLeft());
    p.setPen(down ? light : shadow);
    p.drawLine(e.bottomLeft(), e.bottomRight());
    p.drawLine(e.topRight(), e.bottomRight());
  }
  const int shift = down ? 1 : 0;
  // Both edges move by the shift, so the room keeps its size and only slides: on a button 40 wide
  // it spans pixels 4 to 35 raised and 5 to 36 pressed.
  const QRect inside = r.adjusted(4 + shift, 3 + shift, -4 + shift, -3 + shift);

  p.setFont(font());
  const QFontMetrics fm(font());
  const QString caption = text();
  p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : back_.darker(140));
  if (picture_.isNull()) {
    p.drawText(inside, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
  } else {
    const int captionh = caption.isEmpty() ? 0 : fm.height();
    const QRect picarea = inside.adjusted(0, 0, 0, -captionh);
    // Size in logical pixels: a pixmap 64 pixels wide with device ratio 2 counts as 32, which is
    // the unit the rectangles use.
    const QSize ps = picture_.deviceIndependentSize().toSize();
    // Centred above the caption; a picture taller than its room keeps its
    // top inside the bevel and lets the caption stand over its foot.
    const int top = ps.height() <= picarea.height() ? picarea.top() + (picarea.height() - ps.height()) / 2
                                                    : inside.top();
    p.save();
    p.setClipRect(inside);
    p.drawPixmap(QPoint(picarea.left() + (picarea.width() - ps.width()) / 2, top), picture_);
    p.restore();
    if (!caption.isEmpty()) {
      const QRect caparea(inside.left(), inside.bottom() - captionh + 1, inside.width(), captionh);
      p.drawText(caparea, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextShowMnemonic, caption);
    }
  }
  if (hasFocus()) {
    QStyleOptionFocusRect fr;
    fr.initFrom(this);
    fr.rect = r.adjusted(4, 4, -4, -4);
    fr.backgroundColor = back_;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fr, &p, this);
  }
}

}  // namespace frame::ui
