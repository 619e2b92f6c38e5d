#pragma once
// An in-memory settings store for tests, with case-insensitive names and a switch that makes
// every write fail.

#include "ports/SettingsStore.h"

#include <QMap>

namespace qn::test {

class MemorySettingsStore : public SettingsStore {
public:
    bool failWrites = false;
    int writes = 0;
    QString filePath = QStringLiteral("/home/player/.config/Quintaro.ini");

    QString FilePath() const override { return filePath; }

    std::optional<QString> Read(const QString& section, const QString& key) override
    {
        const auto it = values_.find(Name(section, key));
        if (it == values_.end())
            return std::nullopt;
        return it.value();
    }
    bool Write(const QString& section, const QString& key, const QString& value) override
    {
        if (failWrites)
            return false;
        ++writes;
        values_[Name(section, key)] = value;
        return true;
    }
    void Set(const char* section, const char* key, const char* value)
    {
        Set(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromLatin1(value));
    }
    void Set(const QString& section, const QString& key, const QString& value)
    {
        values_[Name(section, key)] = value;
    }

private:
    static QString Name(const QString& section, const QString& key)
    {
        return section.toLower() + QLatin1Char('/') + key.toLower();
    }
    QMap<QString, QString> values_;
};

}  // namespace qn::test
