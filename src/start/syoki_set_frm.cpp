// Construction, layout, focus and key plumbing of the settings window.
#include "start/syoki_set_frm.h"

#include "start/syoki_env.h"
#include "start/syoki_logic.h"
#include "shared/model/state/job_context.h"
#include "shared/model/jobfiles/job_settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include "platform/ui/screen.h"
#include <cmath>

namespace syoki {

namespace {

inline void en(QWidget* w, bool on) { w->setEnabled(on); }
inline void vis(QWidget* w, bool on) { w->setVisible(on); }

const char* kGothic = "ＭＳ ゴシック";

void setFore(vbui::Control* w, int bgr) { w->setForeColor(bgr); }

// Qt selects the first item added to an empty combo box, so the selection and the edit text are
// cleared after the items go in. The box starts blank whatever its list holds.
vbui::ComboBox* newCombo(QWidget* parent, const QStringList& items = {})
{
    auto* c = new vbui::ComboBox(parent, 0);
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    return c;
}

QStringList lengthList()
{
    return {"10", "15", "20", "25", "30", "35", "40", "45", "50"};
}

// Translates a Qt key to the key code the keyDown handlers expect. Digits and letters become their
// character codes whether or not Shift is held, so Key_7 gives 55 and Key_A gives 65.
int vbKeyCode(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Backspace: return vbKeyBack;
    default: break;
    }
    if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9)
        return 48 + (e->key() - Qt::Key_0);
    if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return 65 + (e->key() - Qt::Key_A);
    // Qt's special keys lie above 0xFFFF and lose their upper part here; Escape (0x01000000) comes
    // out as 0.
    return e->key() & 0xFFFF;
}

// Gives the character code for the keyPress handlers, or 0 when the key types no character;
// eventFilter then skips keyPress. Enter and Backspace are answered first, because the test for
// control characters below would turn them into 0.
int vbKeyAscii(const QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return 13;
    if (e->key() == Qt::Key_Backspace)
        return 8;
    const QString t = e->text();
    if (t.isEmpty() || t[0].unicode() < 32 || t[0].unicode() == 127)
        return 0;
    return t[0].unicode();
}

} // namespace

// Returns the hook by reference, so a caller can put another action in place of the default one.
// The static is built on the first call and then shared.
std::function<void()>& SyokiSetFrm::EndProgramHook()
{
    static std::function<void()> hook = [] {
        // The zero timer puts the work off until control is back in the event loop. Resetting the
        // forms at once could destroy a window whose handler is still running.
        QTimer::singleShot(0, qApp, [] {
            vbui::Forms::reset();
            QCoreApplication::quit();
        });
    };
    return hook;
}

// ---------------------------------------------------------------- construction

SyokiSetFrm::SyokiSetFrm() : vbui::Form(QStringLiteral("SyokiSetFrm"))
{
    setBorderStyle(1);
    // Controls are only created here. Their places and most of their fonts follow in Form_Load,
    // once the scale of the screen is known.
    buildControls();
    wire();
}

SyokiSetFrm::~SyokiSetFrm() = default;

