#include "shared/model/jobfiles/beam_file.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/record_fields.h"

#include <algorithm>

namespace qrt95 {

WallBeamRec BeamRec::toLine() const { return WallBeamRec{BemSel, BemHaba, BemName, Sin, A, B, BemTanS, BemTanE}; }

BeamRec BeamRec::fromLine(const WallBeamRec& r)
{
    return BeamRec{r.Value1, r.Value2, r.Name, r.Line, r.Line2, r.Line3, r.Text1, r.Text2};
}

QString BeamFileName(int floor) { return QStringLiteral("Beam") + FloorSuffix(floor) + QStringLiteral(".d8e"); }

std::vector<BeamRec> BeamFile_ReadPath(const QString& winPath, int limit)
{
    std::vector<BeamRec> beams;
    JobFileReader in(winPath, JobFileReader::SkipFailures);
    while (!in.ended() && !in.atEof() && int(beams.size()) < limit) {
        const long before = in.fieldsRead();
        BeamRec b;
        int16_t dropped = 0;
        in.get(dropped);
        in.get(b.BemHaba);
        in.get(b.BemName);
        readLineArc(in, b.Sin);
        readLineArc(in, b.A);
        readLineArc(in, b.B);
        in.get(b.BemTanS);
        in.get(b.BemTanE);
        if (in.fieldsRead() == before)
            break;
        beams.push_back(std::move(b));
    }
    return beams;
}

std::vector<BeamRec> BeamFile_Read(int floor, int limit)
{
    return BeamFile_ReadPath(JobFilePath(BeamFileName(floor)), limit);
}

namespace {

bool atOrigin(float x, float y) { return x == 0 && y == 0; }

bool faceSet(const LineArc& e)
{
    if (e.R > 0)
        return e.y2 != 0;
    if (atOrigin(e.x1, e.y1) || atOrigin(e.x2, e.y2))
        return false;
    return e.x1 != e.x2 || e.y1 != e.y2;
}

} // namespace

bool BeamRec_IsWritable(const BeamRec& b)
{
    if (!LineArc_IsFinite(b.Sin) || !LineArc_IsFinite(b.A) || !LineArc_IsFinite(b.B))
        return false;
    if (!faceSet(b.A) || !faceSet(b.B))
        return false;
    float length = 0;
    QString text;
    Element_Length(b.Sin.x1, b.Sin.y1, b.Sin.R, b.Sin.x2, b.Sin.y2, length, text);
    if (!(length > 0.1f))
        return false;
    int16_t overlap = 0;
    Element_Overlap_Check(b.A.x1, b.A.y1, b.A.R, b.A.x2, b.A.y2, b.B.x1, b.B.y1, b.B.R, b.B.x2, b.B.y2, overlap);
    return overlap == 0;
}

bool BeamFile_WritePath(const QString& winPath, const std::vector<BeamRec>& beams)
{
    try {
        vb::OutputFile out(winPath);
        for (const BeamRec& b : beams) {
            if (!BeamRec_IsWritable(b))
                continue;
            const LineArc& c = b.Sin;
            const LineArc& a = b.A;
            const LineArc& s = b.B;
            out.write({b.BemSel, b.BemHaba, b.BemName, SingleField(c.x1), SingleField(c.y1), SingleField(c.R),
                       SingleField(c.x2), SingleField(c.y2), SingleField(a.x1), SingleField(a.y1), SingleField(a.R),
                       SingleField(a.x2), SingleField(a.y2), SingleField(s.x1), SingleField(s.y1), SingleField(s.R),
                       SingleField(s.x2), SingleField(s.y2), b.BemTanS, b.BemTanE});
        }
        out.close();
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

bool BeamFile_Write(int floor, const std::vector<BeamRec>& beams)
{
    return BeamFile_WritePath(JobFilePath(BeamFileName(floor)), beams);
}

vb::Array1<WallBeamRec> BeamLines(const std::vector<BeamRec>& beams)
{
    vb::Array1<WallBeamRec> a(std::max<int>(int(beams.size()), 1));
    for (size_t i = 0; i < beams.size(); ++i)
        a(int(i) + 1) = beams[i].toLine();
    return a;
}

} // namespace qrt95
