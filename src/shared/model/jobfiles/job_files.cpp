#include "shared/model/jobfiles/job_files.h"

#include "platform/core/vb_runtime.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/record_fields.h"
#include "shared/model/jobfiles/zunb_file.h"
#include "shared/model/state/job_context.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <type_traits>

namespace qrt95 {

QString FloorSuffix(double floor)
{
    return vb::Right("00" + vb::LTrim(vb::Str(floor)), 2);
}

QString JobFilePath(const QString& fileName)
{
    const JobContext& job = jobContext();
    return job.DriveInUse + job.KojiFolder + fileName;
}

QString JobFileName(const QString& stem) { return stem + QStringLiteral(".d8e"); }
QString FloorFileName(const QString& stem, double floor) { return JobFileName(stem + FloorSuffix(floor)); }
QString TytleFileName() { return JobFileName(QStringLiteral("tytle")); }
QString StrStopFileName() { return JobFileName(QStringLiteral("StrStop")); }
QString TknRituFileName() { return JobFileName(QStringLiteral("TKNritu")); }
QString ClmZuNbFileName(int floor) { return ZuNbFile_Name(ZuNbFile::Clm, floor); }
QString WallWorkFileName(QChar letter) { return JobFileName(QStringLiteral("Wall") + letter); }
QString PartClmWorkFileName(QChar letter) { return JobFileName(QStringLiteral("PartCLM") + letter); }
QString TogoClmWorkFileName(QChar letter) { return JobFileName(QStringLiteral("TogoCLM") + letter); }

bool JobFileExists(const QString& fileName)
{
    return vb::FileExists(JobFilePath(fileName));
}

void JobFile_KillQuietly(const QString& fileName)
{
    if (!JobFileExists(fileName))
        return;
    try {
        vb::Kill(JobFilePath(fileName));
    } catch (const vb::Error&) {
    }
}

JobFileReader::JobFileReader(const QString& winPath, Mode mode) : mode_(mode)
{
    try {
        file_ = vb::InputFile::openIfOpens(winPath);
        opened_ = file_ != nullptr;
        ended_ = !opened_;
        empty_ = opened_ && atEof();
    } catch (const vb::Error&) {
        file_.reset();
    }
}

JobFileReader::~JobFileReader() = default;

bool JobFileReader::atEof() const
{
    if (!file_)
        return true;
    try {
        return file_->eof();
    } catch (const vb::Error&) {
        return true;
    }
}

namespace {

// Code units of a text or of ASCII bytes.
inline char16_t unitOf(QChar c) { return c.unicode(); }
inline char16_t unitOf(char c) { return uchar(c); }

// A number as a whole: blanks around it, a sign, digits with at most one point, an exponent;
// an empty field reads as 0. The blanks are those QStringView::trimmed drops.
template <class View> bool isWholeNumber(View t)
{
    auto blank = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    qsizetype b = 0, e = qsizetype(t.size());
    while (b < e && blank(unitOf(t[b])))
        ++b;
    while (e > b && blank(unitOf(t[e - 1])))
        --e;
    if (b == e)
        return true;
    auto digit = [&](qsizetype k) { return unitOf(t[k]) >= u'0' && unitOf(t[k]) <= u'9'; };
    qsizetype i = b;
    if (unitOf(t[i]) == u'+' || unitOf(t[i]) == u'-')
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < e; ++i) {
        if (digit(i))
            ++digits;
        else if (unitOf(t[i]) == u'.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return false;
    if (i < e) {
        const char16_t x = unitOf(t[i]);
        if (x == u'E' || x == u'e' || x == u'D' || x == u'd') {
            ++i;
            if (i < e && (unitOf(t[i]) == u'+' || unitOf(t[i]) == u'-'))
                ++i;
            int expDigits = 0;
            for (; i < e && digit(i); ++i)
                ++expDigits;
            if (expDigits == 0)
                return false;
        }
    }
    return i == e;
}

// Blanks as QStringView::trimmed drops them, and the other characters of a text that can
// make a whole number are ASCII: a text holding a character beyond ASCII is one only when
// that character is a blank at either end.
bool isWholeNumber(const QString& text)
{
    const QStringView t = QStringView(text).trimmed();
    for (QChar c : t)
        if (c.unicode() >= 0x80)
            return false;
    return isWholeNumber(t);
}

} // namespace

// A number field as the reader's mode takes it: Input # reads it leniently; with whole
// numbers required, a field that is more than a number is refused.
template <class T> T JobFileReader::numberFrom(const vb::InputFile::RawField& raw) const
{
    if (!wholeNumbers_) {
        if constexpr (std::is_same_v<T, vb::Currency>)
            return raw.toCurrency();
        else
            return raw.toNumber();
    }
    std::string_view ascii;
    if (raw.ascii(ascii)) {
        // the plain forms (most fields) are whole numbers, read at once
        if constexpr (std::is_same_v<T, vb::Currency>) {
            if (vb::Currency c; vb::CurOfPlainText(ascii, c))
                return c;
        } else {
            if (double v; vb::ValOfPlainInteger(ascii, v))
                return v;
        }
        if (!isWholeNumber(ascii))
            throw vb::Error(vb::ErrTypeMismatch);
        if constexpr (std::is_same_v<T, vb::Currency>) {
            return FileField_Currency(ascii);
        } else {
            const double v = FileField_Number(ascii);
            if (!std::isfinite(v))
                throw vb::Error(vb::ErrOverflow);
            return v;
        }
    }
    const QString text = raw.toString();
    if (!isWholeNumber(text))
        throw vb::Error(vb::ErrTypeMismatch);
    if constexpr (std::is_same_v<T, vb::Currency>) {
        return FileField_Currency(text);
    } else {
        const double v = FileField_Number(text);
        if (!std::isfinite(v))
            throw vb::Error(vb::ErrOverflow);
        return v;
    }
}

template <class Read> bool JobFileReader::getField(Read read)
{
    lastFailed_ = true;
    overflowed_ = false;
    if (ended_ || !file_) {
        failedText_.clear();
        ++failures_;
        return false;
    }
    bool textKept = false;
    try {
        const vb::InputFile::RawField raw = file_->inputRaw();
        try {
            read(raw);
        } catch (const vb::Error&) {
            failedText_ = raw.toString();
            textKept = true;
            throw;
        }
        if (!raw.fileBytes(numberBytes_))
            numberBytes_ = {};
        lastFailed_ = false;
        ++fieldsRead_;
        return true;
    } catch (const vb::Error& e) {
        if (!textKept)
            failedText_.clear();
        overflowed_ = textKept && e.number == int(vb::ErrOverflow);
        ++failures_;
        if (mode_ == StopAtFailure || e.number == 62 || atEof())
            ended_ = true;
        return false;
    }
}

// A plain field (most number fields) taken at once, as getField would take it.
template <class Take> bool JobFileReader::getPlain(Take take)
{
    if (ended_ || !file_ || !file_->inputPlain([&](std::string_view ascii) {
            numberBytes_ = ascii;
            return take(ascii);
        }))
        return false;
    lastFailed_ = false;
    ++fieldsRead_;
    return true;
}

bool JobFileReader::get(QString& target)
{
    if (!writableTexts_)
        return getField([&](const vb::InputFile::RawField& raw) { target = file_->textOf(raw); });
    refusedText_ = false;
    QString text;
    std::string_view bytes;
    bool quoted = false;
    if (!getField([&](const vb::InputFile::RawField& raw) {
            text = file_->textOf(raw);
            quoted = raw.quoted();
            if (!raw.fileBytes(bytes))
                bytes = {};
        }))
        return false;
    if (!vb::Field_ReadsBack(text)) {
        failedText_ = text;
        refusedText_ = true;
        refusedBytes_ = QByteArray(bytes.data(), qsizetype(bytes.size()));
        if (quoted)
            refusedBytes_ = '"' + refusedBytes_ + '"';
        lastFailed_ = true;
        ++failures_;
        if (mode_ == StopAtFailure)
            ended_ = true;
        return false;
    }
    target = std::move(text);
    return true;
}

// Integer and single fields are taken as doubles and converted after the field is
// consumed, so an overflowing field never stalls the reader.
template <class T, class Convert> bool JobFileReader::convertInto(T& target, double v, Convert convert)
{
    try {
        target = convert(v);
        return true;
    } catch (const vb::Error&) {
        failedText_ = QString::fromLatin1(numberBytes_.data(), qsizetype(numberBytes_.size()));
        overflowed_ = true;
        lastFailed_ = true;
        ++failures_;
        if (mode_ == StopAtFailure)
            ended_ = true;
        return false;
    }
}

template <class T, class Convert>
bool JobFileReader::getConverted(T& target, Convert convert)
{
    double v = 0;
    if (!get(v))
        return false;
    return convertInto(target, v, convert);
}

bool JobFileReader::wholeInto(int16_t& target, uint32_t digits, bool negative)
{
    // (read in place, so kept as the digits it gave)
    numberText_ = QByteArray::number(negative ? -qint64(digits) : qint64(digits));
    numberBytes_ = std::string_view(numberText_.constData(), size_t(numberText_.size()));
    return convertInto(target, negative ? -double(digits) : double(digits), [](double v) { return vb::CInt(v); });
}

bool JobFileReader::getOther(int16_t& target) { return getConverted(target, [](double v) { return vb::CInt(v); }); }
bool JobFileReader::getOther(int32_t& target) { return getConverted(target, [](double v) { return vb::CLng(v); }); }

// Most other fields are that form already, and are taken as they stand.
bool JobFileReader::getOther(float& target)
{
    if (getPlain([&](std::string_view ascii) { return vb::SingleOfPlainText(ascii, target); }))
        return true;
    bool plain = false;
    float single = 0;
    double v = 0;
    const bool read = getField([&](const vb::InputFile::RawField& raw) {
        std::string_view ascii;
        plain = raw.ascii(ascii) && vb::SingleOfPlainText(ascii, single);
        if (!plain)
            v = numberFrom<double>(raw);
    });
    if (!read)
        return false;
    if (plain) {
        target = single;
        return true;
    }
    return convertInto(target, v, [](double d) { return StoredSingle(vb::CSng(d)); });
}

bool JobFileReader::getOther(double& target)
{
    if (getPlain([&](std::string_view ascii) { return vb::ValOfPlainInteger(ascii, target); }))
        return true;
    return getField([&](const vb::InputFile::RawField& raw) { target = numberFrom<double>(raw); });
}

bool JobFileReader::get(vb::Currency& target)
{
    // With whole numbers required a plain amount is read as numberFrom reads its text; the
    // lenient form reads it through a double, which the plain reading would not round alike.
    if (wholeNumbers_ && getPlain([&](std::string_view ascii) { return vb::CurOfPlainText(ascii, target); }))
        return true;
    return getField([&](const vb::InputFile::RawField& raw) { target = numberFrom<vb::Currency>(raw); });
}

bool LineArc_ReadAhead(JobFileReader& in, LineArc& e, int16_t* kind)
{
    vb::InputFile::Ahead a = in.ahead();
    const int fields = kind ? 6 : 5;
    uint32_t digits[6];
    bool negative[6];
    for (int k = 0; k < fields; ++k)
        if (!a.shortWhole(digits[k], negative[k]))
            return false;
    const int first = fields - 5;
    if (kind) {
        if (digits[0] > 32767)
            return false;
        *kind = int16_t(negative[0] ? -int32_t(digits[0]) : int32_t(digits[0]));   // as get(int16_t&) takes it
    }
    // as get(float&) takes each: "0" and "-0" alike +0
    const auto single = [&](int k) {
        return digits[k] == 0 ? 0.0f : negative[k] ? -float(digits[k]) : float(digits[k]);
    };
    e.x1 = single(first);
    e.y1 = single(first + 1);
    e.R = single(first + 2);
    e.x2 = single(first + 3);
    e.y2 = single(first + 4);
    in.took(a, fields);
    return true;
}

void readLineArc(JobFileReader& in, LineArc& e)
{
    if (LineArc_ReadAhead(in, e))
        return;
    in.get(e.x1);
    in.get(e.y1);
    in.get(e.R);
    in.get(e.x2);
    in.get(e.y2);
}

void readLineArc(JobFileReader& in, LineArc& e, int number, PlanFieldsUnread& unread, const char* caption)
{
    if (LineArc_ReadAhead(in, e))
        return;
    PlanField_Get(in, e.x1, number, unread, caption);
    PlanField_Get(in, e.y1, number, unread, caption);
    PlanField_Get(in, e.R, number, unread, caption);
    PlanField_Get(in, e.x2, number, unread, caption);
    PlanField_Get(in, e.y2, number, unread, caption);
}

std::vector<LineArc> readLineArcBlock(JobFileReader& in, int n, int limit, bool* pastLimit)
{
    if (pastLimit)
        *pastLimit = false;
    std::vector<LineArc> block;
    for (int i = 1; i <= n; ++i) {
        const long lineStart = in.fieldsRead();
        LineArc e;
        readLineArc(in, e);
        if (in.fieldsRead() > lineStart) {
            if (int(block.size()) < limit)
                block.push_back(e);
            else if (pastLimit)
                *pastLimit = true;
        }
        if (in.ended())
            break;
    }
    return block;
}

void writeLineArc(vb::OutputFile& out, const LineArc& e)
{
    out.write({SingleField(e.x1), SingleField(e.y1), SingleField(e.R), SingleField(e.x2), SingleField(e.y2)});
}

bool JobFile_Rewrite(const QString& winPath, const std::function<void(vb::OutputFile&)>& body, int* error,
                     JobFileFlush flush)
{
    try {
        vb::OutputFile out(winPath);
        body(out);
        if (flush == JobFileFlush::Later)
            out.closeFlushingLater();
        else
            out.close();
        return true;
    } catch (const vb::Error& e) {
        if (error)
            *error = e.number;
        return false;
    }
}

JobFileWriteStatus JobFile_GuardedRewrite(const QString& winPath, MayRewrite rewrite, bool tooMany,
                                          const std::function<bool()>& readsBack,
                                          const std::function<void(vb::OutputFile&)>& body, int* error,
                                          JobFileFlush flush)
{
    if (rewrite != MayRewrite::Yes)
        return JobFileWriteStatus::NotReadWhole;
    if (tooMany)
        return JobFileWriteStatus::TooMany;
    if (readsBack && !readsBack())
        return JobFileWriteStatus::Unreadable;
    return JobFile_Rewrite(winPath, body, error, flush) ? JobFileWriteStatus::Written : JobFileWriteStatus::Failed;
}

void JobFileReader_Report(const JobFileReader& in, const QString& winPath, ReadReport& report)
{
    report.file = ReadReport_FileName(winPath);
    report.found = in.opened();
    if (report.found)
        report.leftOut += int(std::min<long>(in.dropsPastLimit(), 1L << 30));
    if (!report.found || in.empty() || (in.failures() == 0 && in.atEof()))
        return;
    report.partlyRead();
}

namespace {
QString winFileName(const QString& winPath) { return winPath.section(QLatin1Char('\\'), -1); }
}

bool JobFiles_Bytes(const std::vector<JobFileWrite>& files, std::vector<vb::FileBytes>& out, QString* failed)
{
    std::vector<std::unique_ptr<vb::OutputFile>> open;
    open.reserve(files.size());
    size_t k = 0;
    try {
        for (; k < files.size(); ++k) {
            open.push_back(std::make_unique<vb::OutputFile>(files[k].winPath));
            if (files[k].body)
                files[k].body(*open.back());
            // a body that closed or dropped its file leaves no bytes to commit: committing them
            // would empty the file
            if (!open.back()->isOpen())
                throw vb::Error(vb::ErrBadFileName);
        }
    } catch (const vb::Error&) {
        for (auto& o : open)
            o->abandon();
        if (failed)
            *failed = winFileName(files[k].winPath);
        return false;
    }
    out.clear();
    out.reserve(open.size());
    for (auto& o : open)
        out.push_back(o->release());
    return true;
}

bool JobFiles_RewriteAll(const std::vector<JobFileWrite>& files, QString* failed)
{
    std::vector<vb::FileBytes> bytes;
    if (!JobFiles_Bytes(files, bytes, failed))
        return false;
    const vb::detail::ReplacedFiles r = vb::detail::writeReplacingAll(bytes);
    if (r.count == files.size())
        return true;
    if (failed)
        *failed = winFileName(files[r.count].winPath);
    return false;
}

bool JobFile_WriteLineArcs(const QString& winPath, const std::vector<LineArc>& lines, MayRewrite rewrite)
{
    return PlanFile_Rewrite(winPath, rewrite, false, {}, [&](vb::OutputFile& out) {
        out.write({int16_t(lines.size())});
        for (const LineArc& e : lines)
            writeLineArc(out, e);
    });
}

void JobFileReader::close()
{
    file_.reset();
    ended_ = true;
}

bool JobField_Short(const QString& field, int16_t& target)
{
    if (!isWholeNumber(field))
        return false;
    try {
        const double v = FileField_Number(QStringView(field).trimmed());
        if (!std::isfinite(v))
            return false;
        target = vb::CInt(v);
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

namespace {

// The field's number as Input # reads it into a number; false for a text no number field holds.
bool fieldNumber(const QString& field, double& v)
{
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')))
        return false;
    try {
        vb::InputFile in = vb::InputFile::fromText(field);
        v = in.eof() ? 0.0 : in.inputRaw().toNumber();
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

// The field's characters when every one is ASCII and they are few (a number's are).
bool asciiOf(const QString& field, char (&buf)[64], std::string_view& out)
{
    if (field.size() > qsizetype(sizeof buf))
        return false;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char16_t u = field[i].unicode();
        if (u >= 0x80)
            return false;
        buf[i] = char(u);
    }
    out = std::string_view(buf, size_t(field.size()));
    return true;
}

} // namespace

bool JobField_Number(const QString& field, int16_t& target)
{
    if (!field.isEmpty() && field.size() <= 5) {   // most counts and flags: plain digits
        int n = 0;
        bool digits = true;
        for (QChar c : field) {
            digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
            n = n * 10 + (c.unicode() - '0');
        }
        if (digits) {
            if (n > 32767)
                return false;
            target = int16_t(n);
            return true;
        }
    }
    double v = 0;
    if (!fieldNumber(field, v))
        return false;
    try {
        target = vb::CInt(v);
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

bool JobField_Number(const QString& field, float& target)
{
    char buf[64];
    std::string_view ascii;
    if (asciiOf(field, buf, ascii) && vb::SingleOfPlainText(ascii, target))
        return true;
    double v = 0;
    if (!fieldNumber(field, v))
        return false;
    try {
        target = StoredSingle(vb::CSng(v));
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

} // namespace qrt95
