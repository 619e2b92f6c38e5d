#pragma once
// The AppStream metainfo file that software centres read: the component's id, name, summary and
// description, a screenshot, the content rating, the .desktop entry that launches it and the game
// file's MIME type it opens. Installed as share/metainfo/<kAppStreamId>.metainfo.xml.

#include <QByteArray>

namespace qn {

inline constexpr char kAppStreamId[] = "com.example.quintaro";

QByteArray AppStreamMetainfoText();

}  // namespace qn
