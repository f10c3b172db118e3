#include "platform/StyledMenuBar.h"
#include <QAction>
#include <QtTest>

namespace {
const QStringList kChinese{"&F. 文件", "&E. 编辑", "&V. 查看", "&A. 分析", "&H. 帮助"};
const QStringList kEnglish{"&F. File", "&E. Edit", "&V. View", "&A. Analyze", "&H. Help"};

// A shown bar of menus with these captions, in a window of its own.
StyledMenuBar* barWith(QWidget* window, const QStringList& captions)
{
    auto* bar = new StyledMenuBar(window);
    for (const QString& c : captions)
        bar->addMenu(c);
    bar->setGeometry(0, 0, 600, 24);
    window->show();
    QApplication::processEvents();
    return bar;
}

QList<QRect> itemPlaces(const QMenuBar* bar)
{
    QList<QRect> places;
    for (QAction* a : bar->actions())
        places << bar->actionGeometry(a);
    return places;
}
}  // namespace

class TestStyledMenuBar : public QObject {
    Q_OBJECT
private slots:
    // Captions changed one after another are laid out together: by the
    // frame that follows, each item stands where a bar made with the new
    // captions puts it, and is drawn there.
    void changedCaptionsAreLaidOutByTheNextFrame()
    {
        QWidget a, b;
        StyledMenuBar* changed = barWith(&a, kChinese);
        StyledMenuBar* fresh = barWith(&b, kEnglish);
        const QList<QAction*> actions = changed->actions();
        for (int i = 0; i < actions.size(); ++i)
            actions[i]->setText(kEnglish[i]);
        QApplication::processEvents();
        QCOMPARE(itemPlaces(changed), itemPlaces(fresh));
        QCOMPARE(changed->grab().toImage(), fresh->grab().toImage());
    }
};

QTEST_MAIN(TestStyledMenuBar)
#include "test_styledmenubar.moc"
