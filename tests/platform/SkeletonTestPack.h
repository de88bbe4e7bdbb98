#pragma once

#include "platform/skeleton/SkeletonFactory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

/// The fixture packs of tests/data/skeleton, loaded into a factory.
inline std::filesystem::path skeletonDataDir() {
    return std::filesystem::path(FLETCHWYN_TEST_DATA) / "skeleton";
}

/// A factory (texture scale `scale`) with TestAnim and KekAnim loaded; fails the test on errors.
inline std::unique_ptr<platform::SkeletonFactory> loadTestFactory(double scale = 1) {
    auto factory = std::make_unique<platform::SkeletonFactory>(scale);
    factory->setErrorListener([](const std::string& pack, const std::string& message) {
        ADD_FAILURE() << pack << ": " << message;
    });
    factory->addPackFile(skeletonDataDir() / "TestAnim.json");
    factory->addPackFile(skeletonDataDir() / "KekAnim.json");
    while (factory->GetQueLoaded() < 1) {
        factory->advance();
    }
    return factory;
}

/// Records the labels a skeleton reports ("complete:<animation>" for a completion).
struct EventLog {
    std::vector<std::string> labels;

    platform::Armature::EventListener listener() {
        return [this](const platform::SkeletonEvent& e) {
            labels.push_back(e.type == platform::SkeletonEvent::Type::Complete
                                 ? "complete:" + e.animation
                                 : e.label);
        };
    }
    int count(const std::string& label) const {
        return static_cast<int>(std::count(labels.begin(), labels.end(), label));
    }
};

inline double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}
