#include "core/Gb18030.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace gb18030 {

namespace {

// One converter per thread and direction: an iconv_t must not be shared
// between threads, and opening one per call would cost more than most
// conversions.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (ok())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != iconv_t(-1); }

    // Converts all of in; on a byte sequence it cannot take it appends
    // `bad` and skips `skip` input bytes, so one bad spot never stops the rest.
    QByteArray run(const char* in, size_t inLeft, const QByteArray& bad, size_t skip, size_t outPerIn)
    {
        QByteArray out;
        out.resize(qsizetype(inLeft * outPerIn + 16));
        char* inPtr = const_cast<char*>(in);
        char* outPtr = out.data();
        size_t outLeft = size_t(out.size());
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0) {
            if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1))
                break;
            if (errno == E2BIG) {  // cannot happen with the sizes above, but stay safe
                const qsizetype used = outPtr - out.data();
                out.resize(out.size() * 2 + 16);
                outPtr = out.data() + used;
                outLeft = size_t(out.size() - used);
                continue;
            }
            // EILSEQ or EINVAL (a sequence cut off at the end)
            if (outLeft < size_t(bad.size())) {
                const qsizetype used = outPtr - out.data();
                out.resize(out.size() + bad.size() + 16);
                outPtr = out.data() + used;
                outLeft = size_t(out.size() - used);
            }
            memcpy(outPtr, bad.constData(), size_t(bad.size()));
            outPtr += bad.size();
            outLeft -= size_t(bad.size());
            const size_t step = qMin(skip, inLeft);
            inPtr += step;
            inLeft -= step;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        out.resize(outPtr - out.data());
        return out;
    }

private:
    iconv_t cd_;
};

}  // namespace

bool isAscii(const char* p, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    return true;
}

QString decode(const char* p, qsizetype n)
{
    if (n <= 0)
        return QString();
    if (isAscii(p, n))
        return QString::fromLatin1(p, n);
    thread_local Converter conv("UTF-16LE", "GB18030");
    if (!conv.ok())
        return QString::fromLatin1(p, n);
    static const QByteArray replacement("\xFD\xFF", 2);  // U+FFFD in UTF-16LE
    // At most one UTF-16 unit per input byte, two for a four-byte sequence.
    const QByteArray utf16 = conv.run(p, size_t(n), replacement, 1, 2);
    return QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2);
}

QString decode(const QByteArray& bytes)
{
    return decode(bytes.constData(), bytes.size());
}

QByteArray encode(const QString& text)
{
    if (text.isEmpty())
        return QByteArray();
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return text.toLatin1();
    thread_local Converter conv("GB18030", "UTF-16LE");
    if (!conv.ok())
        return text.toLatin1();
    // A lone surrogate is the only thing GB18030 cannot hold; it becomes '?'
    // and the conversion goes on with the next UTF-16 unit.
    QByteArray bytes =
        conv.run(reinterpret_cast<const char*>(text.utf16()), size_t(text.size()) * 2, QByteArray("?"), 2, 2);
    // The room for the longest encoding goes: the bytes may be kept long (an
    // undo record keeps a cell's earlier text for the session).
    bytes.squeeze();
    return bytes;
}

}  // namespace gb18030
