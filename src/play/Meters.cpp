/*
 * Draws the CREDITS, PAID and COINS meters from digit pictures. UpdateNumbers upper-cases the
 * meter name, checks the value's range and refuses a bad one with a warning before anything is
 * drawn. CREDITS and PAID render zero-padded digits through ShowDigits, and CREDITS also enables
 * Cash Out. COINS shows a single digit picture. The host processes events after each drawing step
 * so the change appears at once.
 */
#include "play/Meters.h"

#include "play/Round.h"
#include "ports/Host.h"
#include "table/TableLayout.h"

namespace qn {
namespace {

// The same warning covers a negative value and one above the meter's range, and nothing is drawn
// in either case.
void RefuseValue(Host& host)
{
    host.MessageBox(QStringLiteral("Invalid parameter: NewAmt"), MsgIcon::Warning, MsgButtons::Ok,
                         QStringLiteral("UpdateNumbers"));
}

// Digits of a non-negative value, zero-padded to at least `positions` characters.
QString Digits(int64_t value, int positions)
{
    // Padding only widens: with 4 positions, 7 gives "0007" while 12345 keeps all five characters.
    return QString::number(value).rightJustified(positions, QLatin1Char('0'));
}

// The value's digits on a meter whose four digits start at `left`, one more to the left for each
// digit past four.
void ShowDigits(std::vector<Control>& digits, int left, int64_t value)
{
    const QString text = Digits(value, kMeterDigits);
    const int count = static_cast<int>(text.size());
    // Resizing to the text's length drops digit controls left over from a longer earlier value and
    // adds new ones for a longer value.
    digits.resize(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        Control& digit = digits[static_cast<std::size_t>(i - 1)];
        digit.geometry = GrownDigitBox(left, i, count);
        digit.enabled = true;
        digit.visible = true;
        // Digit pictures are numbered in order from DigitZero, so adding the character's value
        // selects that digit's picture.
        ShowPicture(digit, pic::DigitZero + text.at(i - 1).digitValue());
    }
}

}  // namespace

void UpdateNumbers(Table& t, Host& host, const Round& round, const QString& LCD, int64_t NewAmt)
{
    const QString meter = LCD.toUpper();
    try {
        if (meter == QLatin1String("CREDITS")) {
            if (NewAmt < 0)
                return RefuseValue(host);
            ShowDigits(t.creditsDigits, kCreditsLeft, NewAmt);
            host.ProcessEvents();
            // Cash Out is offered only with credits left and a hand waiting for its draw; zero
            // credits or any other state disables it.
            const bool canCashOut = NewAmt > 0 && round.iGameState == kDrawPending;
            ShowPicture(t.CashOut, canCashOut ? pic::CashOutNormal : pic::CashOutDisabled);
            t.CashOut.enabled = canCashOut;
            host.ProcessEvents();
        } else if (meter == QLatin1String("PAID")) {
            if (NewAmt < 0 || NewAmt > kLargestPaidShown)
                return RefuseValue(host);
            ShowDigits(t.paidDigits, kPaidLeft, NewAmt);
            host.ProcessEvents();
        } else if (meter == QLatin1String("COINS")) {
            // COINS is a single picture, so only 0..9 can be shown.
            if (NewAmt < 0 || NewAmt > 9)
                return RefuseValue(host);
            ShowPicture(t.Coins, pic::DigitZero + static_cast<int>(NewAmt));
            host.ProcessEvents();
        } else {
            host.MessageBox(QStringLiteral("Invalid parameter: LCD"), MsgIcon::Warning,
                                 MsgButtons::Ok, QStringLiteral("UpdateNumbers"));
        }
    } catch (const GameError& e) {
        // A GameError raised while drawing is shown with its own description instead of
        // propagating to the caller.
        host.MessageBox(e.description(), MsgIcon::Warning, MsgButtons::Ok,
                             QStringLiteral("UpdateNumbers"));
    }
}

}  // namespace qn
