#pragma once

#include <cstdint>
#include <optional>

#include <QFont>

#include "editor/ToolWindow.h"
#include "editor/core/PageMapLayout.h"

class QScrollBar;

namespace editor {

class ProjectData;

// The page map "ページ": every page of the project's page table as a numbered label in
// columns of ten, the links between pages, the page being edited in red and its number in the
// title line. A double-click on a label goes to that page, a drag from one label onto another
// links them, a right click renames the page. What the user did reaches the main window
// through notify(): it reads `action` and the page numbers during the signal.
class SceneView final : public ToolWindow {
    Q_OBJECT

public:
    // Values of `action`.
    static constexpr std::int32_t kNoAction = 0;
    static constexpr std::int32_t kGoToPage = 100;
    static constexpr std::int32_t kLinkPages = 101;

    // Made to the right of a game area `gameWidth` wide, showing the project data's page table
    // and renaming its pages. Not shown yet.
    SceneView(ProjectData& project, int gameWidth);

    // Meaningful only during notify().
    std::int32_t action = kNoAction;
    // The page released on at the end of a link drag (0 outside notify()).
    std::int32_t dropPage = 0;

    // The page being edited (its number, 100 and up).
    void setCurrentPage(std::int32_t number);
    std::int32_t currentPage() const { return layout_.currentPage(); }
    // The page whose label last received a left button-down (0: none).
    std::int32_t pressedPage() const { return layout_.pressedPage(); }
    // Paints the map again from the page table.
    void redraw();
    // Back to the first column and row, the bars sized for the window.
    void resetScrollBars();
    // Applies a scroll bar code (kScroll...) as the bar itself does.
    void scroll(bool horizontal, int code, int thumb = 0);

    const PageMapLayout& layout() const { return layout_; }
    QScrollBar& horizontalBar() { return *horizontalBar_; }
    QScrollBar& verticalBar() { return *verticalBar_; }
    // The area the map is drawn in, left of and above the scroll bars.
    QSize clientSize() const;
    // Draws the map as paintEvent does; `painter` covers the client area.
    void paintMap(QPainter& painter);

signals:
    void notify();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void onBarAction(bool horizontal, int action);
    void syncBars();
    void rename(int index);
    void notifyWith(std::int32_t value);
    void drawLinks(QPainter& painter);
    void drawLabels(QPainter& painter);
    void drawTitle(QPainter& painter);

    ProjectData& data_;
    PageMapLayout layout_;
    QScrollBar* horizontalBar_;
    QScrollBar* verticalBar_;
    std::optional<int> hovered_;  // table index of the label under the mouse
    QFont labelFont_;
    QFont titleFont_;
};

}  // namespace editor
