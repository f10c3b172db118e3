#pragma once

#include "core/Colorref.h"

class AnalysisMarkLook;
class MainForm;
struct MatrixLayout;
class RoofCells;

// Building the sheet on the form's controls, and the placement rules that the
// column and height commands apply again.
class MatrixSheet {
public:
    // What changed before relayout: the roof or row height, or the number of
    // technical requirements (the column commands).
    enum class LayoutChange { Heights, TechnicalCount };

    MatrixSheet(MainForm& form, RoofCells& roofCells, AnalysisMarkLook& marks);

    void buildLayout();
    // The face of the current language on every cell, and the sheet's fixed texts
    // in it: the direction row, the weight scale, the design targets, the
    // satisfaction caption and the relationship legends. The layout build and the
    // language switch both write them here.
    void writeLanguageTexts();
    void hideMarkLines();
    // Frames grid column c with the four column mark lines.
    void showColumnMarkLines(int c);

    static int gridHeightFor(int roofHeight);
    // The largest row height at which that many rows under a roof of that height
    // end inside the grid, above the status bar; -1 for less than one row.
    static int maxRowHeightFor(double roofHeight, double rows);
    void applyGridHeightRule();
    void setMarkLineFixedSizes();
    void placeCornerCanvas(bool startup);
    // Clears the corner canvas and draws its two diagonals in its pen colour.
    void drawCornerDiagonals();
    void placeRoofFrameLines();
    void placeMarkModeLegend();
    void placeGridFrameLines();
    void placeHeaderLabels();               // tops and heights of labels 1..29
    static int headerLabelLeft(int n);
    // Lefts of the shown labels over the grid columns; the company labels show.
    void placeHeaderLabelLefts();
    void placeHeaderLabelsAtStartup();
    void placeStatusArea();
    void placeEvaluationCaptionLabels();
    void placeRoofCanvas();
    void drawRoofLattice();
    static bool chartsDocked();
    void placeDockedCharts();
    // Moves the roof cells that exist to their centres; their states stay.
    void moveRoofCells();
    // Places the corner canvas, frame lines, mark-mode legend, header labels,
    // docked charts, roof lattice and roof cells again by the layout rules for the
    // current counts and heights; after a height change the grid rows too. Cell
    // texts and captions stay; the roof cells keep their states after a height
    // change and are made anew for a new technical count. The charts stay where
    // they are while zoomed. A height change ends with SheetEvents::heightsLaidOut.
    void relayout(LayoutChange change);
    // Title, computed and legend cells in the theme background, name cells white, the legend swatches.
    void paintRegionBackgrounds(Colorref bg);

private:
    int gridTop() const;
    int headerLabelTop() const;
    void sizeGridRows();
    void forgetTheDocument(const MatrixLayout& m);
    void placeOverTheGrid();
    void resetRequirementLabels(const MatrixLayout& m);
    void writeFixedCells(const MatrixLayout& m);
    void mergeDirectionLegends(const MatrixLayout& m);
    void resetCharts(const MatrixLayout& m);

    MainForm& m_form;
    RoofCells& m_roofCells;
    AnalysisMarkLook& m_marks;
};
