/*
 * Converts between CP932 byte strings and Qt text, and measures text in CP932 bytes, using story's
 * UTF-8 converters. The length and problem checks walk the text one character at a time and
 * convert each character alone, so one character without a CP932 form does not spoil the count of
 * the rest.
 */
#include "editor/dialogs/Cp932Text.h"

#include <algorithm>

#include "story/Cp932.h"

namespace editor {

QString fromCp932(std::string_view cp932) {
    QString shown;
    std::size_t offset = 0;
    while (offset < cp932.size()) {
        // Each pass converts the rest of the input and keeps whatever text the converter returned.
        // On failure it adds U+FFFD and resumes past the failed character; skipping at least one
        // byte keeps the loop moving when that character is empty.
        const story::ConversionResult result = story::cp932ToUtf8(cp932.substr(offset));
        shown += QString::fromStdString(result.text);
        if (result.ok) break;
        shown += QChar(QChar::ReplacementCharacter);
        offset += result.failedOffset + std::max<std::size_t>(result.failedCharacter.size(), 1);
    }
    return shown;
}

std::optional<std::string> toCp932(const QString& text) {
    const story::ConversionResult result = story::utf8ToCp932(text.toStdString());
    if (!result.ok) return std::nullopt;
    return result.text;
}

namespace {

// The characters of the text one by one (a surrogate pair stays together).
template <typename Visit>
void forEachCharacter(const QString& text, Visit visit) {
    for (qsizetype at = 0; at < text.size();) {
        // A high surrogate at the very end has no partner and is taken alone.
        const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        if (!visit(text.mid(at, length))) return;
        at += length;
    }
}

}  // namespace

std::size_t cp932Length(const QString& text) {
    std::size_t bytes = 0;
    forEachCharacter(text, [&bytes](const QString& character) {
        const std::optional<std::string> cp932 = toCp932(character);
        bytes += cp932 ? cp932->size() : 2;
        return true;
    });
    return bytes;
}

std::optional<QString> cp932TextProblem(const QString& text, std::size_t maxBytes) {
    std::optional<QString> problem;
    forEachCharacter(text, [&problem](const QString& character) {
        if (toCp932(character)) return true;
        problem =
            QStringLiteral("「%1」はShift_JISで表せない文字なので使えません。").arg(character);
        return false;
    });
    // The length is checked only when every character converts. For example, maxBytes 20 reports
    // 20 bytes, or 10 full-width characters.
    if (!problem && cp932Length(text) > maxBytes) {
        problem = QStringLiteral("%1バイト(全角%2文字)までしか入力できません。")
                      .arg(maxBytes)
                      .arg(maxBytes / 2);
    }
    return problem;
}

Cp932LengthValidator::Cp932LengthValidator(std::size_t maxBytes, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes) {}

QValidator::State Cp932LengthValidator::validate(QString& input, int&) const {
    // Returning Invalid rather than Intermediate makes the edit drop any keystroke that would pass
    // the limit.
    return cp932Length(input) <= maxBytes_ ? Acceptable : Invalid;
}

}  // namespace editor
