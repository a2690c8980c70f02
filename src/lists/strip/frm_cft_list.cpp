/*
 * Runs the strip footing list window on top of the card list form by supplying its List_ overrides
 * for gathering, drawing, entry and writing. List_Gather fills the shared state: the stored file,
 * the marks, the held damaged records and the foundation beams. An accepted entry changes a mark
 * and then its derived values; List_MarkComplete refreshes the flags by which List_Figure colours
 * its figures. Writing combines the marks with the held records, and List_WriteLoses tells what a
 * write would drop. Marks are numbered from 1, so each access subtracts one.
 */
#include "lists/strip/frm_cft_list.h"

#include "lists/strip/cft_figures.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/model/formula/number_reading.h"

namespace lists {

namespace {
// Read anew at each call rather than kept, so the checks follow the current setting.
QString tekkinSw() { return qrt95::jobSettings().TekkinInpSw; }
} // namespace

FrmCFTlist::FrmCFTlist() : CardListForm(kName, kStep, CftCells_All(), {2, 3})
{
    setCaption(kCaption);
    MnuCftListEnd = new vbui::MenuItem(this, QStringLiteral("布基礎リスト終了"));
    MnuCftListEnd->onClick = [this] { MnuCftListEnd_Click(); };
}

void FrmCFTlist::registerWindow()
{
    vbui::Forms::registerForm<FrmCFTlist>(kName);
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

// The marks of an earlier load are dropped before the base form loads, because List_Count answers
// from Marks.
void FrmCFTlist::Form_Load()
{
    Marks.clear();
    CardListForm::Form_Load();
    setCaption(QStringLiteral("zize 布基礎リスト作成   工事名(") + qrt95::jobContext().KojiMei + QStringLiteral(")"));
}

void FrmCFTlist::Shell_Layout()
{
    CardListForm::Shell_Layout();
    WorkMidasiLAbel->setCaption(QStringLiteral("基礎ﾘｽﾄ入力"));
}

void FrmCFTlist::Form_Activate()
{
    CalcTexts_Clear();
    WorkMidasiLAbel->setCaption(QStringLiteral(" 布基礎リスト入力 "));
    CardListForm::Form_Activate();
}

// The order matters: the stored records are needed to gather the marks, and Held is tied to the
// marks only once they stand in Marks.
CardListForm::Gathered FrmCFTlist::List_Gather()
{
    // The strip footings of the floors (CfKiso_Read) and the list file (CftList_Read).
    Stored = qrt95::CftList_Read();
    QStringList told{Stored.message()};
    QStringList planDamage;
    CftGatherResult g = CftMarks_Gather(CftPlans_Read(qrt95::jobSettings().KaiSu, &planDamage), Stored.marks);
    // Only damage in the foundation plans clears PlansWhole. Damage in the beam lists is reported
    // with the notes below and does not affect which stored marks count as lost.
    PlansWhole = planDamage.isEmpty();
    if (!PlansWhole)
        told << ListPlanDamage_Text(planDamage);
    // Empty texts are dropped so that joining leaves no blank lines in the message.
    told.removeAll(QString());
    LeftOut = g.leftOut;
    Marks = std::move(g.marks);
    Held = CftList_Held(Stored, Marks);
    QStringList leftOut;   // the beam lists' damage first, then what the capacities left out
    CftBeamGather beams = CftFoundationBeams_Gather(CftBeamFloors_Read(qrt95::jobSettings().KaiSu, &leftOut));
    FndBeams = std::move(beams.beams);
    leftOut << g.leftOutText() << beams.leftOutText();
    leftOut.removeAll(QString());
    // The callback receives a mark but not its number, so k counts the calls. The places are right
    // only while CftList_DamagedValues asks once for each mark, in list order.
    int k = 0;   // the marks are named in list order
    const QString damaged = qrt95::ListDamagedValues_Note(
        QStringLiteral("布基礎リスト"), qrt95::CftList_DamagedValues(Marks, [&](const CftMark&) { return List_MarkPlace(++k); }));
    return {int(Marks.size()), g.CftUnit, qrt95::ListNotes_Join({leftOut.join(QLatin1Char('\r')), damaged}),
            CftList_FloorsNote(), told.join(QLatin1Char('\r'))};
}

// The name is cut by position: "01+f1" gives floor 1 from the first two characters and "f1" from
// the fourth on, at most ten characters. A mark number outside the list makes at() throw.
QString FrmCFTlist::List_CardTitle(int mark) const
{
    // 布基礎<1階>  f1  ･･･(3個所)
    const CftMark& m = Marks.at(size_t(mark - 1));
    return QStringLiteral("布基礎<") + qrt95::KaiName_At(int(qrt95::Stored_Number(m.CftName().left(2)))) + QStringLiteral("階>  ") +
           m.CftName().mid(3, 10) + QStringLiteral("  ･･･(%1個所)").arg(m.CftPlaces);
}

QString FrmCFTlist::List_MarkPlace(int mark) const
{
    const CftMark& m = Marks.at(size_t(mark - 1));
    return qrt95::KaiName_At(int(qrt95::Stored_Number(m.CftName().left(2)))) + QStringLiteral("階 ") + m.CftName().mid(3, 10);
}

QString FrmCFTlist::List_SheetTitle(int mark) const
{
    // 布基礎<1階> f1･･･(3個所)
    const CftMark& m = Marks.at(size_t(mark - 1));
    return QStringLiteral("布基礎<") + qrt95::KaiName_At(int(qrt95::Stored_Number(m.CftName().left(2)))) + QStringLiteral("階> ") +
           m.CftName().mid(3, 10) + QStringLiteral("･･･(%1個所)").arg(m.CftPlaces);
}

// Derived values are filled in before the check, otherwise a beam strip would be judged on values
// the user cannot enter. The call therefore changes the mark, and it also renews its CftFlags.
bool FrmCFTlist::List_MarkComplete(int mark)
{
    CftMark& m = Marks.at(size_t(mark - 1));
    CftMark_PlanValues(m);
    return CftMark_IsComplete(m, tekkinSw());
}

// Stops at the first incomplete mark, so the flags of later marks are not renewed here. 0 means
// that none is incomplete, also for an empty list.
int FrmCFTlist::List_FirstIncomplete()
{
    for (int k = 1; k <= List_Count(); ++k)
        if (!List_MarkComplete(k))
            return k;
    return 0;
}

ListCommitResult FrmCFTlist::List_Commit(int itemId, QString& entry, int mark)
{
    CftMark& m = Marks.at(size_t(mark - 1));
    // A refused entry leaves the derived values untouched. An accepted "0" for CFTHakKei sets the
    // other five hakama texts to "0" at once, which keeps List_NextCell from asking for them.
    ListCommitResult r = CftCell_Commit(itemId, entry, m, Last);
    if (r.kind == ListCommitKind::Accepted)
        CftMark_PlanValues(m);   // the values a beam strip and "no hakama" store
    return r;
}

void FrmCFTlist::List_Figure(vbui::Surface& s, int mark, const QRectF& box, int colour, bool sheet)
{
    const CftMark& m = Marks.at(size_t(mark - 1));
    const int floor = int(qrt95::Stored_Number(m.CftName().left(2)));
    // Stays empty when no beam has the mark's name. Wall strips end up here as well, since the
    // beam keys contain "*" and their names "+".
    CftBeamLevels beam;
    if (const CftFoundationBeam* b = CftFoundationBeam_Find(FndBeams, m.CftName()))
        beam = {b->top, b->depth};
    // section and reinforcement above, plan outline and base bars below
    const bool full = sheet || colour == 0;
    const double w = box.width() / 2, h = box.height() / 2;
    // A negative scale height means y grows upward, so the upper half starts in the middle of the
    // box. With top 0 and height 200 the upper figures start at 100, otherwise at 0.
    const bool up = s.ScaleHeight() < 0;
    const double yUpper = up ? box.top() + h : box.top(), yLower = up ? box.top() : box.top() + h;
    const CftRebarLook look = colour == 0 ? CftRebarLook::Paper : sheet ? CftRebarLook::Sheet : CftRebarLook::Card;
    // each figure in the colour of its own group's completeness
    auto in = [&](int group) { return ListFigure_Colour(colour, sheet, m.CftFlags[size_t(group - 1)] != 0); };
    // CftSection_Draw, CftOutline_Draw, CftRebar_Draw, CftBasePlan_Draw; on paper (colour 0)
    // CftSection_Print, CftOutline_Print, CftRebar_Print, CftBasePlan_Print.
    ListFigure_Draw(s, CftSection_Figure(m, qrt95::KaiName_At(floor), beam, full), QRectF(box.left(), yUpper, w, h),
                    in(4));
    ListFigure_Draw(s, CftOutline_Figure(m, full), QRectF(box.left(), yLower, w, h), in(1));
    // Without bar entry the right half of the box stays empty.
    if (qrt95::jobSettings().TekkinInpSw == QLatin1String("0"))
        return;
    ListFigure_Draw(s, CftRebar_Figure(m, beam, look), QRectF(box.left() + w, yUpper, w, h), in(3));
    ListFigure_Draw(s, CftBasePlan_Figure(m, full), QRectF(box.left() + w, yLower, w, h), in(2));
}

QStringList FrmCFTlist::List_HelpLines(int) const
{
    return {QStringLiteral("新規にリストデータを入力する場合、"),
            QStringLiteral("キーボード（テンキー）で必要数値を入力後エンターキーを叩いて下さい。"),
            QStringLiteral("入力ターゲットが自動的に移動し、入力操作が早くなります。")};
}

namespace {
QString markName(const qrt95::CftListRec& m) { return m.item(1); }
} // namespace

// The key begins with its floor: the name is mended on that floor's foundation plan.
QString FrmCFTlist::List_MendPlace(const QString& mark)
{
    const int floor = int(qrt95::Stored_Number(mark.left(2)));
    // A name that does not begin with a floor number gives an empty floor list instead of pointing
    // to floor 0.
    return ListMend_Place(floor >= 1 ? QList<int>{floor} : QList<int>{}, QStringLiteral("基礎伏図"));
}

// An unreadable mark is passed to ListWrite_Unsavable by name in addition to the message returned.
QString FrmCFTlist::reported(const ListWriteResult& r)
{
    if (r.status == ListWriteStatus::Unreadable)
        ListWrite_Unsavable(r.markName);
    return CftWrite_Message(r);
}

QString FrmCFTlist::List_Write()
{
    // The held records are chosen by what was edited. One kept object goes to both
    // ListMarks_Saving and CftList_Write, so the two work from the same records.
    qrt95::ListKept<qrt95::CftListRec> kept = Held.forWrite(ListEdits());
    return reported(CftList_Write(ListMarks_Saving(Marks, ListUnsaved(), Held.asRead(), markName, kept), kept));
}

QString FrmCFTlist::List_WriteAgreed()
{
    // Differs from List_Write only in the second argument, which tells forWrite that the losses
    // were agreed to.
    qrt95::ListKept<qrt95::CftListRec> kept = Held.forWrite(ListEdits(), true);
    return reported(CftList_Write(ListMarks_Saving(Marks, ListUnsaved(), Held.asRead(), markName, kept), kept));
}

CardListForm::WriteLoses FrmCFTlist::List_WriteLoses()
{
    // the damaged marks not edited go back at their places; an edited one loses what was not read
    // unless entered since
    const QStringList lost = CftList_WriteLoses(Marks, Stored, Held, ListEdits(), PlansWhole, LeftOut);
    // An empty question goes with an empty list, so nothing is asked when nothing would be lost.
    return {lost, lost.isEmpty() ? QString() : CftWriteLoses_Question(lost)};
}

const ListCellDef* FrmCFTlist::List_FirstCell(int mark)
{
    // a wall strip's wall thickness, a beam strip's wall height
    const CftMark& m = Marks.at(size_t(mark - 1));
    // Pairs each separator with the cell to open first. "01+f1" without a CFTHb opens that cell;
    // once it is filled no pair applies and the result is nullptr.
    for (auto [sep, item] : {std::pair{'+', CFTHb}, std::pair{'*', CFTkb}})
        if (m.CftName().contains(QLatin1Char(sep)) && m.v(item).isEmpty())
            for (const ListCellDef& c : CftCells_All())
                if (c.field == item)
                    return &c;
    return nullptr;
}

const ListCellDef* FrmCFTlist::List_NextCell(int mark)
{
    return CftEntry_NextCell(Marks.at(size_t(mark - 1)), tekkinSw());
}

} // namespace lists
