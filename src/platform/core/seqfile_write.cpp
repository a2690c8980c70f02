// Writing sequential files: the fields of Write # and the output file, written whole when closed.
#include "platform/core/seqfile.h"

#include "platform/core/cp932.h"
#include "platform/core/folder_names.h"
#include "platform/core/replace_file.h"
#include "platform/core/vb_runtime.h"
#include "platform/core/vbpath.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <charconv>
#include <string_view>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace vb {

// ---------------------------------------------------------------- Field

namespace {

// A number's Write # text appended as bytes.
template <typename Number>
void appendNumber(QByteArray& out, Number v)
{
    char buf[kNumTextChars];
    out.append(buf, NumTextChars(v, buf) - buf);
}

// The decimal digits of a whole number as a Write # field holds them.
class WholeDigits {
public:
    explicit WholeDigits(long long v) : end_(std::to_chars(digits_, digits_ + sizeof digits_, v).ptr) {}
    std::string_view text() const { return {digits_, size_t(end_ - digits_)}; }

private:
    char digits_[24];
    char* end_;
};

} // namespace

QString Field::writeText() const
{
    QString s;
    appendWriteText(s);
    return s;
}

void Field::appendWriteText(QString& out) const
{
    struct Visitor {
        QString& out;
        void whole(long long v) const
        {
            WholeDigits d(v);
            out += QLatin1String(d.text().data(), qsizetype(d.text().size()));
        }
        void operator()(const QString& s) const
        {
            out += QLatin1Char('"');
            out += s;
            out += QLatin1Char('"');
        }
        void operator()(int16_t v) const { whole(v); }
        void operator()(int32_t v) const { whole(v); }
        void operator()(float v) const { out += NumText(v); }
        void operator()(double v) const { out += NumText(v); }
        void operator()(Currency v) const { out += NumText(v); }
        void operator()(bool v) const { out += v ? QLatin1String("#TRUE#") : QLatin1String("#FALSE#"); }
    };
    std::visit(Visitor{out}, v_);
}

void Field::appendWriteBytes(QByteArray& out) const
{
    struct Visitor {
        QByteArray& out;
        void whole(long long v) const
        {
            WholeDigits d(v);
            out.append(d.text().data(), qsizetype(d.text().size()));
        }
        void operator()(const QString& s) const
        {
            out.append('"');
            appendCp932(out, s);
            out.append('"');
        }
        void operator()(int16_t v) const { whole(v); }
        void operator()(int32_t v) const { whole(v); }
        void operator()(float v) const { appendNumber(out, v); }
        void operator()(double v) const { appendNumber(out, v); }
        void operator()(Currency v) const
        {
            char buf[kCurrencyChars];
            out.append(buf, NumChars(v, buf) - buf);
        }
        void operator()(bool v) const { out.append(v ? "#TRUE#" : "#FALSE#"); }
    };
    std::visit(Visitor{out}, v_);
}

// ---------------------------------------------------------------- OutputFile

namespace {

// Whether a plain absolute path passes every check of a new output file, found with a stat of
// the file and access() of it and its folder; false leaves the verdict to the full checks.
bool outputPathClear(const QString& path)
{
    if (!path.startsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1String("/.")) ||
        path.endsWith(QLatin1String("/..")) || path.contains(QLatin1String("//")) ||
        path.contains(QLatin1String("/./")) || path.contains(QLatin1String("/../")))
        return false;
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::stat(native.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode) || ::access(native.constData(), W_OK) != 0)
            return false;
    } else if (errno != ENOENT) {
        return false;
    }
    // the file found, or missing within a folder that is found: the folder is a directory
    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray dir = slash == 0 ? QByteArray("/") : native.left(slash);
    return ::access(dir.constData(), W_OK) == 0;
}

} // namespace

OutputFile::OutputFile(const QString& winPath, Mode mode)
    : path_(mapPath(winPath)), mode_(mode), uncaught_(std::uncaught_exceptions())
{
    if (outputPathClear(path_))
        return;
    const QFileInfo fi(path_);
    const QFileInfo dir(fi.absolutePath());
    if (!dir.isDir())
        throw Error(ErrPathNotFound);
    if (fi.isDir())
        throw Error(ErrPathAccess);
    if (fi.exists() && !fi.isWritable())
        throw Error(ErrPathAccess);  // read-only file
    if (!dir.isWritable())
        throw Error(ErrPermission);
}

