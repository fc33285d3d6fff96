/*
 * Puts an ImageBrowser in a tool window. The browser scans the folder, keeps the grid geometry and
 * selection, and paints the thumbnails into a pixel buffer, while this widget forwards resizes,
 * clicks and scroll-bar actions to it and draws the names over the grid. Worker-thread thumbnail
 * notices are merged by an atomic flag into one queued repaint on the window's thread. After every
 * change to the browser's rows or size, syncScrollBar copies the browser's scroll info back into
 * the bar with the bar's signals blocked.
 */
#include "editor/ImgView.h"

#include <algorithm>

#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/MessageBoxes.h"

namespace editor {

namespace {

// Adapts the browser's message callback to the platform message box.
void showBrowserMessage(const std::string& text, const std::string& caption) {
    platform::showMessage({text, caption});
}

}  // namespace

ImgView::ImgView()
    : ToolWindow(QStringLiteral("絵"), QRect(0, 50, 200, 350)),
      browser_("img", showBrowserMessage),
      scrollBar_(new QScrollBar(Qt::Vertical, this)) {
    // When actionTriggered fires, sliderPosition already holds the position the action asks for,
    // which onScrollAction passes to the browser.
    connect(scrollBar_, &QScrollBar::actionTriggered, this, &ImgView::onScrollAction);
    // Called on a worker thread: one queued repaint at a time, on the window's thread.
    browser_.setThumbnailNotify([this] {
        // Only the first notice after a repaint queues a call. Later notices see true and add
        // nothing until onThumbnailsArrived clears the flag.
        if (!repaintQueued_.exchange(true)) {
            QMetaObject::invokeMethod(this, &ImgView::onThumbnailsArrived, Qt::QueuedConnection);
        }
    });
    // Sized before the first scan, so the scroll info that rescan's syncScrollBar reads is based
    // on the real client area.
    browser_.resize(clientWidth(), height());
    rescan();
}

// Clamped to 0 when the window is narrower than the bar. paintEvent then draws nothing.
int ImgView::clientWidth() const { return std::max(0, width() - scrollBar_->sizeHint().width()); }

std::vector<std::string> ImgView::fileNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < browser_.fileCount(); ++i) names.push_back(browser_.picture(i).shownName);
    return names;
}

void ImgView::rescan() {
    browser_.rescan();
    syncScrollBar();
    update();
}

void ImgView::onThumbnailsArrived() {
    // Cleared before repainting, so thumbnails that arrive during this call queue a fresh repaint
    // instead of being lost.
    repaintQueued_ = false;
    update();
    browser_.showNewFailures();
    emit thumbnailsUpdated();
}

void ImgView::syncScrollBar() {
    // The platform's bar shows positions 0 to maximum - page + 1; it stays visible, disabled
    // when everything fits.
    const BrowserScrollInfo& info = browser_.geometry().scrollInfo();
    // Example: with minimum 0, maximum 9 and page 4, last is 9 - 3 = 6, so the bar offers 0 to 6.
    // A page of 0 or 1 leaves last equal to maximum.
    const int last = std::max(0, info.maximum - std::max(0, info.page - 1));
    // Keeps the bar from emitting signals while its range and value are rewritten.
    const QSignalBlocker blocker(scrollBar_);
    scrollBar_->setRange(info.minimum, last);
    scrollBar_->setPageStep(std::max(1, info.page));
    scrollBar_->setSingleStep(1);
    scrollBar_->setValue(browser_.geometry().firstRow());
    scrollBar_->setEnabled(last > info.minimum);
}

void ImgView::onScrollAction(int action) {
    // Any action not listed below, such as SliderNoAction, is passed to the browser as
    // SB_ENDSCROLL.
    int code = SB_ENDSCROLL;
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            code = SB_LINEUP;
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            code = SB_LINEDOWN;
            break;
        case QAbstractSlider::SliderPageStepSub:
            code = SB_PAGEUP;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            code = SB_PAGEDOWN;
            break;
        case QAbstractSlider::SliderToMinimum:
            code = SB_TOP;
            break;
        case QAbstractSlider::SliderToMaximum:
            code = SB_BOTTOM;
            break;
        case QAbstractSlider::SliderMove:
            code = SB_THUMBTRACK;
            break;
        default:
            break;
    }
    browser_.scroll(code, scrollBar_->sliderPosition());
    // The bar shows the row the browser settled on, not the one the action asked for.
    scrollBar_->setSliderPosition(browser_.geometry().firstRow());
    update();
}

void ImgView::resizeEvent(QResizeEvent* event) {
    ToolWindow::resizeEvent(event);
    // The bar takes its preferred width at the right edge, at full height. The browser gets the
    // rest, and the scroll range is recomputed for the new page.
    const int barWidth = scrollBar_->sizeHint().width();
    scrollBar_->setGeometry(width() - barWidth, 0, barWidth, height());
    browser_.resize(clientWidth(), height());
    syncScrollBar();
    update();
}

void ImgView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A left click always emits notify, whether or not it hit a cell. A right click reads the
    // folder again.
    if (event->button() == Qt::LeftButton) {
        browser_.click(at.x(), at.y());
        emit notify();
        update();
    } else if (event->button() == Qt::RightButton) {
        rescan();
    }
}

void ImgView::paintEvent(QPaintEvent*) {
    const int w = clientWidth();
    const int h = height();
    if (w <= 0 || h <= 0) return;
    QImage grid(w, h, QImage::Format_RGB32);
    // The stride is passed in pixels: an RGB32 line is a whole number of 4-byte pixels, so
    // bytesPerLine / 4 is exact.
    browser_.paint(reinterpret_cast<std::uint32_t*>(grid.bits()), w, h,
                   static_cast<int>(grid.bytesPerLine() / 4));
    QPainter painter(this);
    painter.drawImage(0, 0, grid);
    // Opaque mode fills each name's background with the chosen colour, so a selected name shows on
    // the highlight.
    painter.setBackgroundMode(Qt::OpaqueMode);
    const int lineHeight = painter.fontMetrics().height();
    for (const BrowserCell& cell : browser_.geometry().visibleCells()) {
        const bool selected = cell.index == browser_.selectedIndex();
        painter.setPen(QColor::fromRgb(selected ? ImageBrowser::kSelectedNameColour
                                                : ImageBrowser::kNameColour));
        painter.setBackground(
            QColor::fromRgb(selected ? ImageBrowser::kHighlight : ImageBrowser::kWhite));
        const QString name = QString::fromUtf8(browser_.picture(cell.index).shownName.c_str());
        // The rect is as wide as the client area, and TextDontClip lets a long name run past it.
        painter.drawText(QRect(cell.nameX, cell.nameY, w, lineHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, name);
    }
}

}  // namespace editor
