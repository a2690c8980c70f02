/*
 * Works out where the sections of a mark stand on its detail sheet, how large each is, and which
 * one a press picks. Both functions depend only on their arguments, so a hit is right only for a
 * list made with the card centre and width in use on the sheet.
 */
#include "lists/beam/bem_list_sections.h"

#include "shared/model/beamlist/bem_sections.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace lists {

std::vector<BemSheetSection> BemSheet_Sections(const qrt95::BeamMarkRecord& m, double cardX, double cardY,
                                               double cardW)
{
    using P = qrt95::BemPos;
    const QString& t = m.DanmenType;
    const double plan = qrt95::ListField_Number(m.PlanWidth), mid = qrt95::ListField_Number(m.Mheigt);
    auto at = [&](P pos, double dx) {
        const QString& wide = pos == P::L ? m.Lwide : pos == P::R ? m.Rwide : m.Mwide;
        const QString& high = pos == P::L ? m.Lheigt : pos == P::R ? m.Rheigt : m.Mheigt;
        // 全断 ignores the middle's own width even when one is stored.
        double w = t == qrt95::kBemZendan ? plan : qrt95::ListField_Number(wide);
        double h = qrt95::ListField_Number(high);
        if (w == 0)
            w = plan;
        if (h == 0 && pos == P::L)
            h = mid;
        if (h == 0)
            h = 1000;
        // Only the height is capped: 2400 comes back as 2000, while the width passes unchanged.
        return BemSheetSection{pos, QPointF(cardX + dx, cardY), w, std::min(h, 2000.0)};
    };
    if (t == qrt95::kBemZendan)
        return {at(P::M, 0)};
    if (t == qrt95::kBemRyotanChuo)
        return {at(P::L, -cardW / 4), at(P::M, cardW / 4)};
    if (t == qrt95::kBemShitanChuoShutan)
        return {at(P::L, -cardW / 3), at(P::M, 0), at(P::R, cardW / 3)};
    if (t == qrt95::kBemMotoSaki)
        return {at(P::L, -cardW / 4), at(P::R, cardW / 4)};
    return {};
}

const BemSheetSection* BemSheet_SectionHit(const std::vector<BemSheetSection>& sections, const QPointF& press)
{
    // Where two circles overlap, the earlier position wins, even if the press is nearer to the
    // later one.
    for (const BemSheetSection& s : sections)
        if (std::hypot(press.x() - s.centre.x(), press.y() - s.centre.y()) < 500)
            return &s;
    return nullptr;
}

} // namespace lists
