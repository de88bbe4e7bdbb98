#include "dump/LayoutDump.h"

#include "Scaffold_Mobile.h"
#include "gameplay/BaseSeat.h"
#include "gameplay/Game.h"
#include "gameplay/GameCamera.h"
#include "gameplay/SeatGrid.h"
#include "gui/BaseGUI.h"
#include "gui/BuildingGUI.h"
#include "gui/IngameGUI.h"

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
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
    bool isPicture = false;     // a picture: it covers what lies beneath
    bool takesTouches = false;  // a picture that takes touches: it covers buttons too
    bool isCounter = false;     // the digits of a HUD counter
    bool isCounterPart = false; // a HUD counter's band or icon
    platform::Rect ink;         // a text's glyphs without the line box's room above and below
    std::size_t root = 0;       // the walked part of a screen it belongs to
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
    ScreenWalk(const BaseGUI& screen, std::size_t root,
               const std::set<const platform::DisplayObject*>& counters, std::vector<Item>& items)
        : m_items(items), m_root(root), m_counters(counters) {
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
        } else if (button == nullptr && onButton == nullptr && !BaseGUI::CoversStage(object)) {
            AddPicture(object, touchable);
        }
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
        item.root = m_root;
        item.isCounter = m_counters.count(&text) > 0;
        // Capitals and digits fill about three quarters of the font size, in the line's middle.
        const platform::TextLayout& layout = text.layout();
        const float inset =
            std::max(0.0f, layout.lineHeight - 0.75f * static_cast<float>(layout.fontSize)) / 2 *
            (drawn.h > 0 ? item.area.h / drawn.h : 1.0f);
        item.ink = item.area;
        if (item.ink.h > 2 * inset) {
            item.ink.y += inset;
            item.ink.h -= 2 * inset;
        }
        item.name += Where(item.area);
        m_clipped.push_back(LeavesBox(text, drawn) ? item.name : std::string());
        m_items.push_back(std::move(item));
    }

    void AddPicture(const platform::DisplayObject& picture, bool touchable) {
        Item item;
        item.takesTouches = touchable;
        item.root = m_root;
        item.area = picture.bounds(nullptr);
        if (item.area.w <= 0 || item.area.h <= 0) {
            return;
        }
        item.name =
            (picture.name().empty() ? m_prefix + ".picture" : picture.name()) + Where(item.area);
        item.object = &picture;
        item.isPicture = true;
        item.isCounterPart = m_counters.count(&picture) > 0;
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
        item.root = m_root;
        m_items.push_back(std::move(item));
    }

public:
    /// The screen's name in the dump ("scores", "menu8").
    const std::string& Prefix() const { return m_prefix; }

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
    std::size_t m_root;
    const std::set<const platform::DisplayObject*>& m_counters;
    std::map<const platform::DisplayObject*, std::string> m_names;
    std::string m_prefix;
    std::vector<std::string> m_clipped;
};

// Whether the two may share their area by design: a text on its own button, or a text wholly
// on a button (its caption, laid over it from outside); pictures under texts and buttons
// (cards and bands). `a` is drawn before `b`. A picture drawn above a text hides it; one that
// takes touches drawn above a button takes its touches. A HUD counter shown on another
// screen's picture runs into it, whichever is drawn above.
bool Belong(const Item& a, const Item& b) {
    if (a.isPicture && b.isPicture) {
        return true;
    }
    if (a.isPicture || b.isPicture) {
        const Item& picture = a.isPicture ? a : b;
        const Item& other = a.isPicture ? b : a;
        if (other.isCounter && !picture.isCounterPart) {
            return !Crosses(picture.area, other.ink);
        }
        if (a.isPicture || picture.takesTouches) {
            return a.isPicture;
        }
        return other.isButton || !Crosses(picture.area, other.ink);
    }
    if (a.isButton == b.isButton) {
        return !a.isButton && a.button != nullptr && a.button == b.button;
    }
    const Item& button = a.isButton ? a : b;
    const Item& text = a.isButton ? b : a;
    return text.button == button.button || Holds(button.area, text.area);
}

