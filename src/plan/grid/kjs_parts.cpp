#include "plan/grid/kjs_parts.h"

#include "plan/grid/frm_kjs.h"

namespace plan {

KjsParts::KjsParts(frmKJS& w) : names(w), points(w), arcs(w), view(w), edit(w), select(w), dims(w), jw(w) {}

std::array<KjsPart*, 8> KjsParts::all()
{
    return {&names, &points, &arcs, &view, &edit, &select, &dims, &jw};
}

void KjsParts::registerCommands()
{
    for (KjsPart* p : all())
        p->registerCommands();
}

void KjsParts::clear()
{
    for (KjsPart* p : all())
        p->clear();
}

void KjsParts::afterView()
{
    for (KjsPart* p : all())
        p->afterView();
}

// ---------------------------------------------------------------- the window's hooks

void frmKJS::registerFurtherCommands()
{
    parts_ = std::make_unique<KjsParts>(*this);
    parts_->registerCommands();
}

void frmKJS::WcMaeSyori() { parts_->view.WcMaeSyori(); }
void frmKJS::WcAtoSyori() { parts_->view.WcAtoSyori(); }

void frmKJS::WariCom_Click(int index)
{
    KjsPart::guard(*this, [&] { parts_->view.WariCom_Click(index); });
}

void frmKJS::ComMakeWindow_Click() { parts_->view.ComMakeWindow_Click(); }
void frmKJS::ComKillWindow_Click() { parts_->view.ComKillWindow_Click(); }

void frmKJS::PicWindow_MouseDown(int index, int button, int, double x, double y)
{
    KjsPart::guard(*this, [&] { parts_->view.PicWindow_MouseDown(index, button, float(x), float(y)); });
}

void frmKJS::PicWindow_MouseMove(int index, int, int, double x, double y)
{
    KjsPart::guard(*this, [&] { parts_->view.PicWindow_MouseMove(index, float(x), float(y)); });
}

void frmKJS::KeyCom_Click(int index)
{
    KjsPart::guard(*this, [&] { parts_->names.KeyCom_Click(index); });
}

void frmKJS::KeyDspText_KeyPress(int& keyAscii)
{
    KjsPart::guard(*this, [&] { parts_->names.KeyDspText_KeyPress(keyAscii); });
}

void frmKJS::Return_Menu()
{
    parts_->jw.drop();
    qrt95::PlanCommandForm::Return_Menu();
}

} // namespace plan
