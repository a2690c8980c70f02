// The list windows themselves over a damaged list file: a job whose plans hold three marks, the
// file the window wrote for them with values, then one or two damages of one value each (any of
// the list damage table) in any mark and line, the count line maybe damaged too. The window (the
// first input byte picks it: slab, beam, openings, wall, stair, strip footing, footing, column) is
// opened with its gathering and derivations and left with no edit: the file must be as it was
// (refused as not read whole, or after いいえ to a question), or so with a count line that does
// not give the marks read written anew. The file may hold a stored mark no plan holds too, which
// no write drops without a question. Then a value of an undamaged mark is edited
// and the window left: no damaged mark and no other mark written otherwise than the file held it,
// the edit written, unless the file is left as it was and the user told so (a question
// answered いいえ, or a box saying the file was not written where its count line stands as
// written, the one case in which leaving it with no edit cannot tell a file not read whole).
#include "fuzz_job.h"
#include "fuzz_list_damage.h"

#include "lists/beam/frm_bem_list.h"
#include "lists/column/frm_clm_list.h"
#include "lists/door/frm_door_list.h"
#include "lists/footing/dks_list_entry.h"
#include "lists/footing/frm_kiso_list.h"
#include "lists/slab/frm_slb_list.h"
#include "lists/stair/frm_kdn_list.h"
#include "lists/strip/cft_list_entry.h"
#include "lists/strip/frm_cft_list.h"
#include "lists/wall/frm_wall_list.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "platform/ui/system.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/stair_list_file.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "support/list_plan_marks.h"

#include <QApplication>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using namespace listplans;
using testsupport::Harm;

// OK to every box, いいえ to a question; the questions counted.
class Answers : public vbui::DialogService {
public:
    int questions = 0;
    int refusals = 0;   // boxes saying the list file was not written
    int msgBox(const vbui::MsgBoxRequest& r) override
    {
        if (r.text.contains(QStringLiteral("書き換えていません")))
            ++refusals;
        if (r.buttons() == vbui::vbYesNoCancel || r.buttons() == vbui::vbYesNo) {
            ++questions;
            return vbui::vbNo;
        }
        return vbui::vbOK;
    }
    std::optional<QString> inputBox(const vbui::InputBoxRequest&) override { return std::nullopt; }
    QString browseFolder(const vbui::FolderRequest&) override { return {}; }
};

class StartStub : public vbui::Form {
public:
    StartStub() : vbui::Form(qrt95::kStartWindowName) {}
};

qrt95::WallRec wallAlong(const QString& name, float y)
{
    qrt95::WallRec w;
    w.WallAtu = 200;
    w.WallZokusei = name;
    w.Sin = {1000, y, 0, 7000, y};
    w.L1 = {1000, y - 100, 0, 7000, y - 100};
    w.L2 = {1000, y + 100, 0, 7000, y + 100};
    return w;
}

// Three square columns C1 to C3 of floor 1 in its column files, as the column window writes them.
bool columnsWritten()
{
    QByteArray togo = "3\r\n";
    for (int k = 1; k <= 3; ++k) {
        const int x = 3000 * k, y = 1000;
        togo += QStringLiteral("\"C%1\",0,0,0,%2,%3,0.36,2.4,4").arg(k).arg(x).arg(y).toLatin1();
        const int xs[] = {x - 300, x + 300, x + 300, x - 300}, ys[] = {y - 300, y - 300, y + 300, y + 300};
        for (int e = 0; e < 4; ++e)
            togo += QStringLiteral(",2,%1,%2,0,%3,%4").arg(xs[e]).arg(ys[e]).arg(xs[(e + 1) % 4]).arg(ys[(e + 1) % 4]).toLatin1();
        togo += "\r\n";
    }
    QFile part(vb::localPath(qrt95::JobFilePath(QStringLiteral("PartCLUM01.d8e"))));
    QFile columns(vb::localPath(qrt95::JobFilePath(QStringLiteral("TogoCLUM01.d8e"))));
    return part.open(QIODevice::WriteOnly) && part.write("0\r\n") == 3 && columns.open(QIODevice::WriteOnly) &&
           columns.write(togo) == togo.size();
}

