#pragma once
// What the settings window draws on its section, recorded for checks.
#include "platform/ui/recording_surface.h"
#include "start/syoki_section.h"
#include "start/syoki_set_frm.h"

namespace syoki_test {

// What the window draws for its current floors, on a recording surface of the canvas's size.
inline vbui::RecordingSurface drawnSection(syoki::SyokiSetFrm* f)
{
    vbui::RecordingSurface rec(f->Picture1->size());
    syoki::drawSection(rec, f->sectionGeometry(), f->SectionFontSize());
    return rec;
}

// Texts of a recording that end with a suffix.
inline int textsEndingWith(const vbui::RecordingSurface& rec, const QString& suffix)
{
    int n = 0;
    for (const QString& t : rec.texts())
        if (t.endsWith(suffix))
            ++n;
    return n;
}

} // namespace syoki_test
