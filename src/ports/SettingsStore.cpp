/*
 * Keeps the settings in one INI file, Quintaro.ini, through a QSettings object that the
 * constructor makes and the store owns for its whole life. Read and Write each sync with the file
 * first, enter the section under the spelling the file already uses, find the key the same way,
 * and leave the group before they return, so no group stays open between calls. ParseStoredBool
 * works on its own and turns stored text into a Boolean.
 */
#include "ports/SettingsStore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace qn {

IniSettingsStore::IniSettingsStore(const QString& folder)
{
    // An empty folder falls back to the generic configuration location that QStandardPaths gives
    // for writing.
    const QString dir = folder.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                            : folder;
    settings_ = std::make_unique<QSettings>(QDir(dir).filePath(QStringLiteral("Quintaro.ini")),
                                            QSettings::IniFormat);
}

IniSettingsStore::~IniSettingsStore() = default;

QString IniSettingsStore::FilePath() const
{
    return settings_->fileName();
}

// Called before beginGroup, so childGroups lists the top-level sections; the first
// case-insensitive match wins, and with none the name is kept as given, which makes a new section
// on Write.
QString IniSettingsStore::StoredGroup(const QString& section)
{
    for (const QString& group : settings_->childGroups())
        if (group.compare(section, Qt::CaseInsensitive) == 0)
            return group;
    return section;
}

// Called inside the section's group, so childKeys lists only that section's keys.
QString IniSettingsStore::StoredKey(const QString& key)
{
    for (const QString& stored : settings_->childKeys())
        if (stored.compare(key, Qt::CaseInsensitive) == 0)
            return stored;
    return key;
}

std::optional<QString> IniSettingsStore::Read(const QString& section, const QString& key)
{
    settings_->sync();  // another window or run may have written since
    settings_->beginGroup(StoredGroup(section));
    const QString stored = StoredKey(key);
    std::optional<QString> result;
    // The key is looked up under its stored spelling; when it is absent the result stays empty.
    if (settings_->contains(stored)) {
        const QVariant value = settings_->value(stored);
        // An unquoted comma makes the INI reader return a list; join it back to the text.
        result = value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                           : value.toString();
    }
    settings_->endGroup();
    return result;
}

bool IniSettingsStore::Write(const QString& section, const QString& key, const QString& value)
{
    // The sync before the write lets StoredGroup and StoredKey see other writers' spellings; the
    // sync after flushes to disk, so status reports this write.
    settings_->sync();
    settings_->beginGroup(StoredGroup(section));
    settings_->setValue(StoredKey(key), value);
    settings_->endGroup();
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

// The text is trimmed first, so " true " reads as true; words are tried before numbers: "0" and
// "0.0" give false, "2" and "-1" give true, and empty text gives nothing.
std::optional<bool> ParseStoredBool(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double number = t.toDouble(&isNumber);
    if (isNumber)
        return number != 0;
    return std::nullopt;
}

}  // namespace qn
