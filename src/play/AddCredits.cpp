#include "play/AddCredits.h"

#include "play/CreditForms.h"
#include "play/Dealing.h"
#include "play/DefaultCredits.h"
#include "play/Game.h"
#include "play/Meters.h"
#include "play/ReportError.h"
#include "ports/SettingsStore.h"
#include "rules/TextNumbers.h"
#include "table/SoundNumbers.h"
#include "table/TableLayout.h"

namespace qn {
namespace {

const QString kBankSection = QStringLiteral("Bank");
const QString kBankKey = QStringLiteral("Credits");
const QString kBankTitle = QStringLiteral("Credit Bank");

void FinishThisHandFirst(Game& game)
{
    game.host.MessageBox(QStringLiteral("Finish this hand and try again."), MsgIcon::Information,
                         MsgButtons::Ok, QStringLiteral("Add Credits"));
}

void CreditsAtMaximum(Game& game)
{
    game.host.MessageBox(QStringLiteral("The game credits are at the maximum."), MsgIcon::Warning,
                         MsgButtons::Ok, kBankTitle);
}

}  // namespace

int64_t ReadBankBalance(Game& game)
{
    const auto stored = game.host.Settings().Read(kBankSection, kBankKey);
    if (!stored)
        return 0;
    bool ok = false;
    const qlonglong balance = stored->trimmed().toLongLong(&ok);
    return ok && balance > 0 ? balance : 0;
}

bool WriteBankBalance(Game& game, int64_t balance)
{
    return game.host.Settings().Write(kBankSection, kBankKey, QString::number(balance));
}

bool TableIsBetweenHands(const Game& game)
{
    return !game.table.Deal.enabled && !game.table.imgDoubleUp.visible;
}

void SetReadyToBet(Game& game)
{
    Table& t = game.table;
    for (int i = 1; i <= 5; ++i)
        t.Hold(i).enabled = false;
    ShowPicture(t.Deal, pic::DealDisabled);
    t.Deal.enabled = false;
    const bool canBet = CreditsCoverACoin(game.state);
    ShowButton(t.Bet1, canBet ? pic::Bet1Normal : pic::Bet1Disabled, canBet);
    ShowButton(t.MaxBet, canBet ? pic::MaxBetNormal : pic::MaxBetDisabled, canBet);
    ShowPicture(t.CashOut, pic::CashOutNormal);
    t.CashOut.enabled = true;
    game.state.round.iCoinsBet = 0;
    game.state.round.iGameState = kNoHandInProgress;
    game.state.bChange = true;
}

void AddDefault(Game& game)
{
    GameState& s = game.state;
    if (!TableIsBetweenHands(game))
        return FinishThisHandFirst(game);
    if (s.vPoints >= kMaxGameCredits)
        return CreditsAtMaximum(game);
    try {
        if (s.bSoundEffects)
            PlayWave(game.host, sound::Credits, true);
        s.vPoints = std::min(s.vPoints + s.iDefaultPoints, kMaxGameCredits);
        UpdateNumbers(game.table, game.host, game.state.round, QStringLiteral("Credits"), s.vPoints);
        s.vAmtAdded += s.iDefaultPoints;
        SetReadyToBet(game);
    } catch (const GameError& e) {
        ReportError(game.host, e, QStringLiteral("Add Credits"));
    }
}

void AddFromBank(Game& game)
{
    GameState& s = game.state;
    if (!TableIsBetweenHands(game))
        return FinishThisHandFirst(game);
    const int64_t balance = ReadBankBalance(game);
    if (balance == 0) {
        game.host.MessageBox(QStringLiteral("There are currently no credits in the Bank."), MsgIcon::Warning,
                             MsgButtons::Ok, kBankTitle);
        return;
    }
    if (s.vPoints >= kMaxGameCredits)
        return CreditsAtMaximum(game);

    const AddFromBankForm form(balance, s.vPoints);
    const auto amount = game.host.AddFromBankDialog(form);
    if (!amount || *amount <= 0)
        return;
    // The bank pays out only once its new balance is safely stored, so a failing store neither
    // creates nor loses credits.
    if (!WriteBankBalance(game, form.lBankBalance - *amount)) {
        ReportError(game.host, GameError(err::PathFileAccessError), kBankTitle);
        return;
    }
    s.vPoints += *amount;
    UpdateNumbers(game.table, game.host, game.state.round, QStringLiteral("Credits"), s.vPoints);
    if (s.bSoundEffects)
        PlayWave(game.host, sound::Credits, true);
    s.vAmtAdded += *amount;
    SetReadyToBet(game);
}

void ChangeDefault(Game& game)
{
    const auto chosen = game.host.AddCreditsDefaultDialog(game.state.iDefaultPoints);
    if (!chosen || !IsDefaultCreditAmount(*chosen))
        return;
    game.state.iDefaultPoints = *chosen;
    game.state.bChange = true;
}

}  // namespace qn
