#pragma once
// A job open in the openings window on a fixed 1024 × 768 screen: three storeys (1, 2, 3 and the
// roof level "R"), grid lines at x = 10000 and 16000 and y = 10000 and 17000, a 600 × 600 column at
// each crossing and 200 thick walls between them on floor 1: "W18" along y = 10000, an unnamed one
// along y = 17000, "W20" along x = 10000 and x = 16000.
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <map>

#include "plan/door/door_commands.h"
#include "plan/door/frm_door.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "support/test_support.h"
#include "support/plan_window_test.h"
#include "support/window_job_fixture.h"

namespace doorwin {

inline const QString kJobFolder = QStringLiteral("\\data\\d8e_001_建具窓\\");
inline QString jobFile(const QString& name) { return QStringLiteral("D:") + kJobFolder + name; }

using winfix::straightWall;

inline std::vector<qrt95::WallRec> floorOneWalls()
{
    return {straightWall("W18", 10300, 10000, 15700, 10000), straightWall("", 10300, 17000, 15700, 17000),
            straightWall("W20", 10000, 10300, 10000, 16700), straightWall("W20", 16000, 10300, 16000, 16700)};
}

// The key of the on-screen keyboard that types the character (digits and lower-case letters).
inline int keyIndex(QChar ch)
{
    if (ch >= QLatin1Char('1') && ch <= QLatin1Char('9'))
        return ch.digitValue();
    if (ch == QLatin1Char('0'))
        return 10;
    const QString rows = QStringLiteral("qwertyuiopasdfghjklzxcvbnm");
    return 11 + int(rows.indexOf(ch.toLower()));
}

class DoorWindowTest : public winfix::PlanWindowTest<plan::frmDoor> {
protected:
    void SetUp() override
    {
        setUpWindowJob(kJobFolder, QStringLiteral("建具窓"), 6, {7, 15, 17});
        writeFrame(1, floorOneWalls());
    }

    // Columns at the four crossings and the walls on the floor.
    static void writeFrame(int floor, const std::vector<qrt95::WallRec>& walls)
    {
        winfix::writeCrossingColumns(floor);
        ASSERT_TRUE(qrt95::WallFile_Write(floor, walls, qrt95::MayRewrite::Yes));
    }

    void key(int index) { testsupport::click(&w->KeyCom(index), QPoint(3, 3)); }
    // Characters on the keyboard panel's keys, then its Enter.
    void keys(const QString& text)
    {
        for (QChar ch : text)
            key(keyIndex(ch));
        key(39);
    }
    // An opening placed by clicks: the wall, the symbol place; then symbol and number typed on
    // the panel's keys (empty: Enter takes what the panel offers).
    void place(double wx, double wy, double kx, double ky, const QString& kigo, const QString& bango)
    {
        if (w->Command_Name() != plan::kCmdDoorHaiti)
            w->DoorHaiti->click();
        click(wx, wy);
        move(kx, ky);
        click(kx, ky);
        ASSERT_TRUE(w->KeyPicture->isVisible());
        if (!kigo.isEmpty())
            w->KeyDspText->setText(QString());
        keys(kigo);
        ASSERT_EQ(prompt(), QStringLiteral(" ？の建具番号を入力して下さい。"));
        if (!bango.isEmpty())
            w->KeyDspText->setText(QString());
        keys(bango);
    }
    const std::vector<qrt95::DoorRec>& doors() const { return w->Floor.Doors; }
    std::vector<qrt95::DoorRec> file(int floor) const { return qrt95::DoorFile_Read(floor); }
    // The opening as placed by clicks: its points within a pixel of those expected (a click lands
    // on a pixel), its texts as expected.
    void expectDoor(const qrt95::DoorRec& got, const qrt95::DoorRec& want) const
    {
        const double px = std::fabs(w->Picture1->ScaleWidth()) / w->Picture1->pixelSize().width();
        EXPECT_NEAR(got.WallX, want.WallX, px);
        EXPECT_NEAR(got.WallY, want.WallY, px);
        EXPECT_NEAR(got.KigoX, want.KigoX, px);
        EXPECT_NEAR(got.KigoY, want.KigoY, px);
        EXPECT_EQ(got.Kigo, want.Kigo);
        EXPECT_EQ(got.Bango, want.Bango);
        EXPECT_EQ(got.WallName, want.WallName);
    }

};

} // namespace doorwin
