/*
 * Loads picture files and scales them. read() recognises a binary pixmap with 8-bit samples by its
 * header and converts the samples straight from a memory map into a 32-bit image; any other file,
 * or a rejected header, goes to QImageReader. readForScreens prefers an @2x file on dense
 * displays, and scaled() samples by nearest neighbour into RGB32.
 */
#include "toolkit/picturefile.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

#include <cctype>
#include <cstring>
#include <vector>

namespace {

// The header of a binary portable pixmap: "P6", width, height and the
// largest sample, separated by white space and comments, then one white
// space character before the samples.
struct PixmapHeader {
    int width = 0;
    int height = 0;
    qint64 samplesAt = 0;
};

bool readHeader(const QByteArray& head, PixmapHeader* header)
{
    if (!head.startsWith("P6"))
        return false;
    qint64 at = 2;
    // The three numbers are width, height and largest sample, read in that order.
    long numbers[3] = {};
    for (long& number : numbers) {
        for (;;) {
            while (at < head.size() && std::isspace(static_cast<unsigned char>(head[at])))
                ++at;
            if (at < head.size() && head[at] == '#') {
                while (at < head.size() && head[at] != '\n')
                    ++at;
                continue;
            }
            break;
        }
        const qint64 begin = at;
        // At most six digits per number keep long from overflowing; a seventh leaves a digit under
        // the cursor, and the check below then fails.
        while (at < head.size() && std::isdigit(static_cast<unsigned char>(head[at])) && at - begin < 6)
            number = number * 10 + (head[at++] - '0');
        // Each number must end in white space within the peeked bytes. For example, "P6 640 480
        // 255\n" gives 640, 480, 255 and samplesAt 15.
        if (at == begin || at >= head.size() || !std::isspace(static_cast<unsigned char>(head[at])))
            return false;
    }
    // Zero sizes and samples wider than 8 bits are rejected, so those files go to Qt's readers.
    if (numbers[0] <= 0 || numbers[1] <= 0 || numbers[2] != 255)
        return false;
    header->width = int(numbers[0]);
    header->height = int(numbers[1]);
    header->samplesAt = at + 1;
    return true;
}

}  // namespace

namespace PictureFile {

QImage read(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    PixmapHeader header;
    // peek leaves the read position at the start, so QImageReader sees the whole file.
    if (!readHeader(f.peek(64), &header))
        return QImageReader(&f).read();
    // Lines are packed with 3 bytes per pixel, so 640 pixels take 1920 bytes; a file too short for
    // all lines gives a null image.
    const qint64 lineBytes = qint64(header.width) * 3;
    const qint64 samplesBytes = lineBytes * header.height;
    if (f.size() - header.samplesAt < samplesBytes)
        return {};
    // The samples are converted straight from the mapped file: no copy of
    // them is made first.
    const uchar* mapped = f.map(header.samplesAt, samplesBytes);
    if (!mapped)
        return {};
    const QImage samples(mapped, header.width, header.height, qsizetype(lineBytes), QImage::Format_RGB888);
    // samples only wraps the mapped bytes, so converting into an image with its own data must
    // happen before unmap.
    QImage picture = samples.convertToFormat(QImage::Format_RGB32);
    f.unmap(const_cast<uchar*>(mapped));
    return picture;
}

QImage readForScreens(const QString& file)
{
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
        const QFileInfo info(file);
        QImage sharp = read(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("@2x.")
                            + info.suffix());
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return read(file);
}

QImage scaled(const QImage& picture, QSize size)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    const QImage source =
        picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    if (source.size() == size)
        return source;
    // Each target pixel takes the source pixel under its centre.
    const int width = size.width();
    std::vector<int> column(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        column[size_t(x)] = int((qint64(2 * x + 1) * source.width()) / (2 * qint64(width)));
    QImage target(size, QImage::Format_RGB32);
    if (target.isNull())
        return {};
    uchar* const bits = target.bits();
    const qsizetype lineBytes = target.bytesPerLine();
    const int* const columns = column.data();
    int previousRow = -1;
    for (int y = 0; y < size.height(); ++y) {
        auto* const to = reinterpret_cast<QRgb*>(bits + y * lineBytes);
        const int sourceRow = int((qint64(2 * y + 1) * source.height()) / (2 * qint64(size.height())));
        // When rows repeat a source row, as in enlarging, the previous target row is copied
        // instead of sampled again.
        if (sourceRow == previousRow) {
            std::memcpy(to, bits + (y - 1) * lineBytes, size_t(lineBytes));
            continue;
        }
        previousRow = sourceRow;
        const auto* const from = reinterpret_cast<const QRgb*>(source.constScanLine(sourceRow));
#pragma GCC unroll 4
        for (int x = 0; x < width; ++x)
            to[x] = from[columns[x]];
    }
    return target;
}

}  // namespace PictureFile
