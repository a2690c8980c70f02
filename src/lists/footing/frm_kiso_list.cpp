#include "lists/footing/frm_kiso_list.h"

#include "lists/common/list_plan_figure.h"
#include "lists/footing/dks_figures.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/nav/step_dispatch.h"

namespace lists {

namespace {
constexpr int kColumnRed = 0x0000FF;
constexpr int kBarBlue = 0xFF0000;
QString tekkinSw() { return qrt95::jobSettings().TekkinInpSw; }
} // namespace

FrmKisoList::FrmKisoList() : CardListForm(kName, kStep, DksCells_All(), {2, 3})
{
    setCaption(kCaption);
    MnuKisoListEnd = new vbui::MenuItem(this, QStringLiteral("基礎リスト終了"));
    MnuKisoListEnd->onClick = [this] { MnuKisoListEnd_Click(); };
    LblDKSal = new vbui::Label(Picture2);
    LblDKSal->setName(QStringLiteral("LblDKSal"));
    qrt95::setShown(*LblDKSal, false);
}

void FrmKisoList::registerWindow()
{
    vbui::Forms::registerForm<FrmKisoList>(kName);
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

void FrmKisoList::Form_Load()
{
    Marks.clear();
    CardListForm::Form_Load();
    setCaption(QStringLiteral("zize 独立基礎リスト作成 工事名(") + qrt95::jobContext().KojiMei + QStringLiteral(")"));
}

void FrmKisoList::Shell_Layout()
{
    CardListForm::Shell_Layout();
    WorkMidasiLAbel->setCaption(QStringLiteral("基礎ﾘｽﾄ入力"));
}

void FrmKisoList::Form_Activate()
{
    WorkMidasiLAbel->setCaption(QStringLiteral(" 独立基礎リスト入力 "));
    CardListForm::Form_Activate();
}

CardListForm::Gathered FrmKisoList::List_Gather()
{
    DksGatherResult g = DksMarks_Gather(DksPlans_Read(qrt95::jobSettings().KaiSu), qrt95::DksListFile_Read());
    Marks = std::move(g.marks);
    return {int(Marks.size()), g.ListScale, g.leftOutText(), DksList_FloorsNote()};
}

QString FrmKisoList::List_CardTitle(int mark) const
{
    const DksMark& m = Marks.at(size_t(mark - 1));
    return m.MarkName() + QStringLiteral("  %1ヶ所").arg(m.KasyoSu);
}

bool FrmKisoList::List_MarkComplete(int mark)
{
    DksMark& m = Marks.at(size_t(mark - 1));
    DksMark_IsComplete(m, tekkinSw());
    return m.flag(1) != 0;
}

bool FrmKisoList::List_Complete()
{
    return DksList_FirstIncomplete(Marks, tekkinSw()) == 0;
}

ListCommitResult FrmKisoList::List_Commit(const QString& itemName, QString& entry, int mark)
{
    return DksCell_Commit(itemName, entry, Marks.at(size_t(mark - 1)), Last);
}

void FrmKisoList::List_Figure(vbui::Surface& s, int mark, const QRectF& box, int colour, bool sheet)
{
    const DksMark& m = Marks.at(size_t(mark - 1));
    // four quadrants: section and skirt bars above, plan and base bars below
    const double w = box.width() / 2, h = box.height() / 2;
    const bool up = s.ScaleHeight() < 0;
    const double yUpper = up ? box.top() + h : box.top(), yLower = up ? box.top() : box.top() + h;
    const QRectF section(box.left(), yUpper, w, h), skirt(box.left() + w, yUpper, w, h);
    const QRectF plan(box.left(), yLower, w, h), baseBars(box.left() + w, yLower, w, h);
    const bool full = sheet || colour == 0;
    const int floor = int(vb::Val(m.MarkName().left(2)));
    const double step = floor >= 1 && floor <= kDksLastFloor ? vb::Val(qrt95::jobSettings().KisoSyoki(floor)) : 0;
    ListFigure_Draw(s, DksSection_Figure(m, qrt95::KaiName_At(floor), step, full), section, colour);
    ListPlanFigure_Draw(s, {{m.Kiso, colour}, {m.Clm, colour == 0 ? 0 : kColumnRed}}, plan);
    if (tekkinSw() == QLatin1String("0"))
        return;
    ListFigure_Draw(s, DksHakama_Figure(m, step, full), skirt, colour);
    std::vector<ListOutline> bars{{m.Kiso, colour}};
    if (full) {
        bars.push_back({DksBaseBar_Lines(m), colour == 0 ? 0 : kBarBlue});
        bars.push_back({DksDiagonalBar_Lines(m), colour == 0 ? 0 : kBarBlue});
    }
    ListPlanFigure_Draw(s, bars, baseBars);
}

QString FrmKisoList::List_Write()
{
    return DksWrite_Message(DksList_Write(Marks));
}

bool FrmKisoList::List_CellOpens(int index, int mark)
{
    // a footing without a column has no slope
    return !(DksCells_All()[size_t(index)].field == DKSnr && Marks.at(size_t(mark - 1)).Clm.empty());
}

} // namespace lists
