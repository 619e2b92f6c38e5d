#pragma once
// Every table action on the keyboard. The main window hands each typed character to KeyPress,
// which runs the command of that character only while its button or indicator is available, so
// a key can never do what the mouse could not. Menu commands have their own shortcut keys.

#include <QStringView>

namespace qn {

struct Game;
struct MenuItem;
struct Menus;

// The character handler: "1".."5" click Hold(1..5), "c" Cash Out, "$" Add Default, "b" Bet 1,
// "m"/"p" Play Max, "d" Deal or Draw, "h" Hint, "y"/"n" answer the Double Up offer (letters in either
// case). Any other character does nothing; the character is not consumed.
void KeyPress(Game& game, char16_t character);

// The menu item whose shortcut is `keys` ("Ctrl+N", ...), or nullptr when no item has it or the
// item or its menu is unavailable now.
MenuItem* MenuItemForShortcut(Menus& menus, QStringView keys);

}  // namespace qn
