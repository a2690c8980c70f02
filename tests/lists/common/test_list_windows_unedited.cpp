// Every list window opened over a damaged list file and left with no edit: the file as it was,
// byte for byte, whatever the window gathers from the plans, derives or shows for the damaged
// mark. Each damage of one value (the first, a middle and the last value of every line of the
// first, a middle and the last mark; a name cut by a line break among them) in a file the window
// itself wrote for a job whose plans hold the marks. An edit of a damaged mark asks before its
// unread values are lost; いいえ leaves the file as it was.
#include "lists/beam/frm_bem_list.h"
#include "lists/column/frm_clm_list.h"
#include "lists/door/door_list_cells.h"
#include "lists/door/door_page.h"
#include "lists/door/frm_door_list.h"
#include "lists/footing/dks_list_entry.h"
#include "lists/footing/frm_kiso_list.h"
#include "lists/slab/frm_slb_list.h"
#include "lists/stair/frm_kdn_list.h"
#include "lists/strip/cft_list_entry.h"
#include "lists/strip/frm_cft_list.h"
#include "lists/wall/frm_wall_list.h"

#include "platform/ui/dialogs.h"
#include "shared/model/doorlist/door_marks.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/stair_list_file.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/jobfiles/wall_list_file.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/nav/step_handover.h"
#include "column/clm_list_fixture.h"
#include "support/list_harm.h"
#include "support/list_plan_marks.h"
#include "support/list_window_keys.h"
#include "support/window_job_fixture.h"

#include <QFile>

#include <functional>
#include <optional>

