#include "shared/model/jobfiles/job_title.h"

#include "platform/core/cp932.h"
#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/state/job_context.h"
#include "shared/model/formula/number_reading.h"

namespace qrt95 {

namespace {

// Characters a job name may not carry into a folder name.
const QString kNameBad = QStringLiteral(" <>:-*?\\~|#%/\u3000\uFF0D\uFF0A\uFF1F\uFFE5\uFF5E\uFF5C\uFF03\uFF05\uFF0F");

bool isBadNameChar(QChar c)
{
    // Control characters would break the one-line title file.
    return kNameBad.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7F;
}

bool isDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The folder name of the job must stay one plain name inside the data folder.
void checkFolderName(const QString& folderName)
{
    if (folderName.isEmpty() || folderName == QLatin1String(".") || folderName == QLatin1String("..")
        || folderName.contains(QLatin1Char('\\')) || folderName.contains(QLatin1Char('/'))
        || folderName.contains(QLatin1Char(':')))
        throw vb::Error{52, QStringLiteral("Bad file name or number")};
}

} // namespace

void JobName_Check(QString& name, QString& date)
{
    bool bad = false;
    for (QChar c : name)
        if (isBadNameChar(c)) {
            bad = true;
            break;
        }
    if (bad) {
        QString cleaned;
        cleaned.reserve(name.size());
        for (QChar c : name)
            cleaned += isBadNameChar(c) ? QChar(QLatin1Char('_')) : c;
        name = cleaned;
    }

    QString d;
    d.reserve(date.size());
    for (QChar c : NumberText_Narrow(date))   // full-width digits are digits
        d += (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c : QChar(QLatin1Char('_'));
    date = d;
}

void Tytle_Write(QString& name, QString& date, int16_t progress, float scale)
{
    JobContext& job = jobContext();
    JobName_Check(name, date);

    // The job number becomes part of the folder name: digits only.
    if (!isDigits(job.KojiNo))
        throw vb::Error{52, QStringLiteral("Bad file name or number")};
    const QString folderName = QStringLiteral("d8e_") + job.KojiNo + QStringLiteral("_") + name;
    checkFolderName(folderName);

    const QString dataPath = job.DriveInUse + job.DataFolder;
    if (!vb::DirExists(dataPath))
        vb::MkDir(dataPath);
    const QString jobPath = dataPath + QStringLiteral("\\") + folderName;
    if (!vb::DirExists(jobPath))
        vb::MkDir(jobPath);

    job.KojiFolder = job.DataFolder + QStringLiteral("\\") + folderName + QStringLiteral("\\");

    vb::OutputFile out(job.DriveInUse + job.KojiFolder + TytleFileName());
    out.write({name, date, progress, scale});
    out.close();
}

namespace {

// The four title fields of a title file, each on its own: a file that ends early keeps what was read.
void titleFields(vb::InputFile& in, QString& name, QString& date, int16_t& progress, float& scale)
{
    try { in.input(name); } catch (const vb::Error&) {}
    try { in.input(date); } catch (const vb::Error&) {}
    try {
        double v = 0;
        in.input(v);
        progress = vb::CInt(v);
    } catch (const vb::Error&) {}
    try { in.input(scale); } catch (const vb::Error&) {}
}

} // namespace

void Tytle_Read(const QString& path, QString& name, QString& date, int16_t& progress, float& scale)
{
    name.clear();
    date.clear();
    progress = 0;
    scale = 0;
    QString localName;
    QString localDate;
    try {
        vb::InputFile in(path);
        titleFields(in, localName, localDate, progress, scale);
    } catch (const vb::Error&) {
    }
    JobName_Check(localName, localDate);
    name = localName;
    date = localDate;
}

void Tytle_ReadFields(const QString& path, QString& name, QString& date, int16_t& progress, float& scale)
{
    vb::InputFile in(path);
    in.input(name);
    in.input(date);
    in.input(progress);
    in.input(scale);
}

void Tytle_ReadBytes(const QByteArray& bytes, QString& name, QString& date, int16_t& progress, float& scale)
{
    progress = 0;
    scale = 0;
    QString localName;
    QString localDate;
    // read as a file is: Ctrl-Z ends the text
    QString text = vb::fromCp932(bytes);
    const qsizetype z = text.indexOf(QChar(0x1A));
    if (z >= 0)
        text.truncate(z);
    vb::InputFile in = vb::InputFile::fromText(text);
    titleFields(in, localName, localDate, progress, scale);
    JobName_Check(localName, localDate);
    name = localName;
    date = localDate;
}

namespace {

// A resume-marker item as a 16-bit step: a missing or empty item is 0; anything
// that is not a number (or overflows) leaves the step unchanged.
void takeStep(bool present, const QString& text, int16_t& step)
{
    const QString t = text.trimmed();
    if (!present || t.isEmpty()) {
        step = 0;
        return;
    }
    const std::optional<double> v = FileField_Whole(t);
    if (!v)
        return;
    try {
        step = vb::CInt(*v);
    } catch (const vb::Error&) {
    }
}

} // namespace

void StrStop_Read()
{
    JobContext& job = jobContext();
    job.ResumeCode.clear();
    QString code;
    QString item2;
    QString item3;
    bool has2 = false;
    bool has3 = false;
    try {
        vb::InputFile in(job.DriveInUse + job.KojiFolder + StrStopFileName());
        try { in.input(code); } catch (const vb::Error&) {}
        try { in.input(item2); has2 = true; } catch (const vb::Error&) {}
        try { in.input(item3); has3 = true; } catch (const vb::Error&) {}
    } catch (const vb::Error&) {
    }
    job.ResumeCode = code;
    if (job.ResumeCode.isEmpty())
        return;
    takeStep(has2, item2, job.SinkouStep);
    takeStep(has3, item3, job.EntryWork);
}

} // namespace qrt95
