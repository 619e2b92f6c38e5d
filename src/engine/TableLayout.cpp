#include "engine/TableLayout.h"

#include "engine/GameError.h"
#include "resources/PictureCatalogue.h"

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
    for (int i = 1; i <= 5; ++i) {
        t.HandPos(i) = Make(deckBase, {52 + 88 * (i - 1), 198, 83, 116}, false);
        t.Hold(i) = Make(pic::IndicatorUnlit, {66 + 88 * (i - 1), 316, 55, 20}, false);
    }
    for (int i = 1; i <= kMeterDigits; ++i) {
        t.creditsDigits.push_back(
            Make(pic::DigitZero, {kCreditsLeft + kDigitWidth * (i - 1), 344, 14, 15}));
        t.Paid(i) = Make(pic::DigitZero, {297 + kDigitWidth * (i - 1), 344, 14, 15});
    }
    t.Coins = Make(pic::DigitZero, {475, 344, 14, 15});
    t.CashOut = Make(pic::CashOutDisabled, {64, 387, 68, 30}, false);
    t.Bet1 = Make(pic::Bet1Disabled, {167, 387, 68, 30}, false);
    t.MaxBet = Make(pic::MaxBetDisabled, {238, 387, 68, 30}, false);
    t.Deal = Make(pic::DealDisabled, {309, 387, 68, 30}, false);
    t.CashIn = Make(pic::CashInNormal, {442, 384, 29, 33});
    t.GameOver = Make(0, {185, 235, 161, 40}, true, false);
    t.GridLabel = Make(0, {54, 33, 431, 156});
    t.LabelLeft = Make(0, {161, 170, 220, 19});
    t.LabelRight = Make(0, {1, 1, 1, 1}, true, false);
    t.CoinHighlight = Make(0, {194, 35, 57, 124}, true, false);
    t.WinHighlight = Make(0, {57, 35, 136, 13}, true, false);
    t.imgDoubleUp = Make(pic::DoubleUpOffer, {120, 55, 304, 129}, true, false);
    t.caption = QStringLiteral("Quintaro - [untitled]");
    return t;
}

void ResetTableControls(Table& table, int deckBase)
{
    Table fresh = InitialTable(deckBase);
    fresh.caption = table.caption;
    fresh.busy = table.busy;
    fresh.windowState = table.windowState;
    fresh.windowLeft = table.windowLeft;
    fresh.windowTop = table.windowTop;
    fresh.windowWidth = table.windowWidth;
    fresh.windowHeight = table.windowHeight;
    fresh.zoomPercent = table.zoomPercent;
    fresh.closeRequested = table.closeRequested;
    fresh.dialogFolder = table.dialogFolder;
    fresh.dialogFileName = table.dialogFileName;
    table = std::move(fresh);
}

void ShowPicture(Control& control, int number)
{
    const QSize size = CheckedSize(number);
    control.picture = number;
    control.geometry.width = size.width();
    control.geometry.height = size.height();
}

void ShowButton(Control& button, int picture, bool enabled)
{
    ShowPicture(button, picture);
    button.enabled = enabled;
}

void ShowCardPicture(Control& control, int number)
{
    CheckedSize(number);
    control.picture = number;
}

}  // namespace qn
