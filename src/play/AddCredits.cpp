/*
 * Adds credits to the game, either a set default amount or an amount drawn from a bank balance
 * kept in the settings store under Bank/Credits, and lets the player change the default. Both ways
 * of adding refuse while a hand is in play. Each then raises vPoints, redraws the Credits meter,
 * adds the amount to vAmtAdded and calls SetReadyToBet to put the table back in its betting state.
 */
#include "play/AddCredits.h"

#include "play/CreditForms.h"
#include "play/Dealing.h"
#include "play/DefaultCredits.h"
#include "play/GameState.h"
#include "ports/Host.h"
#include "table/TableModel.h"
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

void FinishThisHandFirst(Host& host)
{
    host.MessageBox(QStringLiteral("Finish this hand and try again."), MsgIcon::Information,
                         MsgButtons::Ok, QStringLiteral("Add Credits"));
}

void CreditsAtMaximum(Host& host)
{
    host.MessageBox(QStringLiteral("The game credits are at the maximum."), MsgIcon::Warning,
                         MsgButtons::Ok, kBankTitle);
}

}  // namespace

int64_t ReadBankBalance(Host& host)
{
    // A missing entry, text that is not a number, or a balance of zero or less all read as 0: " 40
    // " gives 40, "-5" gives 0.
    const auto stored = host.Settings().Read(kBankSection, kBankKey);
    if (!stored)
        return 0;
    bool ok = false;
    const qlonglong balance = stored->trimmed().toLongLong(&ok);
    return ok && balance > 0 ? balance : 0;
}

bool WriteBankBalance(Host& host, int64_t balance)
{
    // Returns the store's success flag; AddFromBank pays out only when it is true.
    return host.Settings().Write(kBankSection, kBankKey, QString::number(balance));
}

bool TableIsBetweenHands(const Table& table)
{
    // Between hands means that Deal is disabled and the double-up picture is hidden.
    return !table.Deal.enabled && !table.imgDoubleUp.visible;
}

// Disables the holds and Deal, enables the bet buttons only when the credits cover a coin, zeroes
// the coins bet and marks the state changed.
void SetReadyToBet(GameState& state, Table& table)
{
    Table& t = table;
    for (int i = 1; i <= 5; ++i)
        t.Hold(i).enabled = false;
    ShowPicture(t.Deal, pic::DealDisabled);
    t.Deal.enabled = false;
    const bool canBet = CreditsCoverACoin(state);
    ShowButton(t.Bet1, canBet ? pic::Bet1Normal : pic::Bet1Disabled, canBet);
    ShowButton(t.MaxBet, canBet ? pic::MaxBetNormal : pic::MaxBetDisabled, canBet);
    ShowPicture(t.CashOut, pic::CashOutNormal);
    t.CashOut.enabled = true;
    state.round.iCoinsBet = 0;
    state.round.iGameState = kNoHandInProgress;
    state.bChange = true;
}

void AddDefault(Host& host, GameState& state, Table& table)
{
    GameState& s = state;
    if (!TableIsBetweenHands(table))
        return FinishThisHandFirst(host);
    if (s.vPoints >= kMaxGameCredits)
        return CreditsAtMaximum(host);
    // GameErrors raised by the sound or the meter update are reported under "Add Credits".
    try {
        if (s.bSoundEffects)
            PlayWave(host, sound::Credits, true);
        // Capped at the maximum: with credits 3 below kMaxGameCredits and a default of 10, the
        // credits end exactly at the maximum.
        s.vPoints = std::min(s.vPoints + s.iDefaultPoints, kMaxGameCredits);
        UpdateNumbers(table, host, state.round, QStringLiteral("Credits"), s.vPoints);
        s.vAmtAdded += s.iDefaultPoints;
        SetReadyToBet(state, table);
    } catch (const GameError& e) {
        ReportError(host, e, QStringLiteral("Add Credits"));
    }
}

void AddFromBank(Host& host, GameState& state, Table& table)
{
    GameState& s = state;
    if (!TableIsBetweenHands(table))
        return FinishThisHandFirst(host);
    // The bank is read before the maximum check, so an empty bank is reported first.
    const int64_t balance = ReadBankBalance(host);
    if (balance == 0) {
        host.MessageBox(QStringLiteral("There are currently no credits in the Bank."), MsgIcon::Warning,
                             MsgButtons::Ok, kBankTitle);
        return;
    }
    if (s.vPoints >= kMaxGameCredits)
        return CreditsAtMaximum(host);

    const AddFromBankForm form(balance, s.vPoints);
    const auto amount = host.AddFromBankDialog(form);
    // A cancelled dialog or a non-positive amount leaves the bank and the credits unchanged.
    if (!amount || *amount <= 0)
        return;
    // The bank pays out only once its new balance is safely stored, so a failing store neither
    // creates nor loses credits.
    if (!WriteBankBalance(host, form.lBankBalance - *amount)) {
        ReportError(host, GameError(err::PathFileAccessError), kBankTitle);
        return;
    }
    s.vPoints += *amount;
    UpdateNumbers(table, host, state.round, QStringLiteral("Credits"), s.vPoints);
    if (s.bSoundEffects)
        PlayWave(host, sound::Credits, true);
    s.vAmtAdded += *amount;
    SetReadyToBet(state, table);
}

void ChangeDefault(Host& host, GameState& state)
{
    const auto chosen = host.AddCreditsDefaultDialog(state.iDefaultPoints);
    // Only an amount that IsDefaultCreditAmount accepts is taken; any other choice leaves the
    // default as it was.
    if (!chosen || !IsDefaultCreditAmount(*chosen))
        return;
    state.iDefaultPoints = *chosen;
    state.bChange = true;
}

}  // namespace qn
