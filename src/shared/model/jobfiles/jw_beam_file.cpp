#include "shared/model/jobfiles/jw_beam_file.h"

#include "shared/model/jobfiles/job_files.h"

namespace qrt95 {

QString JwBeamFileName(int floor) { return QStringLiteral("JwBeam") + FloorSuffix(floor) + QStringLiteral(".d8e"); }

std::vector<LineArc> JwBeamFile_ReadPath(const QString& winPath, int limit)
{
    JobFileReader in(winPath, JobFileReader::SkipFailures);
    int16_t n = 0;
    if (!in.get(n))
        return {};
    return readLineArcBlock(in, n, limit);
}

std::vector<LineArc> JwBeamFile_Read(int floor, int limit)
{
    return JwBeamFile_ReadPath(JobFilePath(JwBeamFileName(floor)), limit);
}

bool JwBeamFile_Exists(int floor) { return JobFileExists(JwBeamFileName(floor)); }

bool JwBeamFile_WritePath(const QString& winPath, const std::vector<LineArc>& lines)
{
    return JobFile_WriteLineArcs(winPath, lines);
}

bool JwBeamFile_Write(int floor, const std::vector<LineArc>& lines)
{
    return JwBeamFile_WritePath(JobFilePath(JwBeamFileName(floor)), lines);
}

} // namespace qrt95
