/*
 * Computes the letterbox rectangle of the game picture within a window area and converts points
 * and rectangles between the picture and that area. The constructor fixes target_ once, and
 * toPicture and toArea both scale through it.
 */
#include "player/window/PictureFit.h"

#include <algorithm>
#include <cmath>

namespace lumetto {

PictureFit::PictureFit(QSize picture, QSize area) : picture_(picture) {
    // An empty picture or area gives the picture at the origin, which isOneToOne reports as one to
    // one.
    if (picture.isEmpty() || area.isEmpty()) {
        target_ = QRect(QPoint(0, 0), picture);
        return;
    }
    // Integer cross-multiplication decides which side limits, so equal ratios fit exactly.
    const qint64 byWidth = qint64(area.width()) * picture.height();
    const qint64 byHeight = qint64(area.height()) * picture.width();
    QSize size;
    // For 640x480 in 1920x1080, byWidth is 921600 against 691200 for byHeight, so the height
    // limits the fit: 1440x1080 at x offset 240. The max keeps each side at least 1 pixel for
    // extreme ratios.
    if (byWidth <= byHeight) {
        size =
            QSize(area.width(),
                  std::max<int>(1, int(qint64(picture.height()) * area.width() / picture.width())));
    } else {
        size =
            QSize(std::max<int>(1, int(qint64(picture.width()) * area.height() / picture.height())),
                  area.height());
    }
    target_ =
        QRect(QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size);
}

QPoint PictureFit::toPicture(QPointF areaPoint) const {
    if (picture_.isEmpty()) return QPoint(0, 0);
    // The value is floored before the clamp, so a border point left of the picture maps to column
    // 0.
    const double x = (areaPoint.x() - target_.x()) * picture_.width() / target_.width();
    const double y = (areaPoint.y() - target_.y()) * picture_.height() / target_.height();
    return QPoint(std::clamp(int(std::floor(x)), 0, picture_.width() - 1),
                  std::clamp(int(std::floor(y)), 0, picture_.height() - 1));
}

QRect PictureFit::toArea(const QRect& pictureRect) const {
    if (isOneToOne() || picture_.isEmpty()) return pictureRect;
    const auto scaleX = [&](int x) {
        return target_.x() + qint64(x) * target_.width() / picture_.width();
    };
    const auto scaleY = [&](int y) {
        return target_.y() + qint64(y) * target_.height() / picture_.height();
    };
    // One pixel more on each side: scaled edges round both ways.
    const qint64 left = scaleX(pictureRect.left()) - 1;
    const qint64 top = scaleY(pictureRect.top()) - 1;
    const qint64 right = scaleX(pictureRect.left() + pictureRect.width()) + 1;
    const qint64 bottom = scaleY(pictureRect.top() + pictureRect.height()) + 1;
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

}  // namespace lumetto
