#include "pngloadimage.h"

#include <QIODevice>
#include <QImageReader>

namespace b2b {

QImage PNGLoadImage(QIODevice &stream)
{
    if (!stream.isOpen() && !stream.open(QIODevice::ReadOnly))
        return QImage();
    if (!stream.isSequential())
        stream.seek(0);
    QImageReader reader(&stream, "png");
    QImage image;
    // A failed read leaves the rows decoded so far in the image; that is what callers want.
    reader.read(&image);
    return image;
}

} // namespace b2b
