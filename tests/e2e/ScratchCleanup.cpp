/*
 * Deletes a kind's scratch folder after all tests have run, through a global GoogleTest
 * environment.
 */
#include "e2e/ScratchCleanup.h"

#include "e2e/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace e2e {

namespace {

class ScratchCleanup : public ::testing::Environment {
public:
    explicit ScratchCleanup(std::string kind) : m_kind(std::move(kind)) {}
    void TearDown() override {
        // With an error code, a failed removal does not throw.
        std::error_code ec;
        std::filesystem::remove_all(scratchFolder(m_kind), ec);
    }

private:
    std::string m_kind;
};

} // namespace

// GoogleTest takes ownership of the environment; the constant result lets a namespace-scope
// initializer register it before the tests run.
bool removeScratchFolderAtEnd(const std::string& kind) {
    ::testing::AddGlobalTestEnvironment(new ScratchCleanup(kind));
    return true;
}

} // namespace e2e
