/*
 * Builds the tally window and runs it from loading to closing. The constructor makes the controls,
 * Form_Load sets the start texts and the layout, and each activation loads the tally into T, fills
 * the grids from it and only then shows the tab strip. T is the state shared by the handlers:
 * remarks, areas and premium rates go into it as the user enters them, and the grids are refilled
 * from it. The end button writes T out and leaves the window only when nothing failed to be
 * written. The tab builders depend on the tab strip, so the frame is built before them.
 */
#include "tally/frm_syukei_hyo.h"
#include "platform/core/palette.h"
#include "tally/tally_print.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/model/tally/tally_engine.h"
#include "shared/model/tally/tally_export.h"
#include "shared/model/tally/tally_view.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <algorithm>

using namespace qrt95;

namespace tally {

namespace {

constexpr int kFit12 = 9;   // ScrnFit entry of 1.2

// Indexed by TallyTab, so the order here must follow that enum. An entry missing at the end would
// still compile and leave a null pointer, which buildFrame would then convert.
const char16_t* const kTabCaptions[kTallyTabs] = {
    u"ｺﾝｸﾘｰﾄ", u"平面型枠", u"曲面型枠", u"普通筋集計表", u"ｽﾊﾟｲﾗﾙ筋集計表", u"部位別鉄筋集計表",
    u"基礎・土間地業", u"構造比較表", u"ｳﾙﾎﾞﾝ筋集計表", u"デッキ型枠", u"鉄筋全重量集計表", u"鉄筋径別全重集計表"};

// Hands back the same pointer with its own type, so that a control can be created, named and
// stored in one expression.
template <class T>
T* named(T* c, const QString& name)
{
    c->setName(name);
    return c;
}

// With imeOn the box asks for Hiragana input while it has the focus and goes back to vbIMENoOp
// when it loses it. Without it no focus handlers are set. The handlers capture the box's own
// pointer and are stored in that box.
vbui::MultiLineTextBox* remarkBox(QWidget* page, const QString& name, bool imeOn)
{
    auto* box = named(new vbui::MultiLineTextBox(page), name);
    box->setBackColor(vb::palette::kWhite);
    box->setForeColor(0);
    if (imeOn) {
        box->onGotFocus = [box] { box->setIMEMode(vbui::vbIMEHiragana); };
        box->onLostFocus = [box] { box->setIMEMode(vbui::vbIMENoOp); };
    }
    return box;
}

vbui::FlexGrid* grid(QWidget* page, const QString& name, int rows, int cols, int fixedRows, int fixedCols)
{
    auto* g = named(new vbui::FlexGrid(page, rows, cols), name);
    g->setFixedRows(fixedRows);
    g->setFixedCols(fixedCols);
    g->setFontName(vbui::kGothic);
    return g;
}

} // namespace

QString Tally_NobeMensekiNote()
{
    return QStringLiteral("発生施工面積は各階の｢土間｣を含むスラブ面積と梁面積の総和数値です。"
                          "床面積が入力されていない場合、下表の延べ面積は｢発生施工面積｣の数値を使用しています。");
}

// The form and the work step are tied together by kName alone: the step handler shows whatever
// form is registered under that name.
void frmSyukeiHyo::registerWindow()
{
    vbui::Forms::registerForm<frmSyukeiHyo>(kName);
    registerStepWindow(WorkStep::Tally, [] { vbui::Forms::show(kName); });
}

// The caption set here is provisional; Form_Load replaces it with one that carries the job name.
frmSyukeiHyo::frmSyukeiHyo() : vbui::Form(kName)
{
    setCaption(QStringLiteral("集計表"));
    setBorderStyle(1);
    build();
}

QWidget* frmSyukeiHyo::page(int tab) const
{
    return TabSyukei->page(tab);
}

void frmSyukeiHyo::build()
{
    // Must stay first. The other builders call page(), which goes through TabSyukei, and that
    // pointer is null until buildFrame has run.
    buildFrame();
    buildKindTabs();
    buildRebarTabs();
    buildByElementTab();
    buildSubBaseTab();
    buildCompareTab();
    buildFloorDiaTab();
    // The remarks live in the tally data, which the prints read.
    const auto boxes = printRemarkBoxes();
    // Runs after all builders because the box pointers are copied into the handlers; taken
    // earlier, they would be null. The index i is the remark's slot in T.Biko, so the order of
    // printRemarkBoxes decides which slot a box writes to.
    for (int i = 0; i < kTallyPrintRemarks; ++i)
        boxes[size_t(i)]->onChange = [this, i, b = boxes[size_t(i)]] { T.Biko[size_t(i)] = b->toPlainText(); };
    // This remark has a string of its own in T and is in neither of the two box lists, so it needs
    // its own handler.
    KozoBikoText->onChange = [this] { T.KozoBikoStr = KozoBikoText->toPlainText(); };
}

// The tab strip, the progress bar, print all, end, print stop, the note and a print button a tab.
void frmSyukeiHyo::buildFrame()
{
    TabSyukei = named(new vbui::SSTab(this, kTallyTabs), QStringLiteral("TabSyukei"));
    TabSyukei->setTabsPerRow(8);
    for (int i = 0; i < kTallyTabs; ++i)
        TabSyukei->setTabCaption(i, QString::fromUtf16(kTabCaptions[i]));
    TabSyukei->onTabClick = [this](int previous) { TabSyukei_Click(previous); };

    ProgressBar = named(new vbui::ProgressBar(this), QStringLiteral("ProgressBar"));
    ProgressBarLabel = named(new vbui::Label(this, QStringLiteral("集計結果を各ページに配置しています！")),
                             QStringLiteral("ProgressBarLabel"));
    ProgressBarLabel->setAutoSize(true);
    ComAllSyukeiPrint = named(new vbui::CommandButton(this), QStringLiteral("ComAllSyukeiPrint"));
    ComAllSyukeiPrint->setCaption(QStringLiteral("ｺﾝｸﾘｰﾄ・型枠・鉄筋・捨ｺﾝ・砂利・印刷"));
    ComAllSyukeiPrint->onClick = [this] { ComAllSyukeiPrint_Click(); };
    ComSyuukeiEnd = named(new vbui::CommandButton(this), QStringLiteral("ComSyuukeiEnd"));
    ComSyuukeiEnd->setCaption(QStringLiteral("終 了"));
    ComSyuukeiEnd->onClick = [this] { ComSyuukeiEnd_Click(); };
    ComPrintStop = named(new vbui::CommandButton(this), QStringLiteral("ComPrintStop"));
    ComPrintStop->setCaption(QStringLiteral("プリンタ強制停止"));
    ComPrintStop->setStyle(1);
    ComPrintStop->setBackColor(vb::palette::kRed);
    ComPrintStop->vbui::Control::setVisible(false);
    ComPrintStop->onClick = [this] { ComPrintStop_Click(); };
    SkippedLabel = named(new vbui::Label(this), QStringLiteral("SkippedLabel"));
    SkippedLabel->setForeColor(0x0000C0);
    SkippedLabel->setWordWrap(true);

    // The print buttons share one name, so the array index is what tells them apart. Each handler
    // captures i by value and passes it on as the tab to print.
    for (int i = 0; i < kTallyTabs; ++i) {
        ComPagePrin[size_t(i)] = named(new vbui::CommandButton(page(i)), QStringLiteral("ComPagePrin"));
        ComPagePrin[size_t(i)]->setCaption(QStringLiteral("このﾍﾟｰｼﾞだけ印刷"));
        ComPagePrin[size_t(i)]->onClick = [this, i] { ComPagePrin_Click(i); };
    }
}

// The five tabs of floors by element kinds.
void frmSyukeiHyo::buildKindTabs()
{
    // The three grids of a tab are cut to match. The main grid has 16 columns with 2 fixed and the
    // totals by kind 15 with 1 fixed, which leaves 14 figure columns in both. The main grid and
    // the floor totals both have 28 rows with 1 fixed, which leaves 27 floor rows. Changing one
    // size means changing its partner.
    auto kindTab = [this](KindTab& t, int tab, const QString& sfx, const QString& remark, bool ime) {
        t.MainGrid = grid(page(tab), QStringLiteral("MainGrid") + sfx, 28, 16, 1, 2);
        t.BuiKeiGrid = grid(page(tab), QStringLiteral("BuiKeiGrid") + sfx, 1, 15, 0, 1);
        t.KaiKeiGrid = grid(page(tab), QStringLiteral("KaiKeiGrid") + sfx, 28, 1, 1, 0);
        t.ALLkeiLabel = named(new vbui::Label(page(tab)), QStringLiteral("ALLkeiLabel") + sfx);
        t.ALLkeiLabel->setBackColor(vb::palette::kWhite);
        t.ALLkeiLabel->setBorderStyle(1);
        t.ALLkeiLabel->setAlignment(1);
        t.InpText = remarkBox(page(tab), remark, ime);
        // the floor totals level with their floors, to the pixel
        t.MainGrid->onScroll = [g = t.MainGrid, k = t.KaiKeiGrid] {
            // The coupling runs one way: the totals follow the main grid, while scrolling the
            // totals does not move the main grid.
            k->verticalScrollBar()->setValue(g->verticalScrollBar()->value());
        };
    };
    kindTab(Con, TabCon, QStringLiteral("C"), QStringLiteral("InpTextCO"), true);
    kindTab(StFrm, TabStFrm, QStringLiteral("SF"), QStringLiteral("InpTextSF"), true);
    kindTab(BndFrm, TabBndFrm, QStringLiteral("BF"), QStringLiteral("InpTextBF"), true);
    kindTab(DplFrm, TabDplFrm, QStringLiteral("DkF"), QStringLiteral("InpTextDkF"), false);
    kindTab(TeknKg, TabTeknKg, QStringLiteral("TJ"), QStringLiteral("InpTextTJ"), false);
}

// The normal, spiral and ウルボン tabs and ComKg.
void frmSyukeiHyo::buildRebarTabs()
{
    // An empty prefix marks the normal tab, which gets one totals grid of three rows. The other
    // two tabs get three grids of one row each. For the normal tab KgKeiGridT0 and KgKeiGridT4
    // therefore stay null, and code that works on a RebarTab has to allow for that. The totals
    // have one column fewer than the main grid and one fixed column fewer, so the figure columns
    // agree: 30 - 2 = 29 - 1 = 28 on the normal tab.
    auto rebarTab = [this](RebarTab& t, int tab, const QString& pre, int cols) {
        t.MainGrid = grid(page(tab), pre + QStringLiteral("MainGridT0"), 28, cols, 1, 2);
        const bool normal = pre.isEmpty();
        t.BuiKeiGrid = grid(page(tab), pre + QStringLiteral("BuiKeiGridT0"), normal ? 3 : 1, cols - 1, 0, 1);
        if (!normal) {
            t.KgKeiGridT0 = grid(page(tab), pre + QStringLiteral("KgKeiGridT0"), 1, cols - 1, 0, 1);
            t.KgKeiGridT4 = grid(page(tab), pre + QStringLiteral("KgKeiGridT4"), 1, cols - 1, 0, 1);
            // Replaces the font that grid() has just set on these three.
            for (auto* g : {t.BuiKeiGrid, t.KgKeiGridT0, t.KgKeiGridT4})
                g->setFontName(QStringLiteral("ＭＳ Ｐゴシック"));
        }
        // The loop goes over the addresses of the two members, so that it can store the new labels
        // in the tab itself.
        for (auto** l : {&t.ALLkeiLabelT0, &t.ALLkeiLabelT4}) {
            *l = new vbui::Label(page(tab));
            (*l)->setBackColor(vb::palette::kWhite);
            (*l)->setBorderStyle(1);
            (*l)->setAlignment(2);
        }
        t.ALLkeiLabelT0->setName(pre + QStringLiteral("ALLkeiLabelT0"));
        t.ALLkeiLabelT4->setName(pre + QStringLiteral("ALLkeiLabelT4"));
        t.InpText = remarkBox(page(tab), pre + QStringLiteral("InpTextTK"), true);
    };
    rebarTab(Normal, TabNormal, QString(), 30);
    rebarTab(Spiral, TabSpiral, QStringLiteral("spr"), 20);
    rebarTab(Urbon, TabUrbon, QStringLiteral("urb"), 20);
    // Created on the normal page, but not bound to it: TabSyukei_Click moves this one button to
    // the spiral page and back.
    ComKg = named(new vbui::CommandButton(page(TabNormal)), QStringLiteral("ComKg"));
    ComKg->setStyle(1);
    ComKg->onClick = [this] { ComKg_Click(); };
    auto* sprUrb = new vbui::Label(page(TabNormal), QStringLiteral("普通鉄筋だけです。スパイラル筋・ウルボン筋は、別集計です。"
                                                                   "全数量は部位別鉄筋集計表・鉄筋径別全重集計表を参照して下さい"));
    sprUrb->setName(QStringLiteral("LabelSprUrbBetu"));
    sprUrb->setWordWrap(true);
}

// The by-element tab: the rate grid and the rate box.
void frmSyukeiHyo::buildByElementTab()
{
    MgridT4 = grid(page(TabByElement), QStringLiteral("MgridT4"), 56, 26, 1, 2);
    MgridT4->onKeyDown = [this](int& k, int s) { MgridT4_KeyDown(k, s); };
    RituText = named(new vbui::TextBox(page(TabByElement)), QStringLiteral("RituText"));
    RituText->setBackColor(vb::palette::kYellow);
    RituText->setAlignment(2);
    // One edit box serves all rate cells. It stays hidden until MgridT4_KeyDown lays it over the
    // cell to be changed.
    RituText->vbui::Control::setVisible(false);
    RituText->onKeyPress = [this](int& k) { RituText_KeyPress(k); };
    auto* henko = new vbui::Label(page(TabByElement), QStringLiteral("ｶｰｿﾙを移動し［RET］で、所要数量割増率を変更することができます。"));
    henko->setName(QStringLiteral("TeknRituHenkoLabel"));
    auto* bui = new vbui::Label(page(TabByElement), QStringLiteral("普通鉄筋・スパイラル筋・ウルボン筋全てを含みます。"
                                                                   "機械式定着板は普通鉄筋集計表を参照して下さい。"));
    bui->setName(QStringLiteral("LabelBuiBetuSyuukei"));
}

// The sub-base tab: the foundation and ground-slab tables and their totals.
void frmSyukeiHyo::buildSubBaseTab()
{
    KisoSGGrid = grid(page(TabSubBase), QStringLiteral("KisoSGGrid"), 23, 11, 2, 2);
    DomaSGGrid = grid(page(TabSubBase), QStringLiteral("DomaSGGrid"), 23, 9, 2, 0);
    KisoSGGoKeiGrid = grid(page(TabSubBase), QStringLiteral("KisoSGGoKeiGrid"), 1, 10, 0, 1);
    DomaSGGoKeiGrid = grid(page(TabSubBase), QStringLiteral("DomaSGGoKeiGrid"), 1, 9, 0, 0);
    KisoSGGrid->setBackColorFixed(0x0080FF);
    KisoSGGoKeiGrid->setBackColorFixed(0x0080FF);
    DomaSGGoKeiGrid->setBackColorFixed(0x80FF80);
    DomaSGGrid->setBackColorFixed(0x80FF80);
    // A table whose figures widened its columns scrolls sideways, its totals with it: the
    // foundation totals from the table's second column on, the ground-slab totals from its first.
    KisoSGGoKeiGrid->setScrollBars(0);
    DomaSGGoKeiGrid->setScrollBars(0);
    KisoSGGoKeiGrid->standUnder(KisoSGGrid, 1);
    DomaSGGoKeiGrid->standUnder(DomaSGGrid, 0);
    inpTextSG = remarkBox(page(TabSubBase), QStringLiteral("inpTextSG"), false);
    LabelkisoTigyo = named(new vbui::Label(page(TabSubBase), QStringLiteral("基礎下地業")), QStringLiteral("LabelkisoTigyo"));
    LabelkisoTigyo->setBackColor(0x0080FF);
    LabelDomaTigyo = named(new vbui::Label(page(TabSubBase), QStringLiteral("土間下地業")), QStringLiteral("LabelDomaTigyo"));
    LabelDomaTigyo->setBackColor(0x80FF80);
}

// The structure comparison tab: the grid, the area boxes, the heading and the remark.
void frmSyukeiHyo::buildCompareTab()
{
    MainGridKZ = grid(page(TabKozo), QStringLiteral("MainGridKZ"), 12, 9, 1, 1);
    FlrMNSKtext = named(new vbui::TextBox(page(TabKozo)), QStringLiteral("FlrMNSKtext"));
    FlrMNSKtext->setAlignment(1);
    FlrMNSKtext->onKeyPress = [this](int& k) { FlrMNSKtext_KeyPress(k); };
    KNTKmskText = named(new vbui::TextBox(page(TabKozo)), QStringLiteral("KNTKmskText"));
    KNTKmskText->setAlignment(1);
    KNTKmskText->onKeyPress = [this](int& k) { KNTKmskText_KeyPress(k); };
    LabelFlr = named(new vbui::Label(page(TabKozo), QStringLiteral("床面積(m2)")), QStringLiteral("LabelFlr"));
    LabelKntk = named(new vbui::Label(page(TabKozo), QStringLiteral("建築面積(m2)")), QStringLiteral("LabelKntk"));
    KozoHeadLabel = named(new vbui::Label(page(TabKozo)), QStringLiteral("KozoHeadLabel"));
    KozoHeadLabel->setBackColor(0xC0FFFF);
    SekoFlrLabel = named(new vbui::Label(page(TabKozo)), QStringLiteral("SekoFlrLabel"));
    // The slab area includes the ground slabs (土間), so the caption says so.
    NobeMensekiLabel = named(new vbui::Label(page(TabKozo), Tally_NobeMensekiNote()), QStringLiteral("NobeMensekiLabel"));
    NobeMensekiLabel->setWordWrap(true);
    KozoBikoText = remarkBox(page(TabKozo), QStringLiteral("KozoBikoText"), true);
}

// The tab by floor and diameter: the floor grid, its totals and the remark.
void frmSyukeiHyo::buildFloorDiaTab()
{
    // The grids around the floor table repeat its figure area. 29 rows less 2 fixed give 27
    // floors, as do the 28 rows less 1 of the totals at the side; 29 columns less 1 give 28, as in
    // the totals row. The last grid holds the single grand total under its heading.
    TeknKbetuSoBetuGrid = grid(page(TabFloorDia), QStringLiteral("TeknKbetuSoBetuGrid"), 29, 29, 2, 1);
    TeknKbetuGokeiGrid = grid(page(TabFloorDia), QStringLiteral("TeknKbetuGokeiGrid"), 1, 29, 0, 1);
    TeknEachSoGokeiGrid = grid(page(TabFloorDia), QStringLiteral("TeknEachSoGokeiGrid"), 28, 1, 1, 0);
    TknKbetuSoBetuALLkeiGrid = grid(page(TabFloorDia), QStringLiteral("TknKbetuSoBetuALLkeiGrid"), 2, 1, 1, 0);
    LabelTeknKbetuSobetu = named(new vbui::Label(page(TabFloorDia), QStringLiteral("層別、径別に鉄筋全数量を集計しています。")),
                                 QStringLiteral("LabelTeknKbetuSobetu"));
    LabelTeknKbetuSobetu->setAutoSize(true);
    // The literal is too large for int and so has an unsigned type; the cast yields the negative
    // int with the same bits.
    LabelTeknKbetuSobetu->setBackColor(int(0x80000003));
    LabelTeknKbetuSobetu->setBorderStyle(1);
    TeknKbetuSobetuInpText = remarkBox(page(TabFloorDia), QStringLiteral("TeknKbetuSobetuInpText"), false);
}

// These must remain the first entries of printRemarkBoxes, in the same order, because
// ComSyuukeiEnd_Click takes the saved remarks from the front of T.Biko.
std::array<vbui::MultiLineTextBox*, kTallyRemarks> frmSyukeiHyo::remarkBoxes() const
{
    return {Con.InpText, StFrm.InpText, BndFrm.InpText, Normal.InpText, Spiral.InpText, Urbon.InpText, inpTextSG};
}

// The saved remarks come first and the three that start from a fixed heading follow. A new box
// belongs at the end, otherwise the slots of the saved ones shift.
std::array<vbui::MultiLineTextBox*, kTallyPrintRemarks> frmSyukeiHyo::printRemarkBoxes() const
{
    return {Con.InpText,    StFrm.InpText, BndFrm.InpText, Normal.InpText,        Spiral.InpText,
            Urbon.InpText,  inpTextSG,     DplFrm.InpText, TeknKg.InpText,        TeknKbetuSobetuInpText};
}

// Prepares the window without any figures; the tally itself is loaded in Form_Activate.
void frmSyukeiHyo::Form_Load()
{
    planView().ViewRitu = 1;
    setCurForm(this);
    FormServicesState& st = formState();
    float width = 0, height = 0;
    Form_FitScreen(*this, st.ScrnFit, width, height);
    setFontName(vbui::kGothic);
    const float leftSave = runState().FrmLeftSave;
    // A saved left edge of 0 counts as none saved, and the window is then centred. The top edge is
    // centred in either case.
    setLeft(leftSave != 0 ? leftSave : (vbui::Screen::Width() - Width()) / 2);
    setTop((vbui::Screen::Height() - Height()) / 2);
    setBackColor(vb::palette::kLightGrey);
    setCaption(QStringLiteral("zize 集計表  工事名(") + jobContext().KojiMei + QLatin1Char(')'));
    VuvSyoki_Open();
    if (jobSettings().TekkinRitu.isEmpty())
        jobSettings().TekkinRitu = QStringLiteral("4");
    const auto boxes = remarkBoxes();
    // TallyRemark_Read takes the same index as remarkBoxes, so box order and remark order have to
    // agree.
    for (int i = 0; i < kTallyRemarks; ++i)
        boxes[size_t(i)]->setText(TallyRemark_Read(i));
    // These boxes are outside remarkBoxes, so no stored text is read for them and they start from
    // the bare heading at each load.
    for (auto* b : {DplFrm.InpText, TeknKg.InpText, TeknKbetuSobetuInpText})
        b->setText(QStringLiteral("備考:"));
    ProgressBarLabel->setFontSize(st.ScrnFit[kFit12]);
    layout();
    // Keeps the user away from empty grids and from the end button until Form_Activate has filled
    // T and shows them again.
    Tally_TabControls_Hide();
    calcErrors().SikiErrBasyo.clear();
    calcErrors().SikiErrBasyoRow = 0;
}

// Works from the box as the layout placed it, not from its present size, so growth from an earlier
// tally does not add up when the window is activated again.
void frmSyukeiHyo::Tally_Notes_Show()
{
    const QStringList skipped = Tally_SkippedNote(T);
    const QStringList& damaged = T.DamagedFiles;
    // The notes with the first f damaged files and the first n skipped rows, the others counted.
    auto notes = [&](qsizetype f, qsizetype n) {
        // With 3 damaged files and f = 1, the first name is followed by " …ほか2件". With f = 3 the
        // three names stand without a count.
        QStringList out;
        if (!damaged.isEmpty())
            out << QStringLiteral("読めない値があったファイル（割増率は0、計算書はその行から集計していません）: ")
                       + QStringList(damaged.mid(0, f)).join(QStringLiteral("、"))
                       + (f == damaged.size() ? QString() : QStringLiteral(" …ほか%1件").arg(damaged.size() - f));
        // With 5 skipped rows, n = 2 gives two rows and "…ほか3行", while n = 0 gives only the count,
        // "5行". The full case is tested first, and the list is known not to be empty here, so n =
        // 0 cannot be taken for it.
        if (!skipped.isEmpty())
            out << QStringLiteral("集計に含めていない鉄筋行（D19以上のｽﾊﾟｲﾗﾙ・ｳﾙﾎﾞﾝ、径不明）: ")
                       + QStringList(skipped.mid(0, n)).join(QStringLiteral(" ／ "))
                       + (n == skipped.size() ? QString()
                          : n > 0         ? QStringLiteral(" ／ …ほか%1行").arg(skipped.size() - n)
                                          : QStringLiteral("%1行").arg(skipped.size()));
        return out.join(QLatin1Char('\n'));
    };
    // The box keeps its bottom and grows upwards into the free band above the buttons, a line at
    // a time, as far as the notes need.
    const double left = notesBox_[0], width = notesBox_[2], bottom = notesBox_[1] + notesBox_[3];
    // The laid-out height is taken as 2.25 text lines: a box 45 high grows in steps of 20.
    const double line = notesBox_[3] / 2.25;
    double height = notesBox_[3];
    const QString all = notes(damaged.size(), skipped.size());
    SkippedLabel->Move(left, bottom - height, width, height);
    // Example: bottom 200, height 45, highest top 100. The box grows to 65 and then 85, with its
    // top at 115; another 20 would put the top at 95, so it stops there even if the text still
    // does not fit. The test on line ends the loop when the layout has given no height, where
    // growing by 0 would never finish.
    while (!SkippedLabel->CaptionFits(all) && line > 0 && bottom - height - line >= notesTopMost_) {
        height += line;
        SkippedLabel->Move(left, bottom - height, width, height);
    }
    // As many files, then rows, as the box shows whole; all of them under the pointer.
    qsizetype f = damaged.size(), n = skipped.size();
    // Rows are given up before files, and down to none, since their count alone still tells the
    // user that some were left out.
    while (n > 0 && !SkippedLabel->CaptionFits(notes(f, n)))
        --n;
    // Stops at one, so that at least one damaged file is named even when the text does not fit.
    // With no damaged files f is 0 and the loop is skipped.
    while (f > 1 && !SkippedLabel->CaptionFits(notes(f, n)))
        --f;
    SkippedLabel->setCaption(notes(f, n));
    SkippedLabel->setToolTip(all);
    // Set on each call, so a note from an earlier tally disappears once both lists are empty.
    SkippedLabel->vbui::Control::setVisible(!damaged.isEmpty() || !skipped.isEmpty());
}

void frmSyukeiHyo::Tally_TabControls_Hide()
{
    // The controls are of different classes, so the list has to name their common base type
    // explicitly.
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{TabSyukei, ComAllSyukeiPrint, ComSyuukeiEnd, ComPrintStop})
        c->setVisible(false);
}

