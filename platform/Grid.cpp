/*
 * Implements a cell grid widget: a row-major vector of cells, per-row heights and per-column
 * widths, rectangles of merged cells, a current cell and one in-place line editor. Prefix sums of
 * the sizes map cells to pixels. A per-cell merge index, rebuilt after every change to the merge
 * list, maps any cell to its merge. Changes repaint only what they touch, or, between beginChanges
 * and endChanges, are compared with a snapshot once at the end. Painting draws each visible cell
 * or merge once, then the joined grid lines, then the current-cell frame. Edits open the editor
 * over a merge's top-left and write back on commit.
 */
#include "platform/Grid.h"
#include "platform/ColorConversion.h"
#include <QApplication>
#include <QFocusEvent>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <algorithm>
#include <utility>

namespace {

// Windows virtual-key code of a Qt key, 0 for keys without one.
int virtualKeyCode(const QKeyEvent* e)
{
    const int k = e->key();
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    // Letters are reported under the same code with or without Shift; case is not part of it.
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return k;  // Qt uses the same codes
    // Keypad digits take a separate run of codes: keypad 5 gives 96 + 5 = 101, while the main
    // row's 5 keeps Qt's code, which equals its character.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return keypad ? 96 + (k - Qt::Key_0) : k;
    // Function keys form one run: F3 gives 112 + 2 = 114, and so on up to F24.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    // Checked before the main switch because the same Qt keys appear there with the main
    // keyboard's codes; only the keypad modifier tells them apart.
    if (keypad) {
        switch (k) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // Shifted digits of a US layout report the digit's key, as Windows does.
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    // Any key not listed, non-Latin letters included, gives 0, and keyPressEvent then emits no
    // keyDown for it.
    default: return 0;
    }
}

// A one-pixel grid line: at a column (vertical) or row (horizontal), from..to inclusive.
struct LineSegment {
    // at is the fixed coordinate of the line; from and to run along it, in widget pixels.
    int at, from, to;
};

// Sorts the segments and joins those on one line that touch or overlap.
void mergeSegments(std::vector<LineSegment>* segments)
{
    auto& v = *segments;
    // Sorting by line, then by start, puts each segment that could join directly after the kept
    // one it extends.
    std::sort(v.begin(), v.end(), [](const LineSegment& a, const LineSegment& b) {
        return a.at != b.at ? a.at < b.at : a.from < b.from;
    });
    std::size_t out = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // A segment joins when it starts at most one pixel past the kept end. On one line, 0..19
        // and 20..39 become 0..39, while 0..19 and 21..39 stay apart.
        if (out > 0 && v[out - 1].at == v[i].at && v[i].from <= v[out - 1].to + 1)
            v[out - 1].to = std::max(v[out - 1].to, v[i].to);
        else
            v[out++] = v[i];
    }
    // out counts the kept segments, compacted in place at the front.
    v.resize(out);
}

bool startsEdit(const QKeyEvent* e)
{
    // Ctrl, Alt or Meta combinations never start an edit; Shift does not stop one, so capitals and
    // shifted symbols do.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString t = e->text();
    // Only the key's first character is checked; control characters such as Tab's or Escape's text
    // are not printable.
    return !t.isEmpty() && t.at(0).isPrint();
}

}  // namespace

Grid::Grid(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // paintEvent fills every dirty pixel itself, both cells and the area outside them, so Qt need
    // not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);  // Chinese typed through an input method starts an edit too
    // The single editor is owned by the grid and stays hidden until beginEdit places it; the
    // grid's filter sees the editor's keys and focus changes.
    m_editor = new QLineEdit(this);
    m_editor->setFrame(false);
    m_editor->hide();
    m_editor->installEventFilter(this);
    // With no rows or columns the edge vectors still hold one 0 entry, so back(), the cells' total
    // extent, is valid from the start.
    recomputeEdges();
    // Focus moves between other widgets are watched only under a QApplication; onFocusChanged uses
    // them to end an edit once a menu hands the focus on.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { onFocusChanged(now); });
}

int Grid::rowCount() const { return m_rows; }
int Grid::columnCount() const { return m_columns; }

void Grid::setRowCount(int n)
{
    // Negative counts clamp to 0; an unchanged count returns at once, leaving an open edit open.
    n = std::max(n, 0);
    if (n == m_rows)
        return;
    // The edit ends before the cells are renumbered, so its text lands in the cell it was opened
    // on.
    commitEdit();
    resizeStore(n, m_columns);
}

void Grid::setColumnCount(int n)
{
    n = std::max(n, 0);
    if (n == m_columns)
        return;
    commitEdit();
    resizeStore(m_rows, n);
}

void Grid::resizeStore(int rows, int columns)
{
    // Builds a fresh store and moves over the block both sizes share. Going from 3 x 4 to 2 x 5
    // keeps rows 0..1 and columns 0..3; all other cells start as default ones.
    std::vector<Cell> cells(std::size_t(rows) * std::size_t(columns));
    const int keepRows = std::min(rows, m_rows);
    const int keepColumns = std::min(columns, m_columns);
    for (int r = 0; r < keepRows; ++r)
        for (int c = 0; c < keepColumns; ++c)
            cells[std::size_t(r) * columns + c] = std::move(m_cells[index(r, c)]);
    m_cells = std::move(cells);
    m_rows = rows;
    m_columns = columns;
    // Rows and columns that are new take the current default size; kept ones keep their own.
    m_heights.resize(rows, m_defaultHeight);
    m_widths.resize(columns, m_defaultWidth);

    const QRect bounds(0, 0, columns, rows);
    std::vector<QRect> merges;
    for (const QRect& m : m_merges) {
        // Merges are clipped to the new bounds, and one left with a single cell or none is
        // dropped, as mergeRange and the removals also do.
        const QRect clipped = m & bounds;
        if (clipped.width() * clipped.height() > 1)
            merges.push_back(clipped);
    }
    m_merges = std::move(merges);
    rebuildMergeIndex();
    // A current cell now outside is cleared; one inside is snapped by moveCurrent to the top-left
    // of whatever merge covers it.
    if (!inGrid(m_currentRow, m_currentColumn))
        m_currentRow = m_currentColumn = -1;
    moveCurrent(m_currentRow, m_currentColumn);
    recomputeEdges();
    invalidateAll();
}

