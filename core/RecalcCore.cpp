/*
 * Runs one recalculation of the matrix over a copy of the grid's cell texts and returns what
 * changed as an ordered list of effects for the caller to apply. computeRecalculation builds a
 * Run, which copies the company names, takes the relation column sums, then checks five input
 * regions in a fixed order and stops at the first bad cell with a message and the restored text.
 * Only a run that passes every check computes the weights, the indices, the figures and the charts
 * and sets completed. Each write lands both in the working copy, where later steps read it back as
 * text, and in the effect list.
 */
#include "core/RecalcCore.h"
#include "core/UiTexts.h"

#include <algorithm>
#include <cmath>
#include "core/MatrixLayout.h"
#include "core/NumberText.h"

QString joinedEvaluationCaption(const QString& first, const QString& second, Language language)
{
    // English joins the two caption parts with a space; Chinese joins them directly.
    return language == Language::English ? first + u' ' + second : first + second;
}

QString RecalcInput::cell(int r, int c) const
{
    if (r < 0 || c < 0 || r >= rowCount || c >= columnCount)
        return {};
    // Cells are stored row by row; a vector shorter than rowCount × columnCount reads as empty
    // past its end.
    const qsizetype i = qsizetype(r) * columnCount + c;
    return i < cells.size() ? cells[i] : QString();
}

namespace {

constexpr Colorref kWhite = 0xFFFFFF;
constexpr Colorref kBlack = 0x000000;
constexpr int kErrorStyle = 16;

// Region indexes kMessages, so the two must keep the same order.
enum Region { Relationships, Importance, SalesPoint, Ratings, Directions };

// By Region.
const BilingualText* const kMessages[] = {&Texts::inputRelationship, &Texts::inputImportance, &Texts::inputSalesPoint,
                                          &Texts::inputRating, &Texts::inputDirection};

bool isZero(double v)
{
    return std::fabs(v) <= kValueTolerance;
}

bool isRatingText(const QString& t)
{
    return t.isEmpty() || (t.size() == 1 && t[0] >= u'1' && t[0] <= u'5');
}

bool isDirectionText(const QString& t)
{
    return t.isEmpty() || t == u"+" || t == u"-";
}

float toFloat(double v)
{
    return addToSum(0.0f, v);
}

class Run {
public:
    // The counts are clamped to the sheet limits and any nonzero K becomes 1, so the layout's
    // index rules hold for any input.
    explicit Run(const RecalcInput& in)
        : in_(in)
        , m_{std::clamp(in.nC, 0, kMaxCustomerCount), std::clamp(in.nT, 0, kMaxTechnicalCount), in.K == 0 ? 0 : 1}
        , nC_(m_.nC)
        , nT_(m_.nT)
        , K_(m_.K)
        , slots_(m_.slotCount())
        , rows_(std::max(in.rowCount, 0))
        , columns_(std::max(in.columnCount, 0))
        , cells_(in.cells)
    {
        // Resizing to rows × columns pads with empty texts or drops extras, so at() can index
        // without checking the vector's size.
        cells_.resize(qsizetype(rows_) * columns_);
        // Captions are indexed by header label number, up to label 31.
        for (int i = 0; i < 32; ++i)
            captions_[i] = in.labelCaptions[i];
        result_.effects.reserve(40 + nC_ * nT_ + 8 * nC_ + 2 * nT_);
    }

    RecalcResult run()
    {
        // This effect comes first in every result, also in one that fails validation.
        add(RecalcEffect::CloseCompareWindow);
        copyCompanyNames();
        fillColumnSums();
        // The || chain runs the checks in this order and stops at the first one that fails; the
        // effects already added, such as cell colours and column sums, stay in the result.
        if (!validateRelationships() || !validateImportanceAndSalesPoints() || !validateRatings()
            || !validateDirections() || !validateEvaluations())
            return std::move(result_);
        computeCustomerWeights();
        computeTechnicalWeights();
        computeIndices();
        setFigures();
        setCharts();
        result_.completed = true;
        return std::move(result_);
    }

private:
    int technicalColumn(int k) const { return m_.technicalColumn(k); }
    int customerRow(int j) const { return m_.customerRow(j); }
    int ratingColumn(int e) const { return m_.competitorRatingColumn(e); }
    int evaluationRow(int e) const { return m_.evaluationRow(e); }

    bool inside(int r, int c) const { return r >= 0 && c >= 0 && r < rows_ && c < columns_; }

    const QString& at(int r, int c) const
    {
        // Cells outside the grid read as empty, and so as the number 0.
        static const QString empty;
        return inside(r, c) ? cells_[qsizetype(r) * columns_ + c] : empty;
    }

    double number(int r, int c) const { return toNumber(at(r, c)); }

    RecalcEffect& add(RecalcEffect::Kind kind)
    {
        RecalcEffect& e = result_.effects.emplace_back();
        e.kind = kind;
        return e;
    }

