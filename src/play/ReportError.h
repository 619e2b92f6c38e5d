#pragma once
// Where a player's command catches a GameError: the warning box that shows it, the step runner
// that reports a failed step and lets the command go on, and the guard every event entry point
// runs its work in.

#include "rules/GameError.h"

#include <QString>
#include <exception>
#include <functional>
#include <initializer_list>

namespace qn {

class Host;

// Shows a warning box "N: text" with the given title. Neither ends the program nor clears anything.
void ReportError(Host& host, const GameError& error, const QString& title);

// Runs one step of a command. A GameError the step raises is reported under `title` and the
// command goes on with its next step. Returns false when the step failed.
template <typename Step>
bool RunStep(Host& host, const QString& title, Step&& step)
{
    try {
        step();
        return true;
    } catch (const GameError& e) {
        ReportError(host, e, title);
        return false;
    }
}

// Runs the steps of a command in turn: a GameError a step raises is reported under `title` and
// the next step runs all the same.
void RunSteps(Host& host, const QString& title, std::initializer_list<std::function<void()>> steps);

// Reports a failure that is no GameError (a library's exception: `what` its text) in words.
void ReportUnexpectedFailure(Host& host, const QString& what, const QString& title);

// Runs work that an event of the window starts (a click, a key, a menu item, a dialog's button):
// whatever it raises is reported under `title` and the game goes on, since no exception may
// unwind through the window system. Returns false when the work failed.
template <typename Work>
bool ReportFailures(Host& host, const QString& title, Work&& work)
{
    try {
        work();
        return true;
    } catch (const GameError& e) {
        ReportError(host, e, title);
    } catch (const std::exception& e) {
        ReportUnexpectedFailure(host, QString::fromLocal8Bit(e.what()), title);
    } catch (...) {
        ReportUnexpectedFailure(host, QString(), title);
    }
    return false;
}

}  // namespace qn
