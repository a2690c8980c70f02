#include "platform/core/seqfile.h"

#include "platform/core/cp932.h"
#include "platform/core/file_trace.h"
#include "platform/core/folder_names.h"
#include "platform/core/replace_file.h"
#include "platform/core/vb_runtime.h"
#include "platform/core/vbpath.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <charconv>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

namespace {

// Code units of a file's bytes or of a text in memory, compared with ASCII.
inline unsigned unit(char c) { return uchar(c); }
inline unsigned unit(char16_t c) { return c; }

template <class U> bool isSpace(U c)
{
    return unit(c) == ' ' || unit(c) == '\t';
}

template <class U> bool isLineEnd(U c)
{
    return unit(c) == '\r' || unit(c) == '\n';
}

bool isQtSpace(char c)
{
    // QChar::isSpace of an ASCII character
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view trimmedAscii(std::string_view t)
{
    while (!t.empty() && isQtSpace(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && isQtSpace(t.back()))
        t.remove_suffix(1);
    return t;
}

bool equalsNoCase(std::string_view t, std::string_view upper)
{
    if (t.size() != upper.size())
        return false;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i] >= 'a' && t[i] <= 'z' ? char(t[i] - 'a' + 'A') : t[i];
        if (c != upper[i])
            return false;
    }
    return true;
}

double numberOf(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0)
        return -1;
    if (t.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("#NULL#"), Qt::CaseInsensitive) == 0)
        return 0;
    return FieldVal(t);
}

// numberOf of an ASCII field: the same steps on its bytes.
double numberOfAscii(std::string_view text)
{
    const std::string_view t = trimmedAscii(text);
    if (!t.empty() && t.front() == '#') {
        if (equalsNoCase(t, "#TRUE#"))
            return -1;
        if (equalsNoCase(t, "#FALSE#") || equalsNoCase(t, "#NULL#"))
            return 0;
    }
    return ValAscii(t);
}

double numberOf(const InputFile::RawField& f)
{
    std::string_view a;
    if (f.ascii(a))
        return numberOfAscii(a);
    return numberOf(f.toString());
}

}  // namespace

// ---------------------------------------------------------------- InputFile

namespace {

// The buffer of the file read last on this thread, kept for the next one: most files a
// reader opens are about the size of the one before, so reading them needs no new memory.
struct SpareBuffer {
    QByteArray bytes;
    ~SpareBuffer() { gone = true; }
    static thread_local bool gone;
};
thread_local bool SpareBuffer::gone = false;
thread_local SpareBuffer t_spare;
constexpr qsizetype kSpareMost = qsizetype(16) << 20;

QByteArray takeSpare()
{
    if (SpareBuffer::gone)
        return QByteArray();
    return std::exchange(t_spare.bytes, QByteArray());
}

void giveSpare(QByteArray& bytes)
{
    if (SpareBuffer::gone || !bytes.isDetached() || bytes.capacity() > kSpareMost
        || bytes.capacity() <= t_spare.bytes.capacity())
        return;
    t_spare.bytes = std::move(bytes);
}

// The whole of an open regular file into `out` (its size known from fstat, read on to the
// end should it have grown); false on a read error.
bool readWhole(int fd, qsizetype expected, QByteArray& out)
{
    out.resize(std::max<qsizetype>(expected, 0) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == out.size())
            out.resize(out.size() * 2);
        const ssize_t got = ::read(fd, out.data() + filled, size_t(out.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            break;
        filled += qsizetype(got);
    }
    out.resize(filled);
    return true;
}

}  // namespace

InputFile::InputFile(const QString& winPath, Missing missing) { load(mapPath(winPath), missing, false); }

std::unique_ptr<InputFile> InputFile::openIfOpens(const QString& winPath)
{
    std::unique_ptr<InputFile> f(new InputFile);
    if (!f->load(mapPath(winPath), MissingIsError, true))
        return nullptr;
    return f;
}

bool InputFile::load(const QString& path, Missing missing, bool quiet)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 && quiet)
        return false;   // the constructor fails on every such file, only its error number told apart
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        bytes_ = takeSpare();
        const bool read = readWhole(fd, qsizetype(st.st_size), bytes_);
        ::close(fd);
        if (!read)
            throw Error(ErrDeviceIO);
    } else {
        if (fd >= 0)
            ::close(fd);
        // what could not be opened as a plain file is told apart as ever
        const QFileInfo fi(path);
        if (!fi.exists()) {
            if (missing == MissingIsEmpty)
                return true;
            throw Error(QFileInfo(fi.absolutePath()).isDir() ? ErrFileNotFound : ErrPathNotFound);
        }
        if (fi.isDir())
            throw Error(ErrPathAccess);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw Error(ErrPermission);
        bytes_ = f.readAll();
        if (f.error() != QFileDevice::NoError)
            throw Error(ErrDeviceIO);
    }
    if (testhooks::FileTrace* t = testhooks::fileTrace())
        t->read(path);
    // Ctrl-Z ends a text file (the byte is never part of a double-byte character)
    const qsizetype z = bytes_.indexOf('\x1A');
    if (z >= 0)
        bytes_.truncate(z);
    return true;
}

