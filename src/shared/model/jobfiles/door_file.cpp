/*
 * Moves a floor's openings between the job file, a vector of records and a set of parallel arrays.
 * The floor-numbered functions build the job path and hand over to the path versions, so the line
 * layout sits in one reader and one writer, whose value order must agree. Door_Read goes through
 * the same reader, then copies the records into 1-based arrays and also sets the shared FloorNo.
 */
#include "shared/model/jobfiles/door_file.h"

#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/record_fields.h"
#include "shared/model/state/job_context.h"

#include <algorithm>

namespace qrt95 {

DoorRec DoorRec::stored() const
{
    // Only the four coordinates pass through StoredSingle; the texts and `unread` are copied as
    // they are.
    DoorRec d = *this;
    for (float* v : {&d.WallX, &d.WallY, &d.KigoX, &d.KigoY})
        *v = StoredSingle(*v);
    return d;
}

QString DoorFileName(int floor) { return FloorFileName(QStringLiteral("Door"), floor); }

std::vector<DoorRec> DoorFile_ReadPath(const QString& winPath, int limit, ReadReport* report)
{
    JobFileReader in(winPath, JobFileReader::SkipFailures);
    std::vector<DoorRec> read(size_t(std::max(limit, 0)));
    const int16_t n = ReadCounted(in, [&](int i) {
        // Raised before the element is touched: the vector has `limit` elements, so record limit +
        // 1 has no place.
        if (i > limit)
            throw vb::Error(vb::ErrSubscript);
        DoorRec& d = read[size_t(i - 1)];
        PlanField_Get(in, d.WallX, i, d.unread, "位置");
        PlanField_Get(in, d.WallY, i, d.unread, "位置");
        PlanField_Get(in, d.KigoX, i, d.unread, "記号位置");
        PlanField_Get(in, d.KigoY, i, d.unread, "記号位置");
        in.get(d.Kigo);
        in.get(d.Bango);
        in.get(d.WallName);
    });
    // Drops the unused elements: with limit 500 and a result of 3, three openings remain.
    read.resize(size_t(std::clamp<int>(n, 0, limit)));
    if (report)
        JobFileReader_Report(in, winPath, *report);
    return read;
}

std::vector<DoorRec> DoorFile_Read(int floor, int limit, ReadReport* report)
{
    return DoorFile_ReadPath(JobFilePath(DoorFileName(floor)), limit, report);
}

bool DoorFile_WritePath(const QString& winPath, const std::vector<DoorRec>& doors, MayRewrite rewrite)
{
    return PlanFile_Rewrite(winPath, rewrite, false, {}, [&](vb::OutputFile& out) {
        out.write({int16_t(doors.size())});
        for (const DoorRec& d : doors)
            out.write({SingleField(d.WallX), SingleField(d.WallY), SingleField(d.KigoX), SingleField(d.KigoY), d.Kigo,
                       d.Bango, d.WallName});
    });
}

bool DoorFile_Write(int floor, const std::vector<DoorRec>& doors, MayRewrite rewrite)
{
    return DoorFile_WritePath(JobFilePath(DoorFileName(floor)), doors, rewrite);
}

void DoorArrays::ReDim(int n)
{
    for (auto* a : {&WallX, &WallY, &KigoX, &KigoY})
        a->ReDim(n);
    for (auto* a : {&Symbol, &Number, &Type})
        a->ReDim(n);
    Unread.ReDim(n);
}

void Door_Read(double floor, int16_t& count, DoorArrays& a)
{
    const QString nn = FloorSuffix(floor);
    // Set before the file is read, so it changes even when the floor has no file.
    jobContext().FloorNo = nn;
    // The shortest array sets the limit: if one ends at 200 and the others at 500, at most 200
    // openings are read.
    const int room = std::min({a.WallX.UBound(), a.WallY.UBound(), a.KigoX.UBound(), a.KigoY.UBound(),
                               a.Symbol.UBound(), a.Number.UBound(), a.Type.UBound(), a.Unread.UBound()});
    const std::vector<DoorRec> doors =
        DoorFile_ReadPath(JobFilePath(DoorFileName(int(floor))), std::max(room, 0));
    count = int16_t(doors.size());
    // Array elements past count are not cleared and keep what they held.
    for (int i = 1; i <= count; ++i) {
        const DoorRec& d = doors[size_t(i - 1)];
        a.WallX(i) = d.WallX;
        a.WallY(i) = d.WallY;
        a.KigoX(i) = d.KigoX;
        a.KigoY(i) = d.KigoY;
        a.Symbol(i) = d.Kigo;
        a.Number(i) = d.Bango;
        a.Type(i) = d.WallName;
        a.Unread(i) = d.unread;
    }
}

} // namespace qrt95
