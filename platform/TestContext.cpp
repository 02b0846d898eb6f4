// platform/TestContext.cpp: the temporary home folder of a test context.
#include "platform/TestContext.h"

#include "platform/Folders.h"

#include <stdexcept>

CTestContext::CTestContext()
    : paths(CEnvironment(CEnvironment::Variables{{"HOME", home.GetPath().string()},
                                                 {"XDG_DATA_DIRS", (home.GetPath() / "share").string()}})) {
    std::string error;
    if (!CreateFolders(paths.GetDataFolder(), error)) {
        throw std::runtime_error(error);
    }
}
