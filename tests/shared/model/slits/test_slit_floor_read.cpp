// What the slit step reads of the job files: the beams and beam list of the floor above as the slit
// formula takes them, the openings, and which openings-list column lands in which field of a mark.
#include "../test_job_fixture.h"

#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/slits/slit_floor_read.h"

namespace qrt95 {
namespace {

class SlitFloorRead : public testing::JobFolderTest {};

TEST_F(SlitFloorRead, OpeningsListMarksTakeTheirColumns)
{
    // Values 1 to 53 of a mark on its two lines (37 and 16 values), value 4 a number; mark 2 has
    // the symbol SD, number 002.
    auto markLine = [](const char* symbol, const char* number) {
        QStringList v;
        for (int k = 1; k <= kDoorListFileValues; ++k) {
            if (k == 1)
                v << QStringLiteral("\"%1\"").arg(QString::fromUtf8(symbol));
            else if (k == 2)
                v << QStringLiteral("\"%1\"").arg(QString::fromUtf8(number));
            else if (k == 4)
                v << QStringLiteral("7");
            else
                v << QStringLiteral("\"c%1\"").arg(k);
        }
        return QStringList{v.mid(0, 37).join(QLatin1Char(',')), v.mid(37).join(QLatin1Char(','))};
    };
    writeLines("Doorlist.d8e", QStringList{"2"} + markLine("AW", "001") + markLine("SD", "002"));
    const std::vector<SlitDoorMark> marks = SlitDoorMarks_Read();
    ASSERT_EQ(marks.size(), 2u);
    const SlitDoorMark& m = marks[1];
    EXPECT_EQ(m.key, QStringLiteral("SD002"));
    EXPECT_EQ(m.type, QStringLiteral("c3"));
    EXPECT_EQ(m.width, QStringLiteral("c8"));
    EXPECT_EQ(m.height, QStringLiteral("c9"));
    EXPECT_EQ(m.notchRightV, QStringLiteral("c10"));
    EXPECT_EQ(m.notchRight, QStringLiteral("c11"));
    EXPECT_EQ(m.notchLeftV, QStringLiteral("c12"));
    EXPECT_EQ(m.notchLeft, QStringLiteral("c13"));
    EXPECT_EQ(SlitDoorMark_Find(marks, SlitDoor_Key(QStringLiteral("SD"), QStringLiteral("2"))), 2);
    EXPECT_EQ(SlitDoorMark_Find(marks, SlitDoor_Key(QStringLiteral("SD"), QStringLiteral("02"))), 2);
    EXPECT_EQ(SlitDoorMark_Find(marks, QStringLiteral("SD2")), 0);
}

TEST_F(SlitFloorRead, OpeningsOfTheFloor)
{
    writeLines("Door02.d8e", {"1", "5500,5000,5300,5100,\"AW\",\"1\",\"引違い\""});
    const std::vector<SlitOpening> o = SlitOpenings_Read(2);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].x, 5500);
    EXPECT_EQ(o[0].y, 5000);
    EXPECT_EQ(o[0].value3, 5300);
    EXPECT_EQ(o[0].value4, 5100);
    EXPECT_EQ(o[0].symbol, QStringLiteral("AW"));
    EXPECT_EQ(o[0].number, QStringLiteral("1"));
    EXPECT_EQ(o[0].type, QStringLiteral("引違い"));
    EXPECT_TRUE(SlitOpenings_Read(3).empty());
    EXPECT_TRUE(SlitDoorMarks_Read().empty());
}

// Lines of one beam-list mark whose third line holds the ground-beam top level and the centre depth.
QStringList beamMark(const char* name, const char* depth)
{
    auto strings = [](const char* prefix, int n) {
        QStringList v;
        for (int k = 1; k <= n; ++k)
            v << QStringLiteral("\"%1%2\"").arg(QString::fromUtf8(prefix)).arg(k);
        return v;
    };
    QStringList line1 = strings("a", 15), line3 = strings("c", 11);
    line1[0] = QStringLiteral("\"%1\"").arg(QString::fromUtf8(name));
    line1[2] = QStringLiteral("\"始端中央終端\"");
    line3[0] = QStringLiteral("\"自動\"");
    line3[7] = QStringLiteral("\"%1\"").arg(QString::fromUtf8(depth));
    return {line1.join(','), strings("b", 13).join(','), line3.join(','),
            QStringLiteral("\"d1\",7,\"d3\",\"d4\",\"4\",\"d6\",\"1000\",\"d8\",\"d9\"")};
}

