#include "platform/ProgramStyle.h"
#include <QApplication>
#include <QImageReader>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

class TestProgramStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        installProgramStyle();
    }

    // The overflow arrows, read only when asked, show what the desktop's
    // style shows, at every size and in every mode.
    void overflowArrowsShowTheStylesPictures()
    {
        std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("fusion")));
        QVERIFY(plain);
        for (QStyle::StandardPixmap which :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QIcon deferred = QApplication::style()->standardIcon(which);
            const QIcon own = plain->standardIcon(which);
            QVERIFY(!deferred.isNull());
            for (int size : {8, 16, 24, 32})
                for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
                    QCOMPARE(deferred.pixmap(size, mode).toImage(), own.pixmap(size, mode).toImage());
            QCOMPARE(deferred.actualSize(QSize(32, 32)), own.actualSize(QSize(32, 32)));
        }
        // A menu bar, which asks for its arrow when made, still gets one.
        QMenuBar bar;
        QVERIFY(bar.style() == QApplication::style());
    }

    // The toolbar's pictures are the files' pixels at each of their sizes;
    // a missing file adds nothing.
    void pngIconHoldsEachPictureAsRead()
    {
        const QStringList files{QStringLiteral(":/toolbar-new-16.png"), QStringLiteral(":/toolbar-new-32.png")};
        const QIcon icon = pngIcon(files + QStringList{QStringLiteral(":/no-such-picture.png")});
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
        for (const QString& file : files) {
            const QImage read = QImageReader(file).read();
            QCOMPARE(icon.pixmap(read.size()).toImage(), QPixmap::fromImage(read).toImage());
        }
    }
};

QTEST_MAIN(TestProgramStyle)
#include "test_programstyle.moc"