InputFile InputFile::fromText(const QString& text)
{
    InputFile f;
    f.text_ = text;
    f.wide_ = true;
    return f;
}

// Short texts met again share the text made the first time: job files repeat their names
// and codes on line after line, and from floor to floor. One table a thread.
struct InputFile::TextCache {
    static constexpr int kBucketBits = 10;   // buckets of two texts, the one met last first
    static constexpr qsizetype kLongest = 23;
    // A field's bytes as three words: loads that overlap cover every byte, so with the size
    // the words tell every field of up to kLongest bytes apart.
    struct Key {
        uint64_t w[3] = {0, 0, 0};
        uint8_t size = 0;   // 0: no text
        bool operator==(const Key&) const = default;
    };
    static uint64_t load(const char* b, int bytes)
    {
        uint64_t v = 0;
        std::memcpy(&v, b, size_t(bytes));
        return v;
    }
    static Key keyOf(const char* b, qsizetype n)
    {
        Key k;
        k.size = uint8_t(n);
        if (n >= 8) {
            k.w[0] = load(b, 8);
            k.w[1] = load(b + (n > 16 ? 8 : n - 8), 8);
            if (n > 16)
                k.w[2] = load(b + n - 8, 8);
        } else if (n >= 4) {
            k.w[0] = load(b, 4) | load(b + n - 4, 4) << 32;
        } else {
            k.w[0] = uint64_t(uchar(b[0])) | uint64_t(uchar(b[n / 2])) << 8 | uint64_t(uchar(b[n - 1])) << 16;
        }
        return k;
    }
    struct Slot {
        Key key;
        QString text;
    };
    Slot table[1 << kBucketBits][2];

    const QString& textOf(const RawField& f)
    {
        const Key k = keyOf(f.bytes_, f.size_);
        const uint64_t h = (k.w[0] ^ k.w[1] * 0x9E3779B97F4A7C15ULL ^ k.w[2] * 0xC2B2AE3D27D4EB4FULL ^ k.size)
                           * 0x9E3779B97F4A7C15ULL;
        Slot* bucket = table[h >> (64 - kBucketBits)];
        if (bucket[0].key == k)
            return bucket[0].text;
        if (bucket[1].key == k) {
            std::swap(bucket[0], bucket[1]);
            return bucket[0].text;
        }
        bucket[1] = std::move(bucket[0]);
        bucket[0].text = f.toString();
        bucket[0].key = k;
        return bucket[0].text;
    }

    // This thread's table; null while the thread ends.
    static TextCache* ofThread();
};

namespace {

struct ThreadTexts {
    std::unique_ptr<InputFile::TextCache> cache;
    ~ThreadTexts() { gone = true; }
    static thread_local bool gone;
};
thread_local bool ThreadTexts::gone = false;
thread_local ThreadTexts t_texts;

}  // namespace

InputFile::TextCache* InputFile::TextCache::ofThread()
{
    if (ThreadTexts::gone)
        return nullptr;
    if (!t_texts.cache)
        t_texts.cache = std::make_unique<TextCache>();
    return t_texts.cache.get();
}

