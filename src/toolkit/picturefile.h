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

// The picture in `file` as the screens show it. Where they are drawn on more
// pixels than their design size (a device pixel ratio above 1) and the same
// picture with twice the pixels lies beside it ("name@2x.ext"), that one,
// marked with the device pixel ratio 2.
QImage readForScreens(const QString& file);

// `picture` at `size` by nearest neighbour, the sampling of a fast
// transformation, as 32-bit RGB (also at its own size); a null image for an
// empty size.
QImage scaled(const QImage& picture, QSize size);

}  // namespace PictureFile