// The job and its plans: three marks for each list.
void jobMade()
{
    fuzzjob::programDir();
    vbui::Screen::setPixelSizeOverride(QSize(1024, 768));
    vbui::Screen::setDpiOverride(96);
    qrt95::JobContext& c = qrt95::jobContext();
    // the job's folder as the job's number and name give it (the end of a step sets it so)
    c.KojiNo = QStringLiteral("001");
    c.KojiMei = QStringLiteral("job");
    c.KojiFolder = QStringLiteral("\\data\\d8e_001_job\\");
    vb::MkDir(QStringLiteral("D:\\data\\d8e_001_job"));
    c.SekiDay = QStringLiteral("2024_01_01");
    qrt95::JobSettings& s = qrt95::jobSettings();
    s.TikaSu = QStringLiteral("0");
    s.TijoSu = QStringLiteral("3");
    s.ToyaSu = QStringLiteral("0");
    s.KaiSu = 3;
    const char* names[] = {"", "1", "2", "3", "R"};
    for (int i = 1; i <= 4; ++i)
        s.KaiName(i) = QString::fromUtf8(names[i]);
    s.TekkinInpSw = QStringLiteral("1");
    s.ClmHoopRitu = QStringLiteral("1.5");
    qrt95::planView().ZuScale = 150;
    vbui::Forms::registerForm<StartStub>(qrt95::kStartWindowName);
    qrt95::setProgramEnd([] {});
    bool ok = qrt95::SlabFile_Write(1, {slab("S1", 0), slab("S2", 3000), slab("S3", 6000)}, qrt95::MayRewrite::Yes);
    ok = ok && qrt95::BeamFile_Write(1, {beam("G1", 300, 0), beam("G2", 350, 3000), beam("G3", 350, 6000)}, qrt95::MayRewrite::Yes);
    ok = ok && qrt95::WallFile_Write(1, {wallAlong("W150", 1000), wallAlong("W180", 4000), wallAlong("W200", 7000)}, qrt95::MayRewrite::Yes);
    ok = ok && qrt95::DoorFile_Write(1, {opening("AW", "1", 2000, 1000), opening("SD", "2", 2000, 4000),
                                         opening("WD", "3", 5000, 1000)}, qrt95::MayRewrite::Yes);
    ok = ok && qrt95::AllAreaFile_Write(1, {stairArea("K1", 1000), stairArea("K2", 3000), stairArea("K3", 5000)}, qrt95::MayRewrite::Yes);
    ok = ok && qrt95::CfKisoFile_Write(1, {strip("f1", 600, 12000), strip("f2", 700, 14000), strip("f3", 800, 16000)}, qrt95::MayRewrite::Yes);
    ok = ok && qrt95::KisoFile_Write(1, {footing("F1", 10000, 10000), footing("F2", 16000, 10000),
                                         footing("F3", 16000, 17000)}, qrt95::MayRewrite::Yes);
    ok = ok && columnsWritten();
    if (!ok)
        std::abort();
}

// A list window: its file, how it opens, values for its marks, an edit of one and how it is left.
struct Window {
    QString file;
    std::function<lists::SectionListForm*()> open;
    std::function<void(lists::SectionListForm&)> fill;
    std::function<void(lists::SectionListForm&, int k)> edit;   // a value of mark k (0-based) changed
    std::function<void(lists::SectionListForm&)> end;
    std::function<size_t(lists::SectionListForm&)> count;   // the marks the window holds
    // A stored mark no plan holds, named before a write drops it: a key no plan gives, the value
    // of the mark's first line that holds it.
    QByteArray noPlanKey = {};
    int noPlanAt = 0;
};

template <class W> W* shown()
{
    auto* w = new W;
    w->Load();
    w->Show();
    vbui::DoEvents();
    return w;
}

template <class W> W& as(lists::SectionListForm& w) { return dynamic_cast<W&>(w); }

