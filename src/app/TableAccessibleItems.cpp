/*
 * Builds the accessible item list from what the table model currently shows: cards, indicators,
 * buttons, meters, the pay table, the double-up panel with its Yes and No areas, the Game Over
 * sign, the last announcement and the hand groups of a multi-hand round. Card names come from
 * decoding picture numbers back into card codes, meter values from digit pictures, and states from
 * indicator and highlight pictures. DescribeTable fills every slot at its fixed index, so the
 * array's order is the reader's walk order. DescribeHandGroups resets all group slots on each
 * call, so groups from an earlier, larger round do not linger.
 */
#include "app/TableAccessibleItems.h"

#include "play/Announcements.h"
#include "play/Round.h"
#include "play/DoubleUp.h"
#include "play/Round.h"
#include "rules/Cards.h"
#include "rules/GameVariants.h"
#include "rules/TextNumbers.h"
#include "stats/GameStats.h"
#include "table/ExtraHandsLayout.h"
#include "table/GameLayout.h"
#include "table/TableLayout.h"

#include <QStringList>
#include <iterator>
#include <utility>

namespace qn {
namespace {

// Appended to the caption of a disabled button.
const QString kNotAvailable = QStringLiteral(", not available");

// The card a card picture shows; nothing for a card back.
std::optional<int> CardOfPicture(int picture)
{
    // Pictures of the deuces-wild decks lie kDeucesWildPictureOffset above the plain ones;
    // removing that offset lets both be decoded the same way.
    const bool wild = picture >= kRedDeck + kDeucesWildPictureOffset;
    const int plain = wild ? picture - kDeucesWildPictureOffset : picture;
    // The offset is counted from the deck's first picture, the blue deck's when the picture is at
    // or past kBlueDeck: 1 to 52 are cards, 53 is the joker, and anything else is no card.
    const int offset = plain - (plain >= kBlueDeck ? kBlueDeck : kRedDeck);
    if (offset == 53)
        return kJoker;
    if (offset >= 1 && offset <= 52)
        return offset;
    return std::nullopt;
}

// Empty for any picture other than held, dealer's card or pick; callers treat empty as having no
// state.
QString IndicatorState(int picture)
{
    switch (picture) {
    case pic::IndicatorHeld: return QStringLiteral("held");
    case pic::IndicatorDealer: return QStringLiteral("dealer's card");
    case pic::IndicatorPick: return QStringLiteral("pick");
    default: return {};
    }
}

AccessibleItem CardItem(const Table& t, int position)
{
    const Control& card = t.HandPos(position);
    const std::optional<int> code = CardOfPicture(card.picture);
    // A card reads as "Card 3: <spoken name>", or "Card 3: face down" when its picture decodes to
    // no card; the indicator's state follows after a comma.
    QString name = QStringLiteral("Card %1: %2").arg(position).arg(code ? SpokenCardName(*code) : QStringLiteral("face down"));
    const QString state = IndicatorState(t.Hold(position).picture);
    if (!state.isEmpty())
        name += QStringLiteral(", ") + state;
    // Held is both the checked state of the checkable card item and part of its name.
    const bool held = t.Hold(position).picture == pic::IndicatorHeld;
    return {ItemRole::Card, name, {}, card.geometry, card.visible, card.enabled, true, held};
}

AccessibleItem IndicatorItem(const Table& t, int position)
{
    const Control& indicator = t.Hold(position);
    const QString state = IndicatorState(indicator.picture);
    // With no known indicator state the name reads, for example, "Hold 2: not held".
    const QString name = QStringLiteral("Hold %1: %2").arg(position).arg(state.isEmpty() ? QStringLiteral("not held") : state);
    const bool held = indicator.picture == pic::IndicatorHeld;
    return {ItemRole::Indicator, name, {}, indicator.geometry, indicator.visible, indicator.enabled, true, held};
}

AccessibleItem ButtonItem(const Control& button, const QString& caption)
{
    // Buttons are not checkable; a disabled button's name ends in ", not available".
    return {ItemRole::Button, caption + (button.enabled ? QString() : kNotAvailable), {},
            button.geometry, button.visible, button.enabled};
}

QString DealCaption(int picture)
{
    // Deal pictures at or past DrawPressed read as Draw; lower ones read as Deal.
    return picture >= pic::DrawPressed ? QStringLiteral("Draw") : QStringLiteral("Deal");
}

Rect Bounds(const std::vector<const Control*>& digits)
{
    // Spans from the first digit's left edge to the last digit's right edge, at the first digit's
    // top and height; `digits` must not be empty, since front() and back() are read.
    const Rect first = digits.front()->geometry;
    const Rect last = digits.back()->geometry;
    return {first.left, first.top, last.left + last.width - first.left, first.height};
}

AccessibleItem MeterItem(const QString& caption, const std::vector<const Control*>& digits)
{
    return {ItemRole::Meter, caption + QStringLiteral(": ") + FormatThousands(MeterValue(digits)), {},
            Bounds(digits)};
}

AccessibleItem PayTableItem(const Table& t, const Round& round)
{
    const GameType type = CurrentGameType(round);
    // The coin highlight's picture counts columns from the layout's coinColumnBase, so the
    // difference is the lit column; a hidden highlight counts as zero.
    const int coinsLit = t.CoinHighlight.visible ? t.CoinHighlight.picture - LayoutOf(type).coinColumnBase : 0;
    QString name = QStringLiteral("Pay table, %1").arg(GameTitle(type));
    // A value outside 1 to kMaxCoins names no column.
    if (coinsLit >= 1 && coinsLit <= kMaxCoins)
        name += QStringLiteral(", %1 coin column lit").arg(coinsLit);
    // The lit win row is found by matching the highlight picture against each row's label picture;
    // every matching row is named.
    if (t.WinHighlight.visible)
        for (const PayRow& row : type->rows)
            if (row.labelPicture == t.WinHighlight.picture)
                name += QStringLiteral(", %1 lit").arg(SpokenHandName(row));
    // The pays of the lit column (one coin before any bet), row by row.
    const int coins = coinsLit >= 1 && coinsLit <= kMaxCoins ? coinsLit : 1;
    QStringList rows;
    const HandTable pays = PayTableFor(type);
    // Each entry is the hand's spoken name followed by its win at that coin count, with thousands
    // separators.
    for (const PayRow& row : PayRowsOf(type))
        rows << SpokenHandName(row) + QLatin1Char(' ') + FormatThousands(WinAmount(pays, row.category, coins));
    const QString description = QStringLiteral("Pays for %1 %2: ").arg(coins).arg(coins == 1 ? "coin" : "coins") +
                                rows.join(QStringLiteral(", "));
    return {ItemRole::PayTable, name, description, t.GridLabel.geometry, t.GridLabel.visible};
}

Rect AreaInPanel(const Rect& panel, const PanelArea& area)
{
    // Panel areas hold inclusive right and bottom edges, hence the +1: an area from left 10 to
    // right 19 is 10 pixels wide, placed relative to the panel's top left.
    return {panel.left + area.left, panel.top + area.top, area.right - area.left + 1, area.bottom - area.top + 1};
}

// The cards of a hand as a reader lists them.
QString CardsSpoken(const std::array<int, 5>& pictures)
{
    QStringList cards;
    for (int picture : pictures) {
        const std::optional<int> code = CardOfPicture(picture);
        // Any picture that is not a card, such as a card back, is read as face down.
        cards << (code ? SpokenCardName(*code) : QStringLiteral("face down"));
    }
    return cards.join(QStringLiteral(", "));
}

// "; multiplier 4×; next hand 12×", as the line's badge shows it; nothing without a badge.
QString BadgeSpoken(const LineMultiplierBadge& badge)
{
    // Each part is added only when its value is above zero, so a line with neither yields an empty
    // string.
    QString text;
    if (badge.current > 0)
        text += QStringLiteral("; multiplier %1\u00d7").arg(badge.current);
    if (badge.next > 0)
        text += QStringLiteral("; next hand %1\u00d7").arg(badge.next);
    return text;
}

// The groups of a round's hands: the player's row first, then the hands above it.
void DescribeHandGroups(const Table& t, const Round& round, AccessibleItems& items)
{
    // The player's hand plus one per extra hand panel; with no extra hands the count is 1 and
    // every group stays hidden.
    const int hands = static_cast<int>(t.extraHands.size()) + 1;
    const std::vector<ExtraHandBox> boxes = ExtraHandBoxes(hands);
    for (int n = 0; n < kHandGroupItems; ++n) {
        AccessibleItem& item = items[static_cast<std::size_t>(kFirstHandGroupItem + n)];
        // Each slot is first reset to an invisible, unnamed group, so slots beyond this round's
        // hands carry nothing over from an earlier call.
        item = {ItemRole::HandGroup, {}, {}, {}, false};
        if (hands == 1 || n >= hands)
            continue;
        item.visible = true;
        // Groups are numbered from 1, the player's hand being hand 1.
        item.name = SpokenRoundHand(round, n + 1);
        if (n == 0) {
            std::array<int, 5> cards{};
            for (int i = 1; i <= 5; ++i)
                cards[static_cast<std::size_t>(i - 1)] = t.HandPos(i).picture;
            item.description = CardsSpoken(cards) + BadgeSpoken(t.playerMultipliers);
            const Rect first = t.HandPos(1).geometry;
            const Rect last = t.HandPos(5).geometry;
            // The same span Bounds gives for meters: from the first card's left edge to the fifth
            // card's right edge.
            item.geometry = {first.left, first.top, last.left + last.width - first.left, first.height};
        } else {
            // Group n shows extra hand n - 1, whose place on screen is box n - 1 for this hand
            // count.
            const ExtraHandPanel& panel = t.extraHands[static_cast<std::size_t>(n - 1)];
            item.description = CardsSpoken(panel.cards) + BadgeSpoken(panel.multipliers);
            item.geometry = boxes[static_cast<std::size_t>(n - 1)].hand;
        }
    }
}

}  // namespace

int64_t MeterValue(const std::vector<const Control*>& digits)
{
    int64_t value = 0;
    for (const Control* digit : digits) {
        // A picture that is not one of the ten digit pictures is skipped rather than read as zero:
        // pictures for 1, a non-digit and 2 read as 12.
        const int d = digit->picture - pic::DigitZero;
        if (d >= 0 && d <= 9)
            value = value * 10 + d;
    }
    return value;
}

AccessibleItems DescribeTable(const Table& t, const Round& round, const QString& lastAnnouncement)
{
    // Value-initialised so every slot holds a defined item before it is overwritten.
    AccessibleItems items{};
    for (int i = 1; i <= 5; ++i) {
        items[kFirstCardItem + i - 1] = CardItem(t, i);
        items[kFirstIndicatorItem + i - 1] = IndicatorItem(t, i);
    }
    const std::pair<const Control*, QString> buttons[] = {
        {&t.CashOut, QStringLiteral("Cash out")}, {&t.Bet1, QStringLiteral("Bet 1")},
        {&t.MaxBet, QStringLiteral("Play Max")},  {&t.Deal, DealCaption(t.Deal.picture)},
        {&t.CashIn, QStringLiteral("Cash In")},
    };
    // The static_assert ties the button list's length to the gap between the two indexes, so
    // adding a button without moving kFirstMeterItem fails to compile.
    static_assert(static_cast<int>(std::size(buttons)) == kFirstMeterItem - kFirstButtonItem);
    for (int i = 0; i < static_cast<int>(std::size(buttons)); ++i)
        items[kFirstButtonItem + i] = ButtonItem(*buttons[i].first, buttons[i].second);

    std::vector<const Control*> credits;
    for (const Control& digit : t.creditsDigits)
        credits.push_back(&digit);
    std::vector<const Control*> paid;
    for (const Control& digit : t.paidDigits)
        paid.push_back(&digit);
    items[kFirstMeterItem] = MeterItem(QStringLiteral("Credits"), credits);
    items[kFirstMeterItem + 1] = MeterItem(QStringLiteral("Paid"), paid);
    // Coins is a single-digit meter built from one control.
    items[kFirstMeterItem + 2] = MeterItem(QStringLiteral("Coins"), {&t.Coins});
    items[kPayTableItem] = PayTableItem(t, round);

    const Control& panel = t.imgDoubleUp;
    // The one panel control shows either the offer or the pick picture. The panel item is visible
    // for either, but Yes and No are visible only during the offer.
    const bool offer = panel.visible && panel.picture == pic::DoubleUpOffer;
    const bool pick = panel.visible && panel.picture == pic::PickYourCard;
    items[kDoubleUpPanelItem] = {ItemRole::Panel, pick ? QStringLiteral("Pick Your Card") : QStringLiteral("Double Up?"),
                                 offer ? QStringLiteral("You may double up your win by beating the dealer in high "
                                                        "card draw. Aces high.")
                                       : QString(),
                                 panel.geometry, offer || pick};
    // Yes and No are placed by their areas inside the panel's own geometry.
    items[kYesItem] = {ItemRole::PanelButton, QStringLiteral("Yes"), {}, AreaInPanel(panel.geometry, kYesArea), offer};
    items[kNoItem] = {ItemRole::PanelButton, QStringLiteral("No"), {}, AreaInPanel(panel.geometry, kNoArea), offer};
    items[kGameOverItem] = {ItemRole::Sign, QStringLiteral("Game Over"), {}, t.GameOver.geometry, t.GameOver.visible};
    // The status item covers the whole classic table and is visible only while there is an
    // announcement to carry.
    items[kAnnouncementItem] = {ItemRole::Status, lastAnnouncement, {}, Rect{0, 0, kTableWidth, kTableHeight},
                                !lastAnnouncement.isEmpty()};
    // Hand groups go last, since they fill the final slots of the array.
    DescribeHandGroups(t, round, items);
    return items;
}

}  // namespace qn
