/*
 * Gives the column list window numbered access to the texts of a mark, compares marks by what the
 * list file holds, and keeps the completeness flags and the per-floor reset. The value functions
 * return references into the section or last values passed in, so the cell handlers read and store
 * through one field number. Those numbers are the clmf values, and the member tables here must
 * keep the same order.
 */
#include "lists/column/clm_list_model.h"

#include "platform/core/vb_error.h"

namespace lists {

ClmKind ClmMark_Kind(const QString& name)
{
    // An empty name has no first letter to read and counts as Other.
    if (name.isEmpty())
        return ClmKind::Other;
    switch (name.at(0).unicode()) {
    case 'C':
    case 'c':
    case 'P':
    case 'p':
        return ClmKind::Ordinary;
    case 'W':
    case 'w':
        return ClmKind::Wall;
    default:
        return ClmKind::Other;
    }
}

QString& ClmSection_Value(ClmSection& s, int n)
{
    using S = ClmSection;
    // Entry n - 1 belongs to clmf value n: HPkei is 9 and stands at index 8. A member added to one
    // order only would shift every later cell.
    static QString S::* const values[] = {
        &S::SKhon,    &S::SKkei,    &S::KYhon,    &S::KYkei,  &S::CThon,  &S::CTkei,  &S::HKhon,   &S::HKkei,
        &S::HPkei,    &S::HPkan,    &S::TopHPkei, &S::TopHPkan, &S::BotHPkei, &S::BotHPkan, &S::HPtyp, &S::DHPkei,
        &S::DHPkan,   &S::DHPtyp,   &S::VdiaHon,  &S::HdiaHon, &S::VhoopHon, &S::HhoopHon};
    if (n < 1 || n > clmf::LastSection)
        throw vb::Error(vb::ErrSubscript);
    return s.*values[n - 1];
}

QString& ClmLast_Value(ClmLastValues& l, int n)
{
    using L = ClmLastValues;
    static QString L::* const wall[] = {&L::WcSKhon, &L::WcSKkei, &L::WcHKhon, &L::WcHKkei, &L::WcHPkei, &L::WcHPkan};
    // The wall values follow the section's: WcHKhon is 25, so 25 - 22 - 1 gives index 2. Other
    // numbers go to ClmSection_Value, which throws when they are out of range.
    if (n > clmf::LastSection && n <= clmf::WcHPkan)
        return l.*wall[n - clmf::LastSection - 1];
    return ClmSection_Value(l, n);
}

bool ClmMark_SameListValues(const ClmListMark& a, const ClmListMark& b)
{
    if (a.ClmName != b.ClmName || a.EnFlag != b.EnFlag || a.LayOfsX != b.LayOfsX || a.LayOfsY != b.LayOfsY)
        return false;
    if (!(static_cast<const ClmSection&>(a) == static_cast<const ClmSection&>(b)))
        return false;
    // Equal counts are needed before the loop, as sk() throws past the end of the shorter list.
    if (a.WcSKsu() != b.WcSKsu() || a.WcHPsu() != b.WcHPsu())
        return false;
    for (int j = 1; j <= a.WcSKsu(); ++j) {
        const ClmCornerGroup& g = a.sk(j);
        const ClmCornerGroup& h = b.sk(j);
        // Only the stored fields count; the page places of bars and labels may differ.
        if (g.WcSKx != h.WcSKx || g.WcSKy != h.WcSKy || g.WcSKhon != h.WcSKhon || g.WcSKkei != h.WcSKkei)
            return false;
    }
    return a.WcHP == b.WcHP;
}

int16_t ClmCompFlags::get(int floor, int mark) const
{
    // Mark kClmListMaxMarks itself is valid, since each row has one element more for mark 0.
    if (floor < 0 || floor >= kClmListFloors || mark < 0 || mark > kClmListMaxMarks)
        throw vb::Error(vb::ErrSubscript);
    return f_[size_t(floor)][size_t(mark)];
}

void ClmCompFlags::set(int floor, int mark, int16_t flag)
{
    if (floor < 0 || floor >= kClmListFloors || mark < 0 || mark > kClmListMaxMarks)
        throw vb::Error(vb::ErrSubscript);
    f_[size_t(floor)][size_t(mark)] = flag;
}

void ClmCompFlags::clearFloor(int floor)
{
    // A floor out of range is ignored here, where get and set throw.
    if (floor >= 0 && floor < kClmListFloors)
        f_[size_t(floor)].fill(0);
}

void ClmListModel::clearFloor()
{
    marks.marks.clear();
    saved.marks.clear();
    savedKept = {};
    held = {};
    gathered.clear();
    heldTied = false;
    plan.clearFloor();
    st.CurPage = 1;
    st.PageSu = 1;
    // With no current mark, both cell click handlers refuse until one is opened.
    st.CurMark = 0;
    st.CurSub = 0;
    st.MaeIdx = 0;
    st.LayMark = 0;
    st.LayRb.clear();
    st.HpSel = 0;
}

} // namespace lists
