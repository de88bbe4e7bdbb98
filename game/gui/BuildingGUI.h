#pragma once

#include "gui/BaseGUI.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Button.h"
#include "platform/display/Container.h"
#include "platform/display/Geometry.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

#include <array>
#include <memory>
#include <vector>

class BaseSeat;
class BuildSeatButton;
class SeatGrid;
class UpCityButton;

/// The stadium editor. It lies on the ground layer beneath the seats, so a touch on a seat
/// reaches the seat and a touch elsewhere on the field reaches the screen's transparent
/// background. It shows the grid's cells, the buy row with the upgrade button, the sell, exit
/// and share buttons, and for the current seat a fit mark, four arrows and, for a new seat
/// that fits, a build-and-cancel row. Touch handlers only record the touch and raise flags;
/// snapping, the fit test, the marks and the tile rebuild run in `Update`. All positions are in
/// the field layers' coordinates, touch points included, so a grab never jumps a row on
/// screens of another shape.
class BuildingGUI : public BaseGUI {
public:
    /// The grid cell in pixels.
    static constexpr int cellSize = 50;
    static constexpr int M_PLACE_NEW = 1;
    static constexpr int M_UPDATE_EXISTING = 2;
    /// Frames the share picture is kept after the press.
    static constexpr int SHARE_PICTURE_FRAMES = 120;
    static constexpr const char* SHARE_TEXT = "My visitors setup in #Fletchwyn";
    /// The build-and-cancel row's right end stays this far inside the screen.
    static constexpr float BUILD_ROW_MARGIN = 10;
    /// The buy and sell rows stay this far under the grid's last row.
    static constexpr float ROW_GAP = 6;

    BuildingGUI();
    ~BuildingGUI() override;
    void Update(double dt) override;
    /// Drops a new seat unpaid (a held placed seat that does not fit goes back first),
    /// takes the screen down, ends the grid's building mode, then queues the stadium packet
    /// and writes and sends the save.
    void Destroy() override;

    /// The next closing neither queues the stadium packet nor writes the save: the server's
    /// stadium is about to replace this one.
    void CloseWithoutUpload() { m_uploadOnClose = false; }

    /// A touch began on a seat: whether the screen takes it. While a new seat is placed no
    /// other seat can be taken.
    bool SetInUpdateMode(BaseSeat* seat);
    /// Back to the buy row: a current placed seat is let go; a new seat stays current.
    void SetInPlaceNewMode();
    /// Records a touch point of the current seat; with `offset` the grab offset first
    /// becomes the point minus the seat's top-left corner.
    void UpdateTouchPos(float x, float y, bool offset = false);
    /// The current seat was dragged: the tiles are rebuilt once in the next frame.
    void CanMoveSeat();
    /// The touch on the current seat ended: a seat that does not fit goes back.
    void StopMoveSeat();
    /// Raises the fit mark, then the no-fit mark, to the top of the seat layer, over the
    /// current seat.
    void ReaddPlaceIndicators();
    void UpdateArrowsPosition(const BaseSeat& seat);
    void SetupGridCells();
    void DestroyGridCells();
    /// A new seat, not yet part of the stadium, becomes current at that spot (the next frame
    /// snaps it there), fitting, taking touches, in the buy mode.
    void PlaceNewSeat(std::unique_ptr<BaseSeat> seat, platform::Point spot);
    /// The cancel press's end: the new seat is dropped unpaid.
    void reportCancelSeat();
    /// A touch on the buy button of that kind. Began drops the seat being placed and, when
    /// the wallet covers the price shown, puts a new seat of the kind on a free spot drawn at
    /// random; nothing is paid yet. A disabled button ignores every phase.
    void reportTouchBuySeat(int kind, platform::TouchPhase phase);
    /// The build press's end: the new seat, where it fits, is paid and joins the stadium.
    void reportBuildSeat();
    /// The sell press's end: the current placed seat is refunded at the price of the last
    /// seat of its kind and taken out of the stadium.
    void reportTouchSellSeat();
    /// The upgrade press's end: the stadium goes one level up when the wallet covers it, and
    /// the stadium and the save are sent at once.
    void reportTouchUpCity();
    /// Refreshes the six buttons' prices and enabling, then runs the free-spot test.
    void UpdatePrices();
    /// The price shown on the buy button of the seat's kind; 0 for any other kind.
    int GetSeatPrice(const BaseSeat& seat) const;
    /// The exit press's end: a new local round, which closes this screen.
    void reportTouchExit();
    /// The share press's end: a picture of the whole screen without this screen's own
    /// controls, written as the share-screen file and, while the games service is usable,
    /// shared; then the release sound. The picture is kept for 120 frames.
    void reportShare();

