#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The picture files shipped with the program and their drawing at a size.
namespace PictureFile {

// The picture in `file`, or a null image when the file is missing or broken.
// A binary portable pixmap of 8-bit samples (the format of the large
// pictures) is read in one piece; every other format goes through Qt's image
// readers.
QImage read(const QString& file);

// `picture` at `size` by nearest neighbour, the sampling of a fast
// transformation, as 32-bit RGB (also at its own size); a null image for an
// empty size.
QImage scaled(const QImage& picture, QSize size);

}  // namespace PictureFile
