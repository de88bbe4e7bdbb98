#pragma once

#include <string>

namespace platform {

/// An analytics tracker: screen views and events of a category and an action, each sent
/// at once.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void screenView(const std::string& screenName) = 0;
    virtual void event(const std::string& category, const std::string& action) = 0;
};

} // namespace platform
