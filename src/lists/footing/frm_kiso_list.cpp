/*
 * Runs the isolated footing list as a card list window: the base class drives the cards, cell
 * entry and saving, and the overrides here supply the footing data. List_Gather comes first,
 * because it fills Marks together with Stored, Held, PlansWhole and LeftOut, which the writing
 * methods rely on. Entries then change Marks in place through List_Commit, and completeness is
 * worked out again from those values. Saving combines Marks with what Held kept of the file, after
 * List_WriteLoses has listed what would be lost. Mark numbers count from 1, hence the "mark - 1"
 * at each access.
 */
#include "lists/footing/frm_kiso_list.h"

#include "lists/footing/dks_figures.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/model/formula/number_reading.h"

#include <utility>

namespace lists {

namespace {
// Read afresh at each call, so a changed setting counts at the next test or drawing.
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
    // The step opens the window by its name, which is why the name is registered as well.
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

void FrmKisoList::Form_Load()
{
    // List_Count is the size of Marks, so the base load starts from an empty list even when the
    // window is loaded again.
    Marks.clear();
    CardListForm::Form_Load();
    setCaption(QStringLiteral("zize 独立基礎リスト作成 工事名(") + qrt95::jobContext().KojiMei + QStringLiteral(")"));
}

void FrmKisoList::Shell_Layout()
{
    CardListForm::Shell_Layout();
    // Stands only until Form_Activate puts its own text in the same label.
    WorkMidasiLAbel->setCaption(QStringLiteral("基礎ﾘｽﾄ入力"));
}

void FrmKisoList::Form_Activate()
{
    WorkMidasiLAbel->setCaption(QStringLiteral(" 独立基礎リスト入力 "));
    CardListForm::Form_Activate();
}

CardListForm::Gathered FrmKisoList::List_Gather()
{
    // The footing plans of the floors (Kiso_Read) and the list file (DksList_Read).
    Stored = qrt95::DksList_Read();
    QStringList told{Stored.message()};
    QStringList planDamage;
    DksGatherResult g = DksMarks_Gather(DksPlans_Read(qrt95::jobSettings().KaiSu, &planDamage), Stored.marks);
    // Kept for List_WriteLoses: a stored mark may be absent from Marks only because its plan could
    // not be read, and it must then count as lost.
    PlansWhole = planDamage.isEmpty();
    if (!PlansWhole)
        told << ListPlanDamage_Text(planDamage);
    // Stored.message() may be empty; without this the joined text would begin with a blank line.
    told.removeAll(QString());
    // Copied, not moved, since g.leftOutText() is still called below.
    LeftOut = g.leftOut;
    Marks = std::move(g.marks);
    // Must follow the move into Marks, because the damaged records are tied to the marks gathered.
    Held = DksList_Held(Stored, Marks);
    for (DksMark& m : Marks)
        DksMark_PlanValues(m);
    int k = 0;   // the marks are named in list order
    const QString damaged = qrt95::ListDamagedValues_Note(
        QStringLiteral("独立基礎リスト"), qrt95::DksList_DamagedValues(Marks, [&](const DksMark&) { return List_MarkPlace(++k); }));
    return {int(Marks.size()), g.ListScale, qrt95::ListNotes_Join({g.leftOutText(), damaged}), DksList_FloorsNote(),
            told.join(QLatin1Char('\r'))};
}

namespace {

// The floor's name and the footing's name of a mark key: the name runs from the "+" to the "*".
std::pair<QString, QString> floorAndName(const QString& key)
{
    // For "01+F12*C1" plus is 2 and star is 6, so the name is the 3 characters from 3, "F12".
    // "01+F5" has no "*" (star is -1), so up to 10 characters after the "+" are taken, giving
    // "F5". The floor number is read from "01".
    const qsizetype plus = key.indexOf(QLatin1Char('+')), star = key.indexOf(QLatin1Char('*'));
    const QString name = star > plus ? key.mid(plus + 1, star - plus - 1) : key.mid(plus + 1, 10);
    return {qrt95::KaiName_At(int(qrt95::Stored_Number(key.left(2)))), name};
}

} // namespace

QString FrmKisoList::List_CardTitle(int mark) const
{
    // 独立基礎<1階>  F1  ･･･(3個所)
    const DksMark& m = Marks.at(size_t(mark - 1));
    const auto [floor, name] = floorAndName(m.MarkName());
    // arg() binds to the last literal alone, so a "%1" inside a footing name is left as it is.
    return QStringLiteral("独立基礎<") + floor + QStringLiteral("階>  ") + name +
           QStringLiteral("  ･･･(%1個所)").arg(m.KasyoSu);
}

QString FrmKisoList::List_MarkPlace(int mark) const
{
    const auto [floor, name] = floorAndName(Marks.at(size_t(mark - 1)).MarkName());
    return floor + QStringLiteral("階 ") + name;
}

// Refreshes all four group flags of the mark but answers with group 1 only. List_Figure reads the
// stored flags without testing again, and they start as 1, so a mark not yet tested is drawn as
// complete.
bool FrmKisoList::List_MarkComplete(int mark)
{
    DksMark& m = Marks.at(size_t(mark - 1));
    DksMark_IsComplete(m, tekkinSw());
    return m.flag(1) != 0;
}

int FrmKisoList::List_FirstIncomplete()
{
    return DksList_FirstIncomplete(Marks, tekkinSw());
}

ListCommitResult FrmKisoList::List_Commit(int itemId, QString& entry, int mark)
{
    DksMark& m = Marks.at(size_t(mark - 1));
    const ListCommitResult r = DksCell_Commit(itemId, entry, m, Last);
    // The plan values are worked out again after each commit, whatever its result, as they were
    // after gathering.
    DksMark_PlanValues(m);
    return r;
}

void FrmKisoList::List_Figure(vbui::Surface& s, int mark, const QRectF& box, int colour, bool sheet)
{
    const DksMark& m = Marks.at(size_t(mark - 1));
    // four quadrants: section and skirt bars above, plan and base bars below
    const double w = box.width() / 2, h = box.height() / 2;
    // A negative scale height means y grows upward, so the upper half then starts at the larger y.
    // With a box top of 0 and height 200, the upper row starts at 100 and the lower at 0; with y
    // downward it is the reverse.
    const bool up = s.ScaleHeight() < 0;
    const double yUpper = up ? box.top() + h : box.top(), yLower = up ? box.top() : box.top() + h;
    const QRectF section(box.left(), yUpper, w, h), skirt(box.left() + w, yUpper, w, h);
    const QRectF plan(box.left(), yLower, w, h), baseBars(box.left() + w, yLower, w, h);
    const bool full = sheet || colour == 0;
    const int floor = int(qrt95::Stored_Number(m.MarkName().left(2)));
    // KisoSyoki is asked only for floors 1 to 5; another floor, or a step not entered, counts as
    // 0.
    const double step = floor >= 1 && floor <= kDksLastFloor ? qrt95::LevelStep_Entered(qrt95::jobSettings().KisoSyoki(floor)).orZero() : 0;
    // each figure in the colour of its own group's completeness
    auto in = [&](int group) { return ListFigure_Colour(colour, sheet, m.flag(group) != 0); };
    // DksSection_Draw, DksPlan_Draw, DksHakama_Draw, DksBaseBar_Draw; on paper (colour 0)
    // DksSection_Print, DksPlan_Print, DksHakama_Print, DksBaseBar_Print.
    ListFigure_Draw(s, DksSection_Figure(m, qrt95::KaiName_At(floor), step, full), section, in(4));
    ListFigure_Draw(s, DksPlan_Figure(m, full), plan, in(1));
    // With the switch at "0" only the section and plan are drawn, and the right half stays empty.
    if (tekkinSw() == QLatin1String("0"))
        return;
    ListFigure_Draw(s, DksHakama_Figure(m, step, full), skirt, in(3));
    ListFigure_Draw(s, DksBaseBar_Figure(m, full, colour == 0), baseBars, in(2));
}

namespace {
QString markName(const qrt95::DksListRec& m) { return m.item(1); }
} // namespace

// The key begins with its floor: the name is mended on that floor's foundation plan.
QString FrmKisoList::List_MendPlace(const QString& mark)
{
    // A key without a readable floor gives 0, and the place is then named without a floor.
    const int floor = int(qrt95::Stored_Number(mark.left(2)));
    return ListMend_Place(floor >= 1 ? QList<int>{floor} : QList<int>{}, QStringLiteral("基礎伏図"));
}

QString FrmKisoList::reported(const ListWriteResult& r)
{
    if (r.status == ListWriteStatus::Unreadable)
        ListWrite_Unsavable(r.markName);
    return DksWrite_Message(r);
}

QString FrmKisoList::List_Write()
{
    // One named object serves both calls: ListMarks_Saving runs first, as an argument, and
    // DksList_Write then gets kept as that call left it.
    qrt95::ListKept<qrt95::DksListRec> kept = Held.forWrite(ListEdits());
    return reported(DksList_Write(ListMarks_Saving(Marks, ListUnsaved(), Held.asRead(), markName, kept), kept));
}

// Differs from List_Write only in the true passed to forWrite.
QString FrmKisoList::List_WriteAgreed()
{
    qrt95::ListKept<qrt95::DksListRec> kept = Held.forWrite(ListEdits(), true);
    return reported(DksList_Write(ListMarks_Saving(Marks, ListUnsaved(), Held.asRead(), markName, kept), kept));
}

CardListForm::WriteLoses FrmKisoList::List_WriteLoses()
{
    // the damaged marks not edited go back at their places; an edited one loses what was not read
    // unless entered since
    const QStringList lost = DksList_WriteLoses(Marks, Stored, Held, ListEdits(), PlansWhole, LeftOut);
    return {lost, lost.isEmpty() ? QString() : DksWriteLoses_Question(lost)};
}

QStringList FrmKisoList::List_HelpLines(int itemId) const
{
    const int i = itemId;
    if (i == DKSVhon || i == DKSVkei || i == DKSHhon || i == DKSHkei)
        return {QStringLiteral("独基礎ベース筋が混合配筋の場合、本数は 例→10＋8[Ret]、径は例→22+19[Ret]として下さい"),
                QStringLiteral("杭頭埋め込みで、ベース筋が2段になっている場合も、混合配筋の入力を応用して下さい。"),
                QStringLiteral("ベース2段の場合、混合配筋の入力をしますが、太筋が杭頭(上段)、細筋が下段になります。。")};
    if (i == DKSTanKei)
        return {QStringLiteral("独立基礎ベース立上りを水平に巻くﾊｶﾏ筋を「鉢巻筋」と呼ぶことにします。"),
                QStringLiteral("鉢巻筋がない場合は「端筋」だけの径、10または13などを入力して下さい。"),
                QStringLiteral("端筋が径13で、径10の鉢巻筋が２回巻かれている場合は、13+2-10と入力して下さい。")};
    if (i == DKSHakKei || i == DKSHakKan)
        return {QStringLiteral("ハカマ筋 縦方向が、10本、D10(単種配筋)の場合、10-10[Ret] として下さい。"),
                QStringLiteral("ハカマ筋 横方向が、10本、D10(単種配筋)の場合、10-10[Ret] として下さい。"),
                QStringLiteral("ハカマ筋 縦(横)方向が10本、D1013(混合配筋)の場合、それぞれ、10-10+10-13[Ret] として下さい。")};
    if (i == DKSTatiag)
        return {QStringLiteral("ベース筋立上を、15dとか35dなどと入力して下さい(dは不要です。無ければ０)"),
                QStringLiteral("杭頭埋め込みで、ベース2段筋の場合、600+35ｄ(ｄは不要)などとして下さい。"),
                QStringLiteral("600は杭埋め込み高さ、35は35d(L2)の意味です。このように入力すると"),
                QStringLiteral("下段筋は[35d+600+ベース長+600+35ｄ]、上段筋は[35d+ベース長+35ｄ]となります。")};
    return {QStringLiteral("新規にリストデータを入力する場合"), QStringLiteral("キーボード（テンキー）で必要数値を入力し、"),
            QStringLiteral("エンターキーを叩いて下さい。"),
            QStringLiteral("入力ターゲットが自動的に移動し、入力操作が早くなります。")};
}

// An empty DKSkb marks a footing whose entry has not begun, so it starts at the first cell;
// otherwise no cell is proposed.
const ListCellDef* FrmKisoList::List_FirstCell(int mark)
{
    const DksMark& m = Marks.at(size_t(mark - 1));
    return m.v(DKSkb).isEmpty() ? &DksCells_All().front() : nullptr;
}

const ListCellDef* FrmKisoList::List_NextCell(int mark)
{
    return DksEntry_NextCell(Marks.at(size_t(mark - 1)), tekkinSw());
}

bool FrmKisoList::List_SheetCloses(int mark)
{
    // a rise with "+" (two layers of base bars) needs mixed counts both ways
    const DksMark& m = Marks.at(size_t(mark - 1));
    if (!m.v(DKSTatiag).contains(QLatin1Char('+')))
        return true;
    // The vertical count is tested first and the first failure ends the check. With a rise of
    // "600+35", a vertical "10+8" passes and a horizontal "12" brings the message for 横, opens the
    // DKSHhon cell and keeps the sheet open. A rise of "35" never gets here.
    for (auto [item, dir] : {std::pair{DKSVhon, "縦"}, std::pair{DKSHhon, "横"}}) {
        if (m.v(item).contains(QLatin1Char('+')))
            continue;
        vbui::MsgBox(QStringLiteral("独立基礎ベース%1筋の本数・径のデータが不正です｡\r　\r"
                                    "混合配筋 例→10＋8[Ret]の入力をして下さい。")
                         .arg(QString::fromUtf8(dir)),
                     vbui::vbOKOnly, QStringLiteral("基礎リストエラー"));
        for (size_t i = 0; i < DksCells_All().size(); ++i)
            if (DksCells_All()[i].field == item)
                Cell_Click(int(i));
        return false;
    }
    return true;
}

// The index is a position in DksCells_All, not a field number, so the field is looked up before it
// is compared.
bool FrmKisoList::List_CellOpens(int index, int mark)
{
    // a footing without a column has no slope
    return !(DksCells_All()[size_t(index)].field == DKSnr && Marks.at(size_t(mark - 1)).Clm.empty());
}

} // namespace lists
