#include "calc/family/calc_zeroed.h"

#include "shared/model/jobfiles/column_list_file.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/stair_list_file.h"
#include "shared/model/jobfiles/wall_list_file.h"

#include <vector>

using namespace qrt95;

namespace calc {

namespace {

// The beam list's fields only the slab joints count (by their names in the list's table).
constexpr const char* kBeamPlanWidth = "平面の梁幅";
constexpr const char* kBeamJointAnchorage = "補強ｽﾀﾗｯﾌﾟ定着";

// A footing list's marks by their name, as its calculation names them.
template <class Rec> QString footingName(const Rec& m) { return m.item(1); }

} // namespace

void CalcZeroed_Settings(QVector<CalcZeroedValue>& out, int16_t floor, unsigned reads)
{
    using K = SettingsDamagedValue::Kind;
    const QString where = QStringLiteral("初期設定(VuvSyoki.d8e)");
    for (const SettingsDamagedValue& v : Settings_DamagedItems(jobSettings())) {
        const bool read = (v.kind == K::StoreyHeight && (reads & kReadsStoreyHeight) && v.floor == floor) ||
                          (v.kind == K::Lap && (reads & kReadsLaps) && (v.floor == floor || v.floor == 0)) ||
                          (v.kind == K::Level && (reads & kReadsLevels));
        if (read)
            out.append({int16_t(v.kind == K::Level ? 0 : v.floor), where, v.item, v.value});
    }
}

void CalcZeroed_ColumnList(QVector<CalcZeroedValue>& out, int16_t floor)
{
    Zeroed_ListValues(out, floor, QStringLiteral("柱リスト"), ClmListFileName(floor),
                      ClmList_DamagedValues(ClmList_ReadChecked(floor).marks));
}

void CalcZeroed_BeamList(QVector<CalcZeroedValue>& out, int16_t floor, std::initializer_list<const char*> fields)
{
    std::vector<ListDamagedValue> values = BemList_DamagedValues(BemList_Read(floor).marks);
    if (fields.size() == 0)
        std::erase_if(values, [](const ListDamagedValue& v) {
            return v.field == QString::fromUtf8(kBeamPlanWidth) || v.field == QString::fromUtf8(kBeamJointAnchorage);
        });
    Zeroed_ListValues(out, floor, QStringLiteral("梁リスト"), BemListFileName(floor), values, fields);
}

void CalcZeroed_WallList(QVector<CalcZeroedValue>& out)
{
    Zeroed_ListValues(out, 0, QStringLiteral("壁リスト"), WallListFileName(), WallList_DamagedValues(WallList_Read().marks));
}

void CalcZeroed_DoorList(QVector<CalcZeroedValue>& out)
{
    Zeroed_ListValues(out, 0, QStringLiteral("開口リスト"), DoorListFileName(), DoorList_DamagedValues(DoorList_Read().marks));
}

void CalcZeroed_SlabList(QVector<CalcZeroedValue>& out, std::initializer_list<const char*> fields)
{
    Zeroed_ListValues(out, 0, QStringLiteral("床版リスト"), SlbListFileName(), SlbList_DamagedValues(SlbList_Read().marks),
                      fields);
}

void CalcZeroed_StairList(QVector<CalcZeroedValue>& out)
{
    Zeroed_ListValues(out, 0, QStringLiteral("階段リスト"), KdnListFileName(), KdnList_DamagedValues(KdnList_Read().marks));
}

void CalcZeroed_FootingLists(QVector<CalcZeroedValue>& out)
{
    Zeroed_ListValues(out, 0, QStringLiteral("独立基礎リスト"), DksListFileName(),
                      DksList_DamagedValues(DksList_Read().marks, footingName<DksListRec>));
    Zeroed_ListValues(out, 0, QStringLiteral("布基礎リスト"), CftListFileName(),
                      CftList_DamagedValues(CftList_Read().marks, footingName<CftListRec>));
}

QString CalcZeroedValue_Text(const CalcZeroedValue& v) { return ZeroedValue_Text(v); }

QString CalcZeroed_Message(const QVector<CalcZeroedValue>& values) { return Zeroed_Message(values); }

} // namespace calc
