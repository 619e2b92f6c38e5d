#include "support/TablePlay.h"

#include "play/AddCredits.h"
#include "play/Betting.h"
#include "play/DoubleUp.h"
#include "play/HandCycle.h"
#include "rules/GameVariants.h"
#include "rules/ReadCards.h"
#include "table/GameMenus.h"
#include "table/TableLayout.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace qn::test {

std::vector<const MenuItem*> ItemsLockedByOffer(const Menus& m)
{
    return {&GameMenuItem(m, GameTypeWithId(u"dw")), &GameMenuItem(m, GameTypeWithId(u"jb85")), &m.OptionsMenu_DoubleUp,
            &m.OptionsMenu_SelectDeck, &m.OptionsMenu_SoundEffects, &m.AddCreditsMenu,
            &m.GameMenu_SaveGame, &m.GameMenu_SaveGameAs};
}

PlayTable::PlayTable(const char* gameId, int16_t credits)
{
    if (!UseGame(game, QString::fromLatin1(gameId)))
        throw std::invalid_argument("unknown game");
    state.bSoundEffects = true;
    state.iDefaultPoints = credits;
    AddDefault(game.host, game.state, game.table);
    host.sounds.clear();
    host.messages.clear();
}

void PlayTable::QueueCards(const QString& cards)
{
    for (const QString& name : cards.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto code = ParseCard(name);
        if (!code)
            throw std::invalid_argument("bad card name");
        host.QueueCard(*code, RoundRules(state.round).joker());
    }
}

void PlayTable::HoldPositions(std::initializer_list<int> positions)
{
    for (int i : positions)
        ToggleHold(game, i);
}

void PlayTable::WinWithMaxBet(const QString& dealt)
{
    QueueCards(dealt);
    PlayMax(game);
    HoldPositions({1, 2, 3, 4, 5});
    DealOrDraw(game);
}

void PlayTable::ExpectBetweenHands() const
{
    EXPECT_EQ(state.round.iGameState, kNoHandInProgress);
    EXPECT_EQ(state.round.iCoinsBet, 0);
    EXPECT_FALSE(state.bDoubleUpPlay);
    EXPECT_FALSE(state.bDoubleUpOffer);
    EXPECT_FALSE(table.busy);
    EXPECT_EQ(table.Deal.picture, pic::DealDisabled);
    EXPECT_FALSE(table.Deal.enabled);
    const bool credits = state.vPoints != 0;
    EXPECT_EQ(table.Bet1.picture, credits ? pic::Bet1Normal : pic::Bet1Disabled);
    EXPECT_EQ(table.Bet1.enabled, credits);
    EXPECT_EQ(table.MaxBet.picture, credits ? pic::MaxBetNormal : pic::MaxBetDisabled);
    EXPECT_EQ(table.MaxBet.enabled, credits);
    EXPECT_EQ(table.CashOut.enabled, credits);
    EXPECT_FALSE(table.imgDoubleUp.visible);
    EXPECT_TRUE(table.GridLabel.visible);
    EXPECT_TRUE(table.GameOver.visible);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(table.HandPos(i).enabled) << i;
        EXPECT_FALSE(table.Hold(i).enabled) << i;
    }
    for (const MenuItem* item : ItemsLockedByOffer(game.menus))
        EXPECT_TRUE(item->enabled) << item->caption.toStdString();
}

const char* NameOf(Stage stage)
{
    static const char* const names[] = {"between hands", "one coin bet", "dealt", "offer", "pick"};
    return names[static_cast<int>(stage)];
}

StagedTable::StagedTable(Stage stage, int16_t credits, const std::function<void(Game&)>& setUp)
    : PlayTable("jb85", credits)
{
    state.bDoubleUp = true;
    if (setUp)
        setUp(game);
    switch (stage) {
    case Stage::BetweenHands: break;
    case Stage::CoinBet: BetOne(game); break;
    case Stage::Dealt:
        QueueCards(QStringLiteral("2c 3d 5h 8s Tc"));
        PlayMax(game);
        break;
    case Stage::Offer: WinWithMaxBet(QStringLiteral("Jh Jd 4c 7s 9h")); break;
    case Stage::Pick:
        WinWithMaxBet(QStringLiteral("Jh Jd 4c 7s 9h"));
        QueueCards(QStringLiteral("7h"));
        DoubleUpPanelRelease(game, MouseInput{MouseButton::Left, false, false, false, 100, 100});
        break;
    }
    host.messages.clear();
}

}  // namespace qn::test
