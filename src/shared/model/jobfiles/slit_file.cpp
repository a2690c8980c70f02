#include "shared/model/jobfiles/slit_file.h"

#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/record_fields.h"

#include <cmath>

namespace qrt95 {

QString SlitFileName(int floor) { return QStringLiteral("Slit") + FloorSuffix(floor) + QStringLiteral(".d8e"); }

QString SlitKakuKaiFileName(int floor)
{
    return QStringLiteral("SlitKakuKai") + FloorSuffix(floor) + QStringLiteral(".d8e");
}

namespace {

// Reads the count line, then up to `limit` records through readOne.
template <class T, class ReadOne> std::vector<T> readCounted(const QString& fileName, int limit, ReadOne readOne)
{
    JobFileReader in(JobFilePath(fileName), JobFileReader::SkipFailures);
    std::vector<T> read(static_cast<size_t>(limit));
    const int16_t n = ReadCounted(in, [&](int i) {
        if (i > limit)
            throw vb::Error(vb::ErrSubscript);
        readOne(in, read[size_t(i - 1)]);
    });
    read.resize(size_t(std::max<int16_t>(n, 0)));
    return read;
}

vb::Field single(float v) { return SingleField(std::isfinite(v) ? v : 0.0f); }

} // namespace

std::vector<SlitRec> Slit_Read(int floor)
{
    return readCounted<SlitRec>(SlitFileName(floor), kMaxSlits, [](JobFileReader& in, SlitRec& s) {
        in.get(s.SlitX);
        in.get(s.SlitY);
        in.get(s.SlitThick);
        in.get(s.SlitKind);
        readLineArc(in, s.SlitFace1);
        readLineArc(in, s.SlitFace2);
        in.get(s.SlitDoorNo);
        in.get(s.SlitName);
        in.get(s.SlitSki);
        in.get(s.SlitDoorText);
    });
}

std::vector<SlitSheetRow> SlitKakuKai_Read(int floor)
{
    return readCounted<SlitSheetRow>(SlitKakuKaiFileName(floor), kMaxSlitKinds, [](JobFileReader& in, SlitSheetRow& k) {
        in.get(k.SlitKindName);
        in.get(k.SlitKindTotal);
    });
}

bool Slit_Write(int floor, const std::vector<SlitRec>& slits, const std::vector<SlitSheetRow>& kinds)
{
    bool ok = true;
    try {
        vb::OutputFile out(JobFilePath(SlitFileName(floor)));
        out.write({int16_t(slits.size())});
        for (const SlitRec& s : slits) {
            const LineArc& a = s.SlitFace1;
            const LineArc& b = s.SlitFace2;
            out.write({single(s.SlitX), single(s.SlitY), s.SlitThick, s.SlitKind, single(a.x1), single(a.y1),
                       single(a.R), single(a.x2), single(a.y2), single(b.x1), single(b.y1), single(b.R), single(b.x2),
                       single(b.y2), s.SlitDoorNo, s.SlitName, s.SlitSki, s.SlitDoorText});
        }
        out.close();
    } catch (const vb::Error&) {
        ok = false;
    }
    try {
        vb::OutputFile out(JobFilePath(SlitKakuKaiFileName(floor)));
        out.write({int16_t(kinds.size())});
        for (const SlitSheetRow& k : kinds)
            out.write({k.SlitKindName, single(k.SlitKindTotal)});
        out.close();
    } catch (const vb::Error&) {
        ok = false;
    }
    return ok;
}

} // namespace qrt95
