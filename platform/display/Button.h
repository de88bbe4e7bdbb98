#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <functional>

namespace platform {

/// A pressable picture: shows the up picture, the down picture while a touch that began on
/// it is held over it (scaled about its centre by the pressed scale), and the disabled
/// picture (or the up picture at half alpha) while disabled. A disabled button still takes
/// the touches in its area but reacts to none.
class Button : public Container {
public:
    using Handler = std::function<void(TouchEvent&)>;

    explicit Button(PicturePtr up, PicturePtr down = nullptr, PicturePtr disabled = nullptr);

    /// The pictures shown released and pressed (a pressed picture of none shows the released
    /// one); a change shows at once.
    const PicturePtr& upPicture() const { return m_up; }
    const PicturePtr& downPicture() const { return m_down; }
    void setUpPicture(PicturePtr up);
    void setDownPicture(PicturePtr down);

    /// E.g. 0.95: the size while pressed (1 by default).
    float scaleWhenDown() const { return m_scaleWhenDown; }
    void setScaleWhenDown(float scale);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool pressed() const { return m_pressed; }

    /// Called when a touch begins on the enabled button.
    void setOnBegan(Handler handler) { m_onBegan = std::move(handler); }
    /// Called when a touch that began on the enabled button ends, inside it or not.
    void setOnEnded(Handler handler) { m_onEnded = std::move(handler); }
    /// Called when a touch that began on the enabled button ends over it.
    void setOnTriggered(Handler handler) { m_onTriggered = std::move(handler); }

    /// A text centred on the button, made on first use (font "Arial", 12, black).
    TextField& label();

    void dispose() override;

protected:
    void handleTouch(TouchEvent& event) override;

private:
    void showState();

    PicturePtr m_up;
    PicturePtr m_down;
    PicturePtr m_disabled;
    std::shared_ptr<Container> m_contents;
    std::shared_ptr<Image> m_image;
    std::shared_ptr<TextField> m_label;
    float m_scaleWhenDown = 1;
    bool m_enabled = true;
    bool m_pressed = false;
    int m_touchId = -1;
    Handler m_onBegan;
    Handler m_onEnded;
    Handler m_onTriggered;
};

using ButtonPtr = std::shared_ptr<Button>;

} // namespace platform
