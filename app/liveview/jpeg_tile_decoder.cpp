#include "liveview/jpeg_tile_decoder.h"

// jpeglib.h uses FILE and size_t without including their headers.
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#if !defined(JCS_EXTENSIONS)
#error "the live-view decoder needs libjpeg-turbo's output layouts (JCS_EXT_*)"
#endif

namespace karvotether {

namespace {

// The byte order of a 32-bit canvas pixel 0xAARRGGBB in memory.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kCanvasLayout = JCS_EXT_BGRA;
#else
constexpr J_COLOR_SPACE kCanvasLayout = JCS_EXT_ARGB;
#endif

// Rows handed to libjpeg per call: its largest output group (two rows) and then some.
constexpr int kRowsPerRead = 16;

struct ErrorJump {
    jpeg_error_mgr manager;  // first: libjpeg hands the address of this member back
    std::jmp_buf jump;
};

[[noreturn]] void leaveOnError(j_common_ptr codec) {
    std::longjmp(reinterpret_cast<ErrorJump*>(codec->err)->jump, 1);
}

// A damaged frame is drawn as far as it goes, as before; its warnings are not printed.
void keepQuiet(j_common_ptr) {}

// Of `from` pixels scaled to `to`, the one under the centre of pixel `at`.
int nearestIndex(int at, int from, int to) {
    return int((qint64(2 * at + 1) * from) / (2 * qint64(to)));
}

// nearestIndex of `count` pixels from `first` on.
void nearestColumns(int from, int to, int first, int count, std::vector<int>& columns) {
    columns.resize(size_t(count));
    for (int x = 0; x < count; ++x)
        columns[size_t(x)] = nearestIndex(first + x, from, to);
}

}  // namespace

struct JpegTileDecoder::Codec {
    jpeg_decompress_struct info{};
    ErrorJump error{};
    bool created = false;
};

JpegTileDecoder::JpegTileDecoder() : codec_(std::make_unique<Codec>()) {
    Codec& c = *codec_;
    c.info.err = jpeg_std_error(&c.error.manager);
    c.error.manager.error_exit = leaveOnError;
    c.error.manager.output_message = keepQuiet;
    // Only plain data lives between setjmp and a jump back here: no destructor is skipped.
    if (setjmp(c.error.jump) != 0)
        return;
    jpeg_create_decompress(&c.info);
    c.created = true;
}

JpegTileDecoder::~JpegTileDecoder() {
    if (codec_->created)
        jpeg_destroy_decompress(&codec_->info);
}

int JpegTileDecoder::scaleEighths(const QSize& frame, const QSize& tile) {
    if (frame.isEmpty() || tile.isEmpty())
        return 8;
    for (int m = 1; m < 8; m *= 2) {
        // libjpeg rounds a scaled size up.
        const qint64 w = (qint64(frame.width()) * m + 7) / 8;
        const qint64 h = (qint64(frame.height()) * m + 7) / 8;
        if (w >= tile.width() && h >= tile.height())
            return m;
    }
    return 8;
}

bool JpegTileDecoder::decode(const uint8_t* bytes, size_t length, const QSize& fit,
                             QSize* frame) {
    decoded_ = QSize();
    *frame = QSize();
    Codec& c = *codec_;
    if (!c.created || bytes == nullptr || length == 0)
        return false;
    // Between here and the end only plain data and members change, so a jump back from libjpeg
    // skips no destructor; the codec is made ready for the next frame.
    if (setjmp(c.error.jump) != 0) {
        jpeg_abort_decompress(&c.info);
        decoded_ = QSize();
        return false;
    }
    jpeg_mem_src(&c.info, bytes, static_cast<unsigned long>(length));
    if (jpeg_read_header(&c.info, TRUE) != JPEG_HEADER_OK ||
        c.info.jpeg_color_space == JCS_CMYK || c.info.jpeg_color_space == JCS_YCCK) {
        jpeg_abort_decompress(&c.info);
        return false;
    }
    *frame = QSize(int(c.info.image_width), int(c.info.image_height));
    // Single view sizes the canvas by the frame: its size is limited even when reduced here.
    if (qint64(c.info.image_width) * c.info.image_height > kMaxPixels) {
        jpeg_abort_decompress(&c.info);
        return false;
    }
    const QSize tile = fit.isEmpty() ? *frame : frame->scaled(fit, Qt::KeepAspectRatio);
    const int eighths = scaleEighths(*frame, tile);
    c.info.scale_num = unsigned(eighths);
    c.info.scale_denom = 8;
    c.info.out_color_space = kCanvasLayout;
    if (eighths < 8) {
        // A reduced picture is made as fast as it goes, as the reduced decode did before.
        c.info.dct_method = JDCT_IFAST;
        c.info.do_fancy_upsampling = FALSE;
    } else {
        c.info.dct_method = JDCT_ISLOW;
        c.info.do_fancy_upsampling = TRUE;
    }
    jpeg_calc_output_dimensions(&c.info);
    const qint64 width = c.info.output_width, height = c.info.output_height;
    if (width <= 0 || height <= 0) {
        jpeg_abort_decompress(&c.info);
        return false;
    }
    // A picture larger than the tile is brought to the tile's size while it is decoded: only the
    // rows under the tile's rows (nearest pixel, as drawInto takes them) are made into pixels, the
    // decoder skips the colour conversion of the others, and each row is sampled while it is in
    // the cache; drawInto then copies whole rows.
    const bool sample = !tile.isEmpty() && (tile.width() < width || tile.height() < height);
    const int outWidth = sample ? std::min<int>(tile.width(), int(width)) : int(width);
    const int outHeight = sample ? std::min<int>(tile.height(), int(height)) : int(height);
    if (pixels_.size() < size_t(outWidth) * size_t(outHeight))
        pixels_.resize(size_t(outWidth) * size_t(outHeight));
    jpeg_start_decompress(&c.info);
    if (sample) {
        if (row_.size() < size_t(width))
            row_.resize(size_t(width));
        nearestColumns(int(width), outWidth, 0, outWidth, columns_);
        JSAMPROW in = reinterpret_cast<JSAMPROW>(row_.data());
        // With no more rows than the picture the rows taken only grow.
        int y = 0;
        for (; y < outHeight; ++y) {
            const auto from = JDIMENSION(nearestIndex(y, int(height), outHeight));
            if (from > c.info.output_scanline)
                jpeg_skip_scanlines(&c.info, from - c.info.output_scanline);
            if (from != c.info.output_scanline || jpeg_read_scanlines(&c.info, &in, 1) != 1)
                break;
            uint32_t* out = pixels_.data() + size_t(y) * size_t(outWidth);
            for (int x = 0; x < outWidth; ++x)
                out[x] = row_[size_t(columns_[size_t(x)])];
        }
        if (y < outHeight) {
            jpeg_abort_decompress(&c.info);
            return false;
        }
        if (c.info.output_scanline < c.info.output_height)
            jpeg_skip_scanlines(&c.info, c.info.output_height - c.info.output_scanline);
    } else {
        JSAMPROW rows[kRowsPerRead];
        while (c.info.output_scanline < c.info.output_height) {
            const JDIMENSION first = c.info.output_scanline;
            const JDIMENSION count =
                std::min<JDIMENSION>(kRowsPerRead, c.info.output_height - first);
            for (JDIMENSION r = 0; r < count; ++r)
                rows[r] = reinterpret_cast<JSAMPROW>(pixels_.data() +
                                                     size_t(first + r) * size_t(width));
            if (jpeg_read_scanlines(&c.info, rows, count) == 0)
                break;  // suspended: not with a source in memory
        }
    }
    if (c.info.output_scanline < c.info.output_height) {
        jpeg_abort_decompress(&c.info);
        return false;
    }
    jpeg_finish_decompress(&c.info);
    decoded_ = QSize(outWidth, outHeight);
    return true;
}

bool JpegTileDecoder::drawInto(QImage& target, const QRect& place) {
    if (decoded_.isEmpty() || place.isEmpty())
        return false;
    if (target.format() != QImage::Format_ARGB32 && target.format() != QImage::Format_RGB32 &&
        target.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const QRect visible = place & target.rect();
    if (visible.isEmpty())
        return true;
    uchar* base = target.bits();  // detaches a shared canvas first
    const qsizetype line = target.bytesPerLine();
    const int sw = decoded_.width(), sh = decoded_.height();
    const int tw = place.width(), th = place.height();
    const int left = visible.x() - place.x(), top = visible.y() - place.y();
    if (sw == tw && sh == th) {
        for (int y = 0; y < visible.height(); ++y)
            std::memcpy(base + qsizetype(visible.y() + y) * line + qsizetype(visible.x()) * 4,
                        pixels_.data() + size_t(top + y) * size_t(sw) + size_t(left),
                        size_t(visible.width()) * 4);
        return true;
    }
    nearestColumns(sw, tw, left, visible.width(), columns_);
    for (int y = 0; y < visible.height(); ++y) {
        const int sy = nearestIndex(top + y, sh, th);
        const uint32_t* from = pixels_.data() + size_t(sy) * size_t(sw);
        auto* to = reinterpret_cast<uint32_t*>(base + qsizetype(visible.y() + y) * line) +
                   visible.x();
        for (int x = 0; x < visible.width(); ++x)
            to[x] = from[columns_[size_t(x)]];
    }
    return true;
}

}  // namespace karvotether