InputFile::~InputFile() { giveSpare(bytes_); }
// A file moved may go on to be read on another thread: it takes that thread's texts then.
InputFile::InputFile(InputFile&& other) noexcept
    : bytes_(std::move(other.bytes_)), text_(std::move(other.text_)), wide_(other.wide_), cur_(other.cur_)
{
}
InputFile& InputFile::operator=(InputFile&& other) noexcept
{
    giveSpare(bytes_);
    bytes_ = std::move(other.bytes_);
    text_ = std::move(other.text_);
    wide_ = other.wide_;
    cur_ = other.cur_;
    texts_ = nullptr;
    return *this;
}

template <class U> bool InputFile::eofIn(const U* s, qsizetype n, qsizetype pos)
{
    for (qsizetype i = pos; i < n; ++i)
        if (!isSpace(s[i]) && !isLineEnd(s[i]))
            return false;
    return true;
}

bool InputFile::eof() const
{
    return wide_ ? eofIn(reinterpret_cast<const char16_t*>(text_.constData()), text_.size(), cur_.pos)
                 : eofIn(bytes_.constData(), bytes_.size(), cur_.pos);
}

qsizetype InputFile::linesAhead() const
{
    qsizetype lines = 0;
    if (wide_) {
        for (qsizetype i = cur_.pos; i < text_.size(); ++i)
            lines += text_[i] == u'\n';
        return lines + 1;
    }
    const char* p = bytes_.constData() + std::min(cur_.pos, bytes_.size());
    const char* const end = bytes_.constData() + bytes_.size();
    while (p < end) {
        const void* nl = std::memchr(p, '\n', size_t(end - p));
        if (!nl)
            break;
        ++lines;
        p = static_cast<const char*>(nl) + 1;
    }
    return lines + 1;
}

// Fields are read forward only, so each search remembers the stretch it has
// scanned: reading a whole file stays linear even when every line holds an
// unclosed quote.
namespace {

// The first CR or LF at or after e, n when none: eight bytes at a time while eight remain.
qsizetype lineEndFrom(const char* s, qsizetype n, qsizetype e)
{
    static_assert(std::endian::native == std::endian::little);
    constexpr uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    for (; n - e >= 8; e += 8) {
        uint64_t w = 0;
        std::memcpy(&w, s + e, 8);
        const uint64_t cr = w ^ (ones * '\r'), lf = w ^ (ones * '\n');
        // the lowest high bit set marks the first byte that is 0 in cr or lf
        const uint64_t found = (((cr - ones) & ~cr) | ((lf - ones) & ~lf)) & highs;
        if (found)
            return e + (__builtin_ctzll(found) >> 3);
    }
    while (e < n && !isLineEnd(s[e]))
        ++e;
    return e;
}

qsizetype lineEndFrom(const char16_t* s, qsizetype n, qsizetype e)
{
    while (e < n && !isLineEnd(s[e]))
        ++e;
    return e;
}

}  // namespace

template <class U> qsizetype InputFile::lineEndIn(const U* s, qsizetype n, qsizetype from, Scan& scan)
{
    if (from < scan.from || from > scan.found)
        scan = {from, lineEndFrom(s, n, from)};
    return scan.found;
}

namespace {

// Whether the quote at q closes a quoted field: after blanks, a comma, a line end or the end.
template <class U> bool closesAt(const U* s, qsizetype n, qsizetype q)
{
    qsizetype a = q + 1;
    while (a < n && isSpace(s[a]))
        ++a;
    return a >= n || unit(s[a]) == ',' || isLineEnd(s[a]);
}

}  // namespace

template <class U> qsizetype InputFile::closingQuoteIn(const U* s, qsizetype n, qsizetype from, Scan& scan)
{
    if (from < scan.from || from > scan.found) {
        qsizetype q = from;
        while (q < n && !(unit(s[q]) == '"' && closesAt(s, n, q)))
            ++q;
        scan = {from, q};
    }
    return scan.found;
}