void SyokiSetFrm::buildControls()
{
    const int grey = 0xC0C0C0;
    setBackColor(grey);

    SyokiSetLabel = new vbui::Label(this, QStringLiteral("zize初期設定"));
    SyokiSetLabel->setAlignment(vbui::vbCenter);
    SyokiSetLabel->setBorderStyle(1);
    SyokiSetLabel->setBackColor(grey);
    setFore(SyokiSetLabel, 0x808080);

    SyokiEndCom = new vbui::CommandButton(this, QStringLiteral("入力終了"));
    SyokiEscCom = new vbui::CommandButton(this, QStringLiteral("中止"));
    ComOption = new vbui::CommandButton(this, QStringLiteral("ｵﾌﾟｼｮﾝ設定"));
    ComHelpBotn = new vbui::CommandButton(this, QStringLiteral("?"));
    // Taking no focus leaves the current entry box current when the button is pressed, and
    // ComHelpBotn_MouseDown chooses its topic from the state of that entry.
    ComHelpBotn->setFocusPolicy(Qt::NoFocus);
    ComHelpBotn->setStyle(1);
    {
        QFont f = ComHelpBotn->font();
        // This size is fixed and does not follow k_; layoutAll measures "HELP" at the same 10.5 pt
        // to find the button's width, so the two must change together.
        f.setPointSizeF(10.5);
        f.setBold(true);
        ComHelpBotn->setFont(f);
    }

    SasihikiFrame = new vbui::Frame(this, QStringLiteral("型枠取継ぎ部の差し引き"));
    const char* sas[] = {"取り継ぎ部の差し引きはしない", "建築数量積算基準による", "部材取り継ぎ部は全て差し引く"};
    for (int i = 0; i < 3; ++i)
        SasihikiOpt[i] = new vbui::OptionButton(SasihikiFrame, QString::fromUtf8(sas[i]));

    TekkinYNframe = new vbui::Frame(this, QStringLiteral("鉄筋の計算"));
    tekkinYnOpt[0] = new vbui::OptionButton(TekkinYNframe, QStringLiteral("鉄筋計算なし"));
    tekkinYnOpt[1] = new vbui::OptionButton(TekkinYNframe, QStringLiteral("鉄筋計算あり"));

    TekkinRituFrame = new vbui::Frame(this, QStringLiteral("鉄筋所要数量割増率"));
    TekkinRituCombo = newCombo(TekkinRituFrame, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    TekkinRituLabel = new vbui::Label(TekkinRituFrame, QStringLiteral("％"));

    ConKyodoFrame = new vbui::Frame(this, QStringLiteral("土間コン鉄筋継手及び定着"));
    DML1Label = new vbui::Label(ConKyodoFrame, QStringLiteral("L1="));
    DML2Label = new vbui::Label(ConKyodoFrame, QStringLiteral("d  L2="));
    DML3Label = new vbui::Label(ConKyodoFrame, QStringLiteral("d  L3="));
    DMDLabel = new vbui::Label(ConKyodoFrame, QStringLiteral("d"));
    // The length boxes count from 1 to match L1 to L3; element 0 is not filled here, and loops
    // over these arrays must start at 1 as well.
    for (int i = 1; i <= 3; ++i)
        dmCombo[i] = newCombo(ConKyodoFrame, lengthList());

    L1L2L3Frame = new vbui::Frame(this, QStringLiteral("基礎鉄筋継手及び定着（Ｌ3は共通）"));
    for (int i = 1; i <= 3; ++i) {
        LLabel[i] = new vbui::Label(L1L2L3Frame, QStringLiteral("L%1=").arg(i));
        LCombo[i] = newCombo(L1L2L3Frame, lengthList());
        LdLabel[i] = new vbui::Label(L1L2L3Frame, QStringLiteral("d"));
    }

    KuiYNframe = new vbui::Frame(this, QStringLiteral("特殊鉄筋（SD390）の指定"));
    KuiYnOpt[0] = new vbui::OptionButton(KuiYNframe, QStringLiteral("SD390なし"));
    KuiYnOpt[1] = new vbui::OptionButton(KuiYNframe, QStringLiteral("SD390あり"));
    ComboSD390 = newCombo(KuiYNframe,
                          {"19φ以上", "22φ以上", "25φ以上", "29φ以上", "32φ以上", "35φ以上"});

    TekkinAssetuFrame = new vbui::Frame(this, QStringLiteral("鉄筋圧接"));
    // The leading blanks leave room for the diameter box. The first caption has none, since lap
    // joints take no diameter.
    const char* ass[] = {"すべて重ね継手", "     mm以上すべて圧接", "     mm以上柱のみ圧接",
                         "     mm以上梁のみ圧接", "     mm以上柱梁のみ圧接"};
    for (int i = 0; i < 5; ++i)
        AssetuOpt[i] = new vbui::OptionButton(TekkinAssetuFrame, QString::fromUtf8(ass[i]));
    AssetuCombo = newCombo(TekkinAssetuFrame);

    KozoFrame = new vbui::Frame(this, QStringLiteral("建物構造"));
    const char* cl[] = {"地下", "地上", "塔屋"};
    for (int b = 0; b < 3; ++b) {
        CountLabel[b] = new vbui::Label(KozoFrame, QString::fromUtf8(cl[b]));
        QStringList items;
        // The above-ground list has two-digit texts, "00" to "25", the other two have one digit,
        // "0" to "3". AboveGroundTyped keeps to the same two-digit form when a value of 0 is
        // typed.
        if (b == 1) {
            for (int v = 0; v <= 25; ++v)
                items << QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
        } else {
            items = {"0", "1", "2", "3"};
        }
        CountCombo[b] = newCombo(KozoFrame, items);
        CountKaiLabel[b] = new vbui::Label(KozoFrame, QStringLiteral("階"));
    }
    Picture1 = new vbui::PictureBox(KozoFrame);
    Picture1->setBorderStyle(0);
    Picture1->setBackColor(0x000000);
    // The drawing area itself takes no focus; the boxes standing on it do.
    Picture1->setFocusPolicy(Qt::NoFocus);
    Picture1->setFontTransparent(true);

    // The boxes are children of Picture1, so their coordinates count from its corner and they can
    // be set directly on the drawn section. They stay hidden until a floor needs them.
    for (int i = 0; i <= 26; ++i) {
        auto* t = new vbui::TextBox(Picture1);
        t->setMaxLength(5);
        t->setBorderStyle(0);
        t->setBackColor(0x000000);
        t->setForeColor(0xFFFFFF);
        t->setIMEMode(vbui::vbIMEOff);
        t->hide();
        KaiText[i] = t;
        auto* l = new vbui::Label(Picture1);
        l->setBackColor(0x000000);
        l->setForeColor(0x80FF80);
        l->setAutoSize(true);
        l->hide();
        KaiL1L2Label[i] = l;
    }
    for (int i = 0; i <= 5; ++i) {
        auto* t = new vbui::TextBox(Picture1);
        t->setMaxLength(4);
        t->setBorderStyle(0);
        t->setBackColor(0x000000);
        // Colours are written blue, green, red: 0x00FFFF is yellow here, the same as the level
        // lines of the section.
        t->setForeColor(0x00FFFF);
        t->setIMEMode(vbui::vbIMEOff);
        t->hide();
        ClGlText[i] = t;
    }
    EachkaiL1Label = new vbui::Label(Picture1, QStringLiteral("L1="));
    EachkaiL2Label = new vbui::Label(Picture1, QStringLiteral("d L2="));
    EachkaiDLabel = new vbui::Label(Picture1, QStringLiteral("d"));
    for (vbui::Label* l : {EachkaiL1Label, EachkaiL2Label, EachkaiDLabel}) {
        l->setBackColor(0x000000);
        l->setForeColor(0x00FFFF);
    }
    EachKaiL1Combo = newCombo(Picture1, lengthList());
    EachKaiL2Combo = newCombo(Picture1, lengthList());
    for (vbui::ComboBox* c : {EachKaiL1Combo, EachKaiL2Combo})
        c->setBackColor(0x80FFFF);

    // The calculator is a child of Picture1 too, so it moves with the drawing area and is clipped
    // by it.
    CalcPicture = new vbui::PictureBox(Picture1);
    CalcPicture->setBorderStyle(0);
    CalcPicture->setBackColor(0x808080);
    CalcDspCombo = newCombo(CalcPicture);
    {
        QFont f = CalcDspCombo->font();
        f.setBold(true);
        CalcDspCombo->setFont(f);
    }
    for (int i = 0; i < 20; ++i) {
        CalcCom[i] = new vbui::CommandButton(CalcPicture);
        // The keys take no focus, so a click on one leaves the focus where it was.
        CalcCom[i]->setFocusPolicy(Qt::NoFocus);
    }
    // The caption of key 16 is set here once; SyokiCalc_Layout passes that key over when it writes
    // the other captions.
    CalcCom[16]->setText(QStringLiteral("↵"));

    // options panel
    OptPicture = new vbui::PictureBox(this);
    // The panel is a child of the window and not of KozoFrame, so disabling the main frames does
    // not disable the controls on it.
    OptPicture->setBorderStyle(0);
    OptPicture->setBackColor(grey);
    OptEndCom = new vbui::CommandButton(OptPicture, QStringLiteral("閉じる"));
    ClmHoopFrame = new vbui::Frame(OptPicture, QStringLiteral("柱の梁成接続部フープ筋間隔"));
    // These buttons are numbered from 1, as are those of WallBeamBTN, fBeamConHaba and
    // OptBtnClmTopHukk, while BeamHukuBTN and PassSlabBTN start at 0. Code that walks a group has
    // to use the right start.
    ClmHoopBTN[1] = new vbui::OptionButton(ClmHoopFrame, QStringLiteral("フープ筋間隔を１．５倍にする。"));
    ClmHoopBTN[2] = new vbui::OptionButton(ClmHoopFrame, QStringLiteral("フープ筋間隔を変えない"));
    WallBeamFrame = new vbui::Frame(OptPicture, QStringLiteral("壁構造の開口部上部梁主筋"));
    WallBeamBTN[1] = new vbui::OptionButton(WallBeamFrame, QStringLiteral("上主筋を壁柱端部まで伸ばしｱﾝｶｰ、下主筋は梁端部でｱﾝｶｰ"));
    WallBeamBTN[2] = new vbui::OptionButton(WallBeamFrame, QStringLiteral("上主筋、下主筋とも壁柱端部まで伸ばしｱﾝｶｰ"));
    WallBeamBTN[3] = new vbui::OptionButton(WallBeamFrame, QStringLiteral("上主筋、下主筋とも梁端部でｱﾝｶｰ"));
    BeamHukuFrame = new vbui::Frame(OptPicture, QStringLiteral("ラーメン構造梁の腹筋  柱へのアンカー"));
    BeamHukuBTN[0] = new vbui::OptionButton(BeamHukuFrame, QStringLiteral("梁長さのまま（アンカーなし）"));
    // The gap of blanks in the caption is where BeamHukuBTNCombo is laid in layoutAll. A change to
    // this text shifts the gap, and the placing there has to follow.
    BeamHukuBTN[1] = new vbui::OptionButton(BeamHukuFrame, QStringLiteral("柱へのアンカーを        d  とする"));
    {
        // The list offers "0.03" and then "10d" to "50d". The "d" belongs to the shown text only:
        // BeamHukuAccept stores "15" for "15d".
        QStringList items{"0.03"};
        for (int v = 10; v <= 50; ++v)
            items << QStringLiteral("%1d").arg(v);
        BeamHukuBTNCombo = newCombo(BeamHukuFrame, items);
    }
    PassSlabFrame = new vbui::Frame(OptPicture, QStringLiteral("スラブ筋パス時の下端筋処理"));
    PassSlabBTN[0] = new vbui::OptionButton(PassSlabFrame, QStringLiteral("接続する梁の１／２とする（引き通す）"));
    PassSlabBTN[1] = new vbui::OptionButton(PassSlabFrame, QStringLiteral("パス時でも、１０d以上かつ１５０mm以上とする"));
    cSlabFrame = new vbui::Frame(OptPicture, QStringLiteral("片持ちスラブの元端・先端筋"));
    cSlabBotLabel = new vbui::Label(cSlabFrame, QStringLiteral("片持ちスラブ元端に           mm筋を　   　   本配置する"));
    cSlabTopLabel = new vbui::Label(cSlabFrame, QStringLiteral("片持ちスラブ先端に           mm筋を　     　 本配置する"));
    // The four boxes are created after the two labels. Qt stacks later siblings on top, and the
    // boxes lie over the blanks of the label texts.
    cSlabCombo[0] = newCombo(cSlabFrame, CSlabKeiList());
    cSlabCombo[1] = newCombo(cSlabFrame, CSlabHonList());
    cSlabCombo[2] = newCombo(cSlabFrame, CSlabKeiList());
    cSlabCombo[3] = newCombo(cSlabFrame, CSlabHonList());
    fBeamFrame = new vbui::Frame(OptPicture, QStringLiteral("地中梁捨コンの出巾"));
    fBeamConHaba[1] = new vbui::OptionButton(fBeamFrame, QStringLiteral("地中梁捨コン出幅を１００㍉とする"));
    fBeamConHaba[2] = new vbui::OptionButton(fBeamFrame, QStringLiteral("地中梁捨コン出幅を５０㍉とする"));
    FrameClmTopHukk = new vbui::Frame(OptPicture, QStringLiteral("柱筋頂上のフック"));
    OptBtnClmTopHukk[1] = new vbui::OptionButton(FrameClmTopHukk, QStringLiteral("最上階の柱頭に、常にフックをつける"));
    OptBtnClmTopHukk[2] = new vbui::OptionButton(FrameClmTopHukk, QStringLiteral("接続梁成がL2未満のときフックをつける"));

    // option buttons are grouped by this window itself (deselecting from code must be possible)
    for (vbui::OptionButton* b : findChildren<vbui::OptionButton*>())
        b->setAutoExclusive(false);
}

// ---------------------------------------------------------------- units and placing

void SyokiSetFrm::place(QWidget* w, double left, double top, double width, double height)
{
    // Converts twips to whole pixels. With 15 twips per pixel, left 1000 becomes 67, and a width
    // of 5 would round to 0 and is raised to 1, so a control never loses its extent.
    w->setGeometry(int(std::lround(left / tpp_)), int(std::lround(top / tpp_)),
                   std::max(1, int(std::lround(width / tpp_))),
                   std::max(1, int(std::lround(height / tpp_))));
}

// These read back the rounded pixel values, not the twips given to place: 1000 placed at 15 twips
// per pixel comes back as 1005.
double SyokiSetFrm::twLeft(QWidget* w) const { return w->x() * tpp_; }
double SyokiSetFrm::twTop(QWidget* w) const { return w->y() * tpp_; }
double SyokiSetFrm::twWidth(QWidget* w) const { return w->width() * tpp_; }
double SyokiSetFrm::twHeight(QWidget* w) const { return w->height() * tpp_; }

// Width in twips of a text in the window's font at a size that need not be set on any control. It
// depends on tpp_, so FitScreen must have run. Qt does not accept a point size of 0 or less, hence
// the floor of 1.
double SyokiSetFrm::textW(const QString& s, double pt) const
{
    QFont f(QString::fromUtf8(kGothic));
    f.setPointSizeF(pt > 0 ? pt : 1);
    return QFontMetricsF(f).horizontalAdvance(s) * tpp_;
}

// The line height of the font at this size. The text plays no part, so "8" and "国" give the same
// result for the same size.
double SyokiSetFrm::textH(const QString& s, double pt) const
{
    QFont f(QString::fromUtf8(kGothic));
    f.setPointSizeF(pt > 0 ? pt : 1);
    Q_UNUSED(s);
    return QFontMetricsF(f).height() * tpp_;
}

void SyokiSetFrm::setPt(QWidget* w, double pt)
{
    // Controls take name and size through their own font properties. Picture boxes, and widgets
    // that are no vbui control, get a changed QFont through QWidget instead.
    if (auto* c = vbui::Control::from(w); c && !dynamic_cast<vbui::PictureBox*>(w)) {
        c->setFontName(QString::fromUtf8(kGothic));
        c->setFontSize(pt > 0 ? pt : 1);
        return;
    }
    QFont f = w->font();
    f.setFamily(QString::fromUtf8(kGothic));
    f.setPointSizeF(pt > 0 ? pt : 1);
    w->setFont(f);
}

// ---------------------------------------------------------------- load and layout

void SyokiSetFrm::Form_Load()
{
    // 2-3: fit to the screen, fonts, caption, position
    SetCurrentForm(this);
    // Has to come before the first measuring or placing: setPt and layoutAll below use k_, fitW_,
    // fitH_ and tpp_, and place divides by tpp_.
    FitScreen(this, k_, fitW_, fitH_, tpp_);
    setPt(this, 0.6 * k_);
    setCaption(QStringLiteral("zize初期設定 工事名(") + Ctx().KojiMei + QStringLiteral(")"));
    layoutAll();
    const double left = SavedLeft();
    // A saved position of 0 counts as none, and the window is then centred across the screen.
    setLeft(left != 0 ? left : (vbui::Screen::Width() - Width()) / 2);
    setTop(0);

    // 11: the text after the load
    TekkinRituCombo->setEditText(QStringLiteral("4"));
    EachKaiL1Combo->setEditText(QString());
    EachKaiL2Combo->setEditText(QString());
    for (vbui::ComboBox* c : {TikaCombo(), TijoCombo(), ToyaCombo(), TekkinRituCombo, EachKaiL1Combo,
                              EachKaiL2Combo, LCombo[1], LCombo[2], LCombo[3], dmCombo[1], dmCombo[2],
                              dmCombo[3]})
        c->setIMEMode(vbui::vbIMEOff);

    // 12: option colours; nothing is selected yet
    colourGroup(tekkinYnOpt.data(), 2, -1);
    colourGroup(KuiYnOpt.data(), 2, -1);
    colourGroup(AssetuOpt.data(), 5, -1);
    AssetuCombo->hide();

    // 13-14: per-floor boxes hidden
    for (int i = 0; i <= 26; ++i) {
        KaiText[i]->hide();
        KaiL1L2Label[i]->hide();
    }
    for (int i = 0; i <= 5; ++i) {
        ClGlText[i]->hide();
    }
    hideEachKai();
    ComHelpBotn->show();

    // 15: calculator, then hide it and the options panel
    SyokiCalc_Layout();
    CalcPicture->hide();
    OptPicture->hide();
    ClearFormulaPlace();
    // Set last, when sizes, start texts and hidden boxes are all in place.
    formLoaded_ = true;
}

// Places the window's controls from the fitted size and the font scale k. The left column is
// stacked from top to bottom with y as running edge; the right side then takes its height from
// where that column ends, so the order of the blocks matters. Controls inside a frame are placed
// relative to that frame.
void SyokiSetFrm::layoutAll()
{
    const double W = fitW_;
    const double H = fitH_;
    const double k = k_;
    setFixedSize(int(std::lround(W / tpp_)), int(std::lround(H / tpp_)));

    // title
    const double tw = 0.9 * W;
    const double tl = (W - tw) / 2;
    const double th = H / 18;
    place(SyokiSetLabel, tl, H / 70, tw, th);
    setPt(SyokiSetLabel, 0.8 * (th / 20));

    // left column
    const double W1 = tw * 9 / 21;
    for (QWidget* f : {static_cast<QWidget*>(SasihikiFrame), static_cast<QWidget*>(TekkinYNframe),
                       static_cast<QWidget*>(TekkinRituFrame), static_cast<QWidget*>(ConKyodoFrame),
                       static_cast<QWidget*>(L1L2L3Frame), static_cast<QWidget*>(KuiYNframe),
                       static_cast<QWidget*>(TekkinAssetuFrame), static_cast<QWidget*>(KozoFrame)})
        setPt(f, 0.8 * k);
    for (auto* o : SasihikiOpt) setPt(o, 0.8 * k);
    for (auto* o : tekkinYnOpt) setPt(o, 0.8 * k);
    for (auto* o : AssetuOpt) setPt(o, 0.8 * k);
    for (auto* o : KuiYnOpt) setPt(o, 0.7 * k);
    for (QWidget* w : {static_cast<QWidget*>(DML1Label), static_cast<QWidget*>(DML2Label),
                       static_cast<QWidget*>(DML3Label), static_cast<QWidget*>(DMDLabel)})
        setPt(w, 0.8 * k);
    for (int i = 1; i <= 3; ++i) {
        setPt(dmCombo[i], 0.8 * k);
        setPt(LCombo[i], 0.8 * k);
        setPt(LLabel[i], k);
        setPt(LdLabel[i], k);
    }
    setPt(SyokiEndCom, 0.8 * k);
    setPt(SyokiEscCom, 0.8 * k);
    setPt(ComOption, 0.8 * k);
    setPt(TekkinRituCombo, 0.9 * k);
    setPt(TekkinRituLabel, k);
    setPt(ComboSD390, 0.6 * k);
    setPt(AssetuCombo, 0.6 * k);
    for (int b = 0; b < 3; ++b) {
        setPt(CountLabel[b], k);
        setPt(CountKaiLabel[b], k);
        setPt(CountCombo[b], k);
    }

    const double optH8 = textH(QStringLiteral("国"), 0.8 * k) * 1.15;   // option row, 0.8k
    // One width shared by the rate box and the six length boxes; the floor-count boxes use 1.2
    // times as much.
    const double comboW = 4 * textW(QStringLiteral("国"), 0.6 * k);
    // A frame's caption takes up its top line. Centred rows are pushed down by this amount so that
    // they look centred in the space below the caption.
    const double halfLine = textH(QStringLiteral("鉄筋"), 0.8 * k) / 2;

    double y = H / 11;
    // SasihikiFrame
    const double hSas = 6.0 / 40 * H;
    place(SasihikiFrame, tl, y, W1, hSas);
    {
        const double ow = 400 * 0.8 * k;
        // The rows begin a quarter of the way down, which keeps them clear of the caption, and
        // follow each other at 1.3 row heights.
        double oy = hSas / 4;
        for (auto* o : SasihikiOpt) {
            place(o, (W1 - ow) / 2, oy, ow, optH8);
            oy += 1.3 * optH8;
        }
    }
    y += hSas;
    // TekkinYNframe
    const double hYN = 3.0 / 40 * H;
    place(TekkinYNframe, tl, y, W1, hYN);
    {
        const double ow = 160 * 0.8 * k;
        const double top = (hYN - optH8) / 2 + halfLine;
        place(tekkinYnOpt[0], W1 / 2 - ow, top, ow, optH8);
        place(tekkinYnOpt[1], W1 / 2, top, ow, optH8);
    }
    y += hYN;
    // TekkinRituFrame
    const double hRitu = 3.0 / 40 * H;
    place(TekkinRituFrame, tl, y, W1, hRitu);
    {
        const double ch = textH(QStringLiteral("8"), 0.9 * k) * 1.5;
        const double top = (hRitu - ch) / 2 + halfLine;
        place(TekkinRituCombo, (W1 - comboW) / 2, top, comboW, ch);
        place(TekkinRituLabel, (W1 + comboW) / 2, top, textW(QStringLiteral("％"), k) * 1.2, ch);
    }
    y += hRitu;
    // the two length frames
    const double hLen = 1.25 * hRitu;
    const double u = W1 / 35;
    // Left edges of the three length boxes, ten units apart and used by both length frames, so
    // their boxes line up. Element 0 is a filler that keeps the index equal to the number in L1 to
    // L3.
    const double lc[4] = {0, tl + 2 * u, tl + 12 * u, tl + 22 * u};
    const double lch = textH(QStringLiteral("8"), 0.8 * k) * 1.5;
    place(ConKyodoFrame, tl, y, W1, hLen);
    {
        const double top = (hLen - lch) / 2 + halfLine / 2;
        vbui::Label* labs[4] = {nullptr, DML1Label, DML2Label, DML3Label};
        for (int i = 1; i <= 3; ++i) {
            place(dmCombo[i], lc[i], top, comboW, lch);
            // The label ends exactly where its box begins. Captions such as "d  L2=" also carry
            // the unit of the box before, so their width has to fit between two boxes.
            const double lw = textW(labs[i]->Caption(), 0.8 * k) * 1.05;
            place(labs[i], lc[i] - lw, top, lw, lch);
        }
        place(DMDLabel, lc[3] + comboW, top, textW(QStringLiteral("d"), 0.8 * k) * 1.5, lch);
    }
    y += hLen;
    place(L1L2L3Frame, tl, y, W1, hLen);
    {
        const double top = (hLen - lch) / 2 + halfLine / 2;
        for (int i = 1; i <= 3; ++i) {
            place(LCombo[i], lc[i], top, comboW, lch);
            const double lw = textW(LLabel[i]->Caption(), k) * 1.05;
            place(LLabel[i], lc[i] - lw, top, lw, lch);
            place(LdLabel[i], lc[i] + comboW, top, textW(QStringLiteral("d"), k) * 1.5, lch);
        }
    }
    y += hLen;
    // KuiYNframe
    const double hKui = 3.0 / 40 * H;
    place(KuiYNframe, tl, y, W1, hKui);
    {
        const double ow = textW(QStringLiteral("25以上上上上上上"), 0.6 * k);
        const double top = (hKui - optH8) / 2 + halfLine;
        // Three equal columns centred in the frame: the two options, then the diameter box.
        const double left = (W1 - 3 * ow) / 2;
        place(KuiYnOpt[0], left, top, ow, optH8);
        place(KuiYnOpt[1], left + ow, top, ow, optH8);
        const double ch = textH(QStringLiteral("8"), 0.6 * k) * 1.5;
        place(ComboSD390, left + 2 * ow, top + (optH8 - ch) / 2, ow, ch);
    }
    y += hKui;
    // TekkinAssetuFrame
    const double hAss = 9 * optH8;
    place(TekkinAssetuFrame, tl, y, W1, hAss);
    {
        const double ow = 280 * 0.8 * k;
        // Five rows without spacing, centred in a frame nine rows high; the rest is room for the
        // caption and the margins.
        double oy = (hAss - 5 * optH8) / 2 + halfLine / 2;
        for (auto* o : AssetuOpt) {
            place(o, (W1 - ow) / 2, oy, ow, optH8);
            oy += optH8;
        }
    }
    y += hAss;
    // command row
    const double bw = W1 / 3;
    const double bh = hSas / 3;
    // The buttons stand 50 twips below the last frame, in thirds of the column's width.
    const double by = y + 50;
    place(SyokiEndCom, tl, by, bw, bh);
    place(SyokiEscCom, tl + bw, by, bw, bh);
    place(ComOption, tl + 2 * bw, by, bw, bh);

    // KozoFrame
    const double kl = tl + W1 + tw / 100;
    const double kt = H / 11;
    const double kw = tl + tw - kl;
    // Ends KozoFrame level with the bottom of the command row, so both halves of the window close
    // on one line.
    const double kh = by + bh - kt;
    place(KozoFrame, kl, kt, kw, kh);
    {
        const double ku = kw / 35;
        const double cx[3] = {8 * ku, 16 * ku, 26 * ku};
        const double ch = textH(QStringLiteral("8"), k) * 1.4;
        // The count boxes start at least one text height down; on a low window kh / 30 alone would
        // put them over the frame's caption.
        const double ct = std::max(kh / 30, textH(QStringLiteral("建"), 0.8 * k));
        for (int b = 0; b < 3; ++b) {
            place(CountCombo[b], cx[b], ct, comboW * 1.2, ch);
            const double lw = textW(CountLabel[b]->Caption(), k) * 1.1;
            place(CountLabel[b], cx[b] - lw, ct, lw, ch);
            place(CountKaiLabel[b], cx[b] + comboW * 1.2, ct, textW(QStringLiteral("階"), k) * 1.2, ch);
        }
        // The drawing area takes 29/30 of the frame's width, which leaves 1/60 at each side; the
        // same margin is kept below it.
        const double pw = kw * 29 / 30;
        const double margin = (kw - pw) / 2;
        const double pt = ct + ch + margin / 2;
        place(Picture1, margin, pt, pw, kh - margin - pt);
    }
    setPt(Picture1, 0.6 * k);

    // help button
    {
        const double hw = 2 * textW(QStringLiteral("HELP"), 10.5);
        const double hh = 0.8 * th;
        place(ComHelpBotn, tl + tw - 1.1 * hw, H / 70 + (th - hh) / 2, hw, hh);
    }

    // per-floor entry
    {
        const double ch = textH(QStringLiteral("8"), 0.6 * k) * 1.4;
        // Room for three digits plus a square of the box's height for the drop-down arrow.
        const double cw = ch + 1.2 * textW(QStringLiteral("888"), 0.6 * k);
        for (vbui::ComboBox* c : {EachKaiL1Combo, EachKaiL2Combo}) {
            setPt(c, 0.6 * k);
            // The size is what matters here; position 0, 0 is a placeholder for controls that
            // Form_Load hides through hideEachKai.
            place(c, 0, 0, cw, ch);
        }
        for (vbui::Label* l : {EachkaiL1Label, EachkaiL2Label, EachkaiDLabel}) {
            setPt(l, 0.6 * k);
            place(l, 0, 0, textW(l->Caption(), 0.6 * k) * 1.1, textH(l->Caption(), 0.6 * k));
        }
    }
    for (int i = 0; i <= 26; ++i) {
        setPt(KaiText[i], 0.6 * k);
        // The label sizes itself to its text, so a font is enough.
        setPt(KaiL1L2Label[i], 0.5 * k);
    }
    for (int i = 0; i <= 5; ++i) {
        setPt(ClGlText[i], 0.6 * k);
        place(ClGlText[i], 0, 0, textW(QStringLiteral("15000"), 0.6 * k),
              textH(QStringLiteral("8"), 0.6 * k) * 1.2);
    }

    // options panel: the rectangle of KozoFrame
    place(OptPicture, kl, kt, kw, kh);
    setPt(OptPicture, 0.6 * k);
    {
        const double pk = 0.6 * k;
        // Row unit of the panel: frame heights, gaps and option rows below are multiples of R, so
        // the panel grows with the font as a whole.
        const double R = 1.2 * textH(QStringLiteral("愛"), pk);
        // The longest caption sets the width of the frames. It is measured at 0.6k while the
        // buttons print at 0.5k, and the difference leaves room for the radio mark. A longer
        // caption elsewhere in the panel would have to be measured here instead.
        const QString longest = WallBeamBTN[1]->text();
        const double longW = textW(longest, pk);
        const double fw = 1.1 * longW;
        const double fl = (kw - fw) / 2;
        const double ew = 2 * textW(QStringLiteral("閉じる"), pk);
        setPt(OptEndCom, pk);
        place(OptEndCom, fl + fw - ew, R / 5, ew, 1.2 * R);
        double fy = R / 5 + 1.2 * R;
        struct F { vbui::Frame* f; double h; };
        // Heights in units of R. The seven frames take 29R, the six gaps between them 3R and the
        // button row above 1.4R, so the last frame ends at 33.4R. An added frame has to fit into
        // the height of KozoFrame.
        const F frames[] = {{ClmHoopFrame, 4}, {WallBeamFrame, 4.5}, {BeamHukuFrame, 4},
                            {PassSlabFrame, 4}, {cSlabFrame, 4.5}, {fBeamFrame, 4},
                            {FrameClmTopHukk, 4}};
        for (const F& f : frames) {
            setPt(f.f, pk);
            place(f.f, fl, fy, fw, f.h * R);
            fy += f.h * R + R / 2;
        }
        const double ol = (fw - longW) / 2;
        // Puts an option button on row r of its frame. Row 0 is left to the frame's caption, so
        // callers start at 1.
        auto row = [&](vbui::OptionButton* b, int r, double w) {
            setPt(b, 0.5 * k);
            place(b, ol, r * R, w, R);
        };
        row(ClmHoopBTN[1], 1, longW);
        row(ClmHoopBTN[2], 2, longW);
        for (int i = 1; i <= 3; ++i)
            row(WallBeamBTN[i], i, longW);
        // The asterisks are never shown; they only add width to the measured text.
        row(BeamHukuBTN[0], 1, textW(QStringLiteral("梁長さのまま（アンカーなし）*******"), pk));
        row(BeamHukuBTN[1], 2, textW(QStringLiteral("柱へのアンカーを       dとする*****"), pk));
        row(PassSlabBTN[0], 1, longW);
        row(PassSlabBTN[1], 2, longW);
        row(fBeamConHaba[1], 1, longW);
        row(fBeamConHaba[2], 2, longW);
        row(OptBtnClmTopHukk[1], 1, longW);
        row(OptBtnClmTopHukk[2], 2, longW);
        const double indicator = textW(QStringLiteral("国"), 0.5 * k) * 1.5;   // radio mark
        const double ch = textH(QStringLiteral("8"), 0.5 * k) * 1.3;
        setPt(BeamHukuBTNCombo, pk);
        // Lays the box over the blanks of the second option: past the radio mark, then past the
        // words before the gap. The second term centres it vertically in row 2.
        place(BeamHukuBTNCombo, ol + indicator + textW(QStringLiteral("柱へのアンカーを*"), pk),
              2 * R + (R - ch) / 2, 4 * textW(QStringLiteral("国"), pk), ch);
        setPt(cSlabBotLabel, 0.5 * k);
        setPt(cSlabTopLabel, 0.5 * k);
        place(cSlabBotLabel, ol, R, longW, R);
        place(cSlabTopLabel, ol, 2.5 * R, longW, R);
        // The count and diameter boxes are set over the gaps of the label texts by measuring the
        // words before each gap. If a label text changes, the measured strings have to change with
        // it.
        const double keiL = ol + textW(QStringLiteral("片持ちスラブ元端"), pk);
        const double keiW = 8.5 * textW(QStringLiteral("8"), pk);
        const double honW = 7 * textW(QStringLiteral("8"), pk);
        for (auto* c : cSlabCombo)
            setPt(c, 0.5 * k);
        place(cSlabCombo[0], keiL, R + (R - ch) / 2, keiW, ch);
        place(cSlabCombo[2], keiL, 2.5 * R + (R - ch) / 2, keiW, ch);
        place(cSlabCombo[1], ol + textW(QStringLiteral("片持ちスラブ元端に**********筋を"), pk),
              R + (R - ch) / 2, honW, ch);
        place(cSlabCombo[3], ol + textW(QStringLiteral("片持ちスラブ元端に********mm筋を"), pk),
              2.5 * R + (R - ch) / 2, honW, ch);
    }
}

// Sizes the calculator from the present width of Picture1, lays out its twenty keys and empties
// its entry. Running it again discards a formula in progress.
void SyokiSetFrm::SyokiCalc_Layout()
{
    const double innerW = twWidth(Picture1);
    const double pw = innerW * 5 / 11;
    const double ph = 0.9 * pw;
    // Keeps the present corner and changes the size only.
    place(CalcPicture, twLeft(CalcPicture), twTop(CalcPicture), pw, ph);
    const double dw = pw * 9 / 10;
    const double dl = (pw - dw) / 2;
    setPt(CalcDspCombo, k_);
    const double dh = textH(QStringLiteral("8"), k_) * 1.4;
    place(CalcDspCombo, dl, ph / 20, dw, dh);
    CalcDspCombo->clear();
    // Five key columns share the width of the display. With a panel 5000 wide and 4500 high, a key
    // is 900 by 720, the lowest row starts at 3375 and the highest at 1215, below the display.
    const double Wk = dw / 5;
    const double Hk = 0.8 * Wk;
    const double Y0 = ph / 20 * 15;
    // grid: [row][col] -> key index
    const int grid[4][5] = {{0, 10, 11, 12, 16}, {1, 2, 3, 13, 17}, {4, 5, 6, 14, 18}, {7, 8, 9, 15, 19}};
    const char* caps[20] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                            "，", "．", "＋", "－", "×", "÷", "", "BS", "）", "（"};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            const int i = grid[r][c];
            vbui::CommandButton* b = CalcCom[i];
            if (i != 16)
                b->setText(QString::fromUtf8(caps[i]));
            // "BS" has two letters and needs a smaller size to fit; the comma is enlarged so that
            // it can be made out.
            setPt(b, i == 17 ? 0.6 * k_ : (i == 10 ? 1.6 * k_ : 0.9 * k_));
            place(b, dl + c * Wk, Y0 - r * Hk, Wk, Hk);
            b->show();
        }
    }
    // The formula text and the display are emptied together, so that neither shows something the
    // other does not hold.
    CalcTextRef().clear();
    CalcDspCombo->setEditText(QString());
}

