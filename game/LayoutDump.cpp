#include "LayoutDump.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Game.h"
#include "gui/BaseGUI.h"

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// Areas that share less than this (stage units) in either direction only touch: antialiased
// edges and rounding, not a collision a player sees.
constexpr float kSlack = 1.5f;

struct Item {
    std::string name;
    platform::Rect area; // stage units
    const platform::DisplayObject* object = nullptr;
    const platform::Button* button = nullptr; // the button it is, or the one it is drawn on
    bool isButton = false;
    bool isPicture = false; // a picture that takes touches: it covers what lies beneath
};

bool Crosses(const platform::Rect& a, const platform::Rect& b) {
    const float w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const float h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return w > kSlack && h > kSlack;
}

bool Holds(const platform::Rect& outer, const platform::Rect& inner) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

// Text wider than its box runs over what stands beside it; taller by more than a line's
// leading (the room a line box keeps above and below its glyphs), a line does not fit.
bool LeavesBox(platform::TextField& text, const platform::Rect& drawn) {
    const platform::TextLayout& layout = text.layout();
    const float leading = std::max(0.0f, layout.lineHeight - static_cast<float>(layout.fontSize));
    const platform::Rect box = text.localBounds();
    return drawn.x < box.x - kSlack || drawn.right() > box.right() + kSlack ||
           drawn.y < box.y - leading - kSlack || drawn.bottom() > box.bottom() + leading + kSlack;
}

std::string Shortened(const std::string& text) {
    constexpr std::size_t kMax = 40;
    if (text.size() <= kMax) {
        return text;
    }
    std::size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut; // not inside a UTF-8 sequence
    }
    return text.substr(0, cut) + "...";
}

std::string Where(const platform::Rect& area) {
    return "@" + std::to_string(static_cast<int>(std::lround(area.x))) + "," +
           std::to_string(static_cast<int>(std::lround(area.y)));
}

// Walks one screen: every shown button and every shown text that draws something.
class ScreenWalk {
public:
    ScreenWalk(const BaseGUI& screen, std::vector<Item>& items) : m_items(items) {
        for (const BaseGUI::NamedButton& named : screen.GetNamedButtons()) {
            if (const auto button = named.button.lock()) {
                m_names[button.get()] = named.name;
            }
        }
        for (const auto& named : screen.GetNamedButtons()) {
            const std::size_t dot = named.name.find('.');
            m_prefix = named.name.substr(0, dot);
            break;
        }
        if (m_prefix.empty()) {
            m_prefix = "menu" + std::to_string(screen.GetType());
        }
    }

    void Visit(const platform::DisplayObject& object, const platform::Button* onButton,
               bool touchable = true) {
        if (!object.visible() || object.alpha() <= 0) {
            return;
        }
        touchable = touchable && object.touchable();
        if (const auto* text = dynamic_cast<const platform::TextField*>(&object)) {
            AddText(*text, onButton);
            return;
        }
        const auto* button = dynamic_cast<const platform::Button*>(&object);
        if (button != nullptr) {
            AddButton(*button);
            onButton = button;
        }
        if (const auto* container = dynamic_cast<const platform::Container*>(&object)) {
            for (const auto& child : container->children()) {
                Visit(*child, onButton, touchable);
            }
        } else if (touchable && button == nullptr && onButton == nullptr) {
            AddPicture(object);
        }
    }

    /// Whether the screen lays a touch-catching sheet over the whole stage (a veil): what is
    /// beneath it is out of play and cannot collide with the screen's own parts.
    static bool CoversStage(const platform::DisplayObject& object) {
        if (!object.visible() || object.alpha() <= 0 || !object.touchable()) {
            return false;
        }
        if (dynamic_cast<const platform::Quad*>(&object) != nullptr) {
            const platform::Rect area = object.bounds(nullptr);
            return area.x <= 0 && area.y <= 0 &&
                   area.right() >= static_cast<float>(Scaffold_Mobile::GetStageWidth()) &&
                   area.bottom() >= static_cast<float>(Scaffold_Mobile::GetStageHeight());
        }
        if (const auto* container = dynamic_cast<const platform::Container*>(&object)) {
            return std::any_of(container->children().begin(), container->children().end(),
                               [](const auto& child) { return CoversStage(*child); });
        }
        return false;
    }

private:
    void AddText(const platform::TextField& constText, const platform::Button* onButton) {
        // Laying out caches, it changes nothing that is shown.
        auto& text = const_cast<platform::TextField&>(constText);
        if (text.text().empty()) {
            return;
        }
        const platform::Rect drawn = text.textBounds();
        if (drawn.w <= 0 || drawn.h <= 0) {
            return;
        }
        Item item;
        item.name = text.name().empty() ? Shortened(text.text()) : text.name();
        item.area = text.transformTo(nullptr).applyToRect(drawn);
        item.object = &text;
        item.button = onButton;
        item.name += Where(item.area);
        m_clipped.push_back(LeavesBox(text, drawn) ? item.name : std::string());
        m_items.push_back(std::move(item));
    }

