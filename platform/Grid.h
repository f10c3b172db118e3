#pragma once
#include "core/Colorref.h"
#include "platform/CellText.h"
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

class QLineEdit;

// The editable grid that holds the whole document as cell text.
//
// It draws and edits its cells itself instead of sitting on a Qt item view:
// the program needs a current cell of its own that moves only after an open
// edit has been committed and reported, which Qt's views (queued commits, the
// current index moving on mouse press) do not give.
//
// Defaults: text colour black, background white, left aligned, normal weight,
// no word wrap, editable; a cell without its own face or font height uses the
// grid widget's font. Ranges are (row1, col1, row2, col2), inclusive, in either
// order; only the part that lies inside the grid is touched.
class Grid : public QWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);
    int rowCount() const; void setRowCount(int n);
    int columnCount() const; void setColumnCount(int n);
    void reset();                                // every cell empty and default-formatted, merges gone; counts and sizes stay
    // Between beginChanges() and the matching endChanges() writes repaint
    // nothing by themselves; endChanges() repaints just the cells that look
    // different from before, so a sheet rebuilt from scratch (reset, then
    // every format again) repaints only what really changed. Pairs nest.
    void beginChanges(); void endChanges();
    class Changes {
    public:
        explicit Changes(Grid* grid) : m_grid(grid) { m_grid->beginChanges(); }
        ~Changes() { m_grid->endChanges(); }
        Changes(const Changes&) = delete;
        Changes& operator=(const Changes&) = delete;
    private:
        Grid* m_grid;
    };
    // row / column -1 sets every one and also the size that rows or columns added later get.
    int rowHeight(int row) const; void setRowHeight(int row, int px);
    int columnWidth(int column) const; void setColumnWidth(int column, int px); // width 0 hides a column
    QString cellText(int row, int column) const; // "" outside the grid
    void setCellText(int row, int column, const QString& text); // ignored outside the grid
    void mergeRange(int r1, int c1, int r2, int c2);      // shows the text and format of the top-left cell over the area; replaces merges it overlaps
    void setRangeTextColor(int r1, int c1, int r2, int c2, Colorref color);
    void setRangeBackground(int r1, int c1, int r2, int c2, Colorref color);
    void setRangeAlignment(int r1, int c1, int r2, int c2, int alignment); // 2 = centre, 0 = left (default)
    void setRangeFontStyle(int r1, int c1, int r2, int c2, int style);     // 1 = bold, 0 = normal
    void setRangeFontFace(int r1, int c1, int r2, int c2, const QString& face);
    void setRangeFontHeight(int r1, int c1, int r2, int c2, int px);       // font height in pixels
    void setRangeWordWrap(int r1, int c1, int r2, int c2, bool wrap);      // CR LF in a cell's text is a line break when wrapping
    void setRangeReadOnly(int r1, int c1, int r2, int c2, bool readOnly = true);
    // The cell getters report what was set on that very cell, also inside a merge.
    bool isCellReadOnly(int row, int column) const;
    Colorref cellBackground(int row, int column) const;  // default white 0xFFFFFF
    Colorref cellTextColor(int row, int column) const;   // default black 0
    QString cellFontFace(int row, int column) const; int cellFontHeight(int row, int column) const;
    bool cellBold(int row, int column) const; int cellAlignment(int row, int column) const; bool cellWordWrap(int row, int column) const;
    QRect mergedRange(int row, int column) const;        // the merged area containing the cell (1x1 when not merged), as QRect(col, row, w, h)
    // An empty row or column enters (count + 1) or leaves (count - 1); cells, formats and merges shift with it.
    void insertRow(int row); void removeRow(int row); void insertColumn(int column); void removeColumn(int column);
    void setEditable(bool on); bool isEditable() const;  // the whole-grid switch; off: no in-place editing at all
    // The logical current cell, -1 when none; inside a merge it is the merge's top-left cell.
    int currentRow() const; int currentColumn() const;
    void setCurrentCell(int row, int column);
    // The colour the program picks for the current cell's text. The cell keeps
    // its own text colour (a frame in the mark colour shows which cell is
    // current) unless that colour equals its background: then this one shows the text.
    void setCurrentCellTextColor(Colorref color);
    Colorref currentCellTextColor() const;
    void setGridLineColor(Colorref color); void setOutsideBackground(Colorref color); void setCurrentCellMarkColor(Colorref color);
    QRect cellRect(int row, int column) const;           // in widget coordinates, merged area included
    // In-place editing. The editor starts with initialText when replace is set,
    // else with the cell's text followed by initialText. A merged cell is edited
    // as its top-left cell. Returns false when the cell is outside, read-only or
    // the grid is not editable.
    bool beginEdit(int row, int column, const QString& initialText = QString(), bool replace = false);
    QLineEdit* activeEditor() const;                     // nullptr when not editing
    bool isEditing() const;
    void commitEdit(); void cancelEdit();
