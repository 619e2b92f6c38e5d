#pragma once
// The file-system checks behind Host::FileExists and Host::IsWritableFolder, for the real Host and
// for the test Host, which works in temporary folders.

#include <QFileInfo>
#include <QString>

namespace qn {

inline bool PathExists(const QString& path)
{
    return QFileInfo::exists(path);
}

inline bool IsWritableFolderPath(const QString& path)
{
    const QFileInfo folder(path);
    return folder.isDir() && folder.isWritable();
}

}  // namespace qn
