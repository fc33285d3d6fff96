#pragma once

#include <cstdint>

#include <QPoint>

#include "editor/ToolWindow.h"

namespace editor {

class ProjectData;

// The page map "ページ": every page of the project's page table as a numbered label in
// columns of ten, the page being edited in red, its number in the title line.
class SceneView final : public ToolWindow {
    Q_OBJECT

public:
    // Made to the right of a game area `gameWidth` wide, showing the project data's page table. Not
    // shown yet.
    SceneView(const ProjectData& project, int gameWidth);

    // The page being edited (its number, 100 and up).
    void setCurrentPage(std::int32_t number);
    std::int32_t currentPage() const { return currentPage_; }
    // Paints the map again from the page table.
    void redraw();
    // Back to the first column and row.
    void resetScrollBars();

    // Where the label of table entry `index` lies in the window.
    QPoint labelPosition(int index) const;

    // Grid metrics in pixels.
    static constexpr int kLeftMargin = 10;
    static constexpr int kTopMargin = 20;
    static constexpr int kColumnWidth = 60;
    static constexpr int kRowHeight = 40;
    static constexpr int kLabelX = 20;
    static constexpr int kLabelY = 10;
    static constexpr int kPagesPerColumn = 10;
    static constexpr int kLabelHeight = 14;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ProjectData& data_;
    std::int32_t currentPage_ = 100;
    int horizontalOffset_ = 0;
    int verticalOffset_ = 0;
};

}  // namespace editor
