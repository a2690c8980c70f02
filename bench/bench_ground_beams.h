#pragma once
// Ground beams of the foundation benchmarks: a straight beam 450 wide along an axis of the plan,
// and a mark with its bars entered (support codes, bar rows, stirrups, web and tie bars).
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"

#include <QString>

namespace benchjob {

// From (x1, y1) to (x2, y2), along x or along y.
inline qrt95::BeamRec groundBeam(const QString& name, float x1, float y1, float x2, float y2)
{
    const bool horizontal = y1 == y2;
    const float dx = horizontal ? 0 : 225, dy = horizontal ? 225 : 0;
    return {0, 450, name, {x1, y1, 0, x2, y2}, {x1 - dx, y1 + dy, 0, x2 - dx, y2 + dy},
            {x1 + dx, y1 - dy, 0, x2 + dx, y2 - dy}, {}, {}};
}

inline qrt95::BeamMarkRecord groundBeamMark(const QString& name)
{
    qrt95::BeamMarkRecord r;
    r.MarkName = name;
    r.Mheigt = QStringLiteral("1500");
    r.GLCL = QStringLiteral("150");
    r.StCon = QStringLiteral("50");
    r.Guri = QStringLiteral("100");
    r.UpLhon = QStringLiteral("6"), r.UpMhon = QStringLiteral("4"), r.UpRhon = QStringLiteral("6");
    r.DnLhon = QStringLiteral("4"), r.DnMhon = QStringLiteral("6"), r.DnRhon = QStringLiteral("4");
    r.UpLkei = r.UpMkei = r.UpRkei = r.DnLkei = r.DnMkei = r.DnRkei = QStringLiteral("25");
    r.LstrpType = r.MstrpType = r.RstrpType = QStringLiteral("2普通ｽﾀﾗｯﾌﾟ");
    r.LstrpKei = r.MstrpKei = r.RstrpKei = QStringLiteral("13");
    r.LstrpKan = r.MstrpKan = r.RstrpKan = QStringLiteral("200");
    r.BodyHon = QStringLiteral("4"), r.BodyKei = QStringLiteral("13");
    r.HBtomeKei = QStringLiteral("10"), r.HBtomeKan = QStringLiteral("1000");
    return r;
}

} // namespace benchjob
