// The coordinate file of the drafting-program import: elements in file order, unreadable lines
// passed over, a missing file told apart from an empty one.
#include <gtest/gtest.h>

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
