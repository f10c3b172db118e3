// The start-up reference of "zmt-bench startup --new-process": the least a Qt
// program does to show one line of Chinese text, in the main window's face, in
// a window of the main window's size.
#include "platform/FirstFrameReport.h"
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {
class Line : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        QFont f(QStringLiteral("宋体"));
        f.setPointSize(9);
        p.setFont(f);
        p.drawText(10, 30, QStringLiteral("矩阵规划（ZMT  v5.7）- 未命名.zmt"));
    }
};
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"));
    Line w;
    w.resize(QApplication::primaryScreen()->size());
    FirstFrameReport::installIfAsked(&w);
    w.show();
    return app.exec();
}