namespace {

// The units a field scan stops at.
enum StopUnit : uint8_t { StopComma = 1, StopLineEnd = 2, StopQuote = 4 };

constexpr std::array<uint8_t, 256> kStops = [] {
    std::array<uint8_t, 256> t{};
    t[uchar(',')] = StopComma;
    t[uchar('\r')] = StopLineEnd;
    t[uchar('\n')] = StopLineEnd;
    t[uchar('"')] = StopQuote;
    return t;
}();

template <class U> inline uint8_t stopOf(U c)
{
    if constexpr (sizeof(U) == 1)
        return kStops[uchar(c)];
    else
        return unit(c) < 0x80 ? kStops[unit(c)] : 0;
}

// The first unit at or after `from` that is one of `stops` (n when none); `seen` collects the
// bits of the units passed over, so seen < 0x80 tells that they were all ASCII.
// Units from to before `to` are all blanks.
template <class U> bool blanksIn(const U* s, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i)
        if (!isSpace(s[i]))
            return false;
    return true;
}

template <class U> qsizetype scanTo(const U* s, qsizetype n, qsizetype from, uint8_t stops, unsigned& seen)
{
    qsizetype i = from;
    unsigned bits = 0;
    while (i < n && !(stopOf(s[i]) & stops)) {
        bits |= unit(s[i]);
        ++i;
    }
    seen |= bits;
    return i;
}

}  // namespace

template <class U> InputFile::Token InputFile::nextFieldIn(const U* s, qsizetype n, Cursor& c)
{
    qsizetype& pos_ = c.pos;
    if (pos_ >= n)
        throw Error(ErrPastEnd);
    // at the start of a line, blank lines hold no field
    if (pos_ == 0 || isLineEnd(s[pos_ - 1])) {
        qsizetype p = pos_;
        for (;;) {
            qsizetype q = p;
            while (q < n && isSpace(s[q]))
                ++q;
            if (q < n && isLineEnd(s[q])) {
                p = q + ((unit(s[q]) == '\r' && q + 1 < n && unit(s[q + 1]) == '\n') ? 2 : 1);
                continue;
            }
            if (q >= n)
                throw Error(ErrPastEnd);
            break;
        }
        pos_ = p;
    }
    while (pos_ < n && isSpace(s[pos_]))
        ++pos_;

    auto consumeTerminator = [&] {
        while (pos_ < n && isSpace(s[pos_]))
            ++pos_;
        if (pos_ >= n)
            return;
        if (unit(s[pos_]) == ',') {
            ++pos_;
        } else if (unit(s[pos_]) == '\r') {
            ++pos_;
            if (pos_ < n && unit(s[pos_]) == '\n')
                ++pos_;
        } else if (unit(s[pos_]) == '\n') {
            ++pos_;
        }
    };

    Token f;
    unsigned seen = 0;
    if (pos_ < n && unit(s[pos_]) == '"') {
        const qsizetype start = pos_ + 1;
        // Most texts end at the line's next quote: it is then the closing quote the
        // general search below would find, before the line end.
        const qsizetype q = scanTo(s, n, start, StopQuote | StopLineEnd, seen);
        if (q < n && unit(s[q]) == '"' && closesAt(s, n, q)) {
            f.start = start;
            f.size = q - start;
            f.flags = Token::Quoted | Token::AsciiKnown | (seen < 0x80 ? Token::Ascii : 0);
            unsigned rest = 0;
            pos_ = scanTo(s, n, q + 1, StopComma | StopLineEnd, rest);
            if (!blanksIn(s, q + 1, pos_))
                f.flags |= Token::Skipped;
            consumeTerminator();
            return f;
        }
        const qsizetype lineEnd = lineEndIn(s, n, start, c.lineEndScan);
        qsizetype close = closingQuoteIn(s, n, start, c.closeScan);
        if (close >= lineEnd) {
            // no closing quote on the line: a stray quote ends the text (what follows
            // it is skipped), else a text holding line breaks continues on the next lines
            qsizetype q = start;
            while (q < lineEnd && unit(s[q]) != '"')
                ++q;
            if (q < lineEnd)
                close = q;
            else if (close >= n)
                close = -1;
        }
        f.flags = Token::Quoted;
        if (close < 0) {
            f.flags |= Token::OpenEnd;
            f.start = start;
            f.size = lineEnd - start;
            pos_ = lineEnd;
        } else {
            f.start = start;
            f.size = close - start;
            pos_ = close + 1;
            while (pos_ < n && unit(s[pos_]) != ',' && !isLineEnd(s[pos_]))
                ++pos_;
            if (!blanksIn(s, close + 1, pos_))
                f.flags |= Token::Skipped;
        }
    } else {
        const qsizetype e = scanTo(s, n, pos_, StopComma | StopLineEnd, seen);
        qsizetype t = e;
        while (t > pos_ && isSpace(s[t - 1]))
            --t;
        f.start = pos_;
        f.size = t - pos_;
        f.flags = Token::AsciiKnown | (seen < 0x80 ? Token::Ascii : 0);
        // a quote within a field not quoted: a writer quotes every text that holds one
        for (qsizetype k = pos_; k < t; ++k)
            if (unit(s[k]) == '"') {
                f.flags |= Token::Skipped;
                break;
            }
        pos_ = e;
    }
    consumeTerminator();
    return f;
}

