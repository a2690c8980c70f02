/*
 * Supplies the stair list's data and drawings to the general card list form, which calls the List_
 * and ListPage_ overrides. Gathering reads the saved list, matches it with the stair areas of the
 * floors and fills Marks, on which commits, completeness checks, drawing and writing then work.
 * Held keeps what was read from the file, so that a write can be made against it. Drawing a page
 * stores its card grid in page_, which the press test and the opening of an input sheet rely on,
 * so a page has to be drawn before either. Mark numbers count from 1 throughout, while Marks is
 * indexed from 0.
 */
#include "lists/stair/frm_kdn_list.h"
#include "lists/common/list_file_fields.h"

#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/state/job_context.h"
#include "shared/model/stairlist/kdn_names.h"
#include "shared/model/stairlist/kdn_record.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"

#include <algorithm>
#include <cmath>

namespace lists {

namespace {

using qrt95::KdnItem;
using qrt95::KdnListRec;

// Read from the settings at each use, so completeness, the next cell to enter and the drawing
// follow the current setting.
QString tekkinSw() { return qrt95::jobSettings().TekkinInpSw; }

// Maps an entry item to the record field that holds it. Four items share field 3, so from there on
// the item number runs two ahead of the field number: item 6 is field 4 and item 15 is field 13.
int fieldOf(KdnItem i)
{
    switch (i) {
    case KdnItem::SyaAT: return 2;
    case KdnItem::STcon:
    case KdnItem::Stylo:
    case KdnItem::PolyFilm:
    case KdnItem::Suna: return 3;
    default: return int(i) - 2;   // 砂利 4 … 長下筋間隔 13
    }
}

} // namespace

const ListCellTable& KdnCells_All()
{
    // Built once, on the first call, in the order of KdnItems_All. That order is relied on
    // elsewhere: List_CellOpening uses a cell's index in KdnItems_All, and List_NextCell takes
    // item number minus 1 as the index here. The items must therefore stand in number order,
    // starting at 1 without gaps.
    static const ListCellTable cells = [] {
        ListCellTable t;
        for (const qrt95::KdnItemDef& d : qrt95::KdnItems_All())
            t.push_back({d.label, d.itemName, fieldOf(d.item), 0, d.prompt, 0, 0, int(d.item)});
        return t;
    }();
    return cells;
}

FrmKDNList::FrmKDNList() : CardListForm(kName, kStep, KdnCells_All(), {3, 3})
{
    setCaption(kCaption);
    MnuKDNlistEnd = new vbui::MenuItem(this, QStringLiteral("階段リスト終了"));
    MnuKDNlistEnd->setName(QStringLiteral("MnuKDNlistEnd"));
    MnuKDNlistEnd->onClick = [this] { MnuKDNlistEnd_Click(); };
}

void FrmKDNList::registerWindow()
{
    // Both registrations go by kName: the first lets the form be made under that name, the second
    // lets the step show it.
    vbui::Forms::registerForm<FrmKDNList>(kName);
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

void FrmKDNList::Form_Load()
{
    // Earlier marks and proposals are dropped before the base loads, so nothing it calls meanwhile
    // sees those of the previous load.
    Marks.clear();
    Memo = {};
    CardListForm::Form_Load();
    setCaption(QStringLiteral("zize 階段リスト作成   工事名(") + qrt95::jobContext().KojiMei + QStringLiteral(")"));
}

void FrmKDNList::Shell_Layout()
{
    CardListForm::Shell_Layout();
    WorkMidasiLAbel->setCaption(QStringLiteral("階段ﾘｽﾄ入力"));
}

void FrmKDNList::Form_Activate()
{
    WorkMidasiLAbel->setCaption(QStringLiteral("階段リスト入力 "));
    CardListForm::Form_Activate();
}

// KdnList_Read, the older base codes widened, KdnNames_Collect over every floor's stair areas.
CardListForm::Gathered FrmKDNList::List_Gather()
{
    qrt95::KdnListRead read = qrt95::KdnList_Read();
    // The codes are widened in a copy because ListKept_AsChanged needs the marks as read beside
    // the changed ones. Only after that call may the copy replace read.marks.
    std::vector<KdnListRec> upgraded = read.marks;
    for (KdnListRec& r : upgraded)
        r.KdnBaseCode = qrt95::KdnBaseCode_Upgrade(r.KdnBaseCode);
    qrt95::ListKept_AsChanged(read.kept, read.marks, upgraded);
    read.marks = std::move(upgraded);
    qrt95::KdnCollected c = qrt95::KdnNames_Collect(qrt95::KdnAreas_Read(qrt95::jobSettings().KaiSu), read.marks);
    Marks = std::move(c.marks);
    // Held gets both the marks as read and those collected from the areas. The functions passed
    // tell it a mark's name, the name at the head of raw file lines, and whether a record holds
    // any entry. The last looks from field 2 on, so a mark with nothing but field 1 counts as
    // empty.
    Held = ListHeld<KdnListRec>(
        std::move(read.kept), read.marks, Marks, [](const KdnListRec& m) { return m.KdnName; },
        [](const QByteArray& lines) { return ListLines_LeadTexts(lines, 1).value(0); }, {},
        [](const KdnListRec& r) {
            for (int n = 2; n <= qrt95::kKdnListItems; ++n)
                if (!r.item(n).isEmpty())
                    return true;
            return false;
        });
    // Empty messages are dropped first, so the joined text has no stray blank lines.
    QStringList notes;
    for (const QString& n : {read.message(), qrt95::KdnLeftOut_Text(c.leftOut),
                             qrt95::ListDamagedValues_Note(QStringLiteral("階段リスト"), qrt95::KdnList_DamagedValues(Marks))})
        if (!n.isEmpty())
            notes << n;
    return {int(Marks.size()), float(kKdnUnit), notes.join(QStringLiteral("\r\r")), QString(), QString()};
}

bool FrmKDNList::List_MarkComplete(int k) { return qrt95::KdnMark_IsComplete(Marks.at(size_t(k - 1)), tekkinSw()); }

// Gives 0 when every mark is complete, and also for an empty list.
int FrmKDNList::List_FirstIncomplete()
{
    for (int k = 1; k <= List_Count(); ++k)
        if (!List_MarkComplete(k))
            return k;
    return 0;
}

ListCommitResult FrmKDNList::List_Commit(int itemId, QString& entry, int k)
{
    ListCommitResult r;
    // An item number outside the table leaves the result at its defaults, neither accepted nor
    // refused here, and the mark untouched.
    if (itemId < 1 || itemId > qrt95::kKdnItems)
        return r;
    const qrt95::KdnItemDef* d = &qrt95::KdnItem_Def(KdnItem(itemId));
    const qrt95::KdnCommit c = qrt95::KdnItem_Commit(d->item, entry, Marks.at(size_t(k - 1)), Memo);
    if (c.accepted) {
        r.kind = ListCommitKind::Accepted;
        return r;
    }
    // A refused entry shows what the item takes as the prompt and asks for the focus to go back to
    // the entry box.
    r.kind = ListCommitKind::Refused;
    r.promptText = QString::fromUtf8(d->takes);
    r.focusEntry = true;
    return r;
}

void FrmKDNList::List_CellOpening(int index, int, ListCellOpening& o)
{
    // Memo is the same store that List_Commit hands to KdnItem_Commit, held per item and not per
    // mark, so a proposal can carry over from one mark to another.
    o.proposal = Memo[qrt95::KdnItems_All().at(size_t(index)).item];
    o.labelSize = qrt95::formState().ScrnFit[4];   // the sheet's labels stand at 0.6 font units
}

void FrmKDNList::List_SheetOpening(int k) { qrt95::KdnMark_SheetSettle(Marks.at(size_t(k - 1))); }

const ListCellDef* FrmKDNList::List_NextCell(int k)
{
    // A null pointer tells the caller that no cell is left to enter. Otherwise item 1 is cell 0.
    const KdnItem next = qrt95::KdnEntry_Next(Marks.at(size_t(k - 1)), tekkinSw());
    return next == KdnItem::None ? nullptr : &KdnCells_All().at(size_t(int(next) - 1));
}

void FrmKDNList::List_CopyValues(const std::vector<QString>& values, int target)
{
    // values starts at the first field, not at 0: with a first field of 2, values[0] goes to field
    // 2 and values[1] to field 3. The fields outside that range stay as a new record has them when
    // KdnMark_Copy gets it.
    KdnListRec from;
    for (int n = List_FirstField(); n <= List_LastField(); ++n)
        from.item(n) = values[size_t(n - List_FirstField())];
    qrt95::KdnMark_Copy(from, Marks.at(size_t(target - 1)));
}

void FrmKDNList::List_Figure(vbui::Surface& s, int k, const QRectF&, int colour, bool)
{
    // Colour 0 selects the paper target, any other colour the card. Text is measured on the
    // surface that is drawn on, so the layout fits that device.
    KdnFigEnv env = KdnEnv_Of(page_, pageJob(), k, colour == 0 ? KdnTarget::Paper : KdnTarget::Card);
    env.measure = ListSurface_Measure(s);
    ListFigAt at;
    ListFigure_DrawAt(s, KdnIndexCard_Draw(Marks.at(size_t(k - 1)), env, colour).fig, at, colour);
}

QString FrmKDNList::List_MendPlace(const QString& mark)
{
    QList<int> floors;
    const std::vector<std::vector<qrt95::AreaRec>> areas = qrt95::KdnAreas_Read(qrt95::jobSettings().KaiSu);
    // A floor is listed once however many of its areas carry the mark. The index counts from 0, so
    // a match in areas[2] gives floor 3.
    for (size_t f = 0; f < areas.size(); ++f)
        if (std::any_of(areas[f].begin(), areas[f].end(), [&](const qrt95::AreaRec& a) { return a.AreaName == mark; }))
            floors << int(f + 1);
    return ListMend_Place(floors, QStringLiteral("領域境界線・属性"));
}

QString FrmKDNList::List_Write()
{
    qrt95::ListKept<KdnListRec> kept = Held.forWrite(ListEdits());
    const qrt95::KdnListWriteResult r = qrt95::KdnList_Write(
        ListMarks_Saving(Marks, ListUnsaved(), Held.asRead(), [](const KdnListRec& m) { return m.KdnName; }, kept),
        kept);
    // For an unreadable result the mark concerned is also reported by name; the message is
    // returned either way.
    if (r.status == qrt95::KdnListWriteStatus::Unreadable)
        ListWrite_Unsavable(r.markName);
    return r.message();
}

CardListForm::WriteLoses FrmKDNList::List_WriteLoses()
{
    // Uses the same marks, edits and name key as List_Write, so the question concerns the write
    // that would follow.
    const ListHeldLoses l = Held.loses<KdnListRec>(Marks, ListEdits(), [](const KdnListRec& m) { return m.KdnName; },
                                                   QStringLiteral("階段リスト"), qrt95::KdnListFileName());
    return {l.lost, l.question};
}

QStringList FrmKDNList::List_HelpLines(int) const
{
    return {QStringLiteral("新規にリストデータを入力する場合"), QStringLiteral("キーボード（テンキー）で必要数値を入力し、"),
            QStringLiteral("エンターキーを叩いて下さい。"),
            QStringLiteral("入力ターゲットが自動的に移動し、入力操作が早くなります。")};
}

KdnPageJob FrmKDNList::pageJob() const
{
    KdnPageJob job;
    job.pageNo = PageNo;
    // An empty list still counts as one page.
    job.pageCount = std::max(KdnPage_Count(int(Marks.size())), 1);
    job.kojiMei = qrt95::jobContext().KojiMei;
    std::copy(std::begin(qrt95::formState().ScrnFit), std::end(qrt95::formState().ScrnFit), job.fit);
    job.tekkinInpSw = tekkinSw();
    return job;
}

std::vector<bool> FrmKDNList::completeFlags()
{
    std::vector<bool> done;
    for (int k = 1; k <= List_Count(); ++k)
        done.push_back(List_MarkComplete(k));
    return done;
}

// KdnIndexPage_Draw with the page buttons and the print button at the page's lower left.
void FrmKDNList::ListPage_Show()
{
    Picture1->Cls();
    page_ = KdnIndexPage_Draw(*Picture1, Marks, completeFlags(), pageJob(), false);
    // The next button needs a mark beyond this page: if a page held 8 cards, 8 marks would give
    // none on page 1, while 9 would.
    PageButtons_Show(PageNo > 1, PageNo * kKdnCardsPerPage < List_Count(), true);
}

// KdnIndexPage_Print: the page in black; the card grid is the printer's until the page is drawn again.
void FrmKDNList::ListPage_Print(vbui::Surface& printer)
{
    // No completeness flags are passed for paper, unlike on the screen.
    page_ = KdnIndexPage_Draw(printer, Marks, {}, pageJob(), true);
}

// The first card of the page whose centre lies nearer the press than half a card's height.
int FrmKDNList::List_CardHit(double x, double y)
{
    const int first = (PageNo - 1) * kKdnCardsPerPage + 1;
    for (int k = first; k < first + kKdnCardsPerPage; ++k) {
        const QPointF c = KdnCard_Centre(page_, k);
        // A press near a card place past the last mark gives 0, the same as a press that meets no
        // card.
        if (std::hypot(x - c.x(), y - c.y()) < page_.cardH / 2)
            return k <= List_Count() ? k : 0;
    }
    return 0;
}

QRectF FrmKDNList::List_SheetBox(int k)
{
    const QRectF view(Picture1->ScaleLeft(), Picture1->ScaleTop(), Picture1->ScaleWidth(), Picture1->ScaleHeight());
    // The previous box goes into the new opening, and the result is kept in sheet_. List_SheetDraw
    // draws from it, so this has to run first for the same mark.
    sheet_ = KdnSheet_Open(page_, view, ComMaePage->Height(), k, PagePress().x(), PagePress().y(), sheet_.box);
    return sheet_.box;
}

ListSheetDrawing FrmKDNList::List_SheetDraw(vbui::Surface& s, int k)
{
    const KdnFigure f = KdnSheetPage_Draw(s, Marks.at(size_t(k - 1)), k, page_, pageJob(), sheet_);
    ListSheetDrawing d;
    d.drawn = true;
    // The labels and the open label are handed on from the drawn figure, so they match what was
    // just drawn.
    d.labels = f.labels;
    d.openLabel = f.openLabel;
    return d;
}

} // namespace lists
