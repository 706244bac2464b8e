// The built module as the host sees it: its dynamic symbol table and its one entry point.

#include "manager/SKTaxManager.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace {

const char* const kModulePath = SK_BINARY_DIR "/lib/libskprov.so";

// The names of the defined dynamic symbols of a shared library, as nm lists them.
std::set<std::string> definedDynamicSymbols(const std::string& path, std::string* error)
{
    std::set<std::string> names;
    const std::string command = "nm -D --defined-only '" + path + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        *error = "cannot run nm";
        return names;
    }
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    if (status != 0) {
        *error = "nm failed: " + output;
        return names;
    }
    // Each line: address, type letter, name.
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string address, type, name;
        if (words >> address >> type >> name)
            names.insert(name);
    }
    return names;
}

struct ModuleHandle {
    void* handle = nullptr;
    ~ModuleHandle()
    {
        if (handle)
            dlclose(handle);
    }
};

} // namespace

TEST(ModuleExports, exactlyTheEntryPointAndBothQuenmoorConstructors)
{
    std::string error;
    const std::set<std::string> names = definedDynamicSymbols(kModulePath, &error);
    ASSERT_TRUE(error.empty()) << error;
    const std::set<std::string> expected = {"GetTaxManager", "_ZN8QuenmoorC1Ev", "_ZN8QuenmoorC2Ev"};
    EXPECT_EQ(names, expected);
}

TEST(ModuleExports, getTaxManagerGivesANewEmptyManagerOnEveryCall)
{
    ModuleHandle module;
    module.handle = dlopen(kModulePath, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module.handle, nullptr) << dlerror();
    auto getTaxManager = reinterpret_cast<GetTaxManagerFn>(dlsym(module.handle, "GetTaxManager"));
    ASSERT_NE(getTaxManager, nullptr) << dlerror();

    std::unique_ptr<CProvincialTaxManager> first(getTaxManager());
    std::unique_ptr<CProvincialTaxManager> second(getTaxManager());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());

    for (CProvincialTaxManager* manager : {first.get(), second.get()}) {
        EXPECT_EQ(manager->getProvince(), PROVINCE_SK);
        EXPECT_EQ(manager->m_province, PROVINCE_SK);
        // The module's class is hidden, so its type cannot be checked across the boundary;
        // the layout is the one this test is compiled against.
        const auto* sk = static_cast<const CSKTaxManager*>(manager);
        EXPECT_EQ(sk->m_pSK428, nullptr);
        EXPECT_EQ(sk->m_pSch2, nullptr);
        EXPECT_EQ(sk->m_pSch11, nullptr);
        EXPECT_EQ(sk->m_pT1237, nullptr);
        EXPECT_EQ(sk->m_pT1284, nullptr);
        EXPECT_EQ(sk->m_pRC360, nullptr);
        EXPECT_EQ(sk->m_pWizData, nullptr);
        EXPECT_EQ(sk->m_pT1, nullptr);
        EXPECT_TRUE(sk->m_taxStairs.levels().empty());
    }
    // Deleted through the virtual destructor before the module is closed.
    first.reset();
    second.reset();
}

TEST(ModuleExports, quenmoorConstructorsAreBothLoadable)
{
    ModuleHandle module;
    module.handle = dlopen(kModulePath, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module.handle, nullptr) << dlerror();
    EXPECT_NE(dlsym(module.handle, "_ZN8QuenmoorC1Ev"), nullptr);
    EXPECT_NE(dlsym(module.handle, "_ZN8QuenmoorC2Ev"), nullptr);
    // Nothing of the manager's own leaks out under its C++ name.
    EXPECT_EQ(dlsym(module.handle, "_ZN13CSKTaxManagerC1Ev"), nullptr);
}