void Grid::reset()
{
    commitEdit();
    // Only cells that differ from an empty default one are painted again.
    QRect dirty;
    const Cell empty;
    // Outside a batch, only cells that differ from a default one and every merge's whole area
    // repaint. Inside a batch the dirty area stays empty, because endChanges compares with its
    // snapshot.
    if (m_changesDepth == 0) {
        for (int r = 0; r < m_rows; ++r)
            for (int c = 0; c < m_columns; ++c)
                if (!(m_cells[index(r, c)] == empty))
                    dirty |= cellRect(r, c);
        for (const QRect& m : m_merges)
            dirty |= cellRect(m.top(), m.left());
    }
    // Counts, sizes and the current cell are kept; only contents and merges are cleared.
    std::fill(m_cells.begin(), m_cells.end(), empty);
    m_merges.clear();
    rebuildMergeIndex();
    invalidate(dirty);
}

void Grid::beginChanges()
{
    // Nested calls only count up; the outermost call takes the snapshot and its matching
    // endChanges compares it.
    if (m_changesDepth++ > 0)
        return;
    m_cellsBefore = m_cells;
    // Each cell's covering merge is stored rather than the merge list, so changedSince can compare
    // cell by cell.
    m_mergesBefore.resize(m_cells.size());
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_columns; ++c)
            m_mergesBefore[index(r, c)] = mergeFor(r, c);
}

void Grid::endChanges()
{
    // An endChanges with no open batch is ignored, and inner calls only count down.
    if (m_changesDepth == 0 || --m_changesDepth > 0)
        return;
    // New counts renumber the cells: everything was repainted for them already.
    if (m_cellsBefore.size() == m_cells.size())
        update(changedSince(m_cellsBefore, m_mergesBefore));
    else
        update();
    // The snapshots, a full copy of the cells, are freed once the batch is compared.
    m_cellsBefore.clear();
    m_mergesBefore.clear();
}

void Grid::invalidate(const QRect& area)
{
    // Inside a batch these single repaints are dropped and endChanges decides; invalidateAll still
    // repaints at once.
    if (m_changesDepth == 0)
        update(area);
}

void Grid::invalidateAll()
{
    update();
}

// The cells drawn differently now: a merge that came or went, or a top-left
// cell whose look changed (cells a merge covers are not drawn on their own).
// Runs of neighbouring cells in a row make one rectangle each.
QRegion Grid::changedSince(const std::vector<Cell>& cells, const std::vector<QRect>& merges) const
{
    // Compares only what paint draws; readOnly is left out, so a read-only change alone repaints
    // nothing.
    auto drawnAlike = [](const Cell& a, const Cell& b) {
        return a.text == b.text && a.face == b.face && a.textColor == b.textColor && a.background == b.background
            && a.fontHeight == b.fontHeight && a.alignment == b.alignment && a.bold == b.bold && a.wordWrap == b.wordWrap;
    };
    // Pixel area of a cell range from the current edges; right() + 1 and bottom() + 1 index far
    // edges, which the extra entry of each edge vector allows.
    auto areaOf = [&](const QRect& m) {
        const int left = m_columnLeft[m.left()], top = m_rowTop[m.top()];
        return QRect(left, top, m_columnLeft[m.right() + 1] - left, m_rowTop[m.bottom() + 1] - top);
    };
    QRegion region;
    for (int r = 0; r < m_rows; ++r) {
        QVector<QRect> runs;
        for (int c = 0; c < m_columns; ++c) {
            const int i = index(r, c);
            // then is the merge the cell belonged to in the snapshot, or its one-cell rectangle.
            const QRect now = mergeFor(r, c), then = merges[i];
            const bool topLeft = now.topLeft() == QPoint(c, r);
            bool changed = now != then;
            // A covered cell's own contents are never compared, because only a merge's top-left
            // contents are drawn.
            if (!changed && topLeft)
                changed = !drawnAlike(cells[i], m_cells[i]);
            if (!changed)
                continue;
            // When a merge is involved, before or now, both its old and new areas repaint whole,
            // since every cell it covered or covers redraws with it.
            if (now.width() * now.height() > 1 || then.width() * then.height() > 1) {
                region += areaOf(now);
                region += areaOf(then);
                continue;
            }
            const QRect cell = areaOf(now);
            // Neighbouring changed cells in a row extend one rectangle: changes in columns 2, 3
            // and 4 give one rectangle from column 2's left to column 4's right.
            if (!runs.isEmpty() && runs.back().right() + 1 == cell.left())
                runs.back().setRight(cell.right());
            else if (!cell.isEmpty())
                runs.push_back(cell);
        }
        if (!runs.isEmpty()) {
            QRegion row;
            // A row's runs are disjoint, lie in one band and run left to right, which is the form
            // setRects takes.
            row.setRects(runs.constData(), int(runs.size()));
            region += row;
        }
    }
    return region;
}

int Grid::rowHeight(int row) const
{
    // A row outside the grid reports 0, the same as a hidden row.
    return row >= 0 && row < m_rows ? m_heights[row] : 0;
}

void Grid::setRowHeight(int row, int px)
{
    // A negative height counts as 0, which hides the row; moveByKey steps over zero-height rows.
    px = std::max(px, 0);
    // Row -1 means the default and every row at once; the early return skips the repaint when
    // nothing would change.
    if (row == -1 ? px == m_defaultHeight && std::all_of(m_heights.begin(), m_heights.end(), [&](int h) { return h == px; })
                  : row >= 0 && row < m_rows && m_heights[row] == px)
        return;
    // With -1, rows added later by insertRow or a larger count also take the new height.
    if (row == -1) {
        m_defaultHeight = px;
        std::fill(m_heights.begin(), m_heights.end(), px);
    } else if (row >= 0 && row < m_rows) {
        m_heights[row] = px;
    } else {
        // Any other row outside the grid is ignored.
        return;
    }
    // Every edge below a changed row moves. So the edges are recomputed, the open editor follows
    // its cell, and the whole widget repaints.
    recomputeEdges();
    placeEditor();
    invalidateAll();
}