    int GetMode() const { return m_mode; }
    BaseSeat* GetCurrSeat() const { return m_currSeat; }
    bool GetCanPlace() const { return m_canPlace; }
    platform::Point GetTouchOffset() const { return m_touchOffset; }
    /// True when the current seat's fit mark or no-fit mark is shown.
    bool IsFitMarkShown() const;
    bool IsNoFitMarkShown() const;
    /// True when both marks are drawn over the seat's pictures on the seat layer.
    bool AreMarksOver(const BaseSeat& seat) const;
    bool IsBuildRowShown() const;
    /// The build-and-cancel row, which floats on the screen layer over the grid.
    const platform::Container& GetBuildRow() const { return *m_buildOrCancelSeat; }
    platform::Point GetBuildRowPos() const;
    bool IsBuyRowShown() const;
    bool IsSellRowShown() const;
    bool IsBuyButtonShown(int kind) const;
    int GetCellCount() const { return static_cast<int>(m_gridCells.size()); }
    /// The stage rectangle of a button, none when the button is absent or hidden.
    platform::Rect GetExitRect() const;
    platform::Rect GetShareRect() const;
    platform::Rect GetSellRect() const;
    platform::Rect GetBuildRect() const;
    platform::Rect GetCancelRect() const;
    platform::Rect GetUpgradeRect() const;
    platform::Rect GetBuyRect(int kind) const;
    bool HasUpgradeButton() const { return m_bUpgradeCity != nullptr; }
    /// The buy button of kind 1 to 5; none for any other kind.
    const BuildSeatButton* GetBuySeatButton(int kind) const;
    const UpCityButton* GetUpCityButton() const { return m_bUpgradeCity.get(); }
    const platform::Bitmap& GetShareScreenshot() const { return m_shareScreenshot; }
    int GetShareFrameCount() const { return m_shareFrameCount; }

private:
    /// Disables the buy button of every kind for which the grid has no free spot; it never
    /// enables one.
    void UpdateSeatsAvaible();
    /// The buy row without the upgrade button, centred on the stage.
    void PlaceButtonsWithoutUpgrade();
    /// No seat current: a new one is dropped, a held placed one goes back where it does not
    /// fit and is let go.
    void LetGoOfCurrentSeat();
    /// The HUD's coin gain text shows the wallet's change.
    static void ShowCoinsChange(int amount);
    void SnapCurrentSeat();
    /// The build-and-cancel row over the middle of the seat standing at `pos`, kept on the
    /// stage, above the seat or, where that is not clear, under it.
    void PlaceBuildRow(const BaseSeat& seat, platform::Point pos);
    /// Whether the row's stage area is on the stage and clear of the HUD's counters, Exit
    /// and Share.
    bool IsClearForBuildRow(const platform::Rect& row) const;
    /// The row at its place, or drawn smaller where it would reach into the grid's last row.
    void KeepUnderGrid(platform::Container& row, float restX);
    void StretchMarks(const BaseSeat& seat);
    void ForgetNewSeat();

    int m_mode = M_PLACE_NEW;
    BaseSeat* m_currSeat = nullptr;
    /// The seat being placed, owned here until it joins the stadium or is dropped.
    std::unique_ptr<BaseSeat> m_newSeat;
    float m_touchX = 0;
    float m_touchY = 0;
    platform::Point m_touchOffset;
    bool m_canPlace = false;
    platform::Point m_oldPos;
    platform::Point m_oldSeatPos;
    bool m_needRecalcHolders = false;
    bool m_needAvaibleUpdate = true;
    SeatGrid* p_SeatGrid = nullptr;

    platform::ContainerPtr m_gridSprite;
    std::vector<platform::ImagePtr> m_gridCells;
    platform::QuadPtr m_quad;
    platform::ButtonPtr m_bExit;
    platform::ButtonPtr m_share;
    platform::ContainerPtr m_buildingButtonsSprite;
    /// The buy row's x before it is drawn smaller.
    float m_buyRowX = 0;
    std::array<std::shared_ptr<BuildSeatButton>, 5> m_bBuySeat;
    std::shared_ptr<UpCityButton> m_bUpgradeCity;
    /// The upgrade button taken out during its own press, dropped at the next frame.
    std::shared_ptr<UpCityButton> m_removedUpgradeCity;
    platform::ContainerPtr m_seatUpgradeButtonsSprite;
    platform::ButtonPtr m_bSellSeat;
    platform::ImagePtr m_canBePlaced;
    platform::ImagePtr m_canNotBePlaced;
    platform::Point m_markSize;
    platform::ContainerPtr m_placeArrowsSprite;
    std::array<platform::ImagePtr, 4> m_arrows;
    platform::ContainerPtr m_buildOrCancelSeat;
    platform::ButtonPtr m_buildSeat;
    platform::ButtonPtr m_cancelSeat;
    bool m_destroyed = false;
    bool m_uploadOnClose = true;

    platform::Bitmap m_shareScreenshot;
    int m_shareFrameCount = -1;
};
