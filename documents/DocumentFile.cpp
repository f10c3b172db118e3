#include "documents/DocumentFile.h"
#include "analysis/ModeCursors.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "appearance/UiLanguage.h"
#include "appearance/UiTexts.h"
#include "documents/StartPage.h"
#include "matrix/MatrixLayout.h"
#include "matrix/MatrixSheet.h"
#include "matrix/RoofCells.h"
#include "platform/Grid.h"
#include "platform/Ini.h"
#include "platform/Label.h"
#include "platform/NumberText.h"
#include <QCheckBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>

namespace DocumentFile {
namespace {

constexpr const BilingualText& kRefusedText = Texts::documentRefused;
static_assert(kMaxDocumentBytes % (qint64(1) << 20) == 0, "the messages state the limit in whole MB");

constexpr const BilingualText& kFolderInTheWay = Texts::folderInTheWay;
constexpr const BilingualText& kUnreadableTarget = Texts::unreadableTarget;
constexpr const BilingualText& kNotAFileTarget = Texts::notAFileTarget;

// Timers that would start another file command test this flag, because the
// reader and the writer let pending window work run between their groups.
class BusyScope {
public:
    explicit BusyScope(MainWindow* w) : m_window(w) { m_window->setBusy(true); }
    ~BusyScope() { m_window->setBusy(false); }

private:
    MainWindow* m_window;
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
    return box->toPlainText().replace(u'\n', QLatin1String("\r\n"));
}

QString correlationCode(int m)
{
    return QString::number(roofCellTag(m)) + correlationLetter(RoofCells::state(m));
}

// A stored integer: an empty value, and a value that reads as 0 (what a
// non-number reads as), give the fallback.
int storedInt(const QString& text, int fallback)
{
    if (text.isEmpty())
        return fallback;
    const int v = truncToInt(toNumber(text));
    return v == 0 ? fallback : v;
}

// A height a file states: a leading number, as toNumber reads one.
bool startsWithNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i < text.size() && text[i] == '.')
        ++i;
    return i < text.size() && text[i].isDigit();
}

}  // namespace

bool write(QString* error)
{
    MainWindow* w = MainWindow::instance();
    if (!w)
        return fail(error, QStringLiteral("no main window"));
    const QString path = g_saveTargetPath;
    if (path.isEmpty())
        return fail(error, QStringLiteral("no file name"));
    ini::IniFile file;
    const bool english = UiLanguage::current() == Language::English;
    // A FIFO or a device in the way is refused before it is opened: reading
    // it could wait forever, and replacing it is not what the user meant.
    const QFileInfo target(path);
    if (target.exists() && (!target.isFile() || !file.load(path, kMaxDocumentBytes))) {
        // Its keys would stay in the new file, which would be too large as well.
        if (target.isFile() && isTooLarge(path))
            return fail(error, tooLargeToSave(english));
        return fail(error, (target.isDir()     ? kFolderInTheWay
                            : target.isFile() ? kUnreadableTarget
                                              : kNotAFileTarget)
                               .text(english));
    }
    BusyScope busy(w);
    const MatrixLayout m = currentLayout();
    const int nC = m.nC, nT = m.nT, K = m.K;
    const int rowA = m.companyNameRow(1), rowB = m.companyNameRow(2);
    Grid* g = w->matrixGrid;
    const QString& S = kMainSection;
    auto set = [&](const QString& k, const QString& v) { file.setValue(S, k, v); };
    auto cell = [&](int r, int c) { return g->cellText(r, c); };
    auto ifTwo = [&](const QString& v) { return K == 1 ? QString() : v; };

    for (int i = 0; i < 3; ++i)
        set(key("cor", i + 1), w->markModeBoxes[i]->isChecked() ? kTrueText : kFalseText);
    file.setValue(kTableSection, kContentKey, QLatin1Char('A') + encodeLineBreaks(cell(1, 0)));
    file.setValue(kTableSection, QStringLiteral("Content1"), encodeLineBreaks(w->technicalCornerCaption->caption()));
    file.setValue(kTableSection, QStringLiteral("Content2"), encodeLineBreaks(w->customerCornerCaption->caption()));
    file.setValue(kCountsSection, QStringLiteral("Qtyt"), QString::number(nT));
    file.setValue(kCountsSection, QStringLiteral("Qtyc"), QString::number(nC));
    file.setValue(kCountsSection, QStringLiteral("Qtyo"), QString::number(K));
    file.setValue(kCountsSection, QStringLiteral("Hg"), QString::number(g_rowHeight));
    file.setValue(kCountsSection, QStringLiteral("Rh"), QString::number(g_roofHeight));
    for (int k = 1; k <= nT; ++k)
        set(key("DI", k), cell(kDirectionRow, m.technicalColumn(k)));
    // Every name label is written, also those beyond the technical count.
    for (int k = 1; k <= kMaxTechnicalCount; ++k)
        set(key("T", k), w->headerLabels[technicalLabel(k)]->caption());
    for (int j = 1; j <= nC; ++j) {
        const int r = m.customerRow(j);
        const QString J = QString::number(j);
        set("C" + J, cell(r, kRequirementTextColumn));
        set("CI" + J, cell(r, kImportanceColumn));
        set("CCA" + J, cell(r, m.competitorRatingColumn(1)));
        set("CCB" + J, ifTwo(cell(r, m.competitorRatingColumn(2))));
        set("CS" + J, cell(r, m.ownRatingColumn()));
        set("CT" + J, cell(r, m.customerTargetColumn()));
        set("SP" + J, cell(r, m.salesPointColumn()));
        for (int k = 1; k <= nT; ++k)
            set("C" + J + "T" + QString::number(k), cell(r, m.technicalColumn(k)));
    }
    set(QStringLiteral("CCA"), w->headerLabels[kCompetitorALabel]->caption());
    set(QStringLiteral("CCB"), ifTwo(w->headerLabels[kCompetitorBLabel]->caption()));
    set(QStringLiteral("CS"), w->headerLabels[m.lastCompanyLabel()]->caption());
    set(QStringLiteral("TCA"), cell(rowA, kRequirementTextColumn));
    set(QStringLiteral("TCB"), ifTwo(cell(rowB, kRequirementTextColumn)));
    set(QStringLiteral("TS"), cell(m.ownEvaluationRow(), kRequirementTextColumn));
    for (int k = 1; k <= nT; ++k) {
        const int c = m.technicalColumn(k);
        set(key("TCA", k), cell(rowA, c));
        set(key("TCB", k), ifTwo(cell(rowB, c)));
        set(key("TS", k), cell(m.ownEvaluationRow(), c));
        set(key("IT", k), cell(m.designTargetRow(), c));
    }
    for (int i = 1; i <= roofCellCount(nT); ++i)
        set(key("CORR", i), correlationCode(i));
    file.setValue(kTitleSection, kContentKey, encodeLineBreaks(descriptionText(w->descriptionBox)));
    return saveFile(file, path, error);
}

