#include "frame/ui/suitestyle.h"

#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>
#include <algorithm>

#include "frame/ui/artwork.h"

namespace frame::ui {

namespace {

// Fewer rows than the raster engine shares out among its threads (it does
// from 96 spans on; a span is a row's stretch within one rectangle of the
// clip).
constexpr int bandrows = 64;

// What of `r` the painter paints on: the region of the device being painted
// (its system clip) and its own clip, in its coordinates.
QRegion paintable(QPainter* p, const QRect& r) {
  QRegion region(r);
  if (const QPaintEngine* e = p->paintEngine(); e != nullptr && !e->systemClip().isEmpty()) {
    const QTransform& d = p->deviceTransform();
    region &= e->systemClip().translated(-qRound(d.dx()), -qRound(d.dy()));
  }
  if (p->hasClipping()) region &= p->clipRegion();
  return region;
}

// `draw` for each band of rows of each rectangle of `r` that is painted on:
// its spans then lie in one rectangle of the clip, fewer than the engine
// shares out.
template <class F>
void inbands(QPainter* p, const QRect& r, F draw) {
  for (const QRect& part : paintable(p, r)) {
    for (int y = part.top(); y <= part.bottom(); y += bandrows) {
      draw(QRect(part.left(), y, part.width(), std::min(bandrows, part.bottom() - y + 1)));
    }
  }
}

// A rectangle filled in bands of rows.
void fillinbands(QPainter* p, const QRect& r, const QColor& c) {
  if (r.isEmpty() || c.alpha() == 0) return;
  inbands(p, r, [&](const QRect& band) { p->fillRect(band, c); });
}

// A translation at most: what the plain fills stand for.
bool untransformed(const QPainter* p) {
  return p->transform().type() <= QTransform::TxTranslate && p->device() != nullptr &&
         p->device()->devicePixelRatioF() == 1.0;
}

// The rectangle of whole pixels `r` is, if it is one.
bool wholerect(const QRectF& r, QRect& out) {
  out = r.toRect();
  return QRectF(out) == r && !out.isEmpty();
}

// A paint engine that draws nothing and keeps the pictures drawn, where
// from and where to; anything else drawn makes the recording unusable.
class piecerecorder : public QPaintEngine {
 public:
  struct piece {
    QRectF target;
    QPixmap picture;
    QRectF source;
  };
  piecerecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
  std::vector<piece> pieces;
  bool other = false;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  // Only the pictures' own pixels, as they are: a transformation, a clip,
  // an opacity or another composition would change them.
  void updateState(const QPaintEngineState& s) override {
    const QPaintEngine::DirtyFlags f = s.state();
    if ((f & DirtyTransform) && !s.transform().isIdentity()) other = true;
    if ((f & (DirtyClipRegion | DirtyClipPath)) || ((f & DirtyClipEnabled) && s.isClipEnabled())) other = true;
    if ((f & DirtyOpacity) && s.opacity() != 1.0) other = true;
    if ((f & DirtyCompositionMode) && s.compositionMode() != QPainter::CompositionMode_SourceOver) other = true;
  }
  Type type() const override { return QPaintEngine::User; }
  void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override { pieces.push_back({r, pm, sr}); }
  void drawRects(const QRect*, int) override { other = true; }
  void drawRects(const QRectF*, int) override { other = true; }
  void drawLines(const QLine*, int) override { other = true; }
  void drawLines(const QLineF*, int) override { other = true; }
  void drawEllipse(const QRectF&) override { other = true; }
  void drawEllipse(const QRect&) override { other = true; }
  void drawPath(const QPainterPath&) override { other = true; }
  void drawPoints(const QPointF*, int) override { other = true; }
  void drawPoints(const QPoint*, int) override { other = true; }
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override { other = true; }
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override { other = true; }
  void drawTextItem(const QPointF&, const QTextItem&) override { other = true; }
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { other = true; }
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { other = true; }
};

class recording : public QPaintDevice {
 public:
  piecerecorder engine;
  QPaintEngine* paintEngine() const override { return const_cast<piecerecorder*>(&engine); }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
      case PdmHeight:
        return 1 << 20;
      case PdmWidthMM:
      case PdmHeightMM:
        return (1 << 20) * 254 / 960;
      case PdmNumColors:
        return 1 << 24;
      case PdmDepth:
        return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
  }
};

// What a stretched piece `source` of `img` is.
suitestyle::piecefill lookat(const QImage& img, const QRect& source) {
  using kind = suitestyle::piecefill::kind;
  suitestyle::piecefill f;
  if (!img.rect().contains(source) || img.format() != QImage::Format_ARGB32_Premultiplied) return f;
  // The pixels as they lie (img.pixel would convert each one).
  const auto pixel = [&img](int x, int y) { return reinterpret_cast<const QRgb*>(img.constScanLine(y))[x]; };
  const auto same = [](QRgb c) { return qPremultiply(qUnpremultiply(c)) == c; };
  bool rows = true, columns = true;
  for (int y = source.top(); y <= source.bottom() && (rows || columns); ++y) {
    for (int x = source.left(); x <= source.right(); ++x) {
      const QRgb c = pixel(x, y);
      if (c != pixel(source.left(), y)) rows = false;
      if (c != pixel(x, source.top())) columns = false;
      if (!same(c)) rows = columns = false;
    }
  }
  if (rows && columns) {
    f.how = kind::plain;
    f.colours.push_back(QColor::fromRgba(qUnpremultiply(pixel(source.left(), source.top()))));
  } else if (rows) {
    f.how = kind::rows;
    for (int y = source.top(); y <= source.bottom(); ++y) {
      f.colours.push_back(QColor::fromRgba(qUnpremultiply(pixel(source.left(), y))));
    }
  } else if (columns) {
    f.how = kind::columns;
    f.row = QPixmap::fromImage(img.copy(source.left(), source.top(), source.width(), 1));
  }
  return f;
}

}  // namespace

