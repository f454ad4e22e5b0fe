#include "frame/ui/paintersurface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <cstdint>
#include <cstring>

#include "frame/ui/application.h"

namespace frame::ui {

QColor qcolor(frame::rgb c) { return QColor(c.r, c.g, c.b); }
QColor qcolor(int palettecode) { return qcolor(frame::qbcolor(palettecode)); }

bool ispaper(const QPaintDevice* device) {
  if (device == nullptr) return false;
  const int type = device->devType();
  return type != QInternal::Widget && type != QInternal::Pixmap && type != QInternal::Image;
}

QFont qfont(const frame::fontspec& f, bool paper) {
  QFont q(facefamily(QString::fromStdString(f.name)));
  q.setPointSizeF(f.size > 0 ? f.size : 1);
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  // On paper, advances that scale with the size (only the vertical is
  // hinted). The screen keeps the platform's hinting: a font that differs
  // from the controls' in its hinting alone is a face Qt loads, matches
  // and rasterises a second time.
  if (paper) q.setHintingPreference(QFont::PreferVerticalHinting);
  return q;
}

namespace {

// The cache's key of a font on a device.
void fontkey(std::string& key, const frame::fontspec& f, const QPaintDevice* device, bool paper) {
  key.clear();
  key += f.name;
  key += '\0';
  // The size exactly, as its bits.
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof f.size);
  std::memcpy(&bits, &f.size, sizeof bits);
  key += std::to_string(bits);
  key += f.bold ? 'b' : '-';
  key += f.italic ? 'i' : '-';
  key += f.underline ? 'u' : '-';
  key += std::to_string(device != nullptr ? device->logicalDpiX() : 0);
  key += 'x';
  key += std::to_string(device != nullptr ? device->logicalDpiY() : 0);
  key += paper ? 'p' : 's';
  key += '\0';
}

}  // namespace

const textcache::font& textcache::fontof(const frame::fontspec& spec, const QPaintDevice* device, bool paper) {
  // A face registered or taken away since: every layout before is void.
  if (generation_ != fontgeneration()) {
    texts_.clear();
    fonts_.clear();
    generation_ = fontgeneration();
  }
  fontkey(key_, spec, device, paper);
  auto it = fonts_.find(key_);
  if (it == fonts_.end()) {
    font f;
    f.qt = qfont(spec, paper);
    const QFontMetricsF fm(f.qt, device);
    f.ascent = fm.ascent();
    f.linespacing = fm.lineSpacing();
    it = fonts_.emplace(key_, std::move(f)).first;
  }
  return it->second;
}

