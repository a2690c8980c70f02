/*
 * Builds a plain figure of a beam mark: one rectangle for each position of its section type, with
 * an inset stirrup outline and texts for name, size, bars and stirrups. BemListFigure_Sections
 * lays the centres in a row around x = 0, and BemListFigure draws around those centres with y
 * growing upward. BemListFigure_Hit tests a press against such a list, so picking agrees with the
 * drawing as long as the list comes from the same mark. Nothing is kept between calls.
 */
#include "lists/beam/bem_list_draw.h"

#include "shared/model/beamlist/bem_sections.h"
#include "shared/model/formula/number_text.h"

#include <algorithm>
#include <cmath>

namespace lists {

namespace {

using qrt95::BemPos;

double value(const QString& t) { return qrt95::LeadNum(t); }

QString barText(const QString& count, const QString& dia)
{
    return (count.isEmpty() ? QStringLiteral("本数") : count) + QStringLiteral("-D") +
           (dia.isEmpty() ? QStringLiteral("??") : dia);
}

} // namespace

std::vector<BemFigSection> BemListFigure_Sections(const qrt95::BeamMarkRecord& m)
{
    // A section type that matches none of the four leaves this empty. The result is then an empty
    // vector, which BemListFigure answers with the 断面未指定 text.
    std::vector<std::pair<BemPos, const char16_t*>> positions;
    const QString& t = m.DanmenType;
    if (t == qrt95::kBemZendan)
        positions = {{BemPos::M, u"全断"}};
    else if (t == qrt95::kBemRyotanChuo)
        positions = {{BemPos::L, u"両端"}, {BemPos::M, u"中央"}};
    else if (t == qrt95::kBemShitanChuoShutan)
        positions = {{BemPos::L, u"始端"}, {BemPos::M, u"中央"}, {BemPos::R, u"終端"}};
    else if (t == qrt95::kBemMotoSaki)
        positions = {{BemPos::L, u"元端"}, {BemPos::R, u"先端"}};
    const double pitch = 2600;
    std::vector<BemFigSection> sections;
    // Centres the row on 0: three positions start at -3900 + 1300 = -2600 and go on to 0 and 2600,
    // two stand at -1300 and 1300.
    double x = -pitch * double(positions.size()) / 2 + pitch / 2;
    for (const auto& [pos, name] : positions) {
        sections.push_back({pos, QString::fromUtf16(name), QPointF(x, 0)});
        x += pitch;
    }
    return sections;
}

const BemFigSection* BemListFigure_Hit(const std::vector<BemFigSection>& sections, const QPointF& p)
{
    // The radius of 500 is well under half the pitch of 2600, so the circles of one figure don't
    // overlap. The pointer returned points into the caller's vector and lasts only as long as that
    // does.
    for (const BemFigSection& s : sections)
        if (std::hypot(p.x() - s.centre.x(), p.y() - s.centre.y()) < 500)
            return &s;
    return nullptr;
}

ListFigure BemListFigure(const qrt95::BeamMarkRecord& m)
{
    ListFigure f;
    const std::vector<BemFigSection> sections = BemListFigure_Sections(m);
    if (sections.empty()) {
        f.texts.push_back({QStringLiteral("断面未指定"), 0, 0, 1, ListFigText::Middle});
        return f;
    }
    for (const BemFigSection& sec : sections) {
        const BemPos pos = sec.pos;
        const double x = sec.centre.x();
        // The position's own width counts when above 0, else the plan width. The clamp keeps a
        // missing width drawable at 100, and at most 1500 keeps neighbours apart at the pitch of
        // 2600.
        const double w = std::clamp(value(m.*qrt95::kBemWidths.at(pos)) > 0 ? value(m.*qrt95::kBemWidths.at(pos))
                                                                            : value(m.PlanWidth),
                                    100.0, 1500.0);
        const double hv = value(m.*qrt95::kBemHeights.at(pos)) > 0 ? value(m.*qrt95::kBemHeights.at(pos))
                                                                  : value(m.Mheigt);
        // With neither the position's nor the middle's height above 0 the section is drawn 1000
        // high.
        const double h = std::clamp(hv > 0 ? hv : 1000.0, 100.0, 2000.0);
        const double l = x - w / 2, r = x + w / 2, top = h / 2, bottom = -h / 2;
        f.lines.push_back({l, top, r, top});
        f.lines.push_back({r, top, r, bottom});
        f.lines.push_back({r, bottom, l, bottom});
        f.lines.push_back({l, bottom, l, top});
        // The clamps above give at least 100 each way, so an inset of 50 a side can shrink the
        // stirrup to a line but never turn it inside out.
        const double in = 50;
        f.lines.push_back({l + in, top - in, r - in, top - in, ListPen::Stirrup});
        f.lines.push_back({r - in, top - in, r - in, bottom + in, ListPen::Stirrup});
        f.lines.push_back({r - in, bottom + in, l + in, bottom + in, ListPen::Stirrup});
        f.lines.push_back({l + in, bottom + in, l + in, top - in, ListPen::Stirrup});
        f.texts.push_back({sec.name, x, top + 250, 1, ListFigText::Stand});
        f.texts.push_back({barText(m.*qrt95::kBemTopCount.at(pos), m.*qrt95::kBemTopDia.at(pos)), x, top + 20, 1,
                           ListFigText::Stand});
        f.texts.push_back({barText(m.*qrt95::kBemBottomCount.at(pos), m.*qrt95::kBemBottomDia.at(pos)), x,
                           bottom - 20, 1, ListFigText::Hang});
        const QString strp = QStringLiteral("D") + m.*qrt95::kBemStrpDia.at(pos) + QStringLiteral("-@") +
                             m.*qrt95::kBemStrpSpacing.at(pos);
        f.texts.push_back({strp, x, bottom - 20, 1, ListFigText::Hang, 1});
        f.texts.push_back({qrt95::PlainText(w) + QStringLiteral("×") + qrt95::PlainText(h), x, 0, 1,
                           ListFigText::Middle});
    }
    return f;
}

} // namespace lists
