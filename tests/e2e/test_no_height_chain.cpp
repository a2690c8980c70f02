// The whole chain on a job whose storey is no higher than the beam over it (600 deep), or of
// height 0: no sheet of any calculation holds a figure below 0 (nor a deduction above 0, nor a
// sheet whose deductions outweigh what they deduct from), the columns and walls the storey leaves
// no height write no quantity, their openings deduct nothing, and each calculation that left one
// out names it (floor, element, why) where its run ends; the other floors are written as they
// are with the storey's own height.
#include "whole_chain_job.h"

#include "shared/model/sheets/left_out.h"

namespace wholechain {

class NoHeightChain : public WholeChain {
protected:
    static inline const QString kLeftOutHead = QStringLiteral("次の部分は数量を計上しませんでした。");

    // The job written afresh over the settings it started with.
    static void freshJob(const qrt95::JobSettings& settings)
    {
        qrt95::jobSettings() = settings;
        writeJob();
    }
    static void setHeight(int floor, const QString& value)
    {
        qrt95::jobSettings().KaiHeight(floor) = value;
        qrt95::VuvSyoki_Write(qrt95::jobSettings(), true, true);
    }
    struct Run {
        std::map<QString, QByteArray> files;
        std::map<QString, QStringList> said;   // the end message's lines by the calculation's title
    };
    // The chain from the board's start with `answers` end messages answered.
    static Run runChain(int answers)
    {
        vbui::Forms::reset();
        vbui::Forms::registerFactory(qrt95::kStartWindowName, [] { return new vbui::Form(qrt95::kStartWindowName); });
        for (int k = 0; k < answers; ++k)
            testsupport::dialogs().answer(vbui::vbOK);
        const size_t before = testsupport::dialogs().records().size();
        Run r;
        if (!runFrom(18, 0)) {
            ADD_FAILURE() << "no start panel";
            return r;
        }
        EXPECT_EQ(qrt95::runState().CalcReport.ran, (QVector<int16_t>{19, 20, 21, 22, 23, 24})) << qPrintable(boxes());
        const auto& records = testsupport::dialogs().records();
        for (size_t i = before; i < records.size(); ++i)
            r.said[records[i].title] += records[i].text.split(QLatin1Char('\r'));
        r.files = folderBytes();
        r.files.erase(QStringLiteral("VuvSyoki.d8e"));
        return r;
    }
    // Every row of every sheet the chain wrote has figures of the right sign, and no sheet's
    // figures add up below 0.
    static void expectSoundSheets()
    {
        for (const Sheet& s : kSheets) {
            const QString sheet = qrt95::BuiKind_Key(s.kind) + QString::number(s.nn);
            double conc = 0, form = 0, bars = 0;
            for (const qrt95::SheetRow& r : workingRows(s.kind, s.nn)) {
                EXPECT_EQ(qrt95::SheetRow_UnsoundParts(r), 0u)
                    << sheet.toStdString() << " " << r.C_MeiSyo.toStdString() << " " << r.C_ConcSiki.toStdString() << " "
                    << r.C_KataSiki.toStdString() << " " << r.T_NagaSiki.toStdString() << " " << r.T_HonSiki.toStdString();
                conc += r.C_ConcVol.toDouble();
                form += r.C_HeimenKata.toDouble() + r.C_KyokumenKata.toDouble() + r.C_DeckKata.toDouble();
                bars += r.T_ZenNaga.toDouble();
            }
            EXPECT_GE(conc, 0) << sheet.toStdString();
            EXPECT_GE(form, 0) << sheet.toStdString();
            EXPECT_GE(bars, 0) << sheet.toStdString();
        }
    }
};

// Floor 1 and floor 2 at heights 0, below the beam depth (600), equal to it and just above it.
// The columns stand beside the beam's ends, joined to it: at 0 they have no height; up to the
// beam's depth their bars are no higher than the joint, so they have no hoops. The wall under the
// beam has no height up to its depth, and the opening in it deducts nothing.
TEST_F(NoHeightChain, AStoreyNoHigherThanTheBeamOverItWritesNoQuantityAndIsNamed)
{
    const struct Case {
        int floor;
        const char* height;
        std::map<QString, QStringList> said;   // the parts each calculation names as left out
    } cases[] = {
        {1, "0", {{"柱計算", {"1階の柱<C1> 階高が梁せい以下"}},
                  {"梁計算", {"1階の柱計算書の2階 梁の小口差引 (G1) 差引が数量を超える"}},
                  {"壁計算", {"1階の壁1（壁・(t=150)） 階高が梁せい以下", "1階の壁2（壁・(t=150)） 階高が梁せい以下",
                              "1階の柱計算書の2階 梁の小口差引 (G1) 差引が数量を超える"}}}},
        {1, "500", {{"柱計算", {"1階の柱<C1>のﾌｰﾌﾟ筋 階高が梁せい以下"}}, {"壁計算", {"1階の壁1（壁・(t=150)） 階高が梁せい以下"}}}},
        {1, "600", {{"柱計算", {"1階の柱<C1>のﾌｰﾌﾟ筋 階高が梁せい以下"}}, {"壁計算", {"1階の壁1（壁・(t=150)） 階高が梁せい以下"}}}},
        {1, "650", {}},
        {2, "0", {{"柱計算", {"2階の柱<C1> 階高が梁せい以下"}},
                  {"梁計算", {"2階の柱計算書の3階 梁の小口差引 (G1) 差引が数量を超える"}},
                  {"壁計算", {"2階の壁1（壁・(t=150)） 階高が梁せい以下",
                              "2階の柱計算書の3階 梁の小口差引 (G1) 差引が数量を超える"}}}},
        {2, "500", {{"柱計算", {"2階の柱<C1>のﾌｰﾌﾟ筋 階高が梁せい以下"}}, {"壁計算", {"2階の壁1（壁・(t=150)） 階高が梁せい以下"}}}},
        {2, "600", {{"柱計算", {"2階の柱<C1>のﾌｰﾌﾟ筋 階高が梁せい以下"}}, {"壁計算", {"2階の壁1（壁・(t=150)） 階高が梁せい以下"}}}},
        {2, "650", {}},
    };
    const qrt95::JobSettings settings = qrt95::jobSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + " at " + c.height);
        freshJob(settings);
        ASSERT_FALSE(HasFatalFailure());
        setHeight(c.floor, QString::fromLatin1(c.height));
        const Run r = runChain(int(c.said.size()));
        expectSoundSheets();
        std::map<QString, QStringList> said;
        for (const auto& [title, lines] : c.said)
            said[title] = QStringList{kLeftOutHead} + lines;
        EXPECT_EQ(r.said, said) << qPrintable(boxes());
        const bool noHeight = QString::fromLatin1(c.height).toInt() <= 600;
        const double columns = concrete(workingRows(qrt95::COLM, c.floor)).toDouble();
        double walls = 0, hoops = 0, openings = 0;
        for (const qrt95::SheetRow& row : workingRows(qrt95::WALL, c.floor)) {
            walls += row.C_ConcVol.toDouble();
            openings += row.C_MeiSyo.contains(QStringLiteral("AW")) ? 1 : 0;
        }
        for (const qrt95::SheetRow& row : workingRows(qrt95::COLM, c.floor))
            hoops += row.T_MeiSyo.contains(QStringLiteral("ﾌｰﾌﾟ")) ? row.T_ZenNaga.toDouble() : 0;
        EXPECT_EQ(columns > 0, QString::fromLatin1(c.height) != QStringLiteral("0"));
        EXPECT_EQ(hoops > 0, !noHeight);
        // the opening stands in the wall under the beam: it deducts only from a wall of a height
        EXPECT_EQ(openings, c.floor == 1 && !noHeight ? 1 : 0);
        // the wall on the mat has no beam over it
        EXPECT_EQ(walls > 0, !noHeight || (c.floor == 1 && columns > 0));
        // a floor whose storey is not changed writes its columns
        EXPECT_GT(concrete(workingRows(qrt95::COLM, 3 - c.floor)).toDouble(), 0);
        testsupport::dialogs().reset();
    }
}

