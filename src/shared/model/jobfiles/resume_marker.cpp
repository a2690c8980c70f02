/*
 * Makes and takes apart resume codes, and writes or deletes the marker file in the open job's
 * folder, whose path is put together from the job context at each call.
 */
#include "shared/model/jobfiles/resume_marker.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/state/job_context.h"
#include "shared/model/formula/number_reading.h"

namespace qrt95 {

namespace {

QString markerPath()
{
    const JobContext& job = jobContext();
    return job.DriveInUse + job.KojiFolder + StrStopFileName();
}

int leadingWhole(const QString& text)
{
    // The range is tested before the cast, so the value fits an int; a fraction is cut off, and a
    // negative value or one of 1000 or more gives 0.
    const double v = qrt95::Stored_Number(text);
    return v >= 0 && v < 1000 ? static_cast<int>(v) : 0;
}

} // namespace

int resumeCodeStep(const QString& code) { return leadingWhole(code.section(QLatin1Char('*'), 0, 0)); }

int resumeCodeFloor(const QString& code)
{
    const int star = code.indexOf(QLatin1Char('*'));
    if (star < 0)
        return 0;
    return leadingWhole(code.mid(star + 1).section(QLatin1Char('+'), 0, 0));
}

QString makeResumeCode(int step, int floor, int number)
{
    // The widths are minimums: step 3, floor 12, number 7 give "03*12+007", while number 1234
    // keeps its four digits.
    return QStringLiteral("%1*%2+%3")
        .arg(step, 2, 10, QLatin1Char('0'))
        .arg(floor, 2, 10, QLatin1Char('0'))
        .arg(number, 3, 10, QLatin1Char('0'));
}

void StrStop_Write(const QString& code)
{
    JobContext& job = jobContext();
    // Set before the file is opened, so the job keeps the new code even when the write raises an
    // error.
    job.ResumeCode = code;
    vb::OutputFile out(markerPath());
    out.write({vb::Field(job.ResumeCode), vb::Field(job.SinkouStep), vb::Field(job.EntryWork)});
    out.close();
}

void StrStop_Kill()
{
    const QString path = markerPath();
    if (vb::FileExists(path))
        vb::Kill(path);
}

} // namespace qrt95
