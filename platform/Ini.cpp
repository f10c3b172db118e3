#include "platform/Ini.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ini {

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

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool isBlank(QChar c) { return c.unicode() < 0x80 && isBlank(char(c.unicode())); }

// Only ASCII blanks are trimmed, as Windows does: an ideographic space is text.
QString trimBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return (b == 0 && e == s.size()) ? s : s.mid(b, e - b);
}

// Blanks, CR and LF are below 0x30, so they never occur inside a GB18030
// character and the raw bytes can be trimmed before decoding.
void trimBytes(const char*& b, const char*& e)
{
    while (b < e && isBlank(*b))
        ++b;
    while (e > b && isBlank(e[-1]))
        --e;
}

QString fold(const QString& name) { return trimBlanks(name).toCaseFolded(); }

bool isQuote(QChar c) { return c == u'"' || c == u'\''; }

bool quotedAtBothEnds(const QString& v)
{
    return v.size() >= 2 && isQuote(v.front()) && v.back() == v.front();
}

// The value of a key line as the Windows reader gives it: trimmed, and
// without a pair of quotes around it.
QString readableValue(const QByteArray& raw, int equals)
{
    const char* b = raw.constData() + equals + 1;
    const char* e = raw.constData() + raw.size();
    trimBytes(b, e);
    QString v = decode(b, e - b);
    if (quotedAtBothEnds(v))
        v = v.mid(1, v.size() - 2);
    return v;
}

// The text to write so that readableValue gives back exactly `value`.
QString writableValue(const QString& value)
{
    QString v = value;
    v.replace(u'\r', u' ').replace(u'\n', u' ');
    if (!v.isEmpty() && (isBlank(v.front()) || isBlank(v.back()) || quotedAtBothEnds(v)))
        v = u'"' + v + u'"';
    return v;
}

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

}  // namespace

QByteArray encodeAnsi(const QString& text)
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
    return conv.run(reinterpret_cast<const char*>(text.utf16()), size_t(text.size()) * 2,
                    QByteArray("?"), 2, 2);
}

QString decodeAnsi(const QByteArray& bytes) { return decode(bytes.constData(), bytes.size()); }

namespace {

QString systemError(int code) { return QString::fromLocal8Bit(strerror(code)); }

// Closes fd and removes the temporary file; errno stays what it was.
void discard(int fd, const QByteArray& temporary)
{
    const int saved = errno;
    if (fd >= 0)
        ::close(fd);
    ::unlink(temporary.constData());
    errno = saved;
}

bool writeAll(int fd, const char* p, qsizetype n)
{
    while (n > 0) {
        const ssize_t done = ::write(fd, p, size_t(n));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0) {
            if (done == 0)
                errno = EIO;
            return false;
        }
        p += done;
        n -= done;
    }
    return true;
}

}  // namespace

bool readRegularFile(const QString& path, qint64 maxBytes, QByteArray* bytes, FileStamp* stamp)
{
    bytes->clear();
    // Without O_NONBLOCK, opening a FIFO would wait for a writer forever.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (maxBytes >= 0 && st.st_size > maxBytes)) {
        ::close(fd);
        return false;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    // The file may grow after fstat: reading one byte past the limit tells
    // without taking all of it into memory.
    *bytes = maxBytes >= 0 ? file.read(maxBytes + 1) : file.readAll();
    if (file.error() != QFileDevice::NoError || (maxBytes >= 0 && bytes->size() > maxBytes)) {
        bytes->clear();
        return false;
    }
    if (stamp)
        *stamp = FileStamp::of(st);
    return true;
}

