/*
 * Loads what the wall calculation of one floor index works from: first the plan records of the
 * floor and the floor above, then the section lists that their marks refer to. WallFloor_Read
 * comes first because WallLists_Read looks at its walls and openings to decide whether a damaged
 * list matters. On the top floor index hasAbove is false, and the records and lists of the floor
 * above stay empty. A list that fails is reported in the returned failure, where the first one is
 * kept.
 */
#include "calc/wallcalc/wall_floor.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include "calc/family/calc_zeroed.h"
#include "calc/family/calc_list_damage.h"
#include "shared/model/jobfiles/list_damaged_values.h"

#include <array>

using namespace qrt95;

namespace calc {

QString WallCalc_Title() { return QStringLiteral("壁計算"); }

int16_t OrdinaryColumn_Count(const std::vector<ColumnRec>& columns)
{
    int16_t n = 0;
    for (const ColumnRec& c : columns) {
        const QString& name = c.Name;
        // Either letter anywhere in the name, in either case, leaves the column out: "C1" counts,
        // "WC1" and "cp2" do not.
        if (!name.contains(QLatin1Char('w'), Qt::CaseInsensitive) && !name.contains(QLatin1Char('p'), Qt::CaseInsensitive))
            ++n;
    }
    return n;
}

WallFloor WallFloor_Read(int16_t floor, int16_t kaiSu)
{
    WallFloor f;
    f.floor = floor;
    f.hasAbove = floor <= kaiSu;
    const int above = floor + 1;
    f.doors = DoorFile_Read(floor);
    // Walls set apart in unreadWalls take no place in walls, so the wall numbers, which are places
    // in walls, pass over them.
    f.walls = WallFile_Read(floor, WallReadMode::Kept, kMaxWalls, nullptr, &f.unreadWalls);
    f.slits = Slit_Read(floor);
    // The limit is applied after the read, as Slit_Read is given none; slits past the first 256
    // are dropped.
    if (f.slits.size() > size_t(kWallSlits))
        f.slits.resize(size_t(kWallSlits));
    if (f.hasAbove)
        f.wallsAbove = WallFile_Read(above);
    f.areas = AllAreaFile_Read(floor, kWallFloorAreas);
    if (f.hasAbove) {
        f.areasAbove = AllAreaFile_Read(above, kWallAboveAreas);
        f.beamsAbove = BeamFile_Read(above, kWallBeams);
    }
    f.beams = BeamFile_Read(floor, kWallBeams);
    if (f.hasAbove)
        f.slabsAbove = SlabFile_Read(above, kWallAboveSlabs);
    f.slabs = SlabFile_Read(floor);
    f.columns = PartTogoClum_Read(floor);
    f.ordinaryColumns = OrdinaryColumn_Count(f.columns.columns);
    f.beamWallPairs = BemWallPairFile_Read(floor, &f.beamWallPairsWhole);
    return f;
}

QString DoorListWallKey_Normalise(const QString& key) { return WallListMark_Upgrade(key); }

namespace {


} // namespace

WallListsRead WallLists_Read(const WallFloor& floor)
{
    WallListsRead r;
    WallLists& l = r.lists;
    const bool walls = !floor.walls.empty();
    // Reading goes on after a failure, so the later lists are still filled. A list that nothing on
    // this floor uses is not checked.
    auto stop = [&](bool uses, const ListReadReport& read, const QString& list, const QString& file,
                    const QString& unit, const std::function<QString(int)>& nameAt) {
        if (uses && !r.failure)
            r.failure = CalcFailure_ListOf(WallCalc_Title(), read, int16_t(floor.floor), list, file, unit, nameAt);
    };

    const WallListRead wallList = WallList_Read();
    stop(walls, wallList, QStringLiteral("壁リスト"), WallListFileName(), QStringLiteral("符号"),
         CalcList_NameAt(wallList.marks, &WallListRecord::Key));
    l.walls = wallList.marks;
    CalcReadings_WallList(l.walls);
    {
        // named once a wall takes the mark for its bars
        const ZeroedReadingsKeptBack keptBack;
        WallList_DiametersAsCounted(l.walls);
    }

    DoorListRead doorList = DoorList_Read();
    stop(!floor.doors.empty(), doorList, QStringLiteral("開口リスト"), DoorListFileName(), QStringLiteral("開口"),
         [&doorList](int place) {
             // Places count from 1; one outside the list gets an empty name.
             if (place < 1 || size_t(place) > doorList.marks.size())
                 return QString();
             // an opening's name is its symbol and number together: none where either was not read
             // (the entry named by its place then, never by half its name or by its wall key)
             const DoorMark& m = doorList.marks[size_t(place - 1)];
             return m.Symbol.isEmpty() || m.Number.isEmpty() ? QString() : m.markKey();
         });
    CalcReadings_DoorList(doorList.marks);
    for (const DoorMark& m : doorList.marks) {
        // a diameter counted as 0 is named once an opening takes the mark
        const ZeroedReadingsKeptBack keptBack;
        // d refers into l.doors and holds until the next emplace_back, so the mark is completed
        // within this turn of the loop.
        WallDoorMark& d = l.doors.emplace_back();
        d.mark = m;
        d.mark.WallKey = DoorListWallKey_Normalise(m.WallKey);
        // its bar diameters as the list's table reads them: one whole diameter, "" for no bar
        for (const DoorItem& it : kDoorItems)
            if (const std::optional<BarDiaField> kind = ListValueForm_DiaField(DoorItem_Form(it)))
                d.mark.*it.field = BarDias_FieldText(d.mark.*it.field, *kind);
        // Joined after WallKey is normalised, so that the key carries the converted form and not
        // the one in the file.
        d.listKey = d.mark.Symbol + d.mark.Number + d.mark.WallKey;
    }

    const BemListRead beams = BemList_Read(floor.floor);
    stop(walls, beams, QStringLiteral("梁リスト"), BemListFileName(floor.floor), QStringLiteral("符号"), {});
    l.beams = beams.marks;
    CalcReadings_BeamList(int16_t(floor.floor), l.beams);
    // The slab list goes with the floor above, since it gives the thickness of a slab lying over a
    // wall.
    if (floor.hasAbove) {
        const int above = floor.floor + 1;
        const BemListRead up = BemList_Read(above);
        stop(walls, up, QStringLiteral("梁リスト"), BemListFileName(above), QStringLiteral("符号"), {});
        l.beamsAbove = up.marks;
        CalcReadings_BeamList(int16_t(above), l.beamsAbove);
        const SlbListRead slabs = SlbList_Read();
        stop(walls, slabs, QStringLiteral("床版リスト"), SlbListFileName(), QStringLiteral("符号"), {});
        l.slabs = slabs.marks;
        CalcReadings_SlabList(l.slabs);
    }
    return r;
}

} // namespace calc
