/*
 * Maps a Document to and from the INI text of a .zmt file. Reading goes through load, which fills
 * an IniFile within the size bound, and then parse, which reads the stated counts first, sizes an
 * empty Document from them with ofSize, and reads each numbered key up to the count of its group.
 * Writing goes through encode, which copies the document's source and overwrites either the
 * sheet's keys (writeSheet) or the memo alone, and then write, which checks the bound before
 * replacing the file. The table kNumberedKeys drives both directions, so a row added there is both
 * written and read. The order in which writeSheet calls its groups decides where new keys land in
 * a fresh file.
 */
#include "core/DocumentCodec.h"
#include "core/NumberText.h"
#include "core/UiTexts.h"
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace DocumentCodec {
namespace {

// The five sections: the main one with the values, the corner texts, the
// counts and heights, the description and the memo.
const QString kMainSection = QStringLiteral("矩阵规划(ZMT)");
const QString kTableSection = QStringLiteral("Table");
const QString kCountsSection = QStringLiteral("ZMT6");
const QString kTitleSection = QStringLiteral("Title");
const QString kMemoSection = QStringLiteral("Memo");
const QString kContentKey = QStringLiteral("Content");
const QString kTechnicalCornerKey = QStringLiteral("Content1");
const QString kCustomerCornerKey = QStringLiteral("Content2");
// The [ZMT6] keys hold the two counts, the competitor flag (1 for one competitor, 0 for two) and
// the two heights.
const QString kTechnicalCountKey = QStringLiteral("Qtyt");
const QString kCustomerCountKey = QStringLiteral("Qtyc");
const QString kCompetitorKey = QStringLiteral("Qtyo");
const QString kRowHeightKey = QStringLiteral("Hg");
const QString kRoofHeightKey = QStringLiteral("Rh");
// Unnumbered keys of the main section: the three header captions and the three evaluation row
// names, of which the B ones stay empty with one competitor.
const QString kCompanyAKey = QStringLiteral("CCA");
const QString kCompanyBKey = QStringLiteral("CCB");
const QString kOwnCompanyKey = QStringLiteral("CS");
const QString kEvaluationNameAKey = QStringLiteral("TCA");
const QString kEvaluationNameBKey = QStringLiteral("TCB");
const QString kOwnEvaluationNameKey = QStringLiteral("TS");

// Stands for one line break inside a stored text; decodeLineBreaks turns each one back into CR LF.
const QString kLineBreakEscape = QStringLiteral("#hhf");
// [Table] Content holds this letter before the corner cell.
constexpr char16_t kCornerCellPrefix = u'A';
// What a sales point that reads as 0 shows: the value of a new layout.
const QString kDefaultSalesPoint = QStringLiteral("1.0");

// A numbered key: key("TCA", 3) is "TCA3".
QString key(const char* name, int index)
{
    return QLatin1String(name) + QString::number(index);
}

// What the numbered keys of the main section count through. Each group is
// written index by index, every key of the group for one index before the next.
enum class Numbers { MarkModes, Directions, TechnicalNames, Customers, Evaluations, Correlations };

// One row of kNumberedKeys. writtenValue and readValue reach the row's member through the pointer,
// so each Customers row needs customerField and each Directions or Evaluations row needs
// technicalField; a null pointer-to-member there would be dereferenced.
struct NumberedKey {
    const char* prefix;
    Numbers over;
    QString CustomerRequirement::*customerField = nullptr;
    QString TechnicalRequirement::*technicalField = nullptr;
    bool secondCompetitorOnly = false;  // empty in a file of one competitor, and not read from one
};

// Every numbered key of the main section, in the order a new file holds them.
const NumberedKey kNumberedKeys[] = {
    {"cor", Numbers::MarkModes},
    {"DI", Numbers::Directions, nullptr, &TechnicalRequirement::direction},
    {"T", Numbers::TechnicalNames},
    {"C", Numbers::Customers, &CustomerRequirement::text},
    {"CI", Numbers::Customers, &CustomerRequirement::importance},
    {"CCA", Numbers::Customers, &CustomerRequirement::ratingA},
    {"CCB", Numbers::Customers, &CustomerRequirement::ratingB, nullptr, true},
    {"CS", Numbers::Customers, &CustomerRequirement::ownRating},
    {"CT", Numbers::Customers, &CustomerRequirement::target},
    {"SP", Numbers::Customers, &CustomerRequirement::salesPoint},
    {"TCA", Numbers::Evaluations, nullptr, &TechnicalRequirement::evaluationA},
    {"TCB", Numbers::Evaluations, nullptr, &TechnicalRequirement::evaluationB, true},
    {"TS", Numbers::Evaluations, nullptr, &TechnicalRequirement::ownEvaluation},
    {"IT", Numbers::Evaluations, nullptr, &TechnicalRequirement::designTarget},
    {"CORR", Numbers::Correlations},
};

// The key of the relationship between customer j and technical k, both counted from 1:
// relationshipKey(2, 5) is "C2T5".
QString relationshipKey(int j, int k)
{
    return QLatin1Char('C') + QString::number(j) + QLatin1Char('T') + QString::number(k);
}

// A lone CR or LF would split the INI line (or be lost), so each one is a
// line break of its own.
QString encodeLineBreaks(QString text)
{
    // CR LF is replaced first so that the pair becomes one escape, not two: "a\r\nb" gives
    // "a#hhfb", while "a\n\rb" gives two escapes in a row.
    return text.replace(QLatin1String("\r\n"), kLineBreakEscape)
        .replace(u'\r', kLineBreakEscape)
        .replace(u'\n', kLineBreakEscape);
}

QString decodeLineBreaks(QString text)
{
    // Every escape decodes to CR LF, so a lone CR or LF that was written comes back as CR LF.
    return text.replace(kLineBreakEscape, QLatin1String("\r\n"));
}

// Only the last character of a code counts, case-sensitively.
CorrelationState correlationOfCode(const QString& code)
{
    // An empty code gives a null QChar, which matches neither letter and so reads as None. For
    // example "12B" is Positive, while "b" is None.
    const QChar letter = code.isEmpty() ? QChar() : code.back();
    if (letter == u'B')
        return CorrelationState::Positive;
    if (letter == u'Y')
        return CorrelationState::Negative;
    return CorrelationState::None;
}

// A count as stated: empty gives the default, anything else its number.
int statedCount(const ini::IniFile& file, const QString& k, int fallback)
{
    const QString text = file.value(kCountsSection, k);
    // A stated "0" gives 0 here, not the fallback; parse turns the 0 into the default itself. Only
    // an empty or missing value uses the fallback.
    return text.isEmpty() ? fallback : truncToInt(toNumber(text));
}

// A height a file states: a leading number, as toNumber reads one.
bool startsWithNumber(const QString& text)
{
    // Skips leading spaces and tabs, then one sign, then one point, and asks for a digit. " -.5"
    // and "+3" pass; "abc", "" and "-" fail, so those keep the fallback height.
    int i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i < text.size() && text[i] == '.')
        ++i;
    return i < text.size() && text[i].isDigit();
}

int storedHeight(const ini::IniFile& file, const QString& k, int fallback)
{
    const QString text = file.value(kCountsSection, k);
    // Unlike statedCount, a text without a leading number keeps the fallback rather than whatever
    // toNumber makes of it.
    return startsWithNumber(text) ? truncToInt(toNumber(text)) : fallback;
}

bool fits(const Counts& c)
{
    // The competitor flag must be exactly 0 or 1, so a flag of 2 makes parse report BadCounts even
    // when both counts fit.
    return c.technicals >= kMinTechnicalCount && c.technicals <= kMaxTechnicalCount
           && c.customers >= kMinCustomerCount && c.customers <= kMaxCustomerCount
           && (c.singleCompetitor == 0 || c.singleCompetitor == 1);
}

// Values the document's lists do not hold are written as empty.
template <class T> const T& entry(const QList<T>& v, int i)
{
    // One default-constructed value per type, shared by every out-of-range lookup; since it is a
    // const reference, callers can only read it.
    static const T empty;
    return i >= 0 && i < v.size() ? v[i] : empty;
}

// How many of a group a file holds: the technical names always all of them.
int writtenCount(Numbers over, const Document& d)
{
    // All kMaxTechnicalCount technical names are written whatever technicalCount is, while
    // readCount reads only technicalCount of them. Mark modes go by the array size, which is
    // three.
    switch (over) {
    case Numbers::MarkModes: return int(d.markModes.size());
    case Numbers::TechnicalNames: return kMaxTechnicalCount;
    case Numbers::Customers: return d.customerCount;
    case Numbers::Directions:
    case Numbers::Evaluations: return d.technicalCount;
    case Numbers::Correlations: return roofCellCount(d.technicalCount);
    }
    return 0;
}

QString writtenValue(const NumberedKey& k, const Document& d, int i)
{
    // With one competitor the B keys are written as empty values rather than left out, so each key
    // still stands in the file.
    if (k.secondCompetitorOnly && d.singleCompetitor == 1)
        return QString();
    switch (k.over) {
    // Indices run from 1, so box i is markModes[i - 1]; it is written as the true or false text.
    case Numbers::MarkModes: return d.markModes[size_t(i - 1)] ? kTrueText : kFalseText;
    case Numbers::TechnicalNames: return d.technicalNames[size_t(i - 1)];
    case Numbers::Customers: return entry(d.customers, i - 1).*k.customerField;
    case Numbers::Directions:
    case Numbers::Evaluations: return entry(d.technicals, i - 1).*k.technicalField;
    case Numbers::Correlations: {
        // A roof shorter than its count writes the missing cells as None. The stored code is the
        // cell's tag followed by its letter, and correlationOfCode reads only that last letter
        // back.
        const CorrelationState s = i <= d.roof.size() ? d.roof[i - 1] : CorrelationState::None;
        return QString::number(roofCellTag(i)) + correlationLetter(s);
    }
    }
    return QString();
}

// A relationship value follows the other values of its customer requirement.
void writeRelationships(const Document& d, int j, ini::IniFile& file)
{
    // For customer j, writes C{j}T1 through C{j}T{technicalCount}; entry gives empty text for a
    // customer or relationship the lists do not hold.
    for (int k = 1; k <= d.technicalCount; ++k)
        file.setValue(kMainSection, relationshipKey(j, k), entry(entry(d.customers, j - 1).relationships, k - 1));
}

void writeGroup(Numbers over, const Document& d, ini::IniFile& file)
{
    // Every key of the group is written for one index before the next index, so one customer's C,
    // CI, CCA, CCB, CS, CT and SP keys, and then its relationships, sit together.
    for (int i = 1; i <= writtenCount(over, d); ++i) {
        for (const NumberedKey& k : kNumberedKeys)
            if (k.over == over)
                file.setValue(kMainSection, key(k.prefix, i), writtenValue(k, d, i));
        if (over == Numbers::Customers)
            writeRelationships(d, i, file);
    }
}

void writeSheet(const Document& d, ini::IniFile& file)
{
    // With one competitor, ifTwo blanks companyB and evaluationNameB, just as writtenValue blanks
    // the B keys of the numbered groups.
    const bool one = d.singleCompetitor == 1;
    auto set = [&](const QString& k, const QString& v) { file.setValue(kMainSection, k, v); };
    auto ifTwo = [&](const QString& v) { return one ? QString() : v; };

    // The main section comes first in a new file: its mark modes make it.
    writeGroup(Numbers::MarkModes, d, file);
    // Content gets kCornerCellPrefix in front of the escaped corner text; the technical and
    // customer corners are stored without any prefix.
    file.setValue(kTableSection, kContentKey, QChar(kCornerCellPrefix) + encodeLineBreaks(d.headerCornerCell));
    file.setValue(kTableSection, kTechnicalCornerKey, encodeLineBreaks(d.technicalCorner));
    file.setValue(kTableSection, kCustomerCornerKey, encodeLineBreaks(d.customerCorner));
    // The counts are written as the document holds them. A technicalCount of 0 would therefore
    // read back as the default count.
    file.setValue(kCountsSection, kTechnicalCountKey, QString::number(d.technicalCount));
    file.setValue(kCountsSection, kCustomerCountKey, QString::number(d.customerCount));
    file.setValue(kCountsSection, kCompetitorKey, QString::number(d.singleCompetitor));
    file.setValue(kCountsSection, kRowHeightKey, QString::number(d.rowHeight));
    file.setValue(kCountsSection, kRoofHeightKey, QString::number(d.roofHeight));
    writeGroup(Numbers::Directions, d, file);
    writeGroup(Numbers::TechnicalNames, d, file);
    writeGroup(Numbers::Customers, d, file);
    set(kCompanyAKey, d.companyA);
    set(kCompanyBKey, ifTwo(d.companyB));
    set(kOwnCompanyKey, d.ownCompany);
    set(kEvaluationNameAKey, d.evaluationNameA);
    set(kEvaluationNameBKey, ifTwo(d.evaluationNameB));
    set(kOwnEvaluationNameKey, d.ownEvaluationName);
    writeGroup(Numbers::Evaluations, d, file);
    writeGroup(Numbers::Correlations, d, file);
    file.setValue(kTitleSection, kContentKey, encodeLineBreaks(d.description));
}

// How many of a group a document of these counts reads.
int readCount(Numbers over, const Document& d)
{
    // Reading stops the technical names at technicalCount, while writing goes through all of them;
    // every other group counts the same both ways.
    return over == Numbers::TechnicalNames ? d.technicalCount : writtenCount(over, d);
}

void readValue(const NumberedKey& k, Document& d, int i, const QString& v)
{
    switch (k.over) {
    // Only the exact true text checks a box; any other text, including an empty one, unchecks it.
    case Numbers::MarkModes: d.markModes[size_t(i - 1)] = v == kTrueText; break;
    case Numbers::TechnicalNames: d.technicalNames[size_t(i - 1)] = v; break;
    // The customers and technicals lists are sized to the counts only by ofSize, so these indices
    // hold only when parse found counts that fit; with bad counts, only MarkModes reaches this
    // switch.
    case Numbers::Customers: d.customers[i - 1].*k.customerField = v; break;
    case Numbers::Directions:
    case Numbers::Evaluations: d.technicals[i - 1].*k.technicalField = v; break;
    case Numbers::Correlations: d.roof[i - 1] = correlationOfCode(v); break;
    }
}

}  // namespace

