#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <QString>
#include <QValidator>

namespace editor {

// Story text is CP932 in memory and UTF-8 only inside widgets. These convert at that border.

// CP932 bytes as the widget shows them; a byte sequence that is no CP932 character shows as
// U+FFFD, so a damaged line is still listed (only for showing: nothing is written back).
QString fromCp932(std::string_view cp932);

// The text's CP932 bytes, or nothing when a character has no CP932 form.
std::optional<std::string> toCp932(const QString& text);

// The number of CP932 bytes the text takes; a character without a CP932 form counts two.
std::size_t cp932Length(const QString& text);

// Why a typed text cannot be taken (a Japanese message naming the first character without a
// CP932 form, or saying that the text is longer than maxBytes bytes), or nothing.
std::optional<QString> cp932TextProblem(const QString& text, std::size_t maxBytes);

// Refuses typing beyond maxBytes bytes of CP932, counted as cp932Length does, the way a
// Windows edit limited to a number of bytes refuses keys.
class Cp932LengthValidator final : public QValidator {
public:
    Cp932LengthValidator(std::size_t maxBytes, QObject* parent);
    State validate(QString& input, int& position) const override;

private:
    std::size_t maxBytes_;
};

}  // namespace editor