const std::array<Window, 8>& windows()
{
    using namespace lists;
    static const std::array<Window, 8> all{
        Window{qrt95::SlbListFileName(), [] { return shown<FrmSLBList>(); },
               [](SectionListForm& w) {
                   int i = 0;
                   for (qrt95::SlbListRec& m : as<FrmSLBList>(w).Marks) {
                       m.SlbAtu = QString::number(150 + 30 * i++);
                       m.SlbGuri = "100";
                       m.SlbSubBase = "Sc50f0p1s0";
                       m.SlbKei.fill("13");
                       m.SlbKan.fill("200");
                   }
               },
               [](SectionListForm& w, int k) { as<FrmSLBList>(w).Marks.at(size_t(k)).SlbGuri = "120"; },
               [](SectionListForm& w) { as<FrmSLBList>(w).MnuSlabListEnd->click(); },
               [](SectionListForm& w) { return as<FrmSLBList>(w).Marks.size(); }, "S9"},
        Window{qrt95::BemListFileName(1), [] { return shown<FrmBEMlist>(); },
               [](SectionListForm& w) {
                   using R = qrt95::BeamMarkRecord;
                   for (R& m : as<FrmBEMlist>(w).Marks) {
                       m.DanmenType = QStringLiteral("全断");
                       for (QString R::*f : {&R::UpLhon, &R::UpMhon, &R::UpRhon, &R::DnLhon, &R::DnMhon, &R::DnRhon})
                           m.*f = "4";
                       for (QString R::*f : {&R::UpLkei, &R::UpMkei, &R::UpRkei, &R::DnLkei, &R::DnMkei, &R::DnRkei})
                           m.*f = "22";
                       for (QString R::*f : {&R::Lheigt, &R::Mheigt, &R::Rheigt})
                           m.*f = "700";
                   }
               },
               [](SectionListForm& w, int k) { as<FrmBEMlist>(w).Marks.at(size_t(k)).Mheigt = "750"; },
               [](SectionListForm& w) { as<FrmBEMlist>(w).mnuToJyokai->click(); },
               [](SectionListForm& w) { return as<FrmBEMlist>(w).Marks.size(); }, "G9"},
        Window{qrt95::DoorListFileName(), [] { return shown<FrmDoorList>(); },
               [](SectionListForm& w) {
                   for (qrt95::DoorMark& m : as<FrmDoorList>(w).Marks) {
                       m.OpeningType = "1";
                       for (const qrt95::DoorItem& it : qrt95::kDoorItems)
                           m.*it.field = it.kind == qrt95::DoorItemKind::Size ? "900" : "13";
                   }
               },
               [](SectionListForm& w, int k) { as<FrmDoorList>(w).Marks.at(size_t(k)).maxW = "950"; },
               [](SectionListForm& w) { as<FrmDoorList>(w).MnuDoorListEnd->click(); },
               [](SectionListForm& w) { return as<FrmDoorList>(w).Marks.size(); }, "0187009.", 6},
        Window{qrt95::WallListFileName(), [] { return shown<FrmWAllList>(); },
               [](SectionListForm& w) {
                   for (qrt95::WallListRecord& m : as<FrmWAllList>(w).Marks) {
                       m.Haikin = "2";
                       m.VKei = "13";
                       m.VKan = "200";
                       m.HKei = "10";
                       m.HKan = "250";
                   }
               },
               [](SectionListForm& w, int k) { as<FrmWAllList>(w).Marks.at(size_t(k)).VKan = "150"; },
               [](SectionListForm& w) { as<FrmWAllList>(w).mnuWallListEnd->click(); },
               [](SectionListForm& w) { return as<FrmWAllList>(w).Marks.size(); }, "01870990."},
        Window{qrt95::KdnListFileName(), [] { return shown<FrmKDNList>(); },
               [](SectionListForm& w) {
                   const char* values[] = {"150", "Sc50f0p1s0", "100", "2", "13", "10",
                                           "200", "13",         "10",  "200", "13", "200"};
                   for (qrt95::KdnListRec& m : as<FrmKDNList>(w).Marks)
                       for (int n = 2; n <= 13; ++n)
                           m.item(n) = QString::fromLatin1(values[n - 2]);
               },
               [](SectionListForm& w, int k) { as<FrmKDNList>(w).Marks.at(size_t(k)).KdnSyaAT = "180"; },
               [](SectionListForm& w) { as<FrmKDNList>(w).MnuKDNlistEnd->click(); },
               [](SectionListForm& w) { return as<FrmKDNList>(w).Marks.size(); }, "K9"},
        Window{qrt95::CftListFileName(), [] { return shown<FrmCFTlist>(); },
               [](SectionListForm& w) {
                   int i = 0;
                   for (CftMark& m : as<FrmCFTlist>(w).Marks) {
                       for (int n = CFTHb; n <= CFTgr; ++n)
                           m.item(n) = QString::number(200 + 10 * i + n);
                       ++i;
                   }
               },
               [](SectionListForm& w, int k) { as<FrmCFTlist>(w).Marks.at(size_t(k)).item(CFTHb) = "555"; },
               [](SectionListForm& w) { as<FrmCFTlist>(w).MnuCftListEnd->click(); },
               [](SectionListForm& w) { return as<FrmCFTlist>(w).Marks.size(); }, "01+f9"},
        Window{qrt95::DksListFileName(), [] { return shown<FrmKisoList>(); },
               [](SectionListForm& w) {
                   int i = 0;
                   for (DksMark& m : as<FrmKisoList>(w).Marks) {
                       for (int n = DKSkb; n <= DKSgr; ++n)
                           m.item(n) = QString::number(1000 + 100 * i + n);
                       ++i;
                   }
               },
               [](SectionListForm& w, int k) { as<FrmKisoList>(w).Marks.at(size_t(k)).item(DKSkb) = "777"; },
               [](SectionListForm& w) { as<FrmKisoList>(w).MnuKisoListEnd->click(); },
               [](SectionListForm& w) { return as<FrmKisoList>(w).Marks.size(); }, "01+F9*C9"},
        Window{qrt95::ClmListFileName(1), [] { return shown<FrmCLMlist>(); },
               [](SectionListForm& w) {
                   FrmCLMlist& c = as<FrmCLMlist>(w);
                   for (int i = 1; i <= c.M.ClmSu(); ++i) {
                       ClmListMark& m = c.M.mark(i);
                       m.SKhon = QString::number(10 + 2 * i);
                       m.SKkei = "25";
                       m.HKhon = "2";
                       m.HKkei = "13";
                       m.HPkei = "13";
                       m.HPkan = "100";
                       m.HPtyp = QStringLiteral("通常");
                   }
               },
               [](SectionListForm& w, int k) { as<FrmCLMlist>(w).M.mark(k + 1).SKkei = "29"; },
               [](SectionListForm& w) { as<FrmCLMlist>(w).mnuToJyokai->click(); },
               [](SectionListForm& w) { return size_t(as<FrmCLMlist>(w).M.ClmSu()); }, "C9", 1},
    };
    return all;
}

