#include "lists/column/clm_list_complete.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/list_damaged_values.h"

namespace lists {

namespace {

// a stored value as the column calculation counts it
double num(const QString& s) { return qrt95::ListField_Number(s); }

// a diameter field as the calculations read it, by the one reading its field takes (its table's
// kind: the hoops' parts and the diamond hoops one diameter, a wall column's corner bars a pair
// where their count is mixed, its sub bars one or a pair): no bar where it gives none ("4*5000",
// "13+19" in a field of one diameter), as where it holds no number
bool noBar(const QString& dia) { return qrt95::BarDias_Read(dia).none(); }
bool noBar(const ClmCornerGroup& g)
{
    const qrt95::ClmListCornerRec& r = g;
    return qrt95::ListField_BarDias(qrt95::ClmListCorner_ValueFields(), r, r.WcSKkei).none();
}

bool segmentComplete(const ClmHoopSeg& h)
{
    if (h.WcHPlx == 0 || h.WcHPly == 0)
        return false;
    for (const QString* t : {&h.WcHPkj, &h.WcHPkei, &h.WcHPkan, &h.WcHKhon, &h.WcHKkei})
        if (t->isEmpty())
            return false;
    return !(qrt95::ListField_Count(h.WcHKhon) > 0 &&
             qrt95::ListField_BarDias(qrt95::ClmListHoop_ValueFields(), h, h.WcHKkei).none());
}

} // namespace

bool ClmMark_Complete(const ClmListMark& k)
{
    switch (k.kind()) {
    case ClmKind::Ordinary: {
        for (const QString* t : {&k.SKhon, &k.SKkei, &k.KYhon, &k.KYkei, &k.CThon, &k.CTkei, &k.HKhon, &k.HKkei,
                                 &k.HPkei, &k.HPkan, &k.HPtyp, &k.VhoopHon, &k.HhoopHon, &k.DHPtyp, &k.TopHPkei,
                                 &k.TopHPkan, &k.BotHPkei, &k.BotHPkan})
            if (t->isEmpty())
                return false;
        if (noBar(k.HPkei) || num(k.HPkan) == 0)
            return false;
        // Without diamond hoops ("0") their diameter and spacing are not asked.
        if (ClmDiamond_None(k))
            return true;
        return !noBar(k.DHPkei) && num(k.DHPkan) != 0;
    }
    case ClmKind::Wall:
        if (k.WcSK.empty())
            return false;
        for (const ClmCornerGroup& g : k.WcSK)
            if (qrt95::ListField_Count(g.WcSKhon) == 0 || noBar(g))
                return false;
        for (const ClmHoopSeg& h : k.WcHP)
            if (!segmentComplete(h))
                return false;
        return true;
    case ClmKind::Other:
        break;
    }
    return false;
}

void ClmMark_IsComplete(ClmListModel& m, int floor, int k, bool barEntry)
{
    m.comp.set(floor, k, barEntry && ClmMark_Complete(m.mark(k)) ? 2 : 0);
}

int ClmPrevFloor_Find(const ClmListModel& m, int k, bool barEntry)
{
    if (!barEntry)
        return 0;
    const ClmListMark& mk = m.mark(k);
    switch (mk.kind()) {
    case ClmKind::Ordinary:
        return ListPrevFloor_Find(m.mae, mk, [](const ClmListMark& p, const ClmListMark& k) {
            return p.ClmName == k.ClmName && p.EnFlag == k.EnFlag;
        });
    case ClmKind::Wall:
        // names are not compared: the same corner groups at the same places
        return ListPrevFloor_Find(m.mae, mk, [](const ClmListMark& p, const ClmListMark& k) {
            if (p.WcSKsu() != k.WcSKsu() || p.HenSu() != k.HenSu())
                return false;
            for (int j = 1; j <= k.WcSKsu(); ++j)
                if (vb::Fix(double(p.sk(j).WcSKx) - k.sk(j).WcSKx) != 0 ||
                    vb::Fix(double(p.sk(j).WcSKy) - k.sk(j).WcSKy) != 0)
                    return false;
            return true;
        });
    case ClmKind::Other:
        break;
    }
    return 0;
}

void ClmPrevFloor_Copy(ClmListModel& m, int k, int maeIdx)
{
    const ClmListMark& p = m.mae(maeIdx);
    ClmListMark& mk = m.mark(k);
    const QString vdia = mk.VdiaHon, hdia = mk.HdiaHon;
    mk.EnFlag = p.EnFlag;
    mk.LayOfsX = p.LayOfsX;
    mk.LayOfsY = p.LayOfsY;
    static_cast<ClmSection&>(mk) = static_cast<const ClmSection&>(p);
    mk.VdiaHon = vdia;
    mk.HdiaHon = hdia;
    mk.WcSK = p.WcSK;
    mk.WcHP = p.WcHP;
}

ClmListPlace ClmList_FirstIncomplete(const ClmListModel& m, int kaiSu, bool barEntry)
{
    if (!barEntry)
        return {};
    for (int f = 1; f <= kaiSu + 1 && f < kClmListFloors; ++f)
        for (int k = 1; k <= m.st.KaiClmSu[size_t(f)]; ++k)
            if (m.comp.get(f, k) == 0)
                return {f, k};
    return {};
}

bool ClmList_AllComplete(const ClmListModel& m, int kaiSu, bool barEntry)
{
    return !ClmList_FirstIncomplete(m, kaiSu, barEntry).found();
}

} // namespace lists
