// What the earthwork commands take from the calculator, and the cut of a sheet text to its width.
#include "earthwork/model/earth_entry.h"

#include <gtest/gtest.h>

namespace {

using namespace qrt95;

// The product is 44550, worked out in int and exact as a float, so the refusal text can be checked
// for that very number.
constexpr float kSpan = 297 * 150;   // the sheet at 1:150

// The value is compared as text, so a sum must come back already worked out: "1000+500" gives
// "1500". A refused entry leaves the value empty.
TEST(EarthEntryRules, Depths)
{
    struct Case {
        const char* entry;
        EarthEntry::Status status;
        const char* value;
    };
    // Zero is a depth and is taken, while a negative, an empty entry or a pair of numbers is
    // refused. Full-width digits come back as plain ones.
    for (const Case& c : std::vector<Case>{{"1500", EarthEntry::Taken, "1500"},
                                           {"0", EarthEntry::Taken, "0"},
                                           {"1000+500", EarthEntry::Taken, "1500"},   // the value, not the leading number
                                           {"１２００", EarthEntry::Taken, "1200"},
                                           {"1250.5", EarthEntry::Taken, "1250.5"},
                                           {"-100", EarthEntry::Refused, ""},
                                           {"abc", EarthEntry::Refused, ""},
                                           {"", EarthEntry::Refused, ""},
                                           {"100,200", EarthEntry::Refused, ""}}) {
        const EarthEntry e = Earth_DepthEntry(QString::fromUtf8(c.entry));
        EXPECT_EQ(e.status, c.status) << c.entry;
        EXPECT_EQ(e.value, QString::fromUtf8(c.value)) << c.entry;
        // Checks both directions: a refusal always carries a message, and a taken entry never
        // does.
        EXPECT_EQ(e.refusal.isEmpty(), c.status == EarthEntry::Taken) << c.entry;
    }
}

// Each side of the comma is worked out by itself and may be negative, so "1000*2,500+500" gives
// 2000 and 1000.
TEST(EarthEntryRules, RelativePointOffsets)
{
    EarthEntry e = Earth_SoutaiTenEntry(QStringLiteral("5000,-2000"), kSpan);
    ASSERT_TRUE(e.taken());
    EXPECT_EQ(e.offset, (PlanPoint{5000, -2000}));
    e = Earth_SoutaiTenEntry(QStringLiteral("40000,0"), kSpan);   // beyond 16 bits, on the sheet
    ASSERT_TRUE(e.taken());
    EXPECT_EQ(e.offset.x, 40000);
    EXPECT_EQ(Earth_SoutaiTenEntry(QStringLiteral("1000*2,500+500"), kSpan).offset, (PlanPoint{2000, 1000}));
    // A lone number has its own status, Again, unlike three numbers, which are refused outright.
    EXPECT_EQ(Earth_SoutaiTenEntry(QStringLiteral("5000"), kSpan).status, EarthEntry::Again);
    // The limit holds for y as well as x: 50000 is more than 44550.
    e = Earth_SoutaiTenEntry(QStringLiteral("0,50000"), kSpan);
    EXPECT_EQ(e.status, EarthEntry::Refused);
    EXPECT_TRUE(e.refusal.contains("44550"));
    EXPECT_EQ(Earth_SoutaiTenEntry(QStringLiteral("1,2,3"), kSpan).status, EarthEntry::Refused);
}

// The sign is dropped, so "-500" gives 500. Zero is neither taken nor refused but Dropped, and the
// distance stays 0 whenever nothing is taken.
TEST(EarthEntryRules, ParallelDistances)
{
    struct Case {
        const char* entry;
        EarthEntry::Status status;
        float distance;
    };
    // "123456" cut to five characters would pass as 12345, which lies within 44550, so both
    // entries are listed.
    for (const Case& c : std::vector<Case>{{"1200", EarthEntry::Taken, 1200},
                                           {"-500", EarthEntry::Taken, 500},
                                           {"123456", EarthEntry::Refused, 0},   // beyond the sheet, not cut
                                           {"12345", EarthEntry::Taken, 12345},
                                           {"1234.5", EarthEntry::Taken, 1234.5f},   // whole, not "1234."
                                           {"0", EarthEntry::Dropped, 0},
                                           {"x", EarthEntry::Refused, 0}}) {
        const EarthEntry e = Earth_HeikoEntry(QString::fromUtf8(c.entry), kSpan);
        EXPECT_EQ(e.status, c.status) << c.entry;
        EXPECT_EQ(e.distance, c.distance) << c.entry;
    }
}

// A full-width character counts two columns and is never split: nine of them and "a" fill 19, so a
// further 土 would reach 21 and is left out whole.
TEST(EarthEntryRules, WidthCut)
{
    struct Case {
        QString text;
        QString kept;
    };
    const QString nine = QString(9, QChar(0x571F));   // 土 ×9
    for (const Case& c : std::vector<Case>{{QString(20, QLatin1Char('a')), QString(20, QLatin1Char('a'))},
                                           {QString(10, QChar(0x571F)), QString(10, QChar(0x571F))},
                                           {nine + QStringLiteral("ab"), nine + QStringLiteral("ab")},   // 20 columns
                                           {nine + QStringLiteral("abc"), nine + QStringLiteral("ab")},
                                           {nine + QStringLiteral("a土"), nine + QStringLiteral("a")},
                                           {QStringLiteral("ｱｲｳ"), QStringLiteral("ｱｲｳ")},
                                           {QString(), QString()}}) {
        // The cut changes its argument in place, so it works on a copy and the failure message can
        // still show the original text.
        QString t = c.text;
        Str_WidthCut(t, 20);
        EXPECT_EQ(t, c.kept) << c.text.toStdString();
    }
}

} // namespace