// A storey height counted as 0 ("3,500", which no entry writes) leaves that floor's columns and
// walls out, named with the value and as left out; every other floor's columns are written as in
// the job of the typed height (the floor above as well).
TEST_F(NoHeightChain, AStoreyHeightCountedAsZeroLeavesOnlyItsOwnFloorOut)
{
    const qrt95::JobSettings settings = qrt95::jobSettings();
    writeJob();
    const Run typed = runChain(0);
    qrt95::jobSettings() = settings;
    writeJob();
    setHeight(1, QStringLiteral("3,500"));
    const Run damaged = runChain(3);
    expectSoundSheets();
    const QStringList& said = damaged.said.at(QStringLiteral("柱計算"));
    EXPECT_TRUE(said.contains(QStringLiteral("1階の初期設定(VuvSyoki.d8e)の階高 3,500"))) << qPrintable(boxes());
    EXPECT_TRUE(said.contains(QStringLiteral("1階の柱<C1> 階高が梁せい以下"))) << qPrintable(boxes());
    EXPECT_EQ(concrete(workingRows(qrt95::COLM, 1)).toDouble(), 0);
    for (const char* name : {"COLM_CT02.d8e", "ClmZuNb02.d8e"}) {
        const QString file = QString::fromLatin1(name);
        ASSERT_TRUE(typed.files.count(file)) << name;
        ASSERT_TRUE(damaged.files.count(file)) << name;
        EXPECT_TRUE(damaged.files.at(file) == typed.files.at(file)) << name;
    }
    EXPECT_GT(concrete(workingRows(qrt95::COLM, 2)).toDouble(), 0);
    testsupport::dialogs().reset();
}

} // namespace wholechain