OutputFile::~OutputFile()
{
    if (!open_)
        return;
    if (std::uncaught_exceptions() > uncaught_) {
        abandon();
        return;
    }
    try {
        close();
    } catch (const Error& e) {
        qWarning("%s: %s", qPrintable(path_), e.what());
    }
}

void OutputFile::write(std::initializer_list<Field> fields)
{
    if (!open_)
        throw Error(ErrBadFileName);
    // a line of fields starts and ends with ASCII: encoded on its own, it gives the bytes the
    // whole text would
    if (!pending_.isEmpty()) {
        appendCp932(bytes_, pending_);
        pending_.clear();
    }
    bool first = true;
    for (const Field& f : fields) {
        if (!first)
            bytes_.append(',');
        first = false;
        f.appendWriteBytes(bytes_);
    }
    bytes_.append("\r\n", 2);
}

void OutputFile::reserve(qsizetype bytes)
{
    if (open_ && pending_.isEmpty())
        bytes_.reserve(bytes_.size() + bytes);
}

void OutputFile::print(const QString& line)
{
    if (!open_)
        throw Error(ErrBadFileName);
    pending_ += line;
    pending_ += QLatin1String("\r\n");
}

void OutputFile::printPart(const QString& text)
{
    if (!open_)
        throw Error(ErrBadFileName);
    pending_ += text;
}

void OutputFile::printBytes(QByteArrayView cp932)
{
    if (!open_)
        throw Error(ErrBadFileName);
    if (!pending_.isEmpty()) {
        appendCp932(bytes_, pending_);
        pending_.clear();
    }
    bytes_.append(cp932);
}

void OutputFile::printBytes(const QByteArray& cp932)
{
    if (open_ && pending_.isEmpty() && bytes_.isEmpty())
        bytes_ = cp932;
    else
        printBytes(QByteArrayView(cp932));
}

QByteArray OutputFile::takeBytes()
{
    open_ = false;
    QByteArray bytes = std::move(bytes_);
    bytes_ = QByteArray();
    if (!pending_.isEmpty())   // bytes given whole stay shared
        appendCp932(bytes, pending_);
    pending_.clear();
    return bytes;
}

FileBytes OutputFile::release()
{
    if (!open_)
        return {path_, QByteArray()};
    return {path_, takeBytes()};
}

void OutputFile::close() { closeWith(true); }

void OutputFile::closeFlushingLater() { closeWith(false); }

void OutputFile::closeWith(bool flushNow)
{
    if (!open_)
        return;
    QByteArray bytes = takeBytes();
    if (mode_ == Output) {
        if (flushNow)
            detail::writeReplacing(path_, bytes);
        else
            detail::writeReplacingFlushLater(path_, bytes);
    } else {
        QFile f(path_);
        detail::OwnFolderChange change = detail::OwnFolderChange::ofParent(path_);
        const bool opened = f.open(QIODevice::WriteOnly | QIODevice::Append);
        if (opened)
            change.addedEntry();   // it may be new
        if (!opened)
            throw Error(ErrPermission);
        if (f.write(bytes) != bytes.size() || !f.flush())
            throw Error(ErrDeviceIO);
    }
}

void OutputFile::abandon()
{
    open_ = false;
    pending_.clear();
    bytes_.clear();
}

namespace detail {

bool Field_ReadsBackByRoundTrip(const QString& text)
{
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return false;
    if (fromCp932(toCp932(text)) != text)
        return false;
    try {
        InputFile in = InputFile::fromText(Field(text).writeText() + QStringLiteral(",0\r\n"));
        QString back;
        int16_t next = -1;
        in.read(back, next);
        return back == text && next == 0;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace detail

// Printable ASCII other than the quote, and characters that Windows-31J holds and gives back,
// read back as they stand; anything else (a control character, a quote, a surrogate) is
// written and read again.
bool Field_ReadsBack(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F && u != u'"')
            continue;
        if (u >= 0x80 && !c.isSurrogate()) {
            const int code = cp932Code(c);
            if (code < 0 || cp932Char(code) != c)
                return false;
            continue;
        }
        return detail::Field_ReadsBackByRoundTrip(text);
    }
    return true;
}

}  // namespace vb
