#include "app/MainWindow.h"
#include "core/MatrixLayout.h"
#include "form/SheetState.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/ShapeBox.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QImage>
#include <QtTest>

// The mark lines that frame a clicked cell and the vertical text of the
// header labels, on the fixture's 1920 x 1080 screen: the grid stands at
// (1, 160), a column unit is 54 px and a row 30 px.
class TestSheetPlacement : public QObject {
    Q_OBJECT
private slots:
    void markLinesFrameTheClickedCell_data()
    {
        QTest::addColumn<int>("nC");
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("columnLines");
        QTest::addColumn<QList<QRect>>("lines");  // mark lines 1 .. 8
        // 35 columns and 28 rows: the row lines run 35 units, the column lines 28 rows.
        QTest::newRow("15 x 20, a relationship cell")
            << 15 << 20 << 0 << 8 << 9 << true
            << QList<QRect>{{1, 400, 1890, 1},  {1, 430, 1890, 1}, {486, 161, 1, 840}, {540, 161, 1, 840},
                            {2, 401, 1, 31},    {1890, 401, 1, 31}, {487, 161, 55, 1}, {487, 1000, 55, 1}};
        // The corner text cell: the row frame spans the whole header band; no column lines on column 0.
        QTest::newRow("15 x 20, the corner text")
            << 15 << 20 << 0 << 1 << 0 << false
            << QList<QRect>{{1, 190, 1890, 1}, {1, 370, 1890, 1}, {}, {}, {2, 191, 1, 181}, {1890, 191, 1, 181},
                            {}, {}};
        // 17 columns and 15 rows; the last column's right line falls on the grid's right edge.
        QTest::newRow("3 x 3 one competitor, the last column")
            << 3 << 3 << 1 << 9 << 16 << true
            << QList<QRect>{{1, 430, 918, 1}, {1, 460, 918, 1}, {864, 161, 1, 450}, {918, 161, 1, 450},
                            {2, 431, 1, 31},  {918, 431, 1, 31}, {865, 161, 55, 1}, {865, 610, 55, 1}};
    }
    void markLinesFrameTheClickedCell()
    {
        QFETCH(int, nC);
        QFETCH(int, nT);
        QFETCH(int, K);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, columnLines);
        QFETCH(QList<QRect>, lines);
        MainWindowFixture f;
        MainWindow* w = f.start();
        f.rebuild(nC, nT, K);
        QVERIFY(w->menu(MenuId::MarkRow)->isChecked());
        QVERIFY(w->menu(MenuId::MarkColumn)->isChecked());
        QCOMPARE(w->matrixGrid->pos(), QPoint(1, 160));
        QCOMPARE(sheetState().columnUnit(), 54);
        QCOMPARE(sheetState().rowHeight(), 30);

        f.clickCell(row, column);

        for (int i = 1; i <= 8; ++i) {
            const bool rowLine = i <= 2 || i == 5 || i == 6;
            const bool shown = rowLine || columnLines;
            QVERIFY2(w->markLines[i]->isVisibleTo(w) == shown, qPrintable(QStringLiteral("line %1").arg(i)));
            if (shown)
                QCOMPARE(w->markLines[i]->geometry(), lines[i - 1]);
        }
    }

    // Every header label reads from bottom to top, also those that a build or
    // a column command shows again.
    void headerLabelsStandVertical()
    {
        MainWindowFixture f;
        f.setSetting("Lan", "EN");
        MainWindow* w = f.start();
        // The first label that is not vertical, 0 when all are.
        auto notVertical = [w] {
            for (int n = kImportanceLabel; n <= kHeaderLabelCount; ++n)
                if (w->headerLabels[n]->fontAngle() != 900)
                    return n;
            return 0;
        };
        QCOMPARE(notVertical(), 0);
        f.rebuild(3, 3, 1);
        QCOMPARE(notVertical(), 0);
        w->matrixGrid->setCurrentCell(8, 8);
        w->menu(MenuId::InsertColumn)->trigger();
        QCOMPARE(sheetState().technicalCount(), 4);
        QCOMPARE(notVertical(), 0);

        // What the user sees: the name runs up the label from its foot.
        Label* l = w->headerLabels[technicalLabel(4)];
        l->setCaption(QStringLiteral("Weight"));
        const QImage image = l->grab().toImage();
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.height() > 2 * ink.width(),
                 qPrintable(QStringLiteral("ink %1 x %2").arg(ink.width()).arg(ink.height())));
        QVERIFY2(ink.bottom() >= image.height() - 12 && ink.top() > image.height() / 2,
                 qPrintable(QStringLiteral("ink from %1 to %2 of %3")
                                .arg(ink.top())
                                .arg(ink.bottom())
                                .arg(image.height())));
    }
};

QTEST_MAIN(TestSheetPlacement)
#include "test_sheetplacement.moc"