int Grid::columnWidth(int column) const
{
    return column >= 0 && column < m_columns ? m_widths[column] : 0;
}

void Grid::setColumnWidth(int column, int px)
{
    // The same rules as setRowHeight, applied to columns: -1 sets the default and all columns, and
    // 0 hides a column.
    px = std::max(px, 0);
    if (column == -1 ? px == m_defaultWidth && std::all_of(m_widths.begin(), m_widths.end(), [&](int w) { return w == px; })
                     : column >= 0 && column < m_columns && m_widths[column] == px)
        return;
    if (column == -1) {
        m_defaultWidth = px;
        std::fill(m_widths.begin(), m_widths.end(), px);
    } else if (column >= 0 && column < m_columns) {
        m_widths[column] = px;
    } else {
        return;
    }
    recomputeEdges();
    placeEditor();
    invalidateAll();
}

void Grid::recomputeEdges()
{
    // m_rowTop[r] is row r's top pixel, and the last entry is the total height: heights 20, 0, 30
    // give 0, 20, 20, 50.
    m_rowTop.assign(std::size_t(m_rows) + 1, 0);
    for (int r = 0; r < m_rows; ++r)
        m_rowTop[r + 1] = m_rowTop[r] + m_heights[r];
    m_columnLeft.assign(std::size_t(m_columns) + 1, 0);
    for (int c = 0; c < m_columns; ++c)
        m_columnLeft[c + 1] = m_columnLeft[c] + m_widths[c];
}

const Grid::Cell* Grid::cellAt(int row, int column) const
{
    // Null outside the grid; the getters below fall back to default values there.
    return inGrid(row, column) ? &m_cells[index(row, column)] : nullptr;
}

QString Grid::cellText(int row, int column) const
{
    const Cell* cell = cellAt(row, column);
    return cell ? cell->text : QString();
}

void Grid::setCellText(int row, int column, const QString& text)
{
    if (!inGrid(row, column))
        return;
    QString& stored = m_cells[index(row, column)].text;
    // Unchanged text repaints nothing. A cell covered by a merge still stores its text, which
    // paint does not show.
    if (stored == text)
        return;
    stored = text;
    invalidate(cellRect(row, column));
}

Grid::Range Grid::clampRange(int r1, int c1, int r2, int c2) const
{
    // Corners may come in either order: rows 5..1 and columns 2..0 become rows 1..5 and columns
    // 0..2, before clipping.
    if (r1 > r2)
        std::swap(r1, r2);
    if (c1 > c2)
        std::swap(c1, c2);
    // The intersection with the grid: a range that lies wholly outside touches nothing.
    return Range{std::max(r1, 0), std::max(c1, 0), std::min(r2, m_rows - 1), std::min(c2, m_columns - 1)};
}

template <typename F>
void Grid::forRange(int r1, int c1, int r2, int c2, F f)
{
    const Range range = clampRange(r1, c1, r2, c2);
    // An empty range, such as one wholly outside the grid, changes nothing.
    if (range.empty())
        return;
    // f tells whether it changed the cell; only changed cells are painted again.
    QRect dirty;
    // cellRect of a covered cell is its merge's whole area, so a change to any covered cell
    // repaints the merge.
    for (int r = range.r1; r <= range.r2; ++r)
        for (int c = range.c1; c <= range.c2; ++c)
            if (f(m_cells[index(r, c)]))
                dirty |= cellRect(r, c);
    invalidate(dirty);
}

void Grid::mergeRange(int r1, int c1, int r2, int c2)
{
    const Range range = clampRange(r1, c1, r2, c2);
    if (range.empty())
        return;
    // In cell units, x is the column and y the row, as in every stored merge.
    const QRect area(range.c1, range.r1, range.c2 - range.c1 + 1, range.r2 - range.r1 + 1);
    const int existing = m_mergeAt[index(range.r1, range.c1)];
    // Merging one cell that no merge covers changes nothing. Giving one cell inside a merge
    // removes that merge, which unmerges it.
    if (existing >= 0 ? m_merges[existing] == area : area.width() * area.height() == 1)
        return;  // merged so already
    QRect dirty;
    // Every merge overlapping the new area is removed after its whole area is marked dirty, so
    // mergeRange never leaves two merges sharing a cell.
    for (const QRect& m : m_merges)
        if (m.intersects(area))
            dirty |= cellRect(m.top(), m.left());
    std::erase_if(m_merges, [&](const QRect& m) { return m.intersects(area); });
    if (area.width() * area.height() > 1)
        m_merges.push_back(area);
    rebuildMergeIndex();
    // The current cell is snapped to the top-left of whatever merge now covers it.
    moveCurrent(m_currentRow, m_currentColumn);
    // After the rebuild, cellRect of the range's top-left is the new merge's whole area.
    invalidate(dirty | cellRect(range.r1, range.c1));
}

void Grid::rebuildMergeIndex()
{
    // Each cell holds its covering merge's position in m_merges, or -1. Positions shift whenever a
    // merge is erased, so the index is rebuilt after every change to the list.
    m_mergeAt.assign(m_cells.size(), -1);
    for (int i = 0; i < int(m_merges.size()); ++i) {
        const QRect& m = m_merges[i];
        for (int r = m.top(); r <= m.bottom(); ++r)
            for (int c = m.left(); c <= m.right(); ++c)
                m_mergeAt[index(r, c)] = i;
    }
}

QRect Grid::mergeFor(int row, int column) const
{
    if (!inGrid(row, column))
        return QRect();
    const int m = m_mergeAt[index(row, column)];
    // An unmerged cell is its own one-cell rectangle. Outside the grid the rectangle is null, so
    // topLeftOf reports (0, 0) there.
    return m >= 0 ? m_merges[m] : QRect(column, row, 1, 1);
}

QPoint Grid::topLeftOf(int row, int column) const
{
    return mergeFor(row, column).topLeft();
}

QRect Grid::mergedRange(int row, int column) const
{
    return mergeFor(row, column);
}