// Most texts: a quote, no quote or line end inside, and a comma, a line end or the end right
// after the closing quote. nextFieldIn reads such a field the same way; this is its short cut.
inline bool InputFile::closedQuoteIn(const char* s, qsizetype n, qsizetype& pos, Token& t)
{
    const qsizetype p = pos;
    if (p >= n || s[p] != '"')
        return false;
    qsizetype q = p + 1;
    while (q < n && !(kStops[uchar(s[q])] & (StopQuote | StopLineEnd)))
        ++q;
    qsizetype next = 0;
    if (q >= n || s[q] != '"' || !plainFieldEnd(s, n, q + 1, next))
        return false;
    t.start = p + 1;
    t.size = q - t.start;
    t.flags = Token::Quoted;
    pos = next;
    return true;
}

inline InputFile::Token InputFile::nextField()
{
    if (wide_)
        return nextFieldIn(reinterpret_cast<const char16_t*>(text_.constData()), text_.size(), cur_);
    Token t;
    if (closedQuoteIn(bytes_.constData(), bytes_.size(), cur_.pos, t))
        return t;
    return nextFieldIn(bytes_.constData(), bytes_.size(), cur_);
}

template <class U> inline InputFile::RawField InputFile::rawAt(const U* s, const Token& t)
{
    RawField f;
    if constexpr (sizeof(U) == 1)
        f.bytes_ = s + t.start;
    else
        f.units_ = s + t.start;
    f.size_ = t.size;
    const uint8_t flags = t.flags;
    f.quoted_ = (flags & Token::Quoted) != 0;
    f.ascii_ = !(flags & Token::AsciiKnown) ? -1 : (flags & Token::Ascii) ? 1 : 0;
    return f;
}

inline InputFile::RawField InputFile::rawOf(const Token& t) const
{
    return wide_ ? rawAt(reinterpret_cast<const char16_t*>(text_.constData()), t) : rawAt(bytes_.constData(), t);
}

InputFile::RawField InputFile::inputRaw()
{
    return rawOf(nextField());
}

InputFile::Ahead InputFile::ahead()
{
    Ahead a;
    if (wide_)
        return a;
    a.file_ = this;
    a.s_ = bytes_.constData();
    a.n_ = bytes_.size();
    a.pos_ = cur_.pos;
    return a;
}

bool InputFile::Ahead::text(QString& out)
{
    Token t;
    qsizetype at = pos_;
    if (!closedQuoteIn(s_, n_, at, t))
        return false;
    QString text = file_->textOf(rawAt(s_, t));
    if (writableTexts_ && !Field_ReadsBack(text))
        return false;
    pos_ = at;
    out = std::move(text);
    return true;
}

