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
const QString kTechnicalCountKey = QStringLiteral("Qtyt");
const QString kCustomerCountKey = QStringLiteral("Qtyc");
const QString kCompetitorKey = QStringLiteral("Qtyo");
const QString kRowHeightKey = QStringLiteral("Hg");
const QString kRoofHeightKey = QStringLiteral("Rh");
const QString kCompanyAKey = QStringLiteral("CCA");
const QString kCompanyBKey = QStringLiteral("CCB");
const QString kOwnCompanyKey = QStringLiteral("CS");
const QString kEvaluationNameAKey = QStringLiteral("TCA");
const QString kEvaluationNameBKey = QStringLiteral("TCB");
const QString kOwnEvaluationNameKey = QStringLiteral("TS");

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

QString relationshipKey(int j, int k)
{
    return QLatin1Char('C') + QString::number(j) + QLatin1Char('T') + QString::number(k);
}

// A lone CR or LF would split the INI line (or be lost), so each one is a
// line break of its own.
QString encodeLineBreaks(QString text)
{
    return text.replace(QLatin1String("\r\n"), kLineBreakEscape)
        .replace(u'\r', kLineBreakEscape)
        .replace(u'\n', kLineBreakEscape);
}

QString decodeLineBreaks(QString text)
{
    return text.replace(kLineBreakEscape, QLatin1String("\r\n"));
}

// Only the last character of a code counts, case-sensitively.
CorrelationState correlationOfCode(const QString& code)
{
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
    return text.isEmpty() ? fallback : truncToInt(toNumber(text));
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

int storedHeight(const ini::IniFile& file, const QString& k, int fallback)
{
    const QString text = file.value(kCountsSection, k);
    return startsWithNumber(text) ? truncToInt(toNumber(text)) : fallback;
}

bool fits(const Counts& c)
{
    return c.technicals >= kMinTechnicalCount && c.technicals <= kMaxTechnicalCount
           && c.customers >= kMinCustomerCount && c.customers <= kMaxCustomerCount
           && (c.singleCompetitor == 0 || c.singleCompetitor == 1);
}

// Values the document's lists do not hold are written as empty.
template <class T> const T& entry(const QList<T>& v, int i)
{
    static const T empty;
    return i >= 0 && i < v.size() ? v[i] : empty;
}

void writeSheet(const Document& d, ini::IniFile& file)
{
    const int nC = d.customerCount, nT = d.technicalCount;
    const bool one = d.singleCompetitor == 1;
    const QString& S = kMainSection;
    auto set = [&](const QString& k, const QString& v) { file.setValue(S, k, v); };
    auto ifTwo = [&](const QString& v) { return one ? QString() : v; };

    for (int i = 0; i < 3; ++i)
        set(key("cor", i + 1), d.markModes[size_t(i)] ? kTrueText : kFalseText);
    file.setValue(kTableSection, kContentKey, QChar(kCornerCellPrefix) + encodeLineBreaks(d.headerCornerCell));
    file.setValue(kTableSection, kTechnicalCornerKey, encodeLineBreaks(d.technicalCorner));
    file.setValue(kTableSection, kCustomerCornerKey, encodeLineBreaks(d.customerCorner));
    file.setValue(kCountsSection, kTechnicalCountKey, QString::number(nT));
    file.setValue(kCountsSection, kCustomerCountKey, QString::number(nC));
    file.setValue(kCountsSection, kCompetitorKey, QString::number(d.singleCompetitor));
    file.setValue(kCountsSection, kRowHeightKey, QString::number(d.rowHeight));
    file.setValue(kCountsSection, kRoofHeightKey, QString::number(d.roofHeight));
    for (int k = 1; k <= nT; ++k)
        set(key("DI", k), entry(d.technicals, k - 1).direction);
    for (int k = 1; k <= kMaxTechnicalCount; ++k)
        set(key("T", k), d.technicalNames[size_t(k - 1)]);
    for (int j = 1; j <= nC; ++j) {
        const CustomerRequirement& c = entry(d.customers, j - 1);
        set(key("C", j), c.text);
        set(key("CI", j), c.importance);
        set(key("CCA", j), c.ratingA);
        set(key("CCB", j), ifTwo(c.ratingB));
        set(key("CS", j), c.ownRating);
        set(key("CT", j), c.target);
        set(key("SP", j), c.salesPoint);
        for (int k = 1; k <= nT; ++k)
            set(relationshipKey(j, k), entry(c.relationships, k - 1));
    }
    set(kCompanyAKey, d.companyA);
    set(kCompanyBKey, ifTwo(d.companyB));
    set(kOwnCompanyKey, d.ownCompany);
    set(kEvaluationNameAKey, d.evaluationNameA);
    set(kEvaluationNameBKey, ifTwo(d.evaluationNameB));
    set(kOwnEvaluationNameKey, d.ownEvaluationName);
    for (int k = 1; k <= nT; ++k) {
        const TechnicalRequirement& t = entry(d.technicals, k - 1);
        set(key("TCA", k), t.evaluationA);
        set(key("TCB", k), ifTwo(t.evaluationB));
        set(key("TS", k), t.ownEvaluation);
        set(key("IT", k), t.designTarget);
    }
    for (int m = 1; m <= roofCellCount(nT); ++m) {
        const CorrelationState s = m <= d.roof.size() ? d.roof[m - 1] : CorrelationState::None;
        set(key("CORR", m), QString::number(roofCellTag(m)) + correlationLetter(s));
    }
    file.setValue(kTitleSection, kContentKey, encodeLineBreaks(d.description));
}

}  // namespace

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

