/*
 * Turns calls on PageBuilder into page-script commands. Each public method fills one of the story
 * library's command structs, formats it into a command line and passes the line to add, which
 * appends it to the script. Text and choice commands also get a text block holding their lines
 * converted to CP932 by cp932. Every method returns the builder, so calls chain in page order.
 */
#include "tools/sample_game/PageBuilder.h"

#include <cstdio>
#include <cstdlib>

#include "story/CommandLines.h"
#include "story/Cp932.h"

namespace sample_game {

std::string cp932(std::string_view utf8) {
    story::ConversionResult converted = story::utf8ToCp932(utf8);
    // The offending text is printed to stderr and the program ends with exit code 2.
    if (!converted.ok) {
        std::fprintf(stderr, "make_sample_game: no CP932 form for \"%.*s\"\n",
                     static_cast<int>(utf8.size()), utf8.data());
        std::exit(2);
    }
    return converted.text;
}

PageBuilder::PageBuilder(std::int32_t page) { script_.page = page; }

void PageBuilder::add(std::string line, const std::vector<std::string>& utf8Lines) {
    story::ScriptCommand command;
    command.kind = story::commandKindOf(line);
    // Only Text and Select commands carry a text block; other commands keep no block.
    if (command.kind == story::CommandKind::Text || command.kind == story::CommandKind::Select) {
        // The block is first parsed from the formatted line; its lines are then overwritten with
        // the converted texts.
        story::TextBlock block =
            story::blockFromCommandLine(line, command.kind, story::Reader::Player);
        for (std::size_t i = 0; i < utf8Lines.size(); ++i) block.lines[i] = cp932(utf8Lines[i]);
        // The index is taken before the push, so it names the block about to be added.
        command.block = static_cast<std::int32_t>(script_.blocks.size());
        script_.blocks.push_back(std::move(block));
    }
    // line is moved only here, after blockFromCommandLine has read it.
    command.line = std::move(line);
    script_.commands.push_back(std::move(command));
}

PageBuilder& PageBuilder::image(std::string_view file, std::int32_t x, std::int32_t y,
                                std::int32_t keepPrevious, std::int32_t method) {
    add(story::formatCommand(story::ImageCommand{std::string(file), x, y, keepPrevious, method}));
    return *this;
}

PageBuilder& PageBuilder::over(std::string_view file, std::int32_t x, std::int32_t y,
                               std::int32_t key, std::int32_t alpha, std::int32_t method) {
    add(story::formatCommand(story::OverCommand{std::string(file), x, y, key, alpha, method}));
    return *this;
}

PageBuilder& PageBuilder::text(const story::TextBox& box, std::int32_t speed,
                               const std::vector<std::string>& lines) {
    story::TextCommand command{box, speed};
    // Setting the count to the number of given lines makes the formatted command agree with the
    // lines stored in its block.
    command.box.count = static_cast<std::int32_t>(lines.size());
    add(story::formatCommand(command), lines);
    return *this;
}

PageBuilder& PageBuilder::choice(const story::TextBox& box, std::int32_t target,
                                 const std::string& line) {
    story::SelectCommand command{box, target};
    // A choice always carries exactly one line.
    command.box.count = 1;
    add(story::formatCommand(command), {line});
    return *this;
}

PageBuilder& PageBuilder::next(std::int32_t page, std::int32_t autoProceed) {
    add(story::formatCommand(story::NextCommand{page, autoProceed}));
    return *this;
}

PageBuilder& PageBuilder::music(std::string_view file, std::int32_t stop) {
    add(story::formatCommand(story::MidCommand{std::string(file), 0, stop}));
    return *this;
}

PageBuilder& PageBuilder::sound(std::string_view file) {
    add(story::formatCommand(story::WavCommand{std::string(file), 0}));
    return *this;
}

PageBuilder& PageBuilder::param(std::int32_t target, Operation operation, std::int32_t number) {
    add(story::formatCommand(story::ParamCommand{target, operation, 0, number, 1}));
    return *this;
}

PageBuilder& PageBuilder::sepa(std::int32_t target, Comparison comparison, std::int32_t number,
                               std::int32_t jumpPage, std::int32_t onlyIfTrue) {
    add(story::formatCommand(
        story::SepaCommand{target, comparison, 0, number, 1, jumpPage, onlyIfTrue}));
    return *this;
}

PageBuilder& PageBuilder::sleep(std::int32_t time, std::int32_t mode) {
    add(story::formatCommand(story::SleepCommand{time, mode}));
    return *this;
}

}  // namespace sample_game
