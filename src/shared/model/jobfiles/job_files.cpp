#include "shared/model/jobfiles/job_files.h"

#include "platform/core/vb_runtime.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/record_fields.h"
#include "shared/model/jobfiles/zunb_file.h"
#include "shared/model/state/job_context.h"

#include <cmath>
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

JobFileReader::JobFileReader(const QString& winPath, Mode mode) : mode_(mode)
{
    try {
        file_ = std::make_unique<vb::InputFile>(winPath);
        opened_ = true;
        ended_ = false;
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

// A number as a whole: blanks around it, a sign, digits with at most one point, an exponent;
// an empty field reads as 0.
bool isWholeNumber(QStringView t)
{
    t = t.trimmed();
    if (t.isEmpty())
        return true;
    qsizetype i = 0;
    if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i].isDigit() && t[i].unicode() < 128)
            ++digits;
        else if (t[i] == QLatin1Char('.') && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return false;
    if (i < t.size() && QStringLiteral("EeDd").contains(t[i])) {
        ++i;
        if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        int expDigits = 0;
        for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i)
            ++expDigits;
        if (expDigits == 0)
            return false;
    }
    return i == t.size();
}

} // namespace

template <class T> void JobFileReader::inputNumber(T& value)
{
    if constexpr (std::is_same_v<T, QString>) {
        file_->input(value);
    } else {
        if (!wholeNumbers_) {
            file_->input(value);
            return;
        }
        QString text;
        file_->input(text);
        if (!isWholeNumber(text))
            throw vb::Error(vb::ErrTypeMismatch);
        if constexpr (std::is_same_v<T, vb::Currency>) {
            value = vb::ValCur(text);
        } else {
            value = vb::Val(text);
            if (!std::isfinite(value))
                throw vb::Error(vb::ErrOverflow);
        }
    }
}

template <class T> bool JobFileReader::getField(T& target)
{
    lastFailed_ = true;
    if (ended_ || !file_)
        return false;
    try {
        T value{};
        inputNumber(value);
        target = value;
        lastFailed_ = false;
        ++fieldsRead_;
        return true;
    } catch (const vb::Error& e) {
        if (mode_ == StopAtFailure || e.number == 62 || atEof())
            ended_ = true;
        return false;
    }
}

bool JobFileReader::get(QString& target) { return getField(target); }

// Integer and single fields are taken as doubles and converted after the field is
// consumed, so an overflowing field never stalls the reader.
template <class T, class Convert>
bool JobFileReader::getConverted(T& target, Convert convert)
{
    double v = 0;
    if (!getField(v))
        return false;
    try {
        target = convert(v);
        return true;
    } catch (const vb::Error&) {
        lastFailed_ = true;
        if (mode_ == StopAtFailure)
            ended_ = true;
        return false;
    }
}

bool JobFileReader::get(int16_t& target) { return getConverted(target, [](double v) { return vb::CInt(v); }); }
bool JobFileReader::get(int32_t& target) { return getConverted(target, [](double v) { return vb::CLng(v); }); }

// A single is held in the form its Write # text reads back as (a double-form value of an older
// file included), so that what was read is what the file holds once written.
bool JobFileReader::get(float& target)
{
    return getConverted(target, [](double v) { return StoredSingle(vb::CSng(v)); });
}

bool JobFileReader::get(double& target) { return getField(target); }
bool JobFileReader::get(vb::Currency& target) { return getField(target); }

void readLineArc(JobFileReader& in, LineArc& e)
{
    in.get(e.x1);
    in.get(e.y1);
    in.get(e.R);
    in.get(e.x2);
    in.get(e.y2);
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

bool JobFile_Rewrite(const QString& winPath, const std::function<void(vb::OutputFile&)>& body)
{
    try {
        vb::OutputFile out(winPath);
        body(out);
        out.close();
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

bool JobFiles_RewriteAll(const std::vector<JobFileWrite>& files, QString* failed)
{
    auto fileName = [](const QString& winPath) { return winPath.section(QLatin1Char('\\'), -1); };
    std::vector<std::unique_ptr<vb::OutputFile>> open;
    open.reserve(files.size());
    size_t k = 0;
    try {
        for (; k < files.size(); ++k) {
            open.push_back(std::make_unique<vb::OutputFile>(files[k].winPath));
            if (files[k].body)
                files[k].body(*open.back());
        }
    } catch (const vb::Error&) {
        for (auto& out : open)
            out->abandon();
        if (failed)
            *failed = fileName(files[k].winPath);
        return false;
    }
    for (k = 0; k < files.size(); ++k) {
        try {
            open[k]->close();
        } catch (const vb::Error&) {
            for (size_t j = k; j < open.size(); ++j)
                open[j]->abandon();
            if (failed)
                *failed = fileName(files[k].winPath);
            return false;
        }
    }
    return true;
}

bool JobFile_WriteLineArcs(const QString& winPath, const std::vector<LineArc>& lines)
{
    return JobFile_Rewrite(winPath, [&](vb::OutputFile& out) {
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

} // namespace qrt95
