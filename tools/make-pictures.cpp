// Renders the program's own pictures into a folder (resources/ by default):
//   logo.png      the About box logo, drawn here
//   guide-en.png  the main window with a fixed-seed 15 x 20 example and the
//   guide-zh.png  nine numbered callouts of the quick-start guide
//   toolbar-*.png the five toolbar pictures at 16 and 32 pixels, taken from
//                 Qt's common style
// Usage: zmt-pictures [output folder]
#include "app/Features.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "appearance/UiLanguage.h"
#include "core/MatrixLayout.h"
#include "documents/ExampleGenerator.h"
#include "form/SheetState.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/RandomSource.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

constexpr std::uint32_t kExampleSeed = 20210305;

QPoint cellCentre(MainWindow* w, int row, int column)
{
    Grid* g = w->matrixGrid;
    return g->mapTo(w, g->cellRect(row, column).center());
}

QPoint widgetCentre(MainWindow* w, QWidget* widget)
{
    return widget->mapTo(w, widget->rect().center());
}

// The nine places the guide's steps name, from the layout rules.
std::array<QPoint, 9> calloutTargets(MainWindow* w)
{
    const MatrixLayout L = currentLayout();
    // The requirements in the middle of the sheet, counted from 1.
    const int midCustomer = (L.nC + 1) / 2;
    const int midTech = (L.nT + 1) / 2;
    return {
        cellCentre(w, L.customerRow(midCustomer - 3), kRequirementTextColumn),
        cellCentre(w, L.customerRow(midCustomer - 2), kImportanceColumn),
        cellCentre(w, L.customerRow(midCustomer), L.competitorRatingColumn(2)),
        cellCentre(w, L.customerRow(midCustomer + 2), L.salesPointColumn()),
        widgetCentre(w, w->headerLabels[technicalLabel(midTech - 4)]),
        widgetCentre(w, w->roofCanvas),
        cellCentre(w, L.evaluationRow(2), L.technicalColumn(midTech + 3)),
        cellCentre(w, kDirectionRow, L.technicalColumn(midTech + 5)),
        cellCentre(w, L.customerRow(midCustomer + 1), L.technicalColumn(midTech - 2)),
    };
}

// A red speech bubble with a white inside, its tail on the target.
void drawCallout(QPainter& p, QPoint target, int number, QPoint offset)
{
    const QPointF centre = target + offset;
    const double r = 14;
    QPainterPath bubble;
    bubble.addEllipse(centre, r, r);
    const QPointF dir = QPointF(target - centre) / std::hypot(offset.x(), offset.y());
    const QPointF side(-dir.y(), dir.x());
    QPainterPath tail;
    tail.moveTo(centre + side * (r * 0.55));
    tail.lineTo(target);
    tail.lineTo(centre - side * (r * 0.55));
    tail.closeSubpath();
    const QPainterPath shape = bubble.united(tail);
    p.setPen(QPen(QColor(220, 0, 0), 2.5));
    p.setBrush(Qt::white);
    p.drawPath(shape);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(220, 0, 0));
    p.drawText(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(number));
}

QImage renderGuide(Language language, int width, int height)
{
    QTemporaryDir dir;
    setProgramDirectory(dir.path());
    setFixedScreenSize(width, height);
    writeSetting(Setting::Language, UiLanguage::storedText(language));
    writeSetting(Setting::UpdateCheckDay, "19000101");
    setDialogService(std::make_unique<ScriptedDialogs>());
    Program::initPlatform();
    Program::resetState();
    Program::initGlobals();
    MainWindow* w = Program::loadStartupWindow(true);
    w->updateNoticeTimer->stop();
    QApplication::processEvents();
    randomSource().setFixedSeed(kExampleSeed);
    ExampleGenerator::generate(w, w->features().services);
    QApplication::processEvents();
    QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const std::array<QPoint, 9> targets = calloutTargets(w);
    const QPoint offsets[9] = {{34, -26}, {30, -28}, {-34, -26}, {-34, -26}, {30, 30},
                               {40, -18}, {30, -30}, {30, 30}, {32, -28}};
    for (int i = 0; i < 9; ++i)
        drawCallout(p, targets[i], i + 1, offsets[i]);
    p.end();
    delete w;
    Program::releaseGlobals();
    Program::resetState();
    setDialogService(nullptr);
    setProgramDirectory(QString());
    return image;
}

// A roofed matrix: the program's own emblem.
QImage renderLogo()
{
    const int s = 220;
    QImage image(s, s, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(31, 78, 160), orange(235, 130, 30), light(225, 234, 248);
    // Roof: a triangle of diamonds over four columns.
    const double left = 30, right = 190, base = 100, cell = (right - left) / 4;
    QPolygonF roof{{left, base}, {(left + right) / 2, base - (right - left) / 2}, {right, base}};
    p.setPen(QPen(blue, 4));
    p.setBrush(light);
    p.drawPolygon(roof);
    for (int i = 1; i < 4; ++i) {
        const double x = left + i * cell;
        p.drawLine(QPointF(x, base), QPointF(left + (x - left) / 2, base - (x - left) / 2));
        p.drawLine(QPointF(x, base), QPointF(x + (right - x) / 2, base - (right - x) / 2));
    }
    p.setBrush(orange);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(left + 2 * cell, base - cell), 9, 9);
    // Body: the grid of relationships.
    p.setPen(QPen(blue, 4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(left, base, right - left, 90));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(left + i * cell, base), QPointF(left + i * cell, base + 90));
    for (int j = 1; j < 3; ++j)
        p.drawLine(QPointF(left, base + j * 30), QPointF(right, base + j * 30));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    const QPointF dots[] = {{0, 0}, {2, 1}, {1, 2}, {3, 2}};
    for (QPointF d : dots)
        p.drawEllipse(QPointF(left + (d.x() + 0.5) * cell, base + (d.y() + 0.5) * 30), 8, 8);
    p.end();
    return image;
}

// The toolbar's pictures are the ones the common style has for a new file,
// open, save, forward and back; the program reads its own copies, so that
// start-up asks no icon theme for them.
bool copyToolbarPictures(const QString& out)
{
    const std::pair<const char*, const char*> pictures[] = {
        {"new", "file"}, {"open", "standardbutton-open"}, {"save", "standardbutton-save"},
        {"redo", "right"}, {"undo", "left"}};
    bool ok = true;
    for (const auto& [name, styleName] : pictures) {
        for (int size : {16, 32}) {
            QFile from(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                           .arg(QLatin1String(styleName))
                           .arg(size));
            QFile to(QStringLiteral("%1/toolbar-%2-%3.png").arg(out, QLatin1String(name)).arg(size));
            ok = from.open(QIODevice::ReadOnly) && to.open(QIODevice::WriteOnly | QIODevice::Truncate)
                 && to.write(from.readAll()) == from.size() && ok;
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ZMT_RESOURCES_DIR);
    QDir().mkpath(out);
    bool ok = renderLogo().save(out + "/logo.png");
    ok = renderGuide(Language::English, 1496, 757).save(out + "/guide-en.png") && ok;
    ok = renderGuide(Language::Chinese, 1502, 757).save(out + "/guide-zh.png") && ok;
    ok = copyToolbarPictures(out) && ok;
    std::printf("%s: %s\n", ok ? "written" : "FAILED", qPrintable(out));
    return ok ? 0 : 1;
}
