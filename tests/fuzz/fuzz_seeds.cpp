// Writes a small seed corpus of well-formed inputs for each fuzz target, made with the
// simulator's own writers (its packet bytes, datasets, cam.cgi, SSDP and description replies).
//   fuzz_seeds <folder>   makes <folder>/<target>/seed-<n>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lan/access_keepalive_cgi.h"
#include "lan/device_description.h"
#include "lan/ssdp_responder.h"
#include "lan/wire_bytes.h"
#include "model/datasets.h"

using krv::sim::Bytes;

namespace {

// Composes byte inputs in memory and saves them as numbered files below gRoot, one folder per
// target. The packet helpers return finished packets, the builder functions join these behind the
// choice bytes a target reads first, and write stores the result. main has to set gRoot before it
// runs the builders, because write joins each target name to it.
std::filesystem::path gRoot;

void write(const std::string& target, const std::vector<uint8_t>& bytes) {
    const auto folder = gRoot / target;
    std::filesystem::create_directories(folder);
    size_t n = 0;
    // Takes the first free number, so nothing is overwritten: with seed-0 and seed-1 present the
    // next is seed-2. A second run into the same folder therefore adds another set of files.
    while (std::filesystem::exists(folder / ("seed-" + std::to_string(n))))
        ++n;
    std::ofstream(folder / ("seed-" + std::to_string(n)), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void write(const std::string& target, const std::string& text) {
    write(target, std::vector<uint8_t>(text.begin(), text.end()));
}

// PTP/IP packets as the simulator's server writes them.
Bytes response(uint16_t code, uint32_t tid, std::vector<uint32_t> params = {}) {
    Bytes b;
    // The length goes in as 0 and is patched once the parameters are written: 14 bytes without
    // any, 22 with two. Type 7 is the PTP/IP operation response.
    b.u32(0).u32(7).u16(code).u32(tid);
    for (uint32_t p : params)
        b.u32(p);
    b.patch32(0, uint32_t(b.size()));
    return b;
}

Bytes dataIn(uint32_t tid, size_t size) {
    Bytes b;
    // A start packet of 20 bytes (type 9) announces the total, then a data packet (10) and an end
    // packet (12) carry half each behind 12 bytes of header. A size of 100 gives packets of 20, 62
    // and 62 bytes; with an odd size the end packet holds the extra byte.
    b.u32(20).u32(9).u32(tid).u64(size);
    std::vector<uint8_t> payload(size);
    // Only the low 8 bits are kept, so index 37 gives 259 - 256 = 3. As 7 is odd, the pattern
    // repeats only after 256 bytes.
    for (size_t i = 0; i < size; ++i)
        payload[i] = uint8_t(i * 7);
    const size_t half = size / 2;
    b.u32(uint32_t(12 + half)).u32(10).u32(tid).append(payload.data(), half);
    b.u32(uint32_t(12 + size - half)).u32(12).u32(tid).append(payload.data() + half, size - half);
    return b;
}

Bytes event(uint16_t code, uint32_t param, uint32_t length = 18) {
    Bytes b;
    // These fields come to 18 bytes, the default length. A length of 14 has no room for the
    // parameter, and 0xFFFFFFFF is PTP's mark for an event that belongs to no transaction.
    b.u32(length).u32(8).u16(code).u32(0xFFFFFFFF).u32(param);
    b.resizeAnnounced(length);
    return b;
}

// A USB container as the simulator's carrier sends it.
Bytes container(uint16_t type, uint16_t code, uint32_t tid, const std::vector<uint8_t>& payload) {
    Bytes b;
    // The length counts its own 12-byte header, so a payload of 300 bytes is announced as 312.
    b.u32(uint32_t(12 + payload.size())).u16(type).u16(code).u32(tid);
    b.append(payload.data(), payload.size());
    return b;
}

// Callers spell out the vector type, since a bare braced list would fit both overloads and not
// compile.
Bytes container(uint16_t type, uint16_t code, uint32_t tid, const std::vector<uint32_t>& params) {
    Bytes payload;
    for (uint32_t p : params)
        payload.u32(p);
    return container(type, code, tid, payload.bytes());
}

// The transfers of the USB target: a choice byte c, then the 1 + 8c bytes of that transfer.
std::vector<uint8_t> transfers(const std::vector<uint8_t>& stream, uint8_t c) {
    // Must stay the same formula as in the USB target's pipe, or the choice bytes would land
    // inside the containers. A choice of 63 gives 505 bytes, one of 2 gives 17.
    const size_t piece = 1 + c * 8u;
    std::vector<uint8_t> out;
    for (size_t at = 0; at < stream.size(); at += piece) {
        out.push_back(c);
        out.insert(out.end(), stream.begin() + at,
                   stream.begin() + std::min(stream.size(), at + piece));
    }
    return out;
}

void ptpipCommand() {
    Bytes ack;  // the Init answers
    ack.u32(0).u32(2).u32(1);
    for (int i = 0; i < 16; ++i)
        ack.u8(0x11);
    for (char c : std::string("SIM"))
        ack.u16(uint8_t(c));
    // The name is sent as 16-bit units and needs this zero unit as its end before the version. The
    // whole answer is 40 bytes.
    ack.u16(0).u32(0x00010000);
    ack.patch32(0, uint32_t(ack.size()));
    Bytes init;
    // The 8-byte packet of type 4, the answer to the event connection's Init, follows directly in
    // the same stream.
    init.u8(0x03).append(ack.data(), ack.size()).u32(8).u32(4);
    write("ptpip_command", init.bytes());

    Bytes noDataThenIn;  // no data, then data-in (capacity 8 * 16)
    noDataThenIn.u8(1 << 5);
    const Bytes r1 = response(0x2001, 1);
    noDataThenIn.append(r1.data(), r1.size()).u8(8);
    const Bytes d2 = dataIn(2, 100);
    const Bytes r2 = response(0x2001, 2, {5, 6});
    // Within transaction 2 the data packets come before the response, the order PTP/IP gives a
    // data-in phase.
    noDataThenIn.append(d2.data(), d2.size()).append(r2.data(), r2.size());
    write("ptpip_command", noDataThenIn.bytes());

    Bytes late;  // a late answer of transaction 7 drained first, then a busy and an OK
    late.u8(0x04).u8(7);
    for (const Bytes& r : {response(0x2019, 7), response(0x2019, 1), response(0x2001, 2)})
        late.append(r.data(), r.size());
    write("ptpip_command", late.bytes());

    Bytes out;  // data-out of 70 bytes, then data-in answered at once
    out.u8((2 << 3) | (1 << 5)).u8(10);
    const Bytes o1 = response(0x2001, 1);
    out.append(o1.data(), o1.size()).u8(4);
    // Here transaction 2 has a response with no data packets ahead of it.
    const Bytes o2 = response(0x2001, 2);
    out.append(o2.data(), o2.size());
    write("ptpip_command", out.bytes());
}

void ptpipEvents() {
    std::vector<Bytes> events = {event(0xC107, 0x02000041), event(0xC108, 0x11),
                                 event(0x400B, 0, 14), event(0xC203, 50)};
    for (uint8_t pieceChoice : {uint8_t(63), uint8_t(6)}) {
        Bytes stream;
        stream.u8(200);  // room for packets of 864 bytes
        Bytes all;
        for (const Bytes& e : events)
            all.append(e.data(), e.size());
        // Same formula as the events target uses. The events are 68 bytes together: choice 63
        // makes reads of 64 and 4 bytes, which split the last event, and choice 6 makes ten reads
        // of at most 7, which split each one.
        const size_t piece = 1 + pieceChoice % 64;
        for (size_t at = 0; at < all.size(); at += piece) {
            stream.u8(pieceChoice);
            stream.append(all.data() + at, std::min(piece, all.size() - at));
        }
        write("ptpip_events", stream.bytes());
    }
}

void usbContainers() {
    std::vector<uint8_t> payload(300);
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = uint8_t(i);
    Bytes stream;
    // The target asks for transaction 1, so the container of transaction 9 has to be passed over
    // before the data and response are reached. The event comes last.
    for (const Bytes& c :
         {container(3, 0x2019, 9, std::vector<uint32_t>{}),  // a late answer of another one
          container(2, 0x9402, 1, payload), container(3, 0x2001, 1, std::vector<uint32_t>{1, 2}),
          container(4, 0xC108, 0, std::vector<uint32_t>{0x11})}) {
        stream.append(c.data(), c.size());
    }
    // The stream is 360 bytes. Choice 63 carries it in one transfer, while choice 2 needs 22, the
    // last of 3 bytes, so headers and payload are cut at odd places.
    write("usb_containers", transfers(stream.bytes(), 63));
    write("usb_containers", transfers(stream.bytes(), 2));
    // Has no choice byte in front, because the target also decodes its input whole from the first
    // byte.
    write("usb_containers", container(3, 0x2001, 1, std::vector<uint32_t>{7}).bytes());
}

void datasets() {
    krv::sim::DeviceInfoData device;
    device.operations = {0x1001, 0x1002, 0x9102};
    device.events = {0x4002, 0xC108};
    device.manufacturer = "KARVO";
    device.model = "KV-S1";
    device.deviceVersion = "1.0";
    device.serialNumber = "000000000001";
    write("datasets", krv::sim::buildDeviceInfo(device));
    krv::sim::ObjectInfoData object;
    object.size = 123456;
    object.fileName = "P1000001.JPG";
    write("datasets", krv::sim::buildObjectInfo(object));
    // The same object goes through both builders, so the two seeds differ in layout and not in
    // values.
    write("datasets", krv::sim::buildObjectInfoEx(object));
    write("datasets", krv::sim::buildStorageInfo(krv::sim::StorageInfoData{}));
    write("datasets", krv::sim::buildU32List({0x00010001, 0x00020001}));
}

void lanTexts() {
    write("http_reply", krv::sim::camCgiReply("<result>ok</result>"));
    write("http_reply", krv::sim::camCgiReply("<result>ok</result><srcport>49152</srcport>"));
    write("http_reply", krv::sim::camCgiReply("<result>err_acc</result>"));
    // No Content-Length is given, so the body runs to the end of the input.
    write("http_reply", std::string("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nok"));
    krv::sim::SsdpAnswer answer;
    answer.location = "http://10.77.0.2:49152/desc.xml";
    answer.uuid = "uuid:4d454930-0100-1000-8001-020000000001";
    write("ssdp_reply", krv::sim::ssdpAnswerText(answer));
    // Location and uuid stay as set above; only the style changes between the two answers.
    answer.style = krv::sim::SsdpStyle::MixedCaseLocation;
    write("ssdp_reply", krv::sim::ssdpAnswerText(answer));
    write("device_description", krv::sim::descriptionReply(krv::sim::DescriptionOptions{}));
    krv::sim::DescriptionOptions secure;
    secure.camCapability = 2;
    secure.friendlyNameInCapitals = true;
    write("device_description", krv::sim::descriptionReply(secure));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    gRoot = argv[1];
    ptpipCommand();
    ptpipEvents();
    usbContainers();
    datasets();
    lanTexts();
    return 0;
}
