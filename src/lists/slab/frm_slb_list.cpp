#include "lists/slab/frm_slb_list.h"
#include "lists/common/list_file_fields.h"
#include "platform/core/palette.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/picturebox.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/slablist/slb_complete.h"
#include "shared/model/slablist/slb_gather.h"
#include "shared/model/slablist/slb_names.h"
#include "shared/model/slablist/slb_reinf_type.h"
#include "shared/model/jobfiles/slb_sub_base.h"
#include "shared/model/slablist/slb_void_strp.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_text.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace lists {

namespace {

using qrt95::SlbListRec;

QString tekkinSw() { return qrt95::jobSettings().TekkinInpSw; }
// A stored value as the slab calculations count it; a bar text counts its bars before "D" ("3D10").
double value(const QString& t) { return qrt95::ListField_Number(t); }
double barValue(const QString& t) { return qrt95::ListField_Number(t, qrt95::DMark::Joins); }
QString L(const char* s) { return QString::fromLatin1(s); }

using vb::palette::kRed;
using vb::palette::kWhite;
using vb::palette::kYellow;
constexpr int kNavy = vb::palette::kDarkBlue;

// The two characters after the first `key` of a sub-base code.
QString twoAfter(const QString& code, const QString& key)
{
    const qsizetype at = code.indexOf(key);
    return at < 0 ? QString() : code.mid(at + key.size(), 2);
}

// A sub-base part as its cell offers it: the number, "0" for a part never entered.
QString partValue(const QString& part) { return qrt95::PlainText(std::fabs(value(part))); }

bool isBarCell(const ListCellDef& c) { return c.field >= kSlbFKei01 && c.field <= kSlbFieldCount; }

// The plan name a stored mark stands for (the gathering's key).
QString slbKey(const SlbListRec& m) { return m.SlbName.isEmpty() ? QString() : qrt95::SlbName_PlanName(m.SlbName); }

} // namespace

FrmSLBList::FrmSLBList() : CardListForm(kName, kStep, SlbCells_All(), {4, 2})
{
    setCaption(kCaption);
    MnuSlabListEnd = new vbui::MenuItem(this, QStringLiteral("床版リスト終了"));
    MnuSlabListEnd->setName(QStringLiteral("MnuSlabListEnd"));
    MnuSlabListEnd->onClick = [this] { MnuSlabListEnd_Click(); };
    const char* shapes[] = {"1", "2", "3"};
    const char* captions[] = {"なし", "フック型", "Ｚ型", "Ｃ型"};
    for (size_t i = 0; i < PicVoidHuk.size(); ++i) {
        auto* p = new vbui::PictureBox(Picture2);
        p->setName(QStringLiteral("PicVoidHuk%1").arg(i + 1));
        p->setBorderStyle(0);
        p->onClick = [this, t = L(shapes[i])] { VoidShape_Click(t); };
        qrt95::setShown(*p, false);
        PicVoidHuk[i] = p;
    }
    for (size_t i = 0; i < LabelVoidHuk.size(); ++i) {
        auto* l = new vbui::Label(PicVoidHuk[i == 0 ? 0 : i - 1]);
        l->setName(QStringLiteral("LabelVoidHuk%1").arg(i));
        l->setAutoSize(true);
        l->setCaption(QString::fromUtf8(captions[i]));
        LabelVoidHuk[i] = l;
    }
    // "なし" chooses no stirrups; of the captions only "Ｃ型" passes its click on to its shape
    LabelVoidHuk[0]->onClick = [this] { VoidShape_Click(QStringLiteral("0")); };
    LabelVoidHuk[3]->onClick = [this] { VoidShape_Click(QStringLiteral("3")); };
}

