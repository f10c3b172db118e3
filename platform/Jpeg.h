#pragma once
#include <QSize>
#include <QString>

class QImage;

// JPEG files through libjpeg.
namespace Jpeg {
// image as a baseline JPEG in RGB: the standard quantisation tables scaled
// to quality (1..100, kept within baseline limits), Huffman tables optimised
// for the image when optimiseCoding, smoothing 0..100, not progressive. The
// same pixels give the same bytes in every image format. Empty, with the
// reason, when it cannot be encoded.
QByteArray encode(const QImage& image, int quality, bool optimiseCoding, int smoothing, QString* error);
// encode() written beside path and renamed over it, so a failure leaves
// neither a part file nor a changed old file; then false with the reason.
bool writeFile(const QImage& image, const QString& path, int quality, bool optimiseCoding, int smoothing,
               QString* error);
// The pixel size a JPEG file's header gives; an invalid size when it is no JPEG file.
QSize imageSize(const QString& path);
}  // namespace Jpeg
