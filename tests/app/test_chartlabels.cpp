#include "app/Globals.h"
#include "app/MainWindow.h"
#include "documents/FileCommands.h"
#include "platform/Grid.h"
#include "platform/Ini.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "support/MainWindowFixture.h"
#include <QFile>
#include <QtTest>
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
            FileCommands::openWithDialog();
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