TEST_F(SlitFloorRead, TheBeamAboveGivesTheTopDeduction)
{
    jobSettings().KaiHeight(1) = QStringLiteral("3500");
    // G1 on floor 2 over the wall on y = 5000, 300 wide, 700 deep in floor 2's beam list.
    const QString beam = QStringLiteral("1,300,\"G1\",0,5000,0,6000,5000,0,5150,0,6000,5150,0,4850,0,6000,4850,\"\",\"\"");
    writeLines("Beam02.d8e", {beam});
    writeLines("BEMlist02.d8e", QStringList{"1"} + beamMark("G1", "700"));
    const LineArc wall{0, 5000, 0, 6000, 5000};

    const SlitFloorData d = SlitFloorData_Read(1, 3);
    ASSERT_EQ(d.beamsAbove.size(), 1u);
    ASSERT_EQ(d.beamListAbove.size(), 1u);
    EXPECT_EQ(d.beamListAbove[0].topLevel, QStringLiteral("自動"));
    EXPECT_EQ(SlitVkeisan(5850, 5000, wall, 180, QString(), d).SltSki, QStringLiteral("3.50-0.70"));

    // The top level (floor 4 of three storeys) has no floor above to read.
    writeLines("Beam05.d8e", {beam});
    writeLines("BEMlist05.d8e", QStringList{"1"} + beamMark("G1", "700"));
    const SlitFloorData top = SlitFloorData_Read(4, 3);
    EXPECT_TRUE(top.beamsAbove.empty());
    EXPECT_TRUE(top.beamListAbove.empty());
}

// The values a vertical slit reads in a form no entry writes count as 0 and are named, with their
// floor, list, mark and field; those in an entry's form are not.
TEST_F(SlitFloorRead, ValuesCountedAsZeroAreNamed)
{
    jobSettings().KaiHeight(1) = QStringLiteral("3D3");
    jobSettings().KisoSyoki(1) = QStringLiteral("1e2");
    const QString beam = QStringLiteral("1,300,\"G1\",0,5000,0,6000,5000,0,5150,0,6000,5150,0,4850,0,6000,4850,\"\",\"\"");
    writeLines("Beam02.d8e", {beam});
    writeLines("BEMlist02.d8e", QStringList{"2"} + beamMark("G1", "1D400") + beamMark("G2", "700"));
    const LineArc wall{0, 5000, 0, 6000, 5000};

    const SlitFloorData d = SlitFloorData_Read(1, 3);
    EXPECT_EQ(d.zeroed, (QVector<ZeroedValue>{
                            {2, QStringLiteral("梁リスト(BEMlist02.d8e)の符号<G1>"), QStringLiteral("中梁高"), QStringLiteral("1D400")},
                            {1, QStringLiteral("初期設定(VuvSyoki.d8e)"), QStringLiteral("階高"), QStringLiteral("3D3")},
                            {0, QStringLiteral("初期設定(VuvSyoki.d8e)"), QStringLiteral("CL-GL(1)"), QStringLiteral("1e2")},
                        }));
    // the storey height and the beam depth count as 0
    EXPECT_EQ(SlitVkeisan(5850, 5000, wall, 180, QString(), d).SltSki, QStringLiteral("0.00"));

    // an opening's sizes: named where a deduction reads them
    QStringList v;
    for (int k = 1; k <= kDoorListFileValues; ++k)
        v << (k == 1 ? QStringLiteral("\"AW\"") : k == 2 ? QStringLiteral("\"001\"") : k == 8 ? QStringLiteral("\"1e3\"") : QStringLiteral("\"\""));
    writeLines("Doorlist.d8e", {"1", v.mid(0, 37).join(QLatin1Char(',')), v.mid(37).join(QLatin1Char(','))});
    QVector<ZeroedValue> doors;
    SlitDoorMarks_Read(&doors);
    EXPECT_EQ(doors, (QVector<ZeroedValue>{
                         {0, QStringLiteral("開口リスト(Doorlist.d8e)の符号<AW001>"), QStringLiteral("最大横幅"), QStringLiteral("1e3")}}));
}

} // namespace
} // namespace qrt95
