/*
 * Defines the entry cells of the column list and what choosing a hoop type, diamond type or joint
 * type does to a section. The two tables tie each label to its item name, field and prompt, and
 * the other functions look cells up there or judge them by field and group. The choice functions
 * change the section at once where they can; where a bar count is needed, they return a
 * ChoiceOutcome describing the entry to open.
 */
#include "lists/column/clm_list_labels.h"

namespace lists {

namespace {

// Stands at the end of a joint hoop pitch to mark plain bars, as in "100普". It is one character,
// which is why chop(1) takes off exactly the marker.
const QString kMarker = QStringLiteral("普");

} // namespace

const ListCellTable& ClmCells_All()
{
    // Built on the first call and kept for the whole run, so references and pointers to its rows
    // stay valid. Group 0 marks cells that belong to the section and not to a numbered corner or
    // segment.
    static const ListCellTable cells = {
        {"LblCvSKhon", "主筋本数", clmf::SKhon, 0, " 主筋本数を入力して下さい"},
        {"LblCvSKkei", "主筋径", clmf::SKkei, 0, " 主筋径を入力して下さい（19,22 など )"},
        {"LblCvKYhon", "柱脚筋本数", clmf::KYhon, 0, " 柱脚筋があれば本数を入力して下さい(無ければ０[Ret])"},
        {"LblCvKYkei", "柱脚筋径", clmf::KYkei, 0, " 柱脚筋径を入力して下さい（19,22 など )"},
        {"LblCvCThon", "柱頭筋本数", clmf::CThon, 0, " 柱頭筋があれば本数を入力して下さい(無ければ０[Ret])"},
        {"LblCvCTkei", "柱頭筋径", clmf::CTkei, 0, " 柱頭筋径を入力して下さい（19,22 など )"},
        {"LblCvHKhon", "副筋本数", clmf::HKhon, 0, " 副筋があれば本数を入力して下さい(無ければ０[Ret])"},
        {"LblCvHKkei", "副筋径", clmf::HKkei, 0, " 柱副筋径を入力して下さい（19,22 など )"},
        {"LblCvHPkei", "柱フープ筋径", clmf::HPkei, 0, " 柱フープ筋の径を入力して下さい（10,13 など )"},
        {"LblCvHPkan", "柱フープ筋間隔", clmf::HPkan, 0, " 柱フープ筋の間隔を入力して下さい（50以上） "},
        {"LblCvTopHPkei", "柱頭仕口HOOP径", clmf::TopHPkei, 0, " 柱頭と梁仕口部フープ筋の径を入力して下さい（10,13 など )"},
        {"LblCvTopHPkan", "柱頭仕口HOOP間隔", clmf::TopHPkan, 0, " 柱と梁との仕口フープ筋の間隔を入力して下さい（50以上） "},
        {"LblCvBotHPkei", "柱脚仕口HOOP径", clmf::BotHPkei, 0,
         " 柱脚と地中梁仕口部フープ筋の径を入力して下さい（10,13 など )"},
        {"LblCvBotHPkan", "柱脚仕口HOOP間隔", clmf::BotHPkan, 0, " 柱と梁との仕口フープ筋の間隔を入力して下さい（50以上） "},
        {"LblCvDHPkei", "ダイヤフープ筋径", clmf::DHPkei, 0, " ダイヤフープ筋の径を入力して下さい（10,13 など )"},
        {"LblCvDHPkan", "ダイヤフープ筋間隔", clmf::DHPkan, 0, " ダイヤフープ筋の間隔を入力して下さい（101以上） "},
    };
    return cells;
}

const ListCellTable& WcCells_All()
{
    // The group says what the index j counts in WcCell_Field: corner groups for the first two
    // rows, hoop segments for the rest.
    static const ListCellTable cells = {
        {"LblWcSKhon", "壁柱主筋本数", clmf::WcSKhon, kClmCornerGroup,
         "このｺｰﾅｰ主筋本数を入力(混合配筋の場合→ 2＋2[Ret])"},
        {"LblWcSKkei", "壁柱主筋径", clmf::WcSKkei, kClmCornerGroup,
         "このｺｰﾅｰの柱主筋径を入力(混合配筋→例 16＋13[Ret])"},
        {"LblWcHKhon", "壁柱副筋本数", clmf::WcHKhon, kClmHoopSegment,
         " 副筋(残り縦筋)本数を入力(ピッチ→ｷｰBordで＠を叩き数値を入力)"},
        {"LblWcHKkei", "壁柱副筋径", clmf::WcHKkei, kClmHoopSegment,
         " この壁柱の副筋(残り壁縦筋)径を入力(10とか13など。10＋13もOK)"},
        {"LblWcHPkei", "壁柱ﾌｰﾌﾟ筋径", clmf::WcHPkei, kClmHoopSegment,
         "この壁柱フープ筋(横筋)の径を入力(10とか13など、10＋13もOK)"},
        {"LblWcHPkan", "壁柱ﾌｰﾌﾟ筋間隔", clmf::WcHPkan, kClmHoopSegment, "ﾌｰﾌﾟ筋の間隔を入力して下さい（50以上)"},
    };
    return cells;
}

// The reference points into the mark, so it must not be kept across a resize of the mark's groups
// or segments. The definition has to come from WcCells_All, since an unlisted field ends up at the
// hoop pitch, and j has to be in range for its group.
QString& WcCell_Field(const ListCellDef& def, ClmListMark& m, int j)
{
    switch (def.field) {
    case clmf::WcSKhon: return m.sk(j).WcSKhon;
    case clmf::WcSKkei: return m.sk(j).WcSKkei;
    case clmf::WcHKhon: return m.hp(j).WcHKhon;
    case clmf::WcHKkei: return m.hp(j).WcHKkei;
    case clmf::WcHPkei: return m.hp(j).WcHPkei;
    default: return m.hp(j).WcHPkan;
    }
}

// An item name that is not in the ordinary table, such as one of a wall cell, gives an empty
// label.
QString ordinaryCellLabel(const QString& itemName)
{
    const ListCellDef* d = ListCell_ByItem(ClmCells_All(), itemName);
    return d ? QString::fromLatin1(d->label) : QString();
}

bool WcCell_Opens(const ListCellDef& def, const QString& itemName, const QString& cmdIfmText, bool calculatorShown)
{
    // Corner cells open under other prompts too, except while hoop shapes are being set; with the
    // calculator shown the bar count still opens but the diameter does not.
    if (def.group == kClmCornerGroup) {
        if (itemName == item::HoopShapeMode || cmdIfmText == prompt::ShapeChoice)
            return false;
        return !(def.field == clmf::WcSKkei && calculatorShown);
    }
    if (cmdIfmText != prompt::Idle)
        return false;
    // Segment cells need the idle prompt. The count opens even with the calculator shown; the
    // other three wait until it is gone.
    return def.field == clmf::WcHKhon || !calculatorShown;
}

QString MainHoop_Code(MainHoopChoice choice)
{
    switch (choice) {
    case MainHoopChoice::Normal: return QStringLiteral("通常");
    case MainHoopChoice::VerticalHorizontal: return QStringLiteral("縦横指定");
    // Joint_PickerOpens looks for "ウルボン" inside this text, so the word has to stay in it.
    case MainHoopChoice::UrBon: return QStringLiteral("ウルボン縦横指定");
    case MainHoopChoice::Spiral: return QStringLiteral("ｽﾊﾟｲﾗﾙ");
    case MainHoopChoice::NakagoSpiral: return QStringLiteral("中子入ｽﾊﾟｲﾗﾙ");
    }
    return {};
}

ChoiceOutcome MainHoop_Choose(MainHoopChoice choice, const QString& itemName, ClmSection& sec,
                              ClmLastValues& last)
{
    ChoiceOutcome out;
    // The type is set and remembered before counts are entered, so it stands even if the count
    // entry that follows is not finished.
    sec.HPtyp = MainHoop_Code(choice);
    last.HPtyp = sec.HPtyp;
    switch (choice) {
    case MainHoopChoice::Spiral:
        // A spiral takes no plain-bar marker, so "100普" becomes "100" in both joint pitches. It
        // then shares the fixed count of 2 each way with the normal hoop.
        for (QString* pitch : {&sec.TopHPkan, &sec.BotHPkan})
            if (pitch->contains(kMarker))
                pitch->chop(1);
        [[fallthrough]];
    case MainHoopChoice::Normal:
        sec.VhoopHon = sec.HhoopHon = QStringLiteral("2");
        out.reopenHoopDiameter = itemName == item::HPkei;
        return out;
    case MainHoopChoice::VerticalHorizontal:
        // The three types with counts begin with the vertical one, on the same label and with the
        // last value offered; the item name tells the entries apart.
        out.count = {item::VHoop, QStringLiteral("LblVhoopHon"), QStringLiteral("縦方向のフープ筋本数"),
                     QStringLiteral(" 縦方向のフープ筋本数を入力して下さい "), last.VhoopHon};
        break;
    case MainHoopChoice::UrBon:
        out.count = {item::VUrBon, QStringLiteral("LblVhoopHon"), QStringLiteral("縦方向のウルボン筋本数"),
                     QStringLiteral(" 縦方向のウルボン筋本数を入力して下さい "), last.VhoopHon};
        break;
    case MainHoopChoice::NakagoSpiral:
        out.count = {item::VNakago, QStringLiteral("LblVhoopHon"), QStringLiteral("縦方向の中子本数"),
                     QStringLiteral(" 縦方向の中子本数を入力して下さい "), last.VhoopHon};
        break;
    }
    out.countEntry = true;
    return out;
}

ChoiceOutcome Diamond_Choose(DiamondChoice choice, ClmSection& sec, ClmLastValues& last)
{
    ChoiceOutcome out;
    switch (choice) {
    case DiamondChoice::None:
        // None is recorded as "0", which differs from an empty text, meaning not entered; the
        // counts are emptied.
        sec.DHPtyp = sec.DHPkei = sec.DHPkan = QStringLiteral("0");
        sec.VdiaHon.clear();
        sec.HdiaHon.clear();
        break;
    case DiamondChoice::Plus:
    case DiamondChoice::Cross:
        sec.DHPtyp = choice == DiamondChoice::Plus ? QStringLiteral("+") : QStringLiteral("*");
        sec.VdiaHon.clear();
        sec.HdiaHon.clear();
        out.openDiamondDiameter = sec.DHPkei.isEmpty();
        break;
    case DiamondChoice::Counts:
        // The section is left as it is here; only the entry for the vertical count is described.
        out.countEntry = true;
        out.count = {item::VDia, QStringLiteral("LblVdiaHon"), QStringLiteral("縦方向のダイヤ筋本数"),
                     QStringLiteral(" 縦方向のダイヤ筋本数を入力して下さい "), last.VdiaHon};
        break;
    }
    return out;
}

bool Joint_Choose(bool plainBars, const QString& shownPrompt, ClmSection& sec)
{
    // The prompt on display decides which joint is meant; under any other prompt nothing changes
    // and the result is false.
    QString* pitch = nullptr;
    if (shownPrompt == prompt::HeadJoint)
        pitch = &sec.TopHPkan;
    else if (shownPrompt == prompt::FootJoint)
        pitch = &sec.BotHPkan;
    if (!pitch)
        return false;
    if (plainBars) {
        // True means that the pitch was changed. Choosing plain bars for "100" gives "100普", and
        // choosing them again returns false, so the marker is not doubled.
        if (pitch->contains(kMarker))
            return false;
        pitch->append(kMarker);
        return true;
    }
    // Without the marker at the end there is nothing to take off, and a digit of the pitch would
    // be lost.
    if (!pitch->endsWith(kMarker))
        return false;
    pitch->chop(1);
    return true;
}

bool Joint_PickerOpens(const ClmSection& sec)
{
    return sec.HPtyp.contains(QStringLiteral("ウルボン"));
}

} // namespace lists
