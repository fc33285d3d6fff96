/*
 * Draws the page map tool window: the links between pages as clipped line segments, each page's
 * number label, and a title row showing the current page or the name of the page under the mouse.
 * Positions, scrolling, hit tests and drag state live in layout_. SceneView turns Qt scroll-bar
 * actions and mouse events into layout calls, copies the layout's bar state back into the
 * QScrollBars, and repaints. Going to a page and linking two pages reach the main window through
 * notifyWith, which sets action (and dropPage for a link) only around the emit. Right-clicking a
 * label renames that page directly in the project data.
 */
#include "editor/SceneView.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "editor/core/ProjectData.h"
#include "editor/dialogs/Cp932Text.h"
#include "editor/dialogs/NameDialog.h"
#include "platform/ModalDialog.h"
#include "story/Cp932.h"
#include "surface/text/TextPainterFonts.h"

namespace editor {
namespace {

// Background of every label except the current page's one. The label text is white.
const QColor kLabelBlue(0x00, 0x00, 0x7D);
const QColor kCurrentRed(0xFF, 0x00, 0x00);
const QColor kTitleGreen(0x00, 0x7D, 0x00);
const QColor kHoverYellow(0xFF, 0xFF, 0x00);
// Pixel height of the title font.
constexpr int kTitleHeight = 20;
// The blanks after the title's number wipe a longer name drawn there before.
constexpr int kTitleBlanks = 54;

// The family Qt knows the face by that our fontconfig configuration answers for `faceName`,
// so the map draws with the faces of the game's text.
QString familyFor(const char* faceName) {
    // When the face is found, its file is registered with Qt and the first family Qt reports is
    // used. Otherwise the face name itself goes to QFont.
    const std::optional<surface::text::FontFile> file = surface::text::LocateFont(faceName, true);
    if (file) {
        const int id = QFontDatabase::addApplicationFont(QString::fromStdString(file->path));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) return families.front();
    }
    return QString::fromUtf8(faceName);
}

QFont mapFont(const char* faceName, int height, QFont::Weight weight) {
    // Static, so each face is located and registered once per process, on first use.
    static const QString gothic = familyFor("ＭＳ ゴシック");
    static const QString mincho = familyFor("ＭＳ 明朝");
    // Any face other than the mincho one gets the gothic family.
    QFont font(std::string_view(faceName) == "ＭＳ 明朝" ? mincho : gothic);
    font.setPixelSize(height);
    font.setWeight(weight);
    // Plain pixels as the game's text has them, so the label colours stay exact.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Text on an opaque box as wide as the text, top-left at `at`.
void drawOpaqueText(QPainter& painter, QPoint at, const QString& text, const QColor& ink,
                    const QColor& paper) {
    const QFontMetrics metrics = painter.fontMetrics();
    // The box is as wide as the text's advance and as tall as the font's line. It is filled first
    // so the text sits on opaque paper.
    const QRect box(at, QSize(metrics.horizontalAdvance(text), metrics.height()));
    painter.fillRect(box, paper);
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

}  // namespace

// The window opens to the right of the game area at 200x350. For a game 640 wide it is placed at x
// 840, y 50. layout_ works on the project's page list.
SceneView::SceneView(ProjectData& project, int gameWidth)
    : ToolWindow(QStringLiteral("ページ"), QRect(gameWidth + 200, 50, 200, 350)),
      data_(project),
      layout_(project.project.pages),
      horizontalBar_(new QScrollBar(Qt::Horizontal, this)),
      verticalBar_(new QScrollBar(Qt::Vertical, this)),
      labelFont_(mapFont("ＭＳ ゴシック", PageMapLayout::kLabelHeight, QFont::Thin)),
      titleFont_(mapFont("ＭＳ 明朝", kTitleHeight, QFont::ExtraBold)) {
    // Tracking delivers moves without a button, so hover, cursor and auto-scroll work.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(horizontalBar_, &QScrollBar::actionTriggered, this,
            [this](int barAction) { onBarAction(true, barAction); });
    connect(verticalBar_, &QScrollBar::actionTriggered, this,
            [this](int barAction) { onBarAction(false, barAction); });
    // Runs after both bars exist, because syncBars writes to them.
    resetScrollBars();
}

void SceneView::setCurrentPage(std::int32_t number) {
    layout_.setCurrentPage(number);
    update();
}

void SceneView::redraw() { update(); }

void SceneView::resetScrollBars() {
    const QSize client = clientSize();
    // Called when the size or the page list changes. The layout recomputes the bars for the new
    // client area.
    layout_.resetScrollBars(client.width(), client.height());
    syncBars();
    update();
}

void SceneView::scroll(bool horizontal, int code, int thumb) {
    layout_.scroll(horizontal, code, thumb);
    syncBars();
    update();
}

QSize SceneView::clientSize() const {
    // The client area leaves out the bars' thickness and is never negative in a tiny window.
    return QSize(std::max(0, width() - verticalBar_->sizeHint().width()),
                 std::max(0, height() - horizontalBar_->sizeHint().height()));
}

void SceneView::syncBars() {
    const auto apply = [](QScrollBar& bar, const MapScrollBar& state) {
        // Blocks the bar's signals while it is set from the layout, so no value change comes back
        // here.
        const QSignalBlocker block(bar);
        // The bar's range ends one below the layout's maximum but never below its minimum. A
        // minimum of 0 and a maximum of 10 give 0..9. The page step is at least 1.
        bar.setRange(state.minimum, std::max(state.minimum, state.maximum - 1));
        bar.setPageStep(std::max(1, state.page));
        bar.setValue(state.position);
    };
    apply(*horizontalBar_, layout_.horizontalBar());
    apply(*verticalBar_, layout_.verticalBar());
}

void SceneView::onBarAction(bool horizontal, int barAction) {
    QScrollBar& bar = horizontal ? *horizontalBar_ : *verticalBar_;
    // Actions not in the list reach the layout with -1.
    int code = -1;
    switch (barAction) {
        case QAbstractSlider::SliderSingleStepSub:
            code = kScrollLineUp;
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            code = kScrollLineDown;
            break;
        case QAbstractSlider::SliderPageStepSub:
            code = kScrollPageUp;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            code = kScrollPageDown;
            break;
        case QAbstractSlider::SliderMove:
            code = kScrollThumbTrack;
            break;
        case QAbstractSlider::SliderToMinimum:
            code = kScrollTop;
            break;
        case QAbstractSlider::SliderToMaximum:
            code = kScrollBottom;
            break;
        default:
            break;
    }
    // At actionTriggered Qt has already moved sliderPosition for the action but not yet applied
    // it. Setting it to the layout's result makes that the position that sticks.
    layout_.scroll(horizontal, code, bar.sliderPosition());
    const MapScrollBar& state = horizontal ? layout_.horizontalBar() : layout_.verticalBar();
    bar.setSliderPosition(state.position);
    update();
}

void SceneView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintMap(painter);
}

