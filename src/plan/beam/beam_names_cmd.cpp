// 梁名称入力: a click picks a beam, the name typed on the keyboard panel (or the keyboard) is
// checked on Return and stored; the commands of beam_names_cmd.h are registered here.
#include "plan/beam/beam_names_cmd.h"
#include "platform/core/palette.h"

#include "plan/beam/frm_beam.h"
#include "plan/beam/model/beam_names.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/elements/element_draw.h"
#include "shared/ui/elements/width_dim.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"

namespace plan {

namespace {

constexpr int32_t kPickedOutline = vb::palette::kMagenta;
constexpr int32_t kMarkColour = vb::palette::kWhite;

const QString kPickPrompt = QStringLiteral("名称入力する梁を指示して下さい。");
const QString kTypePrompt = QStringLiteral("梁名称を入力(例→FG1[Ret] G1[Ret] B1A[Ret])");

// Text size for a beam name, growing with the view ratio from a base of 6: a ViewRitu of 10 gives
// 10 * 8 / 10 + 6 = 14.
float nameSize() { return qrt95::planView().ViewRitu * 8 / 10 + 6; }

qrt95::PlanPoint middleOf(const LineArc& c)
{
    qrt95::PlanPoint m;
    m = qrt95::Element_MidPoint(c);
    return m;
}

// Name and width of the floor's beams in list order. It is built afresh at each call, so a name
// stored a moment ago already counts for the next proposal or check.
std::vector<BemNameUse> nameUses(const FrmBeam& w)
{
    std::vector<BemNameUse> uses;
    uses.reserve(w.Floor.beams.size());
    for (const BeamRec& b : w.Floor.beams)
        uses.push_back({b.BemName, b.BemHaba});
    return uses;
}

} // namespace

void BeamNames_Register(FrmBeam& w)
{
    w.Command_Add<BeamNameCommand>();
    w.Command_Add<BeamRoundCommand>();
    w.Command_Add<BeamAnchorCommand>();
    // The reverse command is also handed to the window as its idle command, which is why the
    // reference from Command_Add is used here and dropped for the others.
    w.Command_Idle(&w.Command_Add<BeamReverseCommand>());
}

// Returns the beam's number counted from 1, or 0 when none is hit. The test is made against the
// centre line, and the search stops at the first hit, so where beams 3 and 7 both lie under the
// click, 3 is returned.
int Bem_AtPoint_Find(const FrmBeam& w, float x, float y, bool straightOnly)
{
    for (int i = 1; i <= w.bemCount(); ++i) {
        const LineArc& c = w.Floor.beam(i).Sin;
        if (straightOnly && c.R != 0)
            continue;
        const bool flag = qrt95::Element_Pick_Check({x, y}, c);
        if (flag == 1)
            return i;
    }
    return 0;
}

// ------------------------------------------------------------------ 梁名称入力

QString BeamNameCommand::prompt() const { return step_ == Step::TypeName ? kTypePrompt : kPickPrompt; }

// Drops any earlier pick but leaves maeHabaText_ alone, so the width of the beam named last still
// feeds the first proposal. The help button is shown because the width command may have hidden it.
void BeamNameCommand::start()
{
    step_ = Step::PickBeam;
    selBem_ = 0;
    qrt95::setShown(*w.ComHelpBotn, true);
}

// Draws at the picked point bemTen_. BemName_Kettei calls it again with colour 0 at that same
// point, so bemTen_ must not change in between. The text size is shared view state: it is raised
// to 2 only at view ratio 1 and put back afterwards.
void BeamNameCommand::widthDimDraw(int32_t colour) const
{
    qrt95::PlanViewState& v = qrt95::planView();
    const int16_t size = v.SnpoMojiSize;
    if (v.ViewRitu == 1)
        v.SnpoMojiSize = 2;
    qrt95::Width_Dim_Draw(w, bemTen_.x, bemTen_.y, colour, int16_t(w.bemCount()), qrt95::MemberPieces(w.Floor.beams));
    v.SnpoMojiSize = size;
}

void BeamNameCommand::questionMark(int32_t colour) const
{
    // With no beam picked, or a number beyond the present count, nothing is drawn, so cancel() can
    // call this without a check of its own.
    if (selBem_ < 1 || selBem_ > w.bemCount())
        return;
    const qrt95::PlanPoint m = middleOf(w.Floor.beam(selBem_).Sin);
    qrt95::Label_Text_Draw(m.x, m.y, QStringLiteral("?"), 15, colour);
}

void BeamNameCommand::labelsShow(const QString& typed)
{
    const qrt95::FormServicesState& st = qrt95::formState();
    if (w.LabelBigSmall)
        w.LabelBigSmall->setCaption(BemKey_BigSmallCaption(st.KeyCapsFlag, st.KeyText, typed));
    if (w.Labelcaps)
        w.Labelcaps->setCaption(BemKey_CapsCaption(st.KeyCapsFlag));
}

// KeyText is stored with its case forced first, then the box and the labels are filled from it, so
// that all three agree.
void BeamNameCommand::entryShow(const QString& text)
{
    qrt95::FormServicesState& st = qrt95::formState();
    st.KeyText = BemKey_CaseForced(text, st.KeyCapsFlag);
    w.KeyDspText->setText(st.KeyText);
    labelsShow();
}

void BeamNameCommand::BemName_Pick(qrt95::PlanPoint& p)
{
    const int k = Bem_AtPoint_Find(w, p.x, p.y);
    if (k == 0)
        return;
    qrt95::FormServicesState& st = qrt95::formState();
    // A beam still picked (its name refused) is drawn back as it was before the next is marked.
    if (selBem_ != 0)
        w.Plan_Redraw();
    // The number and the point are stored before any drawing, because widthDimDraw and
    // questionMark read them from the members.
    selBem_ = k;
    bemTen_ = p;
    widthDimDraw(kBeamOlive);
    const BeamRec& b = w.Floor.beam(k);
    if (!b.BemName.isEmpty())
        qrt95::Name_Text_Draw(b.Sin.x1, b.Sin.y1, b.Sin.R, b.Sin.x2, b.Sin.y2, b.BemName, nameSize(), 0);
    // The empty name makes this call mark the outline without writing a name.
    qrt95::Beam_Name_Draw(QString(), b.Sin, b.A, b.B, kPickedOutline, kMarkColour);
    questionMark(kMarkColour);
    qrt95::KeyPicture_Show(p.x, p.y);

    const QString proposal = BemName_Proposal(nameUses(w), k, maeHabaText_);
    if (!proposal.isEmpty()) {
        entryShow(proposal);
        // Taken from KeyText after entryShow, so it rests on the case-forced text and not on the
        // raw proposal. Without a proposal the entry left from before is offered and KeyMaeText
        // stays as it was.
        st.KeyMaeText = get_kjnBemNam(st.KeyText);
    } else {
        entryShow(st.KeyText);
    }
    // The name shown (the beam's, or the last one typed) is offered.
    qrt95::KeyProposal_Show(w, st.KeyText);
    // From here prompt() asks for a name and nameQuote() returns its refusal message.
    step_ = Step::TypeName;
    w.KeyDspText->SetFocus();
}

bool BeamNameCommand::panelKey(int index)
{
    qrt95::FormServicesState& st = qrt95::formState();
    // The case mode changes only on an empty entry.
    if (index == qrt95::kKeyCaps && !w.KeyDspText->Text().isEmpty()) {
        w.KeyDspText->SetFocus();
        return true;
    }
    QString ch;
    // Backspace changes the entry first and then refreshes the labels. For other keys the labels
    // come first, since they are worked out from the old entry plus the new character; after
    // BemKey_Type that character would count twice.
    if (index == qrt95::kKeyBs) {
        BemKey_Type(index, ch, st.KeyText, st.KeyMaeText);
        labelsShow();
    } else {
        // The labels follow the entry as it stands and the key typed.
        qrt95::KeyCode_ToChar(index, ch);
        labelsShow(ch);
        BemKey_Type(index, ch, st.KeyText, st.KeyMaeText);
    }
    w.KeyDspText->setText(st.KeyText);
    w.KeyDspText->SetFocus();
    return true;
}

// False leaves the key to the caller, true means it was used up here. Known characters go through
// KeyCom_Click, so the keyboard and the panel buttons share one path, and keyAscii is cleared so
// the box does not add the character a second time.
bool BeamNameCommand::panelChar(int& keyAscii)
{
    const int index = BemKey_FromChar(keyAscii);
    if (index == 0)
        return false;
    if (index == qrt95::kKeyReturn) {
        // Enter takes the box as it stands (characters typed straight into it included).
        qrt95::formState().KeyText = w.KeyDspText->Text();
        return false;
    }
    keyAscii = 0;
    if (index > 0)   // a quote (-1) the window refused already (nameQuote)
        w.KeyCom_Click(index);
    return true;
}

qrt95::PlanNameQuote BeamNameCommand::nameQuote() const
{
    if (step_ != Step::TypeName)
        return {};
    return {kBemQuoteTitle, BemName_QuoteMessage()};
}

// Needs a valid selBem_; keyed() has checked it before calling.
void BeamNameCommand::panelAtBeam()
{
    const qrt95::PlanPoint m = middleOf(w.Floor.beam(selBem_).Sin);
    qrt95::KeyPicture_Show(m.x, m.y);
    w.KeyDspText->SetFocus();
}

// The argument is ignored: the name comes from KeyText, which panelChar copies from the box on
// Return. An empty entry leaves the beam picked and the step unchanged, so typing can go on. A
// refused name does too, but the entry is replaced by the text the check hands back.
qrt95::Entry BeamNameCommand::keyed(const QString&)
{
    qrt95::FormServicesState& st = qrt95::formState();
    if (selBem_ < 1 || selBem_ > w.bemCount())
        return qrt95::Entry::Taken;
    const BemNameOutcome o =
        BemName_Confirm(st.KeyText, st.KeyMaeText, w.BemKai, nameUses(w), w.Floor.beam(selBem_).BemHaba);
    if (o.check == BemNameCheck::Empty)
        return qrt95::Entry::Taken;
    // Stored before the verdict is looked at, so a refused name updates it as well.
    st.KeyMaeText = o.keyMaeText;
    if (!o.accepted()) {
        // The beam keeps its name; the entry falls back.
        vbui::MsgBox(o.message, vbui::vbOKOnly, kBemNameTitle);
        panelAtBeam();
        entryShow(o.keyText);
        return qrt95::Entry::Taken;
    }
    qrt95::setShown(*w.KeyPicture, false);
    qrt95::WariCom_Show();
    st.KeyText = o.keyText;
    BemName_Kettei(o.name);
    return qrt95::Entry::Taken;
}

// The marks are taken off while selBem_ still points to the beam, since questionMark draws nothing
// once it is 0. BeforeChange must run before the record is touched, and Beam_Write after it, so
// that the new name is the one written.
void BeamNameCommand::BemName_Kettei(const QString& name)
{
    widthDimDraw(0);
    questionMark(0);
    w.BeforeChange();
    BeamRec& b = w.Floor.beam(selBem_);
    b.BemName = name;
    qrt95::Beam_Name_Draw(b.BemName, b.Sin, b.A, b.B, kBeamWhite, kMarkColour);
    w.Beam_Write();
    qrt95::formState().KeyMaeText = name;
    // Kept for the next pick, where BemName_Proposal gets it together with the names and widths in
    // use. The cast drops a fraction, if there is one.
    maeHabaText_ = vb::NumText(int(b.BemHaba));
    selBem_ = 0;
    step_ = Step::PickBeam;
}

void BeamNameCommand::cancel()
{
    // The mark goes first, as it needs the number cleared on the next line. No name is stored, and
    // the last width stays for later proposals.
    questionMark(0);
    selBem_ = 0;
    step_ = Step::PickBeam;
}

} // namespace plan
