#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace content_test {

/// A generated skeleton pack file, e.g. "PonyAnim.json"; discarded when it cannot be read.
nlohmann::json readSkeletonFile(const std::string& file);

/// The entry of a JSON list whose "name" is `name`, or none.
const nlohmann::json* findNamed(const nlohmann::json& list, const std::string& name);

} // namespace content_test