// Negative counts give empty lists instead of failing. Each customer row starts with technicals
// empty relationships, which keeps parse's c.relationships[k - 1] in range.
Document Document::ofSize(int customers, int technicals, int singleCompetitor)
{
    Document d;
    d.customerCount = customers;
    d.technicalCount = technicals;
    d.singleCompetitor = singleCompetitor;
    CustomerRequirement row;
    row.relationships = QStringList(std::max(0, technicals));
    d.customers = QVector<CustomerRequirement>(std::max(0, customers), row);
    d.technicals = QVector<TechnicalRequirement>(std::max(0, technicals));
    d.roof = QVector<CorrelationState>(roofCellCount(technicals), CorrelationState::None);
    return d;
}

namespace {
// What does not depend on the counts.
void readTexts(const ini::IniFile& file, Document& d)
{
    // headerCornerCell is not among these, so it keeps its default.
    d.technicalCorner = decodeLineBreaks(file.value(kTableSection, kTechnicalCornerKey));
    d.customerCorner = decodeLineBreaks(file.value(kTableSection, kCustomerCornerKey));
    d.description = decodeLineBreaks(file.value(kTitleSection, kContentKey));
    d.memo = decodeLineBreaks(file.value(kMemoSection, kContentKey));
}
}  // namespace

