#include "lists/column/clm_list_labels.h"

namespace lists {

namespace {

const QString kMarker = QStringLiteral("普");

} // namespace

const std::vector<ClmCellDef>& ClmCells_All()
{
    using S = ClmSection;
    using L = ClmLastValues;
    static const std::vector<ClmCellDef> cells = {
        {"LblCvSKhon", &item::SKhon, &S::SKhon, &L::SKhon, " 主筋本数を入力して下さい", "本数"},
        {"LblCvSKkei", &item::SKkei, &S::SKkei, &L::SKkei, " 主筋径を入力して下さい（19,22 など )", "主筋径"},
        {"LblCvKYhon", &item::KYhon, &S::KYhon, &L::KYhon,
         " 柱脚筋があれば本数を入力して下さい(無ければ０[Ret])", "本数"},
        {"LblCvKYkei", &item::KYkei, &S::KYkei, &L::KYkei, " 柱脚筋径を入力して下さい（19,22 など )", "柱脚径"},
        {"LblCvCThon", &item::CThon, &S::CThon, &L::CThon,
         " 柱頭筋があれば本数を入力して下さい(無ければ０[Ret])", "本数"},
        {"LblCvCTkei", &item::CTkei, &S::CTkei, &L::CTkei, " 柱頭筋径を入力して下さい（19,22 など )", "柱頭径"},
        {"LblCvHKhon", &item::HKhon, &S::HKhon, &L::HKhon,
         " 副筋があれば本数を入力して下さい(無ければ０[Ret])", "本数"},
        {"LblCvHKkei", &item::HKkei, &S::HKkei, &L::HKkei, " 柱副筋径を入力して下さい（19,22 など )", "副筋径"},
        {"LblCvHPkei", &item::HPkei, &S::HPkei, &L::HPkei, " 柱フープ筋の径を入力して下さい（10,13 など )", "径"},
        {"LblCvHPkan", &item::HPkan, &S::HPkan, &L::HPkan, " 柱フープ筋の間隔を入力して下さい（50以上） ",
         "HOOP間隔"},
        {"LblCvTopHPkei", &item::TopHPkei, &S::TopHPkei, &L::TopHPkei,
         " 柱頭と梁仕口部フープ筋の径を入力して下さい（10,13 など )", "径"},
        {"LblCvTopHPkan", &item::TopHPkan, &S::TopHPkan, &L::TopHPkan,
         " 柱と梁との仕口フープ筋の間隔を入力して下さい（50以上） ", "HOOP間隔"},
        {"LblCvBotHPkei", &item::BotHPkei, &S::BotHPkei, &L::BotHPkei,
         " 柱脚と地中梁仕口部フープ筋の径を入力して下さい（10,13 など )", "径"},
        {"LblCvBotHPkan", &item::BotHPkan, &S::BotHPkan, &L::BotHPkan,
         " 柱と梁との仕口フープ筋の間隔を入力して下さい（50以上） ", "HOOP間隔"},
        {"LblCvDHPkei", &item::DHPkei, &S::DHPkei, &L::DHPkei, " ダイヤフープ筋の径を入力して下さい（10,13 など )",
         "径"},
        {"LblCvDHPkan", &item::DHPkan, &S::DHPkan, &L::DHPkan, " ダイヤフープ筋の間隔を入力して下さい（101以上） ",
         "D･HOOP間隔"},
    };
    return cells;
}

const ClmCellDef* ClmCell_ByLabel(const QString& label)
{
    for (const ClmCellDef& d : ClmCells_All())
        if (label == QLatin1String(d.label))
            return &d;
    return nullptr;
}

const ClmCellDef* ClmCell_ByItem(const QString& itemName)
{
    for (const ClmCellDef& d : ClmCells_All())
        if (itemName == *d.itemName)
            return &d;
    return nullptr;
}

const std::vector<WcCellDef>& WcCells_All()
{
    using L = ClmLastValues;
    static const std::vector<WcCellDef> cells = {
        {"LblWcSKhon", &item::WcSKhon, &L::WcSKhon, "このｺｰﾅｰ主筋本数を入力(混合配筋の場合→ 2＋2[Ret])", "本数",
         true},
        {"LblWcSKkei", &item::WcSKkei, &L::WcSKkei, "このｺｰﾅｰの柱主筋径を入力(混合配筋→例 16＋13[Ret])", "径",
         true},
        {"LblWcHKhon", &item::WcHKhon, &L::WcHKhon,
         " 副筋(残り縦筋)本数を入力(ピッチ→ｷｰBordで＠を叩き数値を入力)", "柱副筋本数", false},
        {"LblWcHKkei", &item::WcHKkei, &L::WcHKkei,
         " この壁柱の副筋(残り壁縦筋)径を入力(10とか13など。10＋13もOK)", "副筋径", false},
        {"LblWcHPkei", &item::WcHPkei, &L::WcHPkei, "この壁柱フープ筋(横筋)の径を入力(10とか13など、10＋13もOK)",
         "HOOP径", false},
        {"LblWcHPkan", &item::WcHPkan, &L::WcHPkan, "ﾌｰﾌﾟ筋の間隔を入力して下さい（50以上)", "HOOP間隔", false},
    };
    return cells;
}

const WcCellDef* WcCell_ByLabel(const QString& label)
{
    for (const WcCellDef& d : WcCells_All())
        if (label == QLatin1String(d.label))
            return &d;
    return nullptr;
}

const WcCellDef* WcCell_ByItem(const QString& itemName)
{
    for (const WcCellDef& d : WcCells_All())
        if (itemName == *d.itemName)
            return &d;
    return nullptr;
}

QString& WcCell_Field(const WcCellDef& def, ClmListMark& m, int j)
{
    const QString& name = *def.itemName;
    if (name == item::WcSKhon)
        return m.sk(j).WcSKhon;
    if (name == item::WcSKkei)
        return m.sk(j).WcSKkei;
    if (name == item::WcHKhon)
        return m.hp(j).WcHKhon;
    if (name == item::WcHKkei)
        return m.hp(j).WcHKkei;
    if (name == item::WcHPkei)
        return m.hp(j).WcHPkei;
    return m.hp(j).WcHPkan;
}

bool WcCell_Opens(const WcCellDef& def, const QString& itemName, const QString& cmdIfmText, bool calculatorShown)
{
    const QString& name = *def.itemName;
    if (def.group) {
        if (itemName == item::HoopShapeMode || cmdIfmText == prompt::ShapeChoice)
            return false;
        return !(name == item::WcSKkei && calculatorShown);
    }
    if (cmdIfmText != prompt::Idle)
        return false;
    return name == item::WcHKhon || !calculatorShown;
}

QString MainHoop_Code(MainHoopChoice choice)
{
    switch (choice) {
    case MainHoopChoice::Normal: return QStringLiteral("通常");
    case MainHoopChoice::VerticalHorizontal: return QStringLiteral("縦横指定");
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
    sec.HPtyp = MainHoop_Code(choice);
    last.HPtyp = sec.HPtyp;
    switch (choice) {
    case MainHoopChoice::Spiral:
        for (QString* pitch : {&sec.TopHPkan, &sec.BotHPkan})
            if (pitch->contains(kMarker))
                pitch->chop(1);
        [[fallthrough]];
    case MainHoopChoice::Normal:
        sec.VhoopHon = sec.HhoopHon = QStringLiteral("2");
        out.reopenHoopDiameter = itemName == item::HPkei;
        return out;
    case MainHoopChoice::VerticalHorizontal:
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
        out.countEntry = true;
        out.count = {item::VDia, QStringLiteral("LblVdiaHon"), QStringLiteral("縦方向のダイヤ筋本数"),
                     QStringLiteral(" 縦方向のダイヤ筋本数を入力して下さい "), last.VdiaHon};
        break;
    }
    return out;
}

bool Joint_Choose(bool plainBars, const QString& shownPrompt, ClmSection& sec)
{
    QString* pitch = nullptr;
    if (shownPrompt == prompt::HeadJoint)
        pitch = &sec.TopHPkan;
    else if (shownPrompt == prompt::FootJoint)
        pitch = &sec.BotHPkan;
    if (!pitch)
        return false;
    if (plainBars) {
        if (pitch->contains(kMarker))
            return false;
        pitch->append(kMarker);
        return true;
    }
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
