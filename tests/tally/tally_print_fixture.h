#pragma once
// Shared pieces of the tally print tests: the print scale of an A4 landscape page (twips), as
// the print setup leaves it, the lookup of a printed text, and PDF text read back.
#include "platform/ui/recording_surface.h"
#include "shared/ui/forms/form_state.h"

#include "support/print_cells.h"

#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace tallyprint {

using testsupport::figuresOutsideTheirCells;

inline void useA4LandscapeScale()
{
    qrt95::FormServicesState& st = qrt95::formState();
    st.PrtScaleSaved = true;
    st.PrtScaleWidth = 16838;
    st.PrtScaleHeight = 11906;
    st.PrtPageShort = 11906;
    st.PrtTwipsX = 2.4f;
}

// The first text primitive `s` among `prims`, or null; a miss lists every text there.
template <class Prims>
const vbui::Primitive* findText(const Prims& prims, const QString& s)
{
    for (const vbui::Primitive& p : prims)
        if (p.kind == vbui::Primitive::Text && p.text == s)
            return &p;
    QString texts;
    for (const vbui::Primitive& p : prims)
        if (p.kind == vbui::Primitive::Text)
            texts += p.text + "|";
    ADD_FAILURE() << s.toStdString() << " not in " << texts.toStdString();
    return nullptr;
}

// The same by value; a miss gives an empty text at the origin.
template <class Prims>
vbui::Primitive textOf(const Prims& prims, const QString& s)
{
    if (const vbui::Primitive* p = findText(prims, s))
        return *p;
    vbui::Primitive none{};
    none.v = {0, 0};
    return none;
}

inline bool havePdfToText()
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit;
}

inline QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace tallyprint
