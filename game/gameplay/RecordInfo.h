#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

/// The record marker: a plate with "TOP " and the previous best score, hung above a target
/// whose hit would equal that score.
class RecordInfo : public platform::Container {
public:
    explicit RecordInfo(int n);

    /// Takes the plate and its text off the display and the marker off its layer; only the
    /// first call acts.
    void Destroy();
    bool IsDestroyed() const { return m_dead; }
    const platform::TextFieldPtr& GetText() const { return m_text; }
    /// The plate picture (none without the texture folder).
    const platform::ImagePtr& GetPlate() const { return m_img; }

private:
    platform::ImagePtr m_img;
    platform::TextFieldPtr m_text;
    bool m_dead = false;
};

using RecordInfoPtr = std::shared_ptr<RecordInfo>;
