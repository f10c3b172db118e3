/*
 * Moves the open document between its widgets and a file through DocumentCodec. write() first
 * refuses save targets that load as a folder, an unreadable path or not a file. It then keeps the
 * loaded old contents in the document's source, fills the rest from the widgets with collect(),
 * and lets the codec replace the file. read() takes the whole file from the codec and refuses it
 * before any widget changes. It then sets the sheet's counts and heights, rebuilds the layout and
 * fills captions, cells, roof cells and boxes. While either one collects or writes, or fills the
 * sheet, a BusyScope holds the form's busy flag.
 */
#include "analysis/ModeCursors.h"
#include "core/DocumentCodec.h"
#include "core/MatrixLayout.h"
#include "core/NumberText.h"
#include "core/UiTexts.h"
#include "documents/DocumentFile.h"
#include "documents/StartPage.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "matrix/MatrixSheet.h"
#include "matrix/RoofCells.h"
#include "matrix/SheetServices.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include <QCheckBox>
#include <QPlainTextEdit>
#include <algorithm>

namespace {

constexpr const BilingualText& kRefusedText = Texts::documentRefused;
// The messages show the limit as kMaxDocumentBytes >> 20, which drops any remainder, so the limit
// must be a whole number of megabytes.
static_assert(DocumentCodec::kMaxDocumentBytes % (qint64(1) << 20) == 0, "the messages state the limit in whole MB");

constexpr const BilingualText& kFolderInTheWay = Texts::folderInTheWay;
constexpr const BilingualText& kUnreadableTarget = Texts::unreadableTarget;
constexpr const BilingualText& kNotAFileTarget = Texts::notAFileTarget;

// Timers that would start another file command test this flag, because the
// reader and the writer let pending window work run between their groups.
class BusyScope {
public:
    // Sets the busy flag for this scope's lifetime and clears it on every return, including the
    // early failure returns after it.
    explicit BusyScope(MainForm& busyFlag) : m_busyFlag(busyFlag) { m_busyFlag.setBusy(true); }
    ~BusyScope() { m_busyFlag.setBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    MainForm& m_busyFlag;
};

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// The description box gives bare LF; the file format knows only CR LF.
QString descriptionText(const QPlainTextEdit* box)
{
    // "a\nb" becomes "a\r\nb".
    return box->toPlainText().replace(u'\n', QLatin1String("\r\n"));
}

}  // namespace

DocumentFile::DocumentFile(MainForm& busyFlag, Grid& grid, const std::array<Label*, 32>& headerLabels,
                           Label& technicalCornerCaption, Label& customerCornerCaption,
                           const std::array<QCheckBox*, 3>& markModeBoxes, QPlainTextEdit& descriptionBox,
                           SheetServices& services)
    : m_busyFlag(busyFlag), m_grid(grid), m_headerLabels(headerLabels), m_technicalCornerCaption(technicalCornerCaption),
      m_customerCornerCaption(customerCornerCaption), m_markModeBoxes(markModeBoxes), m_descriptionBox(descriptionBox),
      m_services(services)
{
}

// The open document as the sheet, the labels and the boxes hold it.
void DocumentFile::collect(DocumentCodec::Document& d) const
{
    // d was sized from the current layout in write, so this layout matches the sheet being read. K
    // == 0 means two competitors; with one competitor the B fields stay as ofSize left them.
    const MatrixLayout m{d.customerCount, d.technicalCount, d.singleCompetitor};
    const int rowA = m.companyNameRow(1), rowB = m.companyNameRow(2);
    const bool two = m.K == 0;
    const Grid* g = &m_grid;
    auto cell = [&](int r, int c) { return g->cellText(r, c); };

    for (int i = 0; i < 3; ++i)
        d.markModes[size_t(i)] = m_markModeBoxes[size_t(i)]->isChecked();
    d.headerCornerCell = cell(1, 0);
    d.technicalCorner = m_technicalCornerCaption.caption();
    d.customerCorner = m_customerCornerCaption.caption();
    d.rowHeight = sheetState().rowHeight();
    d.roofHeight = sheetState().roofHeight();
    // Every name label, also those beyond the technical count.
    for (int k = 1; k <= kMaxTechnicalCount; ++k)
        d.technicalNames[size_t(k - 1)] = headerLabel(technicalLabel(k))->caption();
    for (int j = 1; j <= m.nC; ++j) {
        const int r = m.customerRow(j);
        DocumentCodec::CustomerRequirement& c = d.customers[j - 1];
        c.text = cell(r, kRequirementTextColumn);
        c.importance = cell(r, kImportanceColumn);
        c.ratingA = cell(r, m.competitorRatingColumn(1));
        if (two)
            c.ratingB = cell(r, m.competitorRatingColumn(2));
        c.ownRating = cell(r, m.ownRatingColumn());
        c.target = cell(r, m.customerTargetColumn());
        c.salesPoint = cell(r, m.salesPointColumn());
        for (int k = 1; k <= m.nT; ++k)
            c.relationships[k - 1] = cell(r, m.technicalColumn(k));
    }
    d.companyA = headerLabel(kCompetitorALabel)->caption();
    if (two)
        d.companyB = headerLabel(kCompetitorBLabel)->caption();
    d.ownCompany = headerLabel(m.lastCompanyLabel())->caption();
    d.evaluationNameA = cell(rowA, kRequirementTextColumn);
    if (two)
        d.evaluationNameB = cell(rowB, kRequirementTextColumn);
    d.ownEvaluationName = cell(m.ownEvaluationRow(), kRequirementTextColumn);
    for (int k = 1; k <= m.nT; ++k) {
        const int c = m.technicalColumn(k);
        DocumentCodec::TechnicalRequirement& t = d.technicals[k - 1];
        t.direction = cell(kDirectionRow, c);
        t.evaluationA = cell(rowA, c);
        if (two)
            t.evaluationB = cell(rowB, c);
        t.ownEvaluation = cell(m.ownEvaluationRow(), c);
        t.designTarget = cell(m.designTargetRow(), c);
    }
    // Roof cells are numbered from 1 while d.roof is indexed from 0.
    for (int i = 1; i <= d.roof.size(); ++i)
        d.roof[i - 1] = RoofCells::state(i);
    d.description = descriptionText(&m_descriptionBox);
}

bool DocumentFile::write(QString* error)
{
    using DocumentCodec::Status;
    const QString path = documentPaths().saveTarget();
    // Refused without touching the disk; the message is not localised, unlike the others.
    if (path.isEmpty())
        return fail(error, QStringLiteral("no file name"));
    const Language language = languageState().current();
    const MatrixLayout m = currentLayout();
    // The old file is loaded into d.source before collect fills the rest. Missing means a new
    // file, so there is nothing to keep.
    DocumentCodec::Document d = DocumentCodec::Document::ofSize(m.nC, m.nT, m.K);
    // A FIFO or a device in the way is refused before it is opened: reading
    // it could wait forever, and replacing it is not what the user meant.
    switch (DocumentCodec::load(path, &d.source)) {
    case Status::Read:
    case Status::Missing: break;
    // Its keys would stay in the new file, which would be too large as well.
    case Status::TooLarge: return fail(error, tooLargeToSave(language));
    case Status::Folder: return fail(error, kFolderInTheWay.text(language));
    case Status::Unreadable: return fail(error, kUnreadableTarget.text(language));
    case Status::NotAFile:
    case Status::BadCounts: return fail(error, kNotAFileTarget.text(language));
    }
    // The busy flag covers only collecting and writing, after every refusal by the load.
    BusyScope busy(m_busyFlag);
    collect(d);
    QString why;
    switch (DocumentCodec::write(path, d, DocumentCodec::Content::Sheet, &why)) {
    case DocumentCodec::WriteStatus::Written: break;
    case DocumentCodec::WriteStatus::TooLarge: return fail(error, tooLargeToSave(language));
    case DocumentCodec::WriteStatus::Failed: return fail(error, why);
    }
    // On success error is left empty, so a caller can reuse one string across calls.
    if (error)
        error->clear();
    return true;
}

bool DocumentFile::read(QString* error)
{
    using DocumentCodec::Status;
    const Language language = languageState().current();
    const QString path = documentPaths().loaded();
    // A missing file reads as the defaults; one that is there must be
    // readable, and counts the sheet cannot hold refuse it before anything
    // changes.
    const DocumentCodec::Reading reading = DocumentCodec::read(path);
    switch (reading.status) {
    case Status::Read:
    case Status::Missing: break;
    // The path is appended to the message so the user sees which file was refused.
    case Status::TooLarge: return fail(error, tooLargeToOpen(language) + path);
    case Status::Folder:
    case Status::NotAFile:
    case Status::Unreadable:
    case Status::BadCounts: return fail(error, kRefusedText.text(language) + path);
    }
    const DocumentCodec::Document& d = reading.document;
    const MatrixLayout m{d.customerCount, d.technicalCount, d.singleCompetitor};
    const int nT = m.nT, nC = m.nC, K = m.K;
    const int roof = d.roofHeight;
    // The same largest row height the height commands offer.
    const int maxRow = std::max(kMinRowHeight, MatrixSheet::maxRowHeightFor(roof, m.gridRowCount()));
    const int row = std::clamp(d.rowHeight, kMinRowHeight, maxRow);

    BusyScope busy(m_busyFlag);
    // The cells the new document leaves as they were are not repainted.
    const Grid::Changes changes(&m_grid);
    // Counts and heights go into the sheet state before buildLayout, which lays the grid out from
    // them. The cells below are written only after the rebuild.
    sheetState().setTechnicalCount(nT);
    sheetState().setCustomerCount(nC);
    sheetState().setSingleCompetitor(K);
    sheetState().setRowHeight(row);
    sheetState().setRoofHeight(roof);
    StartPage::showCurrentHeights();
    m_services.sheet.buildLayout();
    Grid* g = &m_grid;

    // Corner captions: an empty one takes the default of the language.
    auto corner = [&](Label* l, const QString& text, const BilingualText& fallback) {
        l->hide();
        l->setCaption(text.isEmpty() ? fallback.text(language) : text);
        l->show();
    };
    corner(&m_technicalCornerCaption, d.technicalCorner, Texts::technicalCornerDefault);
    corner(&m_customerCornerCaption, d.customerCorner, Texts::customerCornerDefault);

    // Mode boxes; the Clear pointers follow the roof colours below.
    const int cells = roofCellCount(nT);
    auto setPointers = [&](const QCursor& cursor) {
        for (int i = 1; i <= cells; ++i)
            if (RoofCell* c = RoofCells::cell(i))
                c->setCursor(cursor);
    };
    for (int i = 0; i < 3; ++i) {
        const bool on = d.markModes[size_t(i)];
        m_markModeBoxes[size_t(i)]->setChecked(on);
        if (on && i == 0)
            setPointers(ModeCursors::positive());
        if (on && i == 1)
            setPointers(ModeCursors::negative());
    }

    // Directions and technical names, mirrored in the header row.
    for (int k = 1; k <= nT; ++k) {
        Label* name = headerLabel(technicalLabel(k));
        g->setCellText(kDirectionRow, m.technicalColumn(k), d.technicals[k - 1].direction);
        name->setCaption(d.technicalNames[size_t(k - 1)]);
        // The header cell copies the label's caption after setCaption, so the grid shows whatever
        // the label holds.
        g->setCellText(kHeaderCaptionRow, m.technicalColumn(k), name->caption());
    }

    // Customer rows.
    for (int j = 1; j <= nC; ++j) {
        const int r = m.customerRow(j);
        const DocumentCodec::CustomerRequirement& c = d.customers[j - 1];
        g->setCellText(r, kRequirementTextColumn, c.text);
        g->setCellText(r, kImportanceColumn, c.importance);
        g->setCellText(r, m.competitorRatingColumn(1), c.ratingA);
        if (K == 0)
            g->setCellText(r, m.competitorRatingColumn(2), c.ratingB);
        g->setCellText(r, m.ownRatingColumn(), c.ownRating);
        g->setCellText(r, m.customerTargetColumn(), c.target);
        g->setCellText(r, m.salesPointColumn(), c.salesPoint);
        for (int k = 1; k <= nT; ++k)
            g->setCellText(r, m.technicalColumn(k), c.relationships[k - 1]);
    }

    // Company names on the labels, the header row and the evaluation rows.
    headerLabel(kCompetitorALabel)->setCaption(d.companyA);
    if (K == 0)
        headerLabel(kCompetitorBLabel)->setCaption(d.companyB);
    headerLabel(m.lastCompanyLabel())->setCaption(d.ownCompany);
    // The header row mirrors every company label in this layout, one or two competitors plus the
    // own company.
    for (int e = 1; e <= m.companyCount(); ++e) {
        const int n = m.companyLabel(e);
        g->setCellText(kHeaderCaptionRow, m.headerLabelColumn(n), headerLabel(n)->caption());
    }
    const int rowA = m.companyNameRow(1), rowB = m.companyNameRow(2);
    g->setCellText(rowA, kRequirementTextColumn, d.evaluationNameA);
    if (K == 0)
        g->setCellText(rowB, kRequirementTextColumn, d.evaluationNameB);
    g->setCellText(m.ownEvaluationRow(), kRequirementTextColumn, d.ownEvaluationName);

    // Evaluations and design targets.
    for (int k = 1; k <= nT; ++k) {
        const int c = m.technicalColumn(k);
        const DocumentCodec::TechnicalRequirement& t = d.technicals[k - 1];
        g->setCellText(rowA, c, t.evaluationA);
        if (K == 0)
            g->setCellText(rowB, c, t.evaluationB);
        g->setCellText(m.ownEvaluationRow(), c, t.ownEvaluation);
        g->setCellText(m.designTargetRow(), c, t.designTarget);
    }

    // Roof colours.
    for (int i = 1; i <= cells; ++i) {
        RoofCell* c = RoofCells::cell(i);
        // Cells that RoofCells cannot provide are skipped, leaving their entries in d.roof unused.
        if (!c)
            continue;
        c->setState(d.roof[i - 1]);
        if (d.markModes[2]) {
            if (c->isMarked())
                c->setCursor(ModeCursors::clear());
            else
                c->unsetCursor();
        }
    }

    // From here on read cannot fail; the document has been fully replaced.
    m_descriptionBox.setPlainText(d.description);
    return true;
}

QString DocumentFile::tooLargeToSave(Language language)
{
    // The limit is stated in whole megabytes, as the static_assert above guarantees.
    return Texts::documentWouldBeTooLarge.text(language).arg(DocumentCodec::kMaxDocumentBytes >> 20);
}

QString DocumentFile::tooLargeToOpen(Language language)
{
    return Texts::documentTooLarge.text(language).arg(DocumentCodec::kMaxDocumentBytes >> 20);
}
