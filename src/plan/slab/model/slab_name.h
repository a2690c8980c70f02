#pragma once
// Slab names while they are typed and when they are committed: the interpreter of every keystroke
// (kind letters completed into prefixes, the kind label), the change of the name box as one step
// that settles, the guiding prompts and the rules of the Enter key.
#include <QString>
#include <QStringList>
#include <optional>

namespace plan::slab {

inline const QString kSlabKindRestLabel = QStringLiteral("(床版種類)");
inline const QString kSlabNamePrompt =
    QStringLiteral("名称(普S 土間DS 構土間SD ﾃﾞｯｷDPL 中空VS 中空ﾏｯﾄFVS) 頭数字可");

struct SlabNameResult {
    bool refused = false;
    QString text;    // the text to write back (the typed one, or completed)
    QString label;   // the kind label to show; empty: the label stays as it is
};

// Every kind label the name box can show, kSlabKindRestLabel first.
QStringList SlabKind_Labels();

// One interpretation of the text typed so far (capitals; a text of 8 or more characters is
// always accepted unchanged). A text it returns is accepted unchanged when interpreted again.
SlabNameResult SlabName_Interpret(const QString& text);

// The name box after an edit: `typed` is the box text after the user's edit, `before` the box
// text before it. Small letters become capitals, then the text is interpreted; a refused edit
// gives back `before` whole. The result, edited again with nothing changed, stays as it is.
struct SlabNameChange {
    QString text;
    QString label;   // empty: kept
    bool refused = false;
};
SlabNameChange SlabName_Change(const QString& before, const QString& typed);

// The prompt for the text t; nullopt when the prompt stays as it is.
std::optional<QString> SlabName_Prompt(const QString& t);

// The kind prefix a previous name is cut back to when its number is typed anew ("S12" → "S",
// "VS1-150@500" → "VS"); PS, RS, CS and names with leading digits stay whole.
QString SlabName_ReusePrefix(const QString& previous);

// The rules of the Enter key, in order: 0 and an empty message when the name passes, else the
// number of the first rule that fails and its message.
struct SlabNameCheck {
    int rule = 0;
    QString message;
    bool ok() const { return rule == 0; }
};
inline const QString kSlabNameErrorTitle = QStringLiteral("床版名称エラー");
SlabNameCheck SlabName_Check(const QString& name);

// The value of up to ten characters after the first `sign` in t (0 when t holds no `sign`).
double SlabName_ValueAfter(const QString& t, QChar sign);

} // namespace plan::slab