    void setText(int r, int c, const QString& text)
    {
        // A write outside the grid is dropped and leaves no effect.
        if (!inside(r, c))
            return;
        cells_[qsizetype(r) * columns_ + c] = text;
        RecalcEffect& e = add(RecalcEffect::SetCellText);
        e.row = r;
        e.column = c;
        e.text = text;
    }

    // Reports the bad cell and gives it back the text it had before the edit.
    bool fail(Region region, int r, int c)
    {
        RecalcEffect& e = add(RecalcEffect::ShowMessage);
        e.text = kMessages[region]->text(in_.language);
        e.title = Texts::titleInfo.text(in_.language);
        e.style = kErrorStyle;
        // The restored text also goes into the working copy, so a step that runs on after a
        // failure reads the old text.
        setText(r, c, in_.cellTextBeforeEdit);
        return false;
    }

    void copyCompanyNames()
    {
        // For e = 1 .. 3 - K the name moves one way: from header label 21 + e into column 0 of
        // evaluation row e, or from that cell into the label with a SetLabelCaption effect.
        for (int e = 1; e <= m_.companyCount(); ++e) {
            const int label = m_.companyLabel(e);
            if (in_.companyNamesFromHeaders) {
                setText(m_.companyNameRow(e), kRequirementTextColumn, captions_[label]);
            } else {
                captions_[label] = at(m_.companyNameRow(e), kRequirementTextColumn);
                RecalcEffect& effect = add(RecalcEffect::SetLabelCaption);
                effect.label = label;
                effect.text = captions_[label];
            }
        }
    }

    // Taken before validation, so a run that fails later still leaves them.
    void fillColumnSums()
    {
        sums_.resize(nT_);
        for (int k = 1; k <= nT_; ++k) {
            float sum = 0;
            // The sums read the raw cells before they are checked, so text that is no number adds
            // 0. Example: 9, 3 and 1 in one column give 13.
            for (int j = 1; j <= nC_; ++j)
                sum = addToSum(sum, number(customerRow(j), technicalColumn(k)));
            sums_[k - 1] = truncToInt(sum);
        }
        add(RecalcEffect::SetRelationSums).sums = sums_;
    }

    bool validateRelationships()
    {
        for (int j = 1; j <= nC_; ++j) {
            for (int k = 1; k <= nT_; ++k) {
                const int r = customerRow(j), c = technicalColumn(k);
                const QString& t = at(r, c);
                Colorref background, textColor;
                // Only the exact texts "9", "3" and "1" are accepted; "9.0" or " 9" fails. Each
                // accepted relation gets one colour for both background and text.
                if (t.isEmpty()) {
                    background = kWhite;
                    textColor = kBlack;
                } else if (t == u"9") {
                    background = textColor = kStrongRelationColor;
                } else if (t == u"3") {
                    background = textColor = kModerateRelationColor;
                } else if (t == u"1") {
                    background = textColor = kWeakRelationColor;
                } else {
                    return fail(Relationships, r, c);
                }
                // Cells outside the grid pass the check because they read as empty, but get no
                // colour effect.
                if (!inside(r, c))
                    continue;
                RecalcEffect& e = add(RecalcEffect::SetCellColors);
                e.row = r;
                e.column = c;
                e.background = background;
                e.textColor = textColor;
            }
        }
        return true;
    }

    bool validateImportanceAndSalesPoints()
    {
        for (int j = 1; j <= nC_; ++j) {
            const int r = customerRow(j);
            const QString importance = at(r, kImportanceColumn);
            if (!importance.isEmpty()) {
                const double v = toNumber(importance);
                const int first = charCodeAt(importance);
                // Accepts values from 0 to 10 within the tolerance whose text starts with an ASCII
                // digit and is not exactly "0": "-1", ".5" and " 5" fail at the first character.
                // An accepted value is rewritten with one decimal, "7" as "7.0".
                if (v < -kValueTolerance || v - 10 > kValueTolerance || importance == u"0" || first < '0' || first > '9')
                    return fail(Importance, r, kImportanceColumn);
                setText(r, kImportanceColumn, formatNumber(v, 1));
            }
            // A bad sales point does not end the run.
            const int c = m_.salesPointColumn();
            const QString salesPoint = at(r, c);
            const double v = toNumber(salesPoint);
            // A sales point is accepted when it reads as 1 or is exactly "1.2" or "1.5", and is
            // rewritten as "1.0", "1.2" or "1.5". An empty cell reads 0 and so raises the message
            // for its row.
            if (std::fabs(v - 1) <= kValueTolerance || salesPoint == u"1.2" || salesPoint == u"1.5")
                setText(r, c, formatNumber(v, 1));
            else
                fail(SalesPoint, r, c);
        }
        return true;
    }

