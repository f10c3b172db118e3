/*
 * Drives Grid through Qt on a shown window and checks its cell store, range formatting, merges,
 * painting, repaint areas, editing, keys and focus. init() runs before every test and builds a
 * fresh window that holds the grid above a line edit; cleanup() destroys it. Each test therefore
 * starts with a 4 x 5 grid of 40 x 20 cells, with keyboard focus on the grid. PaintRecorder and
 * Log observe the grid from outside. The first collects the regions Qt asks the grid to paint. The
 * second records each signal together with the current cell and one watched cell's text at that
 * moment.
 */
#include <QtTest>
#include <QLineEdit>
#include <QPainter>
#include <QPaintEvent>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <utility>
#include "core/NumberText.h"
#include "platform/Grid.h"
#include "support/PaintedTexts.h"

// The grid on a shown window, 4 rows x 5 columns of 40 x 20 pixels, so that
// clicks, keys and focus changes go through Qt as a user's would.
// Collects the areas a widget is asked to paint.
class PaintRecorder : public QObject {
public:
    // The filter stays installed for the recorder's lifetime; Qt drops it when the recorder is
    // destroyed at the end of the test.
    PaintRecorder(QWidget* w, QRegion* into) : m_into(into) { w->installEventFilter(this); }
    // Returns false so each paint still reaches the grid; the filter only adds the paint's region
    // to the caller's QRegion.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            *m_into += static_cast<QPaintEvent*>(e)->region();
        return false;
    }

private:
    // Points at a region owned by the test, which clears it before each measured write.
    QRegion* m_into;
};

class TestGrid : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    // Owned by the window through its layout, so it dangles after cleanup() until the next init().
    Grid* grid = nullptr;
    QLineEdit* other = nullptr;  // somewhere else to put the focus

    // For a merged cell, cellRect is the whole merged area, so this is the centre of the merge,
    // not of the single cell.
    QPoint centre(int row, int column) const { return grid->cellRect(row, column).center(); }
    // Goes through QTest so that press, release, focus changes and signals come in the order a
    // user's click would give.
    void click(int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(grid, button, {}, centre(row, column));
    }

    // Records every signal with the current cell and the text of a watched cell at that moment.
    struct Log {
        QStringList events;
        QObject context;  // disconnects the log when it goes out of scope
        // Connects six of the grid's signals; each note reads the grid at the moment of emission,
        // so a test can check both the order of signals and the state the program would see at
        // each one.
        void attach(Grid* g, int row, int column)
        {
            auto note = [this, g, row, column](const QString& name) {
                events << QString("%1 %2,%3 '%4'").arg(name).arg(g->currentRow()).arg(g->currentColumn())
                                                      .arg(g->cellText(row, column));
            };
            QObject::connect(g, &Grid::editStarted, &context, [=] { note("started"); });
            QObject::connect(g, &Grid::editFinished, &context, [=] { note("finished"); });
            QObject::connect(g, &Grid::leftButtonUp, &context, [=] { note("up"); });
            QObject::connect(g, &Grid::rightButtonDown, &context, [=] { note("rdown"); });
            QObject::connect(g, &Grid::focusLost, &context, [=] { note("focuslost"); });
            // keyDown carries a key code, which is logged after "key", e.g. "key13" for code 13.
            QObject::connect(g, &Grid::keyDown, &context, [=](int vk) { note(QString("key%1").arg(vk)); });
        }
    };

