/*
 * Gathers from the job files the beams, slabs, areas, openings and settings the slit formula works
 * on, copied into its own plain structures. SlitFloorData_Read assembles one floor with parts of
 * the floor above, while the openings and door marks are read by separate calls. Alongside the
 * data, the readers append to shared lists of damaged files and of values counted as 0, so the
 * caller can report them.
 */
#include "shared/model/slits/slit_floor_read.h"

#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/model/jobfiles/job_readers_walls.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/slab_file.h"

#include <algorithm>

namespace qrt95 {

namespace {

constexpr int kDoors = 512;
constexpr int kBeams = 900, kSlabs = 600, kSlabEdges = 64;

std::vector<BeamRec> beams(int floor) { return Beam_Read(floor, kBeams); }

// Called for the floor and again for the one above, so it appends to `damage` and `zeroed` and
// must not clear them.
std::vector<SlitFloorData::BeamMark> beamList(int floor, QStringList& damage, QVector<ZeroedValue>& zeroed)
{
    const BemListRead read = BemList_Read(floor);
    if (!read.whole())
        damage << read.message(BemListFileName(floor));
    // Names just the fields copied out below, so that damage in a value the slits do not use is
    // not reported. A field added to the copy belongs here as well.
    static constexpr std::array<BemText, 2> taken{&BeamMarkRecord::GLCL, &BeamMarkRecord::Mheigt};
    Zeroed_ListValues(zeroed, int16_t(floor), QStringLiteral("梁リスト"), BemListFileName(floor),
                      List_ZeroedValuesTaken<BeamMarkRecord>(read.marks, BemList_ValueFields(), std::span<const BemText>(taken),
                                                             [](const BeamMarkRecord& m) { return m.MarkName; }));
    std::vector<SlitFloorData::BeamMark> out;
    for (const BeamMarkRecord& m : read.marks)
        out.push_back({m.MarkName, m.GLCL, m.Mheigt});
    return out;
}

std::vector<SlitFloorData::SlabMark> slabList(QVector<ZeroedValue>& zeroed)
{
    std::vector<SlitFloorData::SlabMark> out;
    const SlbListRead read = SlbList_Read();
    static constexpr std::array<QString SlbListRec::*, 1> taken{&SlbListRec::SlbAtu};
    // The 0 stands where the beam list passes its floor, as this list is read without one.
    Zeroed_ListValues(zeroed, 0, QStringLiteral("床版リスト"), SlbListFileName(),
                      List_ZeroedValuesTaken<SlbListRec>(read.marks, SlbList_ValueFields(),
                                                         std::span<QString SlbListRec::* const>(taken),
                                                         [](const SlbListRec& m) { return m.SlbName; }));
    for (const SlbListRec& r : read.marks)
        out.push_back({r.SlbName, r.SlbAtu});
    return out;
}

std::vector<SlitFloorData::Outline> slabs(int floor)
{
    std::vector<SlitFloorData::Outline> out;
    for (const SlabRec& s : SlabFile_Read(floor, kSlabs)) {
        SlitFloorData::Outline o;
        o.name = s.SlabName;
        // Edges past the 64th are dropped.
        const size_t edges = std::min(s.SlabEdges.size(), size_t(kSlabEdges));
        for (size_t e = 0; e < edges; ++e)
            o.edges.push_back(s.SlabEdges[e].SlabEdge);
        out.push_back(std::move(o));
    }
    return out;
}

std::vector<SlitFloorData::Area> areas(int floor)
{
    std::vector<SlitFloorData::Area> out;
    for (const AreaRec& r : AllAreaFile_Read(floor)) {
        SlitFloorData::Area a;
        a.outline.name = r.AreaKind;
        a.outline.edges = r.AreaHen;
        a.label = r.AreaName;
        a.value1 = r.Height;
        a.value2 = r.Gradient;
        // The 0 fills a member for which the area record supplies no value and keeps the second
        // point in its place.
        a.line1 = {r.Line1X1, r.Line1Y1, 0, r.Line1X2, r.Line1Y2};
        a.line2 = {r.Line2X1, r.Line2Y1, 0, r.Line2X2, r.Line2Y2};
        out.push_back(std::move(a));
    }
    return out;
}

QString settingOf(const vb::Array1<QString>& values, int floor)
{
    // A floor outside the settings array gives an empty text instead of an access out of range.
    return values.inRange(floor) ? values(floor) : QString();
}

} // namespace

std::vector<SlitOpening> SlitOpenings_Read(int floor, QVector<ZeroedValue>* zeroed)
{
    DoorArrays a;
    // The arrays are sized before the read, which reports the number of openings through `n`; they
    // are indexed from 1 to n.
    a.ReDim(kDoors);
    int16_t n = 0;
    Door_Read(floor, n, a);
    std::vector<SlitOpening> out;
    for (int i = 1; i <= n; ++i) {
        SlitOpening o;
        o.symbol = a.Symbol(i);
        o.number = a.Number(i);
        o.x = a.WallX(i);
        o.y = a.WallY(i);
        o.value3 = a.KigoX(i);
        o.value4 = a.KigoY(i);
        o.type = a.Type(i);
        // The opening is reported under symbol and number joined, the same form as the key of a
        // door mark.
        if (zeroed)
            Zeroed_PlanValues(*zeroed, floor, ZeroedPlan::Openings, o.symbol + o.number, a.Unread(i), {"位置"});
        out.push_back(o);
    }
    return out;
}

std::vector<SlitDoorMark> SlitDoorMarks_Read(QVector<ZeroedValue>* zeroed)
{
    std::vector<SlitDoorMark> out;
    const auto read = DoorList_Read();
    if (zeroed) {
        // the sizes and notches the slits take
        static constexpr std::array<DoorText, 6> taken{&DoorMark::maxW, &DoorMark::maxH, &DoorMark::hR,
                                                       &DoorMark::wR,   &DoorMark::hL,   &DoorMark::wL};
        Zeroed_ListValues(*zeroed, 0, QStringLiteral("開口リスト"), DoorListFileName(),
                          DoorList_ZeroedValues(read.marks, taken));
    }
    for (const DoorMark& r : read.marks) {
        SlitDoorMark m;
        // SlitDoorMark_Find compares against this joined key, so a lookup must join symbol and
        // number in the same order, with nothing between them.
        m.key = r.Symbol + r.Number;
        m.type = r.OpeningType;
        m.width = r.maxW;
        m.height = r.maxH;
        // The h values go to the members ending in V and the w values to those without it, for the
        // right and left notch alike.
        m.notchRightV = r.hR;
        m.notchRight = r.wR;
        m.notchLeftV = r.hL;
        m.notchLeft = r.wL;
        out.push_back(m);
    }
    return out;
}

int SlitDoorMark_Find(const std::vector<SlitDoorMark>& marks, const QString& key)
{
    // With duplicate keys the earliest mark in file order is found.
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i].key == key)
            return int(i) + 1;
    return 0;
}

