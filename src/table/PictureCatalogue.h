#pragma once
// The numbered pictures of the table and their sizes in table pixels. A number not listed here
// is not a picture.
//
//   100..153 red deck (100 back, 101..152 cards, 153 Joker); 200..253 blue deck likewise
//   302/315/328/341, 402/415/428/441 wild deuces (red, blue)
//   1000..1009 meter digits; 2000 Jacks banner; 2001/2002 Double Up panels
//   3000..3013 hand-name highlights; 6001..6017 buttons; 6101..6104 indicators
//   each game's pay table, its coin columns (+1..+5) and banners, at the numbers its record
//   gives (4000.. Deuces Wild, 5000.. Joker Poker, 8500.. 8/5, 9600.. 9/6)

#include <QList>
#include <QSize>
#include <optional>

namespace qn {

std::optional<QSize> PictureSize(int number);
QList<int> AllPictureNumbers();  // ascending

}  // namespace qn
