// Construction points: single, relative, division and interval points.
#include "plan/grid/kjs_points.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_calc.h"
#include "plan/grid/kjs_ball_geom.h"
#include "plan/grid/kjs_edit_geom.h"
#include "plan/grid/kjs_geom_common.h"
#include "plan/grid/kjs_point_geom.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"

namespace plan {

namespace {

const QString kTandoku = QStringLiteral("単独点");
const QString kSoutai = QStringLiteral("相対点");
const QString kDivide = QStringLiteral("分割点");
const QString kSenjyo = QStringLiteral("線上点");
const QString kSoutaiPrompt = QStringLiteral("基準点を指示して下さい。");
const QString kDividePrompt = QStringLiteral(" 分割する線を指示して下さい。");
const QString kSenjyoPrompt = QStringLiteral(" 線を指示して下さい。");
constexpr int kArrowBand = 40;

} // namespace

void KjsPoints::registerCommands()
{
    struct Item {
        const QString* name;
        QString prompt;
        void (KjsPoints::*click)(float&, float&);
        void (KjsPoints::*kettei)(QString&);
    };
    const Item items[] = {{&kTandoku, QStringLiteral("点を指示して下さい。"), &KjsPoints::TanDokuTen, nullptr},
                          {&kSoutai, kSoutaiPrompt, &KjsPoints::SoutaiTen, &KjsPoints::SoutaiKettei},
                          {&kDivide, kDividePrompt, &KjsPoints::DivideTen, &KjsPoints::DivideKettei},
                          {&kSenjyo, kSenjyoPrompt, &KjsPoints::SenjyoTen, &KjsPoints::SenjyoKettei}};
    for (const Item& it : items) {
        qrt95::PlanCommandHooks c;
        c.name = *it.name;
        c.firstPrompt = it.prompt;
        auto click = it.click;
        c.onClick = [this, click](float& x, float& y) { (this->*click)(x, y); };
        c.onStart = [this] { clear(); };
        if (it.kettei) {
            auto kettei = it.kettei;
            c.onComplete = [this, kettei](const QString& entry, QString& answer) {
                w.KjsCalc_Complete(entry, answer, [this, kettei](const KjsEntry&, QString& a) { (this->*kettei)(a); });
            };
        }
        add(c);
    }
}

void KjsPoints::clear()
{
    KitenSnap = 0;
    SitenX = SitenY = SyutenX = SyutenY = 0;
}

void KjsPoints::afterView()
{
    if ((active(kDivide) || active(kSenjyo)) && w.CmdStep >= 1)
        draw(w.Cmd.Yoso1, kKjsLightGrey);
}

void KjsPoints::storePoint(double x, double y)
{
    qrt95::Shape_Draw(1, x, y, 0, 0, 0, kKjsGreen, 0);
    w.LINEmemory(1, x, y, 0, 0, 0);
}

void KjsPoints::TanDokuTen(float& x, float& y)
{
    if (snap(x, y))
        return;   // a defined point is there already
    w.Undo_Backup();
    storePoint(x, y);
}

void KjsPoints::SoutaiTen(float& x, float& y)
{
    KitenSnap = snap(x, y) ? 1 : 0;
    w.Cmd.KariX = x;
    w.Cmd.KariY = y;
    w.Prompt_Show(QStringLiteral("X,Y方向数値を入力(例→5500,3000[RET])"));
    w.Cmd.CalcAnswer.clear();
    w.Calc_Open(x, y);
}

void KjsPoints::SoutaiKettei(QString& answer)
{
    int dx = 0, dy = 0;
    const RelativeEntry r = Relative_Offsets(answer, dx, dy);
    if (r == RelativeEntry::Ignored)
        return;
    if (r == RelativeEntry::OutOfRange) {
        answer = qrt95::kCalcRefused;
        return;
    }
    const double bx = w.Cmd.KariX, by = w.Cmd.KariY;
    const double n = qrt95::planView().ZuScale;
    qrt95::Rubber_Line_Draw(bx + dx, by, bx, by, 15, 3 * n);
    qrt95::Rubber_Line_Draw(bx + dx, by + dy, bx + dx, by, 15, 3 * n);
    w.Undo_Backup();
    storePoint(bx + dx, by + dy);
    if (KitenSnap == 0)
        storePoint(bx, by);
    w.Calc_Close();
    clear();
    w.Cmd.KariX = w.Cmd.KariY = 0;
    w.CmdStep = 0;
    w.Prompt_Show(kSoutaiPrompt);
}

bool KjsPoints::definedPointOnElement(float& x, float& y)
{
    if (!snap(x, y))
        return false;
    const qrt95::PickedElement& e = w.Cmd.Yoso1;
    int16_t on = 0;
    qrt95::Element_Pick_Check(x, y, e.x1, e.y1, e.r, e.x2, e.y2, on);
    return on == 1;
}

void KjsPoints::DivideTen(float& x, float& y)
{
    if (w.CmdStep == 0) {
        const qrt95::PickedElement p = pick(x, y);
        w.Cmd.KariX = x;
        w.Cmd.KariY = y;
        SitenX = SitenY = 0;
        if (!p.found())
            return;
        w.Cmd.Yoso1 = p;
        w.Prompt_Show(QStringLiteral(" 線上の始点を指示して下さい"));
        w.CmdStep = 1;
    } else if (w.CmdStep == 1) {
        if (!definedPointOnElement(x, y))
            return;
        SitenX = x;
        SitenY = y;
        w.Prompt_Show(QStringLiteral(" 線上の終点を指示して下さい"));
        w.CmdStep = 2;
    } else if (w.CmdStep == 2) {
        if (!definedPointOnElement(x, y))
            return;
        if (kjsgeom::samePoint(x, y, SitenX, SitenY)) {
            w.Erase1CatTen(x, y, 1);
            return;
        }
        SyutenX = x;
        SyutenY = y;
        w.Cmd.CalcAnswer.clear();
        w.Prompt_Show(QStringLiteral("何分割するか数値を入力して下さい。"));
        w.Calc_Open(x, y);
    }
}

void KjsPoints::DivideKettei(QString& answer)
{
    qrt95::Marks_Erase();
    const qrt95::PickedElement e = w.Cmd.Yoso1;
    unmark(e);
    w.Undo_Backup();
    for (const QPointF& p : Divide_Points(arcOf(e), QPointF(w.Cmd.KariX, w.Cmd.KariY), QPointF(SitenX, SitenY),
                                          QPointF(SyutenX, SyutenY), vb::Val(answer)))
        storePoint(p.x(), p.y());
    qrt95::Marks_Erase();
    w.Calc_Close();
    w.CmdStep = 0;
    w.Prompt_Show(kDividePrompt);
    w.Cmd.Yoso1 = qrt95::PickedElement{};
    w.Cmd.KariX = w.Cmd.KariY = 0;
    clear();
}

void KjsPoints::SenjyoTen(float& x, float& y)
{
    if (w.CmdStep == 0) {
        const qrt95::PickedElement p = pick(x, y);
        if (!p.found())
            return;
        w.Cmd.Yoso1 = p;
        w.Cmd.KariX = x;
        w.Cmd.KariY = y;
        w.CmdStep = 1;
        w.Prompt_Show(QStringLiteral(" 線上の基点を指示して下さい"));
    } else if (w.CmdStep == 1) {
        if (!definedPointOnElement(x, y))
            return;
        SitenX = x;
        SitenY = y;
        w.Prompt_Show(QStringLiteral(" 点方向を指示して下さい"));
        w.CmdStep = 2;
    } else if (w.CmdStep == 2) {
        SyutenX = SyutenY = 0;
        if (snap(x, y))
            w.Erase1CatTen(x, y, 1);
        const qrt95::PickedElement& e = w.Cmd.Yoso1;
        double tx = 0, ty = 0, bx = 0, by = 0;
        if (Stretch_Arrow(arcOf(e), x, y, qrt95::planView().ZuScale, qrt95::planView().ViewRitu, true, SitenX,
                          SitenY, tx, ty, bx, by))
            w.Band(kArrowBand).show(qrt95::XorFigure::arrow(tx, ty, bx, by));
        float dx = x, dy = y;
        if (!Ball_Position(e.kind, arcOf(e), x, y, dx, dy) || kjsgeom::samePoint(dx, dy, SitenX, SitenY))
            return;   // no direction from the base point
        SyutenX = dx;
        SyutenY = dy;
        w.Cmd.CalcAnswer.clear();
        w.Prompt_Show(QStringLiteral("点間隔と個数を入力(例→1200×6[Ret])。"));
        w.Calc_Open(x, y);
    }
}

void KjsPoints::SenjyoKettei(QString& answer)
{
    double a = 0;
    int count = 0;
    if (!OnLine_Entry(answer, a, count)) {
        answer = qrt95::kCalcRefused;
        return;
    }
    w.Band(kArrowBand).erase();
    const qrt95::PickedElement e = w.Cmd.Yoso1;
    unmark(e);
    w.Undo_Backup();
    for (const QPointF& p : OnLine_Points(arcOf(e), QPointF(w.Cmd.KariX, w.Cmd.KariY), QPointF(SitenX, SitenY),
                                          QPointF(SyutenX, SyutenY), a, count))
        storePoint(p.x(), p.y());
    qrt95::Marks_Erase();
    w.Calc_Close();
    w.Prompt_Show(kSenjyoPrompt);
    w.Cmd.Yoso1 = qrt95::PickedElement{};
    w.Cmd.KariX = w.Cmd.KariY = 0;
    clear();
    w.CmdStep = 0;
}

} // namespace plan