void frmSyukeiHyo::Form_Activate()
{
    // Showing the progress bar lets waiting window events through; an activation of this window
    // among them (after another window's) is the one under way, not a second tally.
    if (activating_)
        return;
    activating_ = true;
    // Clears the flag on every way out, an exception included. Left set, it would make each later
    // activation return at once and the tally would not be loaded again.
    const auto done = qScopeGuard([this] { activating_ = false; });
    ProgressBar->vbui::Control::setVisible(true);
    ProgressBarLabel->vbui::Control::setVisible(true);
    ProgressBar->setMin(0);
    ProgressBar->setMax(kTallyProgressMax);
    // Lets the progress bar be painted before Tally_Load occupies the thread. It also delivers
    // other waiting events, which is why activating_ is set before this point.
    QCoreApplication::processEvents();
    Tally_Load(T, [this](int p) { ProgressBar->setValue(p); });
    ProgressBar->vbui::Control::setVisible(false);
    ProgressBarLabel->vbui::Control::setVisible(false);
    Tally_FillGrids();
    // Counted only once the grids are filled, so a rise in Fills means that T and the grids belong
    // to the same load.
    ++Fills;
    Tally_Notes_Show();
    TabSyukei->vbui::Control::setVisible(true);
    TabSyukei->setTab(TabCon);
    ComAllSyukeiPrint->vbui::Control::setVisible(true);
    ComSyuukeiEnd->vbui::Control::setVisible(true);
}

