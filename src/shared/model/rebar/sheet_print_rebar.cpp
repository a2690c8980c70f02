/*
 * Sums a sheet's rows by bar diameter and turns the sums into the values of the printed joint row.
 * RebarDia_Index gives the slot that totals, joint cells and marks share, so their tables must
 * keep the order of kTeknKei. RebarTotals_Sum has to run first; RebarJointRow_Cell then takes its
 * totals with a lap length in bar diameters, such as RebarLapLen_Select returns, and asks
 * RebarJoint_Mode whether laps are added to the length or joints are counted. The job settings are
 * read anew on each call.
 */
#include "shared/model/rebar/sheet_print_rebar.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/rebar/lap_joints.h"
#include "shared/model/sheets/rebar_class.h"
#include "shared/model/sheets/sheet_scan_rows.h"
#include "shared/model/formula/number_reading.h"

namespace qrt95 {

namespace {


// Compares whole names, so "基礎柱" does not match "柱" and must be listed beside it.
bool isKind(const QString& k, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* n : names)
        if (k == QString::fromUtf16(n))
            return true;
    return false;
}

// 1 when the threshold rule applies to the kind under the joint method, 0 when every
// diameter is lapped, -1 for a method outside the table.
int thresholdApplies(int method, const QString& k)
{
    const bool column = isKind(k, {u"柱", u"基礎柱"});
    const bool beam = isKind(k, {u"梁", u"地中梁"});
    // Under method 2, "柱" gives 1 and is split by the welding diameter, while "梁" gives 0 and is
    // lapped at every size.
    switch (method) {
    case 0: return 0;
    case 1: return 1;
    case 2: return column ? 1 : 0;
    case 3: return beam ? 1 : 0;
    case 4: return column || beam ? 1 : 0;
    default: return -1;
    }
}

} // namespace

int RebarDia_Index(int diameter)
{
    // Only exact sizes match: 28 gives -1, and a row with it enters no total.
    for (int i = 0; i < kRebarDiaCount; ++i)
        if (kTeknKei[size_t(i)] == diameter)
            return i;
    return -1;
}

RebarRowClass RebarRow_Class(const QString& name)
{
    // There is no default case; a class without a case of its own would come out as Normal.
    switch (RebarClass_Of(name)) {
    case RebarClass::Spiral:
        return RebarRowClass::Spiral;
    case RebarClass::Urubon:
        return RebarRowClass::Urubon;
    case RebarClass::Normal:
        break;
    }
    return RebarRowClass::Normal;
}

RebarDiaTotals RebarTotals_Sum(const vb::Array1<SheetRow>& rows, const vb::Array1<vb::Currency>& mech, int first,
                               int last)
{
    // All totals start at 0 and stay so when last is below first.
    RebarDiaTotals t;
    for (int r = first; r <= last; ++r) {
        const SheetRow* row = SheetRows_At(rows, r);
        if (!row)
            continue;
        const int i = RebarDia_Index(row->T_Kei);
        if (i < 0)
            continue;
        switch (RebarRow_Class(row->T_MeiSyo)) {
        case RebarRowClass::Spiral:
            // The spiral and ウルボン arrays have three slots, so a row above D16 must be left out
            // here; its index would run past their end.
            if (i < kRebarSpiralCount) {
                t.SPR[size_t(i)] += row->T_ZenNaga;
                t.SPRJ[size_t(i)] += row->T_TugiteKasyo;
            }
            break;
        case RebarRowClass::Urubon:
            if (i < kRebarSpiralCount) {
                t.URB[size_t(i)] += row->T_ZenNaga;
                t.URBJ[size_t(i)] += row->T_TugiteKasyo;
            }
            break;
        case RebarRowClass::Normal:
            t.LEN[size_t(i)] += row->T_ZenNaga;
            t.JNT[size_t(i)] += row->T_TugiteKasyo;
            // MECH starts at D19: D25 has index 5 and goes to slot 2. The range test is needed
            // because mech may cover fewer rows than the sheet. Spiral and ウルボン rows do not reach
            // this line.
            if (i >= kRebarMechFirst && mech.inRange(r))
                t.MECH[size_t(i - kRebarMechFirst)] += mech(r);
            break;
        }
    }
    return t;
}