SlitFloorData SlitFloorData_Read(int floor, int kaiSu)
{
    SlitFloorData d;
    // The same condition as floor <= kaiSu below. In a job of 3 floors, floor 3 takes the beams of
    // floor 4, while floor 4 leaves this table empty.
    if (floor < kaiSu + 1)
        d.beamsAbove = beams(floor + 1);
    d.beams = beams(floor);
    // The floor's own list is read before the one above, so its damage messages come first.
    d.beamList = beamList(floor, d.beamListDamage, d.zeroed);
    if (floor <= kaiSu) {
        d.beamListAbove = beamList(floor + 1, d.beamListDamage, d.zeroed);
        d.slabList = slabList(d.zeroed);
    }
    d.slabsAbove = slabs(floor + 1);
    d.areas = areas(floor);
    const JobSettings& s = jobSettings();
    d.kaiHeight = settingOf(s.KaiHeight, floor);
    // Has to follow the assignment above, since it is handed the height just taken from the
    // settings.
    Zeroed_StoreyHeight(d.zeroed, int16_t(floor), d.kaiHeight);
    d.kisoSyoki = settingOf(s.KisoSyoki, floor);
    // The settings cover the whole job, so only damaged level values of this floor are passed on.
    for (const SettingsDamagedValue& v : Settings_DamagedItems(s))
        if (v.kind == SettingsDamagedValue::Kind::Level && v.floor == floor)
            d.zeroed.append({0, QStringLiteral("初期設定(VuvSyoki.d8e)"), v.item, v.value});
    return d;
}

} // namespace qrt95
