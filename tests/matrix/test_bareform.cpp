/*
 * A Qt test for building the matrix sheet on a freshly made form. init registers new form and
 * matrix states before each test function, and cleanup unregisters them. The data-driven test sets
 * the counts and sizes and calls buildLayout once. It then checks grid dimensions, cell texts,
 * roof geometry, roof cell count and header label placement against a MatrixLayout built from the
 * same counts.
 */
#include "core/MatrixLayout.h"
#include "core/UiTexts.h"
#include "form/FormState.h"
#include "form/MainForm.h"
#include "matrix/AnalysisMarks.h"
#include "matrix/MatrixSheet.h"
#include "matrix/MatrixState.h"
#include "matrix/RoofCells.h"
#include "platform/Canvas.h"
#include "platform/CellLayer.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/System.h"
#include <QAction>
#include <QMainWindow>
#include <QtTest>
#include <memory>

// The sheet built on a form the test makes itself, with no main window: a
// 1920 x 1080 screen, the roof 160 px high, columns of 54 px and rows of 30 px.
class TestBareForm : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function, so every data row starts from new, empty states owned by the
    // unique pointers below.
    void init()
    {
        setFixedScreenSize(1920, 1080);
        m_formState = std::make_unique<FormState>();
        m_matrixState = std::make_unique<MatrixState>();
        setFormState(m_formState.get());
        setMatrixState(m_matrixState.get());
    }

    // The global state pointers are cleared before the objects are destroyed, so no pointer to a
    // freed state is left registered.
    void cleanup()
    {
        setMatrixState(nullptr);
        setFormState(nullptr);
        m_matrixState.reset();
        m_formState.reset();
        setFixedScreenSize(0, 0);
    }

    // The roof cell counts follow one cell per pair of technical columns: 20 gives 20 * 19 / 2 =
    // 190, 3 gives 3, and 1 gives 0.
    void sheetIsBuiltOnABareForm_data()
    {
        QTest::addColumn<int>("nC");
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("roofCells");
        QTest::newRow("the default template") << 15 << 20 << 0 << 190;
        QTest::newRow("3 x 3, one competitor") << 3 << 3 << 1 << 3;
        QTest::newRow("one requirement: no roof cell") << 2 << 1 << 0 << 0;
    }
    void sheetIsBuiltOnABareForm()
    {
        QFETCH(int, nC);
        QFETCH(int, nT);
        QFETCH(int, K);
        QFETCH(int, roofCells);
        QMainWindow window;
        MainForm form;
        form.createControls(window);
        sheetState().setCustomerCount(nC);
        sheetState().setTechnicalCount(nT);
        sheetState().setSingleCompetitor(K);
        sheetState().setRoofHeight(160);
        sheetState().setRowHeight(30);
        sheetState().setColumnUnit(54);
        // The canvas keeps its width and takes the 160 px roof height; buildLayout later places it
        // over the technical columns.
        form.roofCanvas->resize(form.roofCanvas->width(), 160);
        // The grid sits one pixel in, directly under the roof, with the height MatrixSheet derives
        // from the roof height.
        form.matrixGrid->setGeometry(1, 160, 1890, MatrixSheet::gridHeightFor(160));
        QAction markTopThree, markLastThree;
        markTopThree.setCheckable(true);
        // Starting checked lets the test see that buildLayout unchecks the top-three mark.
        markTopThree.setChecked(true);
        markLastThree.setCheckable(true);
        AnalysisMarkLook marks(markTopThree, markLastThree, *form.matrixGrid, form.headerLabels);
        RoofCells cells(*form.roofCanvas, *form.roofCellTemplate, *form.roofCellLayer);
        MatrixSheet sheet(form, cells, marks);

        sheet.buildLayout();

        const MatrixLayout m{nC, nT, K};
        Grid* g = form.matrixGrid;
        // Expected sizes come from MatrixLayout rather than literals, so each data row checks its
        // own counts.
        QCOMPARE(g->rowCount(), m.gridRowCount());
        QCOMPARE(g->columnCount(), m.gridColumnCount());
        QCOMPARE(g->cellText(kDirectionRow, kRequirementTextColumn),
                 Texts::directionTitle.text(languageState().current()));
        QCOMPARE(g->cellText(m.customerRow(1), m.salesPointColumn()), QStringLiteral("1.0"));
        // The marks of the document it replaces are gone.
        QVERIFY(!markTopThree.isChecked());

        // The roof spans the technical columns and holds one cell per pair of them.
        QCOMPARE(form.roofCanvas->geometry(), QRect(1 + 7 * 54, 0, nT * 54, 160));
        QCOMPARE(form.roofCellLayer->count(), roofCells);
        // The last index yields a cell only when any exist, and the index past it never does.
        QCOMPARE(RoofCells::cell(roofCells) != nullptr, roofCells > 0);
        QVERIFY(!RoofCells::cell(roofCells + 1));

        // Each technical label stands over its column in the header band; the others are hidden.
        for (int k = 1; k <= 20; ++k) {
            // All 20 labels are checked, so labels beyond nT must be hidden.
            const Label* l = form.headerLabels[technicalLabel(k)];
            QCOMPARE(l->isVisibleTo(&window), k <= nT);
            if (k <= nT) {
                QCOMPARE(l->x(), 1 + 54 * m.technicalColumn(k));
                QCOMPARE(l->y(), 160 + kFirstHeaderBandRow * 30 + 1);
                // The label is one pixel shorter than the band and starts one pixel below its top.
                QCOMPARE(l->height(), kHeaderBandRowCount * 30 - 1);
            }
        }
    }

private:
    std::unique_ptr<FormState> m_formState;
    std::unique_ptr<MatrixState> m_matrixState;
};

QTEST_MAIN(TestBareForm)
#include "test_bareform.moc"
