#pragma once
// The menu bar as a mirror of the Menus model: captions with access keys, check marks,
// shortcuts, hidden and disabled items. Every command runs through the game's input gate.

#include <QObject>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace qn {

struct Game;
struct MenuItem;

class QtMenus : public QObject {
    Q_OBJECT
public:
    // `window` owns the dialogs that menu commands open.
    QtMenus(Game& game, QMenuBar* bar, QWidget* window);

    // Copies captions, marks and states from the model.
    void Sync();
    // The action of a model item (tests use it to trigger commands).
    QAction* ActionFor(const MenuItem& item) const;

signals:
    void commandHandled();
    void exitRequested();

private:
    using ItemRef = std::function<MenuItem&()>;
    QAction* Add(QMenu* menu, ItemRef item, std::function<void(Game&)> command, bool checkable = false);
    QMenu* AddMenu(QMenuBar* bar, ItemRef item);
    void BuildGameMenu(QMenuBar* bar);
    void BuildAddCreditsMenu(QMenuBar* bar);
    void BuildOptionsMenu(QMenuBar* bar);
    void BuildStrategyMenu(QMenuBar* bar);
    void AddGameItems();
    void BuildHelpMenu(QMenuBar* bar);

    struct Binding {
        ItemRef item;
        QAction* action;
        bool checkable;
    };
    Game& game_;
    QWidget* window_;
    std::vector<Binding> bindings_;
    std::vector<QMenu*> gameGroups_;  // Options › Game's submenus, in MenuGroups() order
    std::size_t gameItemsAdded_ = 0;
};

}  // namespace qn