void SceneView::paintMap(QPainter& painter) {
    const QSize client = clientSize();
    // Painting is clipped to the client area, so the bars' area is left alone.
    painter.fillRect(QRect(QPoint(0, 0), client), Qt::white);
    painter.setClipRect(QRect(QPoint(0, 0), client));
    // Order matters: labels cover links, and the title covers both.
    drawLinks(painter);
    drawLabels(painter);
    drawTitle(painter);
}

void SceneView::drawLinks(QPainter& painter) {
    const QSize client = clientSize();
    const auto& pages = data_.project.pages;
    const int count = layout_.pageCount();
    // Long links are cut to the window and run along the same gaps, so most of what shows of
    // them is the same line many times: each pen draws each cut segment once.
    const int left = -4;
    // The clip box is 4 pixels larger than the client area on every side.
    const int top = -4;
    const int right = client.width() + 4;
    const int bottom = client.height() + 4;
    // Index = red + 2 * thick, so a red thick pen is list 3 and a black thin one is list 0.
    std::array<std::vector<QLine>, 4> lines;  // by pen: red * 1 + thick * 2
    for (int i = 0; i < count; ++i) {
        const story::PageEntry& entry = pages[static_cast<std::size_t>(i)];
        // linkCount is capped at kLinkSlots, so a larger count never reads past links.
        const int links = std::min(entry.linkCount, story::kLinkSlots);
        for (int slot = 0; slot < links; ++slot) {
            const std::int32_t target = entry.links[static_cast<std::size_t>(slot)];
            // Targets of 99 or less are not drawn. Others become page index target - kFirstPage. A
            // link is skipped if that index is at or past the page count, or if its connector
            // can't reach the client area.
            if (target <= 99) continue;
            const int to = target - story::kFirstPage;
            if (to >= count || !layout_.connectorMayShow(i, to, client.width(), client.height())) {
                continue;
            }
            const std::vector<MapPoint> path = layout_.connector(i, to);
            const LinkPen pen = layout_.linkPen(i, slot);
            std::vector<QLine>& into = lines[(pen.red ? 1 : 0) + (pen.thick ? 2 : 0)];
            for (std::size_t p = 1; p < path.size(); ++p) {
                // clipSegment gives the kept part as positions along the segment, and pointAt
                // turns them into points. From (0,0) to (100,0), the part (0.25, 1) draws
                // (25,0)-(100,0).
                const auto part = clipSegment(path[p - 1], path[p], left, top, right, bottom);
                if (!part) continue;
                const QLineF whole(path[p - 1].x, path[p - 1].y, path[p].x, path[p].y);
                into.emplace_back(whole.pointAt(part->first).toPoint(),
                                  whole.pointAt(part->second).toPoint());
            }
        }
    }
    const auto order = [](const QLine& a, const QLine& b) {
        return std::tuple(a.x1(), a.y1(), a.x2(), a.y2()) <
               std::tuple(b.x1(), b.y1(), b.x2(), b.y2());
    };
    for (std::size_t pen = 0; pen < lines.size(); ++pen) {
        std::vector<QLine>& segments = lines[pen];
        std::sort(segments.begin(), segments.end(), order);
        // Only identical segments with the same endpoints in the same order are merged. A reversed
        // copy is drawn too.
        segments.erase(std::unique(segments.begin(), segments.end()), segments.end());
        const bool red = (pen & 1) != 0;
        const bool thick = (pen & 2) != 0;
        painter.setPen(
            QPen(red ? Qt::red : Qt::black, thick ? 3 : 1, thick ? Qt::SolidLine : Qt::DotLine));
        painter.drawLines(segments.data(), static_cast<int>(segments.size()));
    }
}