// Resets source first, so every failing path leaves it empty. The checks run from missing, to
// folder, to any other non-regular file, before the file is read. A failed load counts as TooLarge
// only when the file's size now passes the bound; otherwise it is Unreadable.
Status load(const QString& path, ini::IniFile* source)
{
    *source = ini::IniFile();
    const QFileInfo info(path);
    if (!info.exists())
        return Status::Missing;
    if (info.isDir())
        return Status::Folder;
    if (!info.isFile())
        return Status::NotAFile;
    if (!source->load(path, kMaxDocumentBytes))
        return QFileInfo(path).size() > kMaxDocumentBytes ? Status::TooLarge : Status::Unreadable;
    return Status::Read;
}

Document readTexts(const QString& path)
{
    ini::IniFile source;
    // The load status is ignored here: an unreadable file leaves source empty, so every text comes
    // back empty.
    load(path, &source);
    Document d;
    readTexts(source, d);
    return d;
}

Reading read(const QString& path)
{
    ini::IniFile source;
    // The document is parsed even after a failed load, from the empty source, so it holds the
    // defaults; the load status then replaces parse's own status.
    const Status loaded = load(path, &source);
    Reading r = parse(std::move(source));
    if (loaded != Status::Read)
        r.status = loaded;
    return r;
}