// Written by hand rather than with QSaveFile, which in Qt 6.4 can report
// success after its buffered data failed to reach the disk: every step here
// is checked, and the old file is replaced only once the new one is whole.
bool writeFileAtomic(const QString& path, const QByteArray& bytes, QString* error)
{
    auto fail = [&](const QString& why) {
        *error = why;
        return false;
    };
    // A link stays a link: the file it points to is replaced.
    const QFileInfo info(path);
    const QString finalPath = info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
    const QByteArray name = QFile::encodeName(finalPath);
    struct stat st;
    const bool exists = ::stat(name.constData(), &st) == 0;
    if (!exists && errno != ENOENT)
        return fail(systemError(errno));
    if (exists && S_ISDIR(st.st_mode))
        return fail(QStringLiteral("%1 is a folder").arg(path));
    if (exists && !S_ISREG(st.st_mode))
        return fail(QStringLiteral("%1 is not a regular file").arg(path));

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return fail(systemError(errno));
    // The new file keeps the old one's permissions; where the file system
    // cannot take them the data still matters more.
    if (exists)
        (void)::fchmod(fd, st.st_mode & 07777);
    if (!writeAll(fd, bytes.constData(), bytes.size()) || ::fsync(fd) != 0) {
        discard(fd, temporary);
        return fail(systemError(errno));
    }
    // Some file systems report a failed write only when the file is closed.
    const int closed = ::close(fd);
    if (closed != 0 || ::rename(temporary.constData(), name.constData()) != 0) {
        discard(-1, temporary);
        return fail(systemError(errno));
    }
    // The new name is on disk once its folder is; the file is already in
    // place, so a failure here changes nothing the user could act on.
    const int dir = ::open(QFile::encodeName(QFileInfo(finalPath).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    error->clear();
    return true;
}

IniFile::IniFile() { clear(); }

void IniFile::clear()
{
    sections_.clear();
    sections_.emplace_back();
    sectionIndex_.clear();
}

int IniFile::findSection(const QString& name) const
{
    return sectionIndex_.value(fold(name), -1);
}

void IniFile::addLine(const QByteArray& raw)
{
    const char* b = raw.constData();
    const char* e = b + raw.size();
    if (sections_.size() == 1 && sections_[0].lines.empty() && raw.startsWith(kUtf8Bom))
        b += kUtf8Bom.size();  // kept in the line, but not part of what it says
    trimBytes(b, e);

    if (b < e && *b == '[') {
        // ']' can be the second byte of a GB18030 character, so look for it
        // in the decoded text.
        const QString rest = decode(b + 1, e - b - 1);
        const qsizetype close = rest.indexOf(u']');
        if (close >= 0) {
            Section s;
            s.name = trimBlanks(rest.left(close));
            s.header = raw;
            const QString key = s.name.toCaseFolded();
            if (!sectionIndex_.contains(key))
                sectionIndex_.insert(key, int(sections_.size()));
            sections_.push_back(std::move(s));
            return;
        }
    }

    Section& s = sections_.back();
    Line line;
    line.raw = raw;
    // '=' is below 0x40 and never part of a GB18030 character.
    const char* eq = (b < e && *b != ';') ? static_cast<const char*>(memchr(b, '=', size_t(e - b))) : nullptr;
    if (eq) {
        line.equals = int(eq - raw.constData());
        const char* nb = b;
        const char* ne = eq;
        trimBytes(nb, ne);
        const QString name = decode(nb, ne - nb);
        const int index = int(s.lines.size());
        const QString key = name.toCaseFolded();
        if (!s.keyLine.contains(key)) {
            s.keyLine.insert(key, index);
            s.keyNames.append(name);
        }
        s.lastKeyLine = index;
    }
    s.lines.push_back(std::move(line));
}

void IniFile::loadBytes(const QByteArray& bytes)
{
    clear();
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    while (p < end) {
        const char* q = p;
        while (q < end && *q != '\n' && *q != '\r')
            ++q;
        addLine(QByteArray(p, q - p));
        if (q < end && *q == '\r' && q + 1 < end && q[1] == '\n')
            q += 2;
        else if (q < end)
            ++q;
        p = q;
    }
}

bool IniFile::load(const QString& path, qint64 maxBytes)
{
    clear();
    QByteArray bytes;
    if (!readRegularFile(path, maxBytes, &bytes))
        return false;
    loadBytes(bytes);
    return true;
}

QString IniFile::value(const QString& section, const QString& key, bool* found) const
{
    if (found)
        *found = false;
    const int s = findSection(section);
    if (s < 0)
        return QString();
    const Section& sec = sections_[size_t(s)];
    const auto it = sec.keyLine.constFind(fold(key));
    if (it == sec.keyLine.constEnd())
        return QString();
    if (found)
        *found = true;
    const Line& line = sec.lines[size_t(*it)];
    return readableValue(line.raw, line.equals);
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    int s = findSection(section);
    if (s < 0) {
        Section fresh;
        fresh.name = trimBlanks(section);
        fresh.header = encodeAnsi(u'[' + fresh.name + u']');
        s = int(sections_.size());
        sectionIndex_.insert(fresh.name.toCaseFolded(), s);
        sections_.push_back(std::move(fresh));
    }
    Section& sec = sections_[size_t(s)];
    const QByteArray text = encodeAnsi(writableValue(value));
    const QString folded = fold(key);
    const auto it = sec.keyLine.constFind(folded);
    if (it != sec.keyLine.constEnd()) {
        Line& line = sec.lines[size_t(*it)];
        line.raw = line.raw.left(line.equals + 1) + text;
        return;
    }
    // Only lines without a key follow the last key line, so inserting there
    // moves no key line and the index stays valid.
    const QString name = trimBlanks(key);
    Line line;
    const QByteArray encodedName = encodeAnsi(name);
    line.raw = encodedName + '=' + text;
    line.equals = int(encodedName.size());
    const int at = sec.lastKeyLine + 1;
    sec.lines.insert(sec.lines.begin() + at, std::move(line));
    sec.keyLine.insert(folded, at);
    sec.keyNames.append(name);
    sec.lastKeyLine = at;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (size_t i = 1; i < sections_.size(); ++i)
        if (sectionIndex_.value(sections_[i].name.toCaseFolded()) == int(i))
            names.append(sections_[i].name);
    return names;
}

QStringList IniFile::keys(const QString& section) const
{
    const int s = findSection(section);
    return s < 0 ? QStringList() : sections_[size_t(s)].keyNames;
}

QByteArray IniFile::toBytes() const
{
    qsizetype size = 0;
    for (const Section& s : sections_) {
        if (!s.header.isEmpty())
            size += s.header.size() + 2;
        for (const Line& l : s.lines)
            size += l.raw.size() + 2;
    }
    QByteArray out;
    out.reserve(size);
    for (const Section& s : sections_) {
        if (!s.header.isEmpty())
            out.append(s.header).append("\r\n");
        for (const Line& l : s.lines)
            out.append(l.raw).append("\r\n");
    }
    return out;
}

bool IniFile::saveAtomic(const QString& path, QString* error) const
{
    QString why;
    if (!writeFileAtomic(path, toBytes(), &why)) {
        if (error)
            *error = why;
        return false;
    }
    if (error)
        error->clear();
    return true;
}

QString readValue(const QString& path, const QString& section, const QString& key)
{
    IniFile file;
    file.load(path);
    return file.value(section, key);
}

bool writeValue(const QString& path, const QString& section, const QString& key, const QString& value)
{
    // Two threads writing the same file must not lose each other's key.
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    IniFile file;
    // A file that is there but cannot be read must not be replaced by one key.
    if (!file.load(path) && QFileInfo::exists(path))
        return false;
    file.setValue(section, key, value);
    return file.saveAtomic(path);
}

}  // namespace ini