signals:
    void editStarted();                 // current cell is the edited cell, its text still the old text
    void editFinished();                // after the new text is stored (also on cancel); current cell still the edited cell
    void leftButtonUp(int x, int y);    // after the current cell moved to the clicked cell
    void keyDown(int virtualKey);       // Windows virtual-key code of a key pressed while not editing
    void rightButtonDown(); void rightButtonUp();
    void mouseMoved();
    void focusLost();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Cell {
        QString text;
        QString face;            // empty: the grid's font
        Colorref textColor = 0;
        Colorref background = 0xFFFFFF;
        int fontHeight = 0;      // 0: the grid's font
        int alignment = 0;
        bool bold = false;
        bool wordWrap = false;
        bool readOnly = false;
        bool operator==(const Cell&) const = default;
    };
    struct Range { int r1, c1, r2, c2; bool empty() const { return r1 > r2 || c1 > c2; } };

    bool inGrid(int row, int column) const { return row >= 0 && row < m_rows && column >= 0 && column < m_columns; }
    int index(int row, int column) const { return row * m_columns + column; }
    Range clampRange(int r1, int c1, int r2, int c2) const;
    template <typename F> void forRange(int r1, int c1, int r2, int c2, F f);
    const Cell* cellAt(int row, int column) const;
    void resizeStore(int rows, int columns);
    void rebuildMergeIndex();
    QRect mergeFor(int row, int column) const;  // QRect(col, row, w, h)
    QPoint topLeftOf(int row, int column) const;
    QPoint cellAtPosition(const QPoint& pos) const;   // (column, row), (-1, -1) outside the cells
    void recomputeEdges();
    void invalidate(const QRect& area);         // a change of look: repainted now, or by endChanges()
    void invalidateAll();                       // a change of shape: everything repainted now, also between begin and end
    QRegion changedSince(const std::vector<Cell>& cells, const std::vector<QRect>& merges) const;
    QFont fontFor(const Cell& cell) const;
    void moveCurrent(int row, int column);
    void moveByKey(int dRow, int dColumn);
    void endEdit(bool keepText);
    void placeEditor();
    bool isInside(const QWidget* w) const;
    void onFocusOut(const QFocusEvent* event);
    void onFocusChanged(QWidget* now);
    void loseFocus();

    int m_rows = 0;
    int m_columns = 0;
    std::vector<Cell> m_cells;                 // row-major, m_rows * m_columns
    std::vector<QRect> m_merges;               // QRect(col, row, w, h), never 1x1, never overlapping
    std::vector<int> m_mergeAt;                // per cell: index into m_merges or -1
    std::vector<int> m_heights, m_widths;
    std::vector<int> m_rowTop, m_columnLeft;   // prefix sums, one entry more than rows / columns
    int m_defaultHeight = 20;
    int m_defaultWidth = 64;

    int m_currentRow = -1;
    int m_currentColumn = -1;
    Colorref m_currentTextColor = 0;
    Colorref m_gridLineColor = 0xC0C0C0;
    Colorref m_outsideBackground = 0x808080;
    Colorref m_markColor = 0;
    bool m_editable = true;

    QLineEdit* m_editor = nullptr;
    bool m_editing = false;
    int m_editRow = -1;
    int m_editColumn = -1;
    QString m_editorStartText;                 // what the editor was given
    bool m_editorHoldsCellText = false;        // given the cell's own text: unchanged, the cell keeps its exact text
    bool m_forwardingKey = false;
    bool m_focusWithMenu = false;              // a menu holds the focus the grid had
    std::vector<unsigned> m_drawnStamp;        // per cell: the paint that last drew it
    unsigned m_paintStamp = 0;

    // Per cell: its text as last laid out, with the font it was laid out in.
    struct TextCache {
        CellText layout;
        QFont font;
        QString face;
        int fontHeight = -1;
        bool bold = false;
        unsigned fontGeneration = 0;
    };
    std::vector<TextCache> m_textCache;
    unsigned m_fontGeneration = 1;             // goes up when the grid's own font changes

    int m_changesDepth = 0;
    std::vector<Cell> m_cellsBefore;           // what the cells showed at beginChanges() or their last paint since
    std::vector<QRect> m_mergesBefore;         // per cell: its merged area then
};
