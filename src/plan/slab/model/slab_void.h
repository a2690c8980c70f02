#pragma once
// The checks after a hollow slab's void layout and what the layout leaves in the name.
#include <QString>

namespace plan::slab {

inline const QString kVoidCheckTitle = QStringLiteral("数値ﾁｪｯｸ");
inline const QString kVoidTooNarrow = QStringLiteral("ボイドスラブが狭すぎると思われます");

// The name after the layout: "*" and the direction (unless the name holds "*" already), then the
// layout text.
QString SlabName_WithLayout(const QString& name, const QString& angleText, const QString& layout);

// The direction as the name carries it: the single value's shortest text ("90", "22.5").
QString VoidAngle_Text(float degrees);

// The cushion check: the average thickness the voids take (volume × count / area, in metres),
// and the warning when it is above 0.35. No warning for a region without area.
struct CushionCheck {
    float thickness = 0;
    bool warn = false;
    QString text;   // the warning
};
// `name` is the slab name with its direction, `layout` the layout text ("ヵ所" and the count),
// `area` the void region in square metres.
CushionCheck SlabCushion_Check(const QString& name, const QString& layout, float area);

// True when the layout placed nothing: no pipe length after "L1L" and no count after "ヵ所".
bool SlabVoid_TooNarrow(const QString& layout);

} // namespace plan::slab
