#pragma once
// Wall attributes (壁属性入力) without the window: the keyboard panel's keys as this command
// takes them, the stored text composed from the entry and the wall's thickness, and the
// top-level rule that every wall must carry a height.
#include "shared/model/jobfiles/wall_file.h"

#include <QString>
#include <vector>

namespace plan {

inline constexpr int kAttrKeyW = 12;
inline constexpr int kAttrKeyH = 26;
inline constexpr int kAttrKeyCaps = 37;
inline constexpr int kAttrKeyBack = 38;
inline constexpr int kAttrKeyEnter = 39;
inline constexpr int kAttrMaxEntry = 5;

inline const QString kAttrMsgH = QStringLiteral("腰壁の高さ入力ではＨは不要、数値を入力して下さい。");
inline const QString kAttrTitleH = QStringLiteral("腰壁高さ入力エラー");
inline const QString kAttrMsgW = QStringLiteral("特殊配筋記号からＷは省きます。Ｗ・Ｈ以外のアルファベットを入力して下さい。");
inline const QString kAttrTitleW = QStringLiteral("特殊配筋記号入力エラー");

struct WallAttrEntry {
    QString KeyText;      // the entry being typed
    QString KeyMaeText;   // the last entry accepted, offered again
};

enum class WallAttrKeyResult { Taken, Ignored, RefuseH, RefuseW, Commit };

// One panel key with the character the panel gives for it (empty for CAPS, BS, Enter): H and W
// are refused (the entry is emptied, the window shows the message), BS drops the proposal and
// the last character, Enter commits, once the entry holds a character only digits are taken.
WallAttrKeyResult WallAttr_Key(WallAttrEntry& e, int key, const QString& ch);

struct WallAttrCommit {
    enum Kind {
        Store,     // text is the wall's new attribute ("" removes it)
        Discard,   // the entry is longer than five characters: emptied, the panel stays
        Nothing    // nothing is stored (several zeros, or an entry that could not be read back)
    } kind = Nothing;
    QString text;
};

// The text stored for the entry on a wall of the thickness (an empty entry repeats KeyMaeText):
// t & "H" & entry, t & "H0", letter & t & "H" & digits, letter & t. A stored text moves the entry
// into KeyMaeText.
WallAttrCommit WallAttr_Commit(WallAttrEntry& e, int16_t thickness);

// The first wall (1-based) without a height above 0, as the top level requires; 0 when all have one.
int WallsTop_FirstWithoutHeight(const std::vector<qrt95::WallRec>& walls);

} // namespace plan
