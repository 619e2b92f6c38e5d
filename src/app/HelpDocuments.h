#pragma once
// The Help menu's documents: the help file (Help Topics, F1), the readme file and the four web
// pages, opened by the desktop. Both files sit beside the program, or in its installed data
// folder ../share/quintaro; the web addresses are settings of section "Web".

#include <QString>
#include <QUrl>

namespace qn {

class Host;

inline constexpr char kHelpFileName[] = "quintaro.html";
inline constexpr char kReadmeFileName[] = "readme.txt";

// The file `name` beside the program or in its installed data folder; empty when in neither.
QString FindProgramFile(const QString& programFolder, const QString& name);

void ShowHelpTopics(Host& host, const QString& appTitle);
void OpenReadme(Host& host, const QString& appTitle);

// The web items 0..3 of the Help menu's web submenu.
struct WebItem {
    const char* settingKey;  // in section "Web"
    const char* defaultUrl;
    const char* errorTitle;
};
inline constexpr int kWebItemCount = 4;
const WebItem& WebItemAt(int index);
inline constexpr char kWebSection[] = "Web";
// The stored address of item `index`, or its default.
QString WebItemUrl(Host& host, int index);
void OpenWebItem(Host& host, const QString& appTitle, int index);

inline constexpr char kNoAssociationText[] = "A program association for text files could not be found.";
inline constexpr char kAccessDeniedText[] = "Access was denied. The file may be in use by another application.";
inline constexpr char kReadmeMissingText[] = "The Readme.txt file could not be found.";

}  // namespace qn
