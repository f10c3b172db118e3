#include "analysis/CompareWindow.h"
#include "app/MainWindow.h"
#include "core/Ini.h"
#include "core/UiTexts.h"
#include "documents/FileCommands.h"
#include "form/SheetState.h"
#include "platform/BarChart.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QChartView>
#include <QFile>
#include <QGraphicsTextItem>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <sys/resource.h>

namespace {
// Peak resident memory of this process so far, in megabytes.
long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Holds the address space to what the process has plus a margin, so that a
// runaway allocation fails at once instead of taking the machine's memory.
class AddressSpaceBound {
public:
    explicit AddressSpaceBound(long long marginBytes)
    {
        getrlimit(RLIMIT_AS, &m_old);
        QFile statm("/proc/self/statm");
        long long pages = 0;
        if (statm.open(QIODevice::ReadOnly))
            pages = statm.readAll().split(' ').value(0).toLongLong();
        rlimit bound = m_old;
        bound.rlim_cur = rlim_t(pages * 4096 + marginBytes);
        if (m_old.rlim_max == RLIM_INFINITY || bound.rlim_cur < m_old.rlim_max)
            setrlimit(RLIMIT_AS, &bound);
    }
    ~AddressSpaceBound() { setrlimit(RLIMIT_AS, &m_old); }

private:
    rlimit m_old{};
};

// A text as the chart draws it, in the chart widget's coordinates.
struct DrawnText {
    QString text;
    QRect rect;
    QFont font;
};

// Every text a chart draws now: its title, axis labels, value labels and legend.
QVector<DrawnText> drawnTexts(QWidget* chart)
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    chart->grab();
    QVector<DrawnText> texts;
    auto* view = chart->findChild<QChartView*>();
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* t = dynamic_cast<QGraphicsTextItem*>(item);
        if (t && t->isVisible() && !t->toPlainText().trimmed().isEmpty())
            texts.push_back({t->toPlainText(), view->mapFromScene(t->sceneBoundingRect()).boundingRect(), t->font()});
    }
    return texts;
}

// The plot area and the drawn texts left of it (the value axis) and under it (the category axis).
struct DrawnAxes {
    QRect plot;
    QVector<DrawnText> values, categories;
};

DrawnAxes drawnAxes(QWidget* chart)
{
    DrawnAxes axes;
    const QVector<DrawnText> texts = drawnTexts(chart);
    auto* view = chart->findChild<QChartView*>();
    axes.plot = view->mapFromScene(view->chart()->plotArea()).boundingRect();
    for (const DrawnText& t : texts) {
        if (t.rect.right() <= axes.plot.left() + 1)
            axes.values << t;
        else if (t.rect.top() >= axes.plot.bottom() - 1 && t.rect.bottom() <= axes.plot.bottom() + 2 * t.rect.height())
            axes.categories << t;
    }
    std::sort(axes.categories.begin(), axes.categories.end(),
              [](const DrawnText& a, const DrawnText& b) { return a.rect.x() < b.rect.x(); });
    return axes;
}

bool shortened(const QString& text)
{
    return text.endsWith(QStringLiteral("...")) || text.endsWith(QChar(0x2026));
}

void writeAll(const QString& path, const QString& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini::encodeAnsi(text));
}
}  // namespace

