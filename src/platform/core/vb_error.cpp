/*
 * Turns a VB error number into an exception with its Japanese message. The constructor takes the
 * caller's text, or looks the message up by number when that text is empty, and then builds the
 * one string that what() hands out.
 */
#include "platform/core/vb_error.h"

namespace vb {

QString Error::standardText(int number)
{
    switch (number) {
    case 5: return QStringLiteral("プロシージャの呼び出し、または引数が不正です。");
    case 6: return QStringLiteral("オーバーフローしました。");
    case 7: return QStringLiteral("メモリが不足しています。");
    case 9: return QStringLiteral("インデックスが有効範囲にありません。");
    case 11: return QStringLiteral("0 で除算しました。");
    case 13: return QStringLiteral("型が一致しません。");
    case 51: return QStringLiteral("内部エラーです。");
    case 52: return QStringLiteral("ファイル名または番号が不正です。");
    case 53: return QStringLiteral("ファイルが見つかりません。");
    case 57: return QStringLiteral("デバイス I/O エラーです。");
    case 58: return QStringLiteral("既に同名のファイルが存在しています。");
    case 62: return QStringLiteral("ファイルにこれ以上データがありません。");
    case 68: return QStringLiteral("デバイスが準備されていません。");
    case 70: return QStringLiteral("書き込みできません。");
    case 75: return QStringLiteral("パス名が無効です。");
    case 76: return QStringLiteral("パスが見つかりません。");
    default: return QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。");
    }
}

Error::Error(int number_, const QString& text_)
    : number(number_), text(text_.isEmpty() ? standardText(number_) : text_)
{
    // Built here so that what() only returns a pointer, which stays valid as long as this Error
    // does. The text is put in last, so a "%1" inside it is left alone.
    what_ = QStringLiteral("VB error %1: %2").arg(number).arg(text).toUtf8();
}

const char* Error::what() const noexcept
{
    return what_.constData();
}

}  // namespace vb
