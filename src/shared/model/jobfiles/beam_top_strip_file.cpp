/*
 * Carries a floor's strips between memory and a counted text file, with reading and writing built
 * on the same field order: name, then four sides. The floor-number functions only build the path
 * and hand over to the path versions. Reading is lenient and notes what it lost in the report;
 * writing is all or nothing. One name check serves both directions, so a name the reader accepts
 * can be written again.
 */
#include "shared/model/jobfiles/beam_top_strip_file.h"

#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/record_fields.h"

#include <algorithm>

namespace qrt95 {

BeamTopStripRec BeamTopStripRec::stored() const
{
    // Only the sides are converted; the name is copied as it stands.
    BeamTopStripRec s = *this;
    for (LineArc& e : s.StzkAreaSides)
        e = StoredLineArc(e);
    return s;
}

QString BeamTopStripFileName(int kaiNo) { return FloorFileName(QStringLiteral("StzkArea"), kaiNo); }

bool BeamTopStrip_NameWritable(const QString& name) { return vb::Field_ReadsBack(name); }

std::vector<BeamTopStripRec> BeamTopStripFile_ReadPath(const QString& winPath, int limit, ReadReport* report)
{
    std::vector<BeamTopStripRec> strips;
    JobFileReader in(winPath, JobFileReader::SkipFailures);
    int damaged = 0;
    bool whole = false;
    const int16_t count = ReadCounted(
        in,
        [&](int i) {
            // Tested before a record is added, so the refused strip leaves no empty entry: with a
            // limit of 900, i = 901 throws and 900 strips remain.
            if (i > limit)
                throw vb::Error(vb::ErrSubscript);
            BeamTopStripRec& s = strips.emplace_back();
            QString name;
            if (in.get(name)) {
                if (BeamTopStrip_NameWritable(name))
                    s.StzkAreaName = std::move(name);
                else
                    ++damaged;
            }
            // The sides are read even after a refused name, because the fields follow one another
            // and skipping them would shift every later strip.
            for (LineArc& e : s.StzkAreaSides)
                readLineArc(in, e);
        },
        &whole);
    // A negative count would become a huge size_t, hence the floor at zero.
    strips.resize(size_t(std::max<int16_t>(count, 0)));
    if (report) {
        *report = ReadReport(report->rule, report->dataName);   // this reading's alone
        JobFileReader_Report(in, winPath, *report);
        // Needs found, so it follows the report call; a missing file is not cut.
        report->cut = report->found && !whole;
        report->damagedLines = damaged;
    }
    return strips;
}

std::vector<BeamTopStripRec> BeamTopStripFile_Read(int kaiNo, int limit, ReadReport* report)
{
    return BeamTopStripFile_ReadPath(JobFilePath(BeamTopStripFileName(kaiNo)), limit, report);
}

bool BeamTopStrips_AreWritable(const std::vector<BeamTopStripRec>& strips)
{
    return strips.size() <= size_t(kMaxBeamTopStrips) &&
           std::all_of(strips.begin(), strips.end(),
                       [](const BeamTopStripRec& s) { return BeamTopStrip_NameWritable(s.StzkAreaName); });
}

void BeamTopStripFile_Put(vb::OutputFile& out, const std::vector<BeamTopStripRec>& strips)
{
    // Nothing is checked here: callers test the strips first, and the limit of 1300 fits int16_t.
    out.write({int16_t(strips.size())});
    for (const BeamTopStripRec& s : strips) {
        out.write({s.StzkAreaName});
        for (const LineArc& e : s.StzkAreaSides)
            writeLineArc(out, e);
    }
}

bool BeamTopStripFile_WritePath(const QString& winPath, const std::vector<BeamTopStripRec>& strips,
                                MayRewrite rewrite)
{
    return PlanFile_Rewrite(winPath, rewrite, strips.size() > size_t(kMaxBeamTopStrips),
                            [&] { return BeamTopStrips_AreWritable(strips); },
                            [&](vb::OutputFile& out) { BeamTopStripFile_Put(out, strips); });
}

bool BeamTopStripFile_Write(int kaiNo, const std::vector<BeamTopStripRec>& strips, MayRewrite rewrite)
{
    return BeamTopStripFile_WritePath(JobFilePath(BeamTopStripFileName(kaiNo)), strips, rewrite);
}

} // namespace qrt95
