/*
 * Keeps placed elements in a job file as a count followed by five values each. Reader and writer
 * must agree on that order. Faults in the contents are raised as vb::Error inside the reader, so
 * one handler deals with them and with failures of the file itself.
 */
#include "shared/model/jwimport/jw_placed_file.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "shared/model/state/job_context.h"

#include <cmath>

namespace qrt95 {

QString JwPlacedFile_Path(const QString& stem, const QString& floorSuffix)
{
    const JobContext& c = jobContext();
    return c.DriveInUse + c.KojiFolder + stem + floorSuffix + QStringLiteral(".d8e");
}

std::vector<LineArc> JwPlacedFile_Read(const QString& winPath, int limit, bool* damaged)
{
    std::vector<LineArc> lines;
    if (damaged)
        *damaged = false;
    try {
        vb::InputFile in(winPath, vb::InputFile::MissingIsEmpty);
        // An empty file, like a missing one, gives no lines and is not damage.
        if (in.eof())
            return lines;
        int32_t n = 0;
        in.input(n);
        // A count of 5 with three lines present gives three and sets damaged; stopping at the
        // limit does not.
        for (int32_t i = 0; i < n && i < limit; ++i) {
            if (in.eof())
                throw vb::Error(62, QStringLiteral("Input past end of file"));
            LineArc l;
            in.read(l.x1, l.y1, l.R, l.x2, l.y2);
            for (float v : {l.x1, l.y1, l.R, l.x2, l.y2})
                if (!std::isfinite(v))
                    throw vb::Error(13, QStringLiteral("Type mismatch"));
            lines.push_back(l);
        }
    } catch (const vb::Error&) {
        if (damaged)
            *damaged = true;
    }
    return lines;
}

bool JwPlacedFile_Write(const QString& winPath, const std::vector<LineArc>& lines)
{
    try {
        vb::OutputFile out(winPath);
        out.write({int16_t(lines.size())});
        for (const LineArc& l : lines)
            out.write({l.x1, l.y1, l.R, l.x2, l.y2});
        // Closing inside the try lets a failure at this point return false too.
        out.close();
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

} // namespace qrt95
