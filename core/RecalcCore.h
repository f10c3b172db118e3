#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include "core/Colorref.h"
#include "core/Language.h"
#include "core/MatrixLayout.h"

// The validation and recalculation of the matrix without any window: the UI
// thread takes a snapshot of the grid texts and the header captions, the core
// (safe on a worker thread) works out the ordered list of effects of the run,
// and the UI thread applies them in order, showing each message at its place.

struct RecalcInput {
    int nC = 15, nT = 20, K = 0;          // counts; rows = nC+13-K, columns = nT+15-K
    int rowCount = 0, columnCount = 0;
    QVector<QString> cells;               // rowCount*columnCount texts, row-major
    QString labelCaptions[kHeaderLabelCount + 1];  // header label captions, index 1..31 (0 unused)
    bool companyNamesFromHeaders = true;
    Language language = Language::Chinese;  // of the interface
    bool showCharts = true;               // View > Display chart checked
    QString cellTextBeforeEdit;
    QString cell(int r, int c) const;     // "" outside
};

// The two evaluation caption labels as one text (the technical chart's title
// and the caption's tip): a space between them in English.
QString joinedEvaluationCaption(const QString& first, const QString& second, Language language);

// Indices times 100 of the compared parties, as the comparison window reads them.
struct ComparisonFigures {
    float customerA = 0, customerB = 0, customerOwn = 0, customerTarget = 0,
          technicalA = 0, technicalB = 0, technicalOwn = 0, technicalTarget = 0;
};

struct RecalcEffect {
    enum Kind { CloseCompareWindow, SetCellText, SetCellColors, SetLabelCaption, ShowMessage, SetRelationSums, SetFigures, SetChart };
    Kind kind;
    int row = 0, column = 0;              // SetCellText, SetCellColors
    int label = 0;                        // SetLabelCaption
    QString text;                         // cell text, caption, message text, chart title
    QString title; int style = 0;         // ShowMessage: title and MessageStyle (16 = Error)
    Colorref background = 0, textColor = 0; // SetCellColors
    QVector<int> sums;                    // SetRelationSums (nT entries)
    ComparisonFigures figures; bool twoCompetitors = true; // SetFigures: with one competitor the B fields must not be applied
    int chart = 0;                        // SetChart: 0 customer chart, 1 technical chart
    QStringList categoryLabels; QVector<double> categoryValues; bool visible = true;
};

struct RecalcResult { QVector<RecalcEffect> effects; bool completed = false; /* true when it got through validation */ };

// Pure: reads only its input. A damaged document cannot crash a run: any K
// other than 0 counts as one competitor, negative counts as 0, reads outside
// the snapshot give "" and writes outside it are dropped.
RecalcResult computeRecalculation(const RecalcInput& in);