textcache::text& textcache::textof(std::string_view s, const frame::fontspec& spec, const QPaintDevice* device,
                                   bool paper) {
  const font& f = fontof(spec, device, paper);
  // fontof left the font's key in key_.
  key_.append(s.data(), s.size());
  auto it = texts_.find(key_);
  if (it == texts_.end()) {
    text t;
    t.f = &f;
    const QFontMetricsF fm(f.qt, device);
    t.width = fm.horizontalAdvance(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
    it = texts_.emplace(key_, std::move(t)).first;
  }
  it->second.used = true;
  return it->second;
}

void textcache::endpaint() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (!it->second.used) {
      it = texts_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

paintersurface::paintersurface(QPainter& painter, QRectF area, std::optional<QColor> background, textcache* cache)
    : painter_(&painter),
      device_(painter.device()),
      area_(area),
      background_(background),
      cache_(cache),
      paper_(ispaper(device_)) {
  painter_->resetTransform();
  const double dpi = device_ != nullptr ? device_->logicalDpiX() : 96;
  setdevice(area.width(), area.height(), dpi);
}

paintersurface::paintersurface(const QPaintDevice* device, QRectF area, textcache* cache)
    : painter_(nullptr), device_(device), area_(area), cache_(cache), paper_(ispaper(device)) {
  const double dpi = device_ != nullptr ? device_->logicalDpiX() : 96;
  setdevice(area.width(), area.height(), dpi);
}

namespace {
Qt::PenStyle penstyle(frame::linestyle s) {
  switch (s) {
    case frame::linestyle::solid: return Qt::SolidLine;
    case frame::linestyle::dash: return Qt::DashLine;
    case frame::linestyle::dot: return Qt::DotLine;
    case frame::linestyle::dashdot: return Qt::DashDotLine;
    case frame::linestyle::dashdotdot: return Qt::DashDotDotLine;
  }
  return Qt::SolidLine;
}
}  // namespace

void paintersurface::render(const frame::drawop& op) {
  if (record_ != nullptr) record_->push_back(op);
  if (painter_ == nullptr) return;
  QPainter& painter = *painter_;
  const double ox = area_.left();
  const double oy = area_.top();
  switch (op.what) {
    case frame::drawop::kind::clear:
      if (background_) painter.fillRect(area_, *background_);
      return;
    case frame::drawop::kind::text: {
      // An underlined text is drawn as it stands: a kept static text puts
      // its underline off the text in a picture laid into a window (seen
      // under the results' headings), and the headings are few.
      if (cache_ != nullptr && !op.font.underline) {
        textcache::text& t = cache_->textof(op.text, op.font, device_, paper_);
        if (!t.prepared) {
          t.layout.setTextFormat(Qt::PlainText);
          t.layout.setPerformanceHint(QStaticText::AggressiveCaching);
          t.layout.setText(QString::fromStdString(op.text));
          t.layout.prepare(QTransform(), t.f->qt);
          t.prepared = true;
        }
        painter.setFont(t.f->qt);
        painter.setPen(qcolor(op.colour));
        // A static text stands on its top-left corner: the baseline one
        // ascent lower, as below.
        painter.drawStaticText(QPointF(ox + op.dx1, oy + op.dy1), t.layout);
        return;
      }
      const QFont f = qfont(op.font, paper_);
      painter.setFont(f);
      painter.setPen(qcolor(op.colour));
      const QFontMetricsF fm(f, device_);
      painter.drawText(QPointF(ox + op.dx1, oy + op.dy1 + fm.ascent()), QString::fromStdString(op.text));
      return;
    }
    case frame::drawop::kind::line:
    case frame::drawop::kind::box: {
      QPen pen(qcolor(op.colour));
      pen.setWidthF(op.width);
      pen.setCosmetic(true);
      pen.setStyle(penstyle(op.style));
      if (op.style != frame::linestyle::solid && dotsperinch() > 96) {
        // Dashes as long on paper as on the screen, whatever the resolution.
        QList<qreal> pattern = pen.dashPattern();
        for (qreal& d : pattern) d *= dotsperinch() / 96.0;
        pen.setDashPattern(pattern);
      }
      pen.setCapStyle(op.width > 1 ? Qt::RoundCap : Qt::SquareCap);
      pen.setJoinStyle(Qt::MiterJoin);
      painter.setPen(pen);
      painter.setBrush(Qt::NoBrush);
      const QPointF a(ox + op.dx1, oy + op.dy1);
      const QPointF b(ox + op.dx2, oy + op.dy2);
      if (op.what == frame::drawop::kind::line) {
        painter.drawLine(a, b);
      } else {
        painter.drawRect(QRectF(a, b).normalized());
      }
      return;
    }
  }
}

double paintersurface::devtextwidth(std::string_view text, const frame::fontspec& font) const {
  if (cache_ != nullptr) return cache_->textof(text, font, device_, paper_).width;
  const QFontMetricsF fm(qfont(font, paper_), device_);
  return fm.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

double paintersurface::devtextheight(const frame::fontspec& font) const {
  if (cache_ != nullptr) return cache_->fontof(font, device_, paper_).linespacing;
  const QFontMetricsF fm(qfont(font, paper_), device_);
  return fm.lineSpacing();
}

}  // namespace frame::ui
