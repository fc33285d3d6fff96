#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace lumetto {

// Where the game picture lies in an area of the window: as large as fits with its aspect
// ratio kept, centred, the rest of the area black. Windowed, the area is the picture's own
// size and the fit is one to one.
class PictureFit {
public:
    PictureFit(QSize picture, QSize area);

    // The picture's rectangle in the area.
    QRect target() const { return target_; }
    // Whether the picture fills the area exactly at its own size.
    bool isOneToOne() const {
        return target_.topLeft() == QPoint(0, 0) && target_.size() == picture_;
    }
    // The game pixel under a point of the area. A point on the black border counts as the
    // nearest edge pixel of the picture, so a click there still acts as a click.
    QPoint toPicture(QPointF areaPoint) const;
    // The smallest area rectangle that covers a rectangle of the picture.
    QRect toArea(const QRect& pictureRect) const;

private:
    QSize picture_;
    QRect target_;
};

}  // namespace lumetto