    bool validateRatings()
    {
        // Each customer row has one rating per slot 1 .. 4 - K, and each must be empty or a single
        // digit from 1 to 5.
        for (int j = 1; j <= nC_; ++j)
            for (int e = 1; e <= slots_; ++e)
                if (!isRatingText(at(customerRow(j), ratingColumn(e))))
                    return fail(Ratings, customerRow(j), ratingColumn(e));
        return true;
    }

    bool validateDirections()
    {
        for (int k = 1; k <= nT_; ++k)
            if (!isDirectionText(at(kDirectionRow, technicalColumn(k))))
                return fail(Directions, kDirectionRow, technicalColumn(k));
        return true;
    }

    bool validateEvaluations()
    {
        // The evaluation rows follow the same rule and report the same message as the ratings.
        for (int e = 1; e <= slots_; ++e)
            for (int k = 1; k <= nT_; ++k)
                if (!isRatingText(at(evaluationRow(e), technicalColumn(k))))
                    return fail(Ratings, evaluationRow(e), technicalColumn(k));
        return true;
    }

    void computeCustomerWeights()
    {
        for (int j = 1; j <= nC_; ++j) {
            const int r = customerRow(j);
            const double own = number(r, m_.ownRatingColumn());
            const double target = number(r, m_.customerTargetColumn());
            if (!isZero(own) && !isZero(target)) {
                // Example: own 3 and target 4 give the ratio "1.333"; with importance 5.0 and
                // sales point 1.2 the weight is 5 × 1.333 × 1.2 = 7.998, written "8.0".
                setText(r, m_.improvementRatioColumn(), formatNumber(roundNumber(target / own, 3), 3));
                // The weight uses the ratio as written, with three decimals.
                const double weight = number(r, kImportanceColumn) * number(r, m_.improvementRatioColumn()) * number(r, m_.salesPointColumn());
                setText(r, m_.absoluteWeightColumn(), formatNumber(roundNumber(weight, 3), 1));
            } else {
                // A zero own rating or target writes the ratio 1.000 and the weight 0.
                setText(r, m_.improvementRatioColumn(), QStringLiteral("1.000"));
                setText(r, m_.absoluteWeightColumn(), QStringLiteral("0.0"));
            }
        }

        float total = 0;
        // The total adds the weights as written with one decimal, in float.
        for (int j = 1; j <= nC_; ++j)
            total = addToSum(total, number(customerRow(j), m_.absoluteWeightColumn()));
        for (int j = 1; j <= nC_; ++j) {
            const int r = customerRow(j);
            // A row counts only with a nonzero own rating, a nonzero importance and a nonzero
            // total. Example: weights 8.0 and 2.0 give 0.800 and 0.200.
            const bool counts = !isZero(number(r, m_.ownRatingColumn())) && !isZero(number(r, kImportanceColumn)) && !isZero(total);
            setText(r, m_.relativeWeightColumn(),
                    counts ? formatNumber(roundNumber(number(r, m_.absoluteWeightColumn()) / total, 3), 3) : QStringLiteral("0.000"));
        }
    }

    void computeTechnicalWeights()
    {
        for (int k = 1; k <= nT_; ++k) {
            float weight = 0;
            // Example: importance 5.0 with relation 9 and importance 3.0 with relation 3 give 45 +
            // 9, written "54.0".
            for (int j = 1; j <= nC_; ++j)
                weight = addToSum(weight, number(customerRow(j), kImportanceColumn) * number(customerRow(j), technicalColumn(k)));
            setText(m_.technicalAbsoluteWeightRow(), technicalColumn(k), formatNumber(weight, 1));
        }
        float total = 0;
        for (int k = 1; k <= nT_; ++k)
            total = addToSum(total, number(m_.technicalAbsoluteWeightRow(), technicalColumn(k)));
        for (int k = 1; k <= nT_; ++k) {
            const double weight = number(m_.technicalAbsoluteWeightRow(), technicalColumn(k));
            // The relative weights divide the written absolute weights by their total; a zero
            // total writes 0.000 in every column.
            setText(m_.technicalRelativeWeightRow(), technicalColumn(k),
                    isZero(total) ? QStringLiteral("0.000") : formatNumber(roundNumber(weight / total, 3), 3));
        }
    }

