/*
 * Switches Qt's own texts between Chinese and English by installing or removing one translator,
 * loaded lazily from Qt's translations path. g_installed records whether it is installed, so it is
 * neither added twice nor removed when absent.
 */
#include "platform/QtTranslations.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
QTranslator* chineseTranslator()
{
    // A failed load resets t to null, so a later call tries to load again.
    static QTranslator* t = nullptr;
    if (!t) {
        t = new QTranslator(QCoreApplication::instance());
        if (!t->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete t;
            t = nullptr;
        }
    }
    return t;
}
bool g_installed = false;
}  // namespace

bool useQtTranslations(Language language)
{
    if (!QCoreApplication::instance())
        return false;
    if (language == Language::English) {
        if (g_installed)
            QCoreApplication::removeTranslator(chineseTranslator());
        g_installed = false;
        return true;
    }
    QTranslator* t = chineseTranslator();
    if (!t)
        return false;
    if (!g_installed)
        g_installed = QCoreApplication::installTranslator(t);
    return g_installed;
}