void Grid::setRangeTextColor(int r1, int c1, int r2, int c2, Colorref color)
{
    forRange(r1, c1, r2, c2, [&](Cell& cell) { return std::exchange(cell.textColor, color) != color; });
}

void Grid::setRangeBackground(int r1, int c1, int r2, int c2, Colorref color)
{
    forRange(r1, c1, r2, c2, [&](Cell& cell) { return std::exchange(cell.background, color) != color; });
}

void Grid::setRangeAlignment(int r1, int c1, int r2, int c2, int alignment)
{
    forRange(r1, c1, r2, c2, [&](Cell& cell) { return std::exchange(cell.alignment, alignment) != alignment; });
}

void Grid::setRangeFontStyle(int r1, int c1, int r2, int c2, int style)
{
    // Style 1 is bold; every other value clears bold.
    forRange(r1, c1, r2, c2, [&](Cell& cell) { return std::exchange(cell.bold, style == 1) != (style == 1); });
}

void Grid::setRangeFontFace(int r1, int c1, int r2, int c2, const QString& face)
{
    forRange(r1, c1, r2, c2, [&](Cell& cell) { return std::exchange(cell.face, face) != face; });
}

void Grid::setRangeFontHeight(int r1, int c1, int r2, int c2, int px)
{
    // Negative heights store 0, which draws with the grid's own font size.
    forRange(r1, c1, r2, c2, [&](Cell& cell) { return std::exchange(cell.fontHeight, std::max(px, 0)) != std::max(px, 0); });
}

void Grid::setRangeWordWrap(int r1, int c1, int r2, int c2, bool wrap)
{
    forRange(r1, c1, r2, c2, [&](Cell& cell) { return std::exchange(cell.wordWrap, wrap) != wrap; });
}

void Grid::setRangeReadOnly(int r1, int c1, int r2, int c2, bool readOnly)
{
    // Read-only cells refuse beginEdit; changing the flag never repaints.
    forRange(r1, c1, r2, c2, [&](Cell& cell) {
        cell.readOnly = readOnly;
        return false;  // not drawn
    });
}

bool Grid::isCellReadOnly(int row, int column) const
{
    const Cell* cell = cellAt(row, column);
    return cell && cell->readOnly;
}

Colorref Grid::cellBackground(int row, int column) const
{
    const Cell* cell = cellAt(row, column);
    // Outside the grid, a default cell's colours are reported.
    return cell ? cell->background : Cell().background;
}

Colorref Grid::cellTextColor(int row, int column) const
{
    const Cell* cell = cellAt(row, column);
    return cell ? cell->textColor : Cell().textColor;
}

QString Grid::cellFontFace(int row, int column) const
{
    const Cell* cell = cellAt(row, column);
    // An empty face means the grid's font, reported by its family.
    return cell && !cell->face.isEmpty() ? cell->face : font().family();
}

int Grid::cellFontHeight(int row, int column) const
{
    const Cell* cell = cellAt(row, column);
    // A height of 0 means the grid's font, reported in pixels as QFontInfo resolves it.
    return cell && cell->fontHeight > 0 ? cell->fontHeight : QFontInfo(font()).pixelSize();
}

bool Grid::cellBold(int row, int column) const
{
    const Cell* cell = cellAt(row, column);
    return cell && cell->bold;
}

int Grid::cellAlignment(int row, int column) const
{
    const Cell* cell = cellAt(row, column);
    // Alignment 2 is drawn centred; any other value is drawn left-aligned.
    return cell ? cell->alignment : 0;
}

bool Grid::cellWordWrap(int row, int column) const
{
    const Cell* cell = cellAt(row, column);
    return cell && cell->wordWrap;
}

void Grid::insertRow(int row)
{
    // row may equal the row count, which appends a row at the bottom.
    if (row < 0 || row > m_rows)
        return;
    commitEdit();
    // Rows from row down move one place lower, and the new row's cells are default ones.
    std::vector<Cell> cells(std::size_t(m_rows + 1) * m_columns);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_columns; ++c)
            cells[std::size_t(r < row ? r : r + 1) * m_columns + c] = std::move(m_cells[index(r, c)]);
    m_cells = std::move(cells);
    m_heights.insert(m_heights.begin() + row, m_defaultHeight);
    ++m_rows;
    // A merge starting at or below row moves down, and one spanning it from above grows. Rows 2..4
    // become 2..5 with a row inserted at 3, and 3..5 with one inserted at 2.
    for (QRect& m : m_merges) {
        if (m.top() >= row)
            m.translate(0, 1);
        else if (m.bottom() >= row)
            m.setHeight(m.height() + 1);
    }
    rebuildMergeIndex();
    recomputeEdges();
    // The current cell keeps its numbers, not its contents, and is snapped to whatever merge now
    // covers it.
    moveCurrent(m_currentRow, m_currentColumn);
    invalidateAll();
}

void Grid::removeRow(int row)
{
    if (row < 0 || row >= m_rows)
        return;
    commitEdit();
    std::vector<Cell> cells(std::size_t(m_rows - 1) * m_columns);
    for (int r = 0; r < m_rows; ++r)
        if (r != row)
            for (int c = 0; c < m_columns; ++c)
                cells[std::size_t(r < row ? r : r - 1) * m_columns + c] = std::move(m_cells[index(r, c)]);
    m_cells = std::move(cells);
    m_heights.erase(m_heights.begin() + row);
    --m_rows;
    // A merge below the row moves up, and one containing it shrinks. Rows 2..4 losing row 3 become
    // 2..3, and a one-row merge on the removed row falls to height 0.
    for (QRect& m : m_merges) {
        if (m.top() > row)
            m.translate(0, -1);
        else if (m.bottom() >= row)
            m.setHeight(m.height() - 1);
    }
    // Merges left with one cell or none are dropped, for example a two-row, one-column merge that
    // loses a row.
    std::erase_if(m_merges, [](const QRect& m) { return m.width() * m.height() <= 1; });
    rebuildMergeIndex();
    recomputeEdges();
    if (!inGrid(m_currentRow, m_currentColumn))
        m_currentRow = m_currentColumn = -1;
    moveCurrent(m_currentRow, m_currentColumn);
    invalidateAll();
}

