#include "support/FakeHost.h"

#include <cmath>

namespace qn::test {

void FakeHost::QueueCard(int code, bool jokerPoker)
{
    // The middle of the value interval that floor(range * r) maps onto the code.
    const int index = jokerPoker ? code : code - 1;
    const double range = jokerPoker ? 53.0 : 52.0;
    randoms.push_back((index + 0.5) / range);
}

void FakeHost::QueueCards(std::initializer_list<int> codes, bool jokerPoker)
{
    for (int code : codes)
        QueueCard(code, jokerPoker);
}

void FakeHost::Yield()
{
    if (!onYield || yielding_)
        return;
    yielding_ = true;
    onYield();
    yielding_ = false;
}

void FakeHost::ProcessEvents()
{
    ++processEventsCalls;
    Yield();
}

MsgAnswer FakeHost::MessageBox(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title)
{
    messages.push_back({text, icon, buttons, title});
    Yield();
    if (!answers.empty()) {
        const MsgAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
}

void FakeHost::WaitMs(uint32_t ms)
{
    now += ms;
    totalWaited += ms;
    Yield();
}

int FakeHost::RandomBelow(int bound)
{
    if (randoms.empty())
        return static_cast<int>(fallback_.Below(static_cast<uint32_t>(bound)));
    const double value = randoms.front();
    randoms.pop_front();
    const double index = std::floor(value * bound);
    return index >= 0 && index < bound ? static_cast<int>(index) : 0;
}

void FakeHost::PlayWave(int16_t sound, bool wait)
{
    if (waveDevices == 0)
        return;
    sounds.push_back({sound, wait, now});
    if (wait)
        WaitMs(soundLengthMs);
}

std::optional<QString> FakeHost::FileDialog(const FileDialogRequest& request)
{
    fileDialogs.push_back(request);
    if (fileDialogAnswers.empty())
        return std::nullopt;
    std::optional<QString> answer;
    answer.swap(fileDialogAnswers.front());
    fileDialogAnswers.pop_front();
    return answer;
}

std::optional<int64_t> FakeHost::AddFromBankDialog(const AddFromBankForm& form)
{
    bankForms.push_back(form);
    // Like the dialog: OK with too much warns and stays open for the next try.
    while (!bankDialogTyping.empty()) {
        const auto typed = bankDialogTyping.front();
        bankDialogTyping.pop_front();
        if (!typed)
            return std::nullopt;
        const AddFromBankForm::Answer answer = form.Ok(*typed);
        if (answer.accepted)
            return answer.amount;
        MessageBox(answer.warning, MsgIcon::Warning, MsgButtons::Ok, QStringLiteral("Credit Bank"));
    }
    return std::nullopt;
}

std::optional<int16_t> FakeHost::AddCreditsDefaultDialog(int16_t)
{
    if (defaultDialogAnswers.empty())
        return std::nullopt;
    const auto answer = defaultDialogAnswers.front();
    defaultDialogAnswers.pop_front();
    return answer;
}

QList<int16_t> FakeHost::SoundIds() const
{
    QList<int16_t> ids;
    for (const PlayedSound& s : sounds)
        ids.append(s.sound);
    return ids;
}

}  // namespace qn::test
