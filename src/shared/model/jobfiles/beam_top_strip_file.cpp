#include "shared/model/jobfiles/beam_top_strip_file.h"

#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/record_fields.h"

#include <algorithm>

namespace qrt95 {

BeamTopStripRec BeamTopStripRec::stored() const
{
    BeamTopStripRec s = *this;
    for (LineArc& e : s.StzkAreaSides)
        e = StoredLineArc(e);
    return s;
}

QString BeamTopStripFileName(int kaiNo) { return FloorFileName(QStringLiteral("StzkArea"), kaiNo); }

std::vector<BeamTopStripRec> BeamTopStripFile_ReadPath(const QString& winPath, int limit, bool* complete)
{
    std::vector<BeamTopStripRec> strips;
    JobFileReader in(winPath, JobFileReader::SkipFailures);
    bool whole = false;
    const int16_t count = ReadCounted(
        in,
        [&](int i) {
            if (i > limit)
                throw vb::Error(vb::ErrSubscript);
            BeamTopStripRec& s = strips.emplace_back();
            in.get(s.StzkAreaName);
            for (LineArc& e : s.StzkAreaSides)
                readLineArc(in, e);
        },
        &whole);
    strips.resize(size_t(std::max<int16_t>(count, 0)));
    if (complete)
        *complete = whole;
    return strips;
}

std::vector<BeamTopStripRec> BeamTopStripFile_Read(int kaiNo, int limit, bool* complete)
{
    return BeamTopStripFile_ReadPath(JobFilePath(BeamTopStripFileName(kaiNo)), limit, complete);
}

bool BeamTopStrips_AreWritable(const std::vector<BeamTopStripRec>& strips)
{
    return strips.size() <= size_t(kMaxBeamTopStrips) &&
           std::all_of(strips.begin(), strips.end(),
                       [](const BeamTopStripRec& s) { return vb::Field_ReadsBack(s.StzkAreaName); });
}

void BeamTopStripFile_Put(vb::OutputFile& out, const std::vector<BeamTopStripRec>& strips)
{
    out.write({int16_t(strips.size())});
    for (const BeamTopStripRec& s : strips) {
        out.write({s.StzkAreaName});
        for (const LineArc& e : s.StzkAreaSides)
            writeLineArc(out, e);
    }
}

bool BeamTopStripFile_WritePath(const QString& winPath, const std::vector<BeamTopStripRec>& strips)
{
    if (!BeamTopStrips_AreWritable(strips))
        return false;
    return JobFile_Rewrite(winPath, [&](vb::OutputFile& out) { BeamTopStripFile_Put(out, strips); });
}

bool BeamTopStripFile_Write(int kaiNo, const std::vector<BeamTopStripRec>& strips)
{
    return BeamTopStripFile_WritePath(JobFilePath(BeamTopStripFileName(kaiNo)), strips);
}

} // namespace qrt95
