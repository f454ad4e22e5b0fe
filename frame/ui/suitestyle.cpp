#include "frame/ui/suitestyle.h"

#include <QPainter>
#include <QStyleFactory>

namespace frame::ui {

suitestyle::suitestyle(const QString& key) : QProxyStyle(QStyleFactory::create(key)) {
  fusion_ = baseStyle() != nullptr && baseStyle()->name().compare("fusion", Qt::CaseInsensitive) == 0;
}

void suitestyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  if (element == PE_FrameGroupBox && fusion_ && painter != nullptr &&
      painter->testRenderHint(QPainter::SmoothPixmapTransform)) {
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->restore();
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace frame::ui
