#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "story/PageScript.h"
#include "story/TextBox.h"

namespace sample_game {

// Colour keys as the page scripts store them.
inline constexpr std::int32_t kKeyNone = -16777216;
inline constexpr std::int32_t kKeyFromPicture = -33554432;
inline constexpr std::int32_t kOpaque = -1;

// Comparison and operation codes of Param and Sepa.
enum Operation : std::int32_t { Assign = 0, Add = 1, Subtract = 2, Multiply = 5 };
enum Comparison : std::int32_t { Equal = 0, Greater = 1, Less = 2 };

// Builds one page script line by line with the story library's formatters. Texts are
// given in UTF-8 and stored as CP932; a text without a CP932 form stops the program, as it
// is a mistake in the sample itself.
class PageBuilder {
public:
    explicit PageBuilder(std::int32_t page);

    PageBuilder& image(std::string_view file, std::int32_t x, std::int32_t y,
                       std::int32_t keepPrevious, std::int32_t method);
    PageBuilder& over(std::string_view file, std::int32_t x, std::int32_t y, std::int32_t key,
                      std::int32_t alpha, std::int32_t method);
    // speed 0 shows the text at once; otherwise milliseconds per character.
    PageBuilder& text(const story::TextBox& box, std::int32_t speed,
                      const std::vector<std::string>& lines);
    PageBuilder& choice(const story::TextBox& box, std::int32_t target, const std::string& line);
    PageBuilder& next(std::int32_t page, std::int32_t autoProceed);
    PageBuilder& music(std::string_view file, std::int32_t stop);
    PageBuilder& sound(std::string_view file);
    PageBuilder& param(std::int32_t target, Operation operation, std::int32_t number);
    PageBuilder& sepa(std::int32_t target, Comparison comparison, std::int32_t number,
                      std::int32_t jumpPage, std::int32_t onlyIfTrue);
    PageBuilder& sleep(std::int32_t time, std::int32_t mode);

    const story::PageScript& script() const { return script_; }

private:
    void add(std::string line, const std::vector<std::string>& utf8Lines = {});

    story::PageScript script_;
};

// The CP932 form of a UTF-8 text; stops the program when there is none.
std::string cp932(std::string_view utf8);

}  // namespace sample_game