QString RebarLapLen_Select(const QString& k, int floor)
{
    const JobSettings& s = jobSettings();
    QString L1;
    if (k == QStringLiteral("土間")) {
        L1 = s.Syoki_dmL1;
    } else if (isKind(k, {u"基礎", u"地中梁", u"耐圧版", u"地中壁", u"基礎柱"})) {
        L1 = s.Syoki_L1;
    } else if (isKind(k, {u"柱", u"梁", u"ｽﾗﾌﾞ", u"壁", u"階段", u"雑①", u"雑②", u"雑③"})) {
        // With KaiSu = 5, floors 1 to 5 take their own value and floor 6 that of floor 5. Floor 7
        // or a negative one leaves L1 empty, and the return line then puts Syoki_L1 in.
        if (floor == 0)
            L1 = s.Syoki_L1;
        else if (floor >= 1 && floor <= s.KaiSu && s.KaiL1.inRange(floor))
            L1 = s.KaiL1(floor);
        else if (floor == s.KaiSu + 1 && s.KaiL1.inRange(s.KaiSu))
            L1 = s.KaiL1(s.KaiSu);
    }
    return L1.isEmpty() ? s.Syoki_L1 : L1;
}

RebarJoint RebarJoint_Mode(const QString& k, int diameter)
{
    const JobSettings& s = jobSettings();
    const double method = qrt95::Stored_Number(s.AssetuSpec);
    // A method that is not a whole number, such as 2.5, counts as outside the table and is not cut
    // to 2.
    const int rule = method == double(int(method)) ? thresholdApplies(int(method), k) : -1;
    if (rule < 0)
        return RebarJoint::None;
    // Returns before the welding diameter is read, so an unusable diameter setting does not matter
    // where everything is lapped.
    if (rule == 0)
        return RebarJoint::Lapped;
    const double t = qrt95::Stored_Number(s.Syoki2_2);
    // The threshold itself must be one of the diameters in kTeknKei, otherwise the result is None
    // for every bar of the kind.
    const int ti = t == double(int(t)) ? RebarDia_Index(int(t)) : -1;
    if (ti < 0)
        return RebarJoint::None;
    // The threshold diameter is already welded: at 19, D16 is lapped and D19 welded.
    return diameter < t ? RebarJoint::Lapped : RebarJoint::Welded;
}

RebarJointCell RebarJointRow_Cell(const RebarDiaTotals& totals, int i, const QString& k, const QString& L1)
{
    RebarJointCell c;
    if (i < 0 || i >= kRebarDiaCount)
        return c;
    const vb::Currency len = totals.LEN[size_t(i)];
    const vb::Currency jnt = totals.JNT[size_t(i)];
    if (len.raw() == 0 && jnt.raw() == 0)
        return c;
    const int d = kTeknKei[size_t(i)];
    switch (RebarJoint_Mode(k, d)) {
    case RebarJoint::None:
        return c;
    case RebarJoint::Lapped: {
        // A copy, since SD390_Lap_Adjust writes its result into the text it is given.
        QString a = L1;
        SD390_Lap_Adjust(k, QString::number(d), a);
        // Bar diameters to metres: L1 "40" at D19 gives 40 * 19 / 1000 = 0.76 m, so 10 joints add
        // 7.60 m.
        float m = float(qrt95::Stored_Number(a) * d / 1000.0);
        // The single lap is rounded before it is multiplied by the joints, so any rounding
        // difference grows with their number; rounding just the total would give other figures.
        Round_ToUnit(0.01f, m);
        vb::Currency total = len + jnt * vb::CCur(double(m));
        Round_ToUnit(0.01f, total);
        c.length = true;
        c.lengthValue = total;
        return c;
    }
    case RebarJoint::Welded: {
        vb::Currency total = len;
        Round_ToUnit(0.01f, total);
        c.length = true;
        c.lengthValue = total;
        // With no joints the cell still prints its length, and the count stays blank instead of
        // showing 0.
        c.joints = jnt.raw() != 0;
        c.jointValue = jnt;
        return c;
    }
    }
    return c;
}

void RebarDia_Mark(int diameter, QString& mark)
{
    // One mark per slot of kTeknKei, in the same order: D19 has index 3 and gives "●". The last
    // entry is an empty text, so D41 clears the mark, while an unknown diameter does not touch it.
    static const char16_t* const marks[kRebarDiaCount] = {u"・", u"×", u"￠", u"●", u"○", u"◎",
                                                          u"◆", u"☆", u"★", u"■", u""};
    const int i = RebarDia_Index(diameter);
    if (i >= 0)
        mark = QString::fromUtf16(marks[i]);
}

} // namespace qrt95
