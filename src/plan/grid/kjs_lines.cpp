// Straight grid lines: two-point, horizontal, vertical and angle lines.
#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_calc.h"

#include "shared/model/grid/grid_files.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/grid/grid_pick.h"
#include "platform/ui/color.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_state.h"

#include <cmath>

namespace plan {

using qrt95::PickedElement;

namespace {

constexpr int32_t kYellow = vbui::RGB(255, 255, 0);
const QString kNiten = QStringLiteral("２点線");
const QString kSuihei = QStringLiteral("水平線");
const QString kEntyoku = QStringLiteral("鉛直線");
const QString kKakudo = QStringLiteral("角度線");
const QString kNitenStart = QStringLiteral(" 始点を指示して下さい(交点/端点/点を指示) ");
const QString kNitenEnd = QStringLiteral("  終点を指示して下さい(交点/端点/点を指示) ");
const QString kFreeStart = QStringLiteral(" 始点を指示して下さい(自由点でもOK) ");
const QString kFreeEnd = QStringLiteral("  終点を指示して下さい(自由点でもOK) ");
const QString kKakudoStart = QStringLiteral("基準点を指示して下さい(自由点でもOK) ");

// Band slots of the angle-line guide.
constexpr int kGuideLine = 1;
constexpr int kGuideArc = 2;

double pointerDirection(float bx, float by, float x, float y)
{
    double m = qrt95::geom::vecAtn2(double(x) - bx, double(y) - by) / qrt95::kDegToRad;
    if (m < 0)
        m += 360;
    return m;
}

} // namespace

void frmKJS::registerLineCommands()
{
    auto lineBand = [this](float x, float y) {
        const QString& c = Cmd.CmdName;
        if (c == kNiten) {
            Band().show(qrt95::XorFigure::line(Cmd.TenX1, Cmd.TenY1, x, y));
        } else if (CmdStep == 1) {
            const float ex = c == kSuihei ? x : Cmd.TenX1;
            const float ey = c == kSuihei ? Cmd.TenY1 : y;
            Band().show(qrt95::XorFigure::line(Cmd.TenX1, Cmd.TenY1, ex, ey));
        }
        if (Band().shown()) {
            Cmd.KariX = float(Band().figure().x2);
            Cmd.KariY = float(Band().figure().y2);
        }
    };
    const std::pair<const QString*, const QString*> lines[] = {{&kNiten, &kNitenStart},
                                                               {&kSuihei, &kFreeStart},
                                                               {&kEntyoku, &kFreeStart}};
    for (const auto& [name, start] : lines) {
        qrt95::PlanCommandHooks c;
        c.name = *name;
        // The menu gives 水平線 and 鉛直線 their first prompt without the leading blank.
        c.firstPrompt = *name == kNiten ? *start : start->mid(1);
        c.keepsMarks = true;
        c.onClick = [this](float& x, float& y) { NitenSen(x, y); };
        c.onMove = lineBand;
        Command_Register(c);
    }
    qrt95::PlanCommandHooks k;
    k.name = kKakudo;
    k.firstPrompt = kKakudoStart;
    k.keepsMarks = true;
    k.onClick = [this](float& x, float& y) { KakudoSen(x, y); };
    k.onMove = [this](float x, float y) { KakudoGuide(x, y); };
    k.onComplete = [this](const QString& entry, QString& answer) {
        KjsCalc_Complete(entry, answer, [this](const KjsEntry&, QString& a) { KakudoKettei(a); });
    };
    k.onStart = [this] { clearAngleValues(); };
    Command_Register(k);
}

void frmKJS::clearAngleValues()
{
    KijyunKaku = HoukouKaku = SijiKaku = GuideHankei = GuideSweepMae = GuideSweep = 0;
}

void frmKJS::NitenSen(float& x, float& y)
{
    const QString cmd = Cmd.CmdName;
    if (CmdStep == 0) {
        int16_t flag = 0;
        qrt95::LineA_Snap(x, y, flag);
        if (cmd != kNiten || flag == 1) {
            Cmd.TenX1 = x;
            Cmd.TenY1 = y;
            CmdStep = 1;
            Prompt_Show(cmd == kNiten ? kNitenEnd : kFreeEnd);
            return;
        }
        vbui::MsgBox(QStringLiteral("自由点を2点線の始点・終点にすることはできません。\r"
                                    "定義点(固定点・端点・交点など)を指示して下さい。"),
                     vbui::vbOKOnly, QStringLiteral("2点線の始点・終点指示エラー"));
        return;
    }
    if (CmdStep != 1)
        return;
    {
        qrt95::PlanBusy busy(*this);
        int16_t flag = 0;
        qrt95::LineA_Snap(x, y, flag);
        if (cmd == kNiten && flag != 1) {
            qrt95::formState().CmdIfmSave = kNitenEnd;
            return;
        }
        Cmd.TenX2 = cmd == kEntyoku ? Cmd.TenX1 : x;
        Cmd.TenY2 = cmd == kSuihei ? Cmd.TenY1 : y;
        Band().erase();
        qrt95::Shape_Draw(2, Cmd.TenX1, Cmd.TenY1, 0, Cmd.TenX2, Cmd.TenY2, kYellow, 0);
        Undo_Backup();
        LINEmemory(2, Cmd.TenX1, Cmd.TenY1, 0, Cmd.TenX2, Cmd.TenY2);
        CmdStep = 0;
        Cmd.TenX1 = Cmd.TenY1 = Cmd.TenX2 = Cmd.TenY2 = 0;
        Cmd.KariX = Cmd.KariY = 0;
    }
    Prompt_Show(cmd == kNiten ? kNitenStart : kFreeStart);
}

void frmKJS::KakudoSen(float& x, float& y)
{
    Cmd.KariX = Cmd.KariY = 0;
    GuideHankei = KijyunKaku = GuideSweepMae = 0;
    if (CmdStep == 0) {
        int16_t flag = 0;
        qrt95::LineA_Snap(x, y, flag);
        Cmd.TenX1 = x;
        Cmd.TenY1 = y;
        Cmd.TenX2 = Cmd.TenY2 = 0;
        Prompt_Show(QStringLiteral("基準直線を指示(自由点ｸﾘｯｸした場合→Ｘ軸)"));
        CmdStep = 1;
    } else if (CmdStep == 1) {
        PickedElement& ref = Cmd.Yoso1;
        ref = PickedElement{};
        int16_t flag = 0;
        qrt95::LineA_Pick(x, y, ref.kind, ref.x1, ref.y1, ref.r, ref.x2, ref.y2, flag);
        if (!flag) {
            ref = PickedElement{};
            KijyunKaku = AngleLine_Reference(Cmd.TenX1, Cmd.TenY1, Cmd.TenX1 + 10000, Cmd.TenY1);
        } else if (ref.r > 0) {
            // An arc gives its tangent at the click.
            const double a = pointerDirection(ref.x1, ref.y1, x, y) + 90;
            KijyunKaku = std::fmod(a, 360.0);
        } else {
            KijyunKaku = AngleLine_Reference(ref.x1, ref.y1, ref.x2, ref.y2);
        }
        Cmd.SijiKind = ref.kind;
        SijiX1 = ref.x1;
        SijiY1 = ref.y1;
        SijiR = ref.r;
        SijiX2 = ref.x2;
        SijiY2 = ref.y2;
        CmdStep = 2;
    } else if (CmdStep == 2) {
        Prompt_Show(QStringLiteral("(基準角度=") + AngleLine_Text(HoukouKaku) + QStringLiteral("ﾟ)") +
                    QStringLiteral("角度を入力(90以下) "));
        CmdStep = 3;
        Cmd.CalcAnswer.clear();
        Cmd.TenX2 = x;
        Cmd.TenY2 = y;
        Calc_Open(x, y);
    }
}

void frmKJS::KakudoGuide(float x, float y)
{
    if (CmdStep != 2 || Cmd.CmdName != kKakudo)
        return;
    const double L = std::hypot(double(x) - Cmd.TenX1, double(y) - Cmd.TenY1);
    const double M = pointerDirection(Cmd.TenX1, Cmd.TenY1, x, y);
    const double B = AngleLine_BaseRay(KijyunKaku, M);
    const double D = AngleLine_GuideSweep(B, M);
    Band(kGuideLine).show(qrt95::XorFigure::line(Cmd.TenX1, Cmd.TenY1, x, y));
    Band(kGuideArc).show(qrt95::XorFigure::arc(Cmd.TenX1, Cmd.TenY1, L, B, D));
    Prompt_Show(QStringLiteral("(基準角度=") + AngleLine_Text(B) + QStringLiteral("ﾟ)") +
                QStringLiteral("角度の方向を指示"));
    Cmd.KariX = x;
    Cmd.KariY = y;
    GuideHankei = L;
    KijyunKaku = B;
    GuideSweepMae = D;
    HoukouKaku = B;
    SijiKaku = M;
    GuideSweep = D;
}

void frmKJS::KakudoKettei(QString& AnsWer)
{
    const double A = AnsWer.toDouble();
    double ex = 0, ey = 0;
    AngleLine_End(Cmd.TenX1, Cmd.TenY1, HoukouKaku, SijiKaku, A, Cmd.TenX2, Cmd.TenY2, ex, ey);
    Undo_Backup();
    const PickedElement& ref = Cmd.Yoso1;
    if (ref.found()) {
        qrt95::Shape_Draw(ref.kind, ref.x1, ref.y1, ref.r, ref.x2, ref.y2, 0, 0);
        qrt95::Shape_Draw(ref.kind, ref.x1, ref.y1, ref.r, ref.x2, ref.y2, kYellow, 0);
    }
    qrt95::Shape_Draw(2, Cmd.TenX1, Cmd.TenY1, 0, ex, ey, kYellow, 0);
    LINEmemory(2, Cmd.TenX1, Cmd.TenY1, 0, ex, ey);
    Band(kGuideLine).erase();
    Band(kGuideArc).erase();
    qrt95::Marks_Erase();
    CMDdspLabel->setCaption(kKakudo);
    Prompt_Show(kKakudoStart);
    Cmd.TenX1 = Cmd.TenY1 = Cmd.TenX2 = Cmd.TenY2 = 0;
    Cmd.Yoso1 = PickedElement{};
    AnsWer.clear();
    CmdStep = 0;
    clearAngleValues();
}

} // namespace plan
