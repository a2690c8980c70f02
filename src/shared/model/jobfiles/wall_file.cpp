/*
 * Reads, tests and writes wall records of twenty values a line. Reading goes field by field, so an
 * unreadable value costs that field and not the wall. Writing takes each wall's line from a
 * per-thread cache held by position and, unless writeAll is set, leaves out walls that
 * WallRec_IsWritable refuses. The field order stands once in WallFile_ReadPath and once in lineOf,
 * and the two must change together.
 */
#include "shared/model/jobfiles/wall_file.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/record_fields.h"

#include <cstring>
#include <optional>

namespace qrt95 {

WallRec WallRec::stored() const
{
    WallRec w = *this;
    for (LineArc* e : {&w.Sin, &w.L1, &w.L2})
        *e = StoredLineArc(*e);
    return w;
}

QString WallFileName(double floor) { return FloorFileName(QStringLiteral("Wall"), floor); }
QString VezWallFileName(double floor) { return FloorFileName(QStringLiteral("VezWall"), floor); }

std::vector<WallRec> WallFile_ReadPath(const QString& winPath, WallReadMode mode, int limit, ReadReport* report,
                                       std::vector<WallRec>* unreadDropped)
{
    std::vector<WallRec> walls;
    JobFileReader in(winPath, JobFileReader::SkipFailures);
    int number = 0;   // the record's, in the file
    // The limit counts the walls kept, so records dropped for their thickness do not use it up.
    while (!in.ended() && !in.atEof() && int(walls.size()) < limit) {
        const long before = in.fieldsRead();
        WallRec w;
        // Dropped records are counted too, so this is the place in the file and not the index in
        // walls: if record 2 is dropped, record 3 becomes walls[1].
        ++number;
        in.get(w.WallSelFlg);
        PlanField_Get(in, w.WallAtu, number, w.unread, "壁厚");
        in.get(w.WallZokusei);
        readLineArc(in, w.Sin, number, w.unread, "中心線");
        readLineArc(in, w.L1, number, w.unread, "側線1");
        readLineArc(in, w.L2, number, w.unread, "側線2");
        in.get(w.WallJointS);
        in.get(w.WallJointE);
        // A turn that took no field adds no wall and ends the loop. In Kept mode such an empty
        // record would be dropped for its thickness of 0, so walls would not grow towards the
        // limit to stop it.
        if (in.fieldsRead() == before)
            break;
        // A thickness that could not be read stands at 0 and is dropped like a real 0; entries in
        // w.unread are what sends the record to unreadDropped.
        if (mode == WallReadMode::Kept && w.WallAtu <= 0) {
            if (unreadDropped && !w.unread.empty())
                unreadDropped->push_back(std::move(w));
            continue;
        }
        walls.push_back(std::move(w));
    }
    if (report)
        JobFileReader_Report(in, winPath, *report);
    return walls;
}

std::vector<WallRec> WallFile_Read(int floor, WallReadMode mode, int limit, ReadReport* report,
                                   std::vector<WallRec>* unreadDropped)
{
    return WallFile_ReadPath(JobFilePath(WallFileName(floor)), mode, limit, report, unreadDropped);
}

namespace {

bool nonZero(float v) { return v != 0; }

bool sideLineSet(const LineArc& e)
{
    // For an arc x2 and y2 are not tested, since an angle of 0 is valid. A straight side starting
    // at (0, 500) counts as not set, because its x1 is 0.
    if (e.R > 0)
        return nonZero(e.x1) && nonZero(e.y1);
    return nonZero(e.x1) && nonZero(e.y1) && nonZero(e.x2) && nonZero(e.y2);
}

} // namespace

bool WallRec_IsWritable(const WallRec& w)
{
    // Finite values are tested first because a NaN would pass nonZero: NaN != 0 is true.
    if (!LineArc_IsFinite(w.Sin) || !LineArc_IsFinite(w.L1) || !LineArc_IsFinite(w.L2))
        return false;
    if (!sideLineSet(w.L1) || !sideLineSet(w.L2))
        return false;
    return Record_Passes([&] { return Element_Length(w.Sin).metres > 0.05f; });
}

namespace {

// A wall's line and whether the file takes it, kept from the last write by position: a floor is
// rewritten after every command with its earlier walls unchanged, so only new walls are formatted.
struct FormattedWall {
    WallRec wall;
    QString line;
    std::optional<bool> writable;   // asked only when the file may leave the wall out
};

// Bits are compared because 0.0 and -0.0 are equal as numbers though not the same value to write,
// and a NaN would never equal itself. This relies on LineArc having no padding bytes.
bool sameBits(const LineArc& a, const LineArc& b) { return std::memcmp(&a, &b, sizeof(LineArc)) == 0; }

bool sameRecord(const WallRec& a, const WallRec& b)
{
    // unread is left out, as lineOf does not write it. A member added to lineOf has to be added
    // here as well, or formatted would return the old line after that member changes.
    return a.WallSelFlg == b.WallSelFlg && a.WallAtu == b.WallAtu && sameBits(a.Sin, b.Sin) && sameBits(a.L1, b.L1) &&
           sameBits(a.L2, b.L2) && a.WallZokusei == b.WallZokusei && a.WallJointS == b.WallJointS &&
           a.WallJointE == b.WallJointE;
}

QString lineOf(const WallRec& w)
{
    const LineArc& c = w.Sin;
    const LineArc& a = w.L1;
    const LineArc& b = w.L2;
    QStringList parts;
    for (const vb::Field& f :
         {vb::Field(w.WallSelFlg), vb::Field(w.WallAtu), vb::Field(w.WallZokusei), SingleField(c.x1), SingleField(c.y1),
          SingleField(c.R), SingleField(c.x2), SingleField(c.y2), SingleField(a.x1), SingleField(a.y1),
          SingleField(a.R), SingleField(a.x2), SingleField(a.y2), SingleField(b.x1), SingleField(b.y1),
          SingleField(b.R), SingleField(b.x2), SingleField(b.y2), vb::Field(w.WallJointS), vb::Field(w.WallJointE)})
        parts << f.writeText();
    return parts.join(QLatin1Char(','));
}

// The slot is found by position alone, so a wall inserted at the front makes the later ones be
// formatted again, with the right result. The reference holds until a later call enlarges the
// vector.
FormattedWall& formatted(size_t i, const WallRec& w)
{
    thread_local std::vector<FormattedWall> kept;
    if (i >= kept.size())
        kept.resize(i + 1);
    FormattedWall& f = kept[i];
    // The null line marks a slot not yet filled, whose default wall could otherwise match a
    // default record. Replacing the whole entry also clears writable, so the old answer is not
    // used for a new wall.
    if (f.line.isNull() || !sameRecord(f.wall, w))
        f = FormattedWall{w, lineOf(w), std::nullopt};
    return f;
}

} // namespace

void WallRecs_Store(std::vector<WallRec>& walls) { Records_Store<WallRec>(walls, sameRecord); }

bool WallFile_WritePath(const QString& winPath, const std::vector<WallRec>& walls, MayRewrite rewrite, bool writeAll)
{
    return PlanFile_Rewrite(winPath, rewrite, false, {}, [&](vb::OutputFile& out) {
        for (size_t i = 0; i < walls.size(); ++i) {
            FormattedWall& f = formatted(i, walls[i]);
            // The answer is worked out once and stays with the cached wall for later writes. With
            // writeAll it is neither asked nor looked at, so the dereference below happens only
            // when a value is set.
            if (!writeAll && !f.writable)
                f.writable = WallRec_IsWritable(f.wall);
            if (writeAll || *f.writable)
                out.print(f.line);
        }
    });
}

bool WallFile_Write(int floor, const std::vector<WallRec>& walls, MayRewrite rewrite)
{
    return WallFile_WritePath(JobFilePath(WallFileName(floor)), walls, rewrite);
}

std::vector<MemberPiece> MemberPieces(const std::vector<WallRec>& walls)
{
    std::vector<MemberPiece> pieces;
    pieces.reserve(walls.size());
    for (const WallRec& w : walls)
        pieces.push_back(w.piece());
    return pieces;
}

} // namespace qrt95
