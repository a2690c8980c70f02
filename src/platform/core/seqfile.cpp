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

namespace vb {

namespace {

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

double numberOf(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0)
        return -1;
    if (t.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("#NULL#"), Qt::CaseInsensitive) == 0)
        return 0;
    return Val(t);
}

}  // namespace

// ---------------------------------------------------------------- InputFile

InputFile::InputFile(const QString& winPath, Missing missing)
{
    const QString path = mapPath(winPath);
    const QFileInfo fi(path);
    if (!fi.exists()) {
        if (missing == MissingIsEmpty)
            return;
        throw Error(QFileInfo(fi.absolutePath()).isDir() ? ErrFileNotFound : ErrPathNotFound);
    }
    if (fi.isDir())
        throw Error(ErrPathAccess);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(ErrPermission);
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw Error(ErrDeviceIO);
    if (testhooks::FileTrace* t = testhooks::fileTrace())
        t->read(path);
    text_ = fromCp932(bytes);
    // Ctrl-Z ends a text file
    const qsizetype z = text_.indexOf(QChar(0x1A));
    if (z >= 0)
        text_.truncate(z);
}

InputFile InputFile::fromText(const QString& text)
{
    InputFile f;
    f.text_ = text;
    return f;
}

bool InputFile::eof() const
{
    for (qsizetype i = pos_; i < text_.size(); ++i)
        if (!isSpace(text_[i]) && !isLineEnd(text_[i]))
            return false;
    return true;
}

// Fields are read forward only, so each search remembers the stretch it has
// scanned: reading a whole file stays linear even when every line holds an
// unclosed quote.
qsizetype InputFile::lineEndFrom(qsizetype from)
{
    if (from < lineEndScan_.from || from > lineEndScan_.found) {
        qsizetype e = from;
        while (e < text_.size() && !isLineEnd(text_[e]))
            ++e;
        lineEndScan_ = {from, e};
    }
    return lineEndScan_.found;
}

qsizetype InputFile::closingQuoteFrom(qsizetype from)
{
    const qsizetype n = text_.size();
    // a quote followed (after blanks) by a comma, a line end or the end of the text
    auto closes = [&](qsizetype q) {
        qsizetype a = q + 1;
        while (a < n && isSpace(text_[a]))
            ++a;
        return a >= n || text_[a] == QLatin1Char(',') || isLineEnd(text_[a]);
    };
    if (from < closeScan_.from || from > closeScan_.found) {
        qsizetype q = from;
        while (q < n && !(text_[q] == QLatin1Char('"') && closes(q)))
            ++q;
        closeScan_ = {from, q};
    }
    return closeScan_.found;
}

InputFile::Token InputFile::nextField()
{
    const qsizetype n = text_.size();
    if (pos_ >= n)
        throw Error(ErrPastEnd);
    // at the start of a line, blank lines hold no field
    if (pos_ == 0 || isLineEnd(text_[pos_ - 1])) {
        qsizetype p = pos_;
        for (;;) {
            qsizetype q = p;
            while (q < n && isSpace(text_[q]))
                ++q;
            if (q < n && isLineEnd(text_[q])) {
                p = q + ((text_[q] == QLatin1Char('\r') && q + 1 < n && text_[q + 1] == QLatin1Char('\n')) ? 2 : 1);
                continue;
            }
            if (q >= n)
                throw Error(ErrPastEnd);
            break;
        }
        pos_ = p;
    }
    while (pos_ < n && isSpace(text_[pos_]))
        ++pos_;

    auto consumeTerminator = [&] {
        while (pos_ < n && isSpace(text_[pos_]))
            ++pos_;
        if (pos_ >= n)
            return;
        if (text_[pos_] == QLatin1Char(',')) {
            ++pos_;
        } else if (text_[pos_] == QLatin1Char('\r')) {
            ++pos_;
            if (pos_ < n && text_[pos_] == QLatin1Char('\n'))
                ++pos_;
        } else if (text_[pos_] == QLatin1Char('\n')) {
            ++pos_;
        }
    };

    Token f;
    if (pos_ < n && text_[pos_] == QLatin1Char('"')) {
        f.quoted = true;
        const qsizetype start = pos_ + 1;
        const qsizetype lineEnd = lineEndFrom(start);
        qsizetype close = closingQuoteFrom(start);
        if (close >= lineEnd) {
            // no closing quote on the line: a stray quote ends the text (what follows
            // it is skipped), else a text holding line breaks continues on the next lines
            qsizetype q = start;
            while (q < lineEnd && text_[q] != QLatin1Char('"'))
                ++q;
            if (q < lineEnd)
                close = q;
            else if (close >= n)
                close = -1;
        }
        if (close < 0) {
            f.text = QStringView(text_).mid(start, lineEnd - start);
            pos_ = lineEnd;
        } else {
            f.text = QStringView(text_).mid(start, close - start);
            pos_ = close + 1;
            while (pos_ < n && text_[pos_] != QLatin1Char(',') && !isLineEnd(text_[pos_]))
                ++pos_;
        }
    } else {
        qsizetype e = pos_;
        while (e < n && text_[e] != QLatin1Char(',') && !isLineEnd(text_[e]))
            ++e;
        qsizetype t = e;
        while (t > pos_ && isSpace(text_[t - 1]))
            --t;
        f.text = QStringView(text_).mid(pos_, t - pos_);
        pos_ = e;
    }
    consumeTerminator();
    return f;
}

