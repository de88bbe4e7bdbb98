#pragma once

#include "platform/display/Container.h"
#include "platform/display/Geometry.h"
#include "platform/display/Image.h"

#include <memory>
#include <string>
#include <vector>

class BaseVisitor;

/// One seat of the stadium's grid: one of five kinds, each covering a fixed block of 50-pixel
/// cells, drawn on the seats layer. At every local round start it seats a newly drawn visitor
/// whose level is the seat's kind; the visitor's type chooses the seat's decorations, and a few
/// types hide parts of the seat.
class BaseSeat {
public:
    /// The grid cell in pixels.
    static constexpr int CELL_SIZE = 50;
    /// The selection tint of the main picture, and no tint.
    static constexpr std::uint32_t SELECTED_COLOR = 0xFFFF00;
    static constexpr std::uint32_t PLAIN_COLOR = 0xFFFFFF;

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
    /// Where the visitor stands: measured from the box of every picture the seat holds now
    /// (hidden ones too), centred and raised by the kind's amount.
    virtual platform::Point GetVisitorPos() const;

    /// The seated visitor, or none.
    BaseVisitor* GetVisitor() const { return m_visitor; }
    /// The seated visitor's type; asked only while one sits (0 otherwise).
    int GetVisitorType() const;
    /// A local round starts: a new visitor is drawn for the round's favoured type and seated,
    /// then the decorations of its type are put up.
    void StartGame(int favouredType);
    /// Seats that visitor (a new field object): it is created at the anchor measured now, then
    /// the main picture is shown unless a gold-target visitor hides it on kinds 1 to 3, and the
    /// decorations of its type replace the ones standing.
    void SeatVisitor(BaseVisitor* visitor);
    /// The visitor leaves: marked dead (the hub drops it) and forgotten. Decorations stay.
    void EndGame();
    void Hide();
    void Show();
    bool IsShown() const;
    /// Raises the seated visitor's pictures to the top of the seat layer.
    void ReAddOnScene();
    void AddInGame() { m_addedInGame = true; }
    bool GetAddedInGame() const { return m_addedInGame; }
    /// Tints the main picture yellow and marks the seat held; `Deselect` undoes both.
    void Select();
    void Deselect();
    bool IsSelected() const { return m_selected; }
    /// Raises the seat's pictures to the top of the seat layer.
    void MoveUp();
    /// Shows the main picture again and starts taking the building screen's touches, whose
    /// points are taken in the seat layer's coordinates; `ExitBuildingMode` stops that.
    void InitForBuildingMode();
    void ExitBuildingMode();
    bool IsInBuildingMode() const { return m_touchListener != 0; }
    /// Removes the seat's pictures and ends its visitor. Safe to call again.
    void Destroy();

    /// The names of the pictures shown, bottom to top.
    std::vector<std::string> GetShownPictureNames() const;
    const platform::ContainerPtr& GetSprite() const { return m_sprite; }
    const platform::ImagePtr& GetMainImg() const { return m_img; }

protected:
    /// A seat of that kind and size at x −500 on the seat layer, with its main picture.
    BaseSeat(int kind, int sizeX, int sizeY);
    /// Puts up the decorations for a visitor type: the seated visitor's type, or `type` while
    /// none sits (the kind's default at construction). Kinds 1 and 2 have none.
    virtual void Init(int type = -1);
    /// The type `Init` decorates for.
    int DecorationType(int type) const;

    /// Places a picture of the store in the seat (none when the store lacks it); the
    /// background goes beneath every other picture.
    platform::ImagePtr Place(const std::string& name, float x, float y, float scale);
    /// Kinds 4 and 5: the back wall of the type beneath everything, bench variant 1 and the
    /// decoration of the type, all at full scale, at their offsets from the corner.
    void PutUpLodge(int type, platform::Point bg, platform::Point bench, platform::Point decor);
    /// Moves the picture beneath every other picture of the seat.
    void SendToBack(const platform::ImagePtr& image);
    static void Remove(platform::ImagePtr& image);
    /// Takes down the decoration, the bench or colour element, and the background.
    void RemoveDecorations();

    platform::ImagePtr m_img;
    platform::ImagePtr m_img2;
    platform::ImagePtr m_decorImg;
    platform::ImagePtr m_bgImg;

private:
    void OnBuildingTouch(platform::TouchEvent& event);

    int m_sizeX;
    int m_sizeY;
    int m_lvl;
    platform::ContainerPtr m_sprite;
    BaseVisitor* m_visitor = nullptr;
    bool m_addedInGame = false;
    bool m_selected = false;
    platform::ListenerId m_touchListener = 0;
};