namespace wholechain {

// The slab over the beams and walls at thicknesses 0, below the beam depth (600), equal to it and
// just above it, and the ground beam's top at 0, within its depth (1500), at it and just past it:
// every calculation completes and no sheet holds a figure of the wrong sign.
TEST_F(NoHeightChain, SlabsAndGroundBeamsAroundTheBeamDepthWriteNoFigureBelowZero)
{
    const auto slab = [](const QString& v) {
        auto marks = qrt95::SlbList_Read().marks;
        for (qrt95::SlbListRec& m : marks)
            if (m.SlbName == QStringLiteral("S1"))
                m.SlbAtu = v;
        ASSERT_TRUE(qrt95::SlbListFile_Write(marks, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    };
    const auto groundBeamTop = [](const QString& v) {
        auto marks = qrt95::BemList_Read(1).marks;
        for (qrt95::BeamMarkRecord& m : marks)
            m.GLCL = v;
        ASSERT_TRUE(qrt95::BemList_Write(1, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
    };
    const struct Case {
        const char* what;
        std::function<void(const QString&)> set;
        const char* value;
    } cases[] = {
        {"slab", slab, "0"},           {"slab", slab, "500"},           {"slab", slab, "600"},
        {"slab", slab, "650"},         {"ground beam top", groundBeamTop, "0"}, {"ground beam top", groundBeamTop, "1000"},
        {"ground beam top", groundBeamTop, "1500"}, {"ground beam top", groundBeamTop, "1600"},
    };
    const qrt95::JobSettings settings = qrt95::jobSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.value);
        freshJob(settings);
        ASSERT_FALSE(HasFatalFailure());
        c.set(QString::fromLatin1(c.value));
        ASSERT_FALSE(HasFatalFailure());
        const Run r = runChain(0);
        expectSoundSheets();
        // nothing of a height is left out: a slab thicker than the beam deducts from its faces, a
        // ground beam's top within its depth lowers it, each within what it deducts from
        EXPECT_TRUE(r.said.empty()) << qPrintable(boxes());
        testsupport::dialogs().reset();
    }
}

} // namespace wholechain

namespace wholechain {

// The upper floor's wall, with three openings in it, at a storey height of 0, below the beam
// depth, and "3,500" (counted as 0); the ground floor's columns at a typed 100 and at "3,500":
// no sheet holds a figure below 0, the wall and its openings write nothing, and the tally adds
// nothing below 0 to any sheet's, floor's or kind's concrete, formwork or bars of a diameter.
TEST_F(NoHeightChain, TheTallyAddsNothingBelowZeroFromAStoreyOfNoHeight)
{
    const struct Case {
        int floor;
        const char* height;
    } cases[] = {{2, "0"}, {2, "100"}, {2, "3,500"}, {2, "3500"}, {1, "100"}, {1, "3,500"}};
    const qrt95::JobSettings settings = qrt95::jobSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + " at " + c.height);
        freshJob(settings);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(qrt95::DoorFile_Write(2, {walltest::door("AW", "1", 2300, 5000), walltest::door("AW", "1", 4300, 5000),
                                              walltest::door("AW", "1", 6300, 5000)}, qrt95::MayRewrite::Yes));
        QString key1, key2, upper1, upper2;
        qrt95::WallName_SortKeys(1, 150, QString(), key1, key2);
        qrt95::WallName_SortKeys(2, 150, QString(), upper1, upper2);
        std::vector<qrt95::DoorMark> marks{framejob::openingMarkAW1(key2)};
        if (upper2 != key2)
            marks.push_back(framejob::openingMarkAW1(upper2));
        ASSERT_TRUE(qrt95::DoorList_Write(marks, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
        setHeight(c.floor, QString::fromLatin1(c.height));
        const Run r = runChain(6);
        expectSoundSheets();
        const bool typed = QString::fromLatin1(c.height) == QStringLiteral("3500");
        double openings = 0;
        for (const qrt95::SheetRow& row : workingRows(qrt95::WALL, 2))
            openings += row.C_MeiSyo.contains(QStringLiteral("AW1▲")) ? row.C_ConcVol.toDouble() : 0;
        // the three openings of 1.80 x 2.10 in the wall of 0.150 deduct where it has a height
        EXPECT_NEAR(openings, c.floor == 2 && !typed ? 0 : -3 * 1.80 * 2.10 * 0.150, 0.01);
        if (c.floor == 2 && !typed) {
            EXPECT_EQ(concrete(workingRows(qrt95::WALL, 2)).toDouble(), 0);
            ASSERT_TRUE(r.said.count(QStringLiteral("壁計算"))) << qPrintable(boxes());
            EXPECT_TRUE(r.said.at(QStringLiteral("壁計算")).contains(QStringLiteral("2階の壁1（壁・(t=150)） 階高が梁せい以下")))
                << qPrintable(boxes());
        }
        vbui::Forms::show(sheets::frmIFMqrtEdit::kName);
        auto* t = testsupport::chooserClosedTallyShown();
        ASSERT_NE(t, nullptr);
        for (const qrt95::TallySheetEntry& e : t->T.Sht)
            for (size_t d = 0; d < e.ShtNomalM.size(); ++d)
                EXPECT_GE(e.ShtNomalM[d].toDouble(), 0) << e.ShtBuiName.toStdString() << " " << e.ShtKaiNo.toStdString() << " d" << d;
        for (const qrt95::SyukeiCel* cel : {&t->T.ConCel, &t->T.StFrmCel, &t->T.BndFrmCel, &t->T.DplFrmCel, &t->T.TeknKgCel})
            for (size_t f = 0; f < cel->size(); ++f)
                for (size_t k = 0; k < (*cel)[f].size(); ++k)
                    EXPECT_GE((*cel)[f][k].toDouble(), 0) << "floor " << f << " kind " << k;
        t->Unload();
        testsupport::dialogs().reset();
    }
}

} // namespace wholechain

namespace wholechain {

// The opening of a wall the storey leaves no height writes nothing, so none of its mark's values
// is counted: a diameter in a form no entry writes is named where the wall has a height and by no
// run where it has none.
TEST_F(NoHeightChain, AnOpeningOfAWallOfNoHeightHasNoValueOfItsMarkNamed)
{
    const qrt95::JobSettings settings = qrt95::jobSettings();
    for (const char* height : {"3500", "100", "0"}) {
        SCOPED_TRACE(height);
        freshJob(settings);
        ASSERT_FALSE(HasFatalFailure());
        // the opening moved from floor 1's wall to floor 2's (whose walls take the same mark)
        ASSERT_TRUE(qrt95::DoorFile_Write(1, {}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::DoorFile_Write(2, {walltest::door("AW", "1", 4300, 5000)}, qrt95::MayRewrite::Yes));
        QString key1, key2;
        qrt95::WallName_SortKeys(2, 150, QString(), key1, key2);
        qrt95::DoorMark mark = framejob::openingMarkAW1(key2);
        mark.LVhon = QStringLiteral("2");
        mark.LVkei = QStringLiteral("1e3");
        ASSERT_TRUE(qrt95::DoorList_Write({mark}, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
        setHeight(2, QString::fromLatin1(height));
        const Run r = runChain(6);
        const bool typed = QString::fromLatin1(height) == QStringLiteral("3500");
        const auto wall = r.said.find(QStringLiteral("壁計算"));
        ASSERT_NE(wall, r.said.end()) << qPrintable(boxes());
        int named = 0;
        for (const auto& [title, lines] : r.said)
            for (const QString& line : lines)
                named += line.contains(QStringLiteral("Doorlist.d8e")) && line.endsWith(QStringLiteral(" 1e3")) ? 1 : 0;
        EXPECT_EQ(named, typed ? 1 : 0) << wall->second.join(QLatin1Char('\n')).toStdString();
        testsupport::dialogs().reset();
    }
}

} // namespace wholechain

namespace wholechain {

// Floor 2's G1 (a span of 6.00, 300 by 600) and the ground beam FG1 (6.00 long, 1500 deep), with
// haunches wider than the beam at both ends of lengths that meet in the middle, that together or
// alone are longer than the span, and with ends as wide and deep as the beam: haunches that leave
// the middle no length write no row of the beam, concrete or bars, and its run names it once
// (the slab and wall runs then name the deductions their joints would take from it); where they
// meet, the middle writes 0 and the haunches the span; ends that fit no haunch shape write no
// concrete, which is named, and keep the bars. No sheet holds a figure of the wrong sign.
TEST_F(NoHeightChain, HaunchesLongerThanTheSpanWriteNoRowOfTheBeamAndAreNamed)
{
    const struct Case {
        int floor;           // G1 on 2, FG1 on 1
        const char* left;
        const char* right;
        bool wider;          // the haunch ends wider than the beam, else as wide
        double concrete;     // the beam's, m3
        bool bars;           // the beam writes its bar rows (FG1 has no bars)
        const char* named;   // the line its run names it by, nullptr none
    } cases[] = {
        {2, "3000", "3000", true, 1.26, true, nullptr},
        {2, "3500", "3500", true, 0, false, "2階の梁<G1> ハンチ長さの計がスパンを超える"},
        {2, "6500", "0", true, 0, false, "2階の梁<G1> ハンチ長さの計がスパンを超える"},
        {2, "1000", "1000", false, 0, true, "2階の梁<G1>のｺﾝｸﾘｰﾄ･型枠 ハンチ端部の断面から形を決められない"},
        {1, "3000", "3000", true, 4.52, false, nullptr},
        {1, "3500", "3500", true, 0, false, "1階の地中梁<FG1> ハンチ長さの計がスパンを超える"},
        {1, "6500", "0", true, 0, false, "1階の地中梁<FG1> ハンチ長さの計がスパンを超える"},
        {1, "1000", "1000", false, 0, false, "1階の地中梁<FG1>のｺﾝｸﾘｰﾄ･型枠 ハンチ端部の断面から形を決められない"},
    };
    const qrt95::JobSettings settings = qrt95::jobSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + ": " + c.left + " / " + c.right + (c.wider ? " wider" : " as wide"));
        freshJob(settings);
        ASSERT_FALSE(HasFatalFailure());
        const QString width = QString::number(qrt95::BeamFile_Read(c.floor).at(0).BemHaba + (c.wider ? 100 : 0));
        auto marks = qrt95::BemList_Read(c.floor).marks;
        for (qrt95::BeamMarkRecord& m : marks) {
            m.Lhanti = QString::fromLatin1(c.left);
            m.Rhanti = QString::fromLatin1(c.right);
            m.Lwide = m.Rwide = width;
            m.Lheigt = m.Rheigt = m.Mheigt;
        }
        ASSERT_TRUE(qrt95::BemList_Write(c.floor, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
        const Run r = runChain(c.named ? 3 : 0);
        expectSoundSheets();
        double concrete = 0;
        bool bars = false;
        for (const qrt95::SheetRow& row : workingRows(c.floor == 2 ? qrt95::BEAM : qrt95::KBEM, c.floor == 2 ? 1 : 0)) {
            if (row.C_MeiSyo.contains(QStringLiteral("(中央)")) || row.C_MeiSyo.contains(QStringLiteral("ﾊﾝﾁ)")))
                concrete += row.C_ConcVol.toDouble();
            bars = bars || row.T_ZenNaga.toDouble() > 0;
        }
        EXPECT_NEAR(concrete, c.concrete, 0.005);
        EXPECT_EQ(bars, c.bars);
        // the beam named once; the other lines name the deductions from its concrete
        int named = 0;
        for (const auto& [title, lines] : r.said) {
            EXPECT_EQ(lines.value(0), kLeftOutHead) << title.toStdString();
            for (const QString& l : lines.mid(1))
                if (c.named && l == QString::fromUtf8(c.named))
                    ++named;
                else
                    EXPECT_TRUE(l.endsWith(QStringLiteral(" 差引が数量を超える"))) << title.toStdString() << ": " << l.toStdString();
        }
        EXPECT_EQ(named, c.named ? 1 : 0) << qPrintable(boxes());
        EXPECT_EQ(r.said.empty(), !c.named) << qPrintable(boxes());
        testsupport::dialogs().reset();
    }
}

} // namespace wholechain

namespace wholechain {

// Floor 2's G1 with haunches of 1000 at both ends and an end width below 0, at an end the
// haunch's shape takes or at one it does not (its stirrups there still would): the beam writes no
// row and its run names that width once; no sheet holds a figure of the wrong sign.
TEST_F(NoHeightChain, AHaunchEndBelowZeroLeavesTheBeamOutWhicheverShapeItsEndsFit)
{
    const struct Case {
        const char* what;
        const char* leftWide;   // "" as the beam's width
        const char* rightWide;
        int leftDeeper;         // mm deeper than the centre at the start
        const char* named;
    } cases[] = {
        {"no shape", "-2000", "-2000", 0, "2階の梁<G1> 左梁巾が0未満"},
        {"a start haunch", "", "-2000", 300, "2階の梁<G1> 右梁巾が0未満"},
    };
    const qrt95::JobSettings settings = qrt95::jobSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshJob(settings);
        ASSERT_FALSE(HasFatalFailure());
        const QString width = QString::number(qrt95::BeamFile_Read(2).at(0).BemHaba);
        auto marks = qrt95::BemList_Read(2).marks;
        for (qrt95::BeamMarkRecord& m : marks) {
            m.Lhanti = m.Rhanti = QStringLiteral("1000");
            m.Lwide = *c.leftWide ? QString::fromLatin1(c.leftWide) : width;
            m.Rwide = *c.rightWide ? QString::fromLatin1(c.rightWide) : width;
            m.Lheigt = QString::number(m.Mheigt.toInt() + c.leftDeeper);
            m.Rheigt = m.Mheigt;
            m.LstrpType = m.MstrpType = m.RstrpType = QStringLiteral("2");
            m.LstrpKei = m.MstrpKei = m.RstrpKei = QStringLiteral("10");
            m.LstrpKan = m.MstrpKan = m.RstrpKan = QStringLiteral("200");
        }
        ASSERT_TRUE(qrt95::BemList_Write(2, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
        const Run r = runChain(3);
        expectSoundSheets();
        bool rows = false;
        for (const qrt95::SheetRow& row : workingRows(qrt95::BEAM, 1))
            rows = rows || row.C_MeiSyo.contains(QStringLiteral("(G1)")) || row.T_MeiSyo.contains(QStringLiteral("(G1)"));
        EXPECT_FALSE(rows);
        int named = 0;
        for (const auto& [title, lines] : r.said)
            for (const QString& l : lines.mid(1))
                if (l == QString::fromUtf8(c.named))
                    ++named;
                else
                    EXPECT_TRUE(l.endsWith(QStringLiteral(" 差引が数量を超える"))) << title.toStdString() << ": " << l.toStdString();
        EXPECT_EQ(named, 1) << qPrintable(boxes());
        testsupport::dialogs().reset();
    }
}

} // namespace wholechain
