// The beam file that 柱間梁 leaves, byte for byte: a small floor of every kind of column and
// crossing, and the 512-column floor of the benchmark.
#include "beam_window_fixture.h"

#include "plan/beam/beam_c2c_cmd.h"
#include "shared/model/grid/nearest_points.h"

#include <QCryptographicHash>
#include <utility>

using namespace beamwin;

namespace {

class ClmKanHariFileTest : public BeamWindowTest {
protected:
    // The blink that marks each picked column point only pauses.
    void SetUp() override
    {
        BeamWindowTest::SetUp();
        blink_ = std::exchange(qrt95::pointMarkHook(), nullptr);
    }
    void TearDown() override
    {
        qrt95::pointMarkHook() = blink_;
        BeamWindowTest::TearDown();
    }
    plan::ClmKanHariCommand* cmd() const { return w->Command_As<plan::ClmKanHariCommand>(); }
    // One 柱間梁 through the command: the two column points, the side, the width.
    void beam(qrt95::PlanPoint a, qrt95::PlanPoint b, qrt95::PlanPoint side, const QString& width)
    {
        cmd()->click(a);
        cmd()->move(b);
        cmd()->click(b);
        cmd()->move(side);
        cmd()->click(side);
        w->Calc_Close();
        cmd()->typed(width);
    }
    QByteArray beamFile() const { return testsupport::readBytes(jobFile(qrt95::BeamFileName(1))); }

private:
    qrt95::PointMarkHook blink_;
};

} // namespace

// Square columns, a pole and a wall column on the rows, a round column at a corner; centred
// beams along rows and column lines, an offset beam beside a row beam and a diagonal beam that
// crosses it, so that pieces end at column edges, beam faces and the round column's circle.
TEST_F(ClmKanHariFileTest, SmallFloorWritesTheSameBytes)
{
    plan::ClmFloorData d = fourColumns();
    addColumn(d, QStringLiteral("C5"), 22000, 10000);
    addColumn(d, QStringLiteral("C6"), 22000, 17000);
    d.columns.back().EnFlag = 1;
    addColumn(d, QStringLiteral("P7"), 13000, 10000);
    addColumn(d, QStringLiteral("wC8"), 19000, 17000);
    writeColumns(1, d);
    open();
    w->MnuClmKanHari->click();
    ASSERT_NE(cmd(), nullptr);

    beam({10000, 10000}, {22000, 10000}, {16000, 10050}, QStringLiteral("300"));
    beam({10000, 17000}, {22000, 17000}, {16000, 17050}, QStringLiteral("300"));
    for (float x : {10000.0f, 16000.0f, 22000.0f})
        beam({x, 10000}, {x, 17000}, {x + 50, 13500}, QStringLiteral("400"));
    beam({10300, 10300}, {15700, 10300}, {13000, 11000}, QStringLiteral("250"));
    beam({10000, 10000}, {16000, 17000}, {13050, 13450}, QStringLiteral("200"));
    w->Return_Menu();

    const QByteArray expected =
        "0,300,\"\",10300,10000,0,15700,10000,10300,10150,0,15700,10150,10300,9850,0,15700,9850,\"C1On*1\",\"C1On*2\"\r\n"
        "0,300,\"\",16300,10000,0,21700,10000,16300,10150,0,21700,10150,16300,9850,0,21700,9850,\"C1On*2\",\"C1On*5\"\r\n"
        "0,300,\"\",10300,17000,0,15700,17000,10300,17150,0,15700,17150,10300,16850,0,15700,16850,\"C1On*3\",\"C1On*4\"\r\n"
        "0,300,\"\",16300,17000,0,18700,17000,16300,17150,0,18700,17150,16300,16850,0,18700,16850,\"C1On*4\",\"C1On*8\"\r\n"
        "0,300,\"\",19300,17000,0,21700,17000,19300,17150,0,21740.19,17150,19300,16850,0,21740.19,16850,\"C1On*8\",\"EcEN*6\"\r\n"
        "0,400,\"\",10000,10300,0,10000,16700,9800,10300,0,9800,16700,10200,10300,0,10200,16700,\"C1On*1\",\"C1On*3\"\r\n"
        "0,400,\"\",16000,10300,0,16000,16700,15800,10300,0,15800,16700,16200,10300,0,16200,16700,\"C1On*2\",\"C1On*4\"\r\n"
        "0,400,\"\",22000,10300,0,22000,16700,21800,10300,0,21800,16776.39,22200,10300,0,22200,16776.39,\"C1On*5\",\"EcEN*6\"\r\n"
        // The offset beam meets no column face at its ends: its faces end square with its centre line.
        "0,250,\"\",10300,10425,0,15700,10425,10300,10300,0,15700,10300,10300,10550,0,15700,10550,\"C1Eg*1\",\"C1Eg*2\"\r\n"
        "0,200,\"\",10471.43,10550,0,15742.86,16700,10339.72,10550,0,15611.15,16700,10603.14,10550,0,15874.57,16700,\"W2On*9\",\"C2On*4\"\r\n";
    EXPECT_EQ(beamFile(), expected);
    EXPECT_EQ(qrt95::BeamFile_Read(1), w->Floor.beams) << "the file holds what the window shows";
}

// The benchmark's floor: 32 × 16 columns 1150 × 1700 apart, a centred beam from the first to the
// last column of every row, then of every column line (976 beams).
TEST_F(ClmKanHariFileTest, FloorOf512ColumnsWritesTheSameBytes)
{
    constexpr int kCols = 32, kRows = 16;
    auto gx = [](int i) { return 10000.0f + 1150 * float(i); };
    auto gy = [](int j) { return 10000.0f + 1700 * float(j); };
    plan::ClmFloorData d;
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kCols; ++i)
            addColumn(d, QStringLiteral("C1"), gx(i), gy(j));
    writeColumns(1, d);
    open();
    w->MnuClmKanHari->click();
    ASSERT_NE(cmd(), nullptr);
    for (int j = 0; j < kRows; ++j)
        beam({gx(0), gy(j)}, {gx(kCols - 1), gy(j)}, {gx(kCols / 2) + 575, gy(j) + 50}, QStringLiteral("300"));
    for (int i = 0; i < kCols; ++i)
        beam({gx(i), gy(0)}, {gx(i), gy(kRows - 1)}, {gx(i) + 50, gy(kRows / 2) + 850}, QStringLiteral("300"));
    w->Return_Menu();

    ASSERT_EQ(w->bemCount(), 976);
    // The digest of the 976 lines.
    const QByteArray file = beamFile();
    EXPECT_EQ(QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex(), QByteArray("862fccd7a29038c4a0ccea0da506f69c508d4d5118269ec888ead496a7ec7052"));
    EXPECT_EQ(qrt95::BeamFile_Read(1), w->Floor.beams);
}
