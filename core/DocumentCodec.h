#pragma once
// The ".zmt" document file: INI text in GB18030 with CR LF line ends. This is
// the one place that knows its sections, its keys, the escape of line breaks
// and the size bound; every reader and writer of a document goes through it.
#include "core/Ini.h"
#include "core/MatrixLayout.h"
#include <QChar>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

// What one pair of technical requirements is marked with.
enum class CorrelationState { None, Positive, Negative };

namespace DocumentCodec {

// The largest document file, counted in the bytes written (GB18030). A real
// document is a few kilobytes; the bound keeps a stray huge file out of
// memory. Every reader and every writer holds to this one figure, so nothing
// the program saves is refused when it is opened again.
inline constexpr qint64 kMaxDocumentBytes = qint64(8) << 20;

// Customer requirement j: its row of the sheet.
struct CustomerRequirement {
    QString text, importance;
    QString ratingA, ratingB, ownRating, target;  // ratingB only with two competitors
    QString salesPoint;
    QStringList relationships;  // technical requirement k at k - 1
};

// Technical requirement k: its direction and its evaluation column.
struct TechnicalRequirement {
    QString direction;
    QString evaluationA, evaluationB, ownEvaluation, designTarget;  // evaluationB only with two competitors
};

// A whole document as values. Texts are as the sheet shows them: line breaks
// are CR LF, never the file's escape.
struct Document {
    int customerCount = kDefaultCustomerCount, technicalCount = kDefaultTechnicalCount;
    int singleCompetitor = 0;  // 1 with one competitor, 0 with two
    // The roof height is read within its range; the row height as stated,
    // since what fits depends on the window.
    int rowHeight = kDefaultRowHeight, roofHeight = kDefaultRoofHeight;
    std::array<bool, 3> markModes{};  // the Positive, Negative and Clear boxes
    QString headerCornerCell;         // written, never read back
    QString technicalCorner, customerCorner;
    // All twenty names are written, whatever the count; only those within it are read.
    std::array<QString, kMaxTechnicalCount> technicalNames;
    QVector<CustomerRequirement> customers;    // customerCount of them
    QVector<TechnicalRequirement> technicals;  // technicalCount of them
    QString companyA, companyB, ownCompany;    // the header labels' captions
    QString evaluationNameA, evaluationNameB, ownEvaluationName;  // column 0 of the evaluation rows
    QVector<CorrelationState> roof;  // roof cell m at m - 1, roofCellCount(technicalCount) of them
    QString description;
    QString memo;  // written only on its own (Content::Memo)
    // The file as read, line for line. A write changes only its own keys in
    // it, so what the program does not own (the memo, the surplus keys of a
    // larger document, foreign sections and lines) stays byte for byte.
    ini::IniFile source;

    // An empty document of these counts: every requirement there, every text empty.
    static Document ofSize(int customers, int technicals, int singleCompetitor);
};

// The counts as a file states them: an empty or missing value gives the
// default, any other its number truncated (0 included).
struct Counts {
    int customers = kDefaultCustomerCount, technicals = kDefaultTechnicalCount, singleCompetitor = 0;
    bool operator==(const Counts&) const = default;
};

enum class Status {
    Read,
    Missing,     // no file: the document is the defaults
    Folder,      // a folder has the name
    NotAFile,    // something else that is not a regular file (a FIFO, a device)
    TooLarge,    // past kMaxDocumentBytes
    Unreadable,
    BadCounts,   // counts the sheet cannot hold
};

struct Reading {
    Status status = Status::Read;
    Counts stated;
    // Complete when read. With BadCounts only what does not depend on the
    // counts (modes, corner captions, description, memo) is filled; after a
    // failure to read the file it is the defaults.
    Document document;
};

// The file at path, bounded; Folder, NotAFile, TooLarge and Unreadable leave
// source empty. The writers start from this: what they do not write stays.
Status load(const QString& path, ini::IniFile* source);

// The document a file holds. A stated count of 0 is the default, and only the
// keys within the counts are read. A missing value reads as an empty text, a
// sales point that reads as 0 as "1.0", a mode box as checked only by the
// true text, a roof code by its last character alone.
Reading read(const QString& path);
// The texts of the file at path that do not depend on its counts (the corner
// captions, the description, the memo) as read() gives them, without reading
// the rest of it, which keeps its defaults.
Document readTexts(const QString& path);
Reading parse(const QByteArray& bytes);
Reading parse(ini::IniFile source);

// What a write puts into the file. The sheet is everything but the memo,
// which is written on its own so that it stays with the file it was saved into.
enum class Content { Sheet, Memo };

// The document's source with the document's keys of that content written
// into it in their order: a value is replaced in place, a new key goes at the
// end of its section, a new section at the end of the file.
QByteArray encode(const Document& document, Content content);

enum class WriteStatus { Written, TooLarge, Failed };
// encode, then replace the file at path at once. TooLarge when the bytes
// would pass the bound; Failed with the system's reason in why. Either way
// the old file stays as it was.
WriteStatus write(const QString& path, const Document& document, Content content, QString* why = nullptr);

// The letter of a stored roof code: "B", "Y" or "D".
QChar correlationLetter(CorrelationState state);

}  // namespace DocumentCodec
