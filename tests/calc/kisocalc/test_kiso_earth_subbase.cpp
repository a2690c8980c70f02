// The earthwork sheet's sub-base rows read from the sheets the foundation calculation writes: the
// level the calculation writes for the earthwork floor, and no level above it.
#include "calc/kisocalc/kiso_calculation.h"

#include "colcalc/colcalc_fixture.h"
#include "earthwork/model/earth_sheet_subbase.h"
#include "kisocalc_test_data.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_kinds.h"

using namespace calc;
using namespace colcalctest;

namespace kiso_earth_subbase_test {

qrt95::KisoRec earthFooting(float x1, float y1, float x2, float y2)
{
    qrt95::KisoRec k = kisotest::footing(QStringLiteral("F1"), kisotest::box(x1, y1, x2, y2), (x1 + x2) / 2,
                                         (y1 + y2) / 2);
    k.DksArea = (x2 - x1) * (y2 - y1) / 1e6f;
    return k;
}

class KisoEarthJob : public ColumnJob {
protected:
    void SetUp() override
    {
        ColumnJob::SetUp();
        setFloors(1, 3000);   // floors 1 and 2 calculated
        qrt95::JobSettings& s = qrt95::jobSettings();
        s.TekkinInpSw = QStringLiteral("0");
        s.KisoSyoki(1) = QStringLiteral("300");
        s.KaiL2(1) = QStringLiteral("40");
    }

    // The blinding volume of a sheet as its rows hold it.
    static double blinding(int kaiNo)
    {
        double v = 0;
        for (const qrt95::SheetRow& r : qrt95::SheetFile_ReadPath(
                 qrt95::JobFilePath(qrt95::SheetFile_Name(qrt95::KISO, kaiNo, true)), qrt95::KISO))
            if (r.KisoSuteAtu > 0 && r.KisoSuteM2 > 0)
                v += r.KisoSuteM3;
        return v;
    }
};

TEST_F(KisoEarthJob, TheEarthworkFloorReadsTheLevelItsFoundationsAreWrittenTo)
{
    // a footing of 3 m by 3 m on floor 1, one of 2 m by 2 m on floor 2; blinding 50, gravel 100
    ASSERT_TRUE(qrt95::KisoFile_Write(1, {earthFooting(1000, 1000, 4000, 4000)}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::KisoFile_Write(2, {earthFooting(1000, 1000, 3000, 3000)}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::DksListFile_Write({kisotest::mark(QStringLiteral("01+F1")), kisotest::mark(QStringLiteral("02+F1"))}, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
    const CalcRunResult r = CalcRun(KisoCalculation(), {}, 150);
    ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
    const double level0 = blinding(0), level1 = blinding(1);   // floor 1's footing, floor 2's
    ASSERT_GT(level0, 0);
    ASSERT_GT(level1, 0);

    const qrt95::SubBaseTotals floor1 = qrt95::EarthSubBase_Read(qrt95::SubBase_KaiNoOfFloor(1));
    EXPECT_FLOAT_EQ(floor1.total[0], float(level0));   // 基礎下捨コン: level 00 alone
    EXPECT_GT(floor1.total[1], 0);                      // 基礎下砂利
    const qrt95::SubBaseTotals floor2 = qrt95::EarthSubBase_Read(qrt95::SubBase_KaiNoOfFloor(2));
    EXPECT_FLOAT_EQ(floor2.total[0], float(level0 + level1));
    EXPECT_TRUE(floor1.damaged.isEmpty());
}

} // namespace kiso_earth_subbase_test
