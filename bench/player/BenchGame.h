#pragma once

#include <filesystem>
#include <string>

#include <QSize>

#include "tests/support/GameFolder.h"

namespace lumetto::bench {

// A game "bench" of the given window size in a temporary folder, the current directory
// while it lives, as the player runs in its game folder.
class BenchGame : public test_support::GameFolder {
public:
    explicit BenchGame(QSize size);

    // A picture with detail everywhere (so it decodes like a photograph), as JPEG or PNG by
    // the name's extension; PNG pictures get a flat key colour in their bottom-left corner.
    void writePicture(const std::string& name, QSize size) const;

private:
    test_support::CurrentFolder current_{path()};
};

}  // namespace lumetto::bench