Answers& answers()
{
    static Answers a;
    return a;
}

lists::SectionListForm& opened(const Window& win)
{
    static lists::SectionListForm* last = nullptr;   // the window opened before, gone with its reset
    vbui::Forms::reset();
    delete last;
    last = nullptr;
    qrt95::clearStepWindows();
    vbui::Forms::registerForm<StartStub>(qrt95::kStartWindowName);
    qrt95::setProgramEnd([] {});
    qrt95::jobContext().EntryWork = 0;
    qrt95::jobContext().SinkouStep = 14;
    answers().questions = 0;
    answers().refusals = 0;
    lists::SectionListForm* w = win.open();
    last = w;
    if (!w || win.count(*w) != 3) {
        std::fprintf(stderr, "the window over %s did not open with the plans' three marks\n", qPrintable(win.file));
        std::abort();
    }
    return *w;
}

QString localOf(const QString& file) { return vb::localPath(qrt95::JobFilePath(file)); }

// The file the window writes for its marks with values, once it wrote what it derives from them.
const QByteArray& validOf(size_t kind)
{
    static std::array<QByteArray, 8> valid;
    if (valid[kind].isEmpty()) {
        const Window& win = windows()[kind];
        QFile::remove(localOf(win.file));
        lists::SectionListForm& w = opened(win);
        win.fill(w);
        win.end(w);
        win.end(opened(win));
        valid[kind] = fuzzjob::fileBytes(localOf(win.file));
    }
    return valid[kind];
}

QByteArray shownBytes(const QByteArray& b) { return QByteArray(b).replace("\r", "<CR>").replace("\n", "<LF>\n"); }

[[noreturn]] void stop(const char* why, const QByteArray& damaged, const QByteArray& now)
{
    std::fprintf(stderr, "%s\n--- damaged\n%s\n--- the file now\n%s\n", why, shownBytes(damaged).constData(),
                 shownBytes(now).constData());
    std::abort();
}

} // namespace

