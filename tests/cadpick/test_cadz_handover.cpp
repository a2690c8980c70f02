// The drawing walk and the hand-over file: the number form, the lines of each kind of element,
// layer tests, block inserts and dimensions, drawing on a recording surface, and the file
// written whole or not at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <charconv>
#include <cmath>
#include <random>
#include <vector>

#include "cadpick/app/surface_canvas.h"
#include "cadpick/doc/jww_lists.h"
#include "cadpick/view/cadz_writer.h"
#include "cadpick/view/jww_number.h"
#include "cadpick/view/jww_walk.h"
#include "jww_make.h"
#include "platform/ui/recording_surface.h"

using namespace cadpick;
using cadpicktest::enko;
using cadpicktest::sen;

namespace {

struct Lines : JwwHandOver {
    QList<QByteArray> lines;
    void append(const QByteArray& l) override { lines << l; }
};

// Draws the document on a recording surface of the hidden picture box's size.
struct Walk {
    vbui::RecordingSurface surface{QSize(185, 73)};
    SurfaceCanvas canvas{surface};
    JwwView view;
    Lines out;
    JwwDrawing drawing{view, canvas, &out, {}, 0};

    QList<QByteArray> draw(const JwwDocument& doc)
    {
        out.lines.clear();
        JwwDoc_Draw(drawing, doc);
        return out.lines;
    }
};

JwwDocument doc()
{
    JwwDocument d;
    JwwDoc_Init(d);
    d.header.version = 420;
    return d;
}

QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(FRAMEQS_FIXTURES "/cadzfile/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

}  // namespace

TEST(CadzNumber, GeneralFormWithFifteenDigits)
{
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {0.125, "0.125"},
        {-1500.5, "-1500.5"},
        {100000, "100000"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-0.000012345, "-1.2345E-05"},
        {1.77635683940025E-15, "1.77635683940025E-15"},
        {999999999999999, "999999999999999"},
        {1E15, "1E+15"},
        {9999999999999995.0, "1E+16"},   // rounds up into the next decade
        {1.5e300, "1.5E+300"},
        {5e-324, "4.94065645841247E-324"},
        {123456.7890123456789, "123456.789012346"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cadz_Number(c.v), QByteArray(c.text)) << c.text;
}

TEST(CadzNumber, EveryValueAsTheLibrarysGeneralFormWrites)
{
    // The number form beside the standard library's own general form of 15 digits: exact
    // decimals, values one unit in the last place beside a rounding half, products of the kind
    // the hand-over writes, and values of every magnitude.
    const auto general = [](double v) {
        char buf[64];
        char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15).ptr;
        for (char* p = buf; p < end; ++p)
            if (*p == 'e')
                *p = 'E';
        return QByteArray(buf, end - buf);
    };
    std::vector<double> values = {0.1 + 0.2, 1234.5600000000001, 999999999999999.5, 999999999999999.4,
                                  9.999999999999995e14, 9.9999999999999995e-5, 0.000099999999999999995, 1e-4,
                                  1e15 - 0.5, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                                  123456789012345.67, 0.30000000000000004, 2.5e-5, 50 * (1000 + 0.37 * 3)};
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> unit(1, 10);
    std::uniform_int_distribution<int> power(-30, 30);
    for (int i = 0; i < 200000; ++i) {
        double v = unit(rng) * std::pow(10.0, power(rng));
        if (i % 3 == 1) {
            // a rounding half of the fifteenth digit, moved a unit in the last place either way
            const double half = (std::floor(unit(rng) * 1e13) + 0.5) * std::pow(10.0, power(rng) - 13);
            v = std::nextafter(half, i % 2 ? 0.0 : 1e300);
        } else if (i % 3 == 2) {
            v = 50 * (1000 + (i % 50000) * 0.37) + (i % 977) * 1.3;
        }
        values.push_back(i % 5 == 0 ? -v : v);
    }
    int wrong = 0;
    for (double v : values)
        if (Cadz_Number(v) != general(v) && ++wrong <= 5)
            ADD_FAILURE() << Cadz_Number(v).constData() << " for " << general(v).constData();
    EXPECT_EQ(wrong, 0);
}