// The object's place in the drawing order: its child index at every level from the top.
std::vector<int> DrawPath(const platform::DisplayObject& object) {
    std::vector<int> path;
    for (const platform::DisplayObject* at = &object; at->parent() != nullptr; at = at->parent()) {
        path.push_back(at->parent()->childIndex(*at));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// A part of a screen to walk: its container, or a part it shows on another layer.
struct WalkRoot {
    const BaseGUI* screen;
    const platform::DisplayObject* object;
    bool keepsClearOfStadium; // the HUD's and the building screen's own parts
    std::vector<int> path;
};

void CollectTexts(const platform::DisplayObject& object,
                  const std::set<const platform::DisplayObject*>& screens, std::vector<Item>& out) {
    if (!object.visible() || object.alpha() <= 0 || screens.count(&object) > 0) {
        return;
    }
    if (const auto* text = dynamic_cast<const platform::TextField*>(&object)) {
        auto& laidOut = const_cast<platform::TextField&>(*text); // laying out only caches
        const platform::Rect drawn = laidOut.textBounds();
        if (!text->text().empty() && drawn.w > 0 && drawn.h > 0) {
            Item item;
            item.area = laidOut.transformTo(nullptr).applyToRect(drawn);
            item.name = "field." + Shortened(text->text()) + Where(item.area);
            out.push_back(std::move(item));
        }
    } else if (const auto* container = dynamic_cast<const platform::Container*>(&object)) {
        for (const auto& child : container->children()) {
            CollectTexts(*child, screens, out);
        }
    }
}

// Every text shown on the field's four drawing layers (record markers, combo texts), not
// counting the screens that lie there.
std::vector<Item> FieldTexts(const Game& game) {
    std::set<const platform::DisplayObject*> screens;
    for (const auto& screen : game.GetGUIs()) {
        screens.insert(&screen->GetContainer());
    }
    std::vector<Item> out;
    for (const auto* layer : {&GameCamera::Sprite1(), &GameCamera::Sprite2(),
                              &GameCamera::Sprite3(), &GameCamera::Sprite4()}) {
        if (*layer && (*layer)->shownOnStage()) {
            CollectTexts(**layer, screens, out);
        }
    }
    return out;
}

// The stadium's areas on the stage that the HUD and the building screen keep clear of: the
// building grid while its cells show, and every seat shown, by the cells it stands on.
std::vector<Item> StadiumAreas(const Game& game) {
    std::vector<Item> out;
    const SeatGrid* grid = game.GetSeatGrid();
    const auto& layer = GameCamera::Sprite3();
    if (grid == nullptr || !layer || !layer->shownOnStage()) {
        return out;
    }
    const platform::Matrix toStage = layer->transformTo(nullptr);
    auto add = [&out, &toStage](const std::string& name, platform::Rect cells) {
        Item item;
        item.area = toStage.applyToRect(cells);
        item.name = name + Where(item.area);
        out.push_back(std::move(item));
    };
    constexpr auto kCell = static_cast<float>(BaseSeat::CELL_SIZE);
    const BuildingGUI* building = game.GetBuildingGUI();
    if (building != nullptr && building->GetCellCount() > 0 &&
        building->GetContainer().shownOnStage()) {
        add("stadium.grid",
            {grid->GetPos().x, grid->GetPos().y, kCell * static_cast<float>(grid->SizeX()),
             kCell * static_cast<float>(grid->SizeY())});
    }
    std::vector<const BaseSeat*> seats;
    for (const auto& seat : grid->GetSeats()) {
        seats.push_back(seat.get());
    }
    if (building != nullptr && building->GetCurrSeat() != nullptr &&
        std::find(seats.begin(), seats.end(), building->GetCurrSeat()) == seats.end()) {
        seats.push_back(building->GetCurrSeat());
    }
    for (const BaseSeat* seat : seats) {
        if (seat->GetSprite()->shownOnStage()) {
            add("stadium.seat",
                {seat->GetPos().x, seat->GetPos().y, kCell * static_cast<float>(seat->SizeX()),
                 kCell * static_cast<float>(seat->SizeY())});
        }
    }
    return out;
}

} // namespace

void LayoutDump::AddTo(nlohmann::json& state, const Game* game) {
    if (game == nullptr) {
        state["layout"] = nullptr;
        return;
    }
    const platform::Rect stage{0, 0, static_cast<float>(Scaffold_Mobile::GetStageWidth()),
                               static_cast<float>(Scaffold_Mobile::GetStageHeight())};
    // The screens' parts in the order they are drawn: the building screen lies on the ground
    // layer, under everything else; its build row floats on the screen layer.
    std::vector<WalkRoot> roots;
    const IngameGUI* hud = game->GetIngameGUI();
    const BuildingGUI* building = game->GetBuildingGUI();
    for (const auto& screen : game->GetGUIs()) {
        const platform::Container& container = screen->GetContainer();
        if (screen->Dead() || container.stage() == nullptr) {
            continue;
        }
        const bool clear = screen.get() == hud || screen.get() == building;
        roots.push_back({screen.get(), &container, clear, DrawPath(container)});
        if (screen.get() == building && building->GetBuildRow().stage() != nullptr) {
            roots.push_back(
                {screen.get(), &building->GetBuildRow(), false, DrawPath(building->GetBuildRow())});
        }
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const WalkRoot& a, const WalkRoot& b) { return a.path < b.path; });
    std::set<const platform::DisplayObject*> counters;
    if (hud != nullptr) {
        counters = {hud->GetCoinsText().get(), hud->GetCrystalsText().get(),
                    hud->GetCoinsBg().get(),   hud->GetCrystalBg().get(),
                    hud->GetCoinIcon().get(),  hud->GetCrystalIcon().get()};
    }

    std::vector<Item> items;
    nlohmann::json clipped = nlohmann::json::array();
    size_t inPlayFrom = 0; // the first item not under a screen's veil
    std::string veil;      // the top veil's name, empty without one
    for (size_t r = 0; r < roots.size(); ++r) {
        const platform::DisplayObject& part = *roots[r].object;
        bool shown = true;
        for (const platform::DisplayObject* at = part.parent(); at != nullptr; at = at->parent()) {
            shown = shown && at->visible() && at->alpha() > 0;
        }
        if (!shown) {
            continue;
        }
        ScreenWalk walk(*roots[r].screen, r, counters, items);
        if (BaseGUI::CoversStage(part)) {
            inPlayFrom = items.size();
            veil = walk.Prefix() + ".veil";
        }
        walk.Visit(part, nullptr);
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
    // The HUD's counters and the building screen's buttons and texts stay off the stadium.
    const std::vector<Item> stadium = StadiumAreas(*game);
    std::vector<Item> keptClear;
    for (size_t i = inPlayFrom; i < items.size(); ++i) {
        if (roots[items[i].root].keepsClearOfStadium && !items[i].isPicture) {
            keptClear.push_back(items[i]);
        }
    }
    if (hud != nullptr) {
        const bool inPlay = std::any_of(keptClear.begin(), keptClear.end(),
                                        [](const Item& item) { return item.isCounter; });
        for (const auto& [name, area] :
             {std::pair{"hud.coins", hud->GetCoinsCounterRect()},
              std::pair{"hud.crystals", hud->GetCrystalsCounterRect()}}) {
            if (inPlay && area.w > 0) {
                Item counter;
                counter.area = area;
                counter.name = name + Where(area);
                keptClear.push_back(std::move(counter));
            }
        }
    }
    for (const Item& area : stadium) {
        for (const Item& item : keptClear) {
            if (Crosses(area.area, item.area)) {
                overlaps.push_back({item.name, area.name});
            }
        }
    }
    // A text of the field shown through a veil reads beside the menu's own words.
    if (!veil.empty()) {
        for (const Item& text : FieldTexts(*game)) {
            overlaps.push_back({text.name, veil});
        }
    }
    state["layout"] = {{"clippedTexts", std::move(clipped)},
                       {"overlaps", std::move(overlaps)},
                       {"offStage", std::move(offStage)}};
}
