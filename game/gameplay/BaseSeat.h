#pragma once

#include "platform/display/Container.h"
#include "platform/display/Geometry.h"

#include <memory>

class BaseVisitor;

/// One seat of the stadium's grid: one of five kinds, each covering a fixed block of 50-pixel
/// cells, drawn on the seats layer. At every local round start it seats a newly drawn
/// visitor whose level is the seat's kind. Until the stadium's pictures exist a seat draws
/// a plain block of its size.
class BaseSeat {
public:
    /// The grid cell in pixels.
    static constexpr int CELL_SIZE = 50;

    /// A new seat of kind 1 to 5 at the pixel position, not yet part of the stadium; none for
    /// any other kind.
    static std::unique_ptr<BaseSeat> CreateSeat(int kind, float x, float y);

    virtual ~BaseSeat();
    BaseSeat(const BaseSeat&) = delete;
    BaseSeat& operator=(const BaseSeat&) = delete;

    /// Moves the seat's top-left corner to the pixel position.
    void SetPos(float x, float y);
    platform::Point GetPos() const;
    /// The bottom-left corner: the top plus the rows × 50.
    platform::Point GetBottomPos() const;
    int SizeX() const { return m_sizeX; }
    int SizeY() const { return m_sizeY; }
    /// The kind, 1 to 5; also the level of the visitor on it.
    int GetLvl() const { return m_lvl; }
    /// Where the visitor stands: centred on the seat, 20 px above its bottom edge.
    virtual platform::Point GetVisitorPos() const;

    /// The seated visitor, or none.
    BaseVisitor* GetVisitor() const { return m_visitor; }
    /// A local round starts: a new visitor is drawn for the round's favoured type and seated.
    void StartGame(int favouredType);
    /// The visitor leaves: marked dead (the hub drops it) and forgotten.
    void EndGame();
    void Hide();
    void Show();
    bool IsShown() const;
    void AddInGame() { m_addedInGame = true; }
    bool GetAddedInGame() const { return m_addedInGame; }
    /// Removes the seat's pictures and ends its visitor. Safe to call again.
    void Destroy();

protected:
    BaseSeat(int kind, int sizeX, int sizeY);

private:
    int m_sizeX;
    int m_sizeY;
    int m_lvl;
    platform::ContainerPtr m_sprite;
    BaseVisitor* m_visitor = nullptr;
    bool m_addedInGame = false;
};
