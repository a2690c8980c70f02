// The wall file of floors built through the wall commands, byte for byte: every wall, end cut
// and joint code the builder gives ends up in these bytes.
#include "wall_test_fixture.h"

#include "plan/wall/model/clmkan.h"
#include "plan/wall/model/wall_pieces.h"
#include "platform/core/vbpath.h"
#include "shared/model/state/outline_state.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>

namespace plan {
namespace {

using namespace walltest;

const QString kFile = QStringLiteral("D:\\walls.d8e");

ClmKanGuides centred()
{
    ClmKanGuides g;
    for (int i = 0; i < 4; ++i)
        g.HabaSen1[i] = g.HabaSen2[i] = 1;
    return g;
}

int clmKan(WallFloor& f, qrt95::PlanPoint p1, qrt95::PlanPoint p2, qrt95::PlanPoint side, const ClmKanGuides& g, int16_t atu)
{
    qrt95::outlineState().HanClmFlag = 1;
    const std::optional<ProvisionalMember> k = ClmKan_Wall(f, p1, p2, side, g, atu);
    return k ? Wall_Make(f, *k, qrt95::ColumnCrossFor::Wall) : 0;
}

int drawn(WallFloor& f, const ProvisionalMember& k)
{
    qrt95::outlineState().HanClmFlag = 0;
    return Wall_Make(f, k, qrt95::ColumnCrossFor::DrawnWall);
}

QByteArray fileBytes(const WallFloor& f)
{
    EXPECT_TRUE(qrt95::WallFile_WritePath(kFile, f.walls, qrt95::MayRewrite::Yes));
    QFile in(vb::localPath(kFile));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    return in.readAll();
}

QByteArray fixture(const char* name)
{
    QFile in(QStringLiteral(FRAMEQS_FIXTURES "/jobs/walls/") + QLatin1String(name));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << name;
    return in.readAll();
}

// Uneven spans, a larger column, a round one, a half column in a span and a column turned 45°.
void mixedColumns(WallFloor& f)
{
    const float xs[5] = {10000, 14000, 19500, 24000, 30000};
    const float ys[3] = {10000, 16000, 23000};
    for (float y : ys)
        for (float x : xs) {
            if (x == 19500 && y == 16000)
                addSquare(f, "P1", x, y, 350, 1);
            else if (x == 24000 && y == 23000)
                f.columns.add(QStringLiteral("C3"), 0, x, y,
                              {{x, y - 420, 0, x + 420, y}, {x + 420, y, 0, x, y + 420},
                               {x, y + 420, 0, x - 420, y}, {x - 420, y, 0, x, y - 420}});
            else
                addSquare(f, x == 14000 ? "C2" : "C1", x, y, x == 14000 ? 400 : 300);
        }
    addSquare(f, "HC1", 12000, 10000, 150);
}

class WallFloorFile : public ::testing::Test {
protected:
    WallFloor f;
    void SetUp() override
    {
        setPlanScale();
        ASSERT_TRUE(QDir(testsupport::driveRoot()).mkpath(QStringLiteral("D")));
    }
};

TEST_F(WallFloorFile, MixedFloorKeepsItsBytes)
{
    mixedColumns(f);
    // Rows centred from their first to their last column, lines offset to the right of each
    // column line (its face on the columns' right faces), then drawn walls across them: a diagonal and an arc.
    for (float y : {10000.f, 16000.f, 23000.f})
        EXPECT_GT(clmKan(f, {10000, y}, {30000, y}, {20000, y + 50}, centred(), 200), 0);
    for (float x : {10000.f, 14000.f, 24000.f, 30000.f}) {
        const float h = x == 14000 ? 400 : 300;
        EXPECT_GT(clmKan(f, {x + h, 10000 + h}, {x + h, 23000 - h}, {x - 1000, 17000}, ClmKanGuides{}, 150), 0);
    }
    EXPECT_GT(drawn(f, straightWall(9000, 8000, 31000, 24500, 120)), 0);
    const ProvisionalMember arc{180, {20000, 16000, 5000, 0, 0}, {20000, 16000, 4910, 0, 0}, {20000, 16000, 5090, 0, 0}};
    EXPECT_GT(drawn(f, WallPiece_Arc(arc, 25000, 16000, 20000, 21000, 1)), 0);
    // Again over a span that has its wall: nothing new.
    const int before = f.wallSu();
    EXPECT_EQ(clmKan(f, {10000, 10000}, {14000, 10000}, {12000, 10050}, centred(), 200), 0);
    EXPECT_EQ(f.wallSu(), before);

    const QByteArray bytes = fileBytes(f);
    EXPECT_EQ(bytes, fixture("built_mixed_floor.d8e"));
}

TEST_F(WallFloorFile, GridOf512ColumnsKeepsItsBytes)
{
    const auto gx = [](int i) { return 10000.0f + 1150 * float(i); };
    const auto gy = [](int j) { return 10000.0f + 1700 * float(j); };
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 32; ++i)
            addSquare(f, "C1", gx(i), gy(j));
    for (int j = 0; j < 16; ++j)
        ASSERT_EQ(clmKan(f, {gx(0), gy(j)}, {gx(31), gy(j)}, {gx(16), gy(j) + 50}, centred(), 200), 31);
    const QByteArray bytes = fileBytes(f);
    EXPECT_EQ(bytes.count('\n'), 496);
    EXPECT_EQ(bytes, fixture("built_grid512.d8e"));
}

} // namespace
} // namespace plan