    void AddPicture(const platform::DisplayObject& picture) {
        Item item;
        item.area = picture.bounds(nullptr);
        if (item.area.w <= 0 || item.area.h <= 0) {
            return;
        }
        item.name =
            (picture.name().empty() ? m_prefix + ".picture" : picture.name()) + Where(item.area);
        item.object = &picture;
        item.isPicture = true;
        m_items.push_back(std::move(item));
    }

    void AddButton(const platform::Button& button) {
        Item item;
        item.area = button.bounds(nullptr);
        const auto named = m_names.find(&button);
        item.name =
            named != m_names.end() ? named->second : m_prefix + ".button" + Where(item.area);
        item.object = &button;
        item.button = &button;
        item.isButton = true;
        m_items.push_back(std::move(item));
    }

public:
    /// Names of the texts that leave their boxes, in the order walked.
    std::vector<std::string> TakeClipped() {
        std::vector<std::string> out;
        for (auto& name : m_clipped) {
            if (!name.empty()) {
                out.push_back(std::move(name));
            }
        }
        return out;
    }

private:
    std::vector<Item>& m_items;
    std::map<const platform::DisplayObject*, std::string> m_names;
    std::string m_prefix;
    std::vector<std::string> m_clipped;
};

// Whether the two may share their area by design: a text on its own button, or a text wholly
// on a button (its caption, laid over it from outside); pictures under texts and buttons
// (cards and bands). `a` is drawn before `b`: a picture that takes touches drawn above a text
// or a button hides it and takes its touches.
bool Belong(const Item& a, const Item& b) {
    if (a.isPicture || b.isPicture) {
        return a.isPicture;
    }
    if (a.isButton == b.isButton) {
        return !a.isButton && a.button != nullptr && a.button == b.button;
    }
    const Item& button = a.isButton ? a : b;
    const Item& text = a.isButton ? b : a;
    return text.button == button.button || Holds(button.area, text.area);
}

} // namespace

void LayoutDump::AddTo(nlohmann::json& state, const Game* game) {
    if (game == nullptr) {
        state["layout"] = nullptr;
        return;
    }
    const platform::Rect stage{0, 0, static_cast<float>(Scaffold_Mobile::GetStageWidth()),
                               static_cast<float>(Scaffold_Mobile::GetStageHeight())};
    std::vector<Item> items;
    nlohmann::json clipped = nlohmann::json::array();
    size_t inPlayFrom = 0; // the first screen not under another's veil
    const auto& screens = game->GetGUIs();
    for (size_t i = 0; i < screens.size(); ++i) {
        const platform::Container& container = screens[i]->GetContainer();
        if (screens[i]->Dead() || container.stage() == nullptr) {
            continue;
        }
        bool shown = true;
        for (const platform::DisplayObject* at = container.parent(); at != nullptr;
             at = at->parent()) {
            shown = shown && at->visible() && at->alpha() > 0;
        }
        if (!shown) {
            continue;
        }
        if (ScreenWalk::CoversStage(container)) {
            inPlayFrom = items.size();
        }
        ScreenWalk walk(*screens[i], items);
        walk.Visit(container, nullptr);
        for (std::string& name : walk.TakeClipped()) {
            clipped.push_back(std::move(name));
        }
    }
    nlohmann::json overlaps = nlohmann::json::array();
    nlohmann::json offStage = nlohmann::json::array();
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const bool onStage = Holds(stage, item.area);
        if (item.isPicture) {
            // Only what it covers counts, below.
        } else if (item.isButton && !onStage && Crosses(stage, item.area)) {
            // A button parked wholly off the stage (one that slides in later) is not seen.
            offStage.push_back(item.name);
        }
        if (!item.isButton && !item.isPicture && !onStage && Crosses(stage, item.area) &&
            std::find(clipped.begin(), clipped.end(), item.name) == clipped.end()) {
            clipped.push_back(item.name);
        }
        if (i < inPlayFrom) {
            continue;
        }
        for (size_t j = i + 1; j < items.size(); ++j) {
            if (Crosses(item.area, items[j].area) && !Belong(item, items[j])) {
                overlaps.push_back({item.name, items[j].name});
            }
        }
    }
    state["layout"] = {{"clippedTexts", std::move(clipped)},
                       {"overlaps", std::move(overlaps)},
                       {"offStage", std::move(offStage)}};
}
