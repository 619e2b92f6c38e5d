// A screen reader can play the table: every part has a name, role and state that follow the
// game (before a deal, after a deal with holds, during a Double Up), and dealing, drawing and
// paying send an announcement.

#include "app/TableAccessibleItems.h"
#include "play/Betting.h"
#include "play/DoubleUp.h"
#include "play/HandCycle.h"
#include "play/Meters.h"
#include "qt/frmMain.h"
#include "qt/QtTableAccessible.h"
#include "qt/QtTableView.h"
#include "support/TablePlay.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Both lists are globals because RecordEvent, which is handed to SetAccessibleEventSink, has no
// object to write into. ReadTable clears them after its window is shown, so they hold only events
// from the test's own moves.
QStringList sent;       // names of the items that sent NameChanged, in order
QStringList announced;  // what a reader speaks: names of notifications as they show

// Events without an interface are dropped. A name is read when the sink handles the event, so it
// is the item's name at that moment. Only an ObjectShow from a Notification item counts as an
// announcement.
void RecordEvent(QAccessibleEvent* event)
{
    QAccessibleInterface* item = event->accessibleInterface();
    if (!item)
        return;
    if (event->type() == QAccessible::NameChanged)
        sent << item->text(QAccessible::Name);
    if (event->type() == QAccessible::ObjectShow && item->role() == QAccessible::Notification)
        announced << item->text(QAccessible::Name);
}

struct ReadTable : StagedTable {
    // Built from game, which the StagedTable base has already made, since bases are initialised
    // before members.
    frmMain window{game};
    // Set by the constructor once the window is shown; tests assert it before use.
    QAccessibleInterface* tree = nullptr;

    // The sink is installed before the first refresh and show, but the lists are cleared last, so
    // events from setting up the window are dropped.
    explicit ReadTable(Stage stage) : StagedTable(stage)
    {
        SetAccessibleEventSink(RecordEvent);
        window.RefreshFromModel();
        window.show();
        tree = QAccessible::queryAccessibleInterface(window.tableView());
        sent.clear();
        announced.clear();
    }
    // Clears the sink so events after this table is gone are not recorded.
    ~ReadTable() { SetAccessibleEventSink({}); }

    QAccessibleInterface* Item(int index) const { return tree->child(index); }
    QString Name(int index) const { return Item(index)->text(QAccessible::Name); }
    // Play functions change only the model; names change, and events are sent, once the window
    // re-reads it here.
    void Refresh() { window.RefreshFromModel(); }
};

TEST(TableAccessibility, BeforeADealTheTableSaysWhatCanBeDone)
{
    ReadTable r(Stage::BetweenHands);  // 20 credits, nothing bet
    ASSERT_TRUE(r.tree);
    EXPECT_EQ(r.tree->childCount(), kAccessibleItemCount);
    // Before a deal each card is a disabled check box shown face down.
    EXPECT_EQ(r.Name(kFirstCardItem + 2), QStringLiteral("Card 3: face down"));
    EXPECT_EQ(r.Item(kFirstCardItem + 2)->role(), QAccessible::CheckBox);
    EXPECT_TRUE(r.Item(kFirstCardItem + 2)->state().disabled);
    EXPECT_EQ(r.Name(kFirstIndicatorItem), QStringLiteral("Hold 1: not held"));
    // The five buttons in item order. With nothing bet, Deal reads "not available" and is
    // disabled, while Bet 1 stays enabled.
    const QStringList buttons{QStringLiteral("Cash out"), QStringLiteral("Bet 1"), QStringLiteral("Play Max"),
                              QStringLiteral("Deal, not available"), QStringLiteral("Cash In")};
    for (int i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(r.Name(kFirstButtonItem + i), buttons[i]);
        EXPECT_EQ(r.Item(kFirstButtonItem + i)->role(), QAccessible::Button);
    }
    EXPECT_TRUE(r.Item(kFirstButtonItem + 3)->state().disabled);
    EXPECT_FALSE(r.Item(kFirstButtonItem + 1)->state().disabled);
    EXPECT_EQ(r.Name(kFirstMeterItem), QStringLiteral("Credits: 20"));
    EXPECT_EQ(r.Name(kFirstMeterItem + 1), QStringLiteral("Paid: 0"));
    EXPECT_EQ(r.Name(kFirstMeterItem + 2), QStringLiteral("Coins: 0"));
    EXPECT_EQ(r.Name(kPayTableItem), QStringLiteral("Pay table, Jacks or Better 8/5"));
    EXPECT_TRUE(r.Item(kPayTableItem)->text(QAccessible::Description).startsWith(
        QStringLiteral("Pays for 1 coin: Royal Flush 250, Straight Flush 50, Four of a Kind 25, Full House 8")));
    // The Double Up panel, its answers and the game-over item are all present but invisible before
    // a deal.
    for (int hidden : {kDoubleUpPanelItem, kYesItem, kNoItem, kGameOverItem})
        EXPECT_TRUE(r.Item(hidden)->state().invisible) << hidden;

    // A meter past four digits reads as one grouped number.
    UpdateNumbers(r.game.table, r.game.host, r.game.state.round, QStringLiteral("Credits"), 1250);
    EXPECT_EQ(r.Name(kFirstMeterItem), QStringLiteral("Credits: 1,250"));
}

