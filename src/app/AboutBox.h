#pragma once
// Help > About: the texts of frmAbout and its System Info button.

#include <QString>

namespace qn {

class Host;

QString AboutCaption(const QString& appTitle);
// "Quintaro Version 2.0.1", an empty line, the legal lines.
QString AboutDescription(const QString& appTitle);
QString AboutDisclaimer();

inline constexpr char kSysInfoUnavailable[] = "System Information Is Unavailable At This Time";
// Starts the first system-information program found on the PATH, or says none is available.
void StartSysInfo(Host& host, const QString& appTitle);

}  // namespace qn