Reading parse(const QByteArray& bytes)
{
    // Bytes past the bound are never parsed. The result is what an empty file gives, marked
    // TooLarge.
    if (bytes.size() > kMaxDocumentBytes) {
        Reading r = parse(ini::IniFile());
        r.status = Status::TooLarge;
        return r;
    }
    ini::IniFile source;
    source.loadBytes(bytes);
    return parse(std::move(source));
}

Reading parse(ini::IniFile source)
{
    Reading r;
    // Every read goes through this const reference to source, which is moved into the document
    // only at the end.
    const ini::IniFile& file = source;
    r.stated = {statedCount(file, kCustomerCountKey, kDefaultCustomerCount),
                statedCount(file, kTechnicalCountKey, kDefaultTechnicalCount),
                statedCount(file, kCompetitorKey, 0)};
    // A stated 0 becomes the default here while r.stated keeps the 0. For example, Qtyc "0" gives
    // stated.customers 0 and a document of kDefaultCustomerCount rows.
    const Counts counts{r.stated.customers == 0 ? kDefaultCustomerCount : r.stated.customers,
                        r.stated.technicals == 0 ? kDefaultTechnicalCount : r.stated.technicals,
                        r.stated.singleCompetitor};
    const bool counted = fits(counts);
    Document& d = r.document;
    // With bad counts, d stays a default Document whose lists are empty.
    if (counted)
        d = Document::ofSize(counts.customers, counts.technicals, counts.singleCompetitor);
    else
        r.status = Status::BadCounts;

    const QString& S = kMainSection;
    auto value = [&](const QString& k) { return file.value(S, k); };

    // Heights are read even with bad counts. The row height keeps any number, while the roof
    // height is clamped, so a stated value below kMinRoofHeight becomes kMinRoofHeight.
    d.rowHeight = storedHeight(file, kRowHeightKey, kDefaultRowHeight);
    d.roofHeight = std::clamp(storedHeight(file, kRoofHeightKey, kDefaultRoofHeight), kMinRoofHeight, kMaxRoofHeight);
    // Without counts that fit, only the mark modes are read of the numbered keys.
    const bool two = counts.singleCompetitor == 0;
    for (const NumberedKey& k : kNumberedKeys) {
        if ((!counted && k.over != Numbers::MarkModes) || (k.secondCompetitorOnly && !two))
            continue;
        for (int i = 1; i <= readCount(k.over, d); ++i)
            readValue(k, d, i, value(key(k.prefix, i)));
    }
    readTexts(file, d);

    if (counted) {
        for (int j = 1; j <= d.customerCount; ++j) {
            CustomerRequirement& c = d.customers[j - 1];
            // A sales point whose number lies within kValueTolerance of 0 becomes
            // kDefaultSalesPoint.
            if (std::abs(toNumber(c.salesPoint)) <= kValueTolerance)
                c.salesPoint = kDefaultSalesPoint;
            // Relationships are read here, not through kNumberedKeys, because their keys carry two
            // indices.
            for (int k = 1; k <= d.technicalCount; ++k)
                c.relationships[k - 1] = value(relationshipKey(j, k));
        }
        d.companyA = value(kCompanyAKey);
        if (two)
            d.companyB = value(kCompanyBKey);
        d.ownCompany = value(kOwnCompanyKey);
        d.evaluationNameA = value(kEvaluationNameAKey);
        if (two)
            d.evaluationNameB = value(kEvaluationNameBKey);
        d.ownEvaluationName = value(kOwnEvaluationNameKey);
    }
    // The move must come last, since file refers to source and every value above is read through
    // it.
    d.source = std::move(source);
    return r;
}