TEST(TableAccessibility, AfterADealTheCardsAndHoldsAreRead)
{
    ReadTable r(Stage::BetweenHands);
    r.QueueCards(QStringLiteral("As Kh Qh 9c 2d"));
    PlayMax(r.game);
    // Positions are 1-based: holding 1 and 3 marks Card 1 (A♠) and Card 3 (Q♥) as held, and their
    // check boxes as checked.
    r.HoldPositions({1, 3});
    r.Refresh();
    EXPECT_EQ(r.Name(kFirstCardItem), QStringLiteral("Card 1: Ace of Spades, held"));
    EXPECT_EQ(r.Name(kFirstCardItem + 1), QStringLiteral("Card 2: King of Hearts"));
    EXPECT_EQ(r.Name(kFirstCardItem + 2), QStringLiteral("Card 3: Queen of Hearts, held"));
    EXPECT_TRUE(r.Item(kFirstCardItem + 2)->state().checked);
    EXPECT_FALSE(r.Item(kFirstCardItem + 1)->state().checked);
    EXPECT_FALSE(r.Item(kFirstCardItem + 1)->state().disabled);
    EXPECT_EQ(r.Name(kFirstIndicatorItem + 2), QStringLiteral("Hold 3: held"));
    // After the deal, Deal becomes Draw and betting is closed. PlayMax bet 5 coins, which lights
    // the 5-coin column.
    EXPECT_EQ(r.Name(kFirstButtonItem + 3), QStringLiteral("Draw"));
    EXPECT_EQ(r.Name(kFirstButtonItem + 1), QStringLiteral("Bet 1, not available"));
    EXPECT_EQ(r.Name(kFirstMeterItem + 2), QStringLiteral("Coins: 5"));
    EXPECT_EQ(r.Name(kPayTableItem), QStringLiteral("Pay table, Jacks or Better 8/5, 5 coin column lit"));

    // The card under a point of the screen is found there.
    const QRect card3 = r.Item(kFirstCardItem + 2)->rect();
    // childAt takes the screen point from the card's rect and must return the same item.
    EXPECT_EQ(r.tree->childAt(card3.center().x(), card3.center().y()), r.Item(kFirstCardItem + 2));
}

