/*
 * Checks the command table and the menus built from it. Each id from 0 to MenuId::Count appears
 * exactly once, with Chinese and English captions that share an access-key prefix and are written
 * in their own script. The main window's menus must show the captions of the starting language,
 * and still match after switching to the other language and back. holdsCjk sorts captions by
 * script, and firstWrongCaption compares each menu action's text with the table.
 */
#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QSet>
#include <QtTest>

using CommandTable::Command;

namespace {
// True if any character lies in the CJK symbols, CJK extension A, unified ideograph or
// halfwidth/fullwidth blocks; "&L. English" gives false.
bool holdsCjk(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x303F) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF)
            || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

QString zh(const Command& c)
{
    return c.caption.text(Language::Chinese);
}

QString en(const Command& c)
{
    return c.caption.text(Language::English);
}

// The first item whose caption is not the table's in the language, as "shown / expected".
QString firstWrongCaption(MainWindow* w, Language language)
{
    // Returns an empty string when every menu matches, so a failing QCOMPARE prints the first
    // mismatch.
    for (const Command& c : CommandTable::commands())
        if (w->menu(c.id)->text() != c.caption.text(language))
            return w->menu(c.id)->text() + " / " + c.caption.text(language);
    return {};
}
}  // namespace

class TestCommandTable : public QObject {
    Q_OBJECT
private slots:
    void everyCommandHasOneCompleteEntry()
    {
        QSet<int> seen;
        QSet<int> menusSoFar;
        for (const Command& c : CommandTable::commands()) {
            const QString name = QString::number(int(c.id)) + " " + en(c);
            QVERIFY2(int(c.id) >= 0 && int(c.id) < int(MenuId::Count), qPrintable(name));
            QVERIFY2(!seen.contains(int(c.id)), qPrintable(name));
            seen.insert(int(c.id));
            // Comparing addresses requires command(id) to return this very table entry.
            QCOMPARE(&CommandTable::command(c.id), &c);
            // Both captions begin with the same access key: "&" + letter + ". ".
            for (const QString& text : {zh(c), en(c)}) {
                // "&F. File" passes: longer than 4 characters, '&', an upper-case letter, ". ",
                // then a non-blank rest.
                QVERIFY2(text.size() > 4 && text[0] == '&' && text[1].isUpper() && text.mid(2, 2) == ". ",
                         qPrintable(name));
                QVERIFY2(!text.mid(4).trimmed().isEmpty(), qPrintable(name));
            }
            // An equal first four characters means the same access key in both languages.
            QVERIFY2(zh(c).left(4) == en(c).left(4), qPrintable(name));
            // An item runs something; a menu only opens, and sits in a menu made before it.
            const bool submenu = c.flags & CommandTable::Submenu;
            QVERIFY2(submenu == !c.handler, qPrintable(name));
            // MenuId::Count marks a top-level entry; any other parent must be a submenu that
            // appeared earlier in table order, so reordering entries can fail this.
            QVERIFY2(c.parent == MenuId::Count || menusSoFar.contains(int(c.parent)), qPrintable(name));
            if (submenu)
                menusSoFar.insert(int(c.id));
        }
        // With no duplicates and every id in range, this count proves that each id has an entry.
        QCOMPARE(seen.size(), int(MenuId::Count));
    }

    void captionsAreInTheirLanguage()
    {
        // The only captions that read the same in both languages.
        const QSet<MenuId> englishWithCjk = {MenuId::LanguageChinese};
        const QSet<MenuId> chineseWithoutCjk = {MenuId::RoofHeightUp, MenuId::RoofHeightDown, MenuId::RowHeightUp,
                                                MenuId::RowHeightDown, MenuId::LanguageEnglish};
        for (const Command& c : CommandTable::commands()) {
            const QString name = en(c);
            QVERIFY2(holdsCjk(en(c)) == englishWithCjk.contains(c.id), qPrintable(name));
            // A Chinese caption must contain CJK unless it is one of the listed exceptions.
            QVERIFY2(holdsCjk(zh(c)) != chineseWithoutCjk.contains(c.id), qPrintable(name));
            if (englishWithCjk.contains(c.id) || chineseWithoutCjk.contains(c.id))
                QCOMPARE(zh(c), en(c));
        }
    }

    void menusShowTheCaptionsOfTheLanguage_data()
    {
        QTest::addColumn<bool>("startEnglish");
        QTest::newRow("Chinese start") << false;
        QTest::newRow("English start") << true;
    }
    void menusShowTheCaptionsOfTheLanguage()
    {
        QFETCH(bool, startEnglish);
        MainWindowFixture f;
        f.setSetting("Lan", startEnglish ? "EN" : "CN");
        MainWindow* w = f.start();
        const Language start = startEnglish ? Language::English : Language::Chinese;
        QCOMPARE(firstWrongCaption(w, start), QString());
        // Switches to the other language, then back, so the captions are checked after a switch in
        // each direction.
        w->menu(startEnglish ? MenuId::LanguageChinese : MenuId::LanguageEnglish)->trigger();
        QCOMPARE(firstWrongCaption(w, other(start)), QString());
        w->menu(startEnglish ? MenuId::LanguageEnglish : MenuId::LanguageChinese)->trigger();
        QCOMPARE(firstWrongCaption(w, start), QString());
    }
};

QTEST_MAIN(TestCommandTable)
#include "test_commandtable.moc"