QString InputFile::textOf(const RawField& f)
{
    if (!f.bytes_ || f.size_ > TextCache::kLongest)
        return f.toString();
    if (f.size_ == 0) {
        static const QString empty = fromCp932(QByteArrayView());
        return empty;
    }
    if (!texts_ && !(texts_ = TextCache::ofThread()))
        return f.toString();
    return texts_->textOf(f);
}

template <class U, class OnField> bool InputFile::splitLineIn(const U* s, qsizetype n, OnField onField)
{
    Cursor c;
    try {
        while (!eofIn(s, n, c.pos)) {
            if constexpr (sizeof(U) == 1) {
                Token t;
                if (closedQuoteIn(s, n, c.pos, t)) {
                    onField(t);
                    continue;
                }
            }
            onField(nextFieldIn(s, n, c));
        }
    } catch (const Error&) {
        return false;
    }
    return true;
}

bool InputFile::isBlankLine(const RawField& line)
{
    if (!line.bytes_)
        return QStringView(line.units_, line.size_).trimmed().isEmpty();
    for (qsizetype i = 0; i < line.size_; ++i) {
        const char c = line.bytes_[i];
        if (uchar(c) >= 0x80)
            return line.toString().trimmed().isEmpty();   // a blank beyond ASCII, or not
        if (!isQtSpace(c))
            return false;
    }
    return true;
}

bool InputFile::lineTexts(const RawField& line, QStringList& out)
{
    if (isBlankLine(line))
        return true;
    if (!line.bytes_)
        return splitLineIn(line.units_, line.size_,
                           [&](const Token& t) { out.append(rawAt(line.units_, t).toString()); });
    return splitLineIn(line.bytes_, line.size_, [&](const Token& t) { out.append(textOf(rawAt(line.bytes_, t))); });
}

bool InputFile::lineTexts(const RawField& line, std::span<QString* const> targets, qsizetype& count)
{
    count = 0;
    if (isBlankLine(line))
        return true;
    auto take = [&](const RawField& f) {
        if (size_t(count) < targets.size() && targets[size_t(count)])
            *targets[size_t(count)] = line.bytes_ ? textOf(f) : f.toString();
        ++count;
    };
    if (!line.bytes_)
        return splitLineIn(line.units_, line.size_, [&](const Token& t) { take(rawAt(line.units_, t)); });
    return splitLineIn(line.bytes_, line.size_, [&](const Token& t) { take(rawAt(line.bytes_, t)); });
}

bool InputFile::lineTexts(const RawField& line, std::span<QString* const> targets, qsizetype& count, bool& openEnd,
                          qsizetype* skippedAt)
{
    count = 0;
    openEnd = false;
    if (skippedAt)
        *skippedAt = -1;
    if (isBlankLine(line))
        return true;
    auto take = [&](const Token& t, const RawField& f) {
        if (size_t(count) < targets.size() && targets[size_t(count)])
            *targets[size_t(count)] = line.bytes_ ? textOf(f) : f.toString();
        if (skippedAt && *skippedAt < 0 && (t.flags & Token::Skipped))
            *skippedAt = count;
        ++count;
        openEnd = (t.flags & Token::OpenEnd) != 0;
    };
    if (!line.bytes_)
        return splitLineIn(line.units_, line.size_, [&](const Token& t) { take(t, rawAt(line.units_, t)); });
    return splitLineIn(line.bytes_, line.size_, [&](const Token& t) { take(t, rawAt(line.bytes_, t)); });
}

bool InputFile::endsWithLineEnd() const
{
    const qsizetype n = size();
    if (n == 0)
        return false;
    const unsigned last = wide_ ? unsigned(text_.constData()[n - 1].unicode()) : unit(bytes_.constData()[n - 1]);
    return last == '\r' || last == '\n';
}

InputFile::RawField InputFile::lineSpan(const RawField& first, const RawField& last)
{
    RawField f;
    if (first.bytes_) {
        f.bytes_ = first.bytes_;
        f.size_ = qsizetype(last.bytes_ + last.size_ - first.bytes_);
    } else {
        f.units_ = first.units_;
        f.size_ = qsizetype(last.units_ + last.size_ - first.units_);
    }
    return f;
}

