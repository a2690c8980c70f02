/*
 * Reads and writes files of numbered places grouped by type: a count of types, then for each type
 * a count of places and the places. Plain places have a number and two coordinates, wall places a
 * number and three lines, and `readTypes` walks both layouts. The checked readers return what they
 * got together with whether the file was there and was whole. Counts are stored as 16-bit numbers,
 * so the matching `Fits` function must agree before a list is written.
 */
#include "shared/model/jobfiles/zunb_file.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/record_fields.h"
#include "platform/core/vbpath.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace qrt95 {

namespace {

// The count line, then per type its place count and places; readPlace reads one place and
// says whether it was whole.
template <class Type, class ReadPlace>
bool readTypes(const QString& winPath, std::vector<Type>& types, bool keepPartial, ReadPlace readPlace)
{
    JobFileReader in(winPath, JobFileReader::StopAtFailure);
    int16_t n = 0;
    // A count of 0 or less is a whole file without types: the loop does not run and the result is
    // true.
    if (!in.get(n))
        return false;
    // The counter is an int because a 16-bit one could never pass a count of 32767.
    for (int t = 1; t <= n; ++t) {
        int16_t places = 0;
        if (in.ended() || !in.get(places))
            return false;
        // Added before its places are read, so a file cut short still yields this type with the
        // places read so far. The reference holds only until the next type is added.
        Type& type = types.emplace_back();
        for (int k = 1; k <= places; ++k) {
            if (in.ended())
                return false;
            typename Type::value_type p;
            const long before = in.fieldsRead();
            const bool whole = readPlace(in, p);
            // With `keepPartial`, a place whose number and X were read but whose Y failed is kept;
            // one whose first field failed is not. Either way reading ends there.
            if (whole || (keepPartial && in.fieldsRead() > before))
                type.push_back(p);
            if (!whole)
                return false;
        }
    }
    return true;
}

bool getLine(JobFileReader& in, LineArc& e)
{
    // `&&` fixes the order of the reads, which is the order in the file, with `R` between the two
    // points, and stops at the first failure.
    return in.get(e.x1) && in.get(e.y1) && in.get(e.R) && in.get(e.x2) && in.get(e.y2);
}

} // namespace

ZuNbRead ZuNbFile_ReadChecked(const QString& winPath)
{
    ZuNbRead r;
    // Asked separately, so that a missing file can be told from a damaged one; `complete` alone
    // would not show which.
    r.found = vb::FileExists(winPath);
    r.complete = readTypes(winPath, r.types, true, [](JobFileReader& in, ZuNbPlace& p) {
        return in.get(p.ZuNbNo) && in.get(p.ZuNbX) && in.get(p.ZuNbY);
    });
    return r;
}

std::vector<ZuNbType> ZuNbFile_ReadPath(const QString& winPath) { return ZuNbFile_ReadChecked(winPath).types; }

ZuNbWallRead ZuNbWallFile_ReadChecked(const QString& winPath)
{
    ZuNbWallRead r;
    r.found = vb::FileExists(winPath);
    // Unlike plain places, a wall place is kept only when all 16 fields were read, so no half-read
    // line gets into the list.
    r.complete = readTypes(winPath, r.types, false, [](JobFileReader& in, ZuNbWallPlace& p) {
        return in.get(p.ZuNbNo) && getLine(in, p.Base) && getLine(in, p.Side1) && getLine(in, p.Side2);
    });
    return r;
}

QString ZuNbFile_Stem(ZuNbFile file)
{
    // Indexed by `ZuNbFile`, so the stems must follow the order of its enumerators; the assertion
    // compares only their number.
    static const char* const stems[] = {"ClmZuNb",     "BeamZuNb",    "SlabZuNb",   "WallZuNb",
                                        "DomaZuNb",    "BtksZuNb",    "CftKisoZuNb", "DokKisoZuNb",
                                        "KSbeamZuNb",  "KSclmZuNb",   "KSwallZuNb"};
    static_assert(std::size(stems) == size_t(ZuNbFile::KSwall) + 1);
    return QString::fromLatin1(stems[size_t(file)]);
}

QString ZuNbFile_Name(ZuNbFile file, int floor) { return FloorFileName(ZuNbFile_Stem(file), floor); }

bool ZuNbFile_Fits(const std::vector<ZuNbType>& types)
{
    // 32767 is the most a count line holds. A count of 32768 would be written as -32768, and the
    // reader would take no places from it.
    constexpr size_t most = size_t(std::numeric_limits<int16_t>::max());
    return types.size() <= most &&
           std::none_of(types.begin(), types.end(), [](const ZuNbType& t) { return t.size() > most; });
}

void ZuNbFile_Write(vb::OutputFile& out, const std::vector<ZuNbType>& types)
{
    size_t places = 0;
    for (const ZuNbType& type : types)
        places += type.size();
    // a count line of each type and up to 6 + 2 × 15 + 4 bytes a place
    out.reserve(qsizetype(8 * (types.size() + 1) + 40 * places));
    out.write({int16_t(types.size())});
    for (const ZuNbType& type : types) {
        out.write({int16_t(type.size())});
        for (const ZuNbPlace& p : type) {
            if (p.unplaced)
                out.print(vb::Field(p.ZuNbNo).writeText() + QStringLiteral(",,"));
            else
                out.write({p.ZuNbNo, SingleField(p.ZuNbX), SingleField(p.ZuNbY)});
        }
    }
}

bool ZuNbFile_WritePath(const QString& winPath, const std::vector<ZuNbType>& types)
{
    // Tested before the rewrite begins, so a list that is too long leaves the file as it was.
    if (!ZuNbFile_Fits(types))
        return false;
    return JobFile_Rewrite(winPath, [&](vb::OutputFile& out) { ZuNbFile_Write(out, types); });
}

std::vector<ZuNbWallType> ZuNbWallFile_ReadPath(const QString& winPath)
{
    return ZuNbWallFile_ReadChecked(winPath).types;
}

bool ZuNbWallFile_Fits(const std::vector<ZuNbWallType>& types)
{
    constexpr size_t most = size_t(std::numeric_limits<int16_t>::max());
    return types.size() <= most &&
           std::none_of(types.begin(), types.end(), [](const ZuNbWallType& t) { return t.size() > most; });
}

void ZuNbWallFile_Write(vb::OutputFile& out, const std::vector<ZuNbWallType>& types)
{
    // The counts are narrowed here without a test; the caller has to ask `ZuNbWallFile_Fits`
    // first.
    out.write({int16_t(types.size())});
    for (const ZuNbWallType& type : types) {
        out.write({int16_t(type.size())});
        for (const ZuNbWallPlace& p : type) {
            out.write({p.ZuNbNo});
            const LineArc &a = p.Base, &b = p.Side1, &c = p.Side2;
            // Base, Side1, Side2, each in the field order of `getLine`; a change here must be made
            // there too.
            out.write({SingleField(a.x1), SingleField(a.y1), SingleField(a.R), SingleField(a.x2), SingleField(a.y2),
                       SingleField(b.x1), SingleField(b.y1), SingleField(b.R), SingleField(b.x2), SingleField(b.y2),
                       SingleField(c.x1), SingleField(c.y1), SingleField(c.R), SingleField(c.x2), SingleField(c.y2)});
        }
    }
}

} // namespace qrt95
