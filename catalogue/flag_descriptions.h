#pragma once

#include <QString>

namespace vexo {

// A flag's design in words, for a listener who cannot see its picture: the
// shape when it is not rectangular, then the colours and where they lie,
// named from the mast side outwards and from the top down. It never names
// the flag nor what it stands for, so it can describe a question's picture.
// Keyed by picture id (FlagPictureId): every flag a quiz can ask has one,
// the answering pennant included; any other id gives an empty text.
QString flagDescription(int pictureId);

} // namespace vexo
