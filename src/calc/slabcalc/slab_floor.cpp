/*
 * Gathers the plan records of one floor and sorts its slabs by name into the two lists the
 * calculations run on. Both name tests work on the key without leading digits. The sort needs the
 * slabs already read, so the reader calls it after filling them.
 */
#include "calc/slabcalc/slab_floor.h"

#include "calc/slabcalc/slab_wall_parts.h"

using namespace qrt95;

namespace calc {

namespace {

bool startsWithDigit(const QString& s)
{
    return !s.isEmpty() && s.front() >= QLatin1Char('0') && s.front() <= QLatin1Char('9');
}

} // namespace

QString SlabName_SortKey(const QString& name)
{
    QString k = name;
    if (startsWithDigit(k)) {
        // For "12S3" this leaves "2S3" and the second cut "S3"; a third digit would stay and fail
        // both name tests.
        k = k.mid(1, 10);
        if (startsWithDigit(k))
            k = k.mid(1, 10);
    }
    return k;
}

bool SlabName_IsGroundSlab(const QString& name)
{
    const QString k = SlabName_SortKey(name);
    // Must come first, as the "D" test below would accept the name too.
    if (k.startsWith(QLatin1String("DPL")))
        return false;
    return k.startsWith(QLatin1Char('d')) || k.startsWith(QLatin1Char('D')) || k.startsWith(QLatin1String("SD"));
}

bool SlabName_IsSlab(const QString& name)
{
    const QString k = SlabName_SortKey(name);
    if (k.startsWith(QLatin1String("FVS")) || k.startsWith(QLatin1String("DPL")))
        return true;
    return !k.isEmpty() && QStringLiteral("SsCcVvRrPp").contains(k.front());
}

void SlabFloor_Sort(SlabFloor& floor)
{
    floor.slabs.clear();
    floor.groundSlabs.clear();
    for (size_t i = 0; i < floor.allSlabs.size(); ++i) {
        const SlabEntry e{floor.allSlabs[i], int16_t(i + 1)};
        if (SlabName_IsGroundSlab(e.slab.SlabName))
            floor.groundSlabs.push_back(e);
        if (SlabName_IsSlab(e.slab.SlabName))
            floor.slabs.push_back(e);
    }
}

SlabFloor SlabFloor_Read(int16_t floor)
{
    SlabFloor f;
    f.floor = floor;
    f.areas = AllAreaFile_Read(floor);
    f.columns = Clum_TwoFloor_Read(floor);
    f.beams = BeamFile_Read(floor);
    f.walls = WallFile_Read(floor);
    f.wallFileCount = f.walls.size();
    // Runs before the wall-column parts are appended, so the numbers kept are places in the wall
    // file.
    for (size_t w = 0; w < f.walls.size(); ++w)
        if (!WallRec_IsWritable(f.walls[w]))
            f.damagedWalls.push_back(int(w + 1));
    const std::vector<WallRec> parts = WallClum_ToWalls(PartTogoClum_Read(floor));
    f.walls.insert(f.walls.end(), parts.begin(), parts.end());
    f.allSlabs = SlabFile_Read(floor);
    SlabFloor_Sort(f);
    f.beamList = BemList_Read(floor);
    return f;
}

} // namespace calc
