#pragma once
// The per-user settings store: (section, key) -> text, names matched without regard to letter
// case. The real store is an INI file under the user's configuration folder, application
// "Quintaro".

#include <QString>
#include <memory>
#include <optional>

class QSettings;

namespace qn {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or nothing when the key is absent or unreadable.
    virtual std::optional<QString> Read(const QString& section, const QString& key) = 0;
    // Stores and flushes the value; false when it could not be written to disk.
    virtual bool Write(const QString& section, const QString& key, const QString& value) = 0;
    // The file that holds the values (named in the uninstall record).
    virtual QString FilePath() const = 0;
};

class IniSettingsStore : public SettingsStore {
public:
    // The store in `folder` (the user's configuration folder when empty).
    explicit IniSettingsStore(const QString& folder = {});
    ~IniSettingsStore() override;

    QString FilePath() const override;
    std::optional<QString> Read(const QString& section, const QString& key) override;
    bool Write(const QString& section, const QString& key, const QString& value) override;

private:
    // The stored spelling of a section or key that matches `name` in any letter case.
    QString StoredGroup(const QString& section);
    QString StoredKey(const QString& key);
    std::unique_ptr<QSettings> settings_;
};

// Reads a stored Boolean: "True"/"False" in any letter case, or a number (0 = False).
std::optional<bool> ParseStoredBool(const QString& text);

}  // namespace qn