// ---------------------------------------------------------------- events and focus

void SyokiSetFrm::watch(QWidget* w, std::function<void()> got, std::function<void()> lost,
                        std::function<void(int)> keyDown, std::function<void(int&)> keyPress)
{
    // Keeps one set of handlers per widget; a second call for the same widget replaces the first.
    // An empty function is allowed, since callers of the table test it before use.
    watches_[w] = Watch{std::move(got), std::move(lost), std::move(keyDown), std::move(keyPress)};
    w->installEventFilter(this);
    // The line edit of an editable combo box is a widget with events of its own, such as a
    // double-click on the text. It is filtered too and mapped to its combo box, so handlers are
    // found under one key. The combo box must already be editable at this point.
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) {
        proxies_[c->lineEdit()] = c;
        c->lineEdit()->installEventFilter(this);
    }
}

// Moves the focus under the window's own bookkeeping: focus_ names the current control, and the
// lost and got handlers run from here and not from Qt's focus events. Calls may be nested, because
// a handler can itself move the focus.
void SyokiSetFrm::SetFocusTo(QWidget* w)
{
    // isVisibleTo looks at the parents below this window and not at the window itself, so the
    // focus can be set before the window is on the screen.
    if (!w || w->isHidden() || !w->isVisibleTo(this) || !w->isEnabled())
        return;
    // Asking for the current control again runs no handler and does not touch Qt's focus.
    if (w == focus_)
        return;
    QWidget* prev = focus_;
    // Changed before the lost handler runs, so that a handler which sends the focus elsewhere
    // leaves a trace: afterwards focus_ differs from w and this move gives up.
    focus_ = w;
    if (prev) {
        auto it = watches_.find(prev);
        if (it != watches_.end() && it->second.lost)
            it->second.lost();
    }
    if (focus_ != w)
        return;   // the lost-focus handling moved the focus elsewhere
    auto it = watches_.find(w);
    if (it != watches_.end() && it->second.got)
        it->second.got();
    // The got handler may have moved on as well; Qt's focus follows only if w is still the one
    // wanted.
    if (focus_ == w) {
        // The flag tells eventFilter that this FocusIn comes from here, so the handlers do not run
        // a second time.
        inFocusMove_ = true;
        w->setFocus(Qt::OtherFocusReason);
        inFocusMove_ = false;
    }
}

