/*
 * Builds the starting table and puts catalogue pictures into controls. Every control's place comes
 * from the layout constants; the picture helpers check a number against the catalogue before
 * touching the control, so a bad number raises and leaves the control as it was.
 */
#include "table/TableLayout.h"

#include "rules/GameError.h"
#include "rules/GameVariants.h"
#include "table/PictureCatalogue.h"

#include <utility>

namespace qn {
namespace {

Control Make(int picture, Rect geometry, bool enabled = true, bool visible = true)
{
    return Control{picture, geometry, enabled, visible};
}

QSize CheckedSize(int number)
{
    const auto size = PictureSize(number);
    if (!size)
        throw GameError(err::ResourceNotFound);
    return *size;
}

}  // namespace

Table InitialTable(int deckBase)
{
    Table t;
    // Card positions show the deck's back picture and start disabled, as do their unlit hold
    // indicators.
    for (int i = 1; i <= 5; ++i) {
        t.HandPos(i) = Make(deckBase, HandPosBox(i), false);
        t.Hold(i) = Make(pic::IndicatorUnlit, HoldBox(i), false);
    }
    for (int i = 1; i <= kMeterDigits; ++i) {
        // With a count of four no digit grows left: credits digit 1 stands at 136, digit 4 at 178.
        t.creditsDigits.push_back(Make(pic::DigitZero, CreditsDigitBox(i, kMeterDigits)));
        t.paidDigits.push_back(Make(pic::DigitZero, PaidDigitBox(i, kMeterDigits)));
    }
    t.Coins = Make(pic::DigitZero, kCoinsBox);
    t.CashOut = Make(pic::CashOutDisabled, kCashOutBox, false);
    t.Bet1 = Make(pic::Bet1Disabled, kBet1Box, false);
    t.MaxBet = Make(pic::MaxBetDisabled, kMaxBetBox, false);
    t.Deal = Make(pic::DealDisabled, kDealBox, false);
    t.CashIn = Make(pic::CashInNormal, kCashInBox);
    t.GameOver = Make(0, kGameOverBox, true, false);
    t.GridLabel = Make(0, kGridLabelBox);
    t.LabelLeft = Make(0, kJacksBannerBox);
    t.LabelRight = Make(0, kHiddenBannerBox, true, false);
    t.CoinHighlight = Make(0, CoinColumnBox(1, 124), true, false);
    t.WinHighlight = Make(0, WinRowBox(kFirstPayRowTop), true, false);
    t.imgDoubleUp = Make(pic::DoubleUpOffer, kDoubleUpOfferBox, true, false);
    t.caption = QStringLiteral("Quintaro - [untitled]");
    return t;
}

void ResetTableControls(Table& table, int deckBase)
{
    Table fresh = InitialTable(deckBase);
    // Only the TableControls base is assigned, so caption, window placement and dialog memory keep
    // their values.
    static_cast<TableControls&>(table) = std::move(static_cast<TableControls&>(fresh));
}

void ShowPicture(Control& control, int number)
{
    const QSize size = CheckedSize(number);
    control.picture = number;
    control.geometry.width = size.width();
    // Left and top stay; the control takes the picture's width and height.
    control.geometry.height = size.height();
}

void ShowButton(Control& button, int picture, bool enabled)
{
    ShowPicture(button, picture);
    button.enabled = enabled;
}

void ShowCardPicture(Control& control, int number)
{
    // Called only for the check: the card keeps its geometry.
    CheckedSize(number);
    control.picture = number;
}

}  // namespace qn
