#include "core/Ini.h"
#include "core/Gb18030.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ini {

namespace {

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
QString readableValue(const char* raw, qsizetype size, int equals)
{
    const char* b = raw + equals + 1;
    const char* e = raw + size;
    trimBytes(b, e);
    QString v = gb18030::decode(b, e - b);
    if (quotedAtBothEnds(v))
        v = v.mid(1, v.size() - 2);
    return v;
}

// The text to write so that readableValue gives back exactly `value`.
QString writableValue(const QString& value)
{
    QString v = lineBreaksToBlanks(value);
    if (!v.isEmpty() && (isBlank(v.front()) || isBlank(v.back()) || quotedAtBothEnds(v)))
        v = u'"' + v + u'"';
    return v;
}

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

}  // namespace

QString lineBreaksToBlanks(QString value) { return value.replace(u'\r', u' ').replace(u'\n', u' '); }

QByteArray encodeAnsi(const QString& text) { return gb18030::encode(text); }

QString decodeAnsi(const QByteArray& bytes) { return gb18030::decode(bytes.constData(), bytes.size()); }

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
    // Asks for the size fstat gave and one byte more, not for the limit:
    // read(n) reserves n bytes, and the result keeps them. A file that grew
    // after fstat is read on, one byte past the limit telling without taking
    // all of it into memory.
    if (maxBytes >= 0) {
        const qint64 expected = qMin(qint64(st.st_size), maxBytes);
        *bytes = file.read(expected + 1);
        if (bytes->size() > expected && bytes->size() <= maxBytes)
            bytes->append(file.read(maxBytes + 1 - bytes->size()));
    } else {
        *bytes = file.readAll();
    }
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

IniFile::FoldedName IniFile::FoldedName::fromBytes(const char* b, const char* e)
{
    FoldedName n;
    if (gb18030::isAscii(b, e - b)) {
        n.bytes = b;
        n.length = e - b;
    } else {
        n.storage = gb18030::decode(b, e - b).toCaseFolded();
        n.units = n.storage.constData();
        n.length = n.storage.size();
    }
    return n;
}

IniFile::FoldedName IniFile::FoldedName::fromText(const QString& name)
{
    QStringView v(name);
    while (!v.isEmpty() && isBlank(v.front()))
        v = v.mid(1);
    while (!v.isEmpty() && isBlank(v.back()))
        v.chop(1);
    FoldedName n;
    bool ascii = true;
    for (QChar c : v)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        n.units = v.data();
        n.length = v.size();
    } else {
        n.storage = v.toString().toCaseFolded();
        n.units = n.storage.constData();
        n.length = n.storage.size();
    }
    return n;
}

quint64 IniFile::FoldedName::hash() const
{
    // FNV-1a over the folded units, from a start of this process's own, so
    // that a file cannot be made to put all its keys on one chain.
    static const quint64 seed = QRandomGenerator::system()->generate64() | 1;
    quint64 h = seed;
    if (bytes) {
        for (qsizetype i = 0; i < length; ++i)
            h = (h ^ asciiFold(static_cast<unsigned char>(bytes[i]))) * 1099511628211ull;
    } else {
        for (qsizetype i = 0; i < length; ++i)
            h = (h ^ asciiFold(units[i].unicode())) * 1099511628211ull;
    }
    return h;
}

bool IniFile::FoldedName::operator==(const FoldedName& other) const
{
    if (length != other.length)
        return false;
    for (qsizetype i = 0; i < length; ++i)
        if (at(i) != other.at(i))
            return false;
    return true;
}

const char* IniFile::data(const Line& line) const
{
    return line.owned ? line.own.constData() : text_.constData() + line.begin;
}

qsizetype IniFile::size(const Line& line) const { return line.owned ? line.own.size() : line.size; }

IniFile::FoldedName IniFile::nameOf(const Line& line) const
{
    const char* d = data(line);
    return FoldedName::fromBytes(d + line.nameBegin, d + line.nameEnd);
}

quint64 IniFile::slotHash(int section, const FoldedName& name)
{
    quint64 h = name.hash() + quint64(section) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 31;
    return h * 0xBF58476D1CE4E5B9ull;
}

