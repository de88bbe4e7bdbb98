#pragma once

#include <string>

namespace platform {

/// The store's rating prompt.
class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;

    /// Whether the store offers a rating prompt here.
    virtual bool isSupported() const = 0;
    /// Sets the prompt up for the application's store entry.
    virtual void create(const std::string& storeId, const std::string& title,
                        const std::string& message) = 0;
    /// Opens the store's rating page at once; false when it cannot (not created).
    virtual bool openRatingPage() = 0;
};

} // namespace platform
