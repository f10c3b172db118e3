/*
 * Collects each text run a widget paints, with its font and ink rectangle, by rendering the widget
 * onto a paint device whose engine draws nothing. paintedTexts renders into a TextDevice the size
 * of the widget. Its engine tracks the painter's transform, and for each text item it maps the
 * position into device coordinates and measures the ink with inkOf. inkOf draws the text alone
 * onto a white image and bounds the pixels that are not white. Only text items are recorded;
 * pixmaps, polygons, paths, rects and lines are dropped.
 */
#include "support/PaintedTexts.h"
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <QWidget>
#include <cmath>

namespace {

// The pixels the text covers drawn on its own from this baseline point.
QRect inkOf(const QString& text, const QFont& font, const QPointF& baseline)
{
    const QFontMetricsF metrics(font);
    // A margin of one line height plus 4 leaves room on every side. For example, a height of 15
    // gives a margin of 19, an image 57 pixels high, and a baseline near y = 38.
    const int margin = int(std::ceil(metrics.height())) + 4;
    const int width = int(std::ceil(metrics.horizontalAdvance(text))) + 2 * margin;
    const int height = 3 * margin;
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    // The same fraction of a pixel as in the widget, so that the glyphs land alike.
    const QPointF origin(margin + (baseline.x() - std::floor(baseline.x())),
                         2 * margin + (baseline.y() - std::floor(baseline.y())));
    {
        QPainter p(&image);
        p.setPen(Qt::black);
        p.setFont(font);
        p.drawText(origin, text);
    }
    // The box starts inverted, so when no pixel differs from white, right stays -1 and the text
    // yields an empty rect.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (line[x] == qRgb(255, 255, 255))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return QRect();
    // Maps image pixels back into widget coordinates. For a baseline of (40.3, 20.7) and a margin
    // of 19, the shift is (21, -18).
    const QPoint shift(int(std::floor(baseline.x())) - margin, int(std::floor(baseline.y())) - 2 * margin);
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(shift);
}

class TextEngine : public QPaintEngine {
public:
    TextEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& newState) override
    {
        // Only changes to the transform are kept; other state, such as the clip, is ignored.
        if (newState.state() & DirtyTransform)
            m_transform = newState.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QPointF at = m_transform.map(p);
        texts.push_back({item.text(), item.font(), inkOf(item.text(), item.font(), at)});
    }
    Type type() const override { return User; }

    QVector<PaintedText> texts;

private:
    QTransform m_transform;
};

class TextDevice : public QPaintDevice {
public:
    explicit TextDevice(QSize size) : m_size(size) {}
    // The engine is mutable so that this const override can hand it out.
    QPaintEngine* paintEngine() const override { return &m_engine; }
    TextEngine& engine() const { return m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        // Millimetres follow from 96 dpi as pixels times 25.4 / 96, written in integers as 254 /
        // 960. For example, 96 pixels give 25.
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize m_size;
    mutable TextEngine m_engine;
};

}  // namespace

QVector<PaintedText> paintedTexts(QWidget* widget, const QRegion& area)
{
    TextDevice device(widget->size());
    // Drawn where the widget itself draws it: device and widget share their coordinates.
    widget->render(&device, area.boundingRect().topLeft(), area, QWidget::RenderFlags());
    return device.engine().texts;
}
