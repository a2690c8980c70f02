/*
 * Checks and proposes the names of isolated footings, wall strips and mats, and reads the depth
 * entry of a mat. The checks work on the last record of a table, whose size must be set
 * beforehand, and report the first rule broken through an empty or filled message. The functions
 * change no table: the caller stores the name or depth handed back.
 */
#include "plan/foundation/model/kiso_names.h"

#include <QStringList>

#include "platform/core/vb_runtime.h"
#include "shared/model/elements/footing_strip.h"
#include "shared/model/formula/number_reading.h"

namespace plan {

namespace {

// The length is tested first, so a short name answers false. Only half-width digits count: "１" is
// refused.
bool digit19(const QString& s, int i)
{
    return s.size() > i && s.at(i) >= QLatin1Char('1') && s.at(i) <= QLatin1Char('9');
}

bool digit09(const QString& s, int i)
{
    return s.size() > i && s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9');
}

// The head brings the opening bracket "（"; its closing one is added here.
QString usedMessage(const QString& head, const QString& name)
{
    return head + name + QStringLiteral("）は他の基礎に使用されています。別の名称を入力して下さい。");
}

// Sizes are compared as shown text, so differences lost in rounding do not count: areas 2.251 and
// 2.254 both read "2.25", perimeters 6000 and 6004 both "6.00".
QString areaText(const KisoRec& f) { return vb::Format(f.DksArea, QStringLiteral("##0.00")); }
QString perimText(const KisoRec& f) { return vb::Format(f.DksPerim / 1000.0f, QStringLiteral("##0.00")); }

} // namespace

bool FootingName_UsedElsewhere(const std::vector<KisoRec>& Dks, int n, const QString& name)
{
    if (n < 1 || n > int(Dks.size()))
        return false;
    const KisoRec& self = Dks[size_t(n - 1)];
    // Only footings before n are searched; a later one with the same name is not noticed.
    for (int i = 1; i < n; ++i) {
        const KisoRec& o = Dks[size_t(i - 1)];
        if (o.DksName == name && (areaText(o) != areaText(self) || perimText(o) != perimText(self)))
            return true;
    }
    return false;
}

KisoNameCheck FootingName_Check(const std::vector<KisoRec>& Dks, const QString& name)
{
    KisoNameCheck r{name, {}, QStringLiteral("F")};
    // "VF1" needs its digit in third place, while "V1" passes by the rule for "F1". Characters
    // after that digit are not tested.
    const bool vf = name.startsWith(QLatin1String("VF"));
    if (!name.startsWith(QLatin1Char('F')) && !name.startsWith(QLatin1Char('V')))
        r.message = QStringLiteral("独立基礎名称の最初は大文字のＦです。");
    else if (!vf && !digit19(name, 1))
        r.message = QStringLiteral("独立基礎名称の２番目の文字は数字です。");
    else if (vf && !digit19(name, 2))
        r.message = QStringLiteral("ﾏｯﾄｽﾗﾌﾞ内独立基礎名称の3番目の文字は数字です。");
    else if (FootingName_UsedElsewhere(Dks, int(Dks.size()), name))
        r.message = usedMessage(QStringLiteral("基礎名称（"), name);
    return r;
}

QString FootingName_Proposal(const std::vector<KisoRec>& Dks, int n)
{
    if (n >= 2 && n <= int(Dks.size())) {
        const KisoRec& self = Dks[size_t(n - 1)];
        const KisoRec& prev = Dks[size_t(n - 2)];
        // Stricter than the check above: the stored numbers must be equal, not their rounded text.
        // Areas 2.251 and 2.254 get the proposal "F", though the same name typed in would be
        // accepted.
        if (prev.DksArea == self.DksArea && prev.DksPerim == self.DksPerim && !prev.DksName.isEmpty())
            return prev.DksName;
    }
    return QStringLiteral("F");
}

KisoNameCheck WallStripName_Check(const std::vector<WkCftRec>& WkCft, const QString& typed)
{
    QString name = typed;
    // Corrected before the tests, so "F1" is checked and handed back as "f1".
    if (name.startsWith(QLatin1Char('F')))
        name[0] = QLatin1Char('f');
    KisoNameCheck r{name, {}, QStringLiteral("f")};
    if (!name.startsWith(QLatin1Char('f')))
        r.message = QStringLiteral("壁下布基礎名称の最初の文字はｆです。");
    else if (!qrt95::StripFooting_IsWallStrip(name))
        r.message = QStringLiteral("壁下布基礎名称の２番目の文字は数字です。");
    // The empty table must return here, as back() below needs a record.
    if (!r.ok() || WkCft.empty())
        return r;
    const int16_t width = WkCft.back().CftWidth;
    // Stops before the last strip, the one being named. If it is 600 wide and an earlier "f3" is
    // 450, "f3" is refused; at 450 it may be shared.
    for (size_t i = 0; i + 1 < WkCft.size(); ++i) {
        if (WkCft[i].CftName == name && WkCft[i].CftWidth != width) {
            r.message = usedMessage(QStringLiteral("布基礎名称（"), name);
            break;
        }
    }
    return r;
}

QString WallStripName_Proposal(const std::vector<WkCftRec>& WkCft, int n)
{
    if (n >= 2 && n <= int(WkCft.size()) && WkCft[size_t(n - 1)].CftWidth == WkCft[size_t(n - 2)].CftWidth &&
        !WkCft[size_t(n - 2)].CftName.isEmpty())
        return WkCft[size_t(n - 2)].CftName;
    return QStringLiteral("f");
}

KisoNameCheck MatName_Check(const QString& name)
{
    KisoNameCheck r{name, {}, QStringLiteral("FS")};
    // Mixed case such as "Fs1" is refused, and unlike a footing's digit a 0 is allowed.
    const bool fs = name.startsWith(QLatin1String("FS")) || name.startsWith(QLatin1String("fs"));
    if (!fs)
        r.message = QStringLiteral("べた基礎名称はFS(fs)と数字です。");
    else if (!digit09(name, 2))
        r.message = QStringLiteral("FSのあと、数字が続きます。");
    return r;
}

QString MatName_AfterBs(const QString& keyText)
{
    return keyText.size() <= 2 ? keyText : keyText.left(keyText.size() - 1);
}

MatDepthEntry MatDepth_Entry(const QString& entry, const QString& previous)
{
    MatDepthEntry d;
    // An entry without "GL-" is dropped whole, even if it is a number.
    d.text = entry.contains(QLatin1String("GL-")) ? entry : previous;
    const int at = d.text.indexOf(QLatin1String("GL-"));
    // Five characters at most: "GL-123456" is read as 12345, while the text to store keeps all of
    // it.
    d.depth = at >= 0 ? d.text.mid(at + 3, 5) : QString();
    if (at >= 0 && d.depth.isEmpty()) {
        d.keepOpen = true;
        return d;
    }
    double v = 0;
    try {
        v = qrt95::Entry_Number(d.depth);
    } catch (const vb::Error&) {
        // An entry that cannot be read counts as 0, so it raises no question and its text is still
        // handed back.
        v = 0;
    }
    // "GL-4999" passes without a question, "GL-5000" asks.
    d.confirm = v > 4999;
    return d;
}

QString MatDepth_WarningText(const QString& depth, const QString& floorName)
{
    const QString gap = QStringLiteral("　");
    return QStringList{QStringLiteral("数値<") + depth + QStringLiteral(">が大きいのですが"), gap,
                       QStringLiteral("『") + floorName + QStringLiteral("階の[GL]』の意味は"), gap,
                       QStringLiteral("基準階ならＧＬ、地下階ならその階のＦＬです。"), gap,
                       QStringLiteral("このまま続けますか？")}
        .join(QLatin1Char('\r'));
}

} // namespace plan