void SceneView::drawLabels(QPainter& painter) {
    painter.setFont(labelFont_);
    const auto& pages = data_.project.pages;
    const auto [first, last] = layout_.visibleColumns(clientSize().width());
    // Labels come column by column. With first 2, last 4 and 10 pages per column, indices 20..39
    // are drawn, fewer if the project has fewer pages.
    const int end = std::min(layout_.pageCount(), last * PageMapLayout::kPagesPerColumn);
    for (int i = first * PageMapLayout::kPagesPerColumn; i < end; ++i) {
        const MapPoint at = layout_.labelPosition(i);
        // Labels at or above the top margin are skipped, which keeps them out of the title row.
        if (at.y <= PageMapLayout::kTopMargin) continue;
        const std::int32_t number = pages[static_cast<std::size_t>(i)].number;
        // The current page is compared by page number, not by index.
        drawOpaqueText(painter, QPoint(at.x, at.y), QString::number(number), Qt::white,
                       number == layout_.currentPage() ? kCurrentRed : kLabelBlue);
    }
}

void SceneView::drawTitle(QPainter& painter) {
    painter.setFont(titleFont_);
    // The hovered index is checked against the page count, since it was taken before any later
    // change to the pages.
    if (hovered_ && *hovered_ < layout_.pageCount()) {
        const std::string& name = data_.project.pages[static_cast<std::size_t>(*hovered_)].name;
        drawOpaqueText(painter, QPoint(0, 0), fromCp932(name), kHoverYellow, kTitleGreen);
        return;
    }
    const QString title =
        QString::number(layout_.currentPage()) + QString(kTitleBlanks, QLatin1Char(' '));
    drawOpaqueText(painter, QPoint(0, 0), title, Qt::white, kTitleGreen);
}

void SceneView::resizeEvent(QResizeEvent* event) {
    ToolWindow::resizeEvent(event);
    // The bars run along the right and bottom edges, and the bottom-right corner stays empty.
    const int barWidth = verticalBar_->sizeHint().width();
    const int barHeight = horizontalBar_->sizeHint().height();
    horizontalBar_->setGeometry(0, height() - barHeight, std::max(0, width() - barWidth),
                                barHeight);
    verticalBar_->setGeometry(width() - barWidth, 0, barWidth, std::max(0, height() - barHeight));
    // The client size has changed, so the bars are computed again.
    resetScrollBars();
}

void SceneView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // The layout starts its press or drag here, and the map repaints to show it.
        layout_.press(at.x(), at.y());
        update();
    } else if (event->button() == Qt::RightButton) {
        // Only a right-click on a label renames. A click elsewhere does nothing.
        if (const std::optional<int> hit = layout_.labelAt(at.x(), at.y())) rename(*hit);
    }
}

void SceneView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const std::optional<int> hit = layout_.labelAt(at.x(), at.y());
    if (hit) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
    const QSize client = clientSize();
    // Near the edges the layout may scroll. The bars are synced only when it did.
    const bool scrolled = layout_.autoScroll(at.x(), at.y(), client.width(), client.height());
    if (scrolled) syncBars();
    // Repaints only when the hovered label changed or the map scrolled, not on every move.
    if (hit != hovered_ || scrolled) {
        hovered_ = hit;
        update();
    }
}

void SceneView::leaveEvent(QEvent* event) {
    ToolWindow::leaveEvent(event);
    // With no page hovered, the title shows the current page again.
    if (hovered_) {
        hovered_.reset();
        update();
    }
}

void SceneView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    // When the layout reports a link, its target is in dropPage for the handler. It is back to 0
    // after the call.
    if (const std::optional<PageLink> link = layout_.release(at.x(), at.y())) {
        dropPage = link->to;
        notifyWith(kLinkPages);
        dropPage = 0;
    }
}

void SceneView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    // Repaints whether or not the double-click went to a page.
    if (layout_.doubleClick(at.x(), at.y())) notifyWith(kGoToPage);
    update();
}

void SceneView::notifyWith(std::int32_t value) {
    action = value;
    emit notify();
    // Reset after the emit, so a read outside a notification sees kNoAction.
    action = kNoAction;
}

void SceneView::rename(int index) {
    story::PageEntry& entry = data_.project.pages[static_cast<std::size_t>(index)];
    NameDialog dialog(entry.name, this);
    const std::optional<std::string> name = platform::runDialog(dialog);
    if (!name) return;
    // The name is cut to kMaxBytes. It changes only the project data, with no notification, and
    // the map repaints to show it.
    entry.name = story::cutToByteLimit(*name, NameDialog::kMaxBytes);
    update();
}

}  // namespace editor
