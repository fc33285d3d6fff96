#include "editor/SceneView.h"

#include <QPainter>

#include "editor/core/ProjectData.h"

namespace editor {
namespace {

const QColor kLabelBlue(0x00, 0x00, 0x7D);
const QColor kCurrentRed(0xFF, 0x00, 0x00);
const QColor kTitleGreen(0x00, 0x7D, 0x00);

}  // namespace

SceneView::SceneView(const ProjectData& project, int gameWidth)
    : ToolWindow(QStringLiteral("ページ"), QRect(gameWidth + 200, 50, 200, 350)), data_(project) {}

void SceneView::setCurrentPage(std::int32_t number) { currentPage_ = number; }

void SceneView::redraw() { update(); }

void SceneView::resetScrollBars() {
    horizontalOffset_ = 0;
    verticalOffset_ = 0;
    update();
}

QPoint SceneView::labelPosition(int index) const {
    const int column = index / kPagesPerColumn;
    const int row = index % kPagesPerColumn;
    return QPoint(kLeftMargin + kLabelX + kColumnWidth * column - horizontalOffset_,
                  kTopMargin + kLabelY + kRowHeight * row - verticalOffset_);
}

void SceneView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);

    QFont labelFont(QStringLiteral("ＭＳ ゴシック"));
    labelFont.setPixelSize(kLabelHeight);
    painter.setFont(labelFont);
    painter.setPen(Qt::white);
    const auto& pages = data_.project.pages;
    for (int index = 0; index < static_cast<int>(pages.size()); ++index) {
        const QPoint at = labelPosition(index);
        if (at.y() <= kTopMargin) continue;
        const QString number = QString::number(pages[static_cast<std::size_t>(index)].number);
        const QRect box(at, QSize(painter.fontMetrics().horizontalAdvance(number),
                                  painter.fontMetrics().height()));
        const bool current = pages[static_cast<std::size_t>(index)].number == currentPage_;
        painter.fillRect(box, current ? kCurrentRed : kLabelBlue);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, number);
    }

    QFont titleFont(QStringLiteral("ＭＳ 明朝"));
    titleFont.setPixelSize(20);
    titleFont.setWeight(QFont::ExtraBold);
    painter.setFont(titleFont);
    const QString title = QString::number(currentPage_);
    const QRect titleBox(0, 0, width(), painter.fontMetrics().height());
    painter.fillRect(titleBox, kTitleGreen);
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignTop, title);
}

}  // namespace editor
