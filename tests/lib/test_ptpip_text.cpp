// The network side's text tools and XML reading: pure functions, in tables.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ptpip/http_text.h"
#include "ptpip/xml_document.h"

using namespace krv::ptpip;

namespace {

// Ends with the blank line, so this string alone is a complete reply with an empty body, and kHead
// + body is a complete reply with that body.
const std::string kHead = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n\r\n";
// Goes between the head and the first element. Its own line break is a single CRLF, so it adds no
// second blank line to a reply.
const std::string kXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

struct TextCase {
    std::string input;
    std::string expected;
};

}  // namespace

// The header name has to match in capitals, the first match wins, and nothing after the blank line
// is searched. A head that has not ended yet gives an empty string even if its DATE line is there,
// so a partly received reply yields no date.
TEST(PtpipText, HttpDateIsTheCapitalHeaderOfACompleteHead) {
    // Blanks and tabs around the value are cut: "DATE:   padded \t" gives "padded". The empty
    // string stands for every kind of miss, so a caller cannot tell a missing header from an
    // unfinished head.
    const TextCase cases[] = {
        {"HTTP/1.1 200 OK\r\nDATE: Mon, 01 Jan 2024 10:00:00 GMT\r\n\r\n<x/>",
         "Mon, 01 Jan 2024 10:00:00 GMT"},
        {"HTTP/1.1 200 OK\r\nDATE:   padded \t\r\n\r\n", "padded"},
        {"HTTP/1.1 200 OK\r\nDate: Mon, 01 Jan 2024\r\n\r\n", ""},  // only capitals count
        {"HTTP/1.1 200 OK\r\nDATE: Mon\r\n", ""},                   // no blank line
        {"HTTP/1.1 200 OK\r\n\r\nDATE: in the body\r\n\r\n", ""},
        {"HTTP/1.1 200 OK\r\nDATE: first\r\nDATE: second\r\n\r\n", "first"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Krv_lib_ptpip_Get_Http_Date(c.input), c.expected) << c.input;
}

// The cut is made once, at the first CRLF CRLF. Later blank lines belong to the body, so
// "A\r\n\r\nB\r\n\r\nC" gives "B\r\n\r\nC". Without a blank line the result is empty, not the
// whole input.
TEST(PtpipText, HttpBodyFollowsTheFirstBlankLine) {
    const TextCase cases[] = {
        {kHead + "<a/>", "<a/>"},
        {"HTTP/1.1 200 OK\r\nX: y\r\n", ""},
        {"A\r\n\r\nB\r\n\r\nC", "B\r\n\r\nC"},
        {"\r\n\r\n", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Krv_lib_ptpip_Get_Http_Body(c.input), c.expected);
}

// The answer comes from a result element that has a parent, at whatever depth. If there are
// several, the last one decides, so an early "ok" does not outweigh a later error. Tag and text
// are compared without regard to case, but the text is not trimmed: " ok " is a refusal.
TEST(PtpipText, ResultOkLooksAtChildElementsOnly) {
    struct Case {
        const char* what;
        std::string reply;
        bool ok;
    };
    // In the malformed case the result element itself is closed and reads "ok"; only the outer
    // closing tag is missing. The reply still counts as refused, because nothing is taken from XML
    // that did not parse to its end.
    const Case cases[] = {
        {"ok", kHead + kXml + "<camrply><result>ok</result></camrply>", true},
        {"upper case", kHead + kXml + "<camrply><result>OK</result></camrply>", true},
        {"tag case", kHead + "<camrply><Result>ok</Result></camrply>", true},
        {"nested deeper", kHead + "<camrply><a><result>ok</result></a></camrply>", true},
        {"last one counts", kHead + "<r><result>err</result><result>ok</result></r>", true},
        {"last one refuses", kHead + "<r><result>ok</result><result>err_busy</result></r>", false},
        {"refused", kHead + "<camrply><result>err_acc</result></camrply>", false},
        {"top-level result", kHead + kXml + "<result>ok</result>", false},
        {"empty body", kHead, false},
        {"no blank line", "HTTP/1.1 200 OK\r\n<camrply><result>ok</result></camrply>", false},
        {"malformed", kHead + "<camrply><result>ok</result>", false},
        {"not xml", kHead + "result=ok", false},
        {"padded text", kHead + "<camrply><result> ok </result></camrply>", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Krv_lib_ptpip_Check_Result_Ok(c.reply), c.ok) << c.what;
}

// The return value and the port have to be read together. True with a port means a usable stream
// source, true with 0 covers the busy camera and a port such as 70000 that does not fit 16 bits,
// and false covers a refusal, broken XML, or "ok" without a port.
TEST(PtpipText, LiveViewSourcePort) {
    struct Case {
        const char* what;
        std::string body;
        bool result;
        int32_t port;
    };
    const Case cases[] = {
        {"ok and port", "<camrply><result>ok</result><srcport>49152</srcport></camrply>", true,
         49152},
        {"ok without port", "<camrply><result>ok</result></camrply>", false, -1},
        {"ok with empty port", "<camrply><result>ok</result><srcport></srcport></camrply>", false,
         -1},
        {"busy", "<camrply><result>ERR_BUSY</result></camrply>", true, 0},
        {"refused", "<camrply><result>err_param</result><srcport>1</srcport></camrply>", false, -1},
        {"port out of range", "<camrply><result>ok</result><srcport>70000</srcport></camrply>",
         true, 0},
        {"malformed", "<camrply><result>ok</result><srcport>1</srcport>", false, -1},
    };
    for (const auto& c : cases) {
        // Preset to a value no case expects on success. The false cases look for -1 again, so a
        // port written before the refusal was noticed would show up here.
        int32_t port = -1;
        EXPECT_EQ(Krv_lib_ptpip_Parse_Lv_Src_Port(kHead + c.body, &port), c.result) << c.what;
        EXPECT_EQ(port, c.port) << c.what;
    }
}

TEST(PtpipText, SplitTrimFindCompare) {
    using V = std::vector<std::string>;
    // The extra parentheses around the braced list are needed: without them the preprocessor would
    // take its commas as separators between macro arguments.
    EXPECT_EQ(Krv_lib_ptpip_Split("a\r\nb\r\n\r\nc", "\r\n"), (V{"a", "b", "", "c"}));
    // Empty pieces are kept, also at the end, so n separators always give n + 1 pieces: "a,," has
    // two commas and three pieces. An empty input is one empty piece, and an empty separator
    // returns the input whole instead of looping.
    EXPECT_EQ(Krv_lib_ptpip_Split("a,,", ","), (V{"a", "", ""}));
    EXPECT_EQ(Krv_lib_ptpip_Split("", ","), (V{""}));
    EXPECT_EQ(Krv_lib_ptpip_Split("a,b", ""), (V{"a,b"}));

    // The vertical tab counts as white space here too. Only the ends are cut, so the blank inside
    // "x y" stays, and a string of nothing but white space becomes empty.
    const TextCase trims[] = {{" \t\v\r\nx y\r\n", "x y"}, {" \t\r\n\v", ""}, {"", ""}, {"x", "x"}};
    for (const auto& c : trims)
        EXPECT_EQ(Krv_lib_ptpip_Trim(c.input), c.expected);

    // The result is a zero-based index, with -1 for no match. Unlike the comparison below, the
    // search respects case.
    EXPECT_EQ(Krv_lib_ptpip_Find_Text("abcabc", "ca"), 2);
    EXPECT_EQ(Krv_lib_ptpip_Find_Text("abc", "C"), -1);
    EXPECT_EQ(Krv_lib_ptpip_Compare_NoCase("Err_Busy", "ERR_BUSY"), 0);
    // "ok" is a prefix of "okay", so this fails if the comparison stops at the shorter length.
    EXPECT_NE(Krv_lib_ptpip_Compare_NoCase("ok", "okay"), 0);
    EXPECT_NE(Krv_lib_ptpip_Compare_NoCase("ok", "on"), 0);
}

// Letters, digits, "-", ".", "_", the backslash and bytes from 0x80 pass unchanged; the other
// characters tried here become % and two capital hex digits. CR and LF are among them, so a client
// name holding a line break stays inside its request line instead of starting a new header.
TEST(PtpipText, UrlEncodingLeavesNoWayToAddRequestLines) {
    const TextCase cases[] = {
        {"KARVO Zareru SDK", "KARVO%20Zareru%20SDK"},
        {"a-b.c_d\\e", "a-b.c_d\\e"},
        {"~", "%7E"},
        {"!\"#$%&'()*+,/:;<=>?@[]^`{|}",
         "%21%22%23%24%25%26%27%28%29%2A%2B%2C%2F%3A%3B%3C%3D%3E%3F%40%5B%5D%5E%60%7B%7C%7D"},
        {"pc\r\nHOST: evil", "pc%0D%0AHOST%3A%20evil"},
        {"\t\x01\x1f\x7f", "%09%01%1F%7F"},
        {"\xe6\x97\xa5\x80\xff", "\xe6\x97\xa5\x80\xff"},  // bytes from 0x80 stay
        {"Az09", "Az09"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Krv_lib_ptpip_Url_Encode(c.input), c.expected) << c.input;

    // "a b" encodes to five characters plus the terminator and fits in 8 bytes. "a b c" needs nine
    // plus one; the call then fails and leaves an empty string, so no half-encoded text can be
    // used by mistake.
    char out[8];
    EXPECT_TRUE(Krv_lib_ptpip_Url_Encode("a b", out, sizeof out));
    EXPECT_STREQ(out, "a%20b");
    EXPECT_FALSE(Krv_lib_ptpip_Url_Encode("a b c", out, sizeof out)) << "needs 10 bytes";
    EXPECT_STREQ(out, "");
    // Worst case for two input bytes: each grows to three characters, plus one for the terminator,
    // 7 in total. A size check that is off by one would refuse this buffer.
    char exact[3 * 2 + 1];
    EXPECT_TRUE(Krv_lib_ptpip_Url_Encode("\r\n", exact, sizeof exact)) << "3 x length + 1 fits";
    EXPECT_STREQ(exact, "%0D%0A");
}

// The elements are stored flat in document order and also linked as a tree. With the nameless head
// the eight are: head, root, device, friendlyName, vemo:X_PTPPortNo, deviceList, Device and
// serialNumber. Prefixes stay part of the name, since namespaces are not resolved.
TEST(PtpipXml, DescriptionTreeKeepsNamesAttributesTextAndDevices) {
    const std::string xml = kXml +
                            "<root xmlns:vemo=\"urn:x\"><device a=\"1\" b=\"2\">"
                            "<friendlyName>Cam &amp; Co</friendlyName>"
                            "<vemo:X_PTPPortNo>15740</vemo:X_PTPPortNo>"
                            "<deviceList><Device><serialNumber>S1</serialNumber></Device>"
                            "</deviceList></device></root>";
    DeviceDescriptionDocument document;
    ASSERT_EQ(document.Parse(xml), 1);
    const auto& all = document.elements();
    ASSERT_EQ(all.size(), 8u);
    EXPECT_TRUE(all[0]->name.empty()) << "empty head element";
    EXPECT_EQ(all[0]->parent, nullptr);
    // Root is not hung under the head element, so a walk from elements()[0] downwards finds
    // nothing.
    EXPECT_TRUE(all[0]->children.empty());
    EXPECT_EQ(all[1]->name, "root");
    EXPECT_EQ(all[1]->parent, nullptr) << "a top element has no parent";
    ASSERT_EQ(document.devices().size(), 2u) << "device names match ignoring case";
    const XmlElement* device = document.devices()[0];
    ASSERT_EQ(device->attributes.size(), 2u);
    EXPECT_EQ(device->attributes[1], (std::pair<std::string, std::string>{"b", "2"}));
    ASSERT_EQ(device->children.size(), 3u);
    EXPECT_EQ(device->children[0]->text, "Cam & Co") << "pieces around an entity are joined";
    EXPECT_EQ(device->children[1]->name, "vemo:X_PTPPortNo");
    EXPECT_EQ(device->children[1]->text, "15740");
    EXPECT_EQ(document.devices()[1]->parent->name, "deviceList");
    // The lookup ignores case, as the device match does: "serialnumber" finds serialNumber.
    EXPECT_EQ(document.lastChildText("serialnumber"), "S1");
}

// One document object is used for several parses. A failed one must drop both the tree of the
// earlier success and whatever it built before the error, leaving just the nameless head;
// otherwise the old device would still be listed.
TEST(PtpipXml, AFailedParseLeavesAnEmptyDocument) {
    DeviceDescriptionDocument document;
    ASSERT_EQ(document.Parse("<root><device/></root>"), 1);
    EXPECT_EQ(document.devices().size(), 1u);
    EXPECT_EQ(document.Parse("<root><device></root>"), 0);
    EXPECT_EQ(document.elements().size(), 1u);
    EXPECT_TRUE(document.devices().empty());
    EXPECT_EQ(document.Parse(""), 0);
}

// Description workers parse replies on several threads at once; no parse may see another's.
TEST(PtpipXml, ConcurrentParsesStayApart) {
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    // Even threads expect "ok" and odd ones "err_busy", three of each, so state shared between
    // parses would turn some answers round. Together they make 1800 parses.
    for (int t = 0; t < 6; ++t) {
        // The loop variable is captured by value because it changes while the threads run. The
        // counter is captured by reference, which holds because the threads are joined before it
        // goes out of scope.
        threads.emplace_back([t, &wrong] {
            const bool ok = t % 2 == 0;
            const std::string reply =
                kHead + "<camrply><result>" + (ok ? "ok" : "err_busy") + "</result></camrply>";
            for (int i = 0; i < 300; ++i) {
                if (Krv_lib_ptpip_Check_Result_Ok(reply) != ok)
                    ++wrong;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    // Mismatches are only counted in the threads and judged here, after the joins, so the one
    // assertion runs on the test's own thread.
    EXPECT_EQ(wrong.load(), 0);
}
