/*
 * Encodes a QImage to JPEG bytes or a file with libjpeg, and reads a JPEG file's pixel size from
 * its header. Each libjpeg helper installs an error manager whose handler long-jumps back into
 * that helper, so a libjpeg error becomes a false return. The public encode picks a pixel layout
 * libjpeg can read in place, or else makes an RGB888 copy. It then copies libjpeg's output buffer
 * into a QByteArray and frees the buffer; writeFile passes those bytes to ini::writeFileAtomic.
 */
#include "platform/Jpeg.h"
#include "core/Ini.h"
#include <QFile>
#include <QImage>
#include <QSysInfo>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace Jpeg {
namespace {

// libjpeg ends the process on an error unless the handler jumps out.
struct ErrorManager {
    // Must stay the first member: onError casts the jpeg_error_mgr pointer libjpeg holds back to
    // the whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    // Filled by onError before the jump, so the reason is still there in the setjmp branch.
    char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr info)
{
    auto* e = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, e->message);
    std::longjmp(e->jump, 1);
}

// Warnings and trace messages are dropped rather than printed.
void quiet(j_common_ptr, int) {}

jpeg_error_mgr* jumpingErrors(ErrorManager* e)
{
    jpeg_std_error(&e->base);
    e->base.error_exit = onError;
    e->base.emit_message = quiet;
    return &e->base;
}

// The whole encoding, kept free of C++ objects with destructors because of the long jump.
bool encode(const unsigned char* pixels, int width, int height, int stride, int components, J_COLOR_SPACE space,
            int quality, bool optimise, int smoothing, unsigned char** out, unsigned long* outSize, char* why)
{
    jpeg_compress_struct info;
    ErrorManager err;
    info.err = jumpingErrors(&err);
    // setjmp returns non-zero here a second time when onError jumps back. The struct is then
    // destroyed and the message copied into why, which holds at most JMSG_LENGTH_MAX bytes.
    if (setjmp(err.jump)) {
        std::snprintf(why, JMSG_LENGTH_MAX, "%s", err.message);
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    // TRUE keeps the scaled quantisation values within baseline limits.
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = optimise ? TRUE : FALSE;
    info.smoothing_factor = smoothing;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Each row starts stride bytes after the previous one: with a stride of 4000, scanline 2
        // starts at byte 8000.
        JSAMPROW row = const_cast<JSAMPROW>(pixels + std::size_t(info.next_scanline) * std::size_t(stride));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

bool readHeader(const unsigned char* bytes, unsigned long size, int* width, int* height)
{
    jpeg_decompress_struct info;
    ErrorManager err;
    info.err = jumpingErrors(&err);
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, size);
    // The size is written out even when the header is not OK; the caller then ignores it because
    // false is returned.
    const bool ok = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
    *width = int(info.image_width);
    *height = int(info.image_height);
    jpeg_destroy_decompress(&info);
    return ok;
}

// Whether every pixel of a 32-bit image has full alpha.
bool isOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}

}  // namespace

QByteArray encode(const QImage& image, int quality, bool optimiseCoding, int smoothing, QString* error)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        if (error)
            *error = QStringLiteral("no picture");
        return {};
    }
    // A window's picture is 32-bit; libjpeg reads it as it lies in memory,
    // its fourth byte unread, which gives the bytes an RGB copy would give.
    // Premultiplied pixels that are not opaque would need dividing first.
    QImage rgb;
    const QImage* input = &image;
    int components = 3;
    J_COLOR_SPACE space = JCS_RGB;
    const QImage::Format format = image.format();
    // On a little-endian machine a 32-bit pixel lies in memory as B, G, R, A, hence BGRX; on
    // big-endian as A, R, G, B, hence XRGB. Either way the alpha byte is the skipped X.
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || (format == QImage::Format_ARGB32_Premultiplied && isOpaque(image))) {
        components = 4;
        space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    } else if (image.format() != QImage::Format_RGB888) {
        rgb = image.convertToFormat(QImage::Format_RGB888);
        input = &rgb;
    }
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    char why[JMSG_LENGTH_MAX] = {};
    const bool encoded = encode(input->constBits(), input->width(), input->height(), int(input->bytesPerLine()),
                                components, space, std::clamp(quality, 1, 100), optimiseCoding,
                                std::clamp(smoothing, 0, 100), &out, &outSize, why);
    QByteArray bytes;
    if (encoded && out)
        bytes = QByteArray(reinterpret_cast<const char*>(out), qsizetype(outSize));
    // The buffer libjpeg allocated through jpeg_mem_dest is freed whether or not encoding
    // finished.
    std::free(out);
    if (bytes.isEmpty() && error)
        *error = QString::fromLocal8Bit(why);
    return bytes;
}

bool writeFile(const QImage& image, const QString& path, int quality, bool optimiseCoding, int smoothing,
               QString* error)
{
    const QByteArray bytes = encode(image, quality, optimiseCoding, smoothing, error);
    return !bytes.isEmpty() && ini::writeFileAtomic(path, bytes, error);
}

QSize imageSize(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The header lies at the start; a snapshot's tables and frame are far within this.
    const QByteArray head = f.read(1 << 20);
    int width = 0, height = 0;
    if (head.isEmpty()
        || !readHeader(reinterpret_cast<const unsigned char*>(head.constData()), head.size(), &width, &height))
        return {};
    return QSize(width, height);
}
}  // namespace Jpeg