int IniFile::findKey(int section, const FoldedName& name, quint64 hash) const
{
    if (keySlots_.empty())
        return -1;
    const size_t mask = keySlots_.size() - 1;
    for (size_t i = size_t(hash) & mask;; i = (i + 1) & mask) {
        const KeySlot& slot = keySlots_[i];
        if (slot.line < 0)
            return -1;
        if (slot.hash == hash && slot.section == section
            && nameOf(sections_[size_t(section)].lines[size_t(slot.line)]) == name)
            return slot.line;
    }
}

void IniFile::insertKey(int section, int line, quint64 hash)
{
    if ((keyCount_ + 1) * 2 > keySlots_.size()) {
        std::vector<KeySlot> old(std::max<size_t>(16, keySlots_.size() * 2));
        old.swap(keySlots_);
        keyCount_ = 0;
        for (const KeySlot& s : old)
            if (s.line >= 0)
                insertKey(s.section, s.line, s.hash);
    }
    const size_t mask = keySlots_.size() - 1;
    size_t i = size_t(hash) & mask;
    while (keySlots_[i].line >= 0)
        i = (i + 1) & mask;
    keySlots_[i] = KeySlot{hash, section, line};
    ++keyCount_;
}

void IniFile::clear()
{
    text_.clear();
    sections_.clear();
    sections_.emplace_back();
    sectionIndex_.clear();
    keySlots_.clear();
    keyCount_ = 0;
}

int IniFile::findSection(const QString& name) const
{
    // Documents have a handful of sections: comparing them costs less than
    // folding the name into a new text.
    if (sections_.size() <= 9) {
        const FoldedName wanted = FoldedName::fromText(name);
        for (size_t i = 1; i < sections_.size(); ++i) {
            const QString& f = sections_[i].folded;
            FoldedName have;
            have.units = f.constData();
            have.length = f.size();
            if (have == wanted)
                return int(i);
        }
        return -1;
    }
    return sectionIndex_.value(fold(name), -1);
}

void IniFile::addSection(Section&& s)
{
    s.folded = s.name.toCaseFolded();
    if (!sectionIndex_.contains(s.folded))
        sectionIndex_.insert(s.folded, int(sections_.size()));
    sections_.push_back(std::move(s));
}

void IniFile::addLine(qsizetype begin, qsizetype length)
{
    const char* raw = text_.constData() + begin;
    const char* b = raw;
    const char* e = b + length;
    if (begin == 0 && length >= kUtf8Bom.size() && memcmp(b, kUtf8Bom.constData(), size_t(kUtf8Bom.size())) == 0)
        b += kUtf8Bom.size();  // kept in the line, but not part of what it says
    trimBytes(b, e);

    if (b < e && *b == '[') {
        // ']' can be the second byte of a GB18030 character, so look for it
        // in the decoded text.
        const QString rest = gb18030::decode(b + 1, e - b - 1);
        const qsizetype close = rest.indexOf(u']');
        if (close >= 0) {
            Section s;
            s.name = trimBlanks(rest.left(close));
            s.header.begin = begin;
            s.header.size = length;
            addSection(std::move(s));
            return;
        }
    }

    const int sectionIndex = int(sections_.size() - 1);
    Section& s = sections_.back();
    Line line;
    line.begin = begin;
    line.size = length;
    // '=' is below 0x40 and never part of a GB18030 character.
    const char* eq = (b < e && *b != ';') ? static_cast<const char*>(memchr(b, '=', size_t(e - b))) : nullptr;
    if (eq) {
        line.equals = int(eq - raw);
        const char* nb = b;
        const char* ne = eq;
        trimBytes(nb, ne);
        line.nameBegin = int(nb - raw);
        line.nameEnd = int(ne - raw);
        const int index = int(s.lines.size());
        const FoldedName name = FoldedName::fromBytes(nb, ne);
        const quint64 hash = slotHash(sectionIndex, name);
        s.lines.push_back(line);
        // The first line of a name wins.
        if (findKey(sectionIndex, name, hash) < 0)
            insertKey(sectionIndex, index, hash);
        s.lastKeyLine = index;
        return;
    }
    s.lines.push_back(line);
}

