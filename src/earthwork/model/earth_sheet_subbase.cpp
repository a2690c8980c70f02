/*
 * Adds up sub-base layer volumes from the job's element sheets, one total for each entry of a
 * fixed table that ties a row name to a sheet kind and a layer. The sheets come through a reader
 * function handed to the summing, so other rows than the job's files can be fed to it.
 */
#include "earthwork/model/earth_sheet_subbase.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_kinds.h"

namespace qrt95 {

// An entry's place here is also its place in SubBaseTotals::total, so reordering the table
// reorders the totals.
const std::array<SubBaseRowDef, kSubBaseRows> kSubBaseRowDefs{{
    {u"基礎下捨コン", KISO, &kKisoSute},  {u"基礎下砂利", KISO, &kKisoJari},
    {u"地中梁下捨コン", KBEM, &kKisoSute}, {u"地中梁下砂利", KBEM, &kKisoJari},
    {u"耐圧版下捨コン", KSLB, &kKisoSute}, {u"耐圧版下砂利", KSLB, &kKisoJari},
    {u"耐圧版下断熱", KSLB, &kKisoDannetu}, {u"耐圧版下砂敷", KSLB, &kKisoSuna},
    {u"雑①捨コン", ZAT1, &kKisoSute},     {u"雑①砂利", ZAT1, &kKisoJari},
    {u"雑①断熱", ZAT1, &kKisoDannetu},    {u"雑①砂敷", ZAT1, &kKisoSuna},
    {u"雑②捨コン", ZAT2, &kKisoSute},     {u"雑②砂利", ZAT2, &kKisoJari},
    {u"雑②断熱", ZAT2, &kKisoDannetu},    {u"雑②砂敷", ZAT2, &kKisoSuna},
    {u"雑③捨コン", ZAT3, &kKisoSute},     {u"雑③砂利", ZAT3, &kKisoJari},
    {u"雑③断熱", ZAT3, &kKisoDannetu},    {u"雑③砂敷", ZAT3, &kKisoSuna},
}};

SubBaseSheetReader SubBase_JobSheets()
{
    return [](int kind, int kaiNo, int16_t* damagedRow) {
        return SheetFile_ReadPath(JobFilePath(SheetFile_Name(kind, kaiNo, true)), kind, damagedRow,
                                  SheetSubBaseLayout::SubBaseMarkOfTheRow);
    };
}

namespace {

// The layer's volume counts when its thickness and area are both above 0.
bool counted(const SheetRow& r, const SubBaseLayer& l)
{
    return r.subBase(l.thickness) > 0 && r.subBase(l.area) > 0;
}

// A volume or total whose conversion throws counts as 0, so one such row does not stop the rows
// after it.
vb::Currency amount(double v)
{
    try {
        return vb::Currency::fromDouble(v);
    } catch (const vb::Error&) {
        return vb::Currency{};
    }
}

} // namespace

SubBaseTotals EarthSubBase_Read(int lastKaiNo, const SubBaseSheetReader& read)
{
    SubBaseTotals t;
    static constexpr int kKinds[] = {KISO, KBEM, KSLB, ZAT1, ZAT2, ZAT3};
    for (int kind : kKinds) {
        for (int f = 0; f <= std::min(lastKaiNo, kSheetFloors - 1); ++f) {
            int16_t damaged = 0;
            const QVector<SheetRow> rows = read(kind, f, &damaged);
            if (damaged > 0)
                t.damaged << SheetFile_Name(kind, f, true);
            // The damaged row is counted from 1: damaged row 5 leaves whole = 4, so rows[0] to
            // rows[3] are summed.
            const int whole = damaged > 0 ? damaged - 1 : int(rows.size());
            for (size_t i = 0; i < kSubBaseRowDefs.size(); ++i) {
                const SubBaseRowDef& d = kSubBaseRowDefs[i];
                if (d.kind != kind)
                    continue;
                vb::Currency cell;
                try {
                    for (int r = 0; r < whole; ++r)
                        if (counted(rows[r], *d.layer))
                            cell += amount(double(rows[r].subBase(d.layer->volume)));
                    // Assigned only after all the sheet's rows are added, so an overflow on the
                    // way leaves the total of the earlier sheets as it was.
                    t.total[i] = float((amount(double(t.total[i])) + cell).toDouble());
                } catch (const vb::Error&) {
                    // an overflow ends the file's sums where it stands
                }
            }
        }
    }
    return t;
}

} // namespace qrt95
