#pragma once

#include <memory>
#include <string>

namespace platform {
class TextField;
}

/// A live text: it registers with `TextManager` when made, and every refresh of the
/// registry (each change of language) gives it the text of its key in the current
/// language. When a text field is attached it shows that text too.
///
/// Destroying the holder takes it out of the registry, so no registry entry outlives it.
class LocalizedText {
public:
    /// Stores the key and registers the holder.
    explicit LocalizedText(std::string key);
    /// Leaves the registry (every entry of this holder).
    ~LocalizedText();
    LocalizedText(const LocalizedText&) = delete;
    LocalizedText& operator=(const LocalizedText&) = delete;

    /// The current text; empty until the first refresh after registering.
    const std::string& getText() const { return m_Text; }
    /// Replaces the current text and shows it in the attached field, if any.
    void setText(std::string text);
    /// The text key.
    const std::string& getId() const { return m_id; }
    /// Takes one entry of this holder out of the registry; the holder then keeps its last
    /// text and is refreshed no more (unless it was registered twice).
    void Destroy();

    /// Shows the text in `field` from now on (at once when a text is held). The holder
    /// does not keep the field alive; a field that has been freed is simply skipped.
    void AttachField(const std::shared_ptr<platform::TextField>& field);

private:
    std::string m_id;
    std::string m_Text;
    std::weak_ptr<platform::TextField> m_field;
};
