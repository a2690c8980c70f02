// The coordinate file of the drafting-program import: elements in file order, unreadable lines
// passed over, a missing file told apart from an empty one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/core/vbpath.h"
#include "shared/model/jwimport/cadz_file.h"
#include "support/test_support.h"

using qrt95::LineArc;

TEST(CadzFile, ReadsTheFiveValuesOfEveryReadableLine)
{
    vb::CreateDrive(QLatin1Char('C'));
    const QString path = QStringLiteral("C:\\ZURodiDoderuz\\CADZFile.txt");
    testsupport::writeCp932File(path, QStringList{QStringLiteral("2,0,0,0,6000,0,0"),
                                                  QStringLiteral("garbage"),
                                                  QStringLiteral("3,0,0,3000,0,90,0"),
                                                  QStringLiteral("2,1,2,x,4,5,0"),
                                                  QStringLiteral(""),
                                                  QStringLiteral("2, -1.5e3 , 250.25,0,1e3,2,0"),
                                                  QStringLiteral("2,1,2,0,4")});
    QVector<LineArc> lines;
    ASSERT_TRUE(qrt95::CadzFile_Read(path, lines));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].x2, 6000);
    EXPECT_EQ(lines[1].R, 3000);
    EXPECT_EQ(lines[1].y2, 90);
    EXPECT_EQ(lines[2].x1, -1500);
    EXPECT_EQ(lines[2].y1, 250.25f);

    EXPECT_FALSE(qrt95::CadzFile_Read(QStringLiteral("C:\\ZURodiDoderuz\\none.txt"), lines));
    EXPECT_TRUE(lines.isEmpty());
}

TEST(CadzFile, PlacedElementsMoveByTheClick)
{
    const LineArc line = qrt95::JwLine_Placed(LineArc{0, 0, 0, 6000, 0}, 20000, 15000);
    EXPECT_EQ(line.x1, 20000);
    EXPECT_EQ(line.x2, 26000);
    EXPECT_EQ(line.y2, 15000);
    const LineArc arc = qrt95::JwLine_Placed(LineArc{0, 0, 3000, 0, 90}, 20000, 15000);
    EXPECT_EQ(arc.x1, 20000);
    EXPECT_EQ(arc.y1, 15000);
    EXPECT_EQ(arc.x2, 0) << "angles stay";
    EXPECT_EQ(arc.y2, 90);
}

namespace {

// The hand-over fixture shared with the companion program's tests, copied into the program folder.
QString programFolderCopy(const QString& fixture)
{
    vb::CreateDrive(QLatin1Char('C'));
    const QString path = QStringLiteral("C:\\ZURodiDoderuz\\CADZFile.txt");
    QFile in(QStringLiteral(FRAMEQS_FIXTURES "/cadzfile/") + fixture);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    const QString local = testsupport::localPath(path);
    QDir().mkpath(QFileInfo(local).path());
    QFile out(local);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(in.readAll());
    return path;
}

}  // namespace

TEST(CadzFile, ReadsTheHandOverFixtureByKind)
{
    QVector<LineArc> lines;
    ASSERT_TRUE(qrt95::CadzFile_Read(programFolderCopy(QStringLiteral("lines_and_arcs.txt")), lines));
    ASSERT_EQ(lines.size(), 6);
    const struct {
        float x1, y1, R, x2, y2;
    } want[] = {
        {0, 0, 0, 100000, 50000},
        {10, 20, 5, 0, 360},
        {0, 0, 1, 90.0000025044783f, 90.0000025044783f},
        {0, 0, 1, 314.999991690201f, 90.0000095620382f},
        {0, 0, 1, 270.000000683246f, 179.999988160854f},
        {1.77635683940025E-15f, -1500.5f, 0, -1E-05f, 1E+15f},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].x1, want[i].x1);
        EXPECT_EQ(lines[i].y1, want[i].y1);
        EXPECT_EQ(lines[i].R, want[i].R);
        EXPECT_EQ(lines[i].x2, want[i].x2);
        EXPECT_EQ(lines[i].y2, want[i].y2);
    }
}

TEST(CadzFile, KindDecidesAndTheLinesBeyondTheLimitAreCounted)
{
    vb::CreateDrive(QLatin1Char('C'));
    const QString path = QStringLiteral("C:\\ZURodiDoderuz\\CADZFile.txt");
    testsupport::writeCp932File(path, QStringList{QStringLiteral("2,0,0,7,10,0,0"),      // a line whatever its fourth value
                                                  QStringLiteral("3,0,0,0,0,90,0"),      // an arc of radius 0
                                                  QStringLiteral("3,0,0,-2,0,90,0"),     // negative radius
                                                  QStringLiteral("4,0,0,1,0,90,0"),      // no such kind
                                                  QStringLiteral("2,nan,0,0,1,1,0"),     // not finite
                                                  QStringLiteral("3,1,1,2,45,90,0"),
                                                  QStringLiteral("2,0,0,0,1,1,0"),
                                                  QStringLiteral("2,0,0,0,2,2,0")});
    QVector<LineArc> lines;
    int leftOut = -1;
    ASSERT_TRUE(qrt95::CadzFile_Read(path, lines, 2, &leftOut));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].R, 0) << "kind 2 is a line";
    EXPECT_EQ(lines[0].x2, 10);
    EXPECT_EQ(lines[1].R, 2);
    EXPECT_EQ(lines[1].x2, 45);
    EXPECT_EQ(leftOut, 2);
}