bool InputFile::lineTexts(QStringView line, QStringList& out)
{
    RawField f;
    f.units_ = line.utf16();
    f.size_ = line.size();
    if (isBlankLine(f))
        return true;
    return splitLineIn(f.units_, f.size_, [&](const Token& t) { out.append(rawAt(f.units_, t).toString()); });
}

bool InputFile::RawField::asciiScan(std::string_view& out) const
{
    if (ascii_ == 0)
        return false;
    if (bytes_) {
        for (qsizetype i = 0; i < size_; ++i)
            if (uchar(bytes_[i]) >= 0x80)
                return false;
        out = std::string_view(bytes_, size_t(size_));
        return true;
    }
    if (size_ > qsizetype(sizeof buf_))
        return false;
    for (qsizetype i = 0; i < size_; ++i) {
        if (units_[i] >= 0x80)
            return false;
        buf_[i] = char(units_[i]);
    }
    out = std::string_view(buf_, size_t(size_));
    return true;
}

QString InputFile::RawField::toString() const
{
    if (bytes_)
        return fromCp932(QByteArrayView(bytes_, size_));
    return QString(reinterpret_cast<const QChar*>(units_), size_);
}

void InputFile::input(QString& out)
{
    out = textOf(inputRaw());
}

void InputFile::input(int16_t& out)
{
    out = CInt(numberOf(inputRaw()));
}

void InputFile::input(int32_t& out)
{
    out = CLng(numberOf(inputRaw()));
}

void InputFile::input(float& out)
{
    out = CSng(numberOf(inputRaw()));
}

void InputFile::input(double& out)
{
    out = inputRaw().toNumber();
}

void InputFile::input(Currency& out)
{
    out = inputRaw().toCurrency();
}

double InputFile::RawField::toNumber() const
{
    return numberOf(*this);
}

Currency InputFile::RawField::toCurrency() const
{
    // decimal text goes straight in: a double would lose digits past the fifteenth
    std::string_view a;
    if (ascii(a)) {
        const std::string_view t = trimmedAscii(a);
        return !t.empty() && t.front() == '#' ? CCur(numberOfAscii(t)) : ValCurAscii(t);
    }
    const QString text = toString();
    const QStringView t = QStringView(text).trimmed();
    return t.startsWith(QLatin1Char('#')) ? CCur(numberOf(t)) : FieldValCur(t);
}

void InputFile::input(bool& out)
{
    const QString text = inputRaw().toString();
    const QStringView t = QStringView(text).trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        out = true;
        return;
    }
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        out = false;
        return;
    }
    out = numberOf(t) != 0;
}

QVariant InputFile::inputAny()
{
    const RawField raw = inputRaw();
    const QString text = raw.toString();
    if (raw.quoted())
        return text;
    if (text.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0)
        return false;
    if (text.isEmpty())
        return QString();
    return numberOf(text);
}

InputFile::RawField InputFile::lineInputRaw()
{
    qsizetype& pos_ = cur_.pos;
    const qsizetype n = size();
    if (pos_ >= n)
        throw Error(ErrPastEnd);
    const qsizetype e = wide_ ? lineEndIn(reinterpret_cast<const char16_t*>(text_.constData()), n, pos_, cur_.lineEndScan)
                              : lineEndIn(bytes_.constData(), n, pos_, cur_.lineEndScan);
    Token line;
    line.start = pos_;
    line.size = e - pos_;
    const RawField raw = rawOf(line);
    pos_ = e;
    auto at = [&](qsizetype i) { return wide_ ? unsigned(text_.constData()[i].unicode()) : unit(bytes_.constData()[i]); };
    if (pos_ < n && at(pos_) == '\r')
        ++pos_;
    if (pos_ < n && at(pos_) == '\n')
        ++pos_;
    return raw;
}

InputFile::RawField InputFile::restRaw() const
{
    Token rest;
    rest.start = cur_.pos;
    rest.size = size() - cur_.pos;
    return rawOf(rest);
}

QString InputFile::lineInput()
{
    return lineInputRaw().toString();
}

}  // namespace vb