bool read(QString* error)
{
    MainWindow* w = MainWindow::instance();
    if (!w)
        return fail(error, QString());
    const bool english = UiLanguage::current() == Language::English;
    const QString path = g_loadedDocumentPath;
    const QFileInfo info(path);
    ini::IniFile file;
    // A missing file reads as the defaults; one that is there must be readable.
    if (info.exists() && (!info.isFile() || !file.load(path, kMaxDocumentBytes)))
        return fail(error, (info.isFile() && isTooLarge(path) ? tooLargeToOpen(english) : kRefusedText.text(english))
                               + path);

    // Counts the sheet cannot hold refuse the file before anything changes;
    // heights are held to their ranges.
    auto counts = [&](const char* k, int fallback) { return storedInt(file.value(kCountsSection, k), fallback); };
    const int nT = counts("Qtyt", kMaxTechnicalCount);
    const int nC = counts("Qtyc", kMaxCustomerCount);
    const int K = counts("Qtyo", 0);
    if (nT < kMinTechnicalCount || nT > kMaxTechnicalCount || nC < kMinCustomerCount || nC > kMaxCustomerCount
        || (K != 0 && K != 1))
        return fail(error, kRefusedText.text(english) + path);
    const MatrixLayout m{nC, nT, K};
    auto height = [&](const char* k, int fallback) {
        const QString text = file.value(kCountsSection, k);
        return startsWithNumber(text) ? truncToInt(toNumber(text)) : fallback;
    };
    const int roof = std::clamp(height("Rh", kDefaultRoofHeight), kMinRoofHeight, kMaxRoofHeight);
    // The same largest row height the height commands offer.
    const int maxRow = std::max(kMinRowHeight, MatrixSheet::maxRowHeightFor(roof, m.gridRowCount()));
    const int row = std::clamp(height("Hg", kDefaultRowHeight), kMinRowHeight, maxRow);

    BusyScope busy(w);
    // The cells the new document leaves as they were are not repainted.
    const Grid::Changes changes(w->matrixGrid);
    g_technicalCount = nT;
    g_customerCount = nC;
    g_singleCompetitor = K;
    g_rowHeight = row;
    g_roofHeight = roof;
    StartPage::showCurrentHeights();
    MatrixSheet::buildLayout();
    Grid* g = w->matrixGrid;
    const QString& S = kMainSection;
    auto value = [&](const QString& k) { return file.value(S, k); };

    // Corner captions: an empty one takes the default of the language.
    auto corner = [&](Label* l, const QString& k, const BilingualText& fallback) {
        const QString text = decodeLineBreaks(file.value(kTableSection, k));
        l->hide();
        l->setCaption(text.isEmpty() ? fallback.text(english) : text);
        l->show();
    };
    corner(w->technicalCornerCaption, QStringLiteral("Content1"), Texts::technicalCornerDefault);
    corner(w->customerCornerCaption, QStringLiteral("Content2"), Texts::customerCornerDefault);

    // Mode boxes; the Clear pointers follow the roof colours below.
    const int cells = roofCellCount(nT);
    auto setPointers = [&](const QCursor& cursor) {
        for (int i = 1; i <= cells; ++i)
            if (RoofCell* c = RoofCells::cell(i))
                c->setCursor(cursor);
    };
    bool modes[3];
    for (int i = 0; i < 3; ++i) {
        modes[i] = value(key("cor", i + 1)) == kTrueText;
        w->markModeBoxes[i]->setChecked(modes[i]);
        if (modes[i] && i == 0)
            setPointers(ModeCursors::positive());
        if (modes[i] && i == 1)
            setPointers(ModeCursors::negative());
    }

    // Directions and technical names, mirrored in the header row.
    for (int k = 1; k <= nT; ++k) {
        Label* name = w->headerLabels[technicalLabel(k)];
        g->setCellText(kDirectionRow, m.technicalColumn(k), value(key("DI", k)));
        name->setCaption(value(key("T", k)));
        g->setCellText(kHeaderCaptionRow, m.technicalColumn(k), name->caption());
    }

    // Customer rows; a sales point of 0 keeps the layout's 1.0.
    for (int j = 1; j <= nC; ++j) {
        const int r = m.customerRow(j);
        const QString J = QString::number(j);
        g->setCellText(r, kRequirementTextColumn, value("C" + J));
        g->setCellText(r, kImportanceColumn, value("CI" + J));
        g->setCellText(r, m.competitorRatingColumn(1), value("CCA" + J));
        if (K == 0)
            g->setCellText(r, m.competitorRatingColumn(2), value("CCB" + J));
        g->setCellText(r, m.ownRatingColumn(), value("CS" + J));
        g->setCellText(r, m.customerTargetColumn(), value("CT" + J));
        const QString sales = value("SP" + J);
        if (std::abs(toNumber(sales)) > kValueTolerance)
            g->setCellText(r, m.salesPointColumn(), sales);
        for (int k = 1; k <= nT; ++k)
            g->setCellText(r, m.technicalColumn(k), value("C" + J + "T" + QString::number(k)));
    }

    // Company names on the labels, the header row and the evaluation rows.
    w->headerLabels[kCompetitorALabel]->setCaption(value(QStringLiteral("CCA")));
    if (K == 0)
        w->headerLabels[kCompetitorBLabel]->setCaption(value(QStringLiteral("CCB")));
    w->headerLabels[m.lastCompanyLabel()]->setCaption(value(QStringLiteral("CS")));
    for (int e = 1; e <= m.companyCount(); ++e) {
        const int n = m.companyLabel(e);
        g->setCellText(kHeaderCaptionRow, m.headerLabelColumn(n), w->headerLabels[n]->caption());
    }
    const int rowA = m.companyNameRow(1), rowB = m.companyNameRow(2);
    g->setCellText(rowA, kRequirementTextColumn, value(QStringLiteral("TCA")));
    if (K == 0)
        g->setCellText(rowB, kRequirementTextColumn, value(QStringLiteral("TCB")));
    g->setCellText(m.ownEvaluationRow(), kRequirementTextColumn, value(QStringLiteral("TS")));

    // Evaluations and design targets.
    for (int k = 1; k <= nT; ++k) {
        const int c = m.technicalColumn(k);
        g->setCellText(rowA, c, value(key("TCA", k)));
        if (K == 0)
            g->setCellText(rowB, c, value(key("TCB", k)));
        g->setCellText(m.ownEvaluationRow(), c, value(key("TS", k)));
        g->setCellText(m.designTargetRow(), c, value(key("IT", k)));
    }

    // Roof colours: only the last character of a code counts, case-sensitively.
    for (int i = 1; i <= cells; ++i) {
        RoofCell* c = RoofCells::cell(i);
        if (!c)
            continue;
        const QString code = value(key("CORR", i));
        c->setState(correlationFromLetter(code.isEmpty() ? QChar() : code.back()));
        if (modes[2]) {
            if (c->isMarked())
                c->setCursor(ModeCursors::clear());
            else
                c->unsetCursor();
        }
    }

    w->descriptionBox->setPlainText(decodeLineBreaks(file.value(kTitleSection, kContentKey)));
    return true;
}

bool saveFile(const ini::IniFile& file, const QString& path, QString* error)
{
    const QByteArray bytes = file.toBytes();
    if (bytes.size() > kMaxDocumentBytes)
        return fail(error, tooLargeToSave(UiLanguage::current() == Language::English));
    QString why;
    const bool saved = ini::writeFileAtomic(path, bytes, &why);
    if (error)
        *error = why;
    return saved;
}

bool isTooLarge(const QString& path)
{
    return QFileInfo(path).size() > kMaxDocumentBytes;
}

QString tooLargeToSave(bool english)
{
    return Texts::documentWouldBeTooLarge.text(english).arg(kMaxDocumentBytes >> 20);
}

QString tooLargeToOpen(bool english)
{
    return Texts::documentTooLarge.text(english).arg(kMaxDocumentBytes >> 20);
}

}  // namespace DocumentFile