// What the font configuration under Qt keeps for the whole run is no leak of the windows'.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(*argc, *argv);   // kept to the end: its windows go with the process
    (void)app;
    vbui::setDialogService(&answers());
    jobMade();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzjob::InputBytes in(data, size);
    const size_t kind = in.next() % windows().size();
    const Window& win = windows()[kind];
    const QByteArray& valid = validOf(kind);
    QList<QByteArray> lines = valid.split('\n');
    lines.removeLast();
    for (QByteArray& l : lines)
        l.chop(1);
    if (lines.size() < 4 || (lines.size() - 1) % 3 != 0)
        stop("the valid file holds no three marks alike", valid, valid);
    const int markLines = int(lines.size() - 1) / 3;

    // one or two values damaged, each in its own line
    std::array<bool, 3> damagedMark{};
    const int damages = 1 + in.next() % 2;
    QList<QByteArray> d = lines;
    for (int n = 0; n < damages; ++n) {
        const int mark = in.next() % 3, line = in.next() % markLines;
        const qsizetype at = 1 + mark * markLines + line;
        if (d[at] != lines[at])
            continue;
        const QList<QByteArray> values = lines[at].split(',');
        const qsizetype v = in.next() % values.size();
        const Harm how = testsupport::kHarms[in.next() % std::size(testsupport::kHarms)];
        const QByteArray harmed = testsupport::harmed(values, how, v);
        if (harmed.isEmpty())
            continue;
        d[at] = harmed;
        damagedMark[size_t(mark)] = true;
    }
    // the count line: as written, no number, empty, negative, too small, too large
    const QByteArray counts[] = {lines[0], "x", "", "-1", "2", "4"};
    d[0] = counts[in.next() % std::size(counts)];
    const QList<QByteArray> marksHeld = d;   // the marks' lines, each mark's at its own place
    // maybe a stored mark no plan holds (the first mark's lines under such a key) before the
    // first, a middle or after the last mark
    QByteArray noPlanLine;
    if (const uint8_t b = win.noPlanKey.isEmpty() ? 0 : in.next(); b % 2) {
        QList<QByteArray> held = lines.mid(1, markLines);
        QList<QByteArray> values = held[0].split(',');
        values[win.noPlanAt] = '"' + win.noPlanKey + '"';
        held[0] = values.join(',');
        noPlanLine = held.join("\r\n") + "\r\n";
        for (int l = markLines - 1; l >= 0; --l)
            d.insert(1 + (b / 2) % 4 * markLines, held[l]);
    }
    const QByteArray damaged = d.join("\r\n") + "\r\n";
    d[0] = lines[0];
    const QByteArray mended = d.join("\r\n") + "\r\n";

    // opened and left with no edit
    const QString local = localOf(win.file);
    fuzzjob::putFile(local, damaged);
    win.end(opened(win));
    const QByteArray now = fuzzjob::fileBytes(local);
    // as it was, or with its count line mended
    if (now != mended && now != damaged)
        stop("opened and left with no edit, the file was written otherwise", damaged, now);
    if (!now.contains(noPlanLine))
        stop("a stored mark no plan holds was dropped with no question", damaged, now);
    // a file the window leaves as it was whatever is edited (not read whole, or after いいえ)
    const bool keptAsItWas = now == damaged && now != mended;

    // an undamaged mark edited: every other mark goes back as the file held it
    int edited = -1;
    for (int k = in.next() % 3, n = 0; n < 3 && edited < 0; ++n, k = (k + 1) % 3)
        if (!damagedMark[size_t(k)])
            edited = k;
    if (edited < 0)
        return 0;
    fuzzjob::putFile(local, damaged);
    lists::SectionListForm& w = opened(win);
    win.edit(w, edited);
    win.end(w);
    const QByteArray after = fuzzjob::fileBytes(local);
    // the file left as it was: not read whole, or after いいえ, or refused with a word where the
    // count line stands as written (a file not read whole then reads the same as one mended when
    // left with no edit; under a damaged count line, that leave tells a file read whole)
    const bool countAsWritten = damaged == mended;
    if (after == damaged && (keptAsItWas || answers().questions > 0 || (countAsWritten && answers().refusals > 0)))
        return 0;
    if (keptAsItWas)
        stop("a file left as it was before is written after an edit", damaged, after);
    for (int k = 0; k < 3; ++k) {
        if (k == edited)
            continue;
        QByteArray held;
        for (int l = 0; l < markLines; ++l)
            held += marksHeld[1 + k * markLines + l] + "\r\n";
        if (!after.contains(held))
            stop("a mark not edited was written otherwise than the file held it", damaged, after);
    }
    if (!after.contains(noPlanLine))
        stop("a stored mark no plan holds was dropped with no question", damaged, after);
    if (after == mended || after == damaged)
        stop("the edit was not written", damaged, after);
    return 0;
}