// Refuses the close command of the window menu, so the user leaves through the end button, which
// writes the files first. Other unload modes pass.
void frmSyukeiHyo::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode == vbui::vbFormControlMenu)
        cancel = 1;
}

void frmSyukeiHyo::ComSyuukeiEnd_Click()
{
    TallyRemarks remarks;
    // T.Biko has more slots than there are saved remarks; only the leading ones, those of
    // remarkBoxes, are copied.
    std::copy_n(T.Biko.begin(), kTallyRemarks, remarks.begin());
    QStringList failed = Tally_JobFilesWrite(T, remarks);
    // The export is tried even when job files have failed, so that a single message can list all
    // failures.
    failed += Tally_ExportSK(T);
    if (!failed.isEmpty()) {
        vbui::MsgBox(QStringLiteral("集計表のファイルを書き込めませんでした。\n") + failed.join(QLatin1Char('\n'))
                         + QStringLiteral("\n\n書き込めたファイルはそのままです。集計表を閉じずに残します。"),
                     vbui::vbOKOnly | vbui::vbExclamation, QStringLiteral("集計表"));
        // Leaving here keeps the window and T as they are, so the user can press the button again
        // without entering anything anew.
        return;
    }
    returnToStartWindow(this);
}

void frmSyukeiHyo::ComKg_Click()
{
    // Any value other than 1 switches to 1, so the button alternates between lengths and weights.
    KgHyoji = KgHyoji == 1 ? 0 : 1;
    Tally_NormalRebarGrid();
    // The spiral and ウルボン grids are rebuilt only when the tally has such bars; without them
    // TabSyukei_Click hides the whole tab.
    if (T.SprUmu > 0)
        Tally_SpiralRebarGrid();
    if (T.UrbUmu > 0)
        Tally_UrbonRebarGrid();
    // The argument is the previous tab, which the handler ignores. It reads the current tab from
    // TabSyukei, so pressing the button on the spiral tab refreshes that tab and returns the focus
    // to its remark.
    TabSyukei_Click(TabNormal);
}

