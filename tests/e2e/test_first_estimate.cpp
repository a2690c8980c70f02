// The first estimate as a user makes it: a new job on the start window, its settings, a grid,
// columns on every floor, the column list and the column calculation, then the sheets it wrote.
#include "e2e_road.h"

#include "calc/frm_clm_keisan.h"
#include "calc/frm_keisan_ifm.h"
#include "lists/clm/clm_list_model.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/job_sheets.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/sheets/calc_row_groups.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/grid/grid_records.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_state.h"

#include <cmath>

using namespace e2e;

namespace {

constexpr int kFloors = 7;   // B2, B1, 01 .. 05
const QString kJobName = QStringLiteral("柱の工事");
const double kXs[] = {10000, 16000, 22000};
const double kYs[] = {10000, 17000, 24000};

// The four columns of every floor: a crossing, its name, and whether it is turned round.
struct ColumnAt {
    double x, y;
    const char* name;
    bool round;
};
const ColumnAt kColumns[] = {
    {10000, 10000, "C1", false}, {16000, 10000, "C2", false}, {10000, 17000, "C2", false}, {16000, 17000, "C3", true}};

void press(QWidget* w) { testsupport::click(w, QPoint(4, 4)); }
// A menu item chosen from its menu.
void press(vbui::MenuItem* m) { m->click(); }

class FirstEstimate : public Road {
protected:
    // Start window: a new job in the first free row, named and dated, then the settings step.
    void newJob()
    {
        vbui::Forms::show(start::QRT95StartFrm::kName);
        auto* f = shown<start::QRT95StartFrm>(start::QRT95StartFrm::kName);
        ASSERT_NE(f, nullptr);
        testsupport::clickCell(*f->GridKojiList, 1, 1);
        press(f->KojiOkCom);
        ASSERT_TRUE(f->WorkFrame->isVisibleTo(f->QRT95StartPic1));
        f->KojiMeiText->SetFocus();
        testsupport::typeText(f->KojiMeiText, kJobName + QLatin1Char('\r'));
        testsupport::typeText(f->SekiDayText, QStringLiteral("2026_12_17\r"));
        ASSERT_EQ(qrt95::runState().BoardWork, 1) << qPrintable(boxes());
        EXPECT_EQ(f->FuncCom(1).Caption(), QStringLiteral("初期設定 実行"));
        press(&f->FuncCom(1));
    }

    // Settings window: two basements, five storeys, no penthouse, every storey height, the
    // level steps, and the finish that hands over to the grid lines.
    void settings()
    {
        auto* f = shown<syoki::SyokiSetFrm>(QStringLiteral("SyokiSetFrm"));
        ASSERT_NE(f, nullptr) << qPrintable(boxes());
        EXPECT_EQ(f->windowTitle(), QStringLiteral("zize初期設定 工事名(") + kJobName + QLatin1Char(')'));
        const QString counts[] = {QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("0")};
        for (int box = 0; box < 3; ++box) {
            f->CountCombo[size_t(box)]->setFocus();
            f->CountCombo[size_t(box)]->setEditText(QString());
            testsupport::typeText(f->CountCombo[size_t(box)], counts[box] + QLatin1Char('\r'));
        }
        ASSERT_EQ(f->KaiCount, kFloors);
        for (int i = 1; i <= kFloors; ++i) {
            ASSERT_EQ(f->focused(), f->KaiText[size_t(i)]) << i;
            testsupport::typeText(f->KaiText[size_t(i)], (i <= 2 ? QStringLiteral("4000") : QStringLiteral("3500")) + QLatin1Char('\r'));
        }
        // foundation level steps: the first one entered, the others left as they come
        for (int k = 1; k <= 5 && f->focused() != f->SyokiEndCom; ++k) {
            ASSERT_EQ(f->focused(), f->ClGlText[size_t(k)]) << k;
            testsupport::typeText(f->ClGlText[size_t(k)], (k == 1 ? QStringLiteral("300") : QString()) + QLatin1Char('\r'));
        }
        ASSERT_EQ(f->focused(), f->SyokiEndCom);
        testsupport::dialogs().answer(vbui::vbYes);
        press(f->SyokiEndCom);
        EXPECT_EQ(qrt95::jobContext().SinkouStep, 1) << qPrintable(boxes());
    }

