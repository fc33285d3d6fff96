// Opening a project of 1000 pages and 100 variables through the editor's operations (moving
// to its folder, reading with repairs, showing the last page; goal at most 1.2 times the
// baseline) against the baseline: the story library's read of the same file alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "editor/core/ProjectOperations.h"
#include "story/ProjectFile.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPages = 1000;
constexpr int kVariables = 100;

// A project as an author leaves it: every page named and linked to the next ones, a few
// presets of each kind.
story::Project bigProject() {
    story::Project project;
    project.name = "bench";
    for (int i = 0; i < kPages; ++i) {
        story::PageEntry page = story::newPageEntry(story::kFirstPage + i);
        page.name = "\x91\xE6" + std::to_string(i) + "\x8F\xCD";  // 第<i>章
        page.linkCount = 3;
        page.links[0] = story::kFirstPage + (i + 1) % kPages;
        page.links[1] = story::kFirstPage + (i + 7) % kPages;
        page.links[2] = story::kFirstPage + (i + 13) % kPages;
        project.pages.push_back(page);
    }
    for (int i = 0; i < kVariables; ++i) {
        project.variables.push_back({i, "flag" + std::to_string(i)});
    }
    for (int i = 0; i < 5; ++i) {
        project.overlayPresets.push_back(
            {"left" + std::to_string(i), 10, 20, 1, 1, 128, 3, "chara.png"});
        project.textPresets.push_back(
            {"talk" + std::to_string(i), 3, 1, 255, 255, 255, 40, 20, 10, 300, 620, 160});
        project.choicePresets.push_back(
            {"pick" + std::to_string(i), 1, 0, 1, 2, 3, 150, 20, 0, 400, 640, 40});
    }
    return project;
}

// The project file in a folder of its own, written once before any timed loop.
class ProjectFolder {
public:
    ProjectFolder() {
        if (!story::writeProject(folder_, bigProject(), {})) {
            std::abort();
        }
    }
    const fs::path& folder() const { return folder_; }

private:
    test_support::TempFolder temp_;
    const fs::path& folder_ = temp_.path();
};

const ProjectFolder& projectFolder() {
    static const ProjectFolder folder;
    return folder;
}

void BM_ReadProjectFile(benchmark::State& state) {
    const fs::path& folder = projectFolder().folder();
    story::Project project;
    for (auto _ : state) {
        const auto result = story::readProject(folder, "bench", project, {}, {});
        benchmark::DoNotOptimize(result);
    }
    if (project.pages.size() != kPages) {
        state.SkipWithError("the project did not read whole");
    }
}
BENCHMARK(BM_ReadProjectFile)->Unit(benchmark::kMicrosecond);

void BM_OpenProject(benchmark::State& state) {
    const fs::path file = projectFolder().folder() / "bench.qsf";
    const fs::path previous = fs::current_path();
    editor::ProjectData data;
    editor::ProjectOperations operations(data, {}, {});
    for (auto _ : state) {
        const auto settings = operations.openProject(file, {});
        benchmark::DoNotOptimize(settings);
    }
    if (data.currentPageNumber() != story::kFirstPage + kPages - 1) {
        state.SkipWithError("the project did not open whole");
    }
    fs::current_path(previous);
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMicrosecond);

}  // namespace