void Grid::insertColumn(int column)
{
    if (column < 0 || column > m_columns)
        return;
    commitEdit();
    const int columns = m_columns + 1;
    std::vector<Cell> cells(std::size_t(m_rows) * columns);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_columns; ++c)
            cells[std::size_t(r) * columns + (c < column ? c : c + 1)] = std::move(m_cells[index(r, c)]);
    m_cells = std::move(cells);
    m_widths.insert(m_widths.begin() + column, m_defaultWidth);
    m_columns = columns;
    // As in insertRow, but for columns: a merge at or right of column moves right, and one
    // spanning it widens.
    for (QRect& m : m_merges) {
        if (m.left() >= column)
            m.translate(1, 0);
        else if (m.right() >= column)
            m.setWidth(m.width() + 1);
    }
    rebuildMergeIndex();
    recomputeEdges();
    moveCurrent(m_currentRow, m_currentColumn);
    invalidateAll();
}

void Grid::removeColumn(int column)
{
    if (column < 0 || column >= m_columns)
        return;
    commitEdit();
    const int columns = m_columns - 1;
    std::vector<Cell> cells(std::size_t(m_rows) * columns);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_columns; ++c)
            if (c != column)
                cells[std::size_t(r) * columns + (c < column ? c : c - 1)] = std::move(m_cells[index(r, c)]);
    m_cells = std::move(cells);
    m_widths.erase(m_widths.begin() + column);
    m_columns = columns;
    // As in removeRow: merges right of the column move left, one containing it narrows, and those
    // left with one cell or none go.
    for (QRect& m : m_merges) {
        if (m.left() > column)
            m.translate(-1, 0);
        else if (m.right() >= column)
            m.setWidth(m.width() - 1);
    }
    std::erase_if(m_merges, [](const QRect& m) { return m.width() * m.height() <= 1; });
    rebuildMergeIndex();
    recomputeEdges();
    if (!inGrid(m_currentRow, m_currentColumn))
        m_currentRow = m_currentColumn = -1;
    moveCurrent(m_currentRow, m_currentColumn);
    invalidateAll();
}

void Grid::setEditable(bool on)
{
    // Turning editing off commits an open edit first; turning it on opens nothing.
    if (!on)
        commitEdit();
    m_editable = on;
}

bool Grid::isEditable() const { return m_editable; }
int Grid::currentRow() const { return m_currentRow; }
int Grid::currentColumn() const { return m_currentColumn; }

void Grid::setCurrentCell(int row, int column)
{
    // A target inside the cell being edited, merge included, keeps the edit open; any other target
    // commits it first.
    if (m_editing && topLeftOf(row, column) != QPoint(m_editColumn, m_editRow))
        commitEdit();
    moveCurrent(row, column);
}

void Grid::moveCurrent(int row, int column)
{
    // The current cell is stored as its merge's top-left, or -1, -1 outside the grid, so paint and
    // edit checks compare top-left cells only.
    int r = -1, c = -1;
    if (inGrid(row, column)) {
        const QPoint tl = topLeftOf(row, column);
        r = tl.y();
        c = tl.x();
    }
    if (r != m_currentRow || c != m_currentColumn) {
        // The mark lies inside the cell: the two cells are all that change.
        update(cellRect(m_currentRow, m_currentColumn));
        m_currentRow = r;
        m_currentColumn = c;
        update(cellRect(r, c));
    }
}

void Grid::moveByKey(int dRow, int dColumn)
{
    // With no current cell, any arrow goes to the first cell, or to the top-left of the merge
    // covering it.
    if (!inGrid(m_currentRow, m_currentColumn)) {
        moveCurrent(0, 0);
        return;
    }
    const QRect m = mergeFor(m_currentRow, m_currentColumn);
    int r = m_currentRow, c = m_currentColumn;
    // Step off the merged area and over hidden rows and columns.
    if (dColumn != 0) {
        // A column step wins over a row step and leaves the merge by its far side. From a merge
        // over columns 2..4, moving right tries column 5, then 6 if column 5 has width 0.
        c = dColumn > 0 ? m.right() + 1 : m.left() - 1;
        while (c >= 0 && c < m_columns && m_widths[c] == 0)
            c += dColumn;
        // At the grid's border the current cell stays where it is.
        if (c < 0 || c >= m_columns)
            return;
    } else {
        // Vertical steps leave the merge by its top or bottom and keep its left column.
        r = dRow > 0 ? m.bottom() + 1 : m.top() - 1;
        while (r >= 0 && r < m_rows && m_heights[r] == 0)
            r += dRow;
        if (r < 0 || r >= m_rows)
            return;
    }
    moveCurrent(r, c);
}

void Grid::setCurrentCellTextColor(Colorref color)
{
    // This colour is used only for the current cell's text, and only where that text colour equals
    // its background.
    if (std::exchange(m_currentTextColor, color) != color)
        update(cellRect(m_currentRow, m_currentColumn));
}

Colorref Grid::currentCellTextColor() const { return m_currentTextColor; }

void Grid::setGridLineColor(Colorref color)
{
    if (std::exchange(m_gridLineColor, color) != color)
        invalidateAll();
}

void Grid::setOutsideBackground(Colorref color)
{
    // Repaints only the part of the widget outside the cells' total extent.
    if (std::exchange(m_outsideBackground, color) != color)
        update(QRegion(rect()).subtracted(QRect(0, 0, m_columnLeft.back(), m_rowTop.back())));
}

void Grid::setCurrentCellMarkColor(Colorref color)
{
    // The mark colour only frames the current cell, so only that cell repaints.
    if (std::exchange(m_markColor, color) != color)
        update(cellRect(m_currentRow, m_currentColumn));
}

QRect Grid::cellRect(int row, int column) const
{
    // Returns a null rectangle outside the grid, so updates with it do nothing; a covered cell
    // gives its merge's whole area.
    if (!inGrid(row, column))
        return QRect();
    const QRect m = mergeFor(row, column);
    const int left = m_columnLeft[m.left()];
    const int top = m_rowTop[m.top()];
    return QRect(left, top, m_columnLeft[m.right() + 1] - left, m_rowTop[m.bottom() + 1] - top);
}