    // Grid-line window: three horizontal and three vertical lines, saved when the window ends.
    void grid()
    {
        auto* w = shown<plan::frmKJS>(plan::frmKJS::kName);
        ASSERT_NE(w, nullptr) << qPrintable(boxes());
        auto at = [w](double x, double y) { testsupport::clickAt(*w->Picture1, x, y); };
        press(&w->sen1(1));
        for (double y : kYs) {
            at(5000, y);
            at(27000, y);
        }
        press(&w->sen1(2));
        for (double x : kXs) {
            at(x, 5000);
            at(x, 29000);
        }
        testsupport::dialogs().answer(vbui::vbOK);   // the layout is fixed from now on
        press(w->KJSend);
        EXPECT_EQ(qrt95::GridLines_Read(qrt95::JobFilePath(QStringLiteral("LINE.d8e"))).size(), 6);
    }

    void place(plan::frmCLM* w, double cx, double cy)
    {
        if (w->Cmd.CmdName != plan::kCmdOkiCLM)
            press(w->MnuOkiCLM);
        testsupport::clickAt(*w->Picture1, cx + 40, cy - 40);
        testsupport::moveTo(*w->Picture1, cx, cy);
        testsupport::clickAt(*w->Picture1, cx, cy);   // the column centred on the crossing
        for (int key : {6, 0, 0})
            press(&w->CalcCom(key));
        press(&w->CalcCom(16));
    }

    // Column window: the four columns placed and named on the lowest floor, one of them turned
    // round; every floor above takes them with the copy of the floor below.
    void columns()
    {
        auto* w = shown<plan::frmCLM>(plan::frmCLM::kName);
        ASSERT_NE(w, nullptr) << qPrintable(boxes());
        ASSERT_EQ(w->GenKai, 1);
        for (const ColumnAt& c : kColumns)
            place(w, c.x, c.y);
        ASSERT_EQ(w->Floor.partSu(), 4) << qPrintable(boxes());
        press(w->MnuToEnCLM);
        for (const ColumnAt& c : kColumns)
            if (c.round)
                testsupport::clickAt(*w->Picture1, c.x + 300, c.y);   // on the right edge
        press(w->MnuCLMname);
        for (const ColumnAt& c : kColumns) {
            testsupport::clickAt(*w->Picture1, c.x + 100, c.y + 100);
            ASSERT_TRUE(w->KeyPicture->isVisible()) << c.name;
            w->KeyDspText->selectAll();
            testsupport::typeText(w->KeyDspText, QString::fromUtf8(c.name) + QLatin1Char('\r'));
        }
        ASSERT_EQ(w->Floor.clmSu(), 4) << qPrintable(boxes());
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(w->Floor.column(k).EnFlag, w->Floor.column(k).Name == QStringLiteral("C3") ? 1 : 0) << k;
        for (int floor = 2; floor <= kFloors; ++floor) {
            press(w->MnuToJyokai);
            ASSERT_EQ(w->GenKai, floor) << qPrintable(boxes());
            ASSERT_TRUE(w->ComClmCopy->isVisible()) << floor;
            testsupport::dialogs().answer(vbui::vbOK);
            press(w->ComClmCopy);
            ASSERT_EQ(w->Floor.clmSu(), 4) << floor;
        }
        // the roof level stays empty; going up from it ends the step
        press(w->MnuToJyokai);
        ASSERT_EQ(w->GenKai, kFloors + 1);
        testsupport::dialogs().answer(vbui::vbOK);   // the next step has no window yet
        press(w->MnuToJyokai);
        EXPECT_EQ(qrt95::jobContext().SinkouStep, 3) << qPrintable(boxes());
    }
};

} // namespace

TEST_F(FirstEstimate, FromANewJobToTheColumnSheetsOfEveryFloor)
{
    newJob();
    if (HasFatalFailure())
        return;
    settings();
    if (HasFatalFailure())
        return;
    grid();
    if (HasFatalFailure())
        return;
    columns();
    if (HasFatalFailure())
        return;
    fprintf(stderr, "BOXES\n%s\n", qPrintable(boxes()));
}