// Both areas are stored as zero when the entry is refused, so T does not keep a figure the user
// has just replaced. The boxes differ: a refused floor area stays in its box, which keeps the
// focus, while a refused building area is blanked.
void frmSyukeiHyo::areaEntered(bool floorArea)
{
    if (floorArea) {
        const auto v = Tally_FloorAreaEntry(FlrMNSKtext->Text());
        T.FlrMenseki = v.value_or(Cur{});
        // Runs for a refused entry as well, after the zero is stored; otherwise the ratio columns
        // would go on showing values of the former area.
        Tally_FloorAreaRatios_Set();
        if (v) {
            FlrMNSKtext->setText(Tally_AreaText(*v));
            KNTKmskText->SetFocus();
        } else {
            FlrMNSKtext->SetFocus();
        }
        return;
    }
    const auto v = Tally_BuildingAreaEntry(KNTKmskText->Text());
    T.KntkMenseki = v.value_or(Cur{});
    if (v) {
        KNTKmskText->setText(Tally_AreaText(*v));
        KozoBikoText->SetFocus();
    } else {
        KNTKmskText->setText(QString());
    }
}

// Enter hands the text to areaEntered. Esc is swallowed by zeroing the key, and the text stays as
// typed.
void frmSyukeiHyo::FlrMNSKtext_KeyPress(int& keyAscii)
{
    if (vbui::EnterTaken(keyAscii)) {
        areaEntered(true);
    } else if (keyAscii == vbui::vbKeyEscape) {
        keyAscii = 0;
    }
}

