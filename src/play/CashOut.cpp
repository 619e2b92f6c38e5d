/*
 * Moves the game credits into the Credit Bank stored in settings and shows a receipt. The sum of
 * credits and bank balance is checked against kMaxBankCredits before anything changes. The credits
 * are zeroed only after WriteBankBalance succeeds. After that, Bet 1, Play Max and Deal are
 * disabled one at a time.
 */
#include "play/CashOut.h"

#include "play/AddCredits.h"
#include "play/CreditForms.h"
#include "play/GameState.h"
#include "ports/Host.h"
#include "table/TableModel.h"
#include "play/Meters.h"
#include "play/ReportError.h"
#include "rules/TextNumbers.h"
#include "table/TableLayout.h"

namespace qn {

void CashOut(Host& host, GameState& state, Table& table)
{
    GameState& s = state;
    Table& t = table;
    const int64_t credits = s.vPoints;
    const int64_t balance = ReadBankBalance(host);
    const int64_t total = credits + balance;
    // For example, a balance of 999,000 plus 1,500 credits is 1,000,500, so it is refused and
    // neither the credits nor the bank change.
    if (total > kMaxBankCredits) {
        host.MessageBox(QStringLiteral("You may save a maximum of 999,999 credits in the Credit Bank. ") +
                                 QStringLiteral("Cashing out at this time will put you over the limit.") +
                                 QStringLiteral("\r\n\r\nCurrent Balance:\t") + FormatHashGroups(balance),
                             MsgIcon::Warning, MsgButtons::Ok, QStringLiteral("Credit Bank"));
        return;
    }
    // The credits leave the game only once the bank has stored them.
    if (!WriteBankBalance(host, total)) {
        ReportError(host, GameError(err::PathFileAccessError), QStringLiteral("Cashing Out"));
        return;
    }
    // Each button gets its disabled picture and flag, then events are processed so every change
    // appears in turn.
    s.vPoints = 0;
    UpdateNumbers(table, host, state.round, QStringLiteral("Credits"), 0);
    ShowPicture(t.Bet1, pic::Bet1Disabled);
    t.Bet1.enabled = false;
    host.ProcessEvents();
    ShowPicture(t.MaxBet, pic::MaxBetDisabled);
    t.MaxBet.enabled = false;
    host.ProcessEvents();
    ShowPicture(t.Deal, pic::DealDisabled);
    t.Deal.enabled = false;
    host.ProcessEvents();
    s.bChange = true;
    // The receipt lists the old balance, the credits moved and the new balance.
    host.CashOutReceipt(CashOutReceiptForm{balance, credits, total});
}

}  // namespace qn
