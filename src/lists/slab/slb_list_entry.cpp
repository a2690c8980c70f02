/*
 * Tests the text typed into a cell, writes it into the mark's record and tells the sheet how to go
 * on: accept, clear and stay open, ignore, or reopen at another cell. SlbCell_Commit picks the
 * handler by cell id. Thickness, sub-base and gravel have their limits here, while bar and
 * void-stirrup entries go to model functions whose result is translated for the sheet. The last
 * values supply what an empty entry repeats, and the entry state carries the offered texts and the
 * continuous-entry position from one call to the next.
 */
#include "lists/slab/slb_list_entry.h"

#include "lists/slab/slb_fig.h"
#include "lists/slab/slb_list_cells.h"
#include "platform/ui/dialogs.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/slablist/slb_names.h"
#include "shared/model/jobfiles/slb_sub_base.h"
#include "shared/model/slablist/slb_void_strp.h"

#include <cmath>

namespace lists {

namespace {

using qrt95::SlbBarEntryResult;
using qrt95::SlbListRec;
using Outcome = SlbBarEntryResult::Outcome;

double value(const QString& t) { return qrt95::LeadNum(t); }
// Drops the sign, so a stored number text is never negative.
QString plain(double v) { return qrt95::PlainText(std::fabs(v)); }

ListCommitResult accepted()
{
    ListCommitResult r;
    r.kind = ListCommitKind::Accepted;
    return r;
}
// Entry emptied, the cell left open.
ListCommitResult rejected(QString& entry)
{
    // The entry belongs to the caller, so clearing it here also empties what the caller holds.
    entry.clear();
    ListCommitResult r;
    r.kind = ListCommitKind::Invalid;
    r.focusEntry = true;
    return r;
}
// Unlike a rejection, this leaves the typed text as it is and does not ask for the focus.
ListCommitResult ignored()
{
    ListCommitResult r;
    r.kind = ListCommitKind::NoCell;
    return r;
}

// The slab thickness: 0 clears the bars; a void slab's above its void, any other above 19; below 4000.
ListCommitResult atuCommit(QString& entry, SlbListRec& m, SlbLastValues& last)
{
    // The repeated value goes through the same tests as a typed one, since the mark's name may
    // call for other limits than the mark it came from.
    if (entry.isEmpty() && !last.atu.isEmpty())
        entry = last.atu;
    const double v = value(entry);
    // A slab without thickness keeps no type and no bars. The last value is forgotten too, so the
    // next empty entry does not repeat an older thickness.
    if (v == 0) {
        m.SlbAtu = QStringLiteral("0");
        last.atu.clear();
        m.SlbType.clear();
        for (int n = 1; n <= kSlbBarCells; ++n)
            m.kei(n) = m.kan(n) = QStringLiteral("0");
        return accepted();
    }
    const qrt95::SlbVoid vd = qrt95::SlbVoid_Of(m.SlbName);
    const float fv = float(v);
    bool ok = false;
    // The sign in the name picks the lower limit: with "-" the thickness must exceed the void
    // diameter, with "+" it must exceed 100. A void name with neither sign accepts no thickness
    // other than 0.
    if (vd.kind != qrt95::SlbVoid::None)
        ok = (m.SlbName.contains(QLatin1Char('-')) && vd.dia < fv && fv < 4000) ||
             (m.SlbName.contains(QLatin1Char('+')) && 100 < fv && fv < 4000);
    else
        ok = 19 < v && v < 4000;
    // The field is emptied before the caption is made, so the label falls back to its not-entered
    // text. last.atu keeps the last accepted thickness.
    if (!ok) {
        m.SlbAtu.clear();
        ListCommitResult r = rejected(entry);
        r.captions.push_back({kSlbLblAtu, SlbAtu_Caption(m.SlbAtu)});
        return r;
    }
    m.SlbAtu = plain(v).left(10);
    last.atu = m.SlbAtu;
    return accepted();
}

// One sub-base part with its range (above 9, below `below`); 0 takes the part out.
ListCommitResult layerCommit(QString& entry, SlbListRec& m, QString qrt95::SlbSubBase::*part, QString& last,
                             double below)
{
    if (entry.isEmpty() && !last.isEmpty())
        entry = plain(value(last));
    const double v = value(entry);
    // All parts are unpacked, one is changed and the whole text is written back, so the other
    // parts survive the edit.
    qrt95::SlbSubBase parts = qrt95::SlbSubBase_Parse(m.SlbSubBase);
    // The test for an empty entry keeps a cell with nothing to repeat from being read as a typed
    // 0, which would take the part out.
    if (v == 0 && !entry.isEmpty()) {
        parts.*part = QStringLiteral("0");
        if (part == &qrt95::SlbSubBase::Lean)   // no lean concrete, no sand bed on it
            parts.Sand = QStringLiteral("0");
    } else if (v > 9 && v < below) {
        // Both limits are exclusive: with `below` at 301 for the foam, 10 and 300 pass while 9 and
        // 301 are rejected.
        parts.*part = plain(v);
    } else {
        return rejected(entry);
    }
    // Reached only by an accepted entry, so a rejection changes neither the record nor the
    // remembered value. A part taken out is remembered as "0", and an empty entry then repeats
    // that.
    last = parts.*part;
    m.SlbSubBase = qrt95::SlbSubBase_Text(parts);
    return accepted();
}

// The damp-proof sheet: laid (1) or not (0); an empty entry repeats the last answer.
ListCommitResult sheetCommit(QString& entry, SlbListRec& m, SlbLastValues& last)
{
    if (entry.isEmpty())
        entry = value(last.polyFilm) > 0 ? QStringLiteral("1") : QStringLiteral("0");
    // Any number above 0 counts as laid, so 5 is stored as "1"; this cell rejects nothing.
    const QString laid = value(entry) > 0 ? QStringLiteral("1") : QStringLiteral("0");
    qrt95::SlbSubBase parts = qrt95::SlbSubBase_Parse(m.SlbSubBase);
    parts.Sheet = laid;
    m.SlbSubBase = qrt95::SlbSubBase_Text(parts);
    last.polyFilm = laid;
    return accepted();
}

// The gravel bed: 0, or above 20 and below 1501.
ListCommitResult guriCommit(QString& entry, SlbListRec& m, SlbLastValues& last)
{
    // The record is written before the range test, which then reads the stored text of at most
    // five characters, whether typed or repeated. A failed test must therefore empty the field
    // again.
    m.SlbGuri = plain(value(entry)).left(5);
    if (entry.isEmpty() && !last.guri.isEmpty())
        m.SlbGuri = last.guri;
    const double v = value(m.SlbGuri);
    if (v != 0 && !(v > 20 && v < 1501)) {
        m.SlbGuri.clear();
        ListCommitResult r = rejected(entry);
        r.captions.push_back({QStringLiteral("LblSLBGuri"), SlbLayer_Captions(SlbLayer_Texts(m.SlbSubBase, m.SlbGuri)).gravel});
        return r;
    }
    last.guri = m.SlbGuri;
    return accepted();
}

// The model checks the entry against the offered text and returns the mark's name with the new
// value in it. On refusal the name and the state stay as they were; on success the value also
// becomes the next offer.
ListCommitResult strpCommit(QString& entry, SlbListRec& m, SlbEntryState& st, bool kei)
{
    const QString offered = kei ? st.voidKeiMae : st.voidKanMae;
    const qrt95::SlbStrpEntry e = kei ? qrt95::SlbVoidStrpKei_Enter(m.SlbName, entry, offered)
                                      : qrt95::SlbVoidStrpKan_Enter(m.SlbName, entry, offered);
    if (!e.accepted)
        return rejected(entry);
    (kei ? st.voidKei : st.voidKan) = e.value;
    (kei ? st.voidKeiMae : st.voidKanMae) = e.value;
    m.SlbName = e.name;
    return accepted();
}

// What the model's bar entry leaves the sheet to do.
ListCommitResult barResult(const SlbBarEntryResult& b, SlbEntryState& st)
{
    // An empty text means the model has nothing new to offer, so the earlier offer stays.
    if (!b.keiShow.isEmpty())
        st.keiShow = b.keiShow;
    if (!b.kanShow.isEmpty())
        st.kanShow = b.kanShow;
    ListCommitResult r;
    // The pipe-void message is set apart from the outcome, so it can accompany an accepted entry
    // as well as a refused one.
    if (b.type && b.type->pipeVoidError) {
        r.errorTitle = qrt95::kSlbPipeVoidTitle;
        r.errorText = qrt95::kSlbPipeVoidMessage;
        r.errorIcon = vbui::vbExclamation;
    }
    switch (b.outcome) {
    case Outcome::Refused:
    case Outcome::Unchanged: r.kind = ListCommitKind::NoCell; return r;
    case Outcome::Committed:
    case Outcome::Ended: r.kind = ListCommitKind::Accepted; return r;
    case Outcome::Continuous: break;
    }
    // Continuous entry with no next cell has reached its end and closes like an ordinary commit.
    if (!b.next) {
        r.kind = ListCommitKind::Accepted;
        return r;
    }
    // The position is kept for the next call with kSlbContinuousId, which learns from it which
    // cell the entry belongs to.
    st.cont = {b.next->cell, b.next->kei};
    r.kind = ListCommitKind::Reopen;
    r.reopenLabel = SlbBarCell_Label(*b.next);
    st.continueLabel = r.reopenLabel;
    return r;
}

// An empty entry of a bar cell: the offered text, else the last value of its kind.
void barDefault(QString& entry, bool kei, const SlbLastValues& last, const SlbEntryState& st)
{
    if (!entry.isEmpty())
        return;
    const QString& show = kei ? st.keiShow : st.kanShow;
    const QString& before = kei ? last.kei : last.kan;
    // Only values above 0 are offered: with "0" shown and "13" as the last diameter, an empty
    // entry becomes "13". If neither is above 0, the entry stays empty and goes to the model like
    // that.
    if (value(show) > 0)
        entry = show;
    else if (value(before) > 0)
        entry = before;
}

// The bar cell of an id: 径 or 間 and its number.
std::optional<qrt95::SlbBarCellRef> barCellOf(int id)
{
    // Id 15 gives diameter cell 5 and id 42 spacing cell 12; ids between the two blocks, such as
    // 25, belong to no bar cell.
    if (id >= kSlbKei01Cell && id < kSlbKei01Cell + kSlbBarCells)
        return qrt95::SlbBarCellRef{true, id - kSlbKei01Cell + 1};
    if (id >= kSlbKan01Cell && id < kSlbKan01Cell + kSlbBarCells)
        return qrt95::SlbBarCellRef{false, id - kSlbKan01Cell + 1};
    return std::nullopt;
}

// The last diameter or spacing: an entry above 0 that its cell took.
void remember(const SlbBarEntryResult& b, const QString& entry, bool kei, SlbLastValues& last)
{
    if (b.outcome != Outcome::Refused && b.outcome != Outcome::Unchanged && value(entry) > 0)
        (kei ? last.kei : last.kan) = entry;
}

} // namespace

QString SlbBarCell_Label(qrt95::SlbBarCellRef c) { return c.kei ? SlbKei_Label(c.cell) : SlbKan_Label(c.cell); }

ListCommitResult SlbCell_Commit(int id, QString& entry, SlbListRec& m, SlbLastValues& last, SlbEntryState& st)
{
    // Cleared on every commit, so a label left by an earlier continuous entry cannot outlive it;
    // barResult sets it again if the entry goes on.
    st.continueLabel.clear();
    switch (id) {
    case kSlbAtuCell: return atuCommit(entry, m, last);
    case kSlbStyloCell: return layerCommit(entry, m, &qrt95::SlbSubBase::Foam, last.stylo, 301);
    case kSlbPolyFilmCell: return sheetCommit(entry, m, last);
    case kSlbSunaCell: return layerCommit(entry, m, &qrt95::SlbSubBase::Sand, last.suna, 200);
    case kSlbStConCell: return layerCommit(entry, m, &qrt95::SlbSubBase::Lean, last.stCon, 5000);
    case kSlbGuriCell: return guriCommit(entry, m, last);
    case kSlbVoidKeiCell:
    case kSlbVoidKanCell: return strpCommit(entry, m, st, id == kSlbVoidKeiCell);
    default: break;
    }
    if (const std::optional<qrt95::SlbBarCellRef> cell = barCellOf(id)) {
        const double v = value(entry);
        // A spacing of 1 to 49, or any value above 1500, is ignored before the model sees it. A 0
        // passes, since it stands for no bars. The test reads the typed text, before an empty
        // entry gets its default.
        if ((!cell->kei && v > 0 && v < 50) || v > 1500)
            return ignored();
        // Must run before the model call and remember, as both work with the filled-in entry.
        barDefault(entry, cell->kei, last, st);
        const SlbBarEntryResult b = qrt95::SlbBarCell_Enter(m, *cell, entry);
        remember(b, entry, cell->kei, last);
        return barResult(b, st);
    }
    if (id == kSlbContinuousId) {
        barDefault(entry, st.cont.kei, last, st);
        // Copied first because barResult moves st.cont on to the next cell, while remember needs
        // the kind of the cell just entered.
        const bool kei = st.cont.kei;
        const SlbBarEntryResult b = qrt95::SlbBarCell_Continue(m, st.cont, entry);
        remember(b, entry, kei, last);
        return barResult(b, st);
    }
    // Ids without a handler end here, kSlbVoidTypeId among them, with the record unchanged.
    return ignored();
}

} // namespace lists
