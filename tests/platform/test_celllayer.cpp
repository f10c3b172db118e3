#include "platform/CellLayer.h"
#include "platform/ColorConversion.h"
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {
constexpr Colorref kParentColor = 0x302010;

// A parent in one colour that notes the mouse presses and releases reaching it.
class Parent : public QWidget {
public:
    Parent()
    {
        resize(100, 50);
        QPalette p = palette();
        p.setColor(QPalette::Window, toQColor(kParentColor));
        setPalette(p);
        setAutoFillBackground(true);
    }
    int presses = 0, releases = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

// Three 8 x 8 cells: 0 at (10, 10), 1 at (30, 10), 2 over the corner of 1 at (34, 14).
struct Layer {
    Parent parent;
    CellLayer* cells = new CellLayer(&parent);
    Layer()
    {
        cells->reset(3, QSize(8, 8));
        cells->moveCell(0, {10, 10});
        cells->moveCell(1, {30, 10});
        cells->moveCell(2, {34, 14});
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, QPointF(at), cells->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(cells, &e);
    }
    void hover(QPoint at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
};
}  // namespace

class TestCellLayer : public QObject {
    Q_OBJECT
private slots:
    // The layer draws its cells, a later one over an earlier, and nothing of
    // the parent under them is covered between the cells.
    void drawsOnlyItsCells()
    {
        Layer l;
        l.cells->setCellBackColor(0, 0x0000FF);
        l.cells->setCellBackColor(1, 0x00FF00);
        l.cells->setCellBackColor(2, 0xFF0000);
        const QImage image = l.parent.grab().toImage();
        const struct {
            QPoint at;
            Colorref color;
        } pixels[] = {
            {{10, 10}, 0x0000FF}, {{17, 17}, 0x0000FF}, {{18, 17}, kParentColor}, {{0, 0}, kParentColor},
            {{33, 13}, 0x00FF00}, {{34, 14}, 0xFF0000}, {{41, 21}, 0xFF0000}, {{99, 49}, kParentColor},
        };
        for (const auto& p : pixels)
            QCOMPARE(image.pixelColor(p.at), toQColor(p.color));
        // It keeps covering its parent.
        l.parent.show();
        l.parent.resize(200, 80);
        QCOMPARE(l.cells->geometry(), QRect(0, 0, 200, 80));
    }

    void cellAt_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("cell");
        QTest::newRow("inside") << QPoint(12, 12) << 0;
        QTest::newRow("last pixel") << QPoint(17, 17) << 0;
        QTest::newRow("just right of it") << QPoint(18, 17) << -1;
        QTest::newRow("just above it") << QPoint(12, 9) << -1;
        QTest::newRow("under the overlap") << QPoint(33, 13) << 1;
        QTest::newRow("overlap: the cell on top") << QPoint(35, 15) << 2;
    }
    void cellAt()
    {
        QFETCH(QPoint, at);
        QFETCH(int, cell);
        Layer l;
        QCOMPARE(l.cells->cellAt(at), cell);
    }

    // As with a label of its own: the cell a button went down on keeps the
    // mouse until the buttons are up; off every cell the parent gets it.
    void mouseGoesToTheCellItWentDownOn()
    {
        Layer l;
        QSignalSpy left(l.cells, &CellLayer::leftButtonDown), rightDown(l.cells, &CellLayer::rightButtonDown),
            rightUp(l.cells, &CellLayer::rightButtonUp), moved(l.cells, &CellLayer::mouseMoved);
        l.send(QEvent::MouseButtonPress, {12, 12}, Qt::LeftButton, Qt::LeftButton);
        l.send(QEvent::MouseButtonRelease, {12, 12}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(left.size(), 1);
        QCOMPARE(left[0][0].toInt(), 0);

        l.send(QEvent::MouseButtonPress, {31, 11}, Qt::RightButton, Qt::RightButton);
        l.send(QEvent::MouseMove, {80, 40}, Qt::NoButton, Qt::RightButton);
        l.send(QEvent::MouseButtonRelease, {80, 40}, Qt::RightButton, Qt::NoButton);
        QCOMPARE(rightDown.size(), 1);
        QCOMPARE(rightDown[0][0].toInt(), 1);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved[0][0].toInt(), 1);
        QCOMPARE(rightUp.size(), 1);
        QCOMPARE(rightUp[0][0].toInt(), 1);
        QCOMPARE(l.parent.presses + l.parent.releases, 0);

        // Pressed off every cell, released on one: the parent has the mouse.
        l.send(QEvent::MouseButtonPress, {60, 30}, Qt::RightButton, Qt::RightButton);
        l.send(QEvent::MouseButtonRelease, {12, 12}, Qt::RightButton, Qt::NoButton);
        QCOMPARE(rightDown.size(), 1);
        QCOMPARE(rightUp.size(), 1);
        QCOMPARE(l.parent.presses, 1);
        QCOMPARE(l.parent.releases, 1);

        // Moves without a button reach the cell under the mouse only.
        l.hover({36, 16});
        l.hover({60, 30});
        QCOMPARE(moved.size(), 2);
        QCOMPARE(moved[1][0].toInt(), 2);

        // The cells are made again while one has the mouse: the release goes to
        // the cell under the mouse, not to the one that is gone.
        l.send(QEvent::MouseButtonPress, {31, 11}, Qt::RightButton, Qt::RightButton);
        l.cells->reset(1, QSize(8, 8));
        l.cells->moveCell(0, {70, 30});
        l.send(QEvent::MouseButtonRelease, {72, 32}, Qt::RightButton, Qt::NoButton);
        QCOMPARE(rightUp.size(), 2);
        QCOMPARE(rightUp[1][0].toInt(), 0);
    }

    void pointerOfTheCellUnderTheMouse()
    {
        Layer l;
        QVERIFY(!l.cells->hasCellCursor(0));
        QCOMPARE(l.cells->cellCursor(0).shape(), Qt::ArrowCursor);
        l.cells->setCellCursor(0, Qt::CrossCursor);
        l.hover({12, 12});
        QVERIFY(l.cells->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(l.cells->cursor().shape(), Qt::CrossCursor);
        l.hover({31, 11});  // a cell without a pointer of its own
        QVERIFY(!l.cells->testAttribute(Qt::WA_SetCursor));
        l.hover({12, 12});
        // A pointer changed under the resting mouse shows at once.
        l.cells->setCellCursor(0, Qt::PointingHandCursor);
        QCOMPARE(l.cells->cursor().shape(), Qt::PointingHandCursor);
        l.cells->unsetCellCursor(0);
        QVERIFY(!l.cells->testAttribute(Qt::WA_SetCursor));
        // So does a cell moved under it.
        l.cells->setCellCursor(1, Qt::CrossCursor);
        l.cells->moveCell(1, {10, 10});
        QCOMPARE(l.cells->cursor().shape(), Qt::CrossCursor);
    }
};

QTEST_MAIN(TestCellLayer)
#include "test_celllayer.moc"
