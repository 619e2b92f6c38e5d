/*
 * Words the warning boxes for failed commands: a GameError as its number and description, any
 * other failure as a fixed sentence with optional detail. RunSteps passes each step through
 * RunStep, so one failing step still lets the next one run.
 */
#include "play/ReportError.h"

#include "ports/Host.h"

namespace qn {

void ReportError(Host& host, const GameError& error, const QString& title)
{
    host.MessageBox(QStringLiteral("%1: %2").arg(error.number()).arg(error.description()),
                         MsgIcon::Warning, MsgButtons::Ok, title);
}

void RunSteps(Host& host, const QString& title, std::initializer_list<std::function<void()>> steps)
{
    for (const std::function<void()>& step : steps)
        RunStep(host, title, step);
}

void ReportUnexpectedFailure(Host& host, const QString& what, const QString& title)
{
    // An empty what adds nothing to the sentence.
    const QString reason = what.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(what);
    host.MessageBox(QStringLiteral("Quintaro could not finish this command%1. The game goes on as it was.")
                             .arg(reason),
                         MsgIcon::Warning, MsgButtons::Ok, title);
}

}  // namespace qn
