// bench/XmlParserBench.cpp: parsing, writing and copying a project-like document of about 5 MB
// with 100 000 elements.
#include "xml/XmlDoc.h"

#include <benchmark/benchmark.h>

namespace {

// 1000 zones of 99 walls each, the way the system writes them.
const std::string& ProjectText() {
    // Built on the first call and then shared, and each benchmark fetches it before its loop, so
    // making the text is not timed. One root, 1000 zones and 99 walls in each give 1 + 1000 * 100
    // = 100 001 elements.
    static const std::string text = [] {
        std::string out = std::string(kDefaultXmlDeclaration) + "\r\n<tervak_project name=\"Benk &amp; stol\">\r\n";
        for (int zone = 0; zone < 1000; ++zone) {
            out += "\t<zone id=\"Sone#" + std::to_string(zone) + "\" name=\"Kontor sør\">\r\n";
            for (int wall = 0; wall < 99; ++wall) {
                out += "\t\t<wall id=\"W" + std::to_string(wall) + "\" area=\"12.50\" u=\"0.18\" ori=\"180\"/>\r\n";
            }
            out += "\t</zone>\r\n";
        }
        return out + "</tervak_project>\r\n";
    }();
    return text;
}

void ParseDocument(benchmark::State& state) {
    const std::string& text = ProjectText();
    for (auto _ : state) {
        // Made and destroyed within the iteration, so the time covers the document's destructor as
        // well as the parse.
        XmlDoc document;
        document.LoadText(text);
        benchmark::DoNotOptimize(document.GetRoot());
    }
    // The iteration count is final only after the loop; times the text's length it gives the bytes
    // parsed per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

void WriteDocument(benchmark::State& state) {
    // Parsed once ahead of the loop, so that only the writing is timed.
    XmlDoc document;
    document.LoadText(ProjectText());
    for (auto _ : state) {
        // A new string each time: the output does not pile up, and growing the buffer is part of
        // the cost.
        std::string out;
        document.WriteTo(out, true, XmlOutputKind::Memory);
        benchmark::DoNotOptimize(out.data());
    }
}

void CloneDocument(benchmark::State& state) {
    XmlDoc document;
    document.LoadText(ProjectText());
    for (auto _ : state) {
        benchmark::DoNotOptimize(document.GetRoot()->Clone(nullptr));
    }
}

} // namespace

BENCHMARK(ParseDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(CloneDocument)->Unit(benchmark::kMillisecond);
