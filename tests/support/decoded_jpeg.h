// A whole JPEG decoded with libjpeg, as any client of the camera would: its size, or not ok.
// A broken picture fails the test that decodes it instead of ending the program.
#pragma once

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>

#include <vector>

namespace krv::test {

struct Decoded {
    bool ok = false;
    uint32_t width = 0, height = 0;
};

struct JpegErrors {
    jpeg_error_mgr manager{};
    jmp_buf back{};
};

inline Decoded decodeJpeg(const std::vector<uint8_t>& bytes) {
    Decoded d;
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return d;
    jpeg_decompress_struct info{};
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    // A broken frame must fail the test, not end the program.
    errors.manager.error_exit = [](j_common_ptr common) {
        longjmp(reinterpret_cast<JpegErrors*>(common->err)->back, 1);
    };
    jpeg_create_decompress(&info);
    std::vector<uint8_t> row;
    if (setjmp(errors.back) == 0) {
        jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info, TRUE);
        jpeg_start_decompress(&info);
        row.resize(size_t(info.output_width) * info.output_components);
        while (info.output_scanline < info.output_height) {
            JSAMPROW p = row.data();
            jpeg_read_scanlines(&info, &p, 1);
        }
        jpeg_finish_decompress(&info);
        d.ok = errors.manager.num_warnings == 0;
        d.width = info.output_width;
        d.height = info.output_height;
    }
    jpeg_destroy_decompress(&info);
    return d;
}

}  // namespace krv::test