// Receives the events of the watched widgets before they do. Returning true ends the event here;
// otherwise it goes on to the widget.
bool SyokiSetFrm::eventFilter(QObject* obj, QEvent* ev)
{
    QObject* key = obj;
    if (auto p = proxies_.find(obj); p != proxies_.end())
        key = p->second;
    auto it = watches_.find(key);
    if (it == watches_.end())
        return QWidget::eventFilter(obj, ev);
    auto* w = static_cast<QWidget*>(key);
    switch (ev->type()) {
    case QEvent::FocusIn:
        // Reached when the user clicks or tabs into a control. Qt has already moved the focus, so
        // only the bookkeeping and the two handlers are made up for.
        if (!inFocusMove_ && focus_ != w) {
            const bool wasMove = inFocusMove_;
            inFocusMove_ = true;   // the real focus is already there
            QWidget* prev = focus_;
            focus_ = w;
            if (prev) {
                auto pit = watches_.find(prev);
                if (pit != watches_.end() && pit->second.lost)
                    pit->second.lost();
            }
            inFocusMove_ = wasMove;
            // If the lost handler sent the focus back, for example after a refused entry, focus_
            // is no longer w and w's got handler is left out.
            if (focus_ == w && it->second.got)
                it->second.got();
        }
        break;
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(ev);
        // A copy, so the functions being run stay alive even if a handler calls watch for the same
        // widget.
        const Watch watch = it->second;   // handlers may change the table
        if (watch.keyDown)
            watch.keyDown(vbKeyCode(ke));
        // keyDown runs first and sees the key; keyPress follows with the character, and is left
        // out for keys such as the arrows that have none.
        int ascii = vbKeyAscii(ke);
        if (ascii != 0 && watch.keyPress) {
            watch.keyPress(ascii);
            // A handler swallows the character by setting the code to 0. Changing it to another
            // value has no effect, because the original event is what the control receives.
            if (ascii == 0)
                return true;
        }
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)
            return true;   // Enter never reaches the control itself
        break;
    }
    case QEvent::MouseButtonDblClick:
        // w is already the combo box here, even if the click landed on its line edit.
        if (w == EachKaiL1Combo || w == EachKaiL2Combo) {
            EachKai_DblClick(w == EachKaiL1Combo ? 1 : 2);
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(obj, ev);
}