TEST(CadzHandOver, NestedInsertsUnderABudgetPlaceTheirEntitiesInOrder)
{
    // Block 2 holds a line, two inserts of block 1 (the second scaled 2) and another line; two
    // inserts of block 2 under a budget of 13 entities: the first is placed whole (its own lines
    // first, then those of its inserts), the second keeps its own lines and loses its inserts.
    JwwDocument d = doc();
    CDataList one;
    one.number = 1;
    JwwLists_AddSen(one.entities, sen(0, 0, 1, 0));
    JwwLists_AddSen(one.entities, sen(0, 1, 1, 1));
    CDataList two;
    two.number = 2;
    JwwLists_AddSen(two.entities, sen(5, 5, 6, 5));
    CDataBlock b;
    b.blockNumber = 1;
    b.x = 10;
    b.scaleX = b.scaleY = 1;
    JwwLists_AddBlock(two.entities, b);
    b.x = 20;
    b.scaleX = b.scaleY = 2;
    JwwLists_AddBlock(two.entities, b);
    JwwLists_AddSen(two.entities, sen(7, 7, 8, 7));
    d.data.blocks = {one, two};
    d.data.blockIndex = {0, 1, 2};
    CDataBlock top;
    top.blockNumber = 2;
    top.x = 100;
    top.scaleX = top.scaleY = 1;
    JwwLists_AddBlock(d.data.entities, top);
    top.x = 0;
    top.y = 100;
    JwwLists_AddBlock(d.data.entities, top);

    Walk w;
    w.drawing.expandFaults.budget = 13;
    const QList<QByteArray> expected = {"2,105,5,0,106,5,0", "2,107,7,0,108,7,0", "2,110,0,0,111,0,0",
                                        "2,110,1,0,111,1,0", "2,120,0,0,122,0,0", "2,120,2,0,122,2,0",
                                        "2,5,105,0,6,105,0", "2,7,107,0,8,107,0"};
    EXPECT_EQ(w.draw(d), expected);
    EXPECT_EQ(w.drawing.expandFaults.tooLarge, 1);
    EXPECT_EQ(w.drawing.expandFaults.placed, 12u);
}

TEST(CadzHandOver, TheFixtureFileFromItsElements)
{
    JwwDocument d = doc();
    d.header.groupScale[1] = 100;
    JwwEntityLists& e = d.data.entities;
    JwwLists_AddSen(e, sen(0, 0, 1000, 500, 1));
    JwwLists_AddEnko(e, enko(10, 20, 5, 1.0, 0.5, 0.3, 1));   // a full circle whatever its start and tilt
    JwwLists_AddEnko(e, enko(0, 0, 1, kPi / 2, kPi / 2));
    JwwLists_AddEnko(e, enko(0, 0, 1, kPi / 4, -kPi / 2));   // clockwise: written from its other end
    JwwLists_AddEnko(e, enko(0, 0, 1, 3 * kPi / 2, kPi));    // across 0 degrees
    JwwLists_AddSen(e, sen(1.77635683940025E-15, -1500.5, -1E-05, 1E+15));

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("CADZFile.txt"));
    Walk w;
    CadzFile_Writer writer(path);
    w.drawing.handOver = &writer;
    JwwDoc_Draw(w.drawing, d);
    EXPECT_FALSE(QFile::exists(path)) << "the file takes its name only when whole";
    ASSERT_TRUE(writer.commit());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), fixture("lines_and_arcs.txt"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("CADZFile.txt")});

    // The elements were drawn on the surface too (the line that reaches 1E+15 lies off it).
    EXPECT_EQ(w.surface.ofKind(vbui::Primitive::Line).size(), 1);
    EXPECT_EQ(w.surface.ofKind(vbui::Primitive::Circle).size(), 4);
}

