/*
 * Decides whether a beam mark is completely entered by running field tests picked by its name,
 * section type and the bar-entry switch, and keeps the results per floor. BemMark_IsComplete first
 * settles the special cases, then lets sectionTest copy the implied values and test them, and adds
 * the tests common to the kind of beam. Verdict gathers the outcomes, and one failed test is
 * enough to make the flag 0. BemDoneFlags stores these flags by floor and mark for the list
 * window.
 */
#include "shared/model/beamlist/bem_complete.h"

#include "shared/model/beamlist/bem_sections.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/list_damaged_values.h"

namespace qrt95 {

namespace {

using R = BeamMarkRecord;

// The verdict of one mark, cleared by each failing test.
class Verdict {
public:
    explicit Verdict(const BeamMarkRecord& m) : m_(m) {}
    // Asks only for some text, so "0" passes here but fails nonZero, which in turn lets a negative
    // number through that positive refuses.
    void set(std::initializer_list<BemText> fields)
    {
        for (BemText f : fields)
            ok_ = ok_ && !(m_.*f).isEmpty();
    }
    void nonZero(std::initializer_list<BemText> fields)
    {
        for (BemText f : fields)
            ok_ = ok_ && BemField_Number(m_, f) != 0;
    }
    void positive(std::initializer_list<BemText> fields)
    {
        for (BemText f : fields)
            ok_ = ok_ && BemField_Number(m_, f) > 0;
    }
    // bar-diameter fields: each gives a bar as the calculations read it (its field's reading in
    // the list's table: "4*5000", "13+19" where the field takes one diameter are no bar)
    void barsGiven(std::initializer_list<BemText> fields)
    {
        for (BemText f : fields)
            ok_ = ok_ && givesBar(m_, f);
    }
    // Static, so that BemMark_IsComplete can also ask about one diameter without touching the
    // verdict.
    static bool givesBar(const BeamMarkRecord& m, BemText f)
    {
        return !ListField_BarDias(BemList_ValueFields(), m, m.*f).none();
    }
    void groupsSet(std::initializer_list<BemPos> positions)
    {
        for (const BemPosField& g : kBemBarGroups)
            for (BemPos p : positions)
                ok_ = ok_ && !(m_.*g.at(p)).isEmpty();
    }
    void fail() { ok_ = false; }
    int16_t flag() const { return ok_ ? 1 : 0; }

private:
    const BeamMarkRecord& m_;
    bool ok_ = true;
};

// Copies of the seven bar groups between positions.
void copyGroups(BeamMarkRecord& m, BemPos to, BemPos from)
{
    for (const BemPosField& g : kBemBarGroups)
        m.*g.at(to) = m.*g.at(from);
}

// The copies a section type implies before its test.
void normalise(BeamMarkRecord& m)
{
    if (m.DanmenType == kBemZendan) {
        // The middle is the only position entered for this type, so whatever the ends held in the
        // bar groups is overwritten.
        for (const BemPosField& g : kBemBarGroups) {
            m.*g.L = m.*g.M;
            m.*g.R = m.*g.M;
        }
        m.Rwide = m.Mwide;
        m.Rheigt = m.Mheigt;
    } else if (m.DanmenType == kBemRyotanChuo) {
        // The right end mirrors the left, which is why sectionTest asks only for the left and
        // middle groups of this type.
        copyGroups(m, BemPos::R, BemPos::L);
        m.Rwide = m.Lwide;
        m.Rheigt = m.Lheigt;
        m.Rhanti = m.Lhanti;
    } else if (m.DanmenType == kBemMotoSaki) {
        // Here the two ends are entered and the middle takes the right end's values.
        copyGroups(m, BemPos::M, BemPos::R);
        m.Mwide = m.Rwide;
        m.Mheigt = m.Rheigt;
        m.Rhanti.clear();
    }
}

// Whether the mark's type gets a section test: a cantilever only "全断" and "元端先端", any
// other mark "全断", "両端中央" and "始端中央終端".
bool typeTested(const BeamMarkRecord& m)
{
    const QString& t = m.DanmenType;
    if (t == kBemZendan)
        return true;
    if (BemName_IsCantilever(m.MarkName))
        return t == kBemMotoSaki;
    return t == kBemRyotanChuo || t == kBemShitanChuoShutan;
}

// The section test of the type, with bars or without.
void sectionTest(BeamMarkRecord& m, bool bars, bool foundation, Verdict& v)
{
    // A type outside the test leaves both the verdict and the record as they are; a cantilever
    // with "両端中央" is such a case.
    if (!typeTested(m))
        return;
    // Has to precede the tests, as it may overwrite or clear fields of the record.
    normalise(m);
    const QString& t = m.DanmenType;
    if (t == kBemZendan) {
        // A middle height of "0" fails with bars and for a foundation beam, but passes for other
        // beams without bars, where some text is enough.
        if (bars) {
            v.groupsSet({BemPos::M});
            v.nonZero({&R::Mheigt});
        } else if (foundation) {
            v.nonZero({&R::Mheigt});
        } else {
            v.set({&R::Mheigt});
        }
        return;
    }
    if (t == kBemRyotanChuo) {
        v.set({&R::Lhanti});
        if (bars)
            v.groupsSet({BemPos::L, BemPos::M});
        v.nonZero({&R::Lwide, &R::Lheigt, &R::Mheigt});
    } else if (t == kBemShitanChuoShutan) {
        v.set({&R::Lhanti, &R::Rhanti});
        if (bars)
            v.groupsSet({BemPos::L, BemPos::M, BemPos::R});
        v.nonZero({&R::Lwide, &R::Mwide, &R::Rwide, &R::Lheigt, &R::Mheigt, &R::Rheigt});
    } else {   // 元端先端
        v.set({&R::Lhanti});
        if (bars)
            v.groupsSet({BemPos::L, BemPos::R});
        v.nonZero({&R::Lwide, &R::Lheigt, &R::Rheigt});
    }
}

} // namespace

int16_t BemMark_IsComplete(BeamMarkRecord& m, const QString& tekkinInpSw)
{
    const bool vMark = BemName_IsVMark(m.MarkName);
    // Comes before the V mark rule, so a V mark with no section type is incomplete too and does
    // not get "全断".
    if (m.DanmenType.isEmpty())
        return 0;
    Verdict v(m);
    if (vMark) {
        m.DanmenType = kBemZendan;
        if (tekkinInpSw != QStringLiteral("1"))
            return 1;
        v.positive({&R::UpMhon, &R::UpMkei, &R::DnMhon, &R::DnMkei, &R::MstrpKan});
        v.barsGiven({&R::MstrpKei});
        return v.flag();
    }
    const bool foundation = BemName_IsFoundation(m.MarkName);
    // A foundation beam gets step 0 and thereby skips the slab-joint branch below; its joint
    // fields are tested later, with the bars.
    const float step = foundation ? 0.0f : BemName_LevelStep(m.MarkName);
    if (step < 0) {
        // With a joint count other than "0" the four joint fields alone decide and the section is
        // not tested. An empty count comes this way too and fails. With "0" the other three fields
        // are zeroed and the usual tests go on.
        if (m.RkSkHon != QStringLiteral("0")) {
            v.set({&R::RkSkHon, &R::RkSkKei, &R::RkStrpKei, &R::RkStrpKan});
            return v.flag();
        }
        m.RkSkKei = m.RkStrpKei = m.RkStrpKan = QStringLiteral("0");
    }
    if (tekkinInpSw == QStringLiteral("1")) {
        sectionTest(m, true, foundation, v);
        if (foundation) {
            // Joint bars are optional on a foundation beam: diameters and spacing matter only once
            // the count is above 0.
            if (qrt95::ListField_Count(m.RkSkHon) > 0) {
                v.barsGiven({&R::RkSkKei, &R::RkStrpKei});
                v.nonZero({&R::RkStrpKan});
                if (m.RkStrpAnkL.isEmpty())
                    m.RkStrpAnkL = QStringLiteral("L2");
            }
            v.set({&R::GLCL, &R::StCon, &R::Guri});
        }
        // "0" is a valid answer for no bars but an empty field is not. A count above 0 also needs
        // a diameter that gives a bar.
        v.set({&R::BodyHon, &R::BodyKei});
        if (qrt95::ListField_Count(m.BodyHon) > 0 && !Verdict::givesBar(m, &R::BodyKei))
            v.fail();
        v.set({&R::HBtomeKei, &R::HBtomeKan});
        if (Verdict::givesBar(m, &R::HBtomeKei) && qrt95::ListField_Number(m.HBtomeKan) == 0)
            v.fail();
        return v.flag();
    }
    if (tekkinInpSw == QStringLiteral("0")) {
        sectionTest(m, false, foundation, v);
        if (foundation)
            v.set({&R::GLCL, &R::StCon, &R::Guri});
        return v.flag();
    }
    return 1;
}

void BemDoneFlags::testFloor(int floor, std::vector<BeamMarkRecord>& marks, const QString& tekkinInpSw)
{
    // Out of range, the marks are neither tested nor changed.
    if (floor < 1 || floor > kBemListMaxFloors)
        return;
    std::vector<int16_t>& f = flags_[size_t(floor)];
    f.clear();
    for (BeamMarkRecord& m : marks)
        f.push_back(BemMark_IsComplete(m, tekkinInpSw));
}

int16_t BemDoneFlags::testMark(int floor, int mark, BeamMarkRecord& m, const QString& tekkinInpSw)
{
    // Tested before the range check, so the record takes its copies and the caller gets the flag
    // even when it cannot be kept.
    const int16_t flag = BemMark_IsComplete(m, tekkinInpSw);
    if (floor < 1 || floor > kBemListMaxFloors || mark < 1)
        return flag;
    std::vector<int16_t>& f = flags_[size_t(floor)];
    // Testing mark 3 of an untested floor gives marks 1 and 2 the flag 0, so listComplete stays
    // false until they are tested and pass.
    if (f.size() < size_t(mark))
        f.resize(size_t(mark), 0);
    f[size_t(mark - 1)] = flag;
    return flag;
}

int16_t BemDoneFlags::flag(int floor, int mark) const
{
    if (floor < 1 || floor > kBemListMaxFloors || mark < 1)
        return 0;
    const std::vector<int16_t>& f = flags_[size_t(floor)];
    return size_t(mark) <= f.size() ? f[size_t(mark - 1)] : 0;
}

bool BemDoneFlags::listComplete() const
{
    for (const std::vector<int16_t>& f : flags_)
        for (int16_t v : f)
            if (v == 0)
                return false;
    return true;
}

} // namespace qrt95