void IniFile::loadBytes(const QByteArray& bytes)
{
    clear();
    // The lines point into the bytes, which are shared, not copied.
    text_ = bytes;
    const char* base = text_.constData();
    const char* end = base + text_.size();
    // Room for a key on every line, so the table is not grown while parsing.
    // memchr, not a byte loop: a long value is megabytes of one line.
    qsizetype lines = 1;
    for (const char* p = base; (p = static_cast<const char*>(memchr(p, '\n', size_t(end - p)))); ++p)
        ++lines;
    size_t capacity = 16;
    while (capacity < size_t(lines) * 2)
        capacity *= 2;
    keySlots_.assign(capacity, KeySlot());
    const char* p = base;
    const char* lf = nullptr;  // the next LF from p on, sought again only once passed
    while (p < end) {
        // The line ends at the first CR or LF.
        if (!lf || lf < p) {
            lf = static_cast<const char*>(memchr(p, '\n', size_t(end - p)));
            if (!lf)
                lf = end;
        }
        const char* cr = static_cast<const char*>(memchr(p, '\r', size_t(lf - p)));
        const char* q = cr ? cr : lf;
        addLine(p - base, q - p);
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
    const FoldedName name = FoldedName::fromText(key);
    const int at = findKey(s, name, slotHash(s, name));
    if (at < 0)
        return QString();
    if (found)
        *found = true;
    const Line& line = sections_[size_t(s)].lines[size_t(at)];
    return readableValue(data(line), size(line), line.equals);
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    int s = findSection(section);
    if (s < 0) {
        Section fresh;
        fresh.name = trimBlanks(section);
        fresh.header.own = encodeAnsi(u'[' + fresh.name + u']');
        fresh.header.owned = true;
        s = int(sections_.size());
        addSection(std::move(fresh));
    }
    Section& sec = sections_[size_t(s)];
    const QByteArray text = encodeAnsi(writableValue(value));
    const FoldedName folded = FoldedName::fromText(key);
    const quint64 hash = slotHash(s, folded);
    const int existing = findKey(s, folded, hash);
    if (existing >= 0) {
        Line& line = sec.lines[size_t(existing)];
        line.own = QByteArray(data(line), line.equals + 1) + text;
        line.owned = true;
        return;
    }
    // Only lines without a key follow the last key line, so inserting there
    // moves no key line and the index stays valid.
    const QByteArray encodedName = encodeAnsi(trimBlanks(key));
    Line line;
    line.own = encodedName + '=' + text;
    line.owned = true;
    line.equals = line.nameEnd = int(encodedName.size());
    line.nameBegin = 0;
    const int at = sec.lastKeyLine + 1;
    sec.lines.insert(sec.lines.begin() + at, std::move(line));
    insertKey(s, at, hash);
    sec.lastKeyLine = at;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (size_t i = 1; i < sections_.size(); ++i)
        if (sectionIndex_.value(sections_[i].folded) == int(i))
            names.append(sections_[i].name);
    return names;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList names;
    const int s = findSection(section);
    if (s < 0)
        return names;
    const std::vector<Line>& lines = sections_[size_t(s)].lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.equals < 0)
            continue;
        const FoldedName name = nameOf(line);
        if (findKey(s, name, slotHash(s, name)) == int(i))
            names.append(gb18030::decode(data(line) + line.nameBegin, line.nameEnd - line.nameBegin));
    }
    return names;
}

QByteArray IniFile::toBytes() const
{
    qsizetype total = 0;
    for (const Section& s : sections_) {
        if (s.header.owned || s.header.size > 0)
            total += size(s.header) + 2;
        for (const Line& l : s.lines)
            total += size(l) + 2;
    }
    QByteArray out;
    out.reserve(total);
    auto put = [&](const Line& l) { out.append(data(l), size(l)).append("\r\n"); };
    for (const Section& s : sections_) {
        if (&s != &sections_.front())
            put(s.header);
        for (const Line& l : s.lines)
            put(l);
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