void InputFile::input(QString& out)
{
    out = nextField().text.toString();
}

void InputFile::input(int16_t& out)
{
    out = CInt(numberOf(nextField().text));
}

void InputFile::input(int32_t& out)
{
    out = CLng(numberOf(nextField().text));
}

void InputFile::input(float& out)
{
    out = CSng(numberOf(nextField().text));
}

void InputFile::input(double& out)
{
    out = numberOf(nextField().text);
}

void InputFile::input(Currency& out)
{
    // decimal text goes straight in: a double would lose digits past the fifteenth
    const QStringView t = nextField().text.trimmed();
    out = t.startsWith(QLatin1Char('#')) ? CCur(numberOf(t)) : ValCur(t);
}

void InputFile::input(bool& out)
{
    const QStringView t = nextField().text.trimmed();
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
    const Token f = nextField();
    if (f.quoted)
        return f.text.toString();
    if (f.text.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0)
        return true;
    if (f.text.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0)
        return false;
    if (f.text.isEmpty())
        return QString();
    return numberOf(f.text);
}

QString InputFile::lineInput()
{
    const qsizetype n = text_.size();
    if (pos_ >= n)
        throw Error(ErrPastEnd);
    qsizetype e = pos_;
    while (e < n && !isLineEnd(text_[e]))
        ++e;
    const QString line = text_.mid(pos_, e - pos_);
    pos_ = e;
    if (pos_ < n && text_[pos_] == QLatin1Char('\r'))
        ++pos_;
    if (pos_ < n && text_[pos_] == QLatin1Char('\n'))
        ++pos_;
    return line;
}

// ---------------------------------------------------------------- Field

QString Field::writeText() const
{
    struct Visitor {
        QString operator()(const QString& s) const { return QLatin1Char('"') + s + QLatin1Char('"'); }
        QString operator()(int16_t v) const { return QString::number(v); }
        QString operator()(int32_t v) const { return QString::number(v); }
        QString operator()(float v) const { return NumText(v); }
        QString operator()(double v) const { return NumText(v); }
        QString operator()(Currency v) const { return NumText(v); }
        QString operator()(bool v) const { return v ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#"); }
    };
    return std::visit(Visitor{}, v_);
}

// ---------------------------------------------------------------- OutputFile

OutputFile::OutputFile(const QString& winPath, Mode mode)
    : path_(mapPath(winPath)), mode_(mode), uncaught_(std::uncaught_exceptions())
{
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
    QStringList parts;
    for (const Field& f : fields)
        parts << f.writeText();
    pending_ += parts.join(QLatin1Char(','));
    pending_ += QLatin1String("\r\n");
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

void OutputFile::close()
{
    if (!open_)
        return;
    open_ = false;
    const QByteArray bytes = toCp932(pending_);
    pending_.clear();
    if (mode_ == Output) {
        detail::writeReplacing(path_, bytes);
    } else {
        QFile f(path_);
        const bool opened = f.open(QIODevice::WriteOnly | QIODevice::Append);
        detail::parentChanged(path_);   // it may be new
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
}

bool Field_ReadsBack(const QString& text)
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

}  // namespace vb
