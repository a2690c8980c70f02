#include "shared/model/jobfiles/jw_lines_file.h"

#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_files.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

QString JwLinesFileName(const QString& prefix, int floor)
{
    return floor > 0 ? FloorFileName(prefix, floor) : JobFileName(prefix);
}

QString JwLines_Path(const QString& prefix, const QString& floorSuffix)
{
    return JobFilePath(JobFileName(prefix + floorSuffix));
}

JwLinesRead JwLines_ReadPath(const QString& winPath, int limit)
{
    JwLinesRead r;
    r.report.file = ReadReport_FileName(winPath);
    JobFileReader in(winPath, JobFileReader::StopAtFailure);
    r.report.found = in.opened();
    if (in.ended())
        return r;
    int16_t n = 0;
    if (!in.get(n)) {
        r.report.countDamaged = !in.atEof();
        return r;
    }
    const int count = std::min<int>(n, limit);
    r.report.leftOut = std::max(0, n - limit);
    for (int i = 0; i < count; ++i) {
        LineArc l;
        bool whole = in.get(l.x1) && in.get(l.y1) && in.get(l.R) && in.get(l.x2) && in.get(l.y2);
        whole = whole && LineArc_IsFinite(l);
        if (!whole) {
            // reading stops here: the rest of the file is not read
            if (in.atEof())
                r.report.cut = true;
            else
                r.report.damagedLines = 1;
            break;
        }
        r.lines.push_back(l);
    }
    if (r.report.whole() && !in.atEof())
        r.report.problem(QStringLiteral("%1 には件数の %2 本の後にも読んでいない線があります。")
                             .arg(r.report.file)
                             .arg(r.lines.size()));
    return r;
}

bool JwLines_WritePath(const QString& winPath, const std::vector<LineArc>& lines, MayRewrite rewrite, int limit)
{
    const bool tooMany = lines.size() > size_t(std::max(limit, 0));
    return PlanFile_Rewrite(winPath, rewrite, tooMany, {}, [&](vb::OutputFile& out) {
        out.write({int16_t(lines.size())});
        for (const LineArc& l : lines)
            writeLineArc(out, l);
    });
}

std::vector<LineArc> JwLines_Read(const QString& prefix, int floor, int limit)
{
    return JwLines_ReadPath(JobFilePath(JwLinesFileName(prefix, floor)), limit).lines;
}

bool JwLines_Write(const QString& prefix, int floor, const std::vector<LineArc>& lines, MayRewrite rewrite, int limit)
{
    return JwLines_WritePath(JobFilePath(JwLinesFileName(prefix, floor)), lines, rewrite, limit);
}

bool JwLines_Exists(const QString& prefix, int floor) { return JobFileExists(JwLinesFileName(prefix, floor)); }

} // namespace qrt95
