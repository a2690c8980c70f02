#pragma once
// How the list window tests work a list window alike: the entry box typed and committed, the
// calculator's keys clicked, a sheet's label or an index card pressed, the progress read back.
// Header only: for test binaries that link the list windows.
#include <cmath>

#include <QPointF>
#include <QString>

#include <gtest/gtest.h>

#include "lists/common/card_list_form.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picturebox.h"
#include "shared/model/jobfiles/job_title.h"
#include "support/test_support.h"
#include "support/window_job_fixture.h"

namespace listkeys {

// The page-print button at the lower left corner of the index page (page units `unit` to the mm).
inline void expectPrintLowerLeft(const lists::SectionListForm& w, double unit)
{
    const vbui::CommandButton& b = *w.ComPrint;
    EXPECT_TRUE(b.Visible());
    const double px = 1.5 * std::fabs(w.Picture1->ScaleWidth()) / w.Picture1->width();   // placed to the pixel
    EXPECT_NEAR(b.Left(), -32 * unit + 10, px);
    EXPECT_NEAR(b.Top() - b.Height(), -14 * unit + 10, px);   // lower edge just above the view's
    const QRect r = b.geometry();
    EXPECT_LT(r.center().x(), w.Picture1->width() / 4);
    EXPECT_GT(r.center().y(), w.Picture1->height() * 3 / 4);
    EXPECT_LE(r.bottom(), w.Picture1->height());
}

// The window registered and shown as the program shows it; null when it did not open.
template <class W>
W* open()
{
    W::registerWindow();
    vbui::Forms::show(W::kName);
    return dynamic_cast<W*>(vbui::Forms::find(W::kName));
}

// Typed into the window's entry box and committed with Enter.
template <class W>
void type(W& w, const QString& text)
{
    testsupport::typeText(w.CalcDspCombo, text);
    testsupport::pressKey(w.CalcDspCombo, 13);
}

// Clicked on the calculator's keys, then its commit key.
template <class W>
void keys(W& w, const QString& text)
{
    for (QChar ch : text)
        testsupport::click(&w.CalcCom(winfix::calcKeyIndex(ch)), QPoint(3, 3));
    testsupport::click(&w.CalcCom(16), QPoint(3, 3));
}

// A press on a label, which must be there and shown.
inline void clickLabel(vbui::Label* l)
{
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->Visible()) << l->Name().toStdString();
    testsupport::click(l, QPoint(2, 2));
}

// A label of the open sheet by name: a cell, another sheet label, or a shown picker label.
inline vbui::Label* label(const lists::CardListForm& w, const QString& name)
{
    for (vbui::Label* l : w.Cells)
        if (l->Name() == name)
            return l;
    if (vbui::Label* l = w.SheetLabel(name))
        return l;
    for (vbui::Label* l : w.PickerLabels)
        if (l->Name() == name && l->Visible())
            return l;
    return nullptr;
}

// A press on the index page at a card's centre.
inline void clickCard(vbui::PictureBox& page, QPointF centre) { testsupport::clickAt(page, centre.x(), centre.y()); }

// The progress the title file at path holds (0 when it cannot be read).
inline int16_t progressOnDisk(const QString& path)
{
    QString name, date;
    int16_t progress = -1;
    float scale = 0;
    qrt95::Tytle_Read(path, name, date, progress, scale);
    return progress;
}

} // namespace listkeys