    void computeIndices()
    {
        qint64 sumTotal = 0; // wider than the entries, which saturate
        for (int s : sums_)
            sumTotal += s;
        float importanceTotal = 0;
        for (int j = 1; j <= nC_; ++j)
            importanceTotal = addToSum(importanceTotal, number(customerRow(j), kImportanceColumn));

        // Per slot e, satisfaction sums importance × rating over the customer rows and evaluation
        // sums evaluation × column sum over the technical columns; entries above slot 4 - K stay
        // zero.
        float satisfaction[4] = {}, evaluation[4] = {};
        for (int e = 1; e <= slots_; ++e) {
            for (int j = 1; j <= nC_; ++j)
                satisfaction[e - 1] = addToSum(satisfaction[e - 1],
                                               number(customerRow(j), kImportanceColumn) * number(customerRow(j), ratingColumn(e)));
            for (int k = 1; k <= nT_; ++k)
                evaluation[e - 1] = addToSum(evaluation[e - 1], number(evaluationRow(e), technicalColumn(k)) * sums_[k - 1]);
        }
        for (int e = 1; e <= slots_; ++e) {
            // The satisfaction index divides by 5 and by the importance total: importance 5 with
            // rating 4 and importance 3 with rating 2 give (20 + 6) / 5 / 8 = 0.650. It goes into
            // the absolute weight row under rating column e.
            setText(m_.technicalAbsoluteWeightRow(), ratingColumn(e),
                    isZero(importanceTotal) ? QStringLiteral("0.000")
                                            : formatNumber(roundNumber(satisfaction[e - 1] / 5.0 / importanceTotal, 3), 3));
            // The evaluation index divides by 5 and by the total of all column sums, and is
            // written into evaluation row e.
            setText(evaluationRow(e), m_.evaluationIndexColumn(),
                    sumTotal == 0 ? QStringLiteral("0.000")
                                  : formatNumber(roundNumber(evaluation[e - 1] / 5.0 / double(sumTotal), 3), 3));
        }
    }

    // Both read back the written three-decimal text, so the figures use the rounded indices.
    double satisfactionIndex(int e) const { return number(m_.technicalAbsoluteWeightRow(), ratingColumn(e)); }
    double evaluationIndex(int e) const { return number(evaluationRow(e), m_.evaluationIndexColumn()); }

    void setFigures()
    {
        ComparisonFigures f;
        // The own product is slot 3 - K and the target slot 4 - K: with one competitor, own is 2
        // and target 3, and the B figures are not set.
        const int own = m_.companyCount(), target = m_.slotCount();
        f.customerA = toFloat(satisfactionIndex(1) * 100);
        f.customerOwn = toFloat(satisfactionIndex(own) * 100);
        f.customerTarget = toFloat(satisfactionIndex(target) * 100);
        f.technicalA = toFloat(evaluationIndex(1) * 100);
        f.technicalOwn = toFloat(evaluationIndex(own) * 100);
        f.technicalTarget = toFloat(evaluationIndex(target) * 100);
        if (K_ == 0) {
            f.customerB = toFloat(satisfactionIndex(2) * 100);
            f.technicalB = toFloat(evaluationIndex(2) * 100);
        }
        RecalcEffect& e = add(RecalcEffect::SetFigures);
        e.figures = f;
        e.twoCompetitors = K_ == 0;
    }

    void setCharts()
    {
        // Both charts take the company names from the evaluation rows; the
        // customer chart's last category is the customer target.
        RecalcEffect& customer = add(RecalcEffect::SetChart);
        customer.chart = 0;
        customer.text = at(m_.satisfactionCaptionRow(), m_.satisfactionCaptionColumn());
        customer.categoryLabels.reserve(slots_);
        customer.categoryValues.reserve(slots_);
        // The customer chart has one category per company, named from column 0 of its evaluation
        // row, and a last category named by header label 25 for the customer target.
        for (int i = 0; i < slots_ - 1; ++i) {
            customer.categoryLabels << at(m_.companyNameRow(i + 1), kRequirementTextColumn);
            customer.categoryValues << satisfactionIndex(i + 1);
        }
        customer.categoryLabels << captions_[kCustomerTargetLabel];
        customer.categoryValues << satisfactionIndex(slots_);
        customer.visible = in_.showCharts;

        RecalcEffect& technical = add(RecalcEffect::SetChart);
        technical.chart = 1;
        technical.text = joinedEvaluationCaption(captions_[kEvaluationCaptionLabel1], captions_[kEvaluationCaptionLabel2], in_.language);
        technical.categoryLabels.reserve(slots_);
        technical.categoryValues.reserve(slots_);
        // The technical chart takes all slots_ names from column 0, the target row's included.
        for (int i = 0; i < slots_; ++i) {
            technical.categoryLabels << at(m_.companyNameRow(i + 1), kRequirementTextColumn);
            technical.categoryValues << evaluationIndex(i + 1);
        }
        technical.visible = in_.showCharts;
    }

    const RecalcInput& in_;
    const MatrixLayout m_;
    const int nC_, nT_, K_, slots_, rows_, columns_;
    QVector<QString> cells_;
    QString captions_[32];
    QVector<int> sums_;
    RecalcResult result_;
};

} // namespace

RecalcResult computeRecalculation(const RecalcInput& in)
{
    // The Run holds a reference to in and lives only for this call.
    return Run(in).run();
}
