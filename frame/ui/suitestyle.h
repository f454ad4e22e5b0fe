// The windows' style: the platform's own (Fusion where there is no desktop
// style), with two frames drawn more cheaply.
//
// Group boxes. Fusion draws a group box's frame by stretching a small
// picture over the whole box, its inside included (a faint tint, black at
// 3/255): a scaled drawing of the picture, 3 to 10 ns a pixel, up to 2 ms
// for the largest frame of the calculators. This style lays Fusion's picture
// over the frame as Fusion does (Qt's nine-piece border drawing, into a
// recording that paints nothing, which says which piece goes where; the
// picture read as the PNG it is, without the image plugins Fusion's own
// read loads), then draws the pieces drawn at their own size as they are and
// the stretched pieces whose rows or columns hold one colour each as plain
// fills of those colours: the pixels of the picture stretched to the
// nearest pixel, at the cost of a fill. (Fusion's own smooth stretch differs
// from that only where a corner meets an edge, by at most one level of
// 255.) Any other piece is stretched to the nearest pixel.
//
// Tall frames. Qt's raster engine hands a fill or a line that covers about
// a hundred rows or more to a pool of threads, which it starts on the first
// such paint: at the start of a calculator that costs more than the frames
// it draws (a tab frame's sides, a group box's inside). This style draws
// those frames in bands of fewer rows: the same pixels, on the thread that
// paints.
//
// Other styles draw their frames their own way.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QProxyStyle>
#include <QRect>
#include <map>
#include <tuple>
#include <vector>

namespace frame::ui {

class suitestyle : public QProxyStyle {
  Q_OBJECT
 public:
  // The style of `key` ("fusion", ...).
  explicit suitestyle(const QString& key);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  // The platform style's, but a menu or tool bar's overflow button's icon is
  // read from its files only when it is first shown (most never are).
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;

  // How a stretched piece of a picture is drawn: as one colour, a colour a
  // row (stretched across), a colour a column (stretched down), or
  // stretched as it is.
  struct piecefill {
    enum class kind { stretched, plain, rows, columns } how = kind::stretched;
    std::vector<QColor> colours;  // plain: one; rows: one a row
    QPixmap row;                  // columns: one row of the piece, to repeat down
  };

 private:
  bool drawgroupboxframe(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
  const QPixmap& groupboxpicture() const;
  QRect groupboxframe(const QStyleOption* option, const QWidget* widget) const;

  bool fusion_ = false;
  // Fusion's group box picture, read when first drawn.
  mutable bool pictureread_ = false;
  mutable QPixmap picture_;
  // What each stretched piece (picture, source rectangle) is, once looked at.
  mutable std::map<std::tuple<qint64, int, int, int, int>, piecefill> pieces_;
};

}  // namespace frame::ui