QByteArray encode(const Document& document, Content content)
{
    // Starts from a copy of the source, so a Memo write leaves every sheet key as it was read, a
    // Sheet write leaves the memo, and foreign lines stay in both cases.
    ini::IniFile file = document.source;
    if (content == Content::Memo)
        file.setValue(kMemoSection, kContentKey, encodeLineBreaks(document.memo));
    else
        writeSheet(document, file);
    return file.toBytes();
}

WriteStatus write(const QString& path, const Document& document, Content content, QString* why)
{
    const QByteArray bytes = encode(document, content);
    // The bound is checked on the encoded bytes before the file is touched; why is cleared because
    // there is no system reason to give.
    if (bytes.size() > kMaxDocumentBytes) {
        if (why)
            why->clear();
        return WriteStatus::TooLarge;
    }
    QString reason;
    const bool written = ini::writeFileAtomic(path, bytes, &reason);
    if (why)
        *why = reason;
    return written ? WriteStatus::Written : WriteStatus::Failed;
}

QChar correlationLetter(CorrelationState state)
{
    // None falls through to "D", and correlationOfCode reads "D" back as None, like any letter
    // other than B and Y.
    switch (state) {
    case CorrelationState::Positive: return u'B';
    case CorrelationState::Negative: return u'Y';
    case CorrelationState::None: break;
    }
    return u'D';
}

}  // namespace DocumentCodec