QPoint Grid::cellAtPosition(const QPoint& pos) const
{
    // Negative points and points at or past the last edges hit no cell and give (-1, -1).
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= m_columnLeft.back() || pos.y() >= m_rowTop.back())
        return QPoint(-1, -1);
    // upper_bound finds the first edge past the point. With lefts 0, 50, 50, 100, x = 50 gives
    // column 2, skipping the zero-width column 1, and x = 49 gives column 0.
    const int c = int(std::upper_bound(m_columnLeft.begin(), m_columnLeft.end(), pos.x()) - m_columnLeft.begin()) - 1;
    const int r = int(std::upper_bound(m_rowTop.begin(), m_rowTop.end(), pos.y()) - m_rowTop.begin()) - 1;
    // A point in a covered cell reports its merge's top-left.
    return topLeftOf(r, c);
}

QFont Grid::fontFor(const Cell& cell) const
{
    // Starts from the grid's font, so a cell without its own face or height follows it; bold is
    // always taken from the cell.
    QFont f = font();
    if (!cell.face.isEmpty())
        f.setFamily(cell.face);
    if (cell.fontHeight > 0)
        f.setPixelSize(cell.fontHeight);
    f.setBold(cell.bold);
    return f;
}

void Grid::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QRegion dirty = event->region();
    const QRect cellsArea(0, 0, m_columnLeft.back(), m_rowTop.back());
    // The area outside the cells is filled here, since the opaque-paint attribute leaves it to
    // this handler.
    for (const QRect& r : dirty.subtracted(cellsArea))
        p.fillRect(r, toQColor(m_outsideBackground));

    // Only the rows and columns inside the dirty rectangles; a cell that two
    // of them share, or a merge seen from several of its cells, is drawn once.
    ++m_paintStamp;
    // A cell is drawn when its stamp differs from this paint's number; stamps reset to 0 when the
    // cell count changes.
    if (m_drawnStamp.size() != m_cells.size())
        m_drawnStamp.assign(m_cells.size(), 0);
    // Gives the index of the row or column whose span holds pos, clamped to 0: with tops 0, 20, 40
    // and pos 25 it gives 1.
    auto firstAt = [](const std::vector<int>& edges, int pos) {
        return std::max(0, int(std::upper_bound(edges.begin(), edges.end(), pos) - edges.begin()) - 1);
    };
    // The cache is dropped when the cell count changes, because its positions no longer match the
    // cells.
    if (m_textCache.size() != m_cells.size()) {
        m_textCache.clear();
        m_textCache.resize(m_cells.size());
    }
    std::vector<LineSegment> vertical, horizontal;  // each cell's right and bottom edge
    // Painted while changes are collected: what it shows now is what endChanges compares with.
    const bool recordShown = m_changesDepth > 0 && m_cellsBefore.size() == m_cells.size();
    // The pen is set only when the text colour differs from the last one set.
    Colorref pen = 0;
    bool penSet = false;
    for (const QRect& area : dirty) {
        const QRect inside = area & cellsArea;
        if (inside.isEmpty())
            continue;
        // Only the rows and columns this rectangle touches; bottom() and right() are inclusive, so
        // a partly covered last one is included.
        const int r0 = firstAt(m_rowTop, inside.top()), r1 = std::min(m_rows - 1, firstAt(m_rowTop, inside.bottom()));
        const int c0 = firstAt(m_columnLeft, inside.left()),
                  c1 = std::min(m_columns - 1, firstAt(m_columnLeft, inside.right()));
        for (int row = r0; row <= r1; ++row) {
            for (int column = c0; column <= c1; ++column) {
                const QPoint tl = topLeftOf(row, column);
                const int at = index(tl.y(), tl.x());
                // Recording what a batch paints matters when a cell goes from A to B, is painted,
                // and is set back to A. Without the record, endChanges would find A equal to its
                // snapshot and leave B on screen.
                if (recordShown)
                    m_mergesBefore[index(row, column)] = mergeFor(row, column);
                // A merge reached from several of its cells, or from several dirty rectangles, is
                // drawn only the first time.
                if (m_drawnStamp[at] == m_paintStamp)
                    continue;
                m_drawnStamp[at] = m_paintStamp;
                if (recordShown)
                    m_cellsBefore[at] = m_cells[at];
                const QRect rect = cellRect(tl.y(), tl.x());
                // A hidden row or column gives an empty area, so nothing is drawn for it, not even
                // lines.
                if (rect.isEmpty())
                    continue;
                const Cell& cell = m_cells[at];
                p.fillRect(rect, toQColor(cell.background));
                // Each cell adds only its right and bottom edge, on its own last pixel column and
                // row. Left and top lines come from neighbouring cells, so the first column has
                // none on its left.
                vertical.push_back({rect.right(), rect.top(), rect.bottom()});
                horizontal.push_back({rect.bottom(), rect.left(), rect.right()});
                // The cell being edited gets only its background and lines; the editor shows its
                // text.
                if (cell.text.isEmpty() || (m_editing && tl.y() == m_editRow && tl.x() == m_editColumn))
                    continue;
                // The current cell keeps its text colour, unless that colour hides the
                // text in the background (a relationship cell): the program's
                // current-cell colour shows it then.
                const bool current = tl.y() == m_currentRow && tl.x() == m_currentColumn;
                const Colorref textColor =
                    current && cell.textColor == cell.background ? m_currentTextColor : cell.textColor;
                if (!penSet || textColor != pen) {
                    p.setPen(toQColor(textColor));
                    pen = textColor;
                    penSet = true;
                }
                // The layout is kept until the text, its font or the cell's size changes.
                TextCache& cache = m_textCache[at];
                if (cache.fontGeneration != m_fontGeneration || cache.face != cell.face
                    || cache.fontHeight != cell.fontHeight || cache.bold != cell.bold) {
                    cache.font = fontFor(cell);
                    cache.face = cell.face;
                    cache.fontHeight = cell.fontHeight;
                    cache.bold = cell.bold;
                    cache.fontGeneration = m_fontGeneration;
                }
                // Alignment 2 centres the text horizontally and anything else puts it on the left;
                // the text is always centred vertically.
                int flags = (cell.alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
                flags |= cell.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
                // The text keeps 2 pixels from the left, 3 from the right and 1 from the bottom,
                // clear of the grid lines.
                const QRect textRect = rect.adjusted(2, 0, -3, -1);
                // A number is shown whole or not at all: cut at both sides it reads as another.
                constexpr auto numbers = CellText::Numbers::WholeOrMarked;
                // A CR LF becomes a line break when the cell wraps and a space when it does not; a
                // lone CR is passed on as it is.
                if (cell.text.contains(u'\r')) {
                    QString text = cell.text;
                    text.replace(QStringLiteral("\r\n"), cell.wordWrap ? QStringLiteral("\n") : QStringLiteral(" "));
                    cache.layout.prepare(text, cache.font, textRect.size(), flags, this, numbers);
                } else {
                    cache.layout.prepare(cell.text, cache.font, textRect.size(), flags, this, numbers);
                }
                cache.layout.draw(p, textRect);
            }
        }
    }
    // Edges that continue each other are filled as one rectangle: the pixels
    // of one-pixel lines, without stroking hundreds of short lines.
    const QColor lineColor = toQColor(m_gridLineColor);
    // The lines are joined and drawn after every cell, so they lie over all backgrounds.
    mergeSegments(&vertical);
    for (const LineSegment& l : vertical)
        p.fillRect(QRect(l.at, l.from, 1, l.to - l.from + 1), lineColor);
    mergeSegments(&horizontal);
    for (const LineSegment& l : horizontal)
        p.fillRect(QRect(l.from, l.at, l.to - l.from + 1, 1), lineColor);

    // The current cell keeps its text colour; a frame marks it.
    const QRect current = cellRect(m_currentRow, m_currentColumn);
    // Cells under 3 pixels either way get no frame, and the frame is drawn only when this paint
    // covers the current cell.
    if (current.width() >= 3 && current.height() >= 3 && dirty.intersects(current)) {
        p.setPen(toQColor(m_markColor));
        p.setBrush(Qt::NoBrush);
        // The frame stops short of the cell's last pixel column and row, which carry its grid
        // lines.
        p.drawRect(current.adjusted(0, 0, -2, -2));
    }
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    // Middle and other buttons go to QWidget untouched.
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return QWidget::mousePressEvent(event);
    // The open edit ends while its cell is still current; only then does the current cell move.
    commitEdit();
    const QPoint cell = cellAtPosition(event->position().toPoint());
    // A click outside the cells clears the current cell. The right button also moves the current
    // cell before its signal.
    moveCurrent(cell.y(), cell.x());
    if (event->button() == Qt::RightButton)
        emit rightButtonDown();
}

