// The whole chain on a job whose settings or lists hold a value in a form no entry writes (an
// exponent "1e3" or "3D3", twenty digits): each calculation that reads it counts it as 0 and the
// run names it (floor, list and mark, field) where it ends; the files the chain writes are those of
// the same job with that value 0, so the value reaches no quantity as another number; and no sheet
// row carries bars of diameter 0.
#include "whole_chain_job.h"

#include "calc/family/calc_zeroed.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slit_file.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include <QRegularExpression>

namespace wholechain {

namespace {

// The message a run ends with that names the values it counted as 0.
const QString kZeroedHead = QStringLiteral("入力できない値を 0 として計算しました。");

void setStoreyHeight(int floor, const QString& value)
{
    qrt95::jobSettings().KaiHeight(floor) = value;
    qrt95::VuvSyoki_Write(qrt95::jobSettings(), true, true);
}

// An option item of the settings as stored, the options as it selects them.
void setOption(QString qrt95::JobSettings::*field, const QString& value)
{
    qrt95::JobSettings& s = qrt95::jobSettings();
    s.*field = value;
    qrt95::VuvSyoki_Write(s, qrt95::Settings_LeanConcrete100(s), qrt95::Settings_ColumnTopHookAlways(s));
}

template <class Rec, class Read, class Write>
void setListValue(Read read, Write write, const QString& mark, QString Rec::*nameOf, QString Rec::*field, const QString& value)
{
    auto marks = read().marks;
    bool found = false;
    for (Rec& m : marks)
        if (m.*nameOf == mark) {
            m.*field = value;
            found = true;
        }
    ASSERT_TRUE(found) << mark.toStdString();
    ASSERT_TRUE(write(marks));
}

void setSlabSubBase(const char* mark, const QString& value)
{
    setListValue<qrt95::SlbListRec>([] { return qrt95::SlbList_Read(); },
                                    [](const std::vector<qrt95::SlbListRec>& m) { return qrt95::SlbListFile_Write(m, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok(); },
                                    QString::fromLatin1(mark), &qrt95::SlbListRec::SlbName, &qrt95::SlbListRec::SlbSubBase, value);
}

void setBeamValue(int floor, const char* mark, QString qrt95::BeamMarkRecord::*field, const QString& value)
{
    setListValue<qrt95::BeamMarkRecord>([floor] { return qrt95::BemList_Read(floor); },
                                        [floor](std::vector<qrt95::BeamMarkRecord>& m) { return qrt95::BemList_Write(floor, m, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok(); },
                                        QString::fromLatin1(mark), &qrt95::BeamMarkRecord::MarkName, field, value);
}

} // namespace

class DamagedValuesChain : public WholeChain {
protected:
    // The chain run from the board's start; the written files (the input `changed` left out) and
    // what the run said.
    struct Run {
        std::map<QString, QByteArray> files;
        std::vector<std::pair<QString, QString>> named;   // the messages naming values counted as 0: title, text
        QString last;   // the last message shown: that of the calculation that stopped, if one did
    };
    static Run runChain(const QString& changed, const QVector<int16_t>& ran)
    {
        vbui::Forms::reset();
        vbui::Forms::registerFactory(qrt95::kStartWindowName, [] { return new vbui::Form(qrt95::kStartWindowName); });
        const size_t before = testsupport::dialogs().records().size();
        Run r;
        if (!runFrom(18, 0)) {
            ADD_FAILURE() << "no start panel";
            return r;
        }
        EXPECT_EQ(qrt95::runState().CalcReport.ran, ran) << qPrintable(boxes());
        const auto& records = testsupport::dialogs().records();
        for (size_t i = before; i < records.size(); ++i)
            if (records[i].text.startsWith(kZeroedHead))
                r.named.emplace_back(records[i].title, records[i].text);
        if (records.size() > before)
            r.last = records.back().text;
        r.files = folderBytes();
        r.files.erase(changed);
        return r;
    }
    // A beam's six main-bar diameters and counts set to each case's, the beam list window
    // opened on its floor and the chain run: the window names them as the chain takes them
    // (that the beam calculation stops at the mark only where the chain stops there, each main
    // bar value a run names as counted as 0 among those it names so, and the case's count line),
    // and floor 1's list, left with no edit, is as it was.
    struct MainBarCase {
        int floor;
        const char* mark;
        const char* dia;
        const char* count;
        const char* countNamed;   // a line the list names the count by, "" none
        // the main-bar lines the runs name as counted as 0, "" none; nullptr: not looked at
        const char* runNamed = nullptr;
    };
    static void expectTheBeamListNamesMainBarsAsTheChainTakesThem(std::initializer_list<MainBarCase> cases)
    {
        const qrt95::JobSettings settings = qrt95::jobSettings();
        using Beam = qrt95::BeamMarkRecord;
        for (const MainBarCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.floor) + " " + c.mark + " " + c.dia + " / " + c.count);
            qrt95::jobSettings() = settings;
            writeJob();
            ASSERT_FALSE(HasFatalFailure());
            if (c.floor == 1) {
                // floor 1's list in the window's own form, as the window leaves it
                testsupport::dialogs().reset();
                for (int k = 0; k < 3; ++k)
                    testsupport::dialogs().answer(vbui::vbOK);
                auto* first = listkeys::open<lists::FrmBEMlist>();
                ASSERT_NE(first, nullptr);
                first->mnuToJyokai->click();
                vbui::Forms::reset();
            }
            for (QString Beam::*f : {&Beam::UpLkei, &Beam::UpMkei, &Beam::UpRkei, &Beam::DnLkei, &Beam::DnMkei, &Beam::DnRkei})
                setBeamValue(c.floor, c.mark, f, QString::fromUtf8(c.dia));
            for (QString Beam::*f : {&Beam::UpLhon, &Beam::UpMhon, &Beam::UpRhon, &Beam::DnLhon, &Beam::DnMhon, &Beam::DnRhon})
                setBeamValue(c.floor, c.mark, f, QString::fromUtf8(c.count));
            const QString list = jobFile(qrt95::BemListFileName(1));
            const QByteArray stored = testsupport::readBytes(list);
            // what the window says when the floor opens
            testsupport::dialogs().reset();
            for (int k = 0; k < 3; ++k)
                testsupport::dialogs().answer(vbui::vbOK);
            auto* w = listkeys::open<lists::FrmBEMlist>();
            ASSERT_NE(w, nullptr);
            if (c.floor == 2)
                w->mnuToJyokai->click();
            ASSERT_EQ(w->floorShown(), c.floor);
            QString told;
            for (const auto& r : testsupport::dialogs().records())
                told += r.text + QLatin1Char('\r');
            if (c.floor == 1) {
                // left with no edit, floor 1's list as it was
                w->mnuToJyokai->click();
                EXPECT_TRUE(testsupport::readBytes(list) == stored) << "the window wrote floor 1's list otherwise";
            }
            // what the chain does
            testsupport::dialogs().reset();
            for (int k = 0; k < 8; ++k)
                testsupport::dialogs().answer(vbui::vbOK);
            vbui::Forms::reset();
            vbui::Forms::registerFactory(qrt95::kStartWindowName, [] { return new vbui::Form(qrt95::kStartWindowName); });
            ASSERT_NE(runFrom(18, 0), nullptr);
            bool beamStops = false;
            QStringList named;   // the beam list's values the runs named as counted as 0, as the list names them
            static const QRegularExpression line(QStringLiteral("^.*梁リスト\\(BEMlist\\d+\\.d8e\\)の符号<([^>]*)>の(.*)$"));
            for (const auto& r : testsupport::dialogs().records()) {
                beamStops = beamStops || (r.title == QStringLiteral("梁計算") && r.text.contains(QStringLiteral("値を読めません")));
                if (!r.text.startsWith(kZeroedHead))
                    continue;
                for (const QString& l : r.text.split(QLatin1Char('\r'))) {
                    if (const QRegularExpressionMatch m = line.match(l); m.hasMatch())
                        named << QLatin1Char('<') + m.captured(1) + QStringLiteral("> ") + m.captured(2);
                }
            }
            testsupport::dialogs().reset();
            EXPECT_EQ(told.contains(QStringLiteral("梁計算はこの符号の梁で止まります。")), beamStops) << told.toStdString();
            for (const QString& n : named)
                EXPECT_TRUE(told.contains(QStringLiteral("\r") + n + QStringLiteral("\r"))) << n.toStdString() << "\n" << told.toStdString();
            if (*c.countNamed) {
                EXPECT_TRUE(told.contains(QString::fromUtf8(c.countNamed))) << told.toStdString();
            }
            if (c.runNamed) {
                named.removeDuplicates();
                EXPECT_EQ(named, *c.runNamed ? QStringList{QString::fromUtf8(c.runNamed)} : QStringList{});
                // the first position's diameter, which a mixed count's pair is read from: the
                // window names it exactly where the runs do
                const QString first = QLatin1Char('<') + QString::fromUtf8(c.mark) + QStringLiteral("> 上左径 ") +
                                      QString::fromUtf8(c.dia);
                EXPECT_EQ(told.contains(QLatin1Char('\r') + first + QLatin1Char('\r')), named.contains(first))
                    << told.toStdString();
            }
        }
    }
    // Each case's bar with each of these diameters writes no row, in each calculation: every file
    // is that of the job whose bar has no diameter, the bar's row written with a diameter is gone,
    // the calculations that read the value name it (but "0"), and no row of any sheet keeps a
    // bar's length or count without a diameter.
    void expectNoBarRow(std::initializer_list<const char*> diameters, bool withBeam,
                        std::initializer_list<const char*> only = {})
    {
        using Beam = qrt95::BeamMarkRecord;
        const auto cftValue = [](int item) {
            return [item](const QString& v) {
                auto marks = qrt95::CftList_Read().marks;
                ASSERT_FALSE(marks.empty());
                marks.front().item(item) = v;
                ASSERT_TRUE(qrt95::CftListFile_Write(marks, qrt95::ListKept<qrt95::CftListRec>::afresh()).ok());
            };
        };
        const auto dksBars = [](const QString& v) {
            auto marks = qrt95::DksList_Read().marks;
            ASSERT_FALSE(marks.empty());
            marks.front().v(qrt95::DKSVhon) = QStringLiteral("4");
            marks.front().v(qrt95::DKSVkei) = v;
            ASSERT_TRUE(qrt95::DksListFile_Write(marks, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
        };
        struct Case {
            const char* what;
            QString changed;
            std::function<void(const QString& value)> set;
            Sheet sheet;   // where its bar row stands
            int named;     // the calculations that read it and name a damaged one
        };
        std::vector<Case> cases = {
            {"column main bars", "CLMlist01.d8e", [](const QString& v) { writeList(1, {{"C1", "12", v}}); }, {qrt95::COLM, 1}, 2},
            {"wall vertical bars", "Walllist.d8e",
             [](const QString& v) {
                 setListValue<qrt95::WallListRecord>([] { return qrt95::WallList_Read(); },
                                                     [](const std::vector<qrt95::WallListRecord>& m) { return qrt95::WallList_Write(m, qrt95::ListKept<qrt95::WallListRecord>::afresh()).ok(); },
                                                     qrt95::WallList_Read().marks.front().Key, &qrt95::WallListRecord::Key,
                                                     &qrt95::WallListRecord::VKei, v);
             },
             {qrt95::WALL, 1}, 2},
            {"stair step bars", "KDNlist.d8e",
             [](const QString& v) {
                 setListValue<qrt95::KdnListRec>([] { return qrt95::KdnList_Read(); },
                                                 [](const std::vector<qrt95::KdnListRec>& m) { return qrt95::KdnList_Write(m, qrt95::ListKept<qrt95::KdnListRec>::afresh()).ok(); },
                                                 QStringLiteral("K1"), &qrt95::KdnListRec::KdnName, &qrt95::KdnListRec::KdnDanKei, v);
             },
             {qrt95::STEP, 2}, 1},
            {"stair under-step bars", "KDNlist.d8e",
             [](const QString& v) {
                 setListValue<qrt95::KdnListRec>([] { return qrt95::KdnList_Read(); },
                                                 [](const std::vector<qrt95::KdnListRec>& m) { return qrt95::KdnList_Write(m, qrt95::ListKept<qrt95::KdnListRec>::afresh()).ok(); },
                                                 QStringLiteral("K1"), &qrt95::KdnListRec::KdnName, &qrt95::KdnListRec::KdnDanDneKei, v);
             },
             {qrt95::STEP, 2}, 1},
            {"stair zigzag bars", "KDNlist.d8e",
             [](const QString& v) {
                 setListValue<qrt95::KdnListRec>([] { return qrt95::KdnList_Read(); },
                                                 [](const std::vector<qrt95::KdnListRec>& m) { return qrt95::KdnList_Write(m, qrt95::ListKept<qrt95::KdnListRec>::afresh()).ok(); },
                                                 QStringLiteral("K1"), &qrt95::KdnListRec::KdnName, &qrt95::KdnListRec::KdnInaZumaKei, v);
             },
             {qrt95::STEP, 2}, 1},
            {"isolated footing vertical bars", "DKSlist.d8e", dksBars, {qrt95::KISO, 0}, 1},
            {"column hoops", "CLMlist01.d8e", [](const QString& v) { writeList(1, {{"C1", "12", "22", v}}); }, {qrt95::COLM, 1}, 2},
            {"beam web bars", "BEMlist02.d8e",
             [](const QString& v) {
                 setBeamValue(2, "G1", &Beam::BodyHon, QStringLiteral("2"));
                 setBeamValue(2, "G1", &Beam::BodyKei, v);
             },
             // the wall calculation reads the list for the beams' depths, not their web bars
             {qrt95::BEAM, 1}, 1},
            {"opening bars", "Doorlist.d8e",
             [](const QString& v) {
                 auto marks = qrt95::DoorList_Read().marks;
                 ASSERT_FALSE(marks.empty());
                 marks.front().LVhon = QStringLiteral("2");
                 marks.front().LVkei = v;
                 ASSERT_TRUE(qrt95::DoorList_Write(marks, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
             },
             {qrt95::WALL, 1}, 1},
            {"strip footing short-side bars", "CFTlist.d8e", cftValue(qrt95::CFTtankei), {qrt95::KISO, 0}, 1},
        };
        if (withBeam)   // (a beam's main bars take "D" as the join of two diameters)
            cases.insert(cases.begin() + 2, {"beam top bars", "BEMlist02.d8e",
                                             [](const QString& v) {
                                                 for (QString Beam::*f : {&Beam::UpLkei, &Beam::UpMkei, &Beam::UpRkei})
                                                     setBeamValue(2, "G1", f, v);
                                             },
                                             {qrt95::BEAM, 1}, 1});
        // the rows of the bar where it has a diameter of its own, D25, which no other bar of the job has
        const auto barRows = [](const Sheet& s) {
            int n = 0;
            for (const qrt95::SheetRow& r : workingRows(s.kind, s.nn))
                n += r.T_Kei == 25 ? 1 : 0;
            return n;
        };
        const qrt95::JobSettings settings = qrt95::jobSettings();
        for (const Case& c : cases) {
            if (only.size() > 0 && std::none_of(only.begin(), only.end(), [&c](const char* w) { return std::strcmp(w, c.what) == 0; }))
                continue;
            SCOPED_TRACE(c.what);
            const auto run = [&](const QString& dia, int* rows) {
                qrt95::jobSettings() = settings;
                writeJob();
                c.set(dia);
                const Run r = runChain(c.changed, {19, 20, 21, 22, 23, 24});
                *rows = barRows(c.sheet);
                return r;
            };
            int withBar = 0, none = 0;
            run(QStringLiteral("25"), &withBar);
            const Run noDiameter = run(QString(), &none);
            EXPECT_GT(withBar, 0);
            EXPECT_EQ(none, 0);
            for (const char* dia : diameters) {
                SCOPED_TRACE(dia);
                int rows = 0;
                const bool named = QString::fromUtf8(dia) != QStringLiteral("0");
                if (named)
                    for (int k = 0; k < c.named; ++k)
                        testsupport::dialogs().answer(vbui::vbOK);
                const Run damaged = run(QString::fromUtf8(dia), &rows);
                EXPECT_EQ(testsupport::dialogs().pending(), 0);
                EXPECT_EQ(int(damaged.named.size()), named ? c.named : 0);
                EXPECT_EQ(rows, none);
                EXPECT_EQ(damaged.files.size(), noDiameter.files.size());
                for (const auto& [name, bytes] : damaged.files) {
                    const auto it = noDiameter.files.find(name);
                    ASSERT_NE(it, noDiameter.files.end()) << name.toStdString();
                    if (bytes != it->second) {
                        ADD_FAILURE() << name.toStdString() << " differs from the file of no diameter";
                        testsupport::writeBytes(QStringLiteral("/tmp/nd_damaged_") + name, bytes);
                        testsupport::writeBytes(QStringLiteral("/tmp/nd_none_") + name, it->second);
                    }
                }
                for (const Sheet& s : kSheets)
                    for (const qrt95::SheetRow& r : workingRows(s.kind, s.nn))
                        EXPECT_FALSE(r.T_Kei == 0 && (!r.T_NagaSiki.isEmpty() || !r.T_HonSiki.isEmpty()))
                            << qrt95::BuiKind_Key(s.kind).toStdString() << s.nn << " " << r.T_MeiSyo.toStdString();
            }
        }
    }
};

// One job, each damaged value in turn: the first, a middle and the last floor's storey height, a
// level, a column, beam, slab, wall and stair list field.
TEST_F(DamagedValuesChain, AValueNoEntryWritesIsNamedWhereTheRunEndsAndCountsAsZeroEverywhere)
{
    static const QVector<int16_t> kEveryCalculation{19, 20, 21, 22, 23, 24};
    using Beam = qrt95::BeamMarkRecord;
    const struct Case {
        const char* what;
        QString changed;   // the input file it stands in
        std::function<void(const QString& value)> set;
        QString damaged;
        QString zero;      // the value it counts as
        QString named;     // the line of the message that names it
        QStringList by;    // the calculations whose readings count it (as 0), which name it, and
                           // no other (one that holds the list but reads no such value, none)
        QVector<int16_t> ran = kEveryCalculation;   // the calculations the chain completes, the next one stopping
        // the end messages that name only parts left out (a storey of no height), with the value 0
        // and with the damaged value
        int leftOutOfZero = 0, leftOutOfDamaged = 0;
    } cases[] = {
        {"storey height, 20 digits, floor 2", "VuvSyoki.d8e", [](const QString& v) { setStoreyHeight(2, v); },
         "99999999999999999999", "0", "2階の初期設定(VuvSyoki.d8e)の階高 99999999999999999999", {"柱計算", "壁計算"},
         kEveryCalculation, 3, 1},
        {"storey height 3D3, floor 2", "VuvSyoki.d8e", [](const QString& v) { setStoreyHeight(2, v); }, "3D3", "0",
         "2階の初期設定(VuvSyoki.d8e)の階高 3D3", {"柱計算", "壁計算"}, kEveryCalculation, 3, 1},
        {"storey height 1D999, floor 1", "VuvSyoki.d8e", [](const QString& v) { setStoreyHeight(1, v); }, "1D999", "0",
         "1階の初期設定(VuvSyoki.d8e)の階高 1D999", {"柱計算", "壁計算"}, kEveryCalculation, 3, 1},
        {"storey height 1e4, the top floor", "VuvSyoki.d8e", [](const QString& v) { setStoreyHeight(3, v); }, "1e4", "0",
         "3階の初期設定(VuvSyoki.d8e)の階高 1e4", {"柱計算"}, kEveryCalculation, 1, 0},
        {"CL-GL of floor 1", "VuvSyoki.d8e",
         [](const QString& v) {
             qrt95::jobSettings().KisoSyoki(1) = v;
             qrt95::VuvSyoki_Write(qrt95::jobSettings(), true, true);
         },
         "1e2", "0", "初期設定(VuvSyoki.d8e)のCL-GL(1) 1e2", {"基礎計算", "壁計算"}},
        // the column-top hook: always made for an item that reads as 0, as the settings window shows it
        {"column-top hook", "VuvSyoki.d8e", [](const QString& v) { setOption(&qrt95::JobSettings::ClmTopHook, v); },
         "1e+15", "0", "初期設定(VuvSyoki.d8e)の柱筋頂上のフック 1e+15", {"柱計算"}},
        {"column-top hook, no number", "VuvSyoki.d8e", [](const QString& v) { setOption(&qrt95::JobSettings::ClmTopHook, v); },
         "x", "0", "初期設定(VuvSyoki.d8e)の柱筋頂上のフック x", {"柱計算"}},
        {"column main-bar diameter, floor 1", "CLMlist01.d8e",
         [](const QString& v) { writeList(1, {{"C1", "12", v}}); }, "1e999", "0",
         "1階の柱リスト(CLMlist01.d8e)の符号<C1>の主筋径 1e999", {"基礎計算", "柱計算"}},
        {"column main-bar count, floor 2", "CLMlist02.d8e",
         [](const QString& v) { writeList(2, {{"C1", v, "22"}}); }, "3D1", "0",
         "2階の柱リスト(CLMlist02.d8e)の符号<C1>の主筋本数 3D1", {"柱計算"}},
        {"beam depth 1D400, floor 2", "BEMlist02.d8e", [](const QString& v) { setBeamValue(2, "G1", &Beam::Mheigt, v); },
         "1D400", "0", "2階の梁リスト(BEMlist02.d8e)の符号<G1>の中梁高 1D400", {"柱計算"},
         // a beam of no depth stops the beam calculation, as one of depth 0 does
         {19, 20}},
        {"beam top diameter, the top floor", "BEMlist03.d8e",
         [](const QString& v) { setBeamValue(3, "G1", &Beam::UpLkei, v); }, "1e3", "0",
         "3階の梁リスト(BEMlist03.d8e)の符号<G1>の上左径 1e3", {"梁計算"}},
        {"beam top main-bar count, floor 2", "BEMlist02.d8e",
         [](const QString& v) { setBeamValue(2, "G1", &Beam::UpMhon, v); }, "1e3", "0",
         "2階の梁リスト(BEMlist02.d8e)の符号<G1>の上中本 1e3", {"梁計算"}},
        {"ground beam top, floor 1", "BEMlist01.d8e",
         [](const QString& v) { setBeamValue(1, "FG1", &Beam::GLCL, v); }, "1e3", "0",
         "1階の梁リスト(BEMlist01.d8e)の符号<FG1>の地中梁天端位置 1e3", {"基礎計算", "壁計算"}},
        {"ground beam blinding, floor 1", "BEMlist01.d8e",
         [](const QString& v) { setBeamValue(1, "FG1", &Beam::StCon, v); }, "5e1", "0",
         "1階の梁リスト(BEMlist01.d8e)の符号<FG1>の捨ｺﾝ 5e1", {"基礎計算"}},
        {"slab thickness", "SLBlist.d8e",
         [](const QString& v) {
             setListValue<qrt95::SlbListRec>([] { return qrt95::SlbList_Read(); },
                                             [](const std::vector<qrt95::SlbListRec>& m) { return qrt95::SlbListFile_Write(m, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok(); },
                                             QStringLiteral("S1"), &qrt95::SlbListRec::SlbName, &qrt95::SlbListRec::SlbAtu, v);
         },
         // the beam calculation takes a slab's thickness only for a void-slab step beam, which
         // this job has none of, nor do the foundation and wall calculations count this one
         "1.5e2", "0", "床版リスト(SLBlist.d8e)の符号<S1>のｽﾗﾌﾞ厚さ 1.5e2", {"スラブ計算"}},
        {"ground slab sub-base, the older layout", "SLBlist.d8e",
         [](const QString& v) { setSlabSubBase("DS1", v); },
         "1e3", "0", "床版リスト(SLBlist.d8e)の符号<DS1>の下地 1e3", {"スラブ計算"}},
        // the mat's, the older layout and a layer of the newer one: read by the mat alone
        {"mat sub-base, the older layout", "SLBlist.d8e",
         [](const QString& v) { setSlabSubBase("B1", v); },
         "1e3", "0", "床版リスト(SLBlist.d8e)の符号<B1>の下地 1e3", {"基礎計算"}},
        {"mat sub-base, a layer", "SLBlist.d8e",
         [](const QString& v) { setSlabSubBase("B1", v); },
         "Sc50f1e3p0s0", "Sc50f0p0s0", "床版リスト(SLBlist.d8e)の符号<B1>の下地 Sc50f1e3p0s0", {"基礎計算"}},
        // without "Sc" the parts named by their letters: the first "s" begins the sand bed
        {"mat sub-base, parts by their letters", "SLBlist.d8e", [](const QString& v) { setSlabSubBase("B1", v); },
         "keis41E+3080f3yyyy0p1s40", "f3p1s0", "床版リスト(SLBlist.d8e)の符号<B1>の下地 keis41E+3080f3yyyy0p1s40",
         {"基礎計算"}},
        {"ground slab sub-base, parts by their letters", "SLBlist.d8e", [](const QString& v) { setSlabSubBase("DS1", v); },
         "keis41E+3080f3yyyy0p1s40", "f3p1s0", "床版リスト(SLBlist.d8e)の符号<DS1>の下地 keis41E+3080f3yyyy0p1s40",
         {"スラブ計算"}},
        {"stair step bars", "KDNlist.d8e",
         [](const QString& v) {
             setListValue<qrt95::KdnListRec>([] { return qrt95::KdnList_Read(); },
                                             [](const std::vector<qrt95::KdnListRec>& m) { return qrt95::KdnList_Write(m, qrt95::ListKept<qrt95::KdnListRec>::afresh()).ok(); },
                                             QStringLiteral("K1"), &qrt95::KdnListRec::KdnName, &qrt95::KdnListRec::KdnDanHon, v);
         },
         "&H3", "0", "階段リスト(KDNlist.d8e)の符号<K1>の段筋本数 &H3", {"階段計算"}},
    };
    const qrt95::JobSettings settings = qrt95::jobSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qrt95::jobSettings() = settings;
        writeJob();
        ASSERT_FALSE(HasFatalFailure());
        c.set(c.zero);
        ASSERT_FALSE(HasFatalFailure());
        const bool stops = c.ran != kEveryCalculation;
        if (stops)
            testsupport::dialogs().answer(vbui::vbOK);
        for (int k = 0; k < c.leftOutOfZero; ++k)
            testsupport::dialogs().answer(vbui::vbOK);
        const Run zero = runChain(c.changed, c.ran);
        EXPECT_TRUE(zero.named.empty()) << zero.named.front().second.toStdString();

        qrt95::jobSettings() = settings;
        writeJob();
        c.set(c.damaged);
        ASSERT_FALSE(HasFatalFailure());
        for (qsizetype k = 0; k < c.by.size() + (stops ? 1 : 0) + c.leftOutOfDamaged; ++k)
            testsupport::dialogs().answer(vbui::vbOK);
        const Run damaged = runChain(c.changed, c.ran);
        // named where the run of each calculation that read it ends, under its title
        QStringList by;
        for (const auto& [title, text] : damaged.named) {
            EXPECT_TRUE(text.split(QLatin1Char('\r')).contains(c.named)) << text.toStdString();
            by << title;
        }
        EXPECT_EQ(by, c.by);
        // every file written as with the value 0
        EXPECT_EQ(damaged.files.size(), zero.files.size());
        for (const auto& [name, bytes] : damaged.files) {
            const auto it = zero.files.find(name);
            ASSERT_NE(it, zero.files.end()) << name.toStdString();
            if (bytes != it->second) {
                ADD_FAILURE() << name.toStdString() << " differs from the file of the value 0";
                testsupport::writeBytes(QStringLiteral("/tmp/dv_damaged_") + name, bytes);
                testsupport::writeBytes(QStringLiteral("/tmp/dv_zero_") + name, it->second);
            }
        }
        // no row of a sheet carries bars without a diameter
        for (const Sheet& s : kSheets)
            for (const qrt95::SheetRow& r : workingRows(s.kind, s.nn))
                EXPECT_FALSE(r.T_Kei == 0 && r.T_HonSu.raw() != 0)
                    << qrt95::BuiKind_Key(s.kind).toStdString() << s.nn << " " << r.T_MeiSyo.toStdString() << " "
                    << r.T_NagaSiki.toStdString();
    }
}

// A plan element's value a calculation counts as 0 (a level region's level, a mat's depth, a
// void slab's tube in its name, in a form no entry writes) is named where the run ends by its
// floor, plan and element, once however many elements hold it, by the calculations whose readings
// count it and no other.
TEST_F(DamagedValuesChain, APlanValueCountedAsZeroIsNamedByItsFloorPlanAndElementOnce)
{
    static const QVector<int16_t> kEveryCalculation{19, 20, 21, 22, 23, 24};
    // two level regions of one level on floor 2, one around each column (the wall between them
    // standing in the second), beside the floor's stair
    const auto levels = [](const QString& v) {
        std::vector<qrt95::AreaRec> areas{stairtest::straightStair("K1", 9000, 6000)};
        for (const auto& [x1, x2] : {std::pair{500.0f, 1500.0f}, std::pair{3000.0f, 8100.0f}}) {
            qrt95::AreaRec a;
            a.AreaKind = qrt95::kAreaLevel;
            a.AreaName = v;
            a.AreaHen = kisotest::box(x1, 4500, x2, 5500);
            a.AreaX = (x1 + x2) / 2;
            a.AreaY = 5000;
            areas.push_back(a);
        }
        ASSERT_TRUE(qrt95::AllAreaFile_Write(2, areas, qrt95::MayRewrite::Yes));
    };
    const auto matDepth = [](const QString& v) {
        std::vector<qrt95::BetaKisoRec> mats = qrt95::BetaKisoFile_Read(1);
        ASSERT_EQ(mats.size(), 1u);
        mats.front().BetaDepth = v;
        ASSERT_TRUE(qrt95::BetaKisoFile_Write(1, mats, qrt95::MayRewrite::Yes));
    };
    // the void slab of floor 2 renamed in its plan and the list
    const auto voidSlab = [](const QString& v) {
        const QString before = QStringLiteral("VS1-150@500");
        std::vector<qrt95::SlbListRec> marks = qrt95::SlbList_Read().marks;
        std::vector<qrt95::SlabRec> slabs = qrt95::SlabFile_Read(2);
        for (qrt95::SlbListRec& m : marks)
            if (m.SlbName == before)
                m.SlbName = v;
        for (qrt95::SlabRec& s : slabs)
            if (s.SlabName == before)
                s.SlabName = v;
        ASSERT_TRUE(qrt95::SlbListFile_Write(marks, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
        ASSERT_TRUE(qrt95::SlabFile_Write(2, slabs, qrt95::MayRewrite::Yes));
    };
    // the n-th value of a plan file's first line (a beam's width or coordinate, a wall's thickness), which its
    // reader cannot read at all: kept as 0 and named by each run that takes the element (a wall
    // left no thickness is left out); the slabs beside the beam take no width
    const auto nthValue = [](const QString& file, int n) {
        return [file, n](const QString& v) {
            const QString path = qrt95::JobFilePath(file);
            QByteArray bytes = testsupport::readBytes(path);
            qsizetype a = -1;
            for (int k = 1; k < n; ++k)
                a = bytes.indexOf(',', a + 1);
            const qsizetype b = bytes.indexOf(',', a + 1);
            ASSERT_GT(a, 0);
            ASSERT_GT(b, a);
            bytes.replace(a + 1, b - a - 1, v.toLatin1());
            testsupport::writeBytes(path, bytes);
        };
    };
    // a vertical slit at the start of floor 2's wall (1300, 5000), which its bars end at; the
    // n-th value of its line then holds the value
    const auto slitValue = [nthValue](int n) {
        return [nthValue, n](const QString& v) {
            qrt95::SlitRec s;
            s.SlitX = 1450;
            s.SlitY = 5000;
            s.SlitThick = 150;
            s.SlitKind = 1;
            s.SlitFace1 = {1450, 4925, 0, 1450, 5075};
            s.SlitFace2 = {1475, 4925, 0, 1475, 5075};
            s.SlitName = QStringLiteral("縦t=150)");
            s.SlitSki = QStringLiteral("3.20");
            ASSERT_TRUE(qrt95::SlitFile_WritePath(qrt95::JobFilePath(qrt95::SlitFileName(2)), {s}, qrt95::MayRewrite::Yes));
            nthValue(qrt95::SlitFileName(2), n)(v);
        };
    };
    // the wall run stops at an opening on no wall, naming it and the value it read as 0
    static const QVector<int16_t> kToTheWalls{19, 20, 21, 22};
    const struct Case {
        const char* what;
        std::function<void(const QString& value)> set;
        QString damaged;
        QString named;
        QStringList by;
        QString changed = {};   // the plan file it stands in, where the run with 0 there writes the same files
        QVector<int16_t> ran = kEveryCalculation;   // the calculations the chain completes, the next one stopping
    } cases[] = {
        {"a beam's width its reader cannot read", nthValue(qrt95::BeamFileName(2), 2), "1E+308",
         "2階の梁伏図(Beam02.d8e)の梁<G1>の梁巾 1E+308", {"柱計算", "梁計算", "壁計算"}, qrt95::BeamFileName(2)},
        {"a beam's centre line coordinate too large to hold", nthValue(qrt95::BeamFileName(2), 4), "1E+39",
         "2階の梁伏図(Beam02.d8e)の梁<G1>の中心線 1E+39", {"柱計算", "梁計算", "壁計算"}, qrt95::BeamFileName(2)},
        {"a wall's thickness its reader cannot read", nthValue(qrt95::WallFileName(2), 2), "1E+308",
         "2階の壁伏図(Wall02.d8e)の壁<1番目>の壁厚 1E+308", {"壁計算"}, qrt95::WallFileName(2)},
        {"a wall's thickness past 16 bits", nthValue(qrt95::WallFileName(2), 2), "40000",
         "2階の壁伏図(Wall02.d8e)の壁<1番目>の壁厚 40000", {"壁計算"}, qrt95::WallFileName(2)},
        // a wall of floor 1: read by the foundation run's wall selection and by the wall run (the
        // beam G1 above it ends on columns, so the beam run looks for no wall below)
        {"a wall's side line past a single", nthValue(qrt95::WallFileName(1), 9), "1E+39",
         "1階の壁伏図(Wall01.d8e)の壁<1番目>の側線1 1E+39", {"基礎計算", "壁計算"}, qrt95::WallFileName(1)},
        {"a column's section area past a single", nthValue(qrt95::ClmTogoFileName(1), 7), "1E+308",
         "1階の柱伏図(TogoCLUM01.d8e)の柱<C1>の断面積 1E+308", {"柱計算"}, qrt95::ClmTogoFileName(1)},
        {"a slab's point past a single", nthValue(qrt95::SlabFileName(2), 2), "1E+39",
         "2階の床版伏図(Slab02.d8e)のスラブ<S1>の位置 1E+39", {"スラブ計算"}, qrt95::SlabFileName(2)},
        {"a stair region's point past a single", nthValue(qrt95::AllAreaFileName(2), 2), "1E+39",
         "2階の領域属性(AllArea02.d8e)の領域<1番目>の位置 1E+39", {"階段計算"}, qrt95::AllAreaFileName(2)},
        {"a footing's point past a single", nthValue(qrt95::KisoFileName(1), 2), "1E+39",
         "1階の基礎伏図(Kiso01.d8e)の独立基礎<F1>の位置 1E+39", {"基礎計算"}, qrt95::KisoFileName(1)},
        {"a strip footing's width past 16 bits", nthValue(qrt95::CfKisoFileName(1), 3), "40000",
         "1階の基礎伏図(CFKiso01.d8e)の布基礎<S1>の幅 40000", {"基礎計算"}, qrt95::CfKisoFileName(1)},
        {"a mat's point past a single", nthValue(qrt95::BetaKisoFileName(1), 3), "1E+39",
         "1階の基礎伏図(BetaKiso01.d8e)のべた基礎<B1>の位置 1E+39", {"基礎計算"}, qrt95::BetaKisoFileName(1)},
        {"a slit's point past a single", slitValue(2), "1E+39", "2階の耐震スリット(Slit02.d8e)のスリット<1番目>の位置 1E+39",
         {"壁計算"}, qrt95::SlitFileName(2)},
        {"a slit's point no number holds", slitValue(2), "1e999", "2階の耐震スリット(Slit02.d8e)のスリット<1番目>の位置 1e999",
         {"壁計算"}, qrt95::SlitFileName(2)},
        // a slit's wall thickness and an opening's symbol place, which no calculation reads: named by none
        {"a slit's wall thickness past 16 bits", slitValue(3), "40000", {}, {}, qrt95::SlitFileName(2)},
        {"an opening's symbol place past a single", nthValue(qrt95::DoorFileName(1), 3), "1E+39", {}, {},
         qrt95::DoorFileName(1)},
        // an opening's point kept as 0 puts it on no wall, as 0 there does, and the stop names it
        {"an opening's point past a single", nthValue(qrt95::DoorFileName(1), 2), "1E+39",
         "1階の建具伏図(Door01.d8e)の建具<AW1>の位置 1E+39", {}, qrt95::DoorFileName(1), kToTheWalls},
        {"an opening's point no number holds", nthValue(qrt95::DoorFileName(1), 2), "1e999",
         "1階の建具伏図(Door01.d8e)の建具<AW1>の位置 1e999", {}, qrt95::DoorFileName(1), kToTheWalls},
        {"a level region's level, two regions", levels, "1e3", "2階の領域属性(AllArea02.d8e)の水平領域のレベル 1e3",
         {"柱計算", "壁計算"}},
        {"a mat's depth", matDepth, "GL-1e3", "1階の基礎伏図(BetaKiso01.d8e)のべた基礎<B1>の深さ GL-1e3", {"基礎計算"}},
        {"a void slab's tube diameter in its name", voidSlab, "VS1-1e3@500",
         "2階の床版伏図(Slab02.d8e)のスラブ<VS1-1e3@500>の名前のボイド寸法 1e3@500", {"スラブ計算"}},
    };
    const qrt95::JobSettings settings = qrt95::jobSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qrt95::jobSettings() = settings;
        writeJob();
        c.set(c.damaged);
        ASSERT_FALSE(HasFatalFailure());
        const bool stops = c.ran != kEveryCalculation;
        for (qsizetype k = 0; k < c.by.size() + (stops ? 1 : 0); ++k)
            testsupport::dialogs().answer(vbui::vbOK);
        const Run r = runChain(c.changed, c.ran);
        QStringList by;
        for (const auto& [title, text] : r.named) {
            // the value once, and no other value (before what the run left out, if any)
            const QStringList lines = text.split(QLatin1Char('\r'));
            const qsizetype leftOut = lines.indexOf(QStringLiteral("次の部分は数量を計上しませんでした。"));
            EXPECT_EQ(lines.mid(1, leftOut < 0 ? -1 : leftOut - 1), QStringList{c.named}) << text.toStdString();
            by << title;
        }
        EXPECT_EQ(by, c.by);
        if (stops) {
            // the stop names the value it read as 0, once, after what stopped it
            const QStringList lines = r.last.split(QLatin1Char('\r'));
            EXPECT_EQ(lines.count(c.named), 1) << r.last.toStdString();
            EXPECT_EQ(lines.indexOf(QStringLiteral("入力できない値を 0 として読みました。")), lines.indexOf(c.named) - 1)
                << r.last.toStdString();
        }
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
        testsupport::dialogs().reset();
        if (c.changed.isEmpty())
            continue;
        // kept as 0: every file the chain writes is that of the plan holding 0 there
        qrt95::jobSettings() = settings;
        writeJob();
        c.set(QStringLiteral("0"));
        if (stops)
            testsupport::dialogs().answer(vbui::vbOK);
        const Run zero = runChain(c.changed, c.ran);
        EXPECT_TRUE(zero.named.empty());
        EXPECT_FALSE(zero.last.contains(QStringLiteral("として読みました"))) << zero.last.toStdString();
        EXPECT_EQ(r.files.size(), zero.files.size());
        for (const auto& [name, bytes] : r.files) {
            const auto it = zero.files.find(name);
            ASSERT_NE(it, zero.files.end()) << name.toStdString();
            EXPECT_TRUE(bytes == it->second) << name.toStdString() << " differs from the file of the value 0";
        }
        testsupport::dialogs().reset();
    }
}

// A height or step a plan name gives in an exponent ("H1e3") is 1000 in every calculation, as
// the plan windows read it: every sheet's figures are those of the job whose names give "H1000",
// and no run names it as counted as 0. The beam G1 of floor 2 with a step (which the column and
// wall runs read), the wall of floor 2 with a height (which the wall run and the beam run of the
// floor above read), the columns of floor 1 with a height (which the column run and the column
// bases of the foundation run read).
TEST_F(DamagedValuesChain, APlanNameReadsAsOneNumberInEveryCalculation)
{
    static const QVector<int16_t> kEveryCalculation{19, 20, 21, 22, 23, 24};
    const auto beamStep = [](const QString& height) {
        const QString name = QStringLiteral("G1H") + height;
        std::vector<qrt95::BeamRec> beams = qrt95::BeamFile_Read(2);
        ASSERT_EQ(beams.size(), 1u);
        beams.front().BemName = name;
        ASSERT_TRUE(qrt95::BeamFile_Write(2, beams, qrt95::MayRewrite::Yes));
        setBeamValue(2, "G1", &qrt95::BeamMarkRecord::MarkName, name);
    };
    const auto wallHeight = [](const QString& height) {
        std::vector<qrt95::WallRec> walls = qrt95::WallFile_Read(2);
        ASSERT_EQ(walls.size(), 1u);
        walls.front().WallZokusei = QStringLiteral("150H") + height;
        ASSERT_TRUE(qrt95::WallFile_Write(2, walls, qrt95::MayRewrite::Yes));
        std::vector<qrt95::WallListRecord> marks = qrt95::WallList_Read().marks;
        marks.push_back(walltest::listMark(walls.front(), 2));
        ASSERT_TRUE(qrt95::WallList_Write(marks, qrt95::ListKept<qrt95::WallListRecord>::afresh()).ok());
    };
    // both columns of floor 1 and their list mark, which the column run reads, and the footing mark that names them,
    // under which the foundation run makes their bases
    const auto columnHeight = [](const QString& height) {
        const QString name = QStringLiteral("C1-H") + height;
        writeColumns(1, {{name, 1000, 5000}, {name, 7600, 5000}});
        writeList(1, {{name}});
        std::vector<qrt95::DksListRec> footings = qrt95::DksListFile_Read();
        ASSERT_EQ(footings.size(), 1u);
        footings.front().item(1) = QStringLiteral("01+F1*") + name;
        ASSERT_TRUE(qrt95::DksListFile_Write(footings, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
    };
    // every figure and formula of every sheet, the names left out
    const auto figures = [] {
        QStringList all;
        for (const Sheet& s : kSheets)
            for (const qrt95::SheetRow& r : workingRows(s.kind, s.nn))
                all << QStringList{r.C_ConcSiki, QString::number(r.C_ConcVol.toDouble()), r.C_KataSiki, QString::number(r.C_HeimenKata.toDouble()),
                                   QString::number(r.C_KyokumenKata.toDouble()), QString::number(r.T_Kei), r.T_NagaSiki, r.T_HonSiki,
                                   QString::number(r.T_ZenNaga.toDouble())}
                           .join(QLatin1Char('|'));
        return all;
    };
    // each pair: the plain number and a form of it that the plan windows read alike (a name
    // holds at most ten characters after its "H")
    using Pairs = std::vector<std::pair<const char*, const char*>>;
    const Pairs upward{{"1000", "1e3"}, {"1500", "1.500e3"}};
    Pairs either = upward;
    either.push_back({"-150", "-1.50e2"});
    const struct Case {
        const char* what;
        std::function<void(const QString& height)> set;
        Pairs pairs;
    } cases[] = {{"a beam's step", beamStep, either},
                 {"a wall's height", wallHeight, upward},
                 // a column's height is read from at most the five characters after its "H"
                 {"a column's height", columnHeight, {{"1000", "1e3"}, {"1200", "1200.5e3"}, {"2500", "2500e-1"}}}};
    const qrt95::JobSettings settings = qrt95::jobSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [plain, form] : c.pairs) {
            QStringList typed;
            for (const char* height : {plain, form}) {
                SCOPED_TRACE(height);
                qrt95::jobSettings() = settings;
                writeJob();
                c.set(QString::fromLatin1(height));
                ASSERT_FALSE(HasFatalFailure());
                const Run r = runChain(QString(), kEveryCalculation);
                for (const auto& [title, text] : r.named)
                    ADD_FAILURE() << title.toStdString() << ": " << text.toStdString();
                if (typed.isEmpty())
                    typed = figures();
                else
                    EXPECT_EQ(figures(), typed);
                testsupport::dialogs().reset();
            }
        }
    }
}

// The beam G1 of floors 2 and 3 stands alike under list marks of the same texts, whose rows the
// beam run makes once: each floor's list is named all the same, its stirrups, web bars and top
// bars, each once.
TEST_F(DamagedValuesChain, ABeamWhoseRowsTheRunMadeOnTheFloorBelowNamesItsOwnList)
{
    static const QVector<int16_t> kEveryCalculation{19, 20, 21, 22, 23, 24};
    using Beam = qrt95::BeamMarkRecord;
    writeJob();
    ASSERT_FALSE(HasFatalFailure());
    QStringList expected;
    for (int f : {2, 3}) {
        for (QString Beam::*type : {&Beam::LstrpType, &Beam::MstrpType, &Beam::RstrpType})
            setBeamValue(f, "G1", type, QStringLiteral("2"));
        for (QString Beam::*spacing : {&Beam::LstrpKan, &Beam::MstrpKan, &Beam::RstrpKan})
            setBeamValue(f, "G1", spacing, QStringLiteral("200"));
        setBeamValue(f, "G1", &Beam::MstrpKei, QStringLiteral("1e3"));
        setBeamValue(f, "G1", &Beam::BodyHon, QStringLiteral("2"));
        setBeamValue(f, "G1", &Beam::BodyKei, QStringLiteral("1e2"));
        setBeamValue(f, "G1", &Beam::UpLkei, QStringLiteral("1e4"));
        const QString list = QStringLiteral("%1階の梁リスト(BEMlist%2.d8e)の符号<G1>の").arg(f).arg(f, 2, 10, QLatin1Char('0'));
        // (a mark of one section holds its stirrups at the ends as in the middle)
        expected << list + QStringLiteral("左strp径 1e3") << list + QStringLiteral("中strp径 1e3")
                 << list + QStringLiteral("右strp径 1e3") << list + QStringLiteral("腹径 1e2")
                 << list + QStringLiteral("上左径 1e4");
    }
    testsupport::dialogs().answer(vbui::vbOK);
    const Run r = runChain(QString(), kEveryCalculation);
    QStringList named;
    for (const auto& [title, text] : r.named)
        if (title == QStringLiteral("梁計算"))
            named = text.split(QLatin1Char('\r')).mid(1);
    named.sort();
    expected.sort();
    EXPECT_EQ(named, expected);
    testsupport::dialogs().reset();
}

// A beam mark's top main-bar diameters in a form no entry writes, with counts at those positions
// or none, on floors 2 and 3 alike: the beam run names each once a floor where the beam of the
// mark makes its bar rows (which count each as no diameter, the bars taking the bottom's D22);
// where it is left out (floor 2's, by a haunch length below 0) or the job takes no bars, no figure
// reads them and no run names them (floor 2's haunches of "3,500", read as 3, with ends as wide
// and deep as the centre fit no haunch shape and leave it no concrete, which the run names, its
// bars still taking the mark's diameters, and so named), though the check of the mark's values, which may stop the
// run, reads them; floor 3's beam, whose bars the run splits first, names its own list alone.
TEST_F(DamagedValuesChain, ABeamMainBarDiameterIsNamedWhereTheBeamMakesItsBarRows)
{
    static const QVector<int16_t> kEveryCalculation{19, 20, 21, 22, 23, 24};
    using Beam = qrt95::BeamMarkRecord;
    const QString leftOutLine = QStringLiteral("2階の梁<G1> 左ﾊﾝﾁ長さが0未満");
    const QString noShapeLine = QStringLiteral("2階の梁<G1>のｺﾝｸﾘｰﾄ･型枠 ハンチ端部の断面から形を決められない");
    enum class Beam2 { MakesBars, BarsAlone, LeftOut, NoBars };
    const struct {
        const char* what;
        Beam2 beam;
        // the end messages of the chain: the beam run's, and the slab and wall runs' naming the
        // deductions their joints would take from the beam sheet, which then holds no beam concrete
        int messages;
    } beams[] = {{"makes its bars", Beam2::MakesBars, 1},
                 {"bars alone", Beam2::BarsAlone, 3},
                 {"left out", Beam2::LeftOut, 3},
                 {"no bars", Beam2::NoBars, 0}};
    const qrt95::JobSettings settings = qrt95::jobSettings();
    for (const char* dia : {"=3,500=", "3,500", "1e+15"})
        for (const char* count : {"4", ""})
            for (const auto& b : beams) {
                SCOPED_TRACE(std::string(dia) + " count \"" + count + "\" " + b.what);
                qrt95::jobSettings() = settings;
                writeJob();
                if (b.beam == Beam2::NoBars) {
                    qrt95::jobSettings().TekkinInpSw = QStringLiteral("0");
                    writeSettings();
                }
                for (int f : {2, 3}) {
                    for (QString Beam::*field : {&Beam::UpLkei, &Beam::UpMkei, &Beam::UpRkei})
                        setBeamValue(f, "G1", field, QString::fromLatin1(dia));
                    for (QString Beam::*field : {&Beam::UpLhon, &Beam::UpMhon, &Beam::UpRhon})
                        setBeamValue(f, "G1", field, QString::fromLatin1(count));
                }
                if (b.beam == Beam2::LeftOut)
                    setBeamValue(2, "G1", &Beam::Lhanti, QStringLiteral("-1"));
                if (b.beam == Beam2::BarsAlone)
                    for (QString Beam::*field : {&Beam::Lhanti, &Beam::Rhanti})
                        setBeamValue(2, "G1", field, QStringLiteral("3,500"));
                ASSERT_FALSE(HasFatalFailure());
                for (int k = 0; k < b.messages; ++k)
                    testsupport::dialogs().answer(vbui::vbOK);
                const size_t before = testsupport::dialogs().records().size();
                const Run r = runChain(QString(), kEveryCalculation);
                QStringList said;
                const auto& records = testsupport::dialogs().records();
                for (size_t i = before; i < records.size(); ++i)
                    said += records[i].text.split(QLatin1Char('\r'));
                QStringList by, named;
                for (const auto& [title, text] : r.named) {
                    by << title;
                    const QStringList lines = text.split(QLatin1Char('\r'));
                    const qsizetype leftOut = lines.indexOf(QStringLiteral("次の部分は数量を計上しませんでした。"));
                    named += lines.mid(1, leftOut < 0 ? -1 : leftOut - 1);
                }
                QStringList expected;
                for (int f : {2, 3})
                    if (b.beam == Beam2::MakesBars || b.beam == Beam2::BarsAlone || (f == 3 && b.beam == Beam2::LeftOut))
                        for (const char* field : {"上左径", "上中径", "上右径"})
                            expected << QStringLiteral("%1階の梁リスト(BEMlist%2.d8e)の符号<G1>の").arg(f).arg(f, 2, 10, QLatin1Char('0')) +
                                            QString::fromUtf8(field) + QLatin1Char(' ') + QString::fromLatin1(dia);
                EXPECT_EQ(by, expected.isEmpty() ? QStringList{} : QStringList{QStringLiteral("梁計算")});
                EXPECT_EQ(named, expected);
                EXPECT_EQ(said.contains(leftOutLine), b.beam == Beam2::LeftOut) << said.join(u'|').toStdString();
                EXPECT_EQ(said.contains(noShapeLine), b.beam == Beam2::BarsAlone) << said.join(u'|').toStdString();
                EXPECT_EQ(testsupport::dialogs().pending(), 0);
                testsupport::dialogs().reset();
            }
}

// A beam mark's bars take its first diameter that gives a bar, by position: one behind it (the top
// middle behind the top left's D22) changes no figure, whatever it holds, and a form no entry
// writes there is named by no run.
TEST_F(DamagedValuesChain, AMainBarDiameterBehindTheOneTheBarsTakeIsNamedByNoRun)
{
    static const QVector<int16_t> kEveryCalculation{19, 20, 21, 22, 23, 24};
    const auto run = [](const char* middle) {
        writeJob();
        setBeamValue(2, "G1", &qrt95::BeamMarkRecord::UpMkei, QString::fromLatin1(middle));
        return runChain(QStringLiteral("BEMlist02.d8e"), kEveryCalculation);
    };
    const Run other = run("25");
    for (const char* middle : {"=3,500=", "3,500", "1e+15"}) {
        SCOPED_TRACE(middle);
        const Run r = run(middle);
        for (const auto& [title, text] : r.named)
            ADD_FAILURE() << title.toStdString() << ": " << text.toStdString();
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
        testsupport::dialogs().reset();
        EXPECT_EQ(r.files.size(), other.files.size());
        for (const auto& [name, bytes] : r.files) {
            const auto it = other.files.find(name);
            ASSERT_NE(it, other.files.end()) << name.toStdString();
            EXPECT_TRUE(bytes == it->second) << name.toStdString() << " differs from the file of D25 there";
        }
    }
}

// A damaged value of a list mark that no element takes is read by no calculation: the chain
// completes, and no run names it (each list holds such a mark: a column, a beam, a slab, a stair
// and a footing mark of the job's marks renamed), and so is a plan value where no element stands.
TEST_F(DamagedValuesChain, AValueOfAMarkNoElementTakesIsNamedByNoRun)
{
    static const QVector<int16_t> kEveryCalculation{19, 20, 21, 22, 23, 24};
    writeJob();
    ASSERT_FALSE(HasFatalFailure());
    const auto withUnused = [](auto marks, auto setUnused) {
        auto m = marks.front();
        setUnused(m);
        marks.push_back(m);
        return marks;
    };
    // (a mark's hoops, and the wall, openings and slab lists' diameters, are converted when the
    // list is read)
    for (int f : {1, 2})
        writeList(f, {{"C1"}, {"C9", "12", "1e999", "1e3"}});
    std::vector<qrt95::BeamMarkRecord> beams = withUnused(qrt95::BemList_Read(2).marks, [](qrt95::BeamMarkRecord& m) {
        m.MarkName = QStringLiteral("G9");
        m.Mheigt = QStringLiteral("1D400");
        m.UpMkei = QStringLiteral("1e3");
    });
    ASSERT_TRUE(qrt95::BemList_Write(2, beams, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
    ASSERT_TRUE(qrt95::SlbListFile_Write(withUnused(qrt95::SlbList_Read().marks, [](qrt95::SlbListRec& m) {
                                             m.SlbName = QStringLiteral("S9");
                                             m.SlbAtu = QStringLiteral("1.5e2");
                                             m.kei(1) = QStringLiteral("1e3");
                                             m.SlbSubBase = QStringLiteral("1e3");   // the slab on grade's floor reads its marks' sub-bases
                                         }),
                                         qrt95::ListKept<qrt95::SlbListRec>::afresh())
                    .ok());
    ASSERT_TRUE(qrt95::KdnList_Write(withUnused(qrt95::KdnList_Read().marks, [](qrt95::KdnListRec& m) {
                                         m.KdnName = QStringLiteral("K9");
                                         m.KdnDanHon = QStringLiteral("&H3");
                                     }),
                                     qrt95::ListKept<qrt95::KdnListRec>::afresh())
                    .ok());
    ASSERT_TRUE(qrt95::DksListFile_Write(withUnused(qrt95::DksList_Read().marks, [](qrt95::DksListRec& m) {
                                             m.MarkName() = QStringLiteral("01+F9*C1");
                                             m.v(qrt95::DKSbs) = QStringLiteral("1e3");
                                             m.v(qrt95::DKSVkei) = QStringLiteral("1e3");
                                         }),
                                         qrt95::ListKept<qrt95::DksListRec>::afresh())
                    .ok());
    ASSERT_TRUE(qrt95::WallList_Write(withUnused(qrt95::WallList_Read().marks, [](qrt95::WallListRecord& m) {
                                          m.Key = QStringLiteral("09") + m.Key.mid(2);   // a floor with no walls
                                          m.VKei = QStringLiteral("1e3");
                                      }),
                                      qrt95::ListKept<qrt95::WallListRecord>::afresh())
                    .ok());
    ASSERT_TRUE(qrt95::DoorList_Write(withUnused(qrt95::DoorList_Read().marks, [](qrt95::DoorMark& m) {
                                          m.Symbol = QStringLiteral("ZW");
                                          m.LVhon = QStringLiteral("2");
                                          m.LVkei = QStringLiteral("1e3");
                                      }),
                                      qrt95::ListKept<qrt95::DoorMark>::afresh())
                    .ok());
    // a level region of floor 2 where no element stands
    qrt95::AreaRec away;
    away.AreaKind = qrt95::kAreaLevel;
    away.AreaName = QStringLiteral("1e3");
    away.AreaHen = kisotest::box(30000, 30000, 31000, 31000);
    away.AreaX = away.AreaY = 30500;
    ASSERT_TRUE(qrt95::AllAreaFile_Write(2, {stairtest::straightStair("K1", 9000, 6000), away}, qrt95::MayRewrite::Yes));
    const Run r = runChain(QString(), kEveryCalculation);
    for (const auto& [title, text] : r.named)
        ADD_FAILURE() << title.toStdString() << ": " << text.toStdString();
    EXPECT_EQ(testsupport::dialogs().pending(), 0);
}

// A column's hoop diameter counted as 0 is named by the runs whose element takes the column's
// mark: the column of its floor and its column base. Where the storey height (itself counted as 0)
// leaves the column no height and the footing's stored dimensions below 0 leave its base none, no
// element takes the mark and no run names the hoops; what is left out is named, the storey
// height with its value.
TEST_F(DamagedValuesChain, AColumnsHoopsAreNamedByTheRunsWhoseElementTakesItsMark)
{
    static const QVector<int16_t> kEveryCalculation{19, 20, 21, 22, 23, 24};
    const QString kiso = QStringLiteral("基礎計算"), column = QStringLiteral("柱計算");
    const struct {
        const char* what;
        bool noStorey;   // floor 1's height "3,500", which counts as 0
        bool noBase;     // the footing's column base length and base height -500
        QSet<QString> naming;   // the runs naming the hoops
        int messages;
        const char* hoop = "-500";   // C1's hoops
    } cases[] = {
        {"both calculated", false, false, {kiso, column}, 2},
        {"the storey of no height", true, false, {kiso}, 4},
        {"the base below 0", false, true, {column}, 2},
        {"neither", true, true, {}, 4},
        // a joint hoop that gives no bar names the whole stored hoops, in the base as in the column
        {"a foot joint of no diameter", false, false, {kiso, column}, 2, "13T10B10="},
        {"a foot joint of no diameter, the storey of no height", true, false, {kiso}, 4, "13T10B10="},
    };
    const qrt95::JobSettings settings = qrt95::jobSettings();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qrt95::jobSettings() = settings;
        writeJob();
        ASSERT_FALSE(HasFatalFailure());
        writeList(1, {{"C1", "12", "22", c.hoop}});
        const QString hoops = QStringLiteral("1階の柱リスト(CLMlist01.d8e)の符号<C1>の帯筋径 ") + QString::fromUtf8(c.hoop);
        if (c.noStorey)
            setStoreyHeight(1, QStringLiteral("3,500"));
        if (c.noBase) {
            auto marks = qrt95::DksList_Read().marks;
            ASSERT_FALSE(marks.empty());
            for (qrt95::DksItem item : {qrt95::DKSkb, qrt95::DKSbs})
                marks.front().v(item) = QStringLiteral("-500");
            ASSERT_TRUE(qrt95::DksListFile_Write(marks, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
        }
        testsupport::dialogs().reset();
        for (int k = 0; k < c.messages; ++k)
            testsupport::dialogs().answer(vbui::vbOK);
        const Run r = runChain(QString(), kEveryCalculation);
        QSet<QString> naming;
        for (const auto& [title, text] : r.named)
            if (text.split(QLatin1Char('\r')).contains(hoops))
                naming.insert(title);
        EXPECT_EQ(naming, c.naming) << qPrintable(boxes());
        const auto said = [&](const QString& title, const QString& line) {
            for (const auto& d : testsupport::dialogs().records())
                if (d.title == title && d.text.split(QLatin1Char('\r')).contains(line))
                    return true;
            return false;
        };
        EXPECT_EQ(said(column, QStringLiteral("1階の柱<C1> 階高が梁せい以下")), c.noStorey) << qPrintable(boxes());
        EXPECT_EQ(said(column, QStringLiteral("1階の初期設定(VuvSyoki.d8e)の階高 3,500")), c.noStorey) << qPrintable(boxes());
        EXPECT_EQ(said(kiso, QStringLiteral("1階の柱脚C1-F1 柱脚の高さが0未満")), c.noBase) << qPrintable(boxes());
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
        testsupport::dialogs().reset();
    }
}

// A bar whose diameter is none, 0 or in a form no entry writes writes no row, in each
// calculation: every file is that of the job whose bar has no diameter, the bar's row written
// with a diameter is gone, the calculations that read the value name it, and no row of any sheet
// keeps a bar's length or count without a diameter.
TEST_F(DamagedValuesChain, ABarWithoutADiameterWritesNoRowInAnyCalculation)
{
    expectNoBarRow({"0", "1e3", "&H10", "12345678"}, true);
}

TEST_F(DamagedValuesChain, ABarDiameterWithADThatNoEntryWritesWritesNoRow)
{
    expectNoBarRow({"3D3", "1D999"}, false);
}

// A diameter field read by its one reading: a pair with a damaged half, an exponent with its sign,
// a count's form or a full-width plus is no bar in the fields of one diameter or a pair (the
// column's and the wall's main bars, the stair's step, under-step and zigzag bars, the footings' base bars, a beam's
// main bars), never split or read by its leading number.
TEST_F(DamagedValuesChain, ADiameterFieldOfNoWholeDiametersWritesNoRow)
{
    expectNoBarRow({"1E+308", "13+1e999", "10+3D3", "4*5000", "4+99999", "2＋2", "22D19", "D13"}, false,
                   {"column main bars", "wall vertical bars", "stair step bars", "stair under-step bars", "stair zigzag bars",
                    "isolated footing vertical bars", "strip footing short-side bars", "column hoops",
                    "beam web bars", "opening bars"});
    // a beam's main bars join two diameters by "D" ("22D19", with a count of one number a value the
    // beam calculation stops at): the other forms and a pair joined by "+" are no bar there
    expectNoBarRow({"1E+308", "13+1e999", "10+3D3", "4*5000", "4+99999", "2＋2", "D13", "13+19", "22D19D13"}, true,
                   {"beam top bars"});
}

// A stored count the calculations count as a number other than 0 ("12*5" as 12): its files are
// those of that number, and no run says it was counted as 0.
TEST_F(DamagedValuesChain, ACountCountedAsANumberIsNeverToldAsCountedAsZero)
{
    static const QVector<int16_t> kEveryCalculation{19, 20, 21, 22, 23, 24};
    const qrt95::JobSettings settings = qrt95::jobSettings();
    const auto run = [&](const QString& count) {
        qrt95::jobSettings() = settings;
        writeJob();
        writeList(1, {{"C1", count, "22"}});
        return runChain(QStringLiteral("CLMlist01.d8e"), kEveryCalculation);
    };
    const Run counted = run(QStringLiteral("12"));
    const Run typed = run(QStringLiteral("12*5"));
    for (const auto& [title, text] : typed.named)
        ADD_FAILURE() << title.toStdString() << ": " << text.toStdString();
    for (const auto& [name, bytes] : typed.files) {
        const auto it = counted.files.find(name);
        ASSERT_NE(it, counted.files.end()) << name.toStdString();
        EXPECT_TRUE(bytes == it->second) << name.toStdString() << " differs from the file of the count 12";
    }
}

// A stored count below 0 counts as 0 in every calculation that reads it: its files are those of
// the count 0, the field is named once with its element where each such run ends, and no row is
// left out for a count below 0 ("数量が0未満").
TEST_F(DamagedValuesChain, ACountBelowZeroCountsAsZeroAndIsNamedByItsField)
{
    static const QVector<int16_t> kEveryCalculation{19, 20, 21, 22, 23, 24};
    using Beam = qrt95::BeamMarkRecord;
    const auto kdnValue = [](QString qrt95::KdnListRec::*field) {
        return [field](const QString& v) {
            setListValue<qrt95::KdnListRec>([] { return qrt95::KdnList_Read(); },
                                            [](const std::vector<qrt95::KdnListRec>& m) { return qrt95::KdnList_Write(m, qrt95::ListKept<qrt95::KdnListRec>::afresh()).ok(); },
                                            QStringLiteral("K1"), &qrt95::KdnListRec::KdnName, field, v);
        };
    };
    const struct Case {
        const char* what;
        QString changed;
        std::function<void(const QString& value)> set;
        QString named;     // the line naming it, up to its value
        QStringList by;    // the calculations that read it and name it
    } cases[] = {
        {"column main-bar count", "CLMlist02.d8e", [](const QString& v) { writeList(2, {{"C1", v, "22"}}); },
         "2階の柱リスト(CLMlist02.d8e)の符号<C1>の主筋本数 ", {"柱計算"}},
        {"beam web-bar count", "BEMlist02.d8e",
         [](const QString& v) {
             setBeamValue(2, "G1", &Beam::BodyKei, QStringLiteral("10"));
             setBeamValue(2, "G1", &Beam::BodyHon, v);
         },
         "2階の梁リスト(BEMlist02.d8e)の符号<G1>の腹本数 ", {"梁計算"}},
        {"wall opening bar count", "Doorlist.d8e",
         [](const QString& v) {
             auto marks = qrt95::DoorList_Read().marks;
             ASSERT_FALSE(marks.empty());
             marks.front().LVkei = QStringLiteral("13");
             marks.front().LVhon = v;
             ASSERT_TRUE(qrt95::DoorList_Write(marks, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
         },
         "開口リスト(Doorlist.d8e)の符号<AW001>の左縦筋本 ", {"壁計算"}},
        {"isolated footing vertical-bar count", "DKSlist.d8e",
         [](const QString& v) {
             auto marks = qrt95::DksList_Read().marks;
             ASSERT_FALSE(marks.empty());
             marks.front().v(qrt95::DKSVkei) = QStringLiteral("13");
             marks.front().v(qrt95::DKSVhon) = v;
             ASSERT_TRUE(qrt95::DksListFile_Write(marks, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
         },
         "独立基礎リスト(DKSlist.d8e)の符号<01+F1*C1>の縦筋本数 ", {"基礎計算"}},
        {"strip footing long-bar count", "CFTlist.d8e",
         [](const QString& v) {
             auto marks = qrt95::CftList_Read().marks;
             ASSERT_FALSE(marks.empty());
             marks.front().item(qrt95::CFTtyoHon) = v;
             ASSERT_TRUE(qrt95::CftListFile_Write(marks, qrt95::ListKept<qrt95::CftListRec>::afresh()).ok());
         },
         "布基礎リスト(CFTlist.d8e)の符号<01*S1>の基礎長辺残本数 ", {"基礎計算"}},
        {"stair step-bar count", "KDNlist.d8e", kdnValue(&qrt95::KdnListRec::KdnDanHon),
         "階段リスト(KDNlist.d8e)の符号<K1>の段筋本数 ", {"階段計算"}},
    };
    const qrt95::JobSettings settings = qrt95::jobSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = [&](const QString& count, std::vector<QString>* said) {
            qrt95::jobSettings() = settings;
            writeJob();
            c.set(count);
            const size_t before = testsupport::dialogs().records().size();
            Run r = runChain(c.changed, kEveryCalculation);
            const auto& records = testsupport::dialogs().records();
            for (size_t i = before; i < records.size(); ++i)
                said->push_back(records[i].text);
            return r;
        };
        std::vector<QString> saidOfZero;
        const Run zero = run(QStringLiteral("0"), &saidOfZero);
        EXPECT_TRUE(zero.named.empty());
        for (const char* count : {"-500", "-1", "-0.5"}) {
            SCOPED_TRACE(count);
            for (qsizetype k = 0; k < c.by.size(); ++k)
                testsupport::dialogs().answer(vbui::vbOK);
            std::vector<QString> said;
            const Run below = run(QString::fromLatin1(count), &said);
            EXPECT_EQ(testsupport::dialogs().pending(), 0);
            testsupport::dialogs().reset();
            QStringList by;
            for (const auto& [title, text] : below.named) {
                by << title;
                const QStringList lines = text.split(QLatin1Char('\r'));
                const QString value = QLatin1Char(' ') + QString::fromLatin1(count);
                EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.endsWith(value); }), 1)
                    << text.toStdString();
                EXPECT_TRUE(lines.contains(c.named + QString::fromLatin1(count))) << text.toStdString();
            }
            EXPECT_EQ(by, c.by);
            for (const QString& t : said)
                EXPECT_FALSE(t.contains(QStringLiteral("数量が0未満"))) << t.toStdString();
            EXPECT_EQ(below.files.size(), zero.files.size());
            for (const auto& [name, bytes] : below.files) {
                const auto it = zero.files.find(name);
                ASSERT_NE(it, zero.files.end()) << name.toStdString();
                if (bytes != it->second) {
                    ADD_FAILURE() << name.toStdString() << " differs from the file of the count 0";
                    testsupport::writeBytes(QStringLiteral("/tmp/cb_below_") + name, bytes);
                    testsupport::writeBytes(QStringLiteral("/tmp/cb_zero_") + name, it->second);
                }
            }
        }
    }
}

// A storey height in a form its entry never writes (no number, a thousands comma, an exponent, a
// sign after its digits, more digits than a height holds) is named where the run ends, as every
// value counted otherwise than typed, and the run leaves it in the settings file as stored; one of
// full-width digits, which the entry takes as narrow ones, is counted so and named by no run.
TEST_F(DamagedValuesChain, AStoreyHeightNoEntryWritesIsNamed)
{
    static const QVector<int16_t> kEveryCalculation{19, 20, 21, 22, 23, 24};
    const qrt95::JobSettings settings = qrt95::jobSettings();
    for (const char* height : {"x", "3,500", "1e+15", "2,800+", "3500-1", "1D999", "12345678901234567890", "３５００"}) {
        SCOPED_TRACE(height);
        const bool fullWidth = QString::fromUtf8(height) == QStringLiteral("３５００");
        qrt95::jobSettings() = settings;
        writeJob();
        setStoreyHeight(2, QString::fromUtf8(height));
        const QByteArray stored = testsupport::readBytes(jobFile(QStringLiteral("VuvSyoki.d8e")));
        // the column and wall calculations name the value, the beam calculation the deductions
        // from the columns that floor leaves out
        for (int k = 0; k < (fullWidth ? 0 : 3); ++k)
            testsupport::dialogs().answer(vbui::vbOK);
        const Run r = runChain(QStringLiteral("VuvSyoki.d8e"), kEveryCalculation);
        bool named = false;
        for (const auto& [title, text] : r.named)
            named = named || text.contains(QStringLiteral("階高 ") + QString::fromUtf8(height));
        EXPECT_EQ(named, !fullWidth);
        EXPECT_TRUE(testsupport::readBytes(jobFile(QStringLiteral("VuvSyoki.d8e"))) == stored) << "the run wrote the settings otherwise";
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
        testsupport::dialogs().reset();
    }
}

// A lean-concrete projection other than the options' "100" and "50" projects the ground beams'
// blinding by none: named once where the foundation calculation ends, by no other run, and kept
// as stored.
TEST_F(DamagedValuesChain, ALeanConcreteProjectionNoOptionWritesIsNamedByTheFoundationRun)
{
    static const QVector<int16_t> kEveryCalculation{19, 20, 21, 22, 23, 24};
    const qrt95::JobSettings settings = qrt95::jobSettings();
    for (const char* projection : {"x", "80", "1e+15", "100", "50"}) {
        SCOPED_TRACE(projection);
        const QString p = QString::fromUtf8(projection);
        const bool damaged = p != "100" && p != "50";
        qrt95::jobSettings() = settings;
        writeJob();
        setOption(&qrt95::JobSettings::KBemSuteHaba, p);
        if (damaged)
            testsupport::dialogs().answer(vbui::vbOK);
        const Run r = runChain(QStringLiteral("VuvSyoki.d8e"), kEveryCalculation);
        QStringList by;
        for (const auto& [title, text] : r.named) {
            by << title;
            EXPECT_EQ(text.split(QLatin1Char('\r')).count(QStringLiteral("初期設定(VuvSyoki.d8e)の地中梁捨コンの出巾 ") + p), 1)
                << text.toStdString();
        }
        EXPECT_EQ(by, damaged ? QStringList{"基礎計算"} : QStringList{});
        // (the foundation run rewrites the settings, the projection as stored)
        EXPECT_TRUE(testsupport::readBytes(jobFile(QStringLiteral("VuvSyoki.d8e"))).contains("\r\n\"" + p.toUtf8() + "\"\r\n"));
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
        testsupport::dialogs().reset();
    }
}

// The beam list window, opened on the floor of a beam's main bars, names them as the chain takes
// them: a mixed diameter with a single count the beam calculation stops at, a mixed diameter
// with a mixed count, an exponent counted as 0, a ground beam's exponent counted as 0 by the
// foundation calculation.
TEST_F(DamagedValuesChain, TheBeamListWindowNamesAMainBarAsTheChainTakesIt)
{
    expectTheBeamListNamesMainBarsAsTheChainTakesThem({{2, "G1", "22D19", "4", ""},
                                                       {2, "G1", "22D19", "2+2", ""},
                                                       {2, "G1", "1E+308", "4", ""},
                                                       {1, "FG1", "1E+308", "4", ""}});
}

// A ground beam's mixed diameter with a single count is none the beam calculation stops at, which
// takes no ground beam: the foundation calculation takes its first diameter. A count joined by a
// full-width plus is a mixed count, as every mixed count's reader splits it: of one diameter, the
// beam calculation stops at it as at "2+2", and the window says so; of a mixed diameter, no stop.
TEST_F(DamagedValuesChain, TheBeamListWindowNamesAGroundBeamsAndAFullWidthPlusAsTheChainTakesThem)
{
    expectTheBeamListNamesMainBarsAsTheChainTakesThem({{1, "FG1", "22D19", "4", ""},
                                                       {2, "G1", "13", "2＋2", "\r<G1> 主筋径 13"},
                                                       {2, "G1", "22D19", "2＋2", ""},
                                                       {1, "FG1", "22D19", "2＋2", ""}});
}

// A ground beam's mixed count ("2+2") takes two diameters joined by "D" at the position whose
// diameter the pair is read from: the foundation calculation counts the second count's bars of
// one diameter alone ("13") as 0, as of a diameter that gives no bar, and the run names the field
// as the window does when the floor opens; a pair, or a field of no bar as its entry writes it,
// is named by neither.
TEST_F(DamagedValuesChain, AGroundBeamsMixedCountOfOneDiameterIsNamedAsTheFoundationRunCountsIt)
{
    expectTheBeamListNamesMainBarsAsTheChainTakesThem({
        {1, "FG1", "13", "2+2", "\r<FG1> 上左径 13\r", "<FG1> 上左径 13"},
        {1, "FG1", "13", "2＋2", "\r<FG1> 上左径 13\r", "<FG1> 上左径 13"},
        {1, "FG1", "13.5", "2+2", "", "<FG1> 上左径 13.5"},
        {1, "FG1", "1E+308", "2+2", "", "<FG1> 上左径 1E+308"},
        {1, "FG1", "1e3", "2+2", "", "<FG1> 上左径 1e3"},
        {1, "FG1", "13+1e999", "2+2", "", "<FG1> 上左径 13+1e999"},
        {1, "FG1", "10+3D3", "2+2", "", "<FG1> 上左径 10+3D3"},
        {1, "FG1", "2＋2", "2+2", "", "<FG1> 上左径 2＋2"},
        {1, "FG1", "22D19", "2+2", "", ""},
        {1, "FG1", "x", "2+2", "", ""},
        {1, "FG1", "", "2+2", "", ""},
        // no bar of a second diameter: nothing counted as 0
        {1, "FG1", "13", "2+0", "", ""},
    });
}

} // namespace wholechain

namespace wholechain {

// The calculations that run floor 2 and name what they counted as 0: the foundation, column, beam,
// slab, wall and stair calculations.
constexpr int kRunsNamingFloor2 = 6;

// A line of the settings file holding a value too many (floor 2's row): its storey height and laps
// hold nothing read, every calculation of that floor names them by the line where the run ends,
// and the run leaves the file as stored.
TEST_F(DamagedValuesChain, ASettingsLineNotReadWholeIsNamedByItsLine)
{
    static const QVector<int16_t> kEveryCalculation{19, 20, 21, 22, 23, 24};
    writeJob();
    QByteArray bytes = testsupport::readBytes(jobFile(QStringLiteral("VuvSyoki.d8e")));
    QList<QByteArray> lines = bytes.split('\n');
    const int at = qrt95::kFirstFloorLine;   // floor 2's row (0-based)
    ASSERT_GT(lines.size(), at);
    lines[at].insert(lines[at].size() - 1, ",\"7\"");
    bytes = lines.join('\n');
    testsupport::writeBytes(jobFile(QStringLiteral("VuvSyoki.d8e")), bytes);
    for (int k = 0; k < kRunsNamingFloor2; ++k)
        testsupport::dialogs().answer(vbui::vbOK);
    const Run r = runChain(QStringLiteral("VuvSyoki.d8e"), kEveryCalculation);
    // (the row's floor name not read: the floor by its level)
    const QString named = qrt95::Settings_FloorGridLevel(2) + QStringLiteral("の初期設定(VuvSyoki.d8e)の階高 (4 行目を読めません)");
    ASSERT_FALSE(r.named.empty());
    for (const auto& [title, text] : r.named)
        EXPECT_TRUE(text.contains(named)) << title.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(testsupport::readBytes(jobFile(QStringLiteral("VuvSyoki.d8e"))) == bytes) << "the run wrote the settings otherwise";
    EXPECT_EQ(testsupport::dialogs().pending(), 0);
    testsupport::dialogs().reset();
}

} // namespace wholechain
