#pragma once
#include <QString>

class MainForm;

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

// Handlers of the main grid's events, each given the window of the grid.
namespace MatrixSheet {
void installGridHandlers(MainForm* w);
void onEditStarted(MainForm* w);
void onEditFinished(MainForm* w);
void onLeftButtonUp(MainForm* w, int x, int y);
void onKeyDown(MainForm* w, int key);
void onRightButtonDown(MainForm* w);
void onMouseMove(MainForm* w);
}
