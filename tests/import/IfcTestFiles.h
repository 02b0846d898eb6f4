// What the IFC reader's tests share: a STEP file's header, reading a text through the reader,
// and the messages shown.
#pragma once

#include "import/StepReader.h"
#include "platform/TestContext.h"

#include <sstream>
#include <string>
#include <vector>

namespace ifctest {

constexpr const char* kHeader = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\n"
                                "FILE_NAME('test.ifc','2026-01-01T00:00:00',(''),(''),'','','');\n"
                                "FILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n";

// Reads `text` as a whole file.
inline int ReadText(CStepReader& reader, const std::string& text) {
    std::istringstream stream(text);
    return reader.Read(stream, text.size());
}

inline std::vector<std::string> Messages(CTestContext& test) {
    std::vector<std::string> texts;
    for (const auto& shown : test.MessageBox().GetLog()) {
        texts.push_back(shown.text);
    }
    return texts;
}

} // namespace ifctest
