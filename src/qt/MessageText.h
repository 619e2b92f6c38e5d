#pragma once
// A message's text as its box shows it. Lines that set a name and its meaning apart with tabs
// line up in two columns, as their writer meant, whatever the font's width: the box's own tab
// stops fall wherever the names happen to end.

#include <QString>
#include <optional>

namespace qn {

// The text as a two-column table (rich text): a line's words before its first run of tabs in the
// first column, the rest in the second; a line without a tab across both. Nothing for a text
// without a tab, which the box shows as it stands.
std::optional<QString> TabbedTextAsTable(const QString& text);

}  // namespace qn