// The chart axes and the company names a user gives: every category shows,
// whatever the names are.
class TestChartLabels : public QObject {
    Q_OBJECT
private slots:
    // The axis drops a null or repeated category text; empty and equal names
    // must still give one category each, shown as the name or as nothing.
    void everyCategoryShowsWithEmptyOrEqualNames()
    {
        LineChart chart;
        chart.resize(400, 80);
        chart.show();
        const QStringList names{QString(), QString(""), QStringLiteral("A"), QStringLiteral("A")};
        chart.setCategoryCount(names.size());
        for (int i = 0; i < names.size(); ++i) {
            chart.setCurrentCategory(i);
            chart.setCategoryLabel(names[i]);
            chart.setCategoryValue(i * 0.25);
        }
        chart.refresh();
        const QStringList shown = chart.shownCategories();
        QCOMPARE(shown.size(), 4);
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), 4);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!shown[i].isNull());
            QCOMPARE(shown[i].trimmed(), QString(names[i]).trimmed());
        }
    }

    // The docked charts draw their own captions, the axis numbers and blank
    // company names whole, inside the chart, at every preset in both languages.
    void builtInCaptionsAreDrawnWhole_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("preset");
        for (bool en : {true, false})
            for (int preset = 1; preset <= 5; ++preset)
                QTest::addRow("%s, preset %d", en ? "English" : "Chinese", preset) << en << preset;
    }

    void builtInCaptionsAreDrawnWhole()
    {
        QFETCH(bool, english);
        QFETCH(int, preset);
        MainWindowFixture f;
        f.setSetting("Lan", english ? "EN" : "CN");
        f.setSetting("Fonts", QString::number(preset));
        MainWindow* w = f.start();
        w->show();
        const Language language = english ? Language::English : Language::Chinese;
        const QString captions[2] = {Texts::customerTargetCaption.text(language), Texts::designTargets.text(language)};
        LineChart* charts[2] = {w->customerChart, w->technicalChart};
        for (int i = 0; i < 2; ++i) {
            const QRect inside = charts[i]->rect();
            for (const DrawnText& t : drawnTexts(charts[i])) {
                QVERIFY2(!shortened(t.text), qPrintable(t.text));
                QVERIFY2(inside.contains(t.rect), qPrintable(t.text));
            }
            const DrawnAxes axes = drawnAxes(charts[i]);
            QCOMPARE(axes.categories.size(), 1);
            QCOMPARE(axes.categories.last().text, captions[i]);
            QVERIFY(axes.values.size() >= 2);
        }
    }

    // A long name is cut where its category ends, not before; a name with
    // room is drawn whole.
    void aCompanyNameIsShortenedOnlyAsFarAsItMust()
    {
        MainWindowFixture f;
        f.setSetting("Lan", "EN");
        MainWindow* w = f.start();
        w->show();
        const MatrixLayout m = currentLayout();
        const QString longName = QStringLiteral("Competitor with a name far too long for its place on the axis");
        f.typeInto(m.companyNameRow(1), kRequirementTextColumn, longName);
        f.typeInto(m.companyNameRow(2), kRequirementTextColumn, QStringLiteral("Second company"));
        for (LineChart* chart : {w->customerChart, w->technicalChart}) {
            const DrawnAxes axes = drawnAxes(chart);
            QCOMPARE(axes.categories.size(), 3);
            const double category = axes.plot.width() / 4.0;
            const DrawnText first = axes.categories[0];
            QVERIFY2(shortened(first.text), qPrintable(first.text));
            QVERIFY(longName.startsWith(first.text.chopped(1)));
            QVERIFY2(first.rect.width() <= category, qPrintable(QString::number(first.rect.width())));
            QVERIFY2(first.rect.width() >= 0.8 * category, qPrintable(QString::number(first.rect.width())));
            QCOMPARE(axes.categories[1].text, QStringLiteral("Second company"));
        }
    }

    // The comparison window at its design size draws its own target captions
    // whole in both languages; a company name too long for its bar is cut to
    // it, never left out.
    void compareChartsDrawTheirCaptionsWhole_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("English") << true;
        QTest::newRow("Chinese") << false;
    }

    void compareChartsDrawTheirCaptionsWhole()
    {
        QFETCH(bool, english);
        MainWindowFixture f;
        f.setSetting("Lan", english ? "EN" : "CN");
        MainWindow* w = f.start();
        const MatrixLayout m = currentLayout();
        const QString longName = QStringLiteral("Competitor with a name far too long for its bar");
        f.typeInto(m.companyNameRow(1), kRequirementTextColumn, longName);
        f.typeInto(m.companyNameRow(2), kRequirementTextColumn, QStringLiteral("Rival"));
        f.typeInto(m.ownEvaluationRow(), kRequirementTextColumn, QStringLiteral("Our company"));
        w->menu(MenuId::Compare)->trigger();
        ComparisonWindow* c = CompareWindow::window();
        c->show();
        const Language language = english ? Language::English : Language::Chinese;
        const QString targets[2] = {Texts::customerTargetCaption.text(language), Texts::designTargets.text(language)};
        BarChart* charts[2] = {c->customerCompareChart, c->technicalCompareChart};
        for (int i = 0; i < 2; ++i) {
            const DrawnAxes axes = drawnAxes(charts[i]);
            QStringList shown;
            for (const DrawnText& t : axes.categories)
                shown << t.text;
            QCOMPARE(shown.size(), 4);
            QVERIFY2(shortened(shown[0]) && longName.startsWith(shown[0].chopped(1)), qPrintable(shown[0]));
            QCOMPARE(shown.mid(1), (QStringList{"Rival", "Our company", targets[i]}));
        }
    }

    // The comparison window's two charts label their categories in one font,
    // the one at which both target captions fit, and a name that fits at it
    // is drawn whole in both.
    void compareChartsShareOneLabelFont_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("design size") << QSize(400, 510);
        QTest::newRow("wider") << QSize(640, 560);
    }
    void compareChartsShareOneLabelFont()
    {
        QFETCH(QSize, size);
        MainWindowFixture f;
        f.setSetting("Lan", "EN");
        MainWindow* w = f.start();
        const MatrixLayout m = currentLayout();
        const QStringList names{QStringLiteral("Rival A"), QStringLiteral("Rival B <GmbH>"), QStringLiteral("Our firm")};
        f.typeInto(m.companyNameRow(1), kRequirementTextColumn, names[0]);
        f.typeInto(m.companyNameRow(2), kRequirementTextColumn, names[1]);
        f.typeInto(m.ownEvaluationRow(), kRequirementTextColumn, names[2]);
        w->menu(MenuId::Compare)->trigger();
        ComparisonWindow* c = CompareWindow::window();
        c->resize(size);
        c->show();
        QStringList fonts;
        for (BarChart* chart : {c->customerCompareChart, c->technicalCompareChart}) {
            const DrawnAxes axes = drawnAxes(chart);
            QCOMPARE(axes.categories.size(), 4);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(axes.categories[i].text, names[i]);
            for (const DrawnText& t : axes.categories)
                fonts << t.font.family() + " " + QString::number(t.font.pointSizeF());
        }
        fonts.removeDuplicates();
        QVERIFY2(fonts.size() == 1, qPrintable(fonts.join(", ")));
    }

    // The charts draw names as plain text: markup characters stay as typed.
    void namesWithMarkupCharactersAreDrawnAsTyped()
    {
        MainWindowFixture f;
        f.setSetting("Lan", "EN");
        MainWindow* w = f.start();
        w->show();
        const MatrixLayout m = currentLayout();
        const QStringList names{QStringLiteral("A<B"), QStringLiteral("R&D <b>x</b>"), QStringLiteral("\"Q\" > P")};
        f.typeInto(m.companyNameRow(1), kRequirementTextColumn, names[0]);
        f.typeInto(m.companyNameRow(2), kRequirementTextColumn, names[1]);
        f.typeInto(m.ownEvaluationRow(), kRequirementTextColumn, names[2]);
        for (LineChart* chart : {w->customerChart, w->technicalChart}) {
            const DrawnAxes axes = drawnAxes(chart);
            QCOMPARE(axes.categories.size(), 4);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(axes.categories[i].text, names[i]);
        }
        w->menu(MenuId::Compare)->trigger();
        ComparisonWindow* c = CompareWindow::window();
        c->resize(1000, 700);
        c->show();
        for (BarChart* chart : {c->customerCompareChart, c->technicalCompareChart}) {
            const DrawnAxes axes = drawnAxes(chart);
            QCOMPARE(axes.categories.size(), 4);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(axes.categories[i].text, names[i]);
        }
    }

    // A compared file with absurd figures: each value axis keeps a finite
    // range that holds every bar, labelled with numbers.
    void absurdComparedFiguresKeepANumberedAxis()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        f.rebuild(3, 3, 0);
        const QString path = f.dir() + "/absurd.zmt";
        writeAll(path, QStringLiteral("[ZMT6]\r\nQtyt=3\r\nQtyc=3\r\nQtyo=0\r\n[矩阵规划(ZMT)]\r\n"
                                      "CI1=1e30\r\nCCA1=5\r\nCI2=-1e30\r\nCS2=5\r\nCI3=1\r\n"
                                      "C1T1=9\r\nTCA1=1e300\r\n"));
        w->menu(MenuId::Compare)->trigger();
        ComparisonWindow* c = CompareWindow::window();
        // Figures of a valid document keep the scale 0 to 100.
        c->customerCompareChart->refresh();
        QCOMPARE(c->customerCompareChart->valueRange(), std::make_pair(0.0, 100.0));
        f.dialogs->fileAnswers.push_back(path);
        QTest::mouseClick(c->openOtherButton, Qt::LeftButton);
        QVERIFY(comparisonState().otherFigures().customerA > 1e30f && comparisonState().otherFigures().customerOwn < -1e30f);
        for (BarChart* chart : {c->customerCompareChart, c->technicalCompareChart}) {
            DrawnAxes axes = drawnAxes(chart);
            const auto [from, to] = chart->valueRange();
            QVERIFY(std::isfinite(from) && std::isfinite(to) && from < to);
            for (int s = 0; s < BarChart::kSeriesCount; ++s)
                for (int i = 0; i < chart->categoryCount(); ++i)
                    QVERIFY(chart->valueAt(s, i) >= from && chart->valueAt(s, i) <= to);
            // The axis title "(%)" stands beside the numbers.
            axes.values.removeIf([&](const DrawnText& t) { return t.text == chart->valueCaption(); });
            QVERIFY(axes.values.size() >= 2);
            for (const DrawnText& t : axes.values) {
                bool number = false;
                t.text.toDouble(&number);
                QVERIFY2(number, qPrintable(t.text));
            }
        }
    }

    // With the default, empty company names the customer chart still has its
    // four points, the customer target the last.
    void theDefaultDocumentChartsEveryCompany()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        f.typeInto(7, kImportanceColumn, "5");
        QApplication::processEvents();
        w->customerChart->refresh();
        w->technicalChart->refresh();
        QCOMPARE(w->customerChart->shownCategories().size(), 4);
        QCOMPARE(w->customerChart->shownCategories().last(), w->headerLabels[25]->caption());
        QCOMPARE(w->technicalChart->shownCategories().size(), 4);
    }

    // A 60,000-character competitor name: the charts show a short label, the
    // cells and the labels keep the whole name, and memory stays small.
    void aVeryLongCompanyNameStaysCheap()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString name(60000, u'甲');
        const QString path = f.dir() + "/long.zmt";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QString text = QStringLiteral("[矩阵规划(ZMT)]\r\nCCA=") + name + "\r\nTCA=" + name
                                 + "\r\nC1=x\r\nCI1=5\r\nCCA1=3\r\nCS1=4\r\nCT1=5\r\n[ZMT6]\r\nQtyt=3\r\nQtyc=3\r\nQtyo=0\r\n";
            file.write(ini::encodeAnsi(text));
        }
        const long before = peakMegabytes();
        {
            const AddressSpaceBound bound(1LL << 30);
            f.dialogs->fileAnswers.push_back(path);
            features().fileCommands.openWithDialog();
            w->grab();
            QApplication::processEvents();
            w->grab();
        }
        QVERIFY2(peakMegabytes() - before < 200, qPrintable(QString("grew by %1 MB").arg(peakMegabytes() - before)));
        QCOMPARE(w->headerLabels[kCompetitorALabel]->caption().size(), 60000);
        QCOMPARE(w->matrixGrid->cellText(3 + 9, 0).size(), 60000);
        for (const QString& shown : w->technicalChart->shownCategories())
            QVERIFY(shown.size() <= 200);
    }
};

QTEST_MAIN(TestChartLabels)
#include "test_chartlabels.moc"
