#pragma once
#include <QString>

class AnalysisMarkLook;
class BusyIndicator;
class MainForm;
class MatrixSheet;
class OperationTimer;
class Recalculation;

// Where the user is on the main grid, written by the grid's handlers below
// and the row and column commands (and the first value of
// companyNamesFromHeaders by start-up).
class Selection {
public:
    int row() const { return m_row; }
    int column() const { return m_column; }
    void setCell(int row, int column)
    {
        m_row = row;
        m_column = column;
    }
    // The current cell's text when its edit began.
    const QString& textBeforeEdit() const { return m_textBeforeEdit; }
    void setTextBeforeEdit(const QString& text) { m_textBeforeEdit = text; }
    // The last click was outside the company name cells, so the names follow
    // the header labels.
    bool companyNamesFromHeaders() const { return m_companyNamesFromHeaders; }
    void setCompanyNamesFromHeaders(bool fromHeaders) { m_companyNamesFromHeaders = fromHeaders; }

private:
    int m_row = 0;
    int m_column = 0;
    QString m_textBeforeEdit;
    bool m_companyNamesFromHeaders = false;
};
Selection& selection();

// Handlers of the main grid's events, on the form's grid, mark lines, tips,
// cell position box, toolbar and Edit menu.
class GridInteraction {
public:
    GridInteraction(MainForm& form, MatrixSheet& sheet, Recalculation& recalculation, AnalysisMarkLook& marks,
                    OperationTimer& operationTimer, BusyIndicator& busyIndicator);
    void installGridHandlers();
    void onEditStarted();
    void onEditFinished();
    void onLeftButtonUp(int x, int y);
    void onKeyDown(int key);
    void onRightButtonDown();
    void onMouseMove();

private:
    void showRowMarkLines(int r);
    void setRowMarkLinesVisible(bool on);
    void setColumnMarkLinesVisible(bool on);
    void setHints(int r, int c);

    MainForm& m_form;
    MatrixSheet& m_sheet;
    Recalculation& m_recalculation;
    AnalysisMarkLook& m_marks;
    OperationTimer& m_operationTimer;
    BusyIndicator& m_busyIndicator;
};
