#pragma once

#include <QPixmap>

// The picture across the upper part of the home page: an eight-pointed star pattern in the
// style of manuscript illumination, with the program's name in the program's language. Drawn, so no
// image file is needed.
namespace HomePicture {

QPixmap make(const QSize &size);

} // namespace HomePicture
