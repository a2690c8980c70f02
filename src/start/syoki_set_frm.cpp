// Construction, layout, focus and key plumbing of the settings window.
#include "start/syoki_set_frm.h"

#include "start/syoki_canvas.h"
#include "start/syoki_env.h"
#include "start/syoki_logic.h"
#include "shared/job_context.h"
#include "shared/job_settings.h"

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
#include <cmath>

namespace syoki {

namespace {

const char* kGothic = "ＭＳ ゴシック";

QColor vbColor(unsigned bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void setBack(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setFore(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

QComboBox* newCombo(QWidget* parent, const QStringList& items = {})
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    return c;
}

QStringList lengthList()
{
    return {"10", "15", "20", "25", "30", "35", "40", "45", "50"};
}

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
    return e->key() & 0xFFFF;
}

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

QPointer<SyokiSetFrm>& instance()
{
    static QPointer<SyokiSetFrm> p;
    return p;
}

} // namespace

std::function<void()>& SyokiSetFrm::EndProgramHook()
{
    static std::function<void()> hook = [] { QCoreApplication::quit(); };
    return hook;
}

// ---------------------------------------------------------------- construction

SyokiSetFrm::SyokiSetFrm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SyokiSetFrm"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::CustomizeWindowHint);
    buildControls();
    wire();
    Form_Load();
}

SyokiSetFrm::~SyokiSetFrm()
{
    if (instance() == this)
        instance() = nullptr;
}

void SyokiSetFrm::buildControls()
{
    const QColor grey = vbColor(0xC0C0C0);
    setBack(this, grey);

    SyokiSetLabel = new QLabel(QStringLiteral("zize初期設定"), this);
    SyokiSetLabel->setAlignment(Qt::AlignCenter);
    SyokiSetLabel->setFrameShape(QFrame::Box);
    setFore(SyokiSetLabel, vbColor(0x808080));

    SyokiEndCom = new QPushButton(QStringLiteral("入力終了"), this);
    SyokiEscCom = new QPushButton(QStringLiteral("中止"), this);
    ComOption = new QPushButton(QStringLiteral("ｵﾌﾟｼｮﾝ設定"), this);
    ComHelpBotn = new QPushButton(QStringLiteral("?"), this);
    ComHelpBotn->setFocusPolicy(Qt::NoFocus);
    {
        QFont f = ComHelpBotn->font();
        f.setPointSizeF(10.5);
        f.setBold(true);
        ComHelpBotn->setFont(f);
    }

    SasihikiFrame = new QGroupBox(QStringLiteral("型枠取継ぎ部の差し引き"), this);
    const char* sas[] = {"取り継ぎ部の差し引きはしない", "建築数量積算基準による", "部材取り継ぎ部は全て差し引く"};
    for (int i = 0; i < 3; ++i)
        SasihikiOpt[i] = new QRadioButton(QString::fromUtf8(sas[i]), SasihikiFrame);

    TekkinYNframe = new QGroupBox(QStringLiteral("鉄筋の計算"), this);
    tekkinYnOpt[0] = new QRadioButton(QStringLiteral("鉄筋計算なし"), TekkinYNframe);
    tekkinYnOpt[1] = new QRadioButton(QStringLiteral("鉄筋計算あり"), TekkinYNframe);

    TekkinRituFrame = new QGroupBox(QStringLiteral("鉄筋所要数量割増率"), this);
    TekkinRituCombo = newCombo(TekkinRituFrame, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    TekkinRituLabel = new QLabel(QStringLiteral("％"), TekkinRituFrame);

    ConKyodoFrame = new QGroupBox(QStringLiteral("土間コン鉄筋継手及び定着"), this);
    DML1Label = new QLabel(QStringLiteral("L1="), ConKyodoFrame);
    DML2Label = new QLabel(QStringLiteral("d  L2="), ConKyodoFrame);
    DML3Label = new QLabel(QStringLiteral("d  L3="), ConKyodoFrame);
    DMDLabel = new QLabel(QStringLiteral("d"), ConKyodoFrame);
    for (int i = 1; i <= 3; ++i)
        dmCombo[i] = newCombo(ConKyodoFrame, lengthList());

    L1L2L3Frame = new QGroupBox(QStringLiteral("基礎鉄筋継手及び定着（Ｌ3は共通）"), this);
    for (int i = 1; i <= 3; ++i) {
        LLabel[i] = new QLabel(QStringLiteral("L%1=").arg(i), L1L2L3Frame);
        LCombo[i] = newCombo(L1L2L3Frame, lengthList());
        LdLabel[i] = new QLabel(QStringLiteral("d"), L1L2L3Frame);
    }

    KuiYNframe = new QGroupBox(QStringLiteral("特殊鉄筋（SD390）の指定"), this);
    KuiYnOpt[0] = new QRadioButton(QStringLiteral("SD390なし"), KuiYNframe);
    KuiYnOpt[1] = new QRadioButton(QStringLiteral("SD390あり"), KuiYNframe);
    ComboSD390 = newCombo(KuiYNframe,
                          {"19φ以上", "22φ以上", "25φ以上", "29φ以上", "32φ以上", "35φ以上"});

    TekkinAssetuFrame = new QGroupBox(QStringLiteral("鉄筋圧接"), this);
    const char* ass[] = {"すべて重ね継手", "     mm以上すべて圧接", "     mm以上柱のみ圧接",
                         "     mm以上梁のみ圧接", "     mm以上柱梁のみ圧接"};
    for (int i = 0; i < 5; ++i)
        AssetuOpt[i] = new QRadioButton(QString::fromUtf8(ass[i]), TekkinAssetuFrame);
    AssetuCombo = newCombo(TekkinAssetuFrame);

    KozoFrame = new QGroupBox(QStringLiteral("建物構造"), this);
    const char* cl[] = {"地下", "地上", "塔屋"};
    for (int b = 0; b < 3; ++b) {
        CountLabel[b] = new QLabel(QString::fromUtf8(cl[b]), KozoFrame);
        QStringList items;
        if (b == 1) {
            for (int v = 0; v <= 25; ++v)
                items << QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
        } else {
            items = {"0", "1", "2", "3"};
        }
        CountCombo[b] = newCombo(KozoFrame, items);
        CountKaiLabel[b] = new QLabel(QStringLiteral("階"), KozoFrame);
    }
    Picture1 = new SectionCanvas(KozoFrame);
    Picture1->setFocusPolicy(Qt::NoFocus);

    const QColor black(0, 0, 0);
    for (int i = 0; i <= 26; ++i) {
        auto* t = new QLineEdit(Picture1);
        t->setMaxLength(5);
        t->setFrame(false);
        setBack(t, black);
        QPalette p = t->palette();
        p.setColor(QPalette::Base, black);
        p.setColor(QPalette::Text, Qt::white);
        t->setPalette(p);
        t->hide();
        KaiText[i] = t;
        auto* l = new QLabel(Picture1);
        setBack(l, black);
        setFore(l, vbColor(0x80FF80));
        l->hide();
        KaiL1L2Label[i] = l;
    }
    for (int i = 0; i <= 5; ++i) {
        auto* t = new QLineEdit(Picture1);
        t->setMaxLength(4);
        t->setFrame(false);
        QPalette p = t->palette();
        p.setColor(QPalette::Base, black);
        p.setColor(QPalette::Text, vbColor(0x00FFFF));
        t->setPalette(p);
        t->hide();
        ClGlText[i] = t;
    }
    EachkaiL1Label = new QLabel(QStringLiteral("L1="), Picture1);
    EachkaiL2Label = new QLabel(QStringLiteral("d L2="), Picture1);
    EachkaiDLabel = new QLabel(QStringLiteral("d"), Picture1);
    for (QLabel* l : {EachkaiL1Label, EachkaiL2Label, EachkaiDLabel}) {
        setBack(l, black);
        setFore(l, vbColor(0x00FFFF));
    }
    EachKaiL1Combo = newCombo(Picture1, lengthList());
    EachKaiL2Combo = newCombo(Picture1, lengthList());
    for (QComboBox* c : {EachKaiL1Combo, EachKaiL2Combo}) {
        QPalette p = c->palette();
        p.setColor(QPalette::Base, vbColor(0x80FFFF));
        c->setPalette(p);
    }

    CalcPicture = new QWidget(Picture1);
    setBack(CalcPicture, vbColor(0x808080));
    CalcDspCombo = newCombo(CalcPicture);
    for (int i = 0; i < 20; ++i) {
        CalcCom[i] = new QPushButton(CalcPicture);
        CalcCom[i]->setFocusPolicy(Qt::NoFocus);
    }
    CalcCom[16]->setText(QStringLiteral("↵"));

    // options panel
    OptPicture = new QWidget(this);
    setBack(OptPicture, grey);
    OptEndCom = new QPushButton(QStringLiteral("閉じる"), OptPicture);
    ClmHoopFrame = new QGroupBox(QStringLiteral("柱の梁成接続部フープ筋間隔"), OptPicture);
    ClmHoopBTN[1] = new QRadioButton(QStringLiteral("フープ筋間隔を１．５倍にする。"), ClmHoopFrame);
    ClmHoopBTN[2] = new QRadioButton(QStringLiteral("フープ筋間隔を変えない"), ClmHoopFrame);
    WallBeamFrame = new QGroupBox(QStringLiteral("壁構造の開口部上部梁主筋"), OptPicture);
    WallBeamBTN[1] = new QRadioButton(QStringLiteral("上主筋を壁柱端部まで伸ばしｱﾝｶｰ、下主筋は梁端部でｱﾝｶｰ"), WallBeamFrame);
    WallBeamBTN[2] = new QRadioButton(QStringLiteral("上主筋、下主筋とも壁柱端部まで伸ばしｱﾝｶｰ"), WallBeamFrame);
    WallBeamBTN[3] = new QRadioButton(QStringLiteral("上主筋、下主筋とも梁端部でｱﾝｶｰ"), WallBeamFrame);
    BeamHukuFrame = new QGroupBox(QStringLiteral("ラーメン構造梁の腹筋  柱へのアンカー"), OptPicture);
    BeamHukuBTN[0] = new QRadioButton(QStringLiteral("梁長さのまま（アンカーなし）"), BeamHukuFrame);
    BeamHukuBTN[1] = new QRadioButton(QStringLiteral("柱へのアンカーを        d  とする"), BeamHukuFrame);
    {
        QStringList items{"0.03"};
        for (int v = 10; v <= 50; ++v)
            items << QStringLiteral("%1d").arg(v);
        BeamHukuBTNCombo = newCombo(BeamHukuFrame, items);
    }
    PassSlabFrame = new QGroupBox(QStringLiteral("スラブ筋パス時の下端筋処理"), OptPicture);
    PassSlabBTN[0] = new QRadioButton(QStringLiteral("接続する梁の１／２とする（引き通す）"), PassSlabFrame);
    PassSlabBTN[1] = new QRadioButton(QStringLiteral("パス時でも、１０d以上かつ１５０mm以上とする"), PassSlabFrame);
    cSlabFrame = new QGroupBox(QStringLiteral("片持ちスラブの元端・先端筋"), OptPicture);
    cSlabBotLabel = new QLabel(QStringLiteral("片持ちスラブ元端に           mm筋を　   　   本配置する"), cSlabFrame);
    cSlabTopLabel = new QLabel(QStringLiteral("片持ちスラブ先端に           mm筋を　     　 本配置する"), cSlabFrame);
    cSlabCombo[0] = newCombo(cSlabFrame, CSlabKeiList());
    cSlabCombo[1] = newCombo(cSlabFrame, CSlabHonList());
    cSlabCombo[2] = newCombo(cSlabFrame, CSlabKeiList());
    cSlabCombo[3] = newCombo(cSlabFrame, CSlabHonList());
    fBeamFrame = new QGroupBox(QStringLiteral("地中梁捨コンの出巾"), OptPicture);
    fBeamConHaba[1] = new QRadioButton(QStringLiteral("地中梁捨コン出幅を１００㍉とする"), fBeamFrame);
    fBeamConHaba[2] = new QRadioButton(QStringLiteral("地中梁捨コン出幅を５０㍉とする"), fBeamFrame);
    FrameClmTopHukk = new QGroupBox(QStringLiteral("柱筋頂上のフック"), OptPicture);
    OptBtnClmTopHukk[1] = new QRadioButton(QStringLiteral("最上階の柱頭に、常にフックをつける"), FrameClmTopHukk);
    OptBtnClmTopHukk[2] = new QRadioButton(QStringLiteral("接続梁成がL2未満のときフックをつける"), FrameClmTopHukk);

    // option buttons are grouped by this window itself (deselecting from code must be possible)
    for (QRadioButton* b : findChildren<QRadioButton*>())
        b->setAutoExclusive(false);
}

// ---------------------------------------------------------------- units and placing

void SyokiSetFrm::place(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(int(std::lround(left / tpp_)), int(std::lround(top / tpp_)),
                   std::max(1, int(std::lround(width / tpp_))),
                   std::max(1, int(std::lround(height / tpp_))));
}

double SyokiSetFrm::twLeft(QWidget* w) const { return w->x() * tpp_; }
double SyokiSetFrm::twTop(QWidget* w) const { return w->y() * tpp_; }
double SyokiSetFrm::twWidth(QWidget* w) const { return w->width() * tpp_; }
double SyokiSetFrm::twHeight(QWidget* w) const { return w->height() * tpp_; }

double SyokiSetFrm::textW(const QString& s, double pt) const
{
    QFont f(QString::fromUtf8(kGothic));
    f.setPointSizeF(pt > 0 ? pt : 1);
    return QFontMetricsF(f).horizontalAdvance(s) * tpp_;
}

double SyokiSetFrm::textH(const QString& s, double pt) const
{
    QFont f(QString::fromUtf8(kGothic));
    f.setPointSizeF(pt > 0 ? pt : 1);
    Q_UNUSED(s);
    return QFontMetricsF(f).height() * tpp_;
}

void SyokiSetFrm::setPt(QWidget* w, double pt)
{
    QFont f = w->font();
    f.setFamily(QString::fromUtf8(kGothic));
    f.setPointSizeF(pt > 0 ? pt : 1);
    w->setFont(f);
}

// ---------------------------------------------------------------- load and layout

void SyokiSetFrm::Form_Load()
{
    // 2-3: fit to the screen, fonts, caption, position
    FitScreen(this, k_, fitW_, fitH_, tpp_);
    Picture1->setTwipsPerPixel(tpp_);
    setPt(this, 0.6 * k_);
    setWindowTitle(QStringLiteral("zize初期設定 工事名(") + Ctx().KojiMei + QStringLiteral(")"));
    layoutAll();

    // 11: the text after the load
    TekkinRituCombo->setEditText(QStringLiteral("4"));
    EachKaiL1Combo->setEditText(QString());
    EachKaiL2Combo->setEditText(QString());
    for (QComboBox* c : {TikaCombo(), TijoCombo(), ToyaCombo(), TekkinRituCombo, EachKaiL1Combo,
                         EachKaiL2Combo, LCombo[1], LCombo[2], LCombo[3], dmCombo[1], dmCombo[2],
                         dmCombo[3]})
        c->setAttribute(Qt::WA_InputMethodEnabled, false);

    // 12: option colours; nothing is selected yet
    colourGroup(tekkinYnOpt.data(), 2, -1);
    colourGroup(KuiYnOpt.data(), 2, -1);
    colourGroup(AssetuOpt.data(), 5, -1);
    AssetuCombo->hide();

    // 13-14: per-floor boxes hidden
    for (int i = 0; i <= 26; ++i) {
        KaiText[i]->hide();
        KaiText[i]->setAttribute(Qt::WA_InputMethodEnabled, false);
        KaiL1L2Label[i]->hide();
    }
    for (int i = 0; i <= 5; ++i) {
        ClGlText[i]->hide();
        ClGlText[i]->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    hideEachKai();
    ComHelpBotn->show();

    // 15: calculator, then hide it and the options panel
    SyokiCalc_Layout();
    CalcPicture->hide();
    OptPicture->hide();
    loaded_ = true;
}

void SyokiSetFrm::layoutAll()
{
    const double W = fitW_;
    const double H = fitH_;
    const double k = k_;
    resize(int(std::lround(W / tpp_)), int(std::lround(H / tpp_)));
    setFixedSize(size());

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
    const double comboW = 4 * textW(QStringLiteral("国"), 0.6 * k);
    const double halfLine = textH(QStringLiteral("鉄筋"), 0.8 * k) / 2;

    double y = H / 11;
    // SasihikiFrame
    const double hSas = 6.0 / 40 * H;
    place(SasihikiFrame, tl, y, W1, hSas);
    {
        const double ow = 400 * 0.8 * k;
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
    const double lc[4] = {0, tl + 2 * u, tl + 12 * u, tl + 22 * u};
    const double lch = textH(QStringLiteral("8"), 0.8 * k) * 1.5;
    place(ConKyodoFrame, tl, y, W1, hLen);
    {
        const double top = (hLen - lch) / 2 + halfLine / 2;
        QLabel* labs[4] = {nullptr, DML1Label, DML2Label, DML3Label};
        for (int i = 1; i <= 3; ++i) {
            place(dmCombo[i], lc[i], top, comboW, lch);
            const double lw = textW(labs[i]->text(), 0.8 * k) * 1.05;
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
            const double lw = textW(LLabel[i]->text(), k) * 1.05;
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
    const double by = y + 50;
    place(SyokiEndCom, tl, by, bw, bh);
    place(SyokiEscCom, tl + bw, by, bw, bh);
    place(ComOption, tl + 2 * bw, by, bw, bh);

    // KozoFrame
    const double kl = tl + W1 + tw / 100;
    const double kt = H / 11;
    const double kw = tl + tw - kl;
    const double kh = by + bh - kt;
    place(KozoFrame, kl, kt, kw, kh);
    {
        const double ku = kw / 35;
        const double cx[3] = {8 * ku, 16 * ku, 26 * ku};
        const double ch = textH(QStringLiteral("8"), k) * 1.4;
        const double ct = std::max(kh / 30, textH(QStringLiteral("建"), 0.8 * k));
        for (int b = 0; b < 3; ++b) {
            place(CountCombo[b], cx[b], ct, comboW * 1.2, ch);
            const double lw = textW(CountLabel[b]->text(), k) * 1.1;
            place(CountLabel[b], cx[b] - lw, ct, lw, ch);
            place(CountKaiLabel[b], cx[b] + comboW * 1.2, ct, textW(QStringLiteral("階"), k) * 1.2, ch);
        }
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
        const double cw = ch + 1.2 * textW(QStringLiteral("888"), 0.6 * k);
        for (QComboBox* c : {EachKaiL1Combo, EachKaiL2Combo}) {
            setPt(c, 0.6 * k);
            place(c, 0, 0, cw, ch);
        }
        for (QLabel* l : {EachkaiL1Label, EachkaiL2Label, EachkaiDLabel}) {
            setPt(l, 0.6 * k);
            place(l, 0, 0, textW(l->text(), 0.6 * k) * 1.1, textH(l->text(), 0.6 * k));
        }
    }
    for (int i = 0; i <= 26; ++i) {
        setPt(KaiText[i], 0.6 * k);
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
        const double R = 1.2 * textH(QStringLiteral("愛"), pk);
        const QString longest = WallBeamBTN[1]->text();
        const double longW = textW(longest, pk);
        const double fw = 1.1 * longW;
        const double fl = (kw - fw) / 2;
        const double ew = 2 * textW(QStringLiteral("閉じる"), pk);
        setPt(OptEndCom, pk);
        place(OptEndCom, fl + fw - ew, R / 5, ew, 1.2 * R);
        double fy = R / 5 + 1.2 * R;
        struct F { QGroupBox* f; double h; };
        const F frames[] = {{ClmHoopFrame, 4}, {WallBeamFrame, 4.5}, {BeamHukuFrame, 4},
                            {PassSlabFrame, 4}, {cSlabFrame, 4.5}, {fBeamFrame, 4},
                            {FrameClmTopHukk, 4}};
        for (const F& f : frames) {
            setPt(f.f, pk);
            place(f.f, fl, fy, fw, f.h * R);
            fy += f.h * R + R / 2;
        }
        const double ol = (fw - longW) / 2;
        auto row = [&](QRadioButton* b, int r, double w) {
            setPt(b, 0.5 * k);
            place(b, ol, r * R, w, R);
        };
        row(ClmHoopBTN[1], 1, longW);
        row(ClmHoopBTN[2], 2, longW);
        for (int i = 1; i <= 3; ++i)
            row(WallBeamBTN[i], i, longW);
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
        place(BeamHukuBTNCombo, ol + indicator + textW(QStringLiteral("柱へのアンカーを*"), 0.5 * k),
              2 * R + (R - ch) / 2, 4 * textW(QStringLiteral("国"), pk), ch);
        setPt(cSlabBotLabel, 0.5 * k);
        setPt(cSlabTopLabel, 0.5 * k);
        place(cSlabBotLabel, ol, R, longW, R);
        place(cSlabTopLabel, ol, 2.5 * R, longW, R);
        const double keiL = ol + textW(QStringLiteral("片持ちスラブ元端"), 0.5 * k);
        const double keiW = 8.5 * textW(QStringLiteral("8"), 0.5 * k);
        const double honW = 7 * textW(QStringLiteral("8"), 0.5 * k);
        for (auto* c : cSlabCombo)
            setPt(c, 0.5 * k);
        place(cSlabCombo[0], keiL, R + (R - ch) / 2, keiW, ch);
        place(cSlabCombo[2], keiL, 2.5 * R + (R - ch) / 2, keiW, ch);
        place(cSlabCombo[1], ol + textW(QStringLiteral("片持ちスラブ元端に**********筋を"), 0.5 * k),
              R + (R - ch) / 2, honW, ch);
        place(cSlabCombo[3], ol + textW(QStringLiteral("片持ちスラブ元端に********mm筋を"), 0.5 * k),
              2.5 * R + (R - ch) / 2, honW, ch);
    }
}

void SyokiSetFrm::SyokiCalc_Layout()
{
    const double innerW = twWidth(Picture1);
    const double pw = innerW * 5 / 11;
    const double ph = 0.9 * pw;
    place(CalcPicture, twLeft(CalcPicture), twTop(CalcPicture), pw, ph);
    const double dw = pw * 9 / 10;
    const double dl = (pw - dw) / 2;
    setPt(CalcDspCombo, k_);
    const double dh = textH(QStringLiteral("8"), k_) * 1.4;
    place(CalcDspCombo, dl, ph / 20, dw, dh);
    CalcDspCombo->clear();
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
            QPushButton* b = CalcCom[i];
            if (i != 16)
                b->setText(QString::fromUtf8(caps[i]));
            setPt(b, i == 17 ? 0.6 * k_ : (i == 10 ? 1.6 * k_ : 0.9 * k_));
            place(b, dl + c * Wk, Y0 - r * Hk, Wk, Hk);
            b->show();
        }
    }
    CalcTextRef().clear();
    CalcDspCombo->setEditText(QString());
}

// ---------------------------------------------------------------- events and focus

void SyokiSetFrm::watch(QWidget* w, std::function<void()> got, std::function<void()> lost,
                        std::function<void(int)> keyDown, std::function<void(int&)> keyPress)
{
    watches_[w] = Watch{std::move(got), std::move(lost), std::move(keyDown), std::move(keyPress)};
    w->installEventFilter(this);
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) {
        proxies_[c->lineEdit()] = c;
        c->lineEdit()->installEventFilter(this);
    }
}

void SyokiSetFrm::SetFocusTo(QWidget* w)
{
    if (!w || w->isHidden() || !w->isVisibleTo(this) || !w->isEnabled())
        return;
    if (w == focus_)
        return;
    QWidget* prev = focus_;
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
    if (focus_ == w) {
        inFocusMove_ = true;
        w->setFocus(Qt::OtherFocusReason);
        inFocusMove_ = false;
    }
}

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
            if (focus_ == w && it->second.got)
                it->second.got();
        }
        break;
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(ev);
        const Watch watch = it->second;   // handlers may change the table
        if (watch.keyDown)
            watch.keyDown(vbKeyCode(ke));
        int ascii = vbKeyAscii(ke);
        if (ascii != 0 && watch.keyPress) {
            watch.keyPress(ascii);
            if (ascii == 0)
                return true;
        }
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)
            return true;   // Enter never reaches the control itself
        break;
    }
    case QEvent::MouseButtonDblClick:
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

