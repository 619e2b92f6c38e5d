/*
 * Gives the table model its checked meter access, maps the mouse controls to their records, and
 * builds the default item lists that Menus takes as member initialisers. The size, hands and speed
 * lists start with their first choice checked.
 */
#include "table/TableModel.h"

#include "table/GameMenus.h"

#include "rules/GameVariants.h"

namespace qn {

Control& TableControls::Credits(int i)
{
    // Digits count from 1, most significant first, up to however many the meter now shows;
    // anything else raises.
    if (i < 1 || i > CreditsCount())
        throw GameError(err::SubscriptOutOfRange);
    return creditsDigits[static_cast<std::size_t>(i - 1)];
}

const Control& TableControls::Credits(int i) const
{
    // The const form calls the other, so both share one range check.
    return const_cast<TableControls*>(this)->Credits(i);
}

Control& TableControls::Paid(int i)
{
    if (i < 1 || i > PaidCount())
        throw GameError(err::SubscriptOutOfRange);
    return paidDigits[static_cast<std::size_t>(i - 1)];
}

const Control& TableControls::Paid(int i) const
{
    return const_cast<TableControls*>(this)->Paid(i);
}

Control& TableControls::ControlOf(TableControl control, int position)
{
    switch (control) {
    case TableControl::HandPos: return HandPos(position);
    case TableControl::Hold: return Hold(position);
    case TableControl::CashOut: return CashOut;
    case TableControl::Bet1: return Bet1;
    case TableControl::MaxBet: return MaxBet;
    case TableControl::Deal: return Deal;
    case TableControl::CashIn: return CashIn;
    // imgDoubleUp and any value outside the listed cases land on the offer panel.
    case TableControl::imgDoubleUp: break;
    }
    return imgDoubleUp;
}

std::vector<MenuItem> Menus::GameItems()
{
    std::vector<MenuItem> items;
    // One unchecked item per game record in record order; AddGameItems later adds items for
    // records that came after.
    for (GameType type : AllGameTypes())
        items.push_back(MenuItem{GameItemCaption(type)});
    return items;
}

OneBased<MenuItem, 5, 0> Menus::HiddenFileList()
{
    OneBased<MenuItem, 5, 0> items;
    // Every slot, the separator at 0 included, starts hidden with a dash caption.
    for (MenuItem& item : items) {
        item.caption = QStringLiteral("-");
        item.visible = false;
    }
    return items;
}

OneBased<MenuItem, 4, 0> Menus::WebMenuItems()
{
    OneBased<MenuItem, 4, 0> items;
    items(0).caption = QStringLiteral("Marrowfield Home Page");
    items(1).caption = QStringLiteral("Gambling Software Page");
    items(2).caption = QStringLiteral("Web Services");
    items(3).caption = QStringLiteral("Card Games Partner");
    return items;
}

OneBased<MenuItem, kTableSizes.size()> Menus::TableSizeItems()
{
    OneBased<MenuItem, kTableSizes.size()> items;
    for (std::size_t i = 0; i < kTableSizes.size(); ++i)
        items(static_cast<int>(i) + 1).caption = QStringLiteral("%1 %").arg(kTableSizes[i]);
    items(1).checked = true;
    return items;
}

OneBased<MenuItem, kHandCounts.size()> Menus::HandItems()
{
    OneBased<MenuItem, kHandCounts.size()> items;
    for (std::size_t i = 0; i < kHandCounts.size(); ++i)
    {
        const int hands = kHandCounts[i];
        // Only the one-digit counts have a digit of their own to underline.
        items(static_cast<int>(i) + 1).caption = (hands < 10 ? QStringLiteral("&") : QString()) +
                                                 QString::number(hands) +
                                                 (hands == 1 ? QStringLiteral(" Hand") : QStringLiteral(" Hands"));
    }
    items(1).checked = true;
    return items;
}

OneBased<MenuItem, kSpeedNames.size()> Menus::SpeedItems()
{
    OneBased<MenuItem, kSpeedNames.size()> items;
    for (std::size_t i = 0; i < kSpeedNames.size(); ++i)
        items(static_cast<int>(i) + 1).caption = QLatin1Char('&') + QLatin1String(kSpeedNames[i]);
    items(1).checked = true;
    return items;
}

std::array<MenuItem, 3> Menus::HintTableItems()
{
    std::array<MenuItem, 3> items{MenuItem(QStringLiteral("&Beginner Table")), MenuItem(QStringLiteral("&Standard Table")),
                                  MenuItem(QStringLiteral("&Expert Table"))};
    // The middle entry, Standard, starts checked.
    items[1].checked = true;
    return items;
}

}  // namespace qn