void Grid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint pos = event->position().toPoint();
        // The position is in the grid's own pixels.
        emit leftButtonUp(pos.x(), pos.y());
    } else if (event->button() == Qt::RightButton) {
        emit rightButtonUp();
    } else {
        QWidget::mouseReleaseEvent(event);
    }
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click with any other button acts as a press, moving the current cell.
    if (event->button() != Qt::LeftButton)
        return mousePressEvent(event);
    commitEdit();
    const QPoint cell = cellAtPosition(event->position().toPoint());
    moveCurrent(cell.y(), cell.x());
    // An edit opens only on a cell, and beginEdit still refuses when editing is off or the cell is
    // read-only.
    if (m_currentRow >= 0)
        beginEdit(m_currentRow, m_currentColumn);
}

void Grid::mouseMoveEvent(QMouseEvent* event)
{
    // With mouse tracking on, every move is reported, with or without a button held.
    emit mouseMoved();
    QWidget::mouseMoveEvent(event);
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    if (m_editing) {
        // Keys sent to the grid while its editor is open belong to the editor;
        // the flag stops an ignored key from bouncing back through the parent chain.
        if (!m_forwardingKey) {
            m_forwardingKey = true;
            QCoreApplication::sendEvent(m_editor, event);
            m_forwardingKey = false;
        }
        event->accept();
        return;
    }
    // The program hears the key first as a Windows key code; its handler may open an edit itself,
    // which is checked just after.
    if (const int vk = virtualKeyCode(event))
        emit keyDown(vk);
    if (m_editing)
        return;  // the program started an edit itself
    // Arrows and F2 are consumed here even when they move or open nothing.
    switch (event->key()) {
    case Qt::Key_Left: moveByKey(0, -1); return;
    case Qt::Key_Right: moveByKey(0, 1); return;
    case Qt::Key_Up: moveByKey(-1, 0); return;
    case Qt::Key_Down: moveByKey(1, 0); return;
    case Qt::Key_F2:
        if (m_currentRow >= 0)
            beginEdit(m_currentRow, m_currentColumn);
        return;
    default:
        break;
    }
    // A typed character replaces the cell's text: the editor opens holding only that character.
    if (startsEdit(event) && m_currentRow >= 0) {
        beginEdit(m_currentRow, m_currentColumn, event->text(), true);
        return;
    }
    // Ignored keys pass on to the parent, where window shortcuts can take them.
    event->ignore();
}

void Grid::inputMethodEvent(QInputMethodEvent* event)
{
    // An input method starts an edit only when it brings committed or composing text. The edit
    // opens empty, and the event is passed on so the composition lands in the editor.
    if (!m_editing && m_currentRow >= 0 && !(event->commitString().isEmpty() && event->preeditString().isEmpty()))
        beginEdit(m_currentRow, m_currentColumn, QString(), true);
    if (m_editing)
        QCoreApplication::sendEvent(m_editor, event);
}

bool Grid::isInside(const QWidget* w) const
{
    // A null widget counts as outside.
    return w && (w == this || isAncestorOf(w));
}

// Nothing the grid draws depends on the focus; QWidget's own handlers would repaint it whole.
void Grid::focusInEvent(QFocusEvent* event)
{
    event->accept();
    // The focus returning to the grid ends the wait that onFocusChanged keeps after a menu took
    // it.
    m_focusWithMenu = false;
}

void Grid::focusOutEvent(QFocusEvent* event)
{
    event->accept();
    onFocusOut(event);
}