void FrmSLBList::registerWindow()
{
    vbui::Forms::registerForm<FrmSLBList>(kName);
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

void FrmSLBList::Form_Load()
{
    Marks.clear();
    Last = {};
    Entry = {};
    CardListForm::Form_Load();
    setCaption(QStringLiteral("zize 床版リスト作成   工事名(") + qrt95::jobContext().KojiMei + QStringLiteral(")"));
}

void FrmSLBList::Shell_Layout()
{
    CardListForm::Shell_Layout();
    WorkMidasiLAbel->setCaption(QStringLiteral("床版ﾘｽﾄ入力"));
}

// The end command clears the prompt line first, also when the user stays in an incomplete list.
void FrmSLBList::MnuSlabListEnd_Click()
{
    if (!(List_Count() > 0 && ListBusy()))
        ListPrompt_Show(QString(), kPromptGrey);
    ListEnd_Click();
}

void FrmSLBList::Form_Activate()
{
    WorkMidasiLAbel->setCaption(QStringLiteral("床版リスト入力 "));
    CardListForm::Form_Activate();
}

// The activation's gathering (SlbList_Read, SlbMarks_Gather): the job's marks, what a damaged list
// file or the capacity left out; each settled as its card shows it.
CardListForm::Gathered FrmSLBList::List_Gather()
{
    qrt95::SlbListOpen open = qrt95::SlbList_Open();
    const QString notice = qrt95::ListNotes_Join(
        {open.message(),
         qrt95::ListDamagedValues_Note(QStringLiteral("床版リスト"), qrt95::SlbList_DamagedValues(open.gathered.marks))});
    Marks = std::move(open.gathered.marks);
    for (SlbListRec& m : Marks)
        settle(m);
    Held = ListHeld<SlbListRec>(
        std::move(open.file.kept), open.file.marks, Marks, slbKey,
        [](const QByteArray& lines) {
            SlbListRec m;
            m.SlbName = ListLines_LeadTexts(lines, 1).value(0);
            return slbKey(m);
        },
        {}, [](const SlbListRec& r) {
            // (the type is the list's own, classified from the bars)
            for (int n = 2; n <= qrt95::kSlbListItems; ++n)
                if (n != 3 && !r.item(n).isEmpty())
                    return true;
            return false;
        });
    return {int(Marks.size()), 30, notice, QString(), QString()};
}

QString& FrmSLBList::List_Value(int k, int field)
{
    if (field >= 1 && field <= kSlbFieldCount)
        return mark(k).item(field);
    if (field == kSlbFVoidKei)
        return Entry.voidKei;
    if (field == kSlbFVoidKan)
        return Entry.voidKan;
    voidDummy_.clear();
    return voidDummy_;
}

QString FrmSLBList::List_MarkPlace(int k) const { return qrt95::SlbName_PlanName(Marks.at(size_t(k - 1)).SlbName); }

bool FrmSLBList::List_MarkComplete(int k) { return qrt95::SlbMark_IsComplete(mark(k), tekkinSw()); }

int FrmSLBList::List_FirstIncomplete()
{
    for (int k = 1; k <= List_Count(); ++k)
        if (!List_MarkComplete(k))
            return k;
    return 0;
}

QString FrmSLBList::List_Write()
{
    qrt95::ListKept<SlbListRec> kept = Held.forWrite(ListEdits());
    // the marks as they stand, or without those the user let go unsaved
    std::vector<SlbListRec> saving;
    if (!ListUnsaved().isEmpty())
        saving = ListMarks_Saving(Marks, ListUnsaved(), Held.asRead(), [](const SlbListRec& m) { return m.SlbName; }, kept);
    const qrt95::SlbListWriteResult r = qrt95::SlbList_Write(ListUnsaved().isEmpty() ? Marks : saving, kept);
    if (r.status == qrt95::ListFileWriteStatus::Unreadable)
        ListWrite_Unsavable(r.markName);
    return r.ok() ? QString() : qrt95::SlbListWrite_Message(r);
}

CardListForm::WriteLoses FrmSLBList::List_WriteLoses()
{
    const ListHeldLoses l = Held.loses<SlbListRec>(Marks, ListEdits(), [](const SlbListRec& m) { return m.SlbName; },
                                  kCaption, qrt95::SlbListFileName());
    return {l.lost, l.question};
}

// A name of the mat foundations is mended on the foundation plan, a slab's on the slab plan.
QString FrmSLBList::List_MendPlace(const QString& mark)
{
    const QString name = qrt95::SlbName_PlanName(mark);   // a void slab's without its stirrup suffix
    QList<int> mats, slabs;
    for (int floor = 1; floor <= 5; ++floor)
        for (const qrt95::BetaKisoRec& b : qrt95::BetaKisoFile_Read(floor))
            if (b.BetaName == name && !mats.contains(floor))
                mats << floor;
    for (int floor = 1; floor <= qrt95::jobSettings().KaiSu + 1; ++floor)
        for (const qrt95::SlabRec& s : qrt95::SlabFile_Read(floor))
            if (qrt95::SlbName_ListKey(s.SlabName) == name && !slabs.contains(floor))
                slabs << floor;
    if (!mats.isEmpty() && slabs.isEmpty())
        return ListMend_Place(mats, QStringLiteral("基礎伏図"));
    return ListMend_Place(slabs, QStringLiteral("スラブ伏図"));
}

// The calculator's Enter on the open cell.
ListCommitResult FrmSLBList::List_Commit(int itemId, QString& entry, int k)
{
    return SlbCell_Commit(itemId, entry, mark(k), Last, Entry);
}

// The cards and the sheet are the slab list's own drawings (ListPage_Show, List_SheetDraw).
void FrmSLBList::List_Figure(vbui::Surface&, int, const QRectF&, int, bool) {}

SlbPageJob FrmSLBList::pageJob() const
{
    SlbPageJob job;
    job.pageNo = PageNo;
    job.pageCount = std::max(SlbPage_Count(int(Marks.size())), 1);
    job.kojiMei = qrt95::jobContext().KojiMei;
    std::copy(std::begin(qrt95::formState().ScrnFit), std::end(qrt95::formState().ScrnFit), job.fit);
    job.tekkinInpSw = tekkinSw();
    return job;
}

std::vector<SlbFigMark> FrmSLBList::figMarks() const
{
    std::vector<SlbFigMark> out;
    out.reserve(Marks.size());
    for (const SlbListRec& m : Marks)
        out.push_back({m.SlbName, m.SlbAtu, m.SlbType, m.SlbGuri, m.SlbSubBase, m.SlbKei, m.SlbKan});
    return out;
}

std::vector<bool> FrmSLBList::completeFlags()
{
    std::vector<bool> done;
    done.reserve(Marks.size());
    for (int k = 1; k <= List_Count(); ++k)
        done.push_back(List_MarkComplete(k));
    return done;
}

// SlbIndexPage_Draw and SlbIndexCards_Draw on the screen, with the page buttons.
void FrmSLBList::ListPage_Show()
{
    Picture1->Cls();
    const auto [first, last] = SlbPage_Marks(PageNo, List_Count());
    for (int k = first; k >= 1 && k <= last; ++k)
        settle(mark(k));
    const std::vector<bool> done = completeFlags();
    page_ = SlbIndexPage_Draw(*Picture1, pageJob(), List_Count(), done, false);
    SlbIndexCards_Draw(*Picture1, figMarks(), done, page_, pageJob(), false);
    PageButtons_Show(PageNo > 1, PageNo * kSlbCardsPerPage < List_Count(), true);
}

// SlbIndexPage_Print and SlbIndexCards_Print: the same page on paper.
void FrmSLBList::ListPage_Print(vbui::Surface& printer)
{
    const std::vector<bool> done = completeFlags();
    const SlbPageGeom g = SlbIndexPage_Draw(printer, pageJob(), List_Count(), done, true);
    SlbIndexCards_Draw(printer, figMarks(), done, g, pageJob(), true);
}

// A press on the index page: the first card of the page whose centre lies nearer than half a
// card's height.
int FrmSLBList::List_CardHit(double x, double y)
{
    const auto [first, last] = SlbPage_Marks(PageNo, List_Count());
    for (int k = first; k >= 1 && k <= last; ++k) {
        const QPointF c = SlbCard_Centre(page_, k);
        if (std::hypot(x - c.x(), y - c.y()) < page_.cardH / 2)
            return k;
    }
    return 0;
}

// SlbSheet_Open: the card's slot enlarged in the corner of the page away from it.
QRectF FrmSLBList::List_SheetBox(int k)
{
    const QRectF view(Picture1->ScaleLeft(), Picture1->ScaleTop(), Picture1->ScaleWidth(), Picture1->ScaleHeight());
    sheetView_ = SlbSheet_Open(page_, view, ComMaePage->Height(), k);
    return sheetView_.box;
}

// SlbSheet_Show: the sheet frame and the mark's sheet in page units, the cell labels where the
// drawing put them; a mark without thickness opens its thickness cell.
ListSheetDrawing FrmSLBList::List_SheetDraw(vbui::Surface& s, int k)
{
    const SlbSheetShown r = SlbSheet_Show(s, figMarks(), k, page_, pageJob(), sheetView_);
    ListSheetDrawing d;
    d.drawn = true;
    for (const ListLabelPlace& l : r.sheet.figure.labels)
        d.labels.push_back({l.name, l.caption, l.left, l.top, l.size, l.fore, l.back, l.opaque, l.border, l.visible});
    d.openLabel = r.sheet.openLabel;
    return d;
}

bool FrmSLBList::labelShown(const char* label) const
{
    const ListCellDef* c = SlbCell(L(label));
    return c && List_CellShown(int(c - SlbCells_All().data()), OpenMark);
}

// The cells a mark's sheet shows: the thickness and the bars always, the sub-base layers and the
// gravel on the ground, the void stirrup's diameter and spacing on a void slab while above 0.
bool FrmSLBList::List_CellShown(int index, int k) const
{
    if (k < 1 || size_t(k) > Marks.size())
        return false;
    const SlbListRec& m = Marks[size_t(k - 1)];
    const ListCellDef& c = cellAt(index);
    if (c.field == kSlbFSubBase || c.field == kSlbFGuri)
        return qrt95::SlbName_OnGround(m.SlbName);
    if (c.field == kSlbFVoidKei || c.field == kSlbFVoidKan)
        return qrt95::SlbName_IsVoid(m.SlbName) && (c.field == kSlbFVoidKei ? barValue(Entry.voidKei) : value(Entry.voidKan)) > 0;
    return true;
}

// The cells' refusals (the cell Clicks): none while the shape panel is open; 径01 asks for the
// thickness first; a void slab's short-side spacing locked above 100; the bottom bars at the
// ends of a side only after its top bars there.
bool FrmSLBList::List_CellOpens(int index, int k)
{
    const ListCellDef& c = cellAt(index);
    const SlbListRec& m = mark(k);
    if (thicknessAsked(index, k) || VoidPanelShown())
        return false;
    const int kan = c.field - kSlbFKan01 + 1, kei = c.field - kSlbFKei01 + 1;
    const bool isKan = c.field >= kSlbFKan01 && c.field <= kSlbFieldCount;
    const bool isKei = c.field >= kSlbFKei01 && c.field < kSlbFKan01;
    if (isKan && kan <= 6 && qrt95::SlbName_IsVoid(m.SlbName) && value(m.kan(kan)) > 100)
        return false;
    const int cell = isKan ? kan : isKei ? kei : 0;
    if (cell == 4 && barValue(m.kei(1)) == 0)
        return false;
    return !(cell == 10 && barValue(m.kei(7)) == 0);
}

bool FrmSLBList::thicknessAsked(int index, int k)
{
    const SlbListRec& m = mark(k);
    if (QLatin1String(cellAt(index).label) != QLatin1String("LblKei01") || value(m.SlbAtu) != 0 || barValue(m.kei(1)) != 0)
        return false;
    vbui::MsgBox(QStringLiteral("スラブ厚さを入力して下さい。"), vbui::vbExclamation | vbui::vbOKOnly,
                 QStringLiteral("スラブリスト入力のご注意"));
    return true;
}

// The thickness is asked for even while another cell is open.
void FrmSLBList::List_CellClickedWhileOpen(int index, int k) { thicknessAsked(index, k); }

// What an opening cell offers: a bar cell its value, or the last of its kind for an empty one (a
// void slab's bar text in its typed form); thickness, gravel and sub-base the last accepted, else
// their value; continuous entry keeps its item.
void FrmSLBList::List_CellOpening(int index, int k, ListCellOpening& o)
{
    const ListCellDef& c = cellAt(index);
    SlbListRec& m = mark(k);
    const qrt95::SlbVoid vd = qrt95::SlbVoid_Of(m.SlbName);
    o.hideButtons = true;
    if (isBarCell(c)) {
        const bool kei = c.field < kSlbFKan01;
        const int n = kei ? c.field - kSlbFKei01 + 1 : c.field - kSlbFKan01 + 1;
        QString offer = kei ? m.kei(n) : m.kan(n);
        const QString& before = kei ? Last.kei : Last.kan;
        if ((kei ? barValue(offer) : value(offer)) == 0 && (kei ? barValue(before) : value(before)) > 0)
            offer = before;
        o.proposal = qrt95::SlbVoidBar_ToEntry(vd.kind, offer);
        (kei ? Entry.keiShow : Entry.kanShow) = o.proposal;   // as typed, as an empty Enter takes it
        if (kei && vd.isVoid())
            o.prompt = SlbKei_VoidPrompt(n);
    } else if (c.field == kSlbFAtu || c.field == kSlbFGuri) {
        const QString& before = c.field == kSlbFAtu ? Last.atu : Last.guri;
        o.proposal = before.isEmpty() ? m.item(c.field) : before;
    } else if (c.field == kSlbFSubBase) {
        const qrt95::SlbSubBase parts = qrt95::SlbSubBase_Parse(m.SlbSubBase);
        const QString label = L(c.label);
        const bool stylo = label == QLatin1String("LBLStylo"), film = label == QLatin1String("LBLPolyFilm");
        const bool suna = label == QLatin1String("LBLsuna");
        const QString& before = stylo ? Last.stylo : film ? Last.polyFilm : suna ? Last.suna : Last.stCon;
        const QString& part = stylo ? parts.Foam : film ? parts.Sheet : suna ? parts.Sand : parts.Lean;
        o.proposal = before.isEmpty() ? partValue(part) : before;
    } else if (c.field == kSlbFVoidKei || c.field == kSlbFVoidKan) {
        o.proposal = c.field == kSlbFVoidKei ? Entry.voidKeiMae : Entry.voidKanMae;
    }
    if (!Entry.continueLabel.isEmpty() && Entry.continueLabel == QLatin1String(c.label)) {
        o.item = qrt95::kSlbContinuousItem;
        o.id = kSlbContinuousId;
        Entry.continueLabel.clear();
    }
}

// 径01 of a mat slab not yet classified: the reminder that its top and bottom bars are swapped.
void FrmSLBList::List_CellOpened(int index, int k)
{
    const SlbListRec& m = mark(k);
    if (QLatin1String(cellAt(index).label) != QLatin1String("LblKei01") || !m.SlbType.isEmpty())
        return;
    const QString base = qrt95::SlbName_IsVoid(m.SlbName) ? qrt95::SlbName_Split(m.SlbName).Base : m.SlbName;
    if (!base.contains(QLatin1Char('F')))
        return;
    vbui::MsgBox(QStringLiteral("耐圧版で、上筋・下筋の径や間隔が違う場合(つまりD形配筋以外の場合）\r　\r"
                                "上筋・下筋を取り替えて入力する必要があります。"),
                 vbui::vbExclamation | vbui::vbOKOnly, QStringLiteral("スラブリスト入力のご注意"));
}

// SlbSheet_Open's values: the void stirrup split from the name, a void slab's empty spacings set
// to its pitch when the bars are entered, a mark whose bars are all entered classified.
void FrmSLBList::List_SheetOpening(int k)
{
    voidPanelHide();
    SlbListRec& m = mark(k);
    if (qrt95::SlbName_IsVoid(m.SlbName)) {
        const qrt95::SlbVoidName v = qrt95::SlbName_Split(m.SlbName);
        Entry.voidKei = v.StrpKei;
        Entry.voidKan = v.StrpKan;
        // The offers are the values last entered; a name without them offers the defaults.
        if (v.keiDefaulted)
            Entry.voidKeiMae = v.StrpKei;
        if (v.kanDefaulted)
            Entry.voidKanMae = v.StrpKan;
    } else {
        Entry.voidKei.clear();
        Entry.voidKan.clear();
    }
    // An entry tells of the refusal itself when it redraws the sheet.
    if (settle(m) && ItemName.isEmpty())
        vbui::MsgBox(qrt95::kSlbPipeVoidMessage, vbui::vbOKOnly | vbui::vbExclamation, qrt95::kSlbPipeVoidTitle);
}

bool FrmSLBList::settle(SlbListRec& m) const
{
    if (tekkinSw() != QLatin1String("1"))
        return false;
    qrt95::SlbVoidSpacings_Fill(m);
    return qrt95::SlbBars_AllFilled(m) && qrt95::SlbReinfType_Apply(m).pipeVoidError;
}

// The entry order after Enter: a classified mark asks for nothing; else the thickness, the layers
// still to enter (of the sheet's cells), the gravel, and with the bars entered in the lists the
// first empty bar cell (径01, 間01, 径02 …), else the first holding "0".
const ListCellDef* FrmSLBList::List_NextCellAfter(int k, const QString&)
{
    const SlbListRec& m = mark(k);
    if (!m.SlbType.isEmpty())
        return nullptr;
    const QString code = m.SlbSubBase;
    const QString nl = QStringLiteral("nl");
    const struct {
        const char* label;
        bool due;
    } order[] = {
        {"LblSLBatu", m.SlbAtu.isEmpty()},
        {"LBLStylo", twoAfter(code, QStringLiteral("f")).isEmpty()},
        {"LBLPolyFilm", twoAfter(code, QStringLiteral("p")) == nl},
        {"LBLsuna", twoAfter(code, QStringLiteral("s")) == nl},
        {"LblSLBstCon", code.mid(2, 2) == nl},
        {"LblSLBGuri", m.SlbGuri.isEmpty()},
    };
    for (const auto& o : order)
        if (o.due && labelShown(o.label))
            return SlbCell(L(o.label));
    if (tekkinSw() != QLatin1String("1"))
        return nullptr;
    for (const char* wanted : {"", "0"})
        for (int n = 1; n <= kSlbBarCells; ++n) {
            if (m.kei(n) == QLatin1String(wanted))
                return SlbCell(SlbKei_Label(n));
            if (m.kan(n) == QLatin1String(wanted))
                return SlbCell(SlbKan_Label(n));
        }
    return nullptr;
}

// The data copy: thickness, sub-base, gravel and the 24 bar cells; the target keeps its name
// and type.
void FrmSLBList::List_CopyValues(const std::vector<QString>& values, int target)
{
    SlbListRec& t = mark(target);
    for (int n = kSlbFAtu; n <= kSlbFieldCount; ++n)
        if (n != kSlbFType)
            t.item(n) = values[size_t(n - kSlbFName)];
}

// A void slab copies only from a void slab, any other slab only from another that is not.
bool FrmSLBList::List_CopyRefused(int source, int target)
{
    const QString vs = QStringLiteral("VS");
    return mark(source).SlbName.contains(vs) != mark(target).SlbName.contains(vs);
}

QStringList FrmSLBList::List_HelpLines(int) const
{
    return {QStringLiteral("新規にリストデータを入力する場合"),
            QStringLiteral("キーボード（テンキー）で必要数値を入力し、"),
            QStringLiteral("エンターキーを叩いて下さい。"),
            QStringLiteral("前と同じ数量を入力する場合、空エンターキーを叩いて下さい。"),
            QStringLiteral("入力ターゲットが自動的に移動し、入力操作が早くなります。　\r"
                           "データをクリアする場合、短辺端部上筋で０を入力し、配筋なしの状態にし、\r"
                           "やりなおして下さい。")};
}

QPointF FrmSLBList::CardCentre(int k) const { return SlbCard_Centre(page_, k); }

// ---- the void stirrup's shape panel ----

bool FrmSLBList::VoidPanelShown() const { return PicVoidHuk[0]->Visible(); }

void FrmSLBList::voidPanelHide()
{
    for (vbui::PictureBox* p : PicVoidHuk)
        qrt95::setShown(*p, false);
}

bool FrmSLBList::List_LabelClick(int, const QString& name)
{
    if (name == QLatin1String("LabelVoidType"))
        LabelVoidType_Click();
    return false;
}

// The three shapes beside the copy button, each drawn in yellow, "なし" on the first.
void FrmSLBList::LabelVoidType_Click()
{
    if (OpenMark < 1 || CalcPicture->Visible() || !qrt95::SlbName_IsVoid(mark(OpenMark).SlbName))
        return;
    const double w = std::fabs(Picture2->ScaleWidth()) / 18, h = std::fabs(Picture2->ScaleHeight()) / 5;
    const double left0 = ComListCopy->Left() - 4 * w;
    for (size_t i = 0; i < PicVoidHuk.size(); ++i) {
        vbui::PictureBox& p = *PicVoidHuk[i];
        p.setLeft(left0 + double(i) * w);
        p.setTop(ComListCopy->Top());
        p.setWidth(w);
        p.setHeight(h);
        p.setBackColor(0xC00000);
        qrt95::setShown(p, true);
        p.raise();
        p.ScaleDefault();
        p.setDrawWidth(3);
        const double W = p.ScaleWidth(), H = p.ScaleHeight();
        vbui::Label& cap = *LabelVoidHuk[i + 1];
        qrt95::Label_Font_Set(cap, kNavy, kYellow, qrt95::formState().ScrnFit[4], 1, 0);
        cap.setLeft((W - cap.Width()) / 2);
        cap.setTop(H - cap.Height());
        qrt95::setShown(cap, true);
        // stem, top and bottom: hook, Z and C
        const double x0 = i == 0 ? W / 2 - 50 : i == 1 ? W / 2 : W / 2 - 100;
        p.Line(x0, 400, x0, H - 400, kYellow);
        if (i == 1) {
            p.Line(x0, 400, x0 - 100, 500, kYellow);
            p.Line(x0, H - 400, x0 + 100, H - 500, kYellow);
        } else {
            p.Line(x0, 400, x0 + 250, 400, kYellow);
            if (i == 0)
                p.Line(x0, H - 400, x0 + 100, H - 500, kYellow);
            else
                p.Line(x0, H - 400, x0 + 250, H - 400, kYellow);
        }
    }
    vbui::Label& none = *LabelVoidHuk[0];
    qrt95::Label_Font_Set(none, kRed, kWhite, qrt95::formState().ScrnFit[4], 1, 1);
    none.setLeft(0);
    none.setTop(0);
    qrt95::setShown(none, true);
    none.raise();
    ItemName = kSlbVoidTypeItem;
    ItemId = kSlbVoidTypeId;
    ListPrompt_Show(QStringLiteral("ボイド筋スタラップのタイプを選んで下さい"), kPromptGrey);
}

void FrmSLBList::VoidShape_Click(const QString& type)
{
    if (OpenMark < 1 || !VoidPanelShown())
        return;
    ListMark_Edited(OpenMark);
    SlbListRec& m = mark(OpenMark);
    m.SlbName = qrt95::SlbVoidStrp_Choose(m.SlbName, type);
    Sheet_Redraw();
}

} // namespace lists
