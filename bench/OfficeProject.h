// bench/OfficeProject.h: large projects made in code from the example office, for the benchmarks.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The example office's project XML with its zone `zones` times, each with a name of its own.
inline std::string OfficeProject(int zones) {
    std::ifstream in(TERVAK_EXAMPLES_DIR "/kontor.xml");
    std::stringstream text;
    text << in.rdbuf();
    const std::string example = text.str();
    const std::size_t start = example.find("  <zone ");
    const std::size_t end = example.find("</zone>") + 8;
    const std::string zone = example.substr(start, end - start);
    std::string project = example.substr(0, start);
    for (int i = 0; i < zones; ++i) {
        std::string copy = zone;
        copy.replace(copy.find("name=\"Kontor\""), 13, "name=\"Kontor " + std::to_string(i + 1) + "\"");
        project += copy;
    }
    return project + example.substr(end);
}