private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        grid = new Grid;
        other = new QLineEdit;
        layout->addWidget(grid);
        layout->addWidget(other);
        grid->setRowCount(4);
        grid->setColumnCount(5);
        // Row -1 and column -1 apply the size to every row and column; rows added later get it
        // too, as the row insertion test checks.
        grid->setRowHeight(-1, 20);
        grid->setColumnWidth(-1, 40);
        // This leaves room past the cells: 5 x 40 = 200 < 220 pixels wide and 4 x 20 = 80 < 100
        // high. The outside-background and click-outside checks rely on that space.
        grid->setMinimumSize(220, 100);
        window->show();
        window->activateWindow();
        // setFocus only gives real keyboard focus in an active window, so the test stops here if
        // the window never became active.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        grid->setFocus();
        QVERIFY(grid->hasFocus());
    }

    // Destroying the window deletes the grid and the line edit with it.
    void cleanup() { window.reset(); }

    void rangesClampToTheGrid_data()
    {
        QTest::addColumn<QRect>("range");     // (c1, r1) - (c2, r2) as given, inclusive
        QTest::addColumn<QRect>("expected");  // cells touched as QRect(col, row, w, h); empty: none
        QTest::newRow("inside") << QRect(QPoint(1, 1), QPoint(2, 2)) << QRect(1, 1, 2, 2);
        // Reversed corners must give the same cells as the ordered ones.
        QTest::newRow("reversed") << QRect(QPoint(2, 2), QPoint(1, 1)) << QRect(1, 1, 2, 2);
        // Columns 0-4 and rows 0-3 exist, so columns 3-5 and rows 2-4 clamp to columns 3-4 and
        // rows 2-3, i.e. QRect(3, 2, 2, 2).
        QTest::newRow("one past the end") << QRect(QPoint(3, 2), QPoint(5, 4)) << QRect(3, 2, 2, 2);
        QTest::newRow("far past and negative") << QRect(QPoint(-3, -1), QPoint(35, 27)) << QRect(0, 0, 5, 4);
        // Row 4 is past the last row, so nothing is touched; an empty QRect contains no cell.
        QTest::newRow("wholly below") << QRect(QPoint(0, 4), QPoint(4, 4)) << QRect();
        QTest::newRow("wholly right") << QRect(QPoint(5, 0), QPoint(6, 3)) << QRect();
    }
    void rangesClampToTheGrid()
    {
        QFETCH(QRect, range);
        QFETCH(QRect, expected);
        // QRect(QPoint, QPoint) keeps the corners as given, so a reversed range reaches the grid
        // reversed; x is the column and y the row.
        const QPoint a = range.topLeft(), b = range.bottomRight();
        // Range setters take top row, left column, bottom row, right column: rows first, unlike
        // QPoint.
        grid->setRangeBackground(a.y(), a.x(), b.y(), b.x(), 0x0000FF);
        grid->setRangeReadOnly(a.y(), a.x(), b.y(), b.x());
        grid->setRangeFontHeight(a.y(), a.x(), b.y(), b.x(), 31);
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 5; ++c) {
                const bool in = expected.contains(c, r);
                // Untouched cells keep the default white background.
                QCOMPARE(grid->cellBackground(r, c), in ? Colorref(0x0000FF) : Colorref(0xFFFFFF));
                QCOMPARE(grid->isCellReadOnly(r, c), in);
                QCOMPARE(grid->cellFontHeight(r, c) == 31, in);
            }
        }
        grid->mergeRange(a.y(), a.x(), b.y(), b.x());
        // (3, 4) is the bottom-right cell. mergedRange returns QRect(column, row, width, height),
        // and a cell outside every merge reports a 1 x 1 range of itself.
        const QRect merged = grid->mergedRange(3, 4);
        QCOMPARE(merged, expected.contains(4, 3) ? expected : QRect(4, 3, 1, 1));
    }

    void cellStoreKeepsTextsAndSurvivesResizing()
    {
        grid->setCellText(1, 1, "a\r\nb");
        grid->setCellText(3, 4, "corner");
        // Row 4 and row -1 lie outside the 4 rows, so these writes are dropped, not stored.
        grid->setCellText(4, 0, "outside");
        grid->setCellText(-1, 0, "outside");
        QCOMPARE(grid->cellText(1, 1), QString("a\r\nb"));
        QCOMPARE(grid->cellText(4, 0), QString());
        QCOMPARE(grid->cellText(0, 5), QString());

        grid->setRangeBackground(3, 4, 3, 4, 0x123456);
        // Shrinking to 3 x 4 drops the last row and column together with their texts and formats;
        // growing back brings them in with defaults.
        grid->setRowCount(3);
        grid->setColumnCount(4);
        grid->setRowCount(4);
        grid->setColumnCount(5);
        QCOMPARE(grid->cellText(1, 1), QString("a\r\nb"));
        QCOMPARE(grid->cellText(3, 4), QString());  // fell off and came back empty
        QCOMPARE(grid->cellBackground(3, 4), Colorref(0xFFFFFF));

        // Opening and closing an edit without typing leaves the exact text.
        grid->setCurrentCell(1, 1);
        // F2 opens the editor on the current cell with its existing text.
        QTest::keyClick(grid, Qt::Key_F2);
        QVERIFY(grid->isEditing());
        // Return goes to the editor and commits without any typed change; the stored text, line
        // break included, must survive that round trip.
        QTest::keyClick(grid->activeEditor(), Qt::Key_Return);
        QCOMPARE(grid->cellText(1, 1), QString("a\r\nb"));
    }

    void mergedCellShowsAndEditsItsTopLeftCell()
    {
        // Every cell first gets an explicit white background, so only (1, 1) is red.
        grid->setRangeBackground(0, 0, 3, 4, 0xFFFFFF);
        grid->setRangeBackground(1, 1, 1, 1, 0x0000FF);
        grid->setCellText(1, 1, "top-left");
        grid->setCellText(2, 3, "hidden");
        // The corners are given bottom-right first; the merge covers rows 1-2 and columns 1-3.
        grid->mergeRange(2, 3, 1, 1);

        // The merge is 3 wide and 2 high from (1, 1), and any of its cells reports the same range.
        QCOMPARE(grid->mergedRange(2, 3), QRect(1, 1, 3, 2));
        // cellRect of any covered cell is the whole merge: x = 1 x 40, y = 1 x 20, width 3 x 40,
        // height 2 x 20.
        QCOMPARE(grid->cellRect(2, 3), QRect(40, 20, 120, 40));
        QCOMPARE(grid->cellText(2, 3), QString("hidden"));  // kept, just not shown
        const QImage shot = grid->grab().toImage();
        // centre(1, 1) is the merge's centre, (99, 39); adding (50, 15) gives (149, 54), in column
        // 3 and row 2. That pixel is red only because the merge is painted with (1, 1)'s
        // background.
        QCOMPARE(shot.pixelColor(centre(1, 1) + QPoint(50, 15)), QColor(Qt::red));  // inside (2, 3)

        click(2, 3);
        // A click on any covered cell makes the merge's top-left cell current.
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(grid->currentColumn(), 1);
        // An edit asked for at the covered cell (2, 3) lands on (1, 1), and the hidden text of (2,
        // 3) stays untouched.
        QVERIFY(grid->beginEdit(2, 3, "new", true));
        QTest::keyClick(grid->activeEditor(), Qt::Key_Return);
        QCOMPARE(grid->cellText(1, 1), QString("new"));
        QCOMPARE(grid->cellText(2, 3), QString("hidden"));

        // A merge over part of an older one replaces it.
        grid->mergeRange(2, 2, 3, 2);
        // The new merge overlaps the old one only at (2, 2), yet the old one is dropped entirely
        // rather than cut, leaving (1, 1) alone.
        QCOMPARE(grid->mergedRange(1, 1), QRect(1, 1, 1, 1));
        QCOMPARE(grid->mergedRange(3, 2), QRect(2, 2, 1, 2));
    }

    void drawsGridLinesCurrentCellAndOutside()
    {
        // Colorref keeps red in its low byte, so these give red grid lines, a green outside, a
        // blue mark frame and magenta current-cell text.
        grid->setGridLineColor(0x0000FF);
        grid->setOutsideBackground(0x00FF00);
        grid->setCurrentCellMarkColor(0xFF0000);
        grid->setCurrentCellTextColor(0xFF00FF);
        grid->setRangeTextColor(0, 0, 3, 4, 0x000000);
        grid->setRangeFontHeight(0, 0, 3, 4, 18);
        grid->setRangeFontStyle(0, 0, 3, 4, 1);
        grid->setCellText(1, 1, "MMMM");
        grid->setCellText(2, 2, "MMMM");
        grid->setCurrentCell(1, 1);
        const QImage shot = grid->grab().toImage();
        // True if any pixel of r, right and bottom edges included, has the wanted colour.
        auto colourIn = [&](const QRect& r, QColor wanted) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (shot.pixelColor(x, y) == wanted)
                        return true;
            return false;
        };
        const QRect current = grid->cellRect(1, 1), plain = grid->cellRect(2, 2);
        // The right pixel column of a cell holds its grid line, while the mark frame is drawn on
        // the cell's own left edge.
        QCOMPARE(shot.pixelColor(current.right(), current.center().y()), QColor(Qt::red));       // grid line
        QCOMPARE(shot.pixelColor(current.left(), current.center().y()), QColor(Qt::blue));       // mark frame
        QCOMPARE(shot.pixelColor(plain.left(), plain.center().y()), QColor(Qt::white));
        // x = 5 x 40 + 5 = 205 lies past the 200 pixels of cells but inside the 220-pixel minimum
        // width.
        QCOMPARE(shot.pixelColor(5 * 40 + 5, 10), QColor(Qt::green));                            // beyond the last column
        // The current cell keeps its own text colour: it must not look disabled.
        QVERIFY(!colourIn(current, QColor(Qt::magenta)));
        // Insetting 2 pixels on each side keeps the check on the text and away from the frame and
        // the lines.
        QVERIFY(colourIn(current.adjusted(2, 2, -2, -2), QColor(Qt::black)));
        QVERIFY(colourIn(plain.adjusted(2, 2, -2, -2), QColor(Qt::black)));
        // A text hidden in its own background shows in the current-cell colour.
        grid->setRangeBackground(2, 2, 2, 2, 0x0000FF);
        grid->setRangeTextColor(2, 2, 2, 2, 0x0000FF);
        // Making (2, 2) current is what makes its blue-on-blue text use the current-cell colour.
        grid->setCurrentCell(2, 2);
        const QImage hidden = grid->grab().toImage();
        bool shown = false;
        // Magenta anywhere inside proves that the grid swapped in the current-cell text colour.
        for (int y = plain.top() + 2; y < plain.bottom() - 2; ++y)
            for (int x = plain.left() + 2; x < plain.right() - 2; ++x)
                shown = shown || hidden.pixelColor(x, y) == QColor(Qt::magenta);
        QVERIFY(shown);
    }

    // What each write makes the grid paint: nothing when the value is the one
    // the cell already has, else just the cells that changed.
    void paintsOnlyWhatChanged()
    {
        grid->setCellText(1, 1, "a");
        grid->setRangeBackground(0, 0, 3, 4, 0xFFFFFF);
        grid->mergeRange(2, 2, 3, 3);
        // Flushes the paints caused by the setup before the recorder starts counting.
        QApplication::processEvents();
        QRegion painted;
        PaintRecorder recorder(grid, &painted);
        // Runs one write, lets Qt deliver the resulting paint events, and returns the union of
        // their regions.
        auto paintedBy = [&](const std::function<void()>& write) {
            painted = QRegion();
            write();
            QApplication::processEvents();
            return painted;
        };
        const QRegion none;
        QCOMPARE(paintedBy([&] { grid->setCellText(1, 1, "a"); }), none);
        QCOMPARE(paintedBy([&] { grid->setRangeBackground(0, 0, 3, 4, 0xFFFFFF); }), none);
        QCOMPARE(paintedBy([&] { grid->setRangeTextColor(0, 0, 3, 4, 0); }), none);
        QCOMPARE(paintedBy([&] { grid->setRangeReadOnly(0, 0, 3, 4); }), none);
        QCOMPARE(paintedBy([&] { grid->mergeRange(2, 2, 3, 3); }), none);
        // Height 20 for every row and width 40 for column 2 are the sizes those rows and that
        // column already have.
        QCOMPARE(paintedBy([&] { grid->setRowHeight(-1, 20); grid->setColumnWidth(2, 40); }), none);
        QCOMPARE(paintedBy([&] { grid->setCellText(1, 1, "b"); }), QRegion(grid->cellRect(1, 1)));
        // Rows 0-1 of columns 3-4 are already white, so only (0, 1) really changes, and only it is
        // repainted.
        QCOMPARE(paintedBy([&] { grid->setRangeBackground(0, 3, 1, 4, 0xFFFFFF); grid->setRangeBackground(0, 1, 0, 1, 0xE0E0E0); }),
                 QRegion(grid->cellRect(0, 1)));
        QCOMPARE(paintedBy([&] { grid->setCellText(3, 3, "x"); }), QRegion(grid->cellRect(2, 2)));  // drawn by its merge
        QCOMPARE(paintedBy([&] { grid->setCurrentCell(0, 0); }), QRegion(grid->cellRect(0, 0)));
        // Moving the current cell repaints both the cell the mark leaves and the cell it moves to.
        QCOMPARE(paintedBy([&] { grid->setCurrentCell(1, 0); }), QRegion(grid->cellRect(0, 0)) + grid->cellRect(1, 0));
    }

    // A dirty area inside the grid draws the cells under it the same as a full paint.
    void partialPaintMatchesFullPaint()
    {
        grid->setRangeBackground(1, 1, 2, 3, 0x00E080);
        grid->mergeRange(1, 1, 2, 2);
        grid->setCellText(1, 1, "merged text");
        grid->setRangeAlignment(0, 0, 3, 4, 2);
        grid->setCellText(0, 3, "wrapped\r\ntext");
        grid->setRangeWordWrap(0, 3, 0, 3, true);
        grid->setCurrentCell(1, 2);
        const QImage full = grid->grab().toImage();
        QImage part = full.copy();
        // The black fill makes any pixel the partial render failed to draw differ from the full
        // grab.
        part.fill(Qt::black);
        // cellRect(2, 2) is the whole merge, so the united rectangle spans x 40-159 and y 0-59. It
        // also takes in cells that are neither merged nor wrapped.
        const QRect area = grid->cellRect(2, 2).united(grid->cellRect(0, 3));
        {
            QPainter into(&part);
            // render draws only the area's region, at the same position it has in the grid.
            grid->render(&into, area.topLeft(), QRegion(area));
        }
        QCOMPARE(part.copy(area), full.copy(area));
    }

    // The grid's kept layouts and filled grid lines give the very pixels of
    // plain QPainter drawing: a fill, drawText and one stroked line per edge.
    void drawsThePixelsOfPlainDrawing()
    {
        grid->setRowHeight(2, 42);
        // Width 0 hides column 3: its cells have empty rectangles and are skipped below.
        grid->setColumnWidth(3, 0);
        grid->setRangeBackground(0, 0, 1, 4, 0xE0F0FF);
        grid->setRangeTextColor(0, 0, 3, 4, 0x204060);
        grid->setRangeAlignment(0, 1, 3, 2, 2);
        grid->setRangeFontStyle(1, 0, 1, 4, 1);
        grid->setRangeFontHeight(1, 0, 1, 4, 15);
        grid->setRangeFontFace(3, 0, 3, 4, "Arial");
        grid->setRangeWordWrap(2, 0, 2, 4, true);
        grid->mergeRange(2, 1, 3, 2);
        const QStringList texts = {"9", "1.0", "客户满意度", "a name far too long for its cell", "  padded  ",
                                   "crlf\r\ntext", "wraps over 混合 lines", "", "0.5", "&x"};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c)
                grid->setCellText(r, c, texts[(r * 5 + c * 3) % texts.size()]);
        const QImage shot = grid->grab().toImage();

        QImage expected(shot.size(), shot.format());
        expected.setDevicePixelRatio(shot.devicePixelRatio());
        expected.fill(Qt::black);
        {
            QPainter p(&expected);
            QVector<QLine> lines;
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 5; ++c) {
                    const QRect rect = grid->cellRect(r, c);
                    // As in the grid, only the top-left cell of each merge is drawn, and hidden
                    // cells are not drawn at all.
                    if (grid->mergedRange(r, c).topLeft() != QPoint(c, r) || rect.isEmpty())
                        continue;
                    // 0xE0F0FF shows as QColor(0xFF, 0xF0, 0xE0) because the low byte is red.
                    p.fillRect(rect, QColor(grid->cellBackground(r, c) == 0xFFFFFF ? Qt::white : QColor(0xFF, 0xF0, 0xE0)));
                    // Each cell gets a line on its right and bottom edges only; the lines are
                    // collected and drawn after every fill so that no later fill covers them.
                    lines << QLine(rect.topRight(), rect.bottomRight()) << QLine(rect.bottomLeft(), rect.bottomRight());
                    QFont font = grid->font();
                    font.setFamily(grid->cellFontFace(r, c));
                    font.setPixelSize(grid->cellFontHeight(r, c));
                    font.setBold(grid->cellBold(r, c));
                    p.setFont(font);
                    p.setPen(grid->cellTextColor(r, c) == 0 ? QColor(Qt::black) : QColor(0x60, 0x40, 0x20));
                    const bool wrap = grid->cellWordWrap(r, c);
                    QString text = grid->cellText(r, c);
                    // A line break becomes a real break only in a wrapping cell; elsewhere it
                    // shows as a space.
                    text.replace("\r\n", wrap ? "\n" : " ");
                    // Text sits 2 pixels in from the left, 3 from the right and 1 from the bottom.
                    p.drawText(rect.adjusted(2, 0, -3, -1),
                               (grid->cellAlignment(r, c) == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter
                                   | (wrap ? Qt::TextWordWrap : Qt::TextSingleLine),
                               text);
                }
            // The area right of the last column and the area below the last row are both filled
            // grey.
            p.fillRect(QRect(0, 0, shot.width(), shot.height()).adjusted(grid->cellRect(0, 4).right() + 1, 0, 0, 0),
                       QColor(0x80, 0x80, 0x80));
            p.fillRect(QRect(0, grid->cellRect(3, 0).bottom() + 1, shot.width(), shot.height()), QColor(0x80, 0x80, 0x80));
            p.setPen(QColor(0xC0, 0xC0, 0xC0));
            p.drawLines(lines);
        }
        QCOMPARE(shot, expected);
    }

    // A number is never cut into another: too wide or too high for its cell
    // it is drawn whole in a smaller size, and where it would need less than
    // the smallest, as "#" marks. Other texts are cut off as before.
    void numbersShowWholeOrAsMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<QString>("shown");  // "whole", "smaller", "marks" or "cut"
        QTest::newRow("fits") << "1.5" << 2 << 20 << "whole";
        QTest::newRow("centred, too wide") << "100.25" << 2 << 20 << "smaller";
        QTest::newRow("left, too wide") << "0.119" << 0 << 20 << "smaller";
        // A 12-pixel row is lower than the 22-pixel font set below.
        QTest::newRow("too high for a low row") << "8" << 2 << 12 << "smaller";
        QTest::newRow("exponent form") << "1.5e+20" << 2 << 20 << "smaller";
        QTest::newRow("too wide at any size") << "123456789.125" << 2 << 20 << "marks";
        // 5000 digits are too wide even at the smallest size.
        QTest::newRow("a long run of digits") << QString(5000, u'7') << 0 << 20 << "marks";
        // A text that only starts with digits is not a number, so it is clipped like any other
        // text.
        QTest::newRow("a name that starts with a number") << "3D printed parts" << 2 << 20 << "cut";
        QTest::newRow("a name") << "Weight" << 0 << 20 << "cut";
    }
    void numbersShowWholeOrAsMarks()
    {
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(int, rowHeight);
        QFETCH(QString, shown);
        grid->setRowHeight(1, rowHeight);
        grid->setRangeFontFace(1, 1, 1, 1, "Arial");
        grid->setRangeFontHeight(1, 1, 1, 1, 22);
        grid->setRangeAlignment(1, 1, 1, 1, alignment);
        grid->setCellText(1, 1, text);
        const QRect cell = grid->cellRect(1, 1);
        QString painted;
        QRect ink;
        // Start values the loop can only narrow: smallest comes down from the 22-pixel font,
        // largest goes up from 0.
        int smallest = 22, largest = 0;
        for (const PaintedText& t : paintedTexts(grid, cell)) {
            painted += t.text;
            ink |= t.ink;
            smallest = std::min(smallest, t.font.pixelSize());
            largest = std::max(largest, t.font.pixelSize());
        }
        QCOMPARE(grid->cellText(1, 1), text);
        if (shown == "cut") {
            QCOMPARE(painted, text);
            QCOMPARE(smallest, 22);
            // Cut text is drawn whole at full size, so its ink runs past the cell.
            QVERIFY(!cell.contains(ink));
            return;
        }
        // Anything else must stay inside the cell, less its last pixel row and column, where the
        // right and bottom grid lines lie.
        QVERIFY2(cell.adjusted(0, 0, -1, -1).contains(ink), qPrintable(painted));
        if (shown == "marks") {
            QVERIFY(painted.size() >= 2);
            QCOMPARE(painted, QString(painted.size(), u'#'));
            return;
        }
        QCOMPARE(painted, text);
        // A shrunk number uses one size throughout, no larger than 21 and no smaller than 9
        // pixels.
        QCOMPARE(largest, smallest);
        if (shown == "whole")
            QCOMPARE(smallest, 22);
        else
            QVERIFY(smallest < 22 && smallest >= 9);
    }

    // A sheet emptied and built again inside a change scope repaints only
    // the cells that end up different; a change of shape repaints it all.
    void rebuildRepaintsOnlyWhatEndsUpDifferent()
    {
        // Each build gives the same sheet except for the text of (3, 4) and whether (1, 1)-(2, 2)
        // is merged.
        auto build = [&](const QString& text, bool merged) {
            grid->setRangeBackground(0, 0, 3, 4, 0xE0E0E0);
            grid->setRangeAlignment(0, 0, 3, 4, 2);
            grid->setCellText(0, 0, "kept");
            grid->setCellText(3, 4, text);
            if (merged)
                grid->mergeRange(1, 1, 2, 2);
        };
        build("old", true);
        QApplication::processEvents();
        QRegion painted;
        PaintRecorder recorder(grid, &painted);
        QRegion paintedInside, paintedAfter;  // before and after the scope ended
        auto paintedBy = [&](const std::function<void()>& write) {
            painted = QRegion();
            {
                // Paints are measured separately while the scope lives and after it ends, so the
                // test can tell when the repaint happens.
                const Grid::Changes changes(grid);
                write();
                QApplication::processEvents();
                paintedInside = std::exchange(painted, QRegion());
            }
            QApplication::processEvents();
            paintedAfter = painted;
            return paintedInside + paintedAfter;
        };
        // Resetting and rebuilding the identical sheet paints nothing at all.
        QCOMPARE(paintedBy([&] { grid->reset(); build("old", true); }), QRegion());
        QCOMPARE(paintedBy([&] { grid->reset(); build("new", true); }), QRegion(grid->cellRect(3, 4)));
        // Taken while the cells are merged, so this covers the whole 2 x 2 area.
        const QRect mergedArea = grid->cellRect(1, 1);
        QCOMPARE(paintedBy([&] { grid->reset(); build("new", false); }), QRegion(mergedArea));
        // The unmerge repainted nothing until the scope ended.
        QCOMPARE(paintedInside, QRegion());
        QCOMPARE(paintedBy([&] {
                     const Grid::Changes inner(grid);  // scopes nest
                     grid->setCellText(0, 1, "x");
                 }),
                 QRegion(grid->cellRect(0, 1)));
        // A cell painted on the way is compared with what that paint showed.
        paintedBy([&] {
            grid->setCellText(0, 3, "shown");
            grid->setCurrentCell(0, 3);
            QApplication::processEvents();
            // The cell ends empty as it began, but the screen showed "shown" in between, so the
            // cell still differs from what was last painted.
            grid->setCellText(0, 3, QString());
        });
        QCOMPARE(paintedAfter, QRegion(grid->cellRect(0, 3)));
        // A new column width changes the shape, so the whole grid repaints and not only (0, 2).
        QCOMPARE(paintedBy([&] { grid->setCellText(0, 2, "y"); grid->setColumnWidth(4, 30); }), QRegion(grid->rect()));
    }

    // Cached text layouts follow every change that moves the text: the grid
    // then looks exactly like one given the final state directly.
    void keptTextLayoutsFollowEveryChange()
    {
        auto fill = [](Grid* g) {
            g->setCellText(0, 0, "9");
            g->setCellText(0, 1, "客户满意度");
            g->setCellText(1, 0, "centred");
            g->setCellText(2, 1, "wrapped over lines");
            g->setRangeWordWrap(2, 1, 2, 1, true);
            g->setRowHeight(2, 40);
        };
        QFont larger = grid->font();
        larger.setPixelSize(17);
        auto change = [&](Grid* g) {
            g->setCellText(0, 0, "10");
            g->setRangeFontStyle(0, 1, 0, 1, 1);
            g->setRangeFontHeight(0, 1, 0, 1, 15);
            g->setRangeAlignment(1, 0, 1, 0, 2);
            g->setColumnWidth(1, 55);
            g->setRangeFontFace(2, 1, 2, 1, "Arial");
            // The grid's own font changes every cell that has no face or size of its own.
            g->setFont(larger);
        };
        fill(grid);
        grid->grab();  // lays every text out
        change(grid);
        const QImage changed = grid->grab().toImage();

        // A reference grid that is given the final state directly and never laid out before.
        Grid fresh;
        fresh.setRowCount(4);
        fresh.setColumnCount(5);
        fresh.setRowHeight(-1, 20);
        fresh.setColumnWidth(-1, 40);
        // Both grids must be the same size for a pixel-by-pixel comparison.
        fresh.resize(grid->size());
        fill(&fresh);
        change(&fresh);
        QCOMPARE(changed, fresh.grab().toImage());
    }

    void resetEmptiesEverythingButTheShape()
    {
        grid->setRowHeight(2, 33);
        grid->setColumnWidth(1, 0);
        grid->setCellText(2, 2, "x");
        grid->setRangeTextColor(0, 0, 3, 4, 0x00FF00);
        grid->setRangeFontStyle(0, 0, 3, 4, 1);
        grid->setRangeAlignment(0, 0, 3, 4, 2);
        grid->setRangeWordWrap(0, 0, 3, 4, true);
        grid->setRangeReadOnly(0, 0, 3, 4);
        grid->setRangeFontFace(0, 0, 3, 4, "Arial");
        grid->mergeRange(0, 0, 1, 1);
        // reset keeps the counts, row heights and column widths, but drops texts, formats and
        // merges.
        grid->reset();

        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(grid->columnCount(), 5);
        QCOMPARE(grid->rowHeight(2), 33);
        QCOMPARE(grid->columnWidth(1), 0);
        QCOMPARE(grid->cellText(2, 2), QString());
        QCOMPARE(grid->mergedRange(0, 0), QRect(0, 0, 1, 1));
        QCOMPARE(grid->cellTextColor(3, 4), Colorref(0));
        QVERIFY(!grid->cellBold(3, 4));
        QCOMPARE(grid->cellAlignment(3, 4), 0);
        QVERIFY(!grid->cellWordWrap(3, 4));
        QVERIFY(!grid->isCellReadOnly(3, 4));
        // A cell without a face of its own reports the grid font's family.
        QCOMPARE(grid->cellFontFace(3, 4), grid->font().family());
    }

    void insertAndRemoveRowsShiftCellsFormatsAndMerges()
    {
        grid->setRowHeight(-1, 17);  // rows added later get this height too
        grid->setCellText(1, 0, "one");
        grid->setCellText(2, 0, "two");
        grid->setRangeBackground(2, 0, 2, 0, 0x00E080);
        grid->setRangeReadOnly(2, 1, 2, 1);
        grid->mergeRange(0, 2, 1, 2);  // spans the insertion point
        grid->mergeRange(2, 3, 3, 4);  // below it

        // The new row goes in before row 1, so "one" and "two" move down one row, along with their
        // formats.
        grid->insertRow(1);
        QCOMPARE(grid->rowCount(), 5);
        QCOMPARE(grid->rowHeight(1), 17);
        QCOMPARE(grid->cellText(1, 0), QString());
        QCOMPARE(grid->cellText(2, 0), QString("one"));
        QCOMPARE(grid->cellText(3, 0), QString("two"));
        QCOMPARE(grid->cellBackground(3, 0), Colorref(0x00E080));
        QVERIFY(grid->isCellReadOnly(3, 1));
        QCOMPARE(grid->cellBackground(1, 0), Colorref(0xFFFFFF));
        // The merge over rows 0-1 of column 2 grows to rows 0-2 because the new row lands inside
        // it.
        QCOMPARE(grid->mergedRange(0, 2), QRect(2, 0, 1, 3));
        // The merge wholly below the insertion point just moves down to rows 3-4.
        QCOMPARE(grid->mergedRange(3, 3), QRect(3, 3, 2, 2));

        grid->removeRow(1);
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(grid->cellText(1, 0), QString("one"));
        QCOMPARE(grid->cellBackground(2, 0), Colorref(0x00E080));
        // Removing the inserted row shrinks the grown merge back to rows 0-1.
        QCOMPARE(grid->mergedRange(0, 2), QRect(2, 0, 1, 2));
        QCOMPARE(grid->mergedRange(2, 3), QRect(3, 2, 2, 2));

        grid->removeRow(0);  // the two-row merge shrinks to one cell and goes
        QCOMPARE(grid->mergedRange(0, 2), QRect(2, 0, 1, 1));
        QCOMPARE(grid->cellText(0, 0), QString("one"));
    }

    void insertAndRemoveColumnsShiftCellsFormatsAndMerges()
    {
        grid->setColumnWidth(-1, 30);
        grid->setCellText(0, 1, "b");
        grid->setCellText(0, 4, "last");
        grid->setRangeFontStyle(0, 1, 3, 1, 1);
        // Merges row 1, columns 1-3.
        grid->mergeRange(1, 1, 1, 3);

        // The column goes in at the merge's first column, so the merge shifts to columns 2-4
        // instead of growing.
        grid->insertColumn(1);
        QCOMPARE(grid->columnCount(), 6);
        QCOMPARE(grid->columnWidth(1), 30);
        QCOMPARE(grid->cellText(0, 2), QString("b"));
        QCOMPARE(grid->cellText(0, 5), QString("last"));
        QVERIFY(grid->cellBold(3, 2));
        // The new column gets no bold format from its neighbours.
        QVERIFY(!grid->cellBold(3, 1));
        QCOMPARE(grid->mergedRange(1, 3), QRect(2, 1, 3, 1));

        grid->removeColumn(3);  // inside the merge
        QCOMPARE(grid->columnCount(), 5);
        // Removing one of its three columns leaves the merge two columns wide, still starting at
        // column 2.
        QCOMPARE(grid->mergedRange(1, 2), QRect(2, 1, 2, 1));
        QCOMPARE(grid->cellText(0, 4), QString("last"));
    }

    void typingOpensTheEditorAndEnterStores()
    {
        Log log;
        log.attach(grid, 2, 2);
        // It starts true, so the check passes only if editStarted really ran and saw no visible
        // editor.
        bool editorShownAtStart = true;
        connect(grid, &Grid::editStarted, &log.context,
                [&] { editorShownAtStart = grid->activeEditor() && grid->activeEditor()->isVisible(); });
        grid->setCellText(2, 2, "old");
        click(2, 2);
        log.events.clear();

        QTest::keyClicks(grid, "4.5");
        QVERIFY(grid->isEditing());
        QVERIFY(grid->activeEditor()->isVisible());
        QCOMPARE(grid->activeEditor()->text(), QString("4.5"));
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(!grid->isEditing());
        QCOMPARE(grid->activeEditor(), nullptr);
        QCOMPARE(grid->cellText(2, 2), QString("4.5"));
        // The first key is reported before the edit starts, and editStarted comes while the cell
        // still holds "old".
        QCOMPARE(log.events, (QStringList{"key52 2,2 'old'", "started 2,2 'old'", "finished 2,2 '4.5'"}));
        QVERIFY(!editorShownAtStart);

        // Text from an input method starts an edit like a typed key.
        QInputMethodEvent ime(QString(), {});
        ime.setCommitString(QString::fromUtf8("强"));
        QCoreApplication::sendEvent(grid, &ime);
        QVERIFY(grid->isEditing());
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(grid->cellText(2, 2), QString::fromUtf8("强"));

        // F2 and a double click keep the text and append to it.
        QTest::keyClick(grid, Qt::Key_F2);
        QTest::keyClicks(grid->activeEditor(), "1");
        QTest::keyClick(grid->activeEditor(), Qt::Key_Enter);
        QCOMPARE(grid->cellText(2, 2), QString::fromUtf8("强1"));
        // The double click also moves the current cell to the clicked one before editing.
        QTest::mouseDClick(grid, Qt::LeftButton, {}, centre(3, 3));
        QVERIFY(grid->isEditing());
        QCOMPARE(grid->currentRow(), 3);
        QCOMPARE(grid->currentColumn(), 3);
    }

    void escapeCancelsButStillReportsTheEnd()
    {
        QSignalSpy finished(grid, &Grid::editFinished);
        grid->setCellText(0, 0, "keep");
        click(0, 0);
        QTest::keyClicks(grid, "xyz");
        QTest::keyClick(grid->activeEditor(), Qt::Key_Escape);
        QVERIFY(!grid->isEditing());
        QCOMPARE(grid->cellText(0, 0), QString("keep"));
        // A cancelled edit still emits editFinished, exactly once.
        QCOMPARE(finished.count(), 1);
        QVERIFY(grid->hasFocus());  // back on the grid, not passed on to the next widget
    }

    // Qt's own views move the current cell before a pending edit is committed;
    // the program must see the edited cell as current when the edit ends.
    void clickOnAnotherCellCommitsBeforeMoving()
    {
        Log log;
        log.attach(grid, 1, 1);
        click(1, 1);
        QTest::keyClicks(grid, "9");
        QVERIFY(grid->isEditing());
        log.events.clear();

        click(3, 2);
        // editFinished comes while (1, 1) is still current and already holds "9"; only then does
        // the current cell move to (3, 2).
        QCOMPARE(log.events, (QStringList{"finished 1,1 '9'", "up 3,2 '9'"}));
        QVERIFY(!grid->isEditing());

        // The right button ends an edit the same way before it reports.
        QTest::keyClicks(grid, "3");
        log.events.clear();
        click(0, 4, Qt::RightButton);
        QCOMPARE(log.events, (QStringList{"finished 3,2 '9'", "rdown 0,4 '9'"}));
        QCOMPARE(grid->cellText(3, 2), QString("3"));

        // So does the program moving the current cell.
        QTest::keyClicks(grid, "1");
        log.events.clear();
        // The program moving the current cell commits "1" into (0, 4) before the move.
        grid->setCurrentCell(1, 1);
        QCOMPARE(log.events, QStringList{"finished 0,4 '9'"});
        QCOMPARE(grid->cellText(0, 4), QString("1"));

        // A click outside the cells leaves no current cell.
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(210, 90));
        QCOMPARE(grid->currentRow(), -1);
        QCOMPARE(grid->currentColumn(), -1);
    }

    void refusedEdits_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QRect>("readOnly");  // QRect(col, row, w, h)
        QTest::addColumn<QRect>("merge");
        // Each row refuses the edit at (1, 2) in a different way.
        QTest::newRow("read-only cell") << true << QRect(2, 1, 1, 1) << QRect();
        QTest::newRow("grid not editable") << false << QRect() << QRect();
        // (1, 2) lies in a merge whose top-left cell (0, 1) is read-only.
        QTest::newRow("merge with read-only top-left") << true << QRect(1, 0, 1, 1) << QRect(1, 0, 2, 2);
    }
    void refusedEdits()
    {
        QFETCH(bool, editable);
        QFETCH(QRect, readOnly);
        QFETCH(QRect, merge);
        grid->setEditable(editable);
        // A default QRect is null, so rows without a read-only range or merge skip these calls.
        if (!readOnly.isNull())
            grid->setRangeReadOnly(readOnly.top(), readOnly.left(), readOnly.bottom(), readOnly.right());
        if (!merge.isNull())
            grid->mergeRange(merge.top(), merge.left(), merge.bottom(), merge.right());
        QSignalSpy started(grid, &Grid::editStarted);
        grid->setCellText(1, 2, "fixed");

        // None of these ways may start an edit: direct call, typing, F2 or double click.
        QVERIFY(!grid->beginEdit(1, 2));
        click(1, 2);
        QTest::keyClicks(grid, "5");
        QTest::keyClick(grid, Qt::Key_F2);
        QTest::mouseDClick(grid, Qt::LeftButton, {}, centre(1, 2));
        QVERIFY(!grid->isEditing());
        QCOMPARE(started.count(), 0);
        QCOMPARE(grid->cellText(1, 2), QString("fixed"));
    }

    void keysReachTheProgramWhileNotEditing()
    {
        QSignalSpy keys(grid, &Grid::keyDown);
        grid->setCellText(1, 1, "9");
        // Width 0 hides column 2, so moves step over it.
        grid->setColumnWidth(2, 0);  // hidden columns are stepped over
        grid->mergeRange(2, 3, 3, 4);
        click(1, 1);

        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(keys.count(), 1);
        QCOMPARE(keys.takeFirst().at(0).toInt(), 46);
        QCOMPARE(grid->cellText(1, 1), QString("9"));  // clearing is the program's business
        QVERIFY(!grid->isEditing());

        // From (1, 1), Right steps over hidden column 2 to (1, 3). Down enters the merge at rows
        // 2-3, columns 3-4, and stops on its top-left (2, 3). Right and Down stay there because
        // the merge touches the last column and the last row. Left leaves it and steps over column
        // 2 to (2, 1). Up stops at row 0, and Left ends at (0, 0). Every key is still reported.
        const struct { Qt::Key key; int vk; int row; int column; } moves[] = {
            {Qt::Key_Right, 39, 1, 3}, {Qt::Key_Down, 40, 2, 3}, {Qt::Key_Right, 39, 2, 3},
            {Qt::Key_Down, 40, 2, 3}, {Qt::Key_Left, 37, 2, 1}, {Qt::Key_Up, 38, 1, 1},
            {Qt::Key_Up, 38, 0, 1}, {Qt::Key_Up, 38, 0, 1}, {Qt::Key_Left, 37, 0, 0},
        };
        for (const auto& m : moves) {
            QTest::keyClick(grid, m.key);
            QCOMPARE(keys.takeFirst().at(0).toInt(), m.vk);
            QCOMPARE(grid->currentRow(), m.row);
            QCOMPARE(grid->currentColumn(), m.column);
        }
        // With no edit open, Escape and Return are only passed on as keys and open nothing.
        QTest::keyClick(grid, Qt::Key_Escape);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(keys.takeFirst().at(0).toInt(), 27);
        QCOMPARE(keys.takeFirst().at(0).toInt(), 13);
        QVERIFY(!grid->isEditing());
    }

    // An arrow key leaves a merged area by its far side, whichever of its
    // cells was clicked.
    void arrowsLeaveAMergedAreaWhole_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("to");  // (column, row)
        QTest::newRow("right") << int(Qt::Key_Right) << QPoint(3, 1);
        QTest::newRow("left") << int(Qt::Key_Left) << QPoint(0, 1);
        QTest::newRow("down") << int(Qt::Key_Down) << QPoint(1, 3);
        QTest::newRow("up") << int(Qt::Key_Up) << QPoint(1, 0);
    }
    void arrowsLeaveAMergedAreaWhole()
    {
        QFETCH(int, key);
        QFETCH(QPoint, to);
        // The 2 x 2 merge covers rows 1-2 and columns 1-2, with free cells on every side.
        grid->mergeRange(1, 1, 2, 2);  // two by two, with cells on every side
        click(2, 2);
        // Clicking the merge's bottom-right cell still makes its top-left cell current.
        QCOMPARE(QPoint(grid->currentColumn(), grid->currentRow()), QPoint(1, 1));
        QTest::keyClick(grid, Qt::Key(key));
        QCOMPARE(QPoint(grid->currentColumn(), grid->currentRow()), to);
    }

    void focusLostOnlyWhenTheFocusLeavesTheGrid()
    {
        Log log;
        log.attach(grid, 0, 0);
        click(0, 0);
        log.events.clear();

        // Starting an edit moves the focus into the editor without reporting a loss.
        QVERIFY(grid->beginEdit(0, 0, "7", true));
        QVERIFY(grid->activeEditor()->hasFocus());
        QCOMPARE(log.events, QStringList{"started 0,0 ''"});  // the editor taking the focus is no loss

        other->setFocus();
        // Leaving for the line edit first commits the edit, then reports the lost focus.
        QCOMPARE(log.events, (QStringList{"started 0,0 ''", "finished 0,0 '7'", "focuslost 0,0 '7'"}));
        QVERIFY(!grid->isEditing());

        grid->setFocus();
        log.events.clear();
        other->setFocus();
        // With no edit open, only the loss itself is reported.
        QCOMPARE(log.events, QStringList{"focuslost 0,0 '7'"});
    }
};

QTEST_MAIN(TestGrid)
#include "test_grid.moc"