void frmSyukeiHyo::KNTKmskText_KeyPress(int& keyAscii)
{
    if (vbui::EnterTaken(keyAscii)) {
        areaEntered(false);
    } else if (keyAscii == vbui::vbKeyEscape) {
        keyAscii = 0;
    }
}

// rateRow_ and rateCol_ remember the marked cell for the next move and are also the target of
// RituText_KeyPress. Zero means that no cell has been marked yet.
void frmSyukeiHyo::rateCell_Select(int row, int col)
{
    MgridT4->setRow(row);
    MgridT4->setCol(col);
    MgridT4->setCellBackColor(vb::palette::kCyan);
    // The colour call works on the grid's current cell, so the cursor goes to the old cell to
    // whiten it and then comes back. When old and new are the same cell this must be skipped, or
    // the fresh cyan would be painted over.
    if (rateRow_ && rateCol_ && (rateRow_ != row || rateCol_ != col)) {
        MgridT4->setRow(rateRow_);
        MgridT4->setCol(rateCol_);
        MgridT4->setCellBackColor(vb::palette::kWhite);
        MgridT4->setRow(row);
        MgridT4->setCol(col);
    }
    rateRow_ = row;
    rateCol_ = col;
}

void frmSyukeiHyo::MgridT4_KeyDown(int& keyCode, int shift)
{
    (void)shift;
    const int row = MgridT4->Row(), col = MgridT4->Col();
    // Each group takes five rows from row 1 on, with its rate in the third: rows 3, 8, 13 up to
    // 48, ten groups in all. The rates stand in the even columns 2 to 22, which makes eleven
    // diameters.
    const bool rateCell = row >= 3 && row <= 48 && row % 5 == 3 && col >= 2 && col <= 22 && col % 2 == 0;
    // The arrows step from rate cell to rate cell, the outermost ones staying put.
    if (rateCell && (keyCode == vbui::vbKeyUp || keyCode == vbui::vbKeyDown || keyCode == vbui::vbKeyLeft
                     || keyCode == vbui::vbKeyRight)) {
        // Five rows up or down lead to the same place in the next group, two columns sideways to
        // the next diameter. From row 48, Down would give 53 and is held at 48.
        const int r = keyCode == vbui::vbKeyUp ? std::max(3, row - 5) : keyCode == vbui::vbKeyDown ? std::min(48, row + 5) : row;
        const int c = keyCode == vbui::vbKeyLeft ? std::max(2, col - 2) : keyCode == vbui::vbKeyRight ? std::min(22, col + 2) : col;
        // Zeroed only after r and c have been worked out from it, and before the grid could move
        // its own cursor by a single cell.
        keyCode = 0;
        rateCell_Select(r, c);
        // Keep the cursor in view.
        MgridT4->scrollTo(MgridT4->model()->index(r, c + 1));
        // Comes second so that the rate cell itself has the last word when it and its right-hand
        // neighbour do not both fit in the view.
        MgridT4->scrollTo(MgridT4->model()->index(r, c));
        return;
    }
    if (!vbui::EnterTaken(keyCode))
        return;
    if (!rateCell)
        return;
    // Turns the cell into one-based indexes for T: row 8, column 6 gives g = 7 / 5 + 1 = 2 and d =
    // 3. RituText_KeyPress does the same sum, so the two must change together.
    const int g = (row - 1) / 5 + 1, d = col / 2;
    // A group and diameter without this flag has no rate to edit, so Enter opens no box there.
    if (!T.RituUmu[size_t(g)][size_t(d)])
        return;
    rateCell_Select(row, col);   // a cell reached by the mouse: the one left goes white
    // The box and the grid are children of the same page, so the grid's offset plus the cell's
    // offset gives the box's place. The Cell values are those of the current cell, hence the
    // selection just before.
    RituText->Move(MgridT4->Left() + MgridT4->CellLeft(), MgridT4->Top() + MgridT4->CellTop(), MgridT4->CellWidth(),
                   MgridT4->CellHeight());
    RituText->setMaxLength(4);
    RituText->setText(MgridT4->TextMatrix(row, col));
    RituText->vbui::Control::setVisible(true);
    RituText->SetFocus();
    // With the old rate selected, the first key typed replaces it.
    RituText->selectAll();
}