// Caret position for text boxes and editable combo boxes alike; 0 for a widget without a caret,
// which a caller cannot tell from a caret at the start.
int SyokiSetFrm::caretPos(QWidget* w) const
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->cursorPosition();
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        return c->lineEdit()->cursorPosition();
    return 0;
}

// Reads the text of a text box, combo box or label through one call; another kind of widget gives
// an empty text.
QString SyokiSetFrm::textOf(QWidget* w) const
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* l = dynamic_cast<vbui::Label*>(w))
        return l->Caption();
    return {};
}

void SyokiSetFrm::setTextOf(QWidget* w, const QString& t)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(t);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setEditText(t);
        // The caret goes behind the new text, so typing continues at its end.
        if (c->lineEdit())
            c->lineEdit()->setCursorPosition(t.size());
    } else if (auto* l = dynamic_cast<vbui::Label*>(w)) {
        l->setCaption(t);
    }
}

void SyokiSetFrm::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Only a close from the window's own menu or title bar is stopped; an unload asked for by the
    // program has another mode and passes.
    if (unloadMode == vbui::vbFormControlMenu)
        cancel = 1;   // the title bar's close is refused
}

void SyokiSetFrm::unloadSelf()
{
    // Raised before Unload, so that it already stands while the unload events run.
    unloadingSelf_ = true;
    Unload();
}

// ---------------------------------------------------------------- instance and dispatch

SyokiSetFrm* syokiSetFrm(bool create)
{
    // Registers the form first, because the lookups below go by its name. With create false an
    // open window is looked up and none is made; callers must be ready for a null result.
    registerSyokiSetFrm();
    if (!create)
        return dynamic_cast<SyokiSetFrm*>(vbui::Forms::find(QStringLiteral("SyokiSetFrm")));
    return vbui::Forms::get<SyokiSetFrm>(QStringLiteral("SyokiSetFrm"));
}

void showSyokiSetFrm()
{
    registerSyokiSetFrm();
    vbui::Forms::show(QStringLiteral("SyokiSetFrm"));
}

} // namespace syoki