int SyokiSetFrm::caretPos(QWidget* w) const
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->cursorPosition();
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        return c->lineEdit()->cursorPosition();
    return 0;
}

QString SyokiSetFrm::textOf(QWidget* w) const
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    return {};
}

void SyokiSetFrm::setTextOf(QWidget* w, const QString& t)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(t);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setEditText(t);
        if (c->lineEdit())
            c->lineEdit()->setCursorPosition(t.size());
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(t);
    }
}

void SyokiSetFrm::closeEvent(QCloseEvent* e)
{
    if (unloading_) {
        e->accept();
        return;
    }
    if (Form_QueryUnload(0))
        e->ignore();
    else
        e->accept();
}

bool SyokiSetFrm::Form_QueryUnload(int unloadMode)
{
    return unloadMode == 0;   // the title bar's close is refused
}

void SyokiSetFrm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

void SyokiSetFrm::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
}

void SyokiSetFrm::unloadSelf()
{
    unloading_ = true;
    hide();
    if (instance() == this)
        instance() = nullptr;
    deleteLater();
}

// ---------------------------------------------------------------- instance and dispatch

SyokiSetFrm* syokiSetFrm(bool create)
{
    if (!instance() && create)
        instance() = new SyokiSetFrm();
    return instance();
}

void showSyokiSetFrm()
{
    SyokiSetFrm* f = syokiSetFrm(true);
    f->show();
    f->raise();
    f->activateWindow();
}

} // namespace syoki
