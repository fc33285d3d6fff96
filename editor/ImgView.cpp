#include "editor/ImgView.h"

#include <QFile>
#include <QPainter>

#include "editor/PictureFolder.h"

namespace editor {

ImgView::ImgView() : ToolWindow(QStringLiteral("絵"), QRect(0, 50, 200, 350)) { rescan(); }

void ImgView::rescan() {
    fileNames_ = listPictures("img");
    selectedName_ = fileNames_.empty() ? std::string(kNoFile) : fileNames_.front();
    update();
}

void ImgView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    const int lineHeight = painter.fontMetrics().height();
    int y = 20;
    for (const std::string& name : fileNames_) {
        if (y > height()) break;
        painter.drawText(20, y, QFile::decodeName(QByteArray::fromStdString(name)));
        y += lineHeight;
    }
}

}  // namespace editor
