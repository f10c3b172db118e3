/*
 * Installs a proxy of the desktop style that fetches the toolbar and menu bar overflow-arrow icons
 * from the underlying style only when one is first painted or measured, and builds icons from PNG
 * files read without format detection. ProgramStyle catches standardIcon for the two
 * extension-button pixmaps when no option is passed and returns a QIcon wrapping a
 * DeferredStyleIcon. That engine forwards every request to the real icon, which it loads on its
 * first use and then keeps.
 */
#include "platform/ProgramStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>

namespace {

// Hands every request to the style's own icon, which it asks for only then.
class DeferredStyleIcon : public QIconEngine {
public:
    // m_style is the base style, not the proxy, so the deferred load cannot loop back into
    // ProgramStyle::standardIcon.
    DeferredStyleIcon(const QStyle* style, QStyle::StandardPixmap which) : m_style(style), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The scale goes to QIcon's device-pixel-ratio overload, so high-DPI requests get a
        // matching pixmap.
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("DeferredStyleIcon"); }
    // A clone copies m_loaded and m_icon, so cloning an engine that has already loaded does not
    // load again.
    QIconEngine* clone() const override { return new DeferredStyleIcon(*this); }

private:
    const QIcon& icon()
    {
        if (!m_loaded) {
            m_icon = m_style->standardIcon(m_which);
            m_loaded = true;
        }
        return m_icon;
    }

    const QStyle* m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_loaded = false;
};

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // Calls that pass an option, and every other pixmap, go straight to the proxied style.
        if (!option && (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton))
            return QIcon(new DeferredStyleIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

QIcon pngIcon(const QStringList& files)
{
    QIcon icon;
    for (const QString& file : files) {
        QImageReader reader(file, "png");
        // With detection off the reader takes the file as PNG only; a file that is not a PNG gives
        // a null image.
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        // Missing or unreadable files are skipped, so a list where every file fails gives a null
        // icon.
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void installProgramStyle()
{
    // QApplication takes ownership of the style object.
    QApplication::setStyle(new ProgramStyle);
}