TEST(TableAccessibility, DuringADoubleUpThePanelAndItsAnswersAreRead)
{
    // Offer stage shows the panel as a dialog with visible Yes and No. Deal is closed, and both
    // the pay column and the winning hand are lit.
    ReadTable offer(Stage::Offer);  // a pair of Jacks with 5 coins, paid 5
    EXPECT_FALSE(offer.Item(kDoubleUpPanelItem)->state().invisible);
    EXPECT_EQ(offer.Name(kDoubleUpPanelItem), QStringLiteral("Double Up?"));
    EXPECT_EQ(offer.Item(kDoubleUpPanelItem)->role(), QAccessible::Dialog);
    EXPECT_EQ(offer.Name(kYesItem), QStringLiteral("Yes"));
    EXPECT_EQ(offer.Name(kNoItem), QStringLiteral("No"));
    EXPECT_FALSE(offer.Item(kYesItem)->state().invisible);
    EXPECT_EQ(offer.Name(kFirstButtonItem + 3), QStringLiteral("Deal, not available"));
    EXPECT_EQ(offer.Name(kFirstMeterItem + 1), QStringLiteral("Paid: 5"));
    EXPECT_EQ(offer.Name(kPayTableItem), QStringLiteral("Pay table, Jacks or Better 8/5, 5 coin column lit, "
                                                        "Jacks or Better lit"));
    // Yes lies inside the panel, left of No.
    const QRect panel = offer.Item(kDoubleUpPanelItem)->rect();
    const QRect yes = offer.Item(kYesItem)->rect();
    EXPECT_TRUE(panel.contains(yes));
    EXPECT_LT(yes.right(), offer.Item(kNoItem)->rect().left());

    ReadTable pick(Stage::Pick);  // the dealer's 7h
    EXPECT_EQ(pick.Name(kFirstCardItem), QStringLiteral("Card 1: Seven of Hearts, dealer's card"));
    // In the pick stage the dealer's card is first, position 4 is a face-down card to pick, and
    // Yes is hidden.
    EXPECT_EQ(pick.Name(kFirstCardItem + 3), QStringLiteral("Card 4: face down, pick"));
    EXPECT_EQ(pick.Name(kDoubleUpPanelItem), QStringLiteral("Pick Your Card"));
    EXPECT_TRUE(pick.Item(kYesItem)->state().invisible);
}

TEST(TableAccessibility, DealDrawAndPayoutAreAnnounced)
{
    ReadTable r(Stage::BetweenHands);
    // Turning Double Up on makes a win end its announcement with the offer question.
    r.state.bDoubleUp = true;
    r.QueueCards(QStringLiteral("As Ah Kh 9c 2d"));
    PlayMax(r.game);
    r.Refresh();
    EXPECT_EQ(announced, QStringList{QStringLiteral(
                             "Dealt: Ace of Spades, Ace of Hearts, King of Hearts, Nine of Clubs, Two of Diamonds")});
    EXPECT_TRUE(sent.contains(QStringLiteral("Card 1: Ace of Spades")));  // a changed item tells too

    // The sentences of one move show as one: a reader reads the name when it gets to the event.
    announced.clear();
    // Holding A♠ A♥ K♥ and drawing A♣ K♦ makes a full house, which pays 8 per coin at 5 coins: 40.
    r.HoldPositions({1, 2, 3});
    r.QueueCards(QStringLiteral("Ac Kd"));
    DealOrDraw(r.game);
    r.Refresh();
    const QString drawn = QStringLiteral("Drew: Ace of Spades, Ace of Hearts, King of Hearts, Ace of Clubs, "
                                         "King of Diamonds. Full House, paid 40. Double Up your win of 40? Yes or No");
    EXPECT_EQ(announced, QStringList{drawn});
    EXPECT_EQ(r.window.tableView()->lastAnnouncement(), drawn);

    announced.clear();
    r.QueueCards(QStringLiteral("7h"));
    // A left release at panel point 100,100 answers Yes and shows the dealer's 7♥. Picking K♣
    // beats it and doubles 40 to 80.
    DoubleUpPanelRelease(r.game, MouseInput{MouseButton::Left, false, false, false, 100, 100});
    r.Refresh();
    r.QueueCards(QStringLiteral("Kc 2s 3s 4s"));
    PickDoubleUpCard(r.game, 2);
    r.Refresh();
    EXPECT_EQ(announced, (QStringList{QStringLiteral("Dealer: Seven of Hearts. Pick your card"),
                                      QStringLiteral("Picked: King of Clubs. Double Up won, paid 80")}));
    // The view consumes each queued announcement from the table as it shows it.
    EXPECT_TRUE(r.table.announcements.empty());  // the view took them all
}

}  // namespace
}  // namespace qn::test
