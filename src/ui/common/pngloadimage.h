#pragma once

#include <QImage>

class QIODevice;

namespace b2b {

/**
 * A PNG image from a stream, read from its start. A stream or decoding error gives the
 * image as far as it was decoded (a null image when not even the header was read); it
 * never raises an error.
 */
QImage PNGLoadImage(QIODevice &stream);

} // namespace b2b