suitestyle::suitestyle(const QString& key) : QProxyStyle(QStyleFactory::create(key)) {
  fusion_ = baseStyle() != nullptr && baseStyle()->name().compare("fusion", Qt::CaseInsensitive) == 0;
}

const QPixmap& suitestyle::groupboxpicture() const {
  if (!pictureread_) {
    pictureread_ = true;
    // Read as the PNG it is: a read that asks the image plugins which of
    // them reads it loads every one of them (1 to 2 ms at a start).
    QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
    reader.setAutoDetectImageFormat(false);
    picture_ = QPixmap::fromImage(reader.read());
  }
  return picture_;
}

// Where Fusion draws its picture: the box less the room of its title, or
// less a small margin for a box without a title and without a check box.
QRect suitestyle::groupboxframe(const QStyleOption* option, const QWidget* widget) const {
  constexpr int topmargin = 3;
  int top = topmargin;
  const auto* box = qobject_cast<const QGroupBox*>(widget);
  if (box == nullptr || box->isCheckable() || !box->title().isEmpty()) {
    top += std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
  }
  return option->rect.adjusted(0, top, 0, 0);
}

bool suitestyle::drawgroupboxframe(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
  if (!untransformed(painter)) return false;
  const QPixmap& picture = groupboxpicture();
  if (picture.isNull()) return false;
  recording rec;
  {
    QPainter p(&rec);
    qDrawBorderPixmap(&p, groupboxframe(option, widget), QMargins(6, 6, 6, 6), picture);
  }
  if (rec.engine.other) return false;
  struct placed {
    QRect target, source;
    const QPixmap* picture;
  };
  std::vector<placed> pieces;
  for (const piecerecorder::piece& c : rec.engine.pieces) {
    placed p{{}, {}, &c.picture};
    if (!wholerect(c.target, p.target) || !wholerect(c.source, p.source)) return false;
    pieces.push_back(p);
  }
  using kind = piecefill::kind;
  for (const placed& p : pieces) {
    const QRect& t = p.target;
    if (t.size() == p.source.size()) {
      painter->drawPixmap(t, *p.picture, p.source);
      continue;
    }
    const auto key = std::make_tuple(p.picture->cacheKey(), p.source.x(), p.source.y(), p.source.width(),
                                     p.source.height());
    auto at = pieces_.find(key);
    if (at == pieces_.end()) {
      // A few pictures at most; should the style draw new ones each time,
      // what was looked at goes.
      if (pieces_.size() >= 64) pieces_.clear();
      at = pieces_.emplace(key, lookat(p.picture->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                       p.source))
               .first;
    }
    const piecefill& f = at->second;
    if (f.how == kind::plain) {
      fillinbands(painter, t, f.colours.front());
    } else if (f.how == kind::rows && t.height() == p.source.height()) {
      for (int i = 0; i < t.height(); ++i) {
        fillinbands(painter, QRect(t.left(), t.top() + i, t.width(), 1), f.colours[static_cast<std::size_t>(i)]);
      }
    } else if (f.how == kind::columns && t.width() == p.source.width()) {
      // The row repeated down: a span a row, where a fill a column would
      // make one for every pixel of a side (the most of a frame's cost).
      inbands(painter, t, [&](const QRect& band) { painter->drawTiledPixmap(band, f.row); });
    } else {
      painter->save();
      painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
      painter->drawPixmap(t, *p.picture, p.source);
      painter->restore();
    }
  }
  return true;
}

QIcon suitestyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if ((icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton) ||
      option != nullptr || baseStyle() == nullptr) {
    return QProxyStyle::standardIcon(icon, option, widget);
  }
  const QPointer<QStyle> base(baseStyle());
  const QPointer<QWidget> on(const_cast<QWidget*>(widget));
  const bool forwidget = widget != nullptr;
  return madewhenasked([base, on, forwidget, icon] {
    if (base.isNull() || (forwidget && on.isNull())) return QIcon();
    return base->standardIcon(icon, nullptr, on.data());
  });
}

void suitestyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  if (!fusion_ || painter == nullptr || option == nullptr) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  if (element == PE_FrameGroupBox) {
    if (drawgroupboxframe(option, painter, widget)) return;
    // Fusion's own drawing, stretched to the nearest pixel.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->restore();
    return;
  }
  if (element == PE_FrameTabWidget && option->rect.height() > bandrows && untransformed(painter)) {
    // Fusion's own frame, band by band.
    inbands(painter, option->rect, [&](const QRect& band) {
      painter->save();
      painter->setClipRect(band, Qt::IntersectClip);
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      painter->restore();
    });
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace frame::ui
