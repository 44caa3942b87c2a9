// JpegTileDecoder: decodes a live-view JPEG straight into the canvas's pixel layout, reduced by
// the decoder's DCT scaling to the smallest of 1/8, 1/4, 1/2 and 1/1 that still covers the tile,
// and brought to the tile's size by the nearest pixel while it is decoded; drawInto copies it into
// a rectangle of a 32-bit canvas (nearest pixel where the sizes still differ). The picture lands
// in a block the decoder keeps and reuses, so a frame costs no allocation, no conversion of the
// pixel format and no scaled copy.
//
// One decoder per thread: it is not shared. Pictures the decoder cannot take in that layout
// (CMYK, a broken header, a size beyond kMaxPixels) are refused; the caller then decodes them
// another way.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace karvotether {

class JpegTileDecoder {
public:
    // Larger frames are refused, reduced or not (a size read off the wire must not size an
    // allocation; single view sizes the canvas by the frame).
    static constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;

    JpegTileDecoder();
    ~JpegTileDecoder();
    JpegTileDecoder(const JpegTileDecoder&) = delete;
    JpegTileDecoder& operator=(const JpegTileDecoder&) = delete;

    // The eighths (1, 2, 4 or 8) a frame of `frame` is decoded at for a tile of `tile`: the
    // smallest of them whose decoded size covers the tile; 8 for an empty tile or one as large as
    // the frame. Only these scales have the decoder's vector transforms: 3/8 of a 16:9 frame
    // takes half as long again as 4/8, though it makes fewer pixels.
    static int scaleEighths(const QSize& frame, const QSize& tile);

    // Decodes `bytes` for a tile of `fit` (the frame's size fitted into it; an empty `fit`: the
    // frame's own size). `frame` gets the frame's own size. False when the picture is refused;
    // the decoded picture is then invalid.
    bool decode(const uint8_t* bytes, size_t length, const QSize& fit, QSize* frame);
    // The decoded picture's size (invalid after a refused decode): the tile's, unless the frame
    // is smaller than the tile.
    QSize decodedSize() const { return decoded_; }

    // Draws the decoded picture into `target` (Format_ARGB32, Format_RGB32 or
    // Format_ARGB32_Premultiplied: the decoded pixels are opaque) at `place`, scaled to its size
    // by the nearest pixel where the sizes differ; the part of `place` outside `target` is left
    // out. False when nothing was decoded or `target` has another format.
    bool drawInto(QImage& target, const QRect& place);

private:
    struct Codec;
    std::unique_ptr<Codec> codec_;
    std::vector<uint32_t> pixels_;  // the decoded picture, rows of decoded_.width(); only grows
    std::vector<uint32_t> row_;     // a row as the codec gives it, before it is sampled
    QSize decoded_;
    std::vector<int> columns_;  // the source column per target column of the sampling
};

}  // namespace karvotether