// Esc closes the box and leaves T as it was. Enter stores the rate, refills the dependent grids
// and gives the focus back to the grid.
void frmSyukeiHyo::RituText_KeyPress(int& keyAscii)
{
    if (keyAscii == vbui::vbKeyEscape) {
        keyAscii = 0;
        RituText->vbui::Control::setVisible(false);
        MgridT4->SetFocus();
        return;
    }
    if (!vbui::EnterTaken(keyAscii))
        return;
    // An emptied box stands for the rate already shown in the cell, so Enter on it is not refused.
    const QString text =
        qrt95::NumberText_Narrow(RituText->Text().trimmed().isEmpty() ? MgridT4->TextMatrix(rateRow_, rateCol_) : RituText->Text());
    const int g = (rateRow_ - 1) / 5 + 1, d = rateCol_ / 2;
    // A rate outside 0 .. 20, or a text that begins with no number, is refused at once: the box
    // stays open with the text as typed.
    static const QRegularExpression leadingNumber(QStringLiteral("^[ \\t]*[-+]?(\\d|\\.\\d)"));
    // The pattern lets "5", " +.5" and "4x" through, since only the beginning counts, and stops
    // "abc", "+" and ".". It is tested first: for a text without a leading number Tally_SetRate is
    // not called and T keeps its rate. "-3" passes the pattern and is left to the range check.
    if (!leadingNumber.match(text).hasMatch() || !Tally_SetRate(T, g, d, LeadDecimal(text))) {
        vbui::MsgBox(qrt95::kTallyRateRefusedText, vbui::vbOKOnly | vbui::vbExclamation, QStringLiteral("集計表"));
        RituText->SetFocus();
        return;
    }
    RituText->vbui::Control::setVisible(false);
    Tally_RateChange_Refill();
    // Marks the edited cell again after the refill, so the arrows carry on from there.
    rateCell_Select(rateRow_, rateCol_);
    MgridT4->SetFocus();
}