namespace unedited_windows {

using namespace listplans;

using testsupport::Harm;
using testsupport::kHarms;

// Answers every box as a user leaving with no edit would: OK, and いいえ to a question that
// offers it (or the answer set); each box recorded.
class AnswerAll : public vbui::DialogService {
public:
    std::vector<vbui::MsgBoxRequest> asked;
    int yesNo = vbui::vbNo;   // the answer to a question
    int msgBox(const vbui::MsgBoxRequest& r) override
    {
        asked.push_back(r);
        const int b = r.buttons();
        return b == vbui::vbYesNoCancel || b == vbui::vbYesNo ? yesNo : vbui::vbOK;
    }
    std::optional<QString> inputBox(const vbui::InputBoxRequest&) override { return std::nullopt; }
    QString browseFolder(const vbui::FolderRequest&) override { return {}; }
    // The questions asked (boxes with はい and いいえ).
    QStringList questions() const
    {
        QStringList q;
        for (const vbui::MsgBoxRequest& r : asked)
            if (r.buttons() == vbui::vbYesNoCancel || r.buttons() == vbui::vbYesNo)
                q << r.text;
        return q;
    }
};

// The job's files: the job in use.
QString jobFile(const QString& name)
{
    return testsupport::localPath(QStringLiteral("D:") + qrt95::jobContext().KojiFolder + name);
}

QByteArray bytesOf(const QString& name)
{
    QFile f(jobFile(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void putBytes(const QString& name, const QByteArray& bytes)
{
    QFile f(jobFile(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The middle mark's key in its first line (`from`) changed to one no plan holds (`to`), or one of
// its values changed (a second stored mark of its key), and the name a question gives that mark.
struct NoPlanKey {
    QByteArray from, to;
    QString named;
};

// Each list window: its job's plans (three marks), values for a mark, how the list is left.
struct SlabWindow {
    static int markLines() { return 2; }
    static NoPlanKey noPlanKey() { return {"\"S2\"", "\"S9\"", "S9"}; }
    static NoPlanKey secondOfKey() { return {"\"S2\",\"180\"", "\"S2\",\"190\"", "S2"}; }
    using W = lists::FrmSLBList;
    static QString file() { return qrt95::SlbListFileName(); }
    static void plans()
    {
        ASSERT_TRUE(qrt95::SlabFile_Write(1, {slab("S1", 0), slab("S2", 3000), slab("S3", 6000)}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::SlabFile_Write(2, {}, qrt95::MayRewrite::Yes));
    }
    static void fill(W& w)
    {
        int i = 0;
        for (qrt95::SlbListRec& m : w.Marks) {
            m.SlbAtu = QString::number(150 + 30 * i++);
            m.SlbGuri = "100";
            m.SlbSubBase = "Sc50f0p1s0";
            m.SlbKei.fill("13");
            m.SlbKan.fill("200");
        }
    }
    static void end(W& w) { w.MnuSlabListEnd->click(); }
};

struct BeamWindow {
    static int markLines() { return 4; }
    static NoPlanKey noPlanKey() { return {"\"G2\"", "\"G9\"", "G9"}; }
    static NoPlanKey secondOfKey() { return {"\"22\",\"22\",\"22\",\"4\"", "\"22\",\"22\",\"22\",\"5\"", "G2"}; }
    using W = lists::FrmBEMlist;
    static QString file() { return qrt95::BemListFileName(1); }
    static void plans()
    {
        ASSERT_TRUE(qrt95::BeamFile_Write(1, {beam("G1", 300, 0), beam("G2", 350, 3000), beam("G3", 350, 6000)}, qrt95::MayRewrite::Yes));
    }
    static void fill(W& w)
    {
        using R = qrt95::BeamMarkRecord;
        using T = QString R::*;
        for (R& m : w.Marks) {
            m.DanmenType = QStringLiteral("全断");
            for (T f : {&R::UpLhon, &R::UpMhon, &R::UpRhon, &R::DnLhon, &R::DnMhon, &R::DnRhon})
                m.*f = "4";
            for (T f : {&R::UpLkei, &R::UpMkei, &R::UpRkei, &R::DnLkei, &R::DnMkei, &R::DnRkei})
                m.*f = "22";
            for (T f : {&R::LstrpType, &R::MstrpType, &R::RstrpType})
                m.*f = QStringLiteral("2本");
            for (T f : {&R::LstrpKei, &R::MstrpKei, &R::RstrpKei})
                m.*f = "10";
            for (T f : {&R::LstrpKan, &R::MstrpKan, &R::RstrpKan})
                m.*f = "200";
            for (T f : {&R::Lwide, &R::Mwide, &R::Rwide})
                m.*f = m.PlanWidth;
            for (T f : {&R::Lheigt, &R::Mheigt, &R::Rheigt})
                m.*f = "700";
        }
    }
    static void end(W& w) { w.mnuToJyokai->click(); }   // floor 1's list written as it is left
};

struct DoorWindow {
    static int markLines() { return 2; }
    static NoPlanKey noPlanKey() { return {"\"0187002.\"", "\"0187009.\"", "SD002 (0187009.)"}; }
    static NoPlanKey secondOfKey() { return {"\"0187002.\",\"900\"", "\"0187002.\",\"800\"", "SD002 (0187002.)"}; }
    using W = lists::FrmDoorList;
    static QString file() { return qrt95::DoorListFileName(); }
    static void plans()
    {
        const std::vector<qrt95::WallRec> walls{winfix::straightWall("W1", 1000, 5000, 7000, 5000),
                                                winfix::straightWall("W2", 1000, 8000, 7000, 8000)};
        ASSERT_TRUE(qrt95::WallFile_Write(1, walls, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::DoorFile_Write(1, {opening("AW", "1", 2000, 5000), opening("SD", "2", 2000, 8000),
                                              opening("WD", "3", 5000, 5000)}, qrt95::MayRewrite::Yes));
    }
    static void fill(W& w)
    {
        for (qrt95::DoorMark& m : w.Marks) {
            m.OpeningType = "1";
            for (const qrt95::DoorItem& it : qrt95::kDoorItems)
                m.*it.field = it.kind == qrt95::DoorItemKind::Size ? "900" : "13";
        }
    }
    static void end(W& w) { w.MnuDoorListEnd->click(); }
};

struct WallWindow {
    static int markLines() { return 1; }
    static NoPlanKey noPlanKey() { return {"\"01870180.\"", "\"01870190.\"", "01870190."}; }
    static NoPlanKey secondOfKey() { return {"\"01870180.\",\"2\",\"13\",\"200\"", "\"01870180.\",\"2\",\"13\",\"300\"", "01870180."}; }
    using W = lists::FrmWAllList;
    static QString file() { return qrt95::WallListFileName(); }
    static void plans()
    {
        ASSERT_TRUE(qrt95::WallFile_Write(1, {winfix::straightWall("W150", 1000, 1000, 7000, 1000),
                                              winfix::straightWall("W180", 1000, 4000, 7000, 4000),
                                              winfix::straightWall("W200", 1000, 7000, 7000, 7000)}, qrt95::MayRewrite::Yes));
    }
    static void fill(W& w)
    {
        for (qrt95::WallListRecord& m : w.Marks) {
            m.Haikin = "2";
            m.VKei = "13";
            m.VKan = "200";
            m.HKei = "10";
            m.HKan = "250";
        }
    }
    static void end(W& w) { w.mnuWallListEnd->click(); }
};

struct FootingWindow {
    using W = lists::FrmKisoList;
    static QString file() { return qrt95::DksListFileName(); }
    static void plans()
    {
        winfix::writeCrossingColumns(1);
        ASSERT_TRUE(qrt95::KisoFile_Write(1, {footing("F1", 10000, 10000), footing("F2", 16000, 10000),
                                              footing("F3", 16000, 17000)}, qrt95::MayRewrite::Yes));
    }
    static void fill(W& w)
    {
        int i = 0;
        for (lists::DksMark& m : w.Marks) {
            for (int n = lists::DKSkb; n <= lists::DKSgr; ++n)
                m.item(n) = QString::number(1000 + 100 * i + n);
            ++i;
        }
    }
    static void end(W& w) { w.MnuKisoListEnd->click(); }
    static QByteArray keyNoPlanHolds() { return "01+F9*C9"; }
};

struct StairWindow {
    static int markLines() { return 1; }
    static NoPlanKey noPlanKey() { return {"\"K2\"", "\"K9\"", "K9"}; }
    static NoPlanKey secondOfKey() { return {"\"K2\",\"150\"", "\"K2\",\"160\"", "K2"}; }
    using W = lists::FrmKDNList;
    static QString file() { return qrt95::KdnListFileName(); }
    static void plans()
    {
        ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {stairArea("K1", 1000), stairArea("K2", 3000), stairArea("K3", 5000)}, qrt95::MayRewrite::Yes));
    }
    static void fill(W& w)
    {
        const char* values[] = {"150", "Sc50f0p1s0", "100", "2", "13", "10", "200", "13", "10", "200", "13", "200"};
        for (qrt95::KdnListRec& m : w.Marks)
            for (int n = 2; n <= 13; ++n)
                m.item(n) = QString::fromLatin1(values[n - 2]);
    }
    static void end(W& w) { w.MnuKDNlistEnd->click(); }
};

struct StripWindow {
    using W = lists::FrmCFTlist;
    static QString file() { return qrt95::CftListFileName(); }
    static void plans()
    {
        ASSERT_TRUE(qrt95::CfKisoFile_Write(1, {strip("f1", 600, 12000), strip("f2", 700, 14000),
                                                strip("f3", 800, 16000)}, qrt95::MayRewrite::Yes));
    }
    static void fill(W& w)
    {
        int i = 0;
        for (lists::CftMark& m : w.Marks) {
            for (int n = lists::CFTHb; n <= lists::CFTgr; ++n)
                m.item(n) = QString::number(200 + 10 * i + n);
            ++i;
        }
    }
    static void end(W& w) { w.MnuCftListEnd->click(); }
    static QByteArray keyNoPlanHolds() { return "01+f9"; }
};

struct ColumnWindow {
    static int markLines() { return 1; }
    static NoPlanKey noPlanKey() { return {"\"C2\"", "\"C9\"", "C9"}; }
    static NoPlanKey secondOfKey() { return {"\"C2\",0,0,\"14\"", "\"C2\",0,0,\"15\"", "C2"}; }
    using W = lists::FrmCLMlist;
    static QString job() { return QStringLiteral("柱リスト"); }   // the column fixture's job
    static QString file() { return qrt95::ClmListFileName(1); }
    static void plans()
    {
        qrt95::planView().ZuScale = 100;
        qrt95::jobSettings().ClmHoopRitu = QStringLiteral("1.5");
        std::vector<clmlisttest::FixColumn> cols;
        for (int k = 1; k <= 3; ++k)
            cols.push_back({QStringLiteral("C%1").arg(k), 0, 3000.0f * k, 1000, {},
                            clmlisttest::rect(3000.0f * k, 1000, 600, 600)});
        clmlisttest::writeColumnFiles(1, {}, cols);
    }
    static size_t count(const W& w) { return size_t(w.M.ClmSu()); }
    static W* open()
    {
        auto* w = new W;
        w->Load();
        w->Show();
        return w;
    }
    static void fill(W& w)
    {
        for (int i = 1; i <= w.M.ClmSu(); ++i) {
            lists::ClmListMark& m = w.M.mark(i);
            static_cast<lists::ClmSection&>(m) = clmlisttest::fullOrdinary(m.ClmName);
            m.SKhon = QString::number(10 + 2 * i);
        }
    }
    static void end(W& w) { w.mnuToJyokai->click(); }   // floor 1's list written as it is left
};

// The job's name: the window's own where its plans are written by its fixture.
template <class L> QString jobNameOf()
{
    if constexpr (requires { L::job(); })
        return L::job();
    else
        return QStringLiteral("符号");
}

template <class L> class UneditedListWindow : public ::testing::Test {
protected:

    AnswerAll boxes;
    typename L::W* w = nullptr;

    void SetUp() override
    {
        const QString name = jobNameOf<L>();
        winfix::setUpPlanJob(QStringLiteral("\\data\\d8e_001_") + name + QStringLiteral("\\"), name, 14);
        qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
        L::plans();
        vbui::setDialogService(&boxes);
    }
    void TearDown() override
    {
        winfix::tearDownWindows();
        vbui::setDialogService(&testsupport::dialogs());
    }
    // The window opened afresh over the job as it stands.
    void open()
    {
        winfix::tearDownWindows();
        qrt95::jobContext().EntryWork = 0;
        qrt95::jobContext().SinkouStep = 14;
        boxes.asked.clear();
        if constexpr (requires { L::open(); })
            w = L::open();
        else
            w = listkeys::open<typename L::W>();
        ASSERT_NE(w, nullptr);
    }
    // The valid file's lines, each without its line end.
    QList<QByteArray> validLines()
    {
        QList<QByteArray> lines = valid().split('\n');
        lines.removeLast();
        for (QByteArray& l : lines)
            l.chop(1);
        return lines;
    }
    // The list file the window writes for the plans' marks given values, read back whole by a
    // second opening that leaves it as it was.
    QByteArray valid()
    {
        QFile::remove(jobFile(L::file()));
        open();
        if constexpr (requires { L::count(*w); })
            EXPECT_EQ(L::count(*w), 3u);
        else
            EXPECT_EQ(w->Marks.size(), 3u);
        L::fill(*w);
        L::end(*w);
        // what the window derives from the values entered written once more
        open();
        L::end(*w);
        const QByteArray bytes = bytesOf(L::file());
        open();
        L::end(*w);
        EXPECT_EQ(bytesOf(L::file()), bytes) << "a whole file the window wrote is written otherwise";
        EXPECT_EQ(boxes.questions(), QStringList()) << "a whole file the window wrote asks at the end";
        return bytes;
    }
    // The second mark entered whole, the others as they stand (a card window).
    void editSecond()
    {
        const auto before = w->Marks;
        L::fill(*w);
        w->Marks[0] = before[0];
        w->Marks[2] = before[2];
        w->ListMark_Edited(2);
    }
    // The damaged lines `d` (the valid file's `lines` with some changed) opened and left with no
    // edit: the file as it was, or with its count line as the valid file's where nothing was asked.
    void expectLeftAsHeld(QList<QByteArray> d, const QList<QByteArray>& lines, const std::string& what = {});
};

// The bytes with their line ends shown.
std::string shown(const QByteArray& b) { return QByteArray(b).replace("\r", "<CR>").replace("\n", "<LF>\n").toStdString(); }

template <class L>
void UneditedListWindow<L>::expectLeftAsHeld(QList<QByteArray> d, const QList<QByteArray>& lines, const std::string& what)
{
    const QByteArray damaged = d.join("\r\n") + "\r\n";
    putBytes(L::file(), damaged);
    open();
    L::end(*w);
    d[0] = lines[0];
    const QByteArray expected = boxes.questions().isEmpty() ? d.join("\r\n") + "\r\n" : damaged;
    EXPECT_EQ(bytesOf(L::file()), expected) << what << "\n--- damaged\n" << shown(damaged) << "--- the file now\n"
                                             << shown(bytesOf(L::file()));
}

using Windows = ::testing::Types<SlabWindow, BeamWindow, DoorWindow, WallWindow, FootingWindow, StairWindow, StripWindow,
                                 ColumnWindow>;
TYPED_TEST_SUITE(UneditedListWindow, Windows);

TYPED_TEST(UneditedListWindow, ADamagedMarkGoesBackAsTheFileHeldIt)
{
    using L = TypeParam;
    QList<QByteArray> lines = this->validLines();
    ASSERT_EQ((lines.size() - 1) % 3, 0) << shown(lines.join("\r\n"));
    ASSERT_GT(lines.size(), 3) << shown(lines.join("\r\n"));
    const int markLines = int(lines.size() - 1) / 3;   // the marks are laid out alike
    int cases = 0;
    for (int mark : {0, 1, 2})
        for (int line = 0; line < markLines; ++line) {
            const int at = 1 + mark * markLines + line;
            const QList<QByteArray> values = lines[at].split(',');
            // the first value, the third (the footing lists' first plan value), a middle and the last
            QList<qsizetype> taken{0, std::min<qsizetype>(2, values.size() - 1), values.size() / 2, values.size() - 1};
            taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
            for (qsizetype v : taken)
                for (Harm h : kHarms) {
                    const QByteArray harmed = testsupport::harmed(values, h, v);
                    if (harmed.isEmpty())
                        continue;
                    // a name cut by a line break also under a count line that is no count
                    const bool nameCut = h == Harm::BreakInText && line == 0 && v == 0;
                    for (const QByteArray& count : nameCut ? QList<QByteArray>{lines[0], "x", "-1"}
                                                          : QList<QByteArray>{lines[0]}) {
                        QList<QByteArray> d = lines;
                        d[0] = count;
                        d[at] = harmed;
                        const QByteArray damaged = d.join("\r\n") + "\r\n";
                        putBytes(L::file(), damaged);
                        this->open();
                        L::end(*this->w);
                        ++cases;
                        // a count line that does not give the marks read is written anew; after
                        // いいえ to a question the file is left as it was
                        d[0] = lines[0];
                        const bool asked = !this->boxes.questions().isEmpty();
                        const QByteArray expected = asked ? damaged : d.join("\r\n") + "\r\n";
                        EXPECT_EQ(bytesOf(L::file()), expected)
                            << "mark " << mark << " line " << line << " value " << v << " harm " << int(h)
                            << "\n--- damaged\n" << shown(damaged) << "--- the file now\n"
                            << shown(bytesOf(L::file())) << "--- asked\n"
                            << this->boxes.questions().join("\n---\n").toStdString();
                    }
                }
        }
    EXPECT_GT(cases, 3 * markLines * 10);
}

// Under a count line that is no count a damaged mark goes back as the file held it too (the
// footing lists ask nothing then): each damage of the middle mark's third value.
TYPED_TEST(UneditedListWindow, UnderACountLineThatIsNoCount)
{
    QList<QByteArray> lines = this->validLines();
    const qsizetype middle = 1 + (lines.size() - 1) / 3;
    for (Harm h : kHarms) {
        QList<QByteArray> d = lines;
        d[0] = "-1";
        d[middle] = testsupport::harmed(lines[middle].split(','), h, 2);
        if (d[middle].isEmpty())
            continue;
        this->expectLeftAsHeld(d, lines, "harm " + std::to_string(int(h)));
    }
}

// Two marks side by side, each damaged: their names could not be read (a quote added in the
// first's, a value too many before the second's), or the first's last line is left open at its
// end before the second's first line broken before the comma after its name (that line's rest
// begins with the comma, so the name's line is the second's, never the open text's rest), or
// the first's last line holds a value too few before the second's first line broken before the
// comma after its first value (that value and the line's rest are the second's, never the
// first's missing value). Each goes back to its own place as the file held it.
TYPED_TEST(UneditedListWindow, TwoDamagedNamesSideBySideGoBackEachToItsPlace)
{
    QList<QByteArray> lines = this->validLines();
    const int markLines = int(lines.size() - 1) / 3;
    const qsizetype first = 1, second = 1 + markLines;
    // the name's value: the column list's mark line begins with its round flag
    const qsizetype name = lines[first].startsWith('"') ? 0 : 1;
    const struct {
        qsizetype line;   // of the first mark
        Harm first, second;
        qsizetype value;         // the first's value harmed
        qsizetype secondValue;   // the second's
    } pairs[] = {{first, Harm::QuoteAdded, Harm::ValueTooMany, name, name},
                 {second - 1, Harm::OpenAtLineEnd, Harm::BreakBeforeComma, 0, name},
                 {second - 1, Harm::ValueTooFew, Harm::BreakBeforeComma, 1, 0}};
    for (const auto& p : pairs)
        for (const QByteArray& count : {lines[0], QByteArray("x"), QByteArray("-1")}) {
            QList<QByteArray> d = lines;
            d[0] = count;
            d[p.line] = testsupport::harmed(lines[p.line].split(','), p.first, p.value);
            d[second] = testsupport::harmed(lines[second].split(','), p.second, p.secondValue);
            this->expectLeftAsHeld(d, lines, "harms " + std::to_string(int(p.first)) + ", count " + count.toStdString());
        }
}

// One mark with a value too few on one of its lines and one too many on another, so that its
// values together make as many as its lines should hold: the values stay on the lines that hold
// them, the opening names the mark as not read (its values moved to other items are none of its
// own), and the mark goes back as the file held it (first, middle and last mark; the count line
// as it was, empty or negative).
TYPED_TEST(UneditedListWindow, AValueTooFewAndOneTooManyInOneMarkGoBackAsHeld)
{
    QList<QByteArray> lines = this->validLines();
    const int markLines = int(lines.size() - 1) / 3;
    if (markLines < 2)
        GTEST_SKIP() << "a mark of one line";
    for (int mark : {0, 1, 2})
        for (int fewer = 0; fewer < markLines; ++fewer)
            for (int more = 0; more < markLines; ++more) {
                if (fewer == more)
                    continue;
                const qsizetype a = 1 + mark * markLines + fewer, b = 1 + mark * markLines + more;
                const QList<QByteArray> va = lines[a].split(','), vb = lines[b].split(',');
                // the value too many after the last, or after the third (within the values that
                // name and place the mark)
                for (const qsizetype after : {vb.size() - 1, qsizetype(2)})
                    for (const QByteArray& count : {lines[0], QByteArray(), QByteArray("-1")}) {
                        QList<QByteArray> d = lines;
                        d[0] = count;
                        d[a] = testsupport::harmed(va, Harm::ValueTooFew, va.size() - 1);
                        d[b] = testsupport::harmed(vb, Harm::ValueTooMany, after);
                        const std::string what = "mark " + std::to_string(mark) + " fewer on line " +
                                                 std::to_string(fewer) + ", more on line " + std::to_string(more) +
                                                 " after value " + std::to_string(after) + ", count " +
                                                 count.toStdString();
                        this->expectLeftAsHeld(d, lines, what);
                        QStringList told;
                        for (const vbui::MsgBoxRequest& r : this->boxes.asked)
                            told << r.text;
                        EXPECT_TRUE(told.join('\n').contains("読めませんでした")) << what << "\n"
                                                                                << told.join('\n').toStdString();
                    }
            }
}

// A line of the first mark missing (its second, a middle or its last), the second mark's first
// line whole or broken before or in place of the comma after its eleventh value (or its last but
// one): only the first mark is damaged, nothing tells the file cut or names a value of another
// line as a mark, and left with no edit the file is as it was (the count line as it was or no
// count).
TYPED_TEST(UneditedListWindow, ALineMissingDamagesItsMarkOnly)
{
    const QList<QByteArray> lines = this->validLines();
    const int markLines = int(lines.size() - 1) / 3;
    if (markLines < 2)
        GTEST_SKIP() << "a mark of one line";
    for (const int missing : {1, markLines / 2, markLines - 1})
        for (const int broken : {-1, int(Harm::BreakBeforeComma), int(Harm::BreakForComma)})
            for (const QByteArray& count : {lines[0], QByteArray("x")}) {
                QList<QByteArray> d = lines;
                d[0] = count;
                if (broken >= 0) {
                    const QList<QByteArray> values = lines[1 + markLines].split(',');
                    d[1 + markLines] = testsupport::harmed(values, Harm(broken),
                                                           std::min<qsizetype>(10, values.size() - 2));
                }
                d.removeAt(1 + missing);
                const std::string what = "line " + std::to_string(missing) + " missing, broken by harm " +
                                         std::to_string(broken) + ", count " + count.toStdString();
                putBytes(TypeParam::file(), d.join("\r\n") + "\r\n");
                this->open();
                int damagedTold = 0;
                for (const vbui::MsgBoxRequest& r : this->boxes.asked) {
                    EXPECT_FALSE(r.text.contains("途中で切れています")) << what << "\n" << r.text.toStdString();
                    EXPECT_FALSE(r.text.contains("2本")) << what << "\n" << r.text.toStdString();
                    damagedTold += int(r.text.count(QStringLiteral("読めませんでした")));
                }
                EXPECT_EQ(damagedTold, 1) << what;   // the first mark alone
                this->expectLeftAsHeld(d, lines, what);
            }
}

// A slab mark's bar line parted in place of the comma after its fifth value (as many as a mark's
// first line holds; its rest and the next mark's first line as many as a bar line holds), in the
// first, a middle or the last mark, under the count of the marks or no count: no mark is named,
// nothing tells the file cut, and left with no edit the file is as it was.
using UneditedSlabList = UneditedListWindow<SlabWindow>;
TEST_F(UneditedSlabList, ABarLinePartedWhereItsFirstPartReadsAsAMarksFirstLineMovesNoMark)
{
    const QList<QByteArray> lines = validLines();
    const qsizetype firstValues = lines[1].split(',').size();
    for (int mark : {0, 1, 2}) {
        const QList<QByteArray> values = lines[2 + 2 * mark].split(',');
        ASSERT_GT(values.size(), firstValues);
        for (const QByteArray& count : {lines[0], QByteArray("x")}) {
            QList<QByteArray> d = lines;
            d[0] = count;
            d[2 + 2 * mark] = testsupport::harmed(values, Harm::BreakForComma, firstValues - 1);
            const std::string what = "mark " + std::to_string(mark) + ", count " + count.toStdString();
            putBytes(SlabWindow::file(), d.join("\r\n") + "\r\n");
            open();
            for (const vbui::MsgBoxRequest& r : boxes.asked) {
                EXPECT_FALSE(r.text.contains("途中で切れています")) << what << "\n" << r.text.toStdString();
                EXPECT_FALSE(r.text.contains("読めませんでした")) << what << "\n" << r.text.toStdString();
            }
            expectLeftAsHeld(d, lines, what);
        }
    }
}

// The middle mark's name left empty (all the values that name it) and its first line broken where
// a comma stood after a middle value: a mark read whole but for its name, which no window mark stands for by its name; left
// with no edit, its lines go back as the file held them (or the question names it).
TYPED_TEST(UneditedListWindow, ANamelessMarkOnOtherLinesGoesBackAsHeld)
{
    const QList<QByteArray> lines = this->validLines();
    const int markLines = int(lines.size() - 1) / 3;
    const qsizetype at = 1 + markLines;
    const qsizetype name = lines[at].startsWith('"') ? 0 : 1;   // the column list's leads with its round flag
    QList<QByteArray> values = lines[at].split(',');
    values[name] = "\"\"";
    if constexpr (std::is_same_v<TypeParam, DoorWindow>)
        values[name + 1] = "\"\"";   // an opening is named by its symbol and number
    for (const QByteArray& count : {lines[0], QByteArray("x")}) {
        QList<QByteArray> d = lines;
        d[0] = count;
        d[at] = testsupport::harmed(values, Harm::BreakForComma, values.size() / 2);
        this->expectLeftAsHeld(d, lines, "count " + count.toStdString());
    }
}

// The first mark's last line that begins with a text cut right after a comma within that text
// (the rest of the line lost), the count one too small or no count: the whole line after it stays
// its own, never the cut text's rest, and the marks go back as the file held them.
TYPED_TEST(UneditedListWindow, ALineCutAfterACommaInItsFirstTextTakesNoWholeLine)
{
    QList<QByteArray> lines = this->validLines();
    qsizetype cut = (lines.size() - 1) / 3;
    while (cut > 0 && (!lines[cut].startsWith('"') || lines[cut].startsWith("\"\"")))
        --cut;
    if (cut == 0)
        GTEST_SKIP() << "no line of a mark begins with a text (the column list's)";
    for (const QByteArray& count : {QByteArray("2"), QByteArray("x")}) {
        QList<QByteArray> d = lines;
        d[0] = count;
        d[cut] = lines[cut].left(2) + ',';
        this->expectLeftAsHeld(d, lines, "count " + count.toStdString());
    }
}

// A line end that lost its LF (a lone CR ending a whole line) after each line of every mark but
// the file's last: left with no edit, every line goes back as the file held it, that line end
// included.
TYPED_TEST(UneditedListWindow, ALineEndThatLostItsLfGoesBackAsHeld)
{
    const QList<QByteArray> lines = this->validLines();
    for (qsizetype at = 1; at + 1 < lines.size(); ++at) {
        QList<QByteArray> d = lines;
        d[at] += "\r" + d[at + 1];
        d.removeAt(at + 1);
        this->expectLeftAsHeld(d, lines, "after line " + std::to_string(at));
    }
}

// A line holding only a name cut short (a quote and its first characters, the rest of the line
// lost) before a whole mark, the count line as it was, one more or no count: left with no edit,
// every line goes back as the file held it, or the question names what a write would lose and
// いいえ leaves the file as it was.
TYPED_TEST(UneditedListWindow, ALineOfANameCutShortBeforeAWholeMarkIsKeptOrNamed)
{
    using L = TypeParam;
    const QList<QByteArray> lines = this->validLines();
    const int markLines = int(lines.size() - 1) / 3;
    for (const int before : {1, 1 + markLines, 1 + 2 * markLines})
        for (const QByteArray& count : {lines[0], QByteArray::number(lines[0].toInt() + 1), QByteArray("x")}) {
            QList<QByteArray> d = lines;
            d[0] = count;
            // the quote and the first half of the name ("S of "S1"), a line without a leading name
            // cut after its first values
            const qsizetype close = lines[before].indexOf('"', 1);
            d.insert(before, lines[before].left(lines[before].startsWith('"') && close > 1 ? 1 + close / 2 : 7));
            const QByteArray damaged = d.join("\r\n") + "\r\n";
            putBytes(L::file(), damaged);
            this->open();
            L::end(*this->w);
            const QByteArray now = bytesOf(L::file());
            const QStringList asked = this->boxes.questions();
            const std::string trace = "before line " + std::to_string(before) + " count " + count.toStdString() +
                                      "\n--- damaged\n" + shown(damaged) + "--- the file now\n" + shown(now);
            if (!asked.isEmpty()) {
                EXPECT_EQ(now, damaged) << trace;
                EXPECT_TRUE(asked[0].contains("失われます")) << asked[0].toStdString();
            } else {
                EXPECT_EQ(now.mid(now.indexOf('\n')), damaged.mid(damaged.indexOf('\n'))) << trace;
            }
        }
}

// An edit in the slab list: of the damaged mark (its thickness lost to a value too many), the
// question names it before the write loses what was not read; いいえ leaves the file as it was,
// はい writes the edit. An edit of another mark asks nothing and the damaged mark goes back as the
// file held it.
class EditedSlabList : public UneditedListWindow<SlabWindow> {
protected:
    // The thickness of the mark entered on its sheet as a user enters it.
    void enterThickness(int k, const QString& value)
    {
        const QPointF p = w->CardCentre(k);
        testsupport::clickAt(*w->Picture1, p.x(), p.y());
        ASSERT_TRUE(w->Picture2->Visible());
        if (w->ItemName.isEmpty())   // a mark with its thickness opens without its cell
            for (vbui::Label* l : w->Cells)
                if (l->Name() == QLatin1String("LblSLBatu"))
                    listkeys::clickLabel(l);
        ASSERT_EQ(w->ItemName, "ｽﾗﾌﾞ厚さ入力");
        listkeys::type(*w, value);
        testsupport::click(w->ComListClose, QPoint(3, 3));
    }
};

TEST_F(EditedSlabList, AnEditOfADamagedMarkAsksBeforeItsUnreadValuesAreLost)
{
    QList<QByteArray> lines = this->validLines();
    lines[3] = testsupport::harmed(lines[3].split(','), Harm::ValueTooMany, 1);   // S2's first line
    const QByteArray damaged = lines.join("\r\n") + "\r\n";
    struct Case {
        int mark;     // the mark edited
        int answer;   // to the question
        bool asked, written;
    };
    for (const Case c : {Case{2, vbui::vbNo, true, false}, Case{2, vbui::vbYes, true, true},
                         Case{1, vbui::vbNo, false, true}}) {
        putBytes(SlabWindow::file(), damaged);
        open();
        boxes.yesNo = c.answer;
        ASSERT_EQ(w->Marks.at(1).SlbAtu, "") << "S2's thickness is read";
        enterThickness(c.mark, "250");
        SlabWindow::end(*w);
        const QStringList q = boxes.questions();
        ASSERT_EQ(q.size(), c.asked ? 1 : 0) << c.mark;
        if (c.asked) {
            EXPECT_TRUE(q[0].startsWith("床版リスト SLBlist.d8e を書き換えると、次の符号の保存されている値が失われます。\rS2"))
                << q[0].toStdString();
        }
        const QByteArray now = bytesOf(SlabWindow::file());
        if (!c.written) {
            EXPECT_EQ(now, damaged);
            continue;
        }
        const qrt95::SlbListRead r = qrt95::SlbList_Read();
        ASSERT_EQ(r.marks.size(), 3u);
        EXPECT_EQ(r.marks[size_t(c.mark - 1)].SlbAtu, "250");
        QList<QByteArray> held = lines;
        if (c.mark == 2) {   // S2 written from its record, the others as they were
            EXPECT_TRUE(r.whole());
            const QList<QByteArray> out = now.split('\n');
            EXPECT_EQ(out[1], held[1] + '\r');
            EXPECT_EQ(out[5], held[5] + '\r');
        } else {   // the damaged S2 as the file held it
            EXPECT_TRUE(now.contains(held[3] + "\r\n" + held[4] + "\r\n")) << shown(now);
        }
    }
}

// A beam mark whose plan width is stored in another form of the plan's width (" 350", "0350") is
// that width: its values stand in the window, nothing says they are dropped, and the list left
// with no edit keeps the file byte for byte; an edit of the mark writes the plan's width and keeps
// its values. A width the plan no longer gives still drops them, as the opening says.
class BeamWidthForms : public UneditedListWindow<BeamWindow> {};

TEST_F(BeamWidthForms, AWidthStoredInAnotherFormIsThePlansWidth)
{
    const QList<QByteArray> lines = validLines();
    const int markLines = int(lines.size() - 1) / 3;
    const qsizetype g2 = 1 + markLines;
    ASSERT_TRUE(lines[g2].startsWith("\"G2\",\"350\",")) << lines[g2].toStdString();
    const struct {
        const char* width;
        bool same;
    } cases[] = {{" 350", true}, {"0350", true}, {"350.0", true}, {"300", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        QList<QByteArray> d = lines;
        d[g2].replace("\"350\"", QByteArray("\"") + c.width + '"');
        const QByteArray stored = d.join("\r\n") + "\r\n";
        putBytes(BeamWindow::file(), stored);
        open();
        const qrt95::BeamMarkRecord& m = w->Marks.at(1);
        EXPECT_EQ(m.PlanWidth, "350");
        EXPECT_EQ(m.UpLhon, c.same ? "4" : "");
        const bool toldDropped = std::any_of(boxes.asked.begin(), boxes.asked.end(), [](const vbui::MsgBoxRequest& r) {
            return r.text.contains("平面の梁幅が変わったため");
        });
        EXPECT_EQ(toldDropped, !c.same);
        BeamWindow::end(*w);
        EXPECT_TRUE(boxes.questions().isEmpty());
        if (c.same)
            EXPECT_EQ(bytesOf(BeamWindow::file()), stored) << shown(bytesOf(BeamWindow::file()));
        else
            EXPECT_FALSE(bytesOf(BeamWindow::file()).contains(d[g2])) << "the values of another width were kept";
    }
    // edited: the plan's width written, the values kept
    QList<QByteArray> d = lines;
    d[g2].replace("\"350\"", "\" 350\"");
    putBytes(BeamWindow::file(), d.join("\r\n") + "\r\n");
    open();
    w->ListMark_Edited(2);
    BeamWindow::end(*w);
    EXPECT_EQ(bytesOf(BeamWindow::file()), lines.join("\r\n") + "\r\n");
}

class EditedColumnList : public UneditedListWindow<ColumnWindow> {};

// A column mark whose name a line break cut, the others complete: the message at the end names the
// incomplete mark by its place in the file, as the opening did, not by the name it lost.
TEST_F(EditedColumnList, AMarkWhoseNameWasCutIsNamedByItsPlaceAtTheEnd)
{
    const QList<QByteArray> lines = this->validLines();
    const int markLines = int(lines.size() - 1) / 3;
    for (const int mark : {1, 2, 3}) {
        QList<QByteArray> d = lines;
        const qsizetype at = 1 + (mark - 1) * markLines;
        d[at] = testsupport::harmed(lines[at].split(','), Harm::BreakInText, 1);
        putBytes(ColumnWindow::file(), d.join("\r\n") + "\r\n");
        open();
        ColumnWindow::end(*w);
        ASSERT_FALSE(boxes.asked.empty());
        EXPECT_TRUE(boxes.asked.back().text.endsWith(QStringLiteral("未完了の符号：1階 %1 番目の符号").arg(mark)))
            << boxes.asked.back().text.toStdString();
    }
}

// The column list counts a mark edited whose record differs from the one gathered: an edit of
// the damaged C2 is named before the floor's file is written over, いいえ leaves it as it was.
TEST_F(EditedColumnList, AnEditOfADamagedMarkAsksBeforeItsUnreadValuesAreLost)
{
    QList<QByteArray> lines = this->validLines();
    const int markLines = int(lines.size() - 1) / 3;
    const qsizetype c2 = 1 + markLines;   // C2's mark line
    lines[c2] = testsupport::harmed(lines[c2].split(','), Harm::ValueTooMany, 4);
    const QByteArray damaged = lines.join("\r\n") + "\r\n";
    for (const int answer : {vbui::vbNo, vbui::vbYes}) {
        putBytes(ColumnWindow::file(), damaged);
        open();
        boxes.yesNo = answer;
        ASSERT_EQ(w->M.mark(2).ClmName, "C2");
        w->M.mark(2).SKkei = "29";
        ColumnWindow::end(*w);
        const QStringList q = boxes.questions();
        ASSERT_EQ(q.size(), 1);
        EXPECT_TRUE(q[0].startsWith("柱リスト CLMlist01.d8e を書き換えると、次の符号の保存されている値が失われます。\rC2"))
            << q[0].toStdString();
        const QByteArray now = bytesOf(ColumnWindow::file());
        if (answer == vbui::vbNo) {
            EXPECT_EQ(now, damaged);
        } else {
            EXPECT_NE(now, damaged);
            EXPECT_TRUE(now.contains(lines[1] + "\r\n")) << shown(now);   // C1 as it was
        }
    }
}

// The count line lost, a quote lost before the end of C2's line (its rest then runs on into the
// next line) and C3's line cut after its round flag: left with no edit, C3 is gathered anew from
// the plans nowhere but after the question, and the file goes back as it was or as held.
TEST_F(EditedColumnList, AQuoteLostBeforeAMarkCutAfterItsFlagAddsNoMarkUnasked)
{
    const QList<QByteArray> lines = this->validLines();
    const QList<QByteArray> c3 = lines[3].split(',');
    for (const QByteArray& count : {QByteArray(""), QByteArray("x"), lines[0]}) {
        // C2's last text as written, or empty
        for (const QByteArray& last : {QByteArray(), QByteArray("\"\"")}) {
            QList<QByteArray> c2 = lines[2].split(',');
            const qsizetype v = c2.size() - 3;   // the last text before the two figure places
            if (!last.isEmpty())
                c2[v] = last;
            QList<QByteArray> d = lines;
            d[0] = count;
            d[2] = testsupport::harmed(c2, Harm::CloseLostMidLine, v);
            d[3] = testsupport::harmed(c3, Harm::BreakBeforeComma, 0);
            ASSERT_FALSE(d[2].isEmpty() || d[3].isEmpty());
            QList<QByteArray> held = lines;
            held[2] = c2.join(',');
            const std::string what = "count " + count.toStdString() + ", C2's last text " + last.toStdString();
            expectLeftAsHeld(d, held, what);
            const QStringList q = boxes.questions();
            ASSERT_EQ(q.size(), 1) << what;
            EXPECT_TRUE(q[0].endsWith("\rC3") || q[0].contains("\rC3\r")) << what << "\n" << q[0].toStdString();
        }
    }
}

// Every way out of a window left with no edit: its end, 中断, the close box (which the window
// refuses) and, where it steps floors, 下階へ (floor 1's list written as the window returns to the
// start), over a value too many or too few on the first line of the first, a middle and the last
// mark and a name cut by a line break.
TYPED_TEST(UneditedListWindow, EveryWayOutLeavesADamagedFileAsHeld)
{
    using L = TypeParam;
    using W = typename L::W;
    const QList<QByteArray> lines = this->validLines();
    const int markLines = int(lines.size() - 1) / 3;
    struct Way {
        std::string name;
        std::function<void(W&)> take;
        std::optional<bool> leaves;   // whether the window is left (the end's own way aside)
    };
    std::vector<Way> ways{{"end", [](W& w) { L::end(w); }, std::nullopt},
                          {"中断", [](W& w) { w.mnuFileStop->click(); }, true},
                          {"close box", [](W& w) { w.close(); }, false}};
    this->open();
    if (this->w->mnuToKakai)
        ways.push_back({"下階へ", [](W& w) { w.mnuToKakai->click(); }, true});
    const qsizetype name = lines[1].startsWith('"') ? 0 : 1;
    const struct {
        Harm harm;
        qsizetype value;
        QList<QByteArray> counts;
    } damages[] = {{Harm::ValueTooMany, 1, {lines[0]}},
                   {Harm::ValueTooFew, 1, {lines[0]}},
                   {Harm::BreakInText, name, {lines[0], "x", "-1"}}};
    for (const Way& way : ways)
        for (const int mark : {0, 1, 2})
            for (const auto& damage : damages)
                for (const QByteArray& count : damage.counts) {
                    QList<QByteArray> d = lines;
                    d[0] = count;
                    const qsizetype at = 1 + mark * markLines;
                    d[at] = testsupport::harmed(lines[at].split(','), damage.harm, damage.value);
                    ASSERT_FALSE(d[at].isEmpty());
                    const QByteArray damaged = d.join("\r\n") + "\r\n";
                    putBytes(L::file(), damaged);
                    this->open();
                    qrt95::setProgramEnd([] {});   // 中断 ends the program
                    ASSERT_TRUE(this->w->isLoaded());
                    way.take(*this->w);
                    const std::string what = way.name + " mark " + std::to_string(mark) + " harm " +
                                             std::to_string(int(damage.harm)) + " count " + count.toStdString();
                    if (way.leaves) {
                        EXPECT_EQ(!this->w->isLoaded(), *way.leaves) << what;
                    }
                    // the close box writes nothing; a way that writes rewrites a count line that
                    // does not give the marks read
                    d[0] = lines[0];
                    const bool asked = !this->boxes.questions().isEmpty();
                    EXPECT_EQ(bytesOf(L::file()), asked || way.leaves == false ? damaged : d.join("\r\n") + "\r\n")
                        << what << "\n--- damaged\n" << shown(damaged) << "--- the file now\n" << shown(bytesOf(L::file()));
                }
}

// Each card window: an edit of a mark whose first or second line held a value too many or a name
// cut by a line break asks before the write loses what was not read; いいえ leaves the file as it
// was, はい writes the edit with the other marks as the file held them.
template <class L> class EditedCardList : public UneditedListWindow<L> {};
using CardWindows = ::testing::Types<SlabWindow, BeamWindow, DoorWindow, WallWindow, FootingWindow, StairWindow, StripWindow>;
TYPED_TEST_SUITE(EditedCardList, CardWindows);

TYPED_TEST(EditedCardList, AnEditOfADamagedMarkAsksBeforeItsUnreadValuesAreLost)
{
    using L = TypeParam;
    const QList<QByteArray> lines = this->validLines();
    const int markLines = int(lines.size() - 1) / 3;
    const QByteArray first = lines.mid(1, markLines).join("\r\n") + "\r\n";
    const QByteArray last = lines.mid(1 + 2 * markLines).join("\r\n") + "\r\n";
    for (int line = 0; line < std::min(markLines, 2); ++line)
        for (const Harm h : {Harm::ValueTooMany, Harm::BreakInText}) {
            QList<QByteArray> d = lines;
            const qsizetype at = 1 + markLines + line;
            d[at] = testsupport::harmed(lines[at].split(','), h, h == Harm::BreakInText ? 0 : 1);
            if (d[at].isEmpty())
                continue;
            const QByteArray damaged = d.join("\r\n") + "\r\n";
            for (const int answer : {vbui::vbNo, vbui::vbYes}) {
                const std::string what = "line " + std::to_string(line) + " harm " + std::to_string(int(h)) +
                                         (answer == vbui::vbYes ? " はい" : " いいえ");
                putBytes(L::file(), damaged);
                this->open();
                this->boxes.yesNo = answer;
                this->editSecond();
                L::end(*this->w);
                const QStringList q = this->boxes.questions();
                ASSERT_EQ(q.size(), 1) << what;
                EXPECT_TRUE(q[0].contains("次の符号の保存されている値が失われます。")) << what << q[0].toStdString();
                const QByteArray now = bytesOf(L::file());
                if (answer == vbui::vbNo) {
                    EXPECT_EQ(now, damaged) << what << "\n" << shown(now);
                } else {
                    EXPECT_NE(now, damaged) << what;
                    EXPECT_TRUE(now.contains("\r\n" + first) && now.endsWith(last)) << what << "\n" << shown(now);
                }
            }
        }
}

// The footing lists are built afresh from the plans: a stored mark no plan holds (a key of a
// footing no plan draws, a name "," or none) whose values are stored, before the first, a middle
// or after the last mark, its neighbour whole or holding a value too many, is named by the question
// of the end left with no edit. いいえ leaves the file byte for byte, はい writes the plans' marks as
// the file held them without it, キャンセル stays in the list with the file as it was.
template <class L> class FootingListNoPlanMark : public UneditedListWindow<L> {};
using FootingWindows = ::testing::Types<FootingWindow, StripWindow>;
TYPED_TEST_SUITE(FootingListNoPlanMark, FootingWindows);

TYPED_TEST(FootingListNoPlanMark, AStoredMarkNoPlanHoldsIsNamedBeforeAWriteDropsIt)
{
    using L = TypeParam;
    const QList<QByteArray> lines = this->validLines();
    ASSERT_EQ(lines.size(), 4);
    const struct {
        QByteArray key;
        QString named;   // in the question ("" by its place in the file)
    } kinds[] = {{L::keyNoPlanHolds(), QString::fromLatin1(L::keyNoPlanHolds())}, {",", ","}, {"", ""}};
    for (const auto& kind : kinds)
        for (const int place : {1, 2, 4})   // its line, the mark's place in the file
            for (const bool neighbourHarmed : {false, true})
                for (const int answer : {vbui::vbNo, vbui::vbYes, vbui::vbCancel}) {
                    QList<QByteArray> held = lines;
                    if (neighbourHarmed) {
                        const qsizetype at = place == 1 ? 1 : place - 1;
                        held[at] = testsupport::harmed(lines[at].split(','), Harm::ValueTooMany, 1);
                    }
                    const QByteArray written = held.join("\r\n") + "\r\n";
                    QList<QByteArray> values = lines[2].split(',');
                    values[0] = '"' + kind.key + '"';
                    QList<QByteArray> d = held;
                    d[0] = "4";
                    d.insert(place, values.join(','));
                    const QByteArray stored = d.join("\r\n") + "\r\n";
                    const std::string what = "key " + kind.key.toStdString() + " at line " + std::to_string(place) +
                                             (neighbourHarmed ? " beside a damaged mark" : "") + " answer " +
                                             std::to_string(answer);
                    putBytes(L::file(), stored);
                    this->open();
                    this->boxes.yesNo = answer;
                    L::end(*this->w);
                    const QStringList q = this->boxes.questions();
                    ASSERT_EQ(q.size(), 1) << what;
                    const QString named = kind.named.isEmpty() ? QStringLiteral("%1 番目の符号").arg(place) : kind.named;
                    EXPECT_TRUE(q[0].contains("次の符号の保存されている値が失われます。\r" + named + "\r"))
                        << what << q[0].toStdString();
                    EXPECT_EQ(bytesOf(L::file()), answer == vbui::vbYes ? written : stored)
                        << what << "\n" << shown(bytesOf(L::file()));
                    EXPECT_EQ(this->w->isLoaded(), answer == vbui::vbCancel) << what;
                }
}

// A hoop line's last number of three digits broken by a lone CR (400 -> 4 CR 00) in the first, a
// middle or the last mark, under the count line, one that neither reading makes (one too few, two
// too many) or one that is no count: the rest is that
// number's, never a mark of its own; the window holds the three marks and, left with no edit,
// writes the file back as it held it (its count mended).
class LoneCrColumnList : public UneditedListWindow<ColumnWindow> {
protected:
    // The three marks' lines as the window writes them, each hoop line's last number 400.
    QList<QByteArray> heldLines()
    {
        // wall columns, whose hoop segments the window gathers from their parts
        clmlisttest::writeColumnFiles(1, {clmlisttest::rect(0, 0, 3000, 200)},
                                      {{"wC1", 0, 0, 0, {1}, clmlisttest::rect(0, 0, 3000, 200)},
                                       {"wC2", 0, 6000, 0, {1}, clmlisttest::rect(6000, 0, 3000, 200)},
                                       {"wC3", 0, 12000, 0, {1}, clmlisttest::rect(12000, 0, 3000, 200)}});
        QFile::remove(jobFile(ColumnWindow::file()));
        open();
        ColumnWindow::fill(*w);
        for (int i = 1; i <= w->M.ClmSu(); ++i) {
            EXPECT_EQ(w->M.mark(i).WcHPsu(), 1);
            lists::ClmHoopSeg& h = w->M.mark(i).hp(1);
            h.WcHPkj = QStringLiteral("外周");
            h.WcHPkei = "D13";
            h.WcHPkan = "100";
            h.WcHPsy2 = 400;
        }
        ColumnWindow::end(*w);
        QList<QByteArray> lines = bytesOf(ColumnWindow::file()).split('\n');
        lines.removeLast();
        for (QByteArray& l : lines)
            l.chop(1);
        return lines;
    }
    // The damaged lines `d` opened: the window holds the three marks and names one alone as not
    // read; left with no edit the file is as it was.
    void expectOneDamagedAndLeftAsHeld(const QList<QByteArray>& d, const QList<QByteArray>& lines, const std::string& what)
    {
        putBytes(ColumnWindow::file(), d.join("\r\n") + "\r\n");
        open();
        EXPECT_EQ(ColumnWindow::count(*w), 3u) << what;
        int damagedTold = 0;
        for (const vbui::MsgBoxRequest& r : boxes.asked)
            damagedTold += int(r.text.count(QStringLiteral("読めませんでした")));
        EXPECT_EQ(damagedTold, 1) << what;
        expectLeftAsHeld(d, lines, what);
    }
};

TEST_F(LoneCrColumnList, WithinAHoopLinesLastNumberNoMarkMoves)
{
    const QList<QByteArray> lines = heldLines();
    ASSERT_EQ(lines.size(), 7) << shown(lines.join("\r\n"));
    this->expectLeftAsHeld(lines, lines, "the marks as the window wrote them");
    for (int mark : {1, 2, 3})
        for (const QByteArray& count : {lines[0], QByteArray("2"), QByteArray("5"), QByteArray("x")}) {
            QList<QByteArray> d = lines;
            d[0] = count;
            const QList<QByteArray> values = lines[2 * mark].split(',');
            d[2 * mark] = testsupport::harmed(values, Harm::LoneCr, values.size() - 1);
            ASSERT_TRUE(d[2 * mark].endsWith("4\r00")) << shown(d[2 * mark]);
            const QByteArray damaged = d.join("\r\n") + "\r\n";
            putBytes(ColumnWindow::file(), damaged);
            open();
            ASSERT_EQ(ColumnWindow::count(*w), 3u) << shown(damaged);
            EXPECT_EQ(w->M.mark(mark).hp(1).WcHPsy2, 400) << shown(damaged);
            ColumnWindow::end(*w);
            EXPECT_TRUE(boxes.questions().isEmpty()) << boxes.questions().join("\n---\n").toStdString();
            d[0] = lines[0];
            EXPECT_EQ(bytesOf(ColumnWindow::file()), d.join("\r\n") + "\r\n")
                << "mark " << mark << " count " << count.toStdString() << "\n--- damaged\n" << shown(damaged)
                << "--- the file now\n" << shown(bytesOf(ColumnWindow::file()));
        }
}

// The same marks, the first missing its hoop line and the second's mark line broken before or in
// place of the comma after its eleventh value, under the count line or none: only the first mark
// is named as not read, the window holds the three, and left with no edit the file is as it was.
TEST_F(LoneCrColumnList, AMissingLineBeforeABrokenMarkLineDamagesItsMarkOnly)
{
    const QList<QByteArray> lines = heldLines();
    ASSERT_EQ(lines.size(), 7) << shown(lines.join("\r\n"));
    for (const Harm broken : {Harm::BreakBeforeComma, Harm::BreakForComma})
        for (const QByteArray& count : {lines[0], QByteArray("x")}) {
            QList<QByteArray> d = lines;
            d[0] = count;
            d[3] = testsupport::harmed(lines[3].split(','), broken, 10);
            d.removeAt(2);
            const std::string what = "harm " + std::to_string(int(broken)) + ", count " + count.toStdString();
            expectOneDamagedAndLeftAsHeld(d, lines, what);
        }
}

// A value moved between a mark's line and its hoop line (the mark's line a value too many and the
// hoop line one too few, or the other way), in the first, a middle or the last mark: the window
// holds the three marks, names that one alone as not read, and left with no edit the file is as
// it was.
TEST_F(LoneCrColumnList, AValueMovedBetweenAMarksLineAndItsHoopLineDamagesItsMarkOnly)
{
    const QList<QByteArray> lines = heldLines();
    ASSERT_EQ(lines.size(), 7) << shown(lines.join("\r\n"));
    for (int mark : {1, 2, 3})
        for (const bool moreOnMarkLine : {true, false}) {
            QList<QByteArray> d = lines;
            const qsizetype more = moreOnMarkLine ? 2 * mark - 1 : 2 * mark, fewer = moreOnMarkLine ? 2 * mark : 2 * mark - 1;
            const QList<QByteArray> vm = lines[more].split(','), vf = lines[fewer].split(',');
            d[more] = testsupport::harmed(vm, Harm::ValueTooMany, moreOnMarkLine ? vm.size() - 1 : 0);
            d[fewer] = testsupport::harmed(vf, Harm::ValueTooFew, moreOnMarkLine ? 0 : vf.size() - 1);
            const std::string what = "mark " + std::to_string(mark) + (moreOnMarkLine ? ", more on its line" : ", fewer");
            expectOneDamagedAndLeftAsHeld(d, lines, what);
        }
}

// Every damage of the table on the mark line and on the hoop line of a wall column (its first,
// second, a middle and its last value; the first, a middle and the last mark), the count line as
// written or no count: left with no edit, the file is as it was, or the question asks and いいえ
// leaves it so.
TEST_F(LoneCrColumnList, EveryDamageOfAMarkLineOrItsHoopLineGoesBackAsHeld)
{
    const QList<QByteArray> lines = heldLines();
    ASSERT_EQ(lines.size(), 7) << shown(lines.join("\r\n"));
    for (int mark : {1, 2, 3})
        for (const qsizetype at : {2 * mark - 1, 2 * mark}) {
            const QList<QByteArray> values = lines[at].split(',');
            QList<qsizetype> taken{0, 1, values.size() / 2, values.size() - 1};
            taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
            for (const qsizetype v : taken)
                for (const Harm h : kHarms)
                    for (const QByteArray& count : {lines[0], QByteArray("x")}) {
                        QList<QByteArray> d = lines;
                        d[0] = count;
                        d[at] = testsupport::harmed(values, h, v);
                        if (d[at].isEmpty())
                            continue;
                        expectLeftAsHeld(d, lines, "line " + std::to_string(at) + " value " + std::to_string(v) + " harm " +
                                                       std::to_string(int(h)) + " count " + count.toStdString());
                    }
        }
}

// A hoop line's last number 400 cut by a lone CR (4 CR 00) under a count line one too many, so
// that the reading which makes the count takes the rest for what is left of a mark: the hoop's
// mark is not read for sure either. Left with no edit the file is as it was (after いいえ to the
// question the rest's nameless mark asks); an edit of that mark (first, middle or last) names it
// in the question, and いいえ leaves the file byte for byte.
TEST_F(LoneCrColumnList, AnEditOfAMarkWhoseLastNumberALoneCrMayCutAsksFirst)
{
    const QList<QByteArray> lines = heldLines();
    ASSERT_EQ(lines.size(), 7) << shown(lines.join("\r\n"));
    boxes.yesNo = vbui::vbNo;
    for (int mark : {1, 2, 3}) {
        QList<QByteArray> d = lines;
        d[0] = "4";
        const QList<QByteArray> values = lines[2 * mark].split(',');
        d[2 * mark] = testsupport::harmed(values, Harm::LoneCr, values.size() - 1);
        const QByteArray damaged = d.join("\r\n") + "\r\n";
        putBytes(ColumnWindow::file(), damaged);
        open();
        const QString name = w->M.mark(mark).ClmName;
        ColumnWindow::end(*w);
        EXPECT_FALSE(boxes.questions().join('\n').contains(name)) << boxes.questions().join("\n---\n").toStdString();
        EXPECT_EQ(bytesOf(ColumnWindow::file()), damaged) << "mark " << mark << "\n--- the file now\n"
                                                        << shown(bytesOf(ColumnWindow::file()));

        open();
        ASSERT_EQ(w->M.mark(mark).ClmName, name);
        w->M.mark(mark).SKkei = "29";
        ColumnWindow::end(*w);
        const QStringList q = boxes.questions();
        ASSERT_EQ(q.size(), 1) << "mark " << mark;
        EXPECT_TRUE(q[0].contains(name)) << q[0].toStdString();
        EXPECT_EQ(bytesOf(ColumnWindow::file()), damaged) << "mark " << mark << "\n--- the file now\n"
                                                        << shown(bytesOf(ColumnWindow::file()));
    }
}

// A beam strip's wall thickness and wall bars are the plan's, written by the list itself: a strip
// taken out of the plan whose mark holds nothing entered loses nothing the user gave, and the end
// left with no edit asks nothing.
using StripNoPlanMark = FootingListNoPlanMark<StripWindow>;
TEST_F(StripNoPlanMark, ABeamStripTakenOutOfThePlanWithNothingEnteredIsNotAskedFor)
{
    ASSERT_TRUE(qrt95::CfKisoFile_Write(1, {strip("f1", 600, 12000), strip("FG1", 500, 14000)}, qrt95::MayRewrite::Yes));
    QFile::remove(jobFile(StripWindow::file()));
    open();
    StripWindow::end(*w);
    const QByteArray first = bytesOf(StripWindow::file());
    ASSERT_TRUE(first.contains("01*FG1")) << shown(first);
    ASSERT_TRUE(qrt95::CfKisoFile_Write(1, {strip("f1", 600, 12000)}, qrt95::MayRewrite::Yes));
    open();
    StripWindow::end(*w);
    EXPECT_TRUE(boxes.questions().isEmpty()) << boxes.questions().join("|").toStdString() << "\n" << shown(first);
    EXPECT_FALSE(bytesOf(StripWindow::file()).contains("01*FG1")) << shown(bytesOf(StripWindow::file()));
}

// A second stored mark of a key the plans hold, with other values, goes with the write: named.
TYPED_TEST(FootingListNoPlanMark, ASecondStoredMarkOfAKeyIsNamedBeforeAWriteDropsIt)
{
    using L = TypeParam;
    QList<QByteArray> d = this->validLines();
    QList<QByteArray> values = d[1].split(',');
    values[1] = "\"4321\"";
    d.insert(2, values.join(','));
    d[0] = "4";
    const QByteArray stored = d.join("\r\n") + "\r\n";
    putBytes(L::file(), stored);
    this->open();
    L::end(*this->w);
    const QStringList q = this->boxes.questions();
    ASSERT_EQ(q.size(), 1);
    EXPECT_TRUE(q[0].contains("\r" + QString::fromLatin1(d[1].split(',')[0].mid(1).chopped(1)) + "\r")) << q[0].toStdString();
    EXPECT_EQ(bytesOf(L::file()), stored) << shown(bytesOf(L::file()));
}


// A stored mark no plan holds with nothing stored in it loses nothing: it goes with no question.
TYPED_TEST(FootingListNoPlanMark, AnEmptyStoredMarkNoPlanHoldsGoesWithNoQuestion)
{
    using L = TypeParam;
    const QList<QByteArray> lines = this->validLines();
    QList<QByteArray> d = lines;
    QList<QByteArray> values(lines[1].split(',').size(), "\"\"");
    values[0] = '"' + L::keyNoPlanHolds() + '"';
    d.insert(2, values.join(','));
    d[0] = "4";
    putBytes(L::file(), d.join("\r\n") + "\r\n");
    this->open();
    L::end(*this->w);
    EXPECT_TRUE(this->boxes.questions().isEmpty()) << this->boxes.questions().join("|").toStdString();
    EXPECT_EQ(bytesOf(L::file()), lines.join("\r\n") + "\r\n") << shown(bytesOf(L::file()));
}

// The same lone CR under a count line one too few, one too many, of no marks or no count, the
// question (where one is asked) answered either way: whatever the first end writes, a second
// opening left with no edit holds as many marks and writes it again alike.
TEST_F(LoneCrColumnList, UnderAWrongCountASecondEndWritesTheFirstsBytes)
{
    const QList<QByteArray> lines = heldLines();
    ASSERT_EQ(lines.size(), 7) << shown(lines.join("\r\n"));
    for (int mark : {1, 2, 3})
        for (const QByteArray& count : {QByteArray("2"), QByteArray("4"), QByteArray("0"), QByteArray("-1")})
            for (int answer : {vbui::vbNo, vbui::vbYes}) {
                boxes.yesNo = answer;
                QList<QByteArray> d = lines;
                d[0] = count;
                const QList<QByteArray> values = lines[2 * mark].split(',');
                d[2 * mark] = testsupport::harmed(values, Harm::LoneCr, values.size() - 1);
                const QByteArray damaged = d.join("\r\n") + "\r\n";
                putBytes(ColumnWindow::file(), damaged);
                open();
                const size_t first = ColumnWindow::count(*w);
                ColumnWindow::end(*w);
                const QByteArray once = bytesOf(ColumnWindow::file());
                open();
                EXPECT_EQ(ColumnWindow::count(*w), first) << shown(damaged);
                ColumnWindow::end(*w);
                EXPECT_EQ(bytesOf(ColumnWindow::file()), once)
                    << "mark " << mark << " count " << count.toStdString() << " answer " << answer << "\n--- damaged\n"
                    << shown(damaged) << "--- first end\n" << shown(once) << "--- second\n"
                    << shown(bytesOf(ColumnWindow::file()));
            }
}

} // namespace unedited_windows

namespace unedited_windows {

// A list gathered from the plans: a stored mark whose key no plan holds, its values stored (the
// middle mark's lines under another key), before the first, a middle or after the last mark, is
// named by the question of the end left with no edit. いいえ leaves the file byte for byte, はい
// writes the plans' marks as the file held them without it, キャンセル stays in the list with the
// file as it was.
template <class L> class GatheredListNoPlanMark : public UneditedListWindow<L> {};
using GatheredWindows = ::testing::Types<SlabWindow, BeamWindow, DoorWindow, WallWindow, StairWindow, ColumnWindow>;
TYPED_TEST_SUITE(GatheredListNoPlanMark, GatheredWindows);

TYPED_TEST(GatheredListNoPlanMark, AStoredMarkNoPlanHoldsIsNamedBeforeAWriteDropsIt)
{
    using L = TypeParam;
    const QList<QByteArray> lines = this->validLines();
    const int n = L::markLines();
    ASSERT_EQ(lines.size(), 1 + 3 * n);
    const QByteArray written = lines.join("\r\n") + "\r\n";
    const struct {
        NoPlanKey key;
        std::vector<int> places;   // the marks before it
    } kinds[] = {{L::noPlanKey(), {0, 1, 3}}, {L::secondOfKey(), {2}}};
    for (const auto& kind : kinds)
        for (const int place : kind.places)
            for (const int answer : {vbui::vbNo, vbui::vbYes, vbui::vbCancel}) {
                QList<QByteArray> mark = lines.mid(1 + n, n);
                ASSERT_TRUE(mark[0].contains(kind.key.from)) << shown(mark[0]);
                mark[0].replace(kind.key.from, kind.key.to);
                QList<QByteArray> d = lines;
                d[0] = "4";
                for (int l = n - 1; l >= 0; --l)
                    d.insert(1 + place * n, mark[l]);
                const QByteArray stored = d.join("\r\n") + "\r\n";
                const std::string what = kind.key.named.toStdString() + " after " + std::to_string(place) +
                                         " marks, answer " + std::to_string(answer);
                putBytes(L::file(), stored);
                this->open();
                this->boxes.yesNo = answer;
                L::end(*this->w);
                const QStringList q = this->boxes.questions();
                ASSERT_EQ(q.size(), 1) << what << "\n" << q.join("|").toStdString();
                EXPECT_TRUE(q[0].contains("次の符号の保存されている値が失われます。\r" + kind.key.named + "\r"))
                    << what << q[0].toStdString();
                // (of two stored marks of a key a list takes one, the first or the last)
                QList<QByteArray> other = lines;
                for (int l = 0; l < n && place == 2; ++l)
                    other[1 + n + l] = mark[l];
                const QByteArray now = bytesOf(L::file());
                if (answer == vbui::vbYes && now != written)
                    EXPECT_EQ(now, other.join("\r\n") + "\r\n") << what << "\n" << shown(now);
                else
                    EXPECT_EQ(now, answer == vbui::vbYes ? written : stored) << what << "\n" << shown(now);
                EXPECT_EQ(this->w->isLoaded(), answer == vbui::vbCancel) << what;
            }
}

} // namespace unedited_windows

namespace unedited_windows {

// A mark the window wrote for a plan's mark with nothing entered (only what the window gives a new
// mark), whose plan mark has gone since (its key changed to one no plan holds), goes with the end
// of the list and no question: nothing the user entered is lost.
TYPED_TEST(GatheredListNoPlanMark, AStoredMarkHoldingOnlyTheWindowsOwnValuesGoesWithNoQuestion)
{
    using L = TypeParam;
    QFile::remove(jobFile(L::file()));
    this->open();
    L::end(*this->w);
    const QByteArray fresh = bytesOf(L::file());
    QList<QByteArray> lines = fresh.split('\n');
    lines.removeLast();
    for (QByteArray& l : lines)
        l.chop(1);
    const int n = L::markLines();
    ASSERT_EQ(lines.size(), 1 + 3 * n) << shown(fresh);
    ASSERT_TRUE(lines[1 + n].contains(L::noPlanKey().from)) << shown(fresh);
    lines[1 + n].replace(L::noPlanKey().from, L::noPlanKey().to);
    putBytes(L::file(), lines.join("\r\n") + "\r\n");
    this->open();
    this->boxes.yesNo = vbui::vbNo;
    L::end(*this->w);
    EXPECT_EQ(this->boxes.questions(), QStringList()) << shown(fresh);
    EXPECT_FALSE(this->w->isLoaded());
}

} // namespace unedited_windows

namespace unedited_windows {

// The same mark after the middle one, its first line broken after its first value (read whole from
// other lines, so held as damaged): it holds nothing the user entered, and goes with no question
// too.
TYPED_TEST(GatheredListNoPlanMark, ItsLineBrokenElsewhereItStillGoesWithNoQuestion)
{
    using L = TypeParam;
    QFile::remove(jobFile(L::file()));
    this->open();
    L::end(*this->w);
    QList<QByteArray> lines = bytesOf(L::file()).split('\n');
    lines.removeLast();
    for (QByteArray& l : lines)
        l.chop(1);
    const int n = L::markLines();
    ASSERT_EQ(lines.size(), 1 + 3 * n);
    // (a copy of the middle mark after it: no mark the plans hold stands for it by its place)
    QList<QByteArray> mark = lines.mid(1 + n, n);
    mark[0].replace(L::noPlanKey().from, L::noPlanKey().to);
    mark[0] = testsupport::harmed(mark[0].split(','), Harm::BreakForComma, 0);
    lines[0] = "4";
    for (int l = n - 1; l >= 0; --l)
        lines.insert(1 + 2 * n, mark[l]);
    putBytes(L::file(), lines.join("\r\n") + "\r\n");
    this->open();
    this->boxes.yesNo = vbui::vbNo;
    L::end(*this->w);
    EXPECT_EQ(this->boxes.questions(), QStringList()) << shown(lines.join("\r\n"));
    EXPECT_FALSE(this->w->isLoaded());
}

} // namespace unedited_windows

namespace unedited_windows {

// A stored wall column no plan holds any more, its corner bars and hoops entered and nothing
// else: the end of the floor's list names it before the write drops it.
class ColumnNoPlanWallColumn : public UneditedListWindow<ColumnWindow> {};

TEST_F(ColumnNoPlanWallColumn, ItsEnteredPartsAreNamedBeforeAWriteDropsThem)
{
    QFile::remove(jobFile(ColumnWindow::file()));
    open();
    ColumnWindow::end(*w);
    std::vector<qrt95::ClmListRec> recs = qrt95::ClmList_Read(1);
    ASSERT_EQ(recs.size(), 3u);
    qrt95::ClmListRec wc;
    wc.ClmName = QStringLiteral("wC9+50");
    wc.WcSK.push_back({1000, -500, QStringLiteral("4"), QStringLiteral("19")});
    qrt95::ClmListHoopRec h;
    h.WcHPkj = QStringLiteral("単線ﾌｰﾌﾟ");
    h.WcHPkei = QStringLiteral("10");
    h.WcHPkan = QStringLiteral("200");
    wc.WcHP.push_back(h);
    recs.insert(recs.begin() + 1, wc);
    const QString path = QStringLiteral("D:") + qrt95::jobContext().KojiFolder + ColumnWindow::file();
    ASSERT_TRUE(qrt95::ClmList_WriteFile(path, recs, qrt95::ListKept<qrt95::ClmListRec>::afresh()).ok());
    const QByteArray stored = bytesOf(ColumnWindow::file());
    open();
    boxes.yesNo = vbui::vbNo;
    ColumnWindow::end(*w);
    const QStringList q = boxes.questions();
    ASSERT_EQ(q.size(), 1) << shown(stored);
    EXPECT_TRUE(q[0].contains("次の符号の保存されている値が失われます。\rwC9+50\r")) << q[0].toStdString();
    EXPECT_EQ(bytesOf(ColumnWindow::file()), stored);
}

} // namespace unedited_windows

namespace unedited_windows {

// An opening is named by its symbol and number together: WD003's line A damaged so that its number
// or symbol is not read, or nothing shows which value is out of place, opens named by its place in
// the file, never by half its name; left with no edit the file is as it was. With WD taken out of
// the plan since, the end's question names it by that place too before the write drops it.
class DoorDamagedName : public UneditedListWindow<DoorWindow> {};

TEST_F(DoorDamagedName, ANameNotReadWholeIsNamedByItsPlace)
{
    const QList<QByteArray> lines = validLines();
    ASSERT_EQ(lines.size(), 7);
    ASSERT_TRUE(lines[5].startsWith("\"WD\",\"003\",")) << lines[5].toStdString();
    const struct {
        Harm harm;
        qsizetype value;
    } damages[] = {{Harm::ValueTooMany, 1}, {Harm::ValueTooFew, 1}, {Harm::BreakInText, 0}, {Harm::QuoteAdded, 1}};
    for (const auto& d : damages) {
        QList<QByteArray> l = lines;
        l[5] = testsupport::harmed(lines[5].split(','), d.harm, d.value);
        const QByteArray damaged = l.join("\r\n") + "\r\n";
        const std::string what = "harm " + std::to_string(int(d.harm)) + "\n" + shown(damaged);
        DoorWindow::plans();
        putBytes(DoorWindow::file(), damaged);
        open();
        QString told;
        for (const vbui::MsgBoxRequest& r : boxes.asked)
            told += r.text;
        EXPECT_TRUE(told.contains(QStringLiteral("Doorlist.d8e の 3 番目の符号"))) << what << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("「WD」")) || told.contains(QStringLiteral("「003」"))) << what;
        DoorWindow::end(*w);
        EXPECT_EQ(boxes.questions(), QStringList()) << what;
        EXPECT_EQ(bytesOf(DoorWindow::file()), damaged) << what << shown(bytesOf(DoorWindow::file()));

        // the plan no longer holds WD003
        const std::vector<qrt95::WallRec> walls{winfix::straightWall("W1", 1000, 5000, 7000, 5000),
                                                winfix::straightWall("W2", 1000, 8000, 7000, 8000)};
        ASSERT_TRUE(qrt95::DoorFile_Write(1, {opening("AW", "1", 2000, 5000), opening("SD", "2", 2000, 8000)},
                                          qrt95::MayRewrite::Yes));
        putBytes(DoorWindow::file(), damaged);
        open();
        boxes.yesNo = vbui::vbNo;
        DoorWindow::end(*w);
        const QStringList q = boxes.questions();
        ASSERT_EQ(q.size(), 1) << what;
        EXPECT_TRUE(q[0].contains(QStringLiteral("失われます。\r3 番目の符号\r"))) << what << q[0].toStdString();
        EXPECT_EQ(bytesOf(DoorWindow::file()), damaged) << what;
    }
}

// The openings' file holds bars at positions their type does not use (type 1 with every
// position filled), which no entry of this window leaves. A mark's sheet opened and closed with no
// entry, whole or with a value too many on its line B, leaves the file byte for byte at the end;
// an entry or a type picked on the sheet empties those positions as the close always did, the
// other marks as held.
TEST_F(DoorDamagedName, ASheetOpenedAndClosedWithNoEntryLeavesUnusedPositionsAsHeld)
{
    const QList<QByteArray> lines = validLines();
    ASSERT_EQ(lines.size(), 7);
    const std::vector<int>& used = qrt95::DoorType_Positions(QStringLiteral("1"));
    ASSERT_LT(used.size(), size_t(qrt95::kDoorBarPositions));
    auto openSheet = [&](int k) {
        listkeys::clickCard(*w->Picture1, lists::DoorCard_Centre(w->PageGeom(), k));
        ASSERT_EQ(w->OpenMark, k);
        ASSERT_TRUE(w->Picture2->Visible());
    };
    for (const int mark : {1, 2, 3})
        for (const bool lineBDamaged : {false, true}) {
            QList<QByteArray> d = lines;
            const qsizetype at = 2 * mark;   // the mark's line B
            if (lineBDamaged)
                d[at] = testsupport::harmed(lines[at].split(','), Harm::ValueTooMany, 1);
            const QByteArray stored = d.join("\r\n") + "\r\n";
            putBytes(DoorWindow::file(), stored);
            open();
            openSheet(mark);
            w->ComListClose_Click();
            ASSERT_FALSE(w->Picture2->Visible());
            DoorWindow::end(*w);
            EXPECT_EQ(boxes.questions(), QStringList()) << mark;
            EXPECT_EQ(bytesOf(DoorWindow::file()), stored)
                << "mark " << mark << " line B damaged " << lineBDamaged << "\n" << shown(bytesOf(DoorWindow::file()));
        }

    // an entry, or the type picked again on the picker
    const struct {
        const char* name;
        std::function<void()> edit;
        QString maxW;
    } edits[] = {{"entry",
                  [&] {
                      ASSERT_TRUE(w->Cell_Open(QStringLiteral("LblmaxW")));
                      listkeys::type(*w, QStringLiteral("1000"));
                  },
                  "1000"},
                 {"type pick",
                  [&] {
                      ASSERT_TRUE(w->Cell_Open(lists::kDoorTypeLabel));
                      ASSERT_TRUE(w->Picture3->Visible());
                      testsupport::clickAt(*w->Picture3, -90, 0);   // type 1
                      ASSERT_FALSE(w->Picture3->Visible());
                  },
                  "900"}};
    for (const auto& e : edits) {
        putBytes(DoorWindow::file(), lines.join("\r\n") + "\r\n");
        open();
        openSheet(2);
        e.edit();
        ASSERT_EQ(w->Marks[1].maxW, e.maxW) << e.name;
        ASSERT_EQ(w->Marks[1].OpeningType, "1") << e.name;
        w->ComListClose_Click();
        ASSERT_FALSE(w->Picture2->Visible()) << e.name;
        DoorWindow::end(*w);
        const QByteArray now = bytesOf(DoorWindow::file());
        const QList<QByteArray> nowLines = now.split('\n');
        ASSERT_EQ(nowLines.size(), 8) << e.name << shown(now);
        for (const int l : {0, 1, 2, 5, 6})
            EXPECT_EQ(nowLines[l], lines[l] + '\r') << e.name << " line " << l;
        const qrt95::DoorListRead back = qrt95::DoorList_Read();
        ASSERT_EQ(back.marks.size(), 3u) << e.name;
        const qrt95::DoorMark& edited = back.marks[1];
        EXPECT_EQ(edited.maxW, e.maxW) << e.name;
        for (int p = 1; p <= qrt95::kDoorBarPositions; ++p) {
            const qrt95::DoorBar& b = qrt95::kDoorBars[size_t(p - 1)];
            const bool isUsed = std::find(used.begin(), used.end(), p) != used.end();
            EXPECT_EQ(edited.*b.count, isUsed ? "13" : "") << e.name << " position " << p;
            EXPECT_EQ(edited.*b.dia, isUsed ? "13" : "") << e.name << " position " << p;
        }
    }
}

} // namespace unedited_windows

namespace unedited_windows {

// A stored mark no plan holds in the middle mark's place, its first line broken after its first
// value (read whole from other lines), stands for the middle mark the plans hold, which took no
// stored values: left with no edit its lines go back at that place and nothing is asked; an edit
// of the middle mark drops them, and the question names the stored mark as the user knows it, not
// the mark edited (いいえ: the file as it was).
template <class L> class PlacedNoPlanMark : public UneditedListWindow<L> {};
TYPED_TEST_SUITE(PlacedNoPlanMark, CardWindows);

TYPED_TEST(PlacedNoPlanMark, AStoredMarkInTheMiddleMarksPlaceIsNamedWhereAnEditDropsIt)
{
    using L = TypeParam;
    const QList<QByteArray> lines = this->validLines();
    const qsizetype n = (lines.size() - 1) / 3;
    ASSERT_EQ(lines.size(), 1 + 3 * n);
    QList<QByteArray> d = lines;
    QList<QByteArray> values = d[1 + n].split(',');
    QString named;
    if constexpr (requires { L::keyNoPlanHolds(); }) {   // the footing lists, by the footing's key
        values[0] = '"' + L::keyNoPlanHolds() + '"';
        named = QString::fromLatin1(L::keyNoPlanHolds());
    } else {
        ASSERT_TRUE(d[1 + n].contains(L::noPlanKey().from)) << shown(d[1 + n]);
        values = d[1 + n].replace(L::noPlanKey().from, L::noPlanKey().to).split(',');
        named = L::noPlanKey().named;
    }
    d[1 + n] = testsupport::harmed(values, Harm::BreakForComma, 0);
    const QByteArray stored = d.join("\r\n") + "\r\n";
    for (const bool edit : {false, true}) {
        putBytes(L::file(), stored);
        this->open();
        ASSERT_EQ(this->w->Marks.size(), 3u);
        this->boxes.yesNo = vbui::vbNo;
        if (edit)
            this->editSecond();
        L::end(*this->w);
        const QStringList q = this->boxes.questions();
        if (edit) {
            ASSERT_EQ(q.size(), 1) << shown(stored);
            EXPECT_TRUE(q[0].endsWith(QStringLiteral("失われます。\r") + named + QStringLiteral("\rはい: 書き換えます。いいえ: ファイルはそのまま残します（今回の入力は保存しません）。キャンセル: リストに戻ります。")))
                << q[0].toStdString();
        } else {
            EXPECT_EQ(q, QStringList()) << shown(stored);
        }
        EXPECT_EQ(bytesOf(L::file()), stored) << "edit " << edit << "\n" << shown(bytesOf(L::file()));
    }
}

} // namespace unedited_windows