// On Windows a menu takes no focus: a popup or the menu bar's keyboard mode
// leaves the grid as it was, and so does its own editor taking the focus.
void Grid::onFocusOut(const QFocusEvent* event)
{
    // A menu taking the focus keeps the edit open; onFocusChanged decides once the focus leaves
    // the menu.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason) {
        m_focusWithMenu = true;
        return;
    }
    // The focus moving to the grid's own editor, or back to the grid, is not a loss.
    if (isInside(QApplication::focusWidget()))
        return;
    loseFocus();
}

// The menu bar keeps the focus after its menu is closed with Escape; when it
// hands the focus on to another control or window, the grid has lost it.
void Grid::onFocusChanged(QWidget* now)
{
    if (!m_focusWithMenu || isInside(now))
        return;
    // Focus still on the menu bar or inside a menu's window means the menu is still in use.
    if (now && (qobject_cast<QMenuBar*>(now) || qobject_cast<QMenu*>(now->window())))
        return;
    if (!now && qobject_cast<QMenu*>(QApplication::activeWindow()))
        return;  // some platforms activate the menu's own window
    loseFocus();
}

void Grid::loseFocus()
{
    m_focusWithMenu = false;
    // The open edit is committed, not cancelled, before the signal.
    commitEdit();
    emit focusLost();
}

void Grid::changeEvent(QEvent* event)
{
    // A new generation makes every text-cache entry rebuild its font at its next paint.
    if (event->type() == QEvent::FontChange)
        ++m_fontGeneration;  // QWidget repaints everything for it
    QWidget::changeEvent(event);
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    // Only the editor's events are handled here; anything else goes to QWidget.
    if (watched != m_editor)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    // Accepting the ShortcutOverride for Enter and Escape keeps a shortcut from taking them, so
    // they arrive as key presses. Every other key reaches the line edit.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool escape = key->key() == Qt::Key_Escape;
        if (!enter && !escape)
            break;
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            if (enter)
                commitEdit();
            else
                cancelEdit();
        }
        // The key is consumed, so the line edit never sees Enter or Escape.
        return true;
    }
    case QEvent::FocusIn:
        m_focusWithMenu = false;
        break;
    case QEvent::FocusOut:
        // While the editor holds the focus the grid gets no focus events of its own, so the
        // editor's are handled in their place.
        onFocusOut(static_cast<QFocusEvent*>(event));
        break;
    default:
        break;
    }
    return false;
}

bool Grid::beginEdit(int row, int column, const QString& initialText, bool replace)
{
    // Returns false when editing is off, the cell is outside the grid, or the cell is read-only; a
    // covered cell edits its merge's top-left.
    if (!m_editable || !inGrid(row, column))
        return false;
    const QPoint tl = topLeftOf(row, column);
    row = tl.y();
    column = tl.x();
    if (m_cells[index(row, column)].readOnly)
        return false;
    if (m_editing) {
        // Asking again for the cell already being edited changes nothing, not even the editor's
        // text.
        if (row == m_editRow && column == m_editColumn)
            return true;
        commitEdit();
        // The handler of editFinished may have turned editing off or changed the grid, so both are
        // checked again.
        if (!m_editable || !inGrid(row, column))
            return false;
    }
    moveCurrent(row, column);
    m_editing = true;
    m_editRow = row;
    m_editColumn = column;
    // The handler runs before the editor is shown and may end or move the edit, which is checked
    // next.
    emit editStarted();
    if (!m_editing || m_editRow != row || m_editColumn != column || !inGrid(row, column))
        return false;  // the handler ended or moved the edit

    const Cell& cell = m_cells[index(row, column)];
    // With replace, the editor opens with initialText alone; otherwise initialText is appended to
    // the cell's text, and F2 and double clicks pass none.
    m_editorStartText = replace ? initialText : cell.text + initialText;
    // Only an editor opened on the cell's own text with nothing added can later count as
    // untouched.
    m_editorHoldsCellText = !replace && initialText.isEmpty();
    // The editor takes the cell's font, alignment and colours.
    m_editor->setFont(fontFor(cell));
    m_editor->setAlignment((cell.alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    QPalette pal = m_editor->palette();
    pal.setColor(QPalette::Base, toQColor(cell.background));
    pal.setColor(QPalette::Text, toQColor(cell.textColor));
    m_editor->setPalette(pal);
    m_editor->setText(m_editorStartText);
    placeEditor();
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
    // Repaints the cell so that paint drops its text under the editor.
    update(cellRect(row, column));
    return true;
}

void Grid::placeEditor()
{
    // Sizing one pixel short on the right and bottom leaves the cell's grid lines visible; with no
    // edit open, nothing moves.
    if (m_editing)
        m_editor->setGeometry(cellRect(m_editRow, m_editColumn).adjusted(0, 0, -1, -1));
}

QLineEdit* Grid::activeEditor() const
{
    // Null unless an edit is open; the editor itself lives as long as the grid.
    return m_editing ? m_editor : nullptr;
}

bool Grid::isEditing() const { return m_editing; }

void Grid::commitEdit() { endEdit(true); }
void Grid::cancelEdit() { endEdit(false); }

void Grid::endEdit(bool keepText)
{
    if (!m_editing)
        return;
    // The text is read first. Clearing m_editing before the focus moves turns any commit or cancel
    // reached through the focus events into a no-op.
    const QString text = m_editor->text();
    m_editing = false;
    // Hand the focus back before hiding, or Qt would pass it on to the next widget.
    if (m_editor->hasFocus())
        setFocus(Qt::OtherFocusReason);
    m_editor->hide();
    // An untouched editor leaves the cell exactly as the program wrote it.
    const bool untouched = m_editorHoldsCellText && text == m_editorStartText;
    // A cancel, an untouched editor or a cell gone from the grid leaves the stored text alone, so
    // a program that rewrote the cell during an untouched edit keeps its text.
    if (keepText && !untouched && inGrid(m_editRow, m_editColumn))
        m_cells[index(m_editRow, m_editColumn)].text = text;
    // Repaints the cell so its text is drawn again now that the editor is gone.
    update(cellRect(m_editRow, m_editColumn));
    // editFinished is emitted for cancels as well as commits.
    emit editFinished();
}