// Also called by ComKg_Click to refresh the current tab, so it has to work when the tab has not
// changed.
void frmSyukeiHyo::TabSyukei_Click(int previousTab)
{
    (void)previousTab;
    const int tab = TabSyukei->Tab();
    // A rate still being typed is dropped on leaving the tab; only Enter stores it.
    RituText->vbui::Control::setVisible(false);
    const bool empty = (tab == TabSpiral && T.SprUmu < 1) || (tab == TabUrbon && T.UrbUmu < 1);
    // The one weight/length button stands on the normal and the spiral tab, beside its print button.
    if ((tab == TabNormal || tab == TabSpiral) && ComKg->parentWidget() != page(tab)) {
        // Qt hides a widget when it gets a new parent; the loop below, which already finds the
        // button among the page's children, shows it again. The move has to follow, as positions
        // are relative to the parent.
        ComKg->setParent(page(tab));
        const vbui::CommandButton* print = ComPagePrin[size_t(tab)];
        ComKg->Move(print->Left() + print->Width(), print->Top(), print->Width(), print->Height());
    }
    // A tab without bars of its class has all its controls hidden, print button included. RituText
    // is left out, because showing the page's controls would otherwise open the edit box with no
    // cell chosen. Children that are not vbui controls are passed over.
    for (QObject* o : page(tab)->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (auto* c = w ? vbui::Control::from(w) : nullptr; c && c != RituText)
            c->setVisible(!empty);
    }
    // The controls have just been hidden, so there is nothing here that could take the focus.
    if (empty)
        return;
    switch (tab) {
    case TabCon: Con.InpText->SetFocus(); break;
    case TabStFrm: StFrm.InpText->SetFocus(); break;
    case TabBndFrm: BndFrm.InpText->SetFocus(); break;
    case TabNormal: Normal.InpText->SetFocus(); break;
    case TabSpiral: Spiral.InpText->SetFocus(); break;
    case TabUrbon: Urbon.InpText->SetFocus(); break;
    case TabDplFrm: DplFrm.InpText->SetFocus(); break;
    case TabTeknKg: TeknKg.InpText->SetFocus(); break;
    case TabKozo: FlrMNSKtext->SetFocus(); break;
    case TabByElement:
        // The tab opens on the last group's first diameter. With 56 rows the top row asked for is
        // 55, which scrolls the grid towards its end, where the totals stand.
        rateCell_Select(48, 2);
        MgridT4->setTopRow(std::max(1, MgridT4->Rows() - 1));
        MgridT4->setLeftCol(2);
        MgridT4->SetFocus();
        break;
    // The sub-base tab and the tab by floor and diameter end up here and give the focus to no
    // particular control.
    default: break;
    }
}

} // namespace tally
