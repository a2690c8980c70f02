// The plan files' readers on a value too large for its field: the element is kept with the value
// 0 and the field's caption and text, the elements after it are read as they stand, and the
// reading says the file was not read whole, so that no window writes it over unasked.
#include "test_job_fixture.h"

#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slit_file.h"

#include <functional>

namespace qrt95 {
namespace {

using testing::JobFolderTest;

// Damages a file that the real writer has made: a test writes the marker 4321 in one field, and
// damage() swaps those digits for a bad text, leaving every other byte as the writer put it.
class PlanValuesUnreadTest : public JobFolderTest {
protected:
    // The job file `name` with its only field "4321" replaced by `text`.
    void damage(const QString& name, const char* text) const
    {
        QByteArray bytes = readAll(jobDir() + QLatin1Char('/') + name);
        // Digits inside a longer number count as well, so the other values of a case must not
        // contain 4321. The check also makes sure that the replacement below, which would change
        // every match, changes one. A failure here returns from damage() only, so the caller has
        // to look for it.
        ASSERT_EQ(bytes.count("4321"), 1) << name.toStdString();
        bytes.replace("4321", text);
        writeBytes(name, bytes);
    }
};

// Four sides, each starting where the last one ended, and the fourth closing the outline.
// square(700, 700, 600) runs from 700,700 over 1300,700 and 1300,1300 and 700,1300 back to its
// start.
std::vector<LineArc> square(float x, float y, float side)
{
    return {{x, y, 0, x + side, y}, {x + side, y, 0, x + side, y + side}, {x + side, y + side, 0, x, y + side},
            {x, y + side, 0, x, y}};
}

// What a reading gave: how many elements it read and were written, the damaged element's value,
// its unread fields and its number, whether every other element is as written, and the reading's
// answer.
struct Read {
    // The defaults of value, number, othersAsWritten and rewrite are all answers that the test
    // rejects, so a reading that was never compared cannot pass by accident.
    size_t count = 0, written = 0;
    size_t at = 0;   // the damaged element's place
    float value = -1;
    std::vector<PlanFieldsUnread::Field> unread;
    int number = 0;
    bool othersAsWritten = false;
    MayRewrite rewrite = MayRewrite::Yes;
};

// `expected`: the elements as written (as their lines read back), the one at `at` damaged.
template <class Rec>
Read readOf(const std::vector<Rec>& read, const std::vector<Rec>& expected, size_t at,
            const std::function<float(const Rec&)>& value, const ReadReport& r)
{
    Read out;
    out.count = read.size();
    out.written = expected.size();
    out.at = at;
    // Guards the indexing below. When an element was dropped or added the comparison is skipped,
    // and the differing counts tell the failure.
    if (read.size() == expected.size() && at < read.size()) {
        out.value = value(read[at]);
        out.unread = read[at].unread.fields();
        out.number = read[at].unread.number();
        out.othersAsWritten = true;
        // An undamaged element must match in its values and must also have no unread fields of its
        // own. The damaged one is passed over, since it holds 0 where the expected one still holds
        // 4321.
        for (size_t i = 0; i < read.size(); ++i)
            if (i != at && !(read[i] == expected[i] && read[i].unread.empty()))
                out.othersAsWritten = false;
    }
    // The callers fill the report while evaluating the arguments of this call, in the same list
    // that passes it. That works because it comes by reference and is asked only here, when the
    // reading is done.
    out.rewrite = r.mayRewrite();
    return out;
}

// Three openings of floor 1, the one at `at` holding 4321 in `field`: their writing, which gives
// their reading.
std::function<std::function<Read()>()> openings(size_t at, float DoorRec::*field)
{
    // Two steps, so that the damage can be done between them: the outer function writes and
    // returns the inner one, which reads. Nothing is written while the table of cases is built,
    // which matters because several cases use the same floor 1 file. Both capture by value, as
    // they outlive the call that made them.
    return [at, field] {
        std::vector<DoorRec> written;
        for (int i = 0; i < 3; ++i)
            written.push_back({12000.0f + 1000 * i, 10000, 12000.0f + 1000 * i, 9000, QStringLiteral("AW"),
                               QString::number(i + 1), QStringLiteral("W18")});
        // The pointer to member lets one helper serve any float field of an opening, both to set
        // it here and to read it back below.
        written[at].*field = 4321;
        // EXPECT and not ASSERT, because this lambda returns a value and a fatal assertion can
        // only return from a void function.
        EXPECT_TRUE(DoorFile_Write(1, written, MayRewrite::Yes));
        return std::function<Read()>([written, at, field] {
            // The comparison is with stored(), the form in which a record comes back from its
            // file, and not with the record as it was set up.
            std::vector<DoorRec> expected;
            for (const DoorRec& d : written)
                expected.push_back(d.stored());
            ReadReport r;
            // The record type is named outright because a lambda does not let the compiler deduce
            // it through the std::function parameter.
            return readOf<DoorRec>(DoorFile_Read(1, kMaxDoors, &r), expected, at,
                                   [field](const DoorRec& d) { return d.*field; }, r);
        });
    };
}

// A value of a slit, set and read as a number.
struct SlitValue {
    // A pair of functions takes the place of the member pointer used for openings, since the
    // slit's values are not all floats: some are int16_t and one lies inside a side line.
    void (*set)(SlitRec&, float);
    float (*get)(const SlitRec&);
};
constexpr SlitValue kSlitX{[](SlitRec& s, float v) { s.SlitX = v; }, [](const SlitRec& s) { return s.SlitX; }};
// The marker 4321 fits an int16_t, whose largest value is 32767, so the cast keeps it. The case
// then puts 40000 in the file, which does not fit.
constexpr SlitValue kSlitThick{[](SlitRec& s, float v) { s.SlitThick = int16_t(v); },
                               [](const SlitRec& s) { return float(s.SlitThick); }};
// Only the x of the line's first point is damaged, yet the caption expected is that of the whole
// side line, "側線2".
constexpr SlitValue kSlitFace2{[](SlitRec& s, float v) { s.SlitFace2.x1 = v; },
                               [](const SlitRec& s) { return s.SlitFace2.x1; }};
constexpr SlitValue kSlitDoorNo{[](SlitRec& s, float v) { s.SlitDoorNo = int16_t(v); },
                                [](const SlitRec& s) { return float(s.SlitDoorNo); }};

// Three slits of floor 1, the one at `at` holding 4321 in `value`: their writing, which gives
// their reading.
std::function<std::function<Read()>()> slits(size_t at, SlitValue value)
{
    // Writes and reads in the same two steps as openings(). Here the reading is compared with the
    // records as they were set up, without stored(), so their values have to survive the file
    // unchanged.
    return [at, value] {
        std::vector<SlitRec> written;
        for (int i = 0; i < 3; ++i) {
            SlitRec s;
            s.SlitX = 12000.0f + 1000 * i;
            s.SlitY = 10000;
            s.SlitThick = 200;
            s.SlitKind = 1;
            s.SlitFace1 = {s.SlitX, 9900, 0, s.SlitX, 10100};
            // The second side line stands 25 beside the first, so for the slit at 12000 its x is
            // 12025.
            s.SlitFace2 = {s.SlitX + 25, 9900, 0, s.SlitX + 25, 10100};
            s.SlitName = QStringLiteral("縦t=200)");
            s.SlitSki = QStringLiteral("2.50");
            written.push_back(s);
        }
        // Must come after the side lines are worked out from SlitX. Set earlier, the marker would
        // be copied into them too and stand in the file more than once, which damage() refuses.
        value.set(written[at], 4321);
        EXPECT_TRUE(SlitFile_WritePath(JobFilePath(SlitFileName(1)), written, MayRewrite::Yes));
        return std::function<Read()>([written, at, value] {
            ReadReport r;
            return readOf<SlitRec>(Slit_Read(1, &r), written, at, value.get, r);
        });
    };
}

// Three kinds of floor 1's slit sheet, the one at `at` totalling 4321: their writing, which gives
// their reading.
std::function<std::function<Read()>()> slitKinds(size_t at)
{
    return [at] {
        std::vector<SlitSheetRow> written{{QStringLiteral("縦t=150)"), 2.5f}, {QStringLiteral("縦t=180)"), 3.5f},
                                          {QStringLiteral("横t=150)"), 6.4f}};
        // Overwrites one of the totals 2.5, 3.5 and 6.4. The name of the kind stays, so only the
        // number of that row is damaged.
        written[at].SlitKindTotal = 4321;
        EXPECT_TRUE(SlitKakuKaiFile_WritePath(JobFilePath(SlitKakuKaiFileName(1)), written, MayRewrite::Yes));
        return std::function<Read()>([written, at] {
            ReadReport r;
            return readOf<SlitSheetRow>(SlitKakuKai_Read(1, &r), written, at,
                                        [](const SlitSheetRow& k) { return k.SlitKindTotal; }, r);
        });
    };
}

// Each case writes sound elements, spoils one value in the file and reads it back. One bad value
// may cost neither the element nor its neighbours, and must stop the file from being written over
// without asking.
TEST_F(PlanValuesUnreadTest, AValueTooLargeForItsFieldIsKeptAsZeroWithItsCaptionAndTheFileIsNotReadWhole)
{
    const struct Case {
        const char* what;
        QString file;
        // 1E+39 is above the largest float, about 3.4E+38, and 1e999 is beyond a double as well.
        // 1D999 is the same size with D as its exponent letter. 40000 is used for whole-number
        // fields, where it passes 32767.
        const char* text;      // what stands in the file for the damaged element's value
        const char* caption;   // its field's
        // writes the elements, one of them with the value 4321 (two, the first, unless it says),
        // and gives their reading
        std::function<std::function<Read()>()> write;
    } cases[] = {
        {"a column's section area", ClmTogoFileName(1), "1E+39", "断面積",
         [] {
             // The damaged column comes first and a sound one follows, so the reader must also
             // find its place again after the bad value. The second has the ordinary area 0.36.
             ColumnRec a{QStringLiteral("C1"), 0, 0, 1000, 1000, 4321, 2.4f, {1}, square(700, 700, 600)};
             ColumnRec b{QStringLiteral("C2"), 0, 0, 7000, 1000, 0.36f, 2.4f, {2}, square(6700, 700, 600)};
             const std::vector<ColumnRec> written{a, b};
             // Column files are written and read by path, and the writer answers with a status and
             // not a bool. The path is captured so that the reading opens the very file that was
             // damaged.
             const QString path = JobFilePath(ClmTogoFileName(1));
             EXPECT_EQ(TogoClum_Write(path, written, MayRewrite::Yes), JobFileWriteStatus::Written);
             return std::function<Read()>([written, path] {
                 ReadReport r;
                 return readOf<ColumnRec>(TogoClum_ReadFile(path, {}, &r), written, 0,
                                          [](const ColumnRec& c) { return c.Menseki; }, r);
             });
         }},
        {"a column part's edge radius", ClmPartFileName(1), "1E+39", "外形線",
         [] {
             // Builds a part with four edges, of which only the first gets the radius r. With r =
             // 0 all four stay as square() gives them, as in the second part.
             const auto part = [](float x, float r) {
                 ColumnPartRec p;
                 p.TogoFlag = 1;
                 for (const LineArc& e : square(x, 700, 600))
                     p.Edges.push_back({2, e});
                 p.Edges[0].e.R = r;
                 return p;
             };
             const std::vector<ColumnPartRec> written{part(700, 4321), part(6700, 0)};
             const QString path = JobFilePath(ClmPartFileName(1));
             EXPECT_EQ(PartClum_Write(path, written, MayRewrite::Yes), JobFileWriteStatus::Written);
             return std::function<Read()>([written, path] {
                 ReadReport r;
                 // The value looked at is a single radius, but the caption expected names the
                 // outline it belongs to, "外形線".
                 return readOf<ColumnPartRec>(PartClum_Read(path, {}, &r), written, 0,
                                              [](const ColumnPartRec& p) { return p.Edges.at(0).e.R; }, r);
             });
         }},
        {"a footing's perimeter", KisoFileName(1), "1E+39", "周長",
         [] {
             // The perimeter is a stored value. The outline of F1 would give 4 * 2000 = 8000, as
             // F2 has it, but the reading must answer 0 and not work the perimeter out anew.
             const std::vector<KisoRec> written{{QStringLiteral("F1"), 2000, 2000, 4, 4321, square(1000, 1000, 2000)},
                                                {QStringLiteral("F2"), 8000, 2000, 4, 8000, square(7000, 1000, 2000)}};
             EXPECT_TRUE(KisoFile_Write(1, written, MayRewrite::Yes));
             return std::function<Read()>([written] {
                 ReadReport r;
                 return readOf<KisoRec>(KisoFile_Read(1, kMaxFootings, &r), {written[0].stored(), written[1].stored()}, 0,
                                        [](const KisoRec& f) { return f.DksPerim; }, r);
             });
         }},
        {"a strip footing's width", CfKisoFileName(1), "40000", "幅",
         [] {
             CfKisoRec a, b;
             a.CftName = QStringLiteral("S1");
             a.CftWidth = 4321;
             a.CftAxis = {1000, 1000, 0, 7000, 1000};
             // The copy takes the marker along, so the width has to be set again below. Otherwise
             // 4321 would stand twice in the file and damage() would stop the case.
             b = a;
             b.CftName = QStringLiteral("S2");
             b.CftWidth = 800;
             const std::vector<CfKisoRec> written{a, b};
             EXPECT_TRUE(CfKisoFile_Write(1, written, MayRewrite::Yes));
             return std::function<Read()>([written] {
                 ReadReport r;
                 return readOf<CfKisoRec>(CfKisoFile_Read(1, kMaxStripFootings, &r), {written[0].stored(), written[1].stored()}, 0,
                                          [](const CfKisoRec& s) { return float(s.CftWidth); }, r);
             });
         }},
        {"a mat's label point", BetaKisoFileName(1), "1E+39", "位置",
         [] {
             BetaKisoRec a, b;
             a.BetaName = QStringLiteral("B1");
             a.BetaDepth = QStringLiteral("GL-500");
             a.BetaEdge = square(1000, 1000, 3000);
             // Only the x is damaged, while the caption "位置" is that of the point as a whole.
             // BetaY keeps a value of its own.
             a.BetaX = 4321;
             a.BetaY = 2500;
             b = a;
             b.BetaName = QStringLiteral("B2");
             // Replaces the marker copied from a, as for the strip footings.
             b.BetaX = 2500;
             const std::vector<BetaKisoRec> written{a, b};
             EXPECT_TRUE(BetaKisoFile_Write(1, written, MayRewrite::Yes));
             return std::function<Read()>([written] {
                 ReadReport r;
                 return readOf<BetaKisoRec>(BetaKisoFile_Read(1, kMaxMats, &r), {written[0].stored(), written[1].stored()}, 0,
                                            [](const BetaKisoRec& m) { return m.BetaX; }, r);
             });
         }},
        {"a slab's point", SlabFileName(1), "1E+39", "位置",
         [] {
             SlabRec a, b;
             a.SlabName = QStringLiteral("S1");
             a.SlabPosX = 4321;
             a.SlabPosY = 2000;
             b = a;
             b.SlabName = QStringLiteral("S2");
             // Again takes the copied marker out of the second slab, which leaves a single 4321 in
             // the file.
             b.SlabPosX = 2000;
             const std::vector<SlabRec> written{a, b};
             EXPECT_TRUE(SlabFile_Write(1, written, MayRewrite::Yes));
             return std::function<Read()>([written] {
                 ReadReport r;
                 return readOf<SlabRec>(SlabFile_Read(1, kMaxSlabs, &r), {written[0].stored(), written[1].stored()}, 0,
                                        [](const SlabRec& s) { return s.SlabPosX; }, r);
             });
         }},
        {"an area's value", AllAreaFileName(1), "1E+39", "属性値",
         [] {
             AreaRec a, b;
             a.AreaKind = kAreaSloped;
             a.AreaName = QStringLiteral("0");
             a.AreaHen = square(1000, 1000, 3000);
             // The label point is kept apart from the value under test: both its numbers are 2000,
             // so only Height carries the marker.
             a.AreaX = a.AreaY = 2000;
             a.Height = 4321;
             b = a;
             // Without this line the copy would hold the marker as well.
             b.Height = 300;
             const std::vector<AreaRec> written{a, b};
             EXPECT_TRUE(AllAreaFile_Write(1, written, MayRewrite::Yes));
             return std::function<Read()>([written] {
                 ReadReport r;
                 return readOf<AreaRec>(AllAreaFile_Read(1, kMaxAreas, &r), {written[0].stored(), written[1].stored()}, 0,
                                        [](const AreaRec& x) { return x.Height; }, r);
             });
         }},
        // the openings and the slits, each a value too large for its field and one no number can
        // hold, in the first, a middle and the last element
        {"an opening's point, the first", DoorFileName(1), "1E+39", "位置", openings(0, &DoorRec::WallX)},
        {"an opening's point, a middle one, no number", DoorFileName(1), "1e999", "位置", openings(1, &DoorRec::WallY)},
        {"an opening's symbol point, the last", DoorFileName(1), "1E+39", "記号位置", openings(2, &DoorRec::KigoY)},
        {"an opening's symbol point, the first, no number", DoorFileName(1), "1D999", "記号位置",
         openings(0, &DoorRec::KigoX)},
        {"a slit's point, the first", SlitFileName(1), "1E+39", "位置", slits(0, kSlitX)},
        {"a slit's wall thickness, a middle one", SlitFileName(1), "40000", "壁厚", slits(1, kSlitThick)},
        {"a slit's side line, the last, no number", SlitFileName(1), "1e999", "側線2", slits(2, kSlitFace2)},
        {"a slit's opening number, the last", SlitFileName(1), "1E+39", "開口番号", slits(2, kSlitDoorNo)},
        {"a slit's point, a middle one, no number", SlitFileName(1), "1D999", "位置", slits(1, kSlitX)},
        {"a slit kind's total, the first", SlitKakuKaiFileName(1), "1E+39", "合計", slitKinds(0)},
        {"a slit kind's total, the last, no number", SlitKakuKaiFileName(1), "1e999", "合計", slitKinds(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Writes the file now and keeps the reading for later. The order is fixed: write, damage,
        // read.
        const std::function<Read()> read = c.write();
        // A fatal failure inside damage() does not end this test by itself. Without the wrapper
        // the loop would go on to read an undamaged file and report misleading differences.
        ASSERT_NO_FATAL_FAILURE(damage(c.file, c.text));
        const Read r = read();
        // Shows that the damaged element was kept and not dropped. It is fatal because the checks
        // below mean nothing when the elements were not compared.
        ASSERT_EQ(r.count, r.written);
        EXPECT_EQ(r.value, 0.0f);
        // Exactly one field may be unread, and the checks below index it, so a wrong size ends the
        // test here.
        ASSERT_EQ(r.unread.size(), 1u);
        EXPECT_STREQ(r.unread[0].caption, c.caption);
        // The text is kept just as it stood in the file, down to its spelling: "1D999" does not
        // turn into "1E999".
        EXPECT_EQ(r.unread[0].text, QString::fromLatin1(c.text));
        // Elements are numbered from 1 and places from 0, so the last of three, at place 2, has
        // number 3.
        EXPECT_EQ(r.number, int(r.at) + 1);
        EXPECT_TRUE(r.othersAsWritten);
        // Both No and AskFirst will do. What matters is that the file is not free to be written
        // over.
        EXPECT_NE(r.rewrite, MayRewrite::Yes);
    }
}

} // namespace
} // namespace qrt95