TEST(CadzHandOver, WhatIsHandedOverAndWhatIsNot)
{
    JwwDocument d = doc();
    d.header.layerState[0][5] = 0;   // layer 5 of group 0 hidden
    d.header.groupScale[2] = 10;
    JwwEntityLists& e = d.data.entities;
    JwwLists_AddSen(e, sen(0, 0, 1, 0, 0, 5));              // hidden: nothing
    CDataEnko ellipse = enko(0, 0, 2, 0, 1);
    ellipse.flatness = 0.5;
    JwwLists_AddEnko(e, ellipse);                            // drawn, not handed over
    CDataEnko nearly = enko(0, 0, 2, 0, 1);
    nearly.flatness = 1 - 1e-12;
    JwwLists_AddEnko(e, nearly);
    CDataTen pt;
    JwwLists_AddTen(e, pt);
    CDataMoji text;
    text.text = QStringLiteral("A");
    JwwLists_AddMoji(e, text);
    CDataSolid solid;
    JwwLists_AddSolid(e, solid);
    // A dimension on a shown layer writes its line even when the line's own layer is hidden,
    // with its SXF lines after it, each scaled by its own group.
    CDataSunpou dim;
    dim.line = sen(0, 0, 5, 0, 0, 5);
    dim.sxfMode = 1;
    dim.line2 = sen(0, 0, 0, 1, 2);
    dim.line3 = sen(5, 0, 5, 1);
    JwwLists_AddSunpou(e, dim);
    CDataSunpou hiddenDim = dim;
    hiddenDim.layer = 5;
    JwwLists_AddSunpou(e, hiddenDim);
    Walk w;
    EXPECT_EQ(w.draw(d), (QList<QByteArray>{"2,0,0,0,5,0,0", "2,0,0,0,0,10,0", "2,5,0,0,5,1,0"}));
    EXPECT_EQ(w.draw(d).size(), 3) << "a second drawing hands everything over again";
    EXPECT_EQ(w.drawing.notHandedOver, 0);
}

TEST(CadzHandOver, BlockInsertsThroughTheWalk)
{
    JwwDocument d = doc();
    d.header.layerState[0][5] = 0;
    d.header.groupScale[3] = 2;
    CDataList def;
    def.number = 1;
    JwwLists_AddSen(def.entities, sen(0, 0, 10, 0, 0, 5));   // on a hidden layer inside the block
    JwwLists_AddEnko(def.entities, enko(0, 0, 1, 0, 0, 0, 1));
    d.data.blocks.push_back(def);
    CDataList outer;
    outer.number = 2;
    CDataBlock inner;
    inner.blockNumber = 1;
    inner.x = 5;
    inner.scaleX = inner.scaleY = 1;
    JwwLists_AddBlock(outer.entities, inner);
    d.data.blocks.push_back(outer);
    d.data.blockIndex = {0, 1, 2};

    CDataBlock visible;
    visible.blockNumber = 1;
    visible.x = 100;
    visible.scaleX = visible.scaleY = 2;
    visible.angle = kPi / 2;
    visible.layerGroup = 3;
    CDataBlock keepLayers = visible;
    keepLayers.penStyle = 0x40;   // each element tested on its own layer: the hidden line stays out
    CDataBlock nested;
    nested.blockNumber = 2;
    nested.scaleX = nested.scaleY = 1;
    CDataBlock missing = nested;
    missing.blockNumber = 9;
    CDataBlock unequal = nested;
    unequal.blockNumber = 1;
    unequal.scaleX = 2;   // the circle becomes an ellipse: drawn, not handed over
    for (const CDataBlock* b : {&visible, &keepLayers, &nested, &missing, &unequal})
        JwwLists_AddBlock(d.data.entities, *b);

    Walk w;
    const QList<QByteArray> lines = w.draw(d);
    ASSERT_EQ(lines.size(), 6) << lines.join('|').constData();
    // Placed by the insert on its group (scale 2): (0,0)-(10,0) scaled 2, turned a quarter, at (100, 0).
    EXPECT_EQ(lines[0], "2,200,0,0,200,40,0");
    EXPECT_EQ(lines[1].left(8), "3,200,0,");
    EXPECT_TRUE(lines[2].startsWith("3,")) << "keep-layers: the circle alone";
    EXPECT_EQ(lines[3], "2,5,0,0,15,0,0") << "nested: placed by the inner insert, then the outer";
    EXPECT_EQ(lines[4], "3,5,0,1,0,360,0") << "a circle moved keeps its radius within rounding";
    EXPECT_EQ(lines[5], "2,0,0,0,20,0,0");
    EXPECT_EQ(w.drawing.expandFaults.missing, 1);
}

