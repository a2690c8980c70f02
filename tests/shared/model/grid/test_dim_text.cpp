#include "shared/model/grid/dim_text.h"

#include <gtest/gtest.h>

using namespace qrt95;

namespace {

using Seg = StrokeSegment;

void expectSegments(const QVector<Seg>& got, const QVector<Seg>& want, double tol = 1e-9)
{
    ASSERT_EQ(got.size(), want.size());
    for (int i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x1, want[i].x1, tol);
        EXPECT_NEAR(got[i].y1, want[i].y1, tol);
        EXPECT_NEAR(got[i].x2, want[i].x2, tol);
        EXPECT_NEAR(got[i].y2, want[i].y2, tol);
    }
}

QVector<Seg> strokes(QString text, double size = 16, double runAngle = 0, double glyphAngle = 0,
                     double heightFactor = 1, double slant = 0, double spacing = 0)
{
    return DimText_Strokes(text, 0, 0, size, spacing, runAngle, glyphAngle, heightFactor, slant);
}

} // namespace

TEST(StrokeDigits, ConversionKeepsOnlyDigitsAndPoints)
{
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"-1250", "１２５０"},
        {"1,250", "１２５０"},
        {"12.5", "１２．５"},
        {"１２５０", "１２５０"},
        {"３.5", "３．５"},
        {"X1 A", "１"},
    };
    for (const auto& [in, out] : cases) {
        QString t = in;
        ToZenkakuDigits(t);
        EXPECT_EQ(t, out) << in.toStdString();
    }
}

TEST(StrokeDigits, GlyphStrokesFollowTheCellAndTheAngles)
{
    // "１" at size 16: the foot, back to the stem, the stem and the flag
    const QVector<Seg> one = {{5, 1, 9, 1}, {9, 1, 7, 1}, {7, 1, 7, 15}, {7, 15, 5, 13}};
    expectSegments(strokes("1"), one);

    // the second character one pitch (7/8 size = 14) along x; dropped characters leave no gap
    QVector<Seg> two = one;
    for (Seg s : one)
        two.push_back({s.x1 + 14, s.y1, s.x2 + 14, s.y2});
    expectSegments(strokes("1,1"), two);
    expectSegments(strokes("-11"), two);

    // both angles 90: the glyph turned a quarter, the cells following upward
    const QVector<Seg> up = strokes("11", 16, 90, 90);
    EXPECT_NEAR(up[0].x1, -1, 1e-6);
    EXPECT_NEAR(up[0].y1, 5, 1e-6);
    EXPECT_NEAR(up[4].x1, -1, 1e-6);
    EXPECT_NEAR(up[4].y1, 19, 1e-6);

    // run 90, glyph 0: upright glyphs stacked upward
    const QVector<Seg> stacked = strokes("11", 16, 90, 0);
    EXPECT_NEAR(stacked[4].x1, 5, 1e-6);
    EXPECT_NEAR(stacked[4].y1, 15, 1e-6);

    // the "４" starts one unit below the baseline; height factor and slant scale and shear y
    const QVector<Seg> four = strokes("4", 32, 0, 0, 1.5, 0.5);
    EXPECT_NEAR(four[0].x1, 18, 1e-9);
    EXPECT_NEAR(four[0].y1, 0, 1e-9);
    EXPECT_NEAR(four[0].x2, 18 + 45 * 0.5 * 7 / 8, 1e-9);
    EXPECT_NEAR(four[0].y2, 45, 1e-9);

    // the point is a small closed square taking a full step
    const QVector<Seg> point = strokes("1.5");
    ASSERT_EQ(point.size(), 4 + 4 + 9);
    EXPECT_NEAR(point[4].x1, 14 + 4, 1e-9);
    EXPECT_NEAR(point[7].x2, point[4].x1, 1e-9);
    EXPECT_NEAR(point[7].y2, point[4].y1, 1e-9);

    QString empty;
    EXPECT_TRUE(DimText_Strokes(empty, 5, 5, 16, 0, 0, 0, 1, 0).isEmpty());
    EXPECT_TRUE(strokes("abc").isEmpty());
}

TEST(StrokeDigits, SpanTextsShowAsWholeNumbers)
{
    const std::pair<QString, QString> cases[] = {
        {"3600", "3600"}, {"2999.5", "3000"}, {"0", ""}, {"", ""}, {"-1250", "-1250"}, {"X1", "X1"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(SpanText_Format(in), out) << in.toStdString();
}
