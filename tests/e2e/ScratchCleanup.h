#pragma once

#include <string>

namespace e2e {

/// Removes the scratch folder of `kind` (`scratchFolder(kind)`) when the test program ends.
/// Answers true, so that a test file can call it once at namespace scope:
/// `const bool cleanup = e2e::removeScratchFolderAtEnd("restart");`.
bool removeScratchFolderAtEnd(const std::string& kind);

} // namespace e2e