Reading read(const QString& path)
{
    ini::IniFile source;
    const Status loaded = load(path, &source);
    Reading r = parse(std::move(source));
    if (loaded != Status::Read)
        r.status = loaded;
    return r;
}

Reading parse(const QByteArray& bytes)
{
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
    const ini::IniFile& file = source;
    r.stated = {statedCount(file, kCustomerCountKey, kDefaultCustomerCount),
                statedCount(file, kTechnicalCountKey, kDefaultTechnicalCount),
                statedCount(file, kCompetitorKey, 0)};
    const Counts counts{r.stated.customers == 0 ? kDefaultCustomerCount : r.stated.customers,
                        r.stated.technicals == 0 ? kDefaultTechnicalCount : r.stated.technicals,
                        r.stated.singleCompetitor};
    const bool counted = fits(counts);
    Document& d = r.document;
    if (counted)
        d = Document::ofSize(counts.customers, counts.technicals, counts.singleCompetitor);
    else
        r.status = Status::BadCounts;

    const QString& S = kMainSection;
    auto value = [&](const QString& k) { return file.value(S, k); };

    d.rowHeight = storedHeight(file, kRowHeightKey, kDefaultRowHeight);
    d.roofHeight = std::clamp(storedHeight(file, kRoofHeightKey, kDefaultRoofHeight), kMinRoofHeight, kMaxRoofHeight);
    for (int i = 0; i < 3; ++i)
        d.markModes[size_t(i)] = value(key("cor", i + 1)) == kTrueText;
    d.technicalCorner = decodeLineBreaks(file.value(kTableSection, kTechnicalCornerKey));
    d.customerCorner = decodeLineBreaks(file.value(kTableSection, kCustomerCornerKey));
    d.description = decodeLineBreaks(file.value(kTitleSection, kContentKey));
    d.memo = decodeLineBreaks(file.value(kMemoSection, kContentKey));

    if (counted) {
        const int nC = counts.customers, nT = counts.technicals;
        const bool two = counts.singleCompetitor == 0;
        for (int k = 1; k <= nT; ++k) {
            d.technicals[k - 1].direction = value(key("DI", k));
            d.technicalNames[size_t(k - 1)] = value(key("T", k));
        }
        for (int j = 1; j <= nC; ++j) {
            CustomerRequirement& c = d.customers[j - 1];
            c.text = value(key("C", j));
            c.importance = value(key("CI", j));
            c.ratingA = value(key("CCA", j));
            if (two)
                c.ratingB = value(key("CCB", j));
            c.ownRating = value(key("CS", j));
            c.target = value(key("CT", j));
            const QString sales = value(key("SP", j));
            c.salesPoint = std::abs(toNumber(sales)) > kValueTolerance ? sales : kDefaultSalesPoint;
            for (int k = 1; k <= nT; ++k)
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
        for (int k = 1; k <= nT; ++k) {
            TechnicalRequirement& t = d.technicals[k - 1];
            t.evaluationA = value(key("TCA", k));
            if (two)
                t.evaluationB = value(key("TCB", k));
            t.ownEvaluation = value(key("TS", k));
            t.designTarget = value(key("IT", k));
        }
        for (int m = 1; m <= d.roof.size(); ++m)
            d.roof[m - 1] = correlationOfCode(value(key("CORR", m)));
    }
    d.source = std::move(source);
    return r;
}

QByteArray encode(const Document& document, Content content)
{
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
    switch (state) {
    case CorrelationState::Positive: return u'B';
    case CorrelationState::Negative: return u'Y';
    case CorrelationState::None: break;
    }
    return u'D';
}

}  // namespace DocumentCodec