TEST(CadzHandOver, TheInsertsOfOneWalkShareOneBudget)
{
    // Ten inserts of a block of five lines under a budget of 25 entities: five are placed and
    // five left out, and every walk starts afresh.
    JwwDocument d = doc();
    CDataList def;
    def.number = 1;
    for (int i = 0; i < 5; ++i)
        JwwLists_AddSen(def.entities, sen(0, i, 1, i));
    d.data.blocks.push_back(def);
    d.data.blockIndex = {0, 1};
    CDataBlock insert;
    insert.blockNumber = 1;
    insert.scaleX = insert.scaleY = 1;
    for (int i = 0; i < 10; ++i)
        JwwLists_AddBlock(d.data.entities, insert);
    Walk w;
    w.drawing.expandFaults.budget = 25;
    EXPECT_EQ(w.draw(d).size(), 25);
    EXPECT_EQ(w.drawing.expandFaults.tooLarge, 5);
    EXPECT_EQ(w.draw(d).size(), 25);
    EXPECT_EQ(w.drawing.expandFaults.tooLarge, 10);
}

TEST(CadzHandOver, ValuesFrameqsCannotTakeAreNotWritten)
{
    JwwDocument d = doc();
    d.header.groupScale[1] = 0;
    d.header.groupScale[2] = std::nan("");
    d.header.groupScale[3] = 1e300;
    JwwEntityLists& e = d.data.entities;
    JwwLists_AddSen(e, sen(0, 0, 1, 1, 1));
    JwwLists_AddSen(e, sen(0, 0, 1, 1, 2));
    JwwLists_AddSen(e, sen(0, 0, 1e300, 1, 3));
    JwwLists_AddSen(e, sen(0, 0, std::numeric_limits<double>::infinity(), 1));
    JwwLists_AddEnko(e, enko(0, 0, 0, 0, 1));
    JwwLists_AddEnko(e, enko(0, 0, -3, 0, 1));
    JwwLists_AddSen(e, sen(0, 0, 1, 1, 0));
    Walk w;
    EXPECT_EQ(w.draw(d), QList<QByteArray>{"2,0,0,0,1,1,0"});
    EXPECT_EQ(w.drawing.notHandedOver, 6);
}

TEST(CadzWriter, NoLineNoFileAndAFolderThatCannotBeWritten)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("CADZFile.txt"));
    {
        CadzFile_Writer none(path);
        EXPECT_TRUE(none.commit());
        EXPECT_FALSE(QFile::exists(path));
    }
    {
        CadzFile_Writer dropped(path);
        dropped.append("2,0,0,0,1,1,0");
    }   // never committed: nothing stays
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    CadzFile_Writer nowhere(QDir(dir.path()).filePath(QStringLiteral("no/such/folder/CADZFile.txt")));
    nowhere.append("2,0,0,0,1,1,0");
    EXPECT_FALSE(nowhere.commit());
    EXPECT_FALSE(nowhere.error().isEmpty());
}
