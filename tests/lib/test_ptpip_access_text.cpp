// The access request's text by mode and values, the values that are refused, the log copy
// without them, and the reading of the camera's answer.
#include <gtest/gtest.h>

#include <string>

#include "ptpip/access_control_text.h"

using namespace krv::ptpip;

namespace {

const char* kKey = "6F1A2B3C-0000-4000-8000-00000000ABCD";
// The fixed end of each request. It contains the host that ModesAndValues passes in, so the two
// must be changed together.
const char* kTail =
    " HTTP/1.1\r\nHOST: 10.77.0.2\r\nCONNECTION: Close\r\nUSER-AGENT: "
    "Apache-HttpClient\r\n\r\n";

}  // namespace

// The whole request is compared as text, so the order of the query fields counts as well as their
// content.
TEST(AccessRequest, ModesAndValues) {
    struct Case {
        int32_t mode;
        const char* value2;
        const char* value3;
        std::string query;  // the request up to " HTTP/1.1"
    };
    // Mode 1 uses the first form, modes 2 and 3 the second. Mode 3 never sends value2, even if one
    // is given. In modes 1 and 2 a null or empty value2 is replaced by the PC name, while value3
    // is simply left out when it is missing.
    const std::string a = std::string("GET /cam.cgi?mode=accctrl&type=req_acc_a&value=") + kKey;
    const std::string c = std::string("GET /cam.cgi?mode=accctrl&type=req_acc_c&value=") + kKey;
    const Case cases[] = {
        {1, nullptr, nullptr, a + "&value2=KARVO%20Zareru%20SDK"},
        {1, "", "", a + "&value2=KARVO%20Zareru%20SDK"},
        {1, "A1B2", nullptr, a + "&value2=A1B2"},
        {1, "A1B2", "C3D4", a + "&value2=A1B2&value3=C3D4"},
        {2, nullptr, "C3D4", c + "&value2=KARVO%20Zareru%20SDK&value3=C3D4"},
        {2, "x._~-", nullptr, c + "&value2=x._~-"},
        {3, "A1B2", nullptr, c},
        {3, "A1B2", "C3D4", c + "&value3=C3D4"},
        {0, "A1B2", nullptr, kKey},  // no request line for another mode
        {4, nullptr, "C3D4", std::string(kKey) + "&value3=C3D4"},
    };
    for (const Case& k : cases) {
        const auto text = makeAccessControlRequest(kKey, "KARVO%20Zareru%20SDK", k.value2, k.value3,
                                                   k.mode, "10.77.0.2");
        // Stops the test if the request was refused, because the text is dereferenced below.
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->request, k.query + kTail) << "mode " << k.mode;
        for (const char* secret : {k.value2, k.value3}) {
            // Empty values are skipped, since searching for an empty string always finds one. The
            // given values must not reach the log text, whereas the key is expected in it.
            if (secret != nullptr && *secret != '\0') {
                EXPECT_EQ(text->logText.find(secret), std::string::npos) << secret;
            }
        }
        EXPECT_NE(text->logText.find(kKey), std::string::npos);
    }
}

// Only characters that need no escaping in a query pass. A value is not escaped on the caller's
// behalf, and one that is already escaped, such as "%41", is refused too. The PC name is not held
// to this rule: the test above passes one with "%20" in it.
TEST(AccessRequest, ValuesThatWouldChangeTheRequestAreRefused) {
    const char* refused[] = {"A B", "A\r\nX-Injected: 1", "a&value4=1", "%41", "a/b",
                             "a?b", "\xC3\xA9",           "a\tb",       "a+b", "a#b"};
    for (const char* value : refused) {
        EXPECT_FALSE(makeAccessControlRequest(kKey, "PC", value, nullptr, 1, "h")) << value;
        EXPECT_FALSE(makeAccessControlRequest(kKey, "PC", nullptr, value, 1, "h")) << value;
        // Mode 3 does not send value2, but a bad one is refused all the same.
        EXPECT_FALSE(makeAccessControlRequest(kKey, "PC", value, nullptr, 3, "h")) << value;
    }
    EXPECT_TRUE(makeAccessControlRequest(kKey, "PC", "0123456789ABCDEFabcdef", "._~-", 1, "h"));
}

// A reply that was parsed as XML is judged by its result element alone, which is why several rows
// can leave the body empty. The body is searched only when parsing failed, shown here by an empty
// xml value.
TEST(AccessReply, ParsedResultOrTextSearch) {
    struct Case {
        const char* what;
        std::string body;
        AccessReplyXml xml;
        AccessControlResult result;
    };
    // Parsed results must match exactly, so "OK" is not accepted. In plain text, err_no_data wins
    // over err_acc when both occur. An underscore counts as part of a word: "smoke_ok" holds no
    // "ok", and "ok_under_research" is not taken for an acceptance, while the full stop in "ok."
    // ends the word.
    const Case cases[] = {
        {"ok", "<camrply><result>ok</result></camrply>", {true, "ok"}, kAccessAccepted},
        {"refused",
         "<camrply><result>err_acc</result></camrply>",
         {true, "err_acc"},
         kAccessRefused},
        {"no data", "", {true, "err_no_data"}, kAccessNoData},
        {"under research", "", {true, "ok_under_research"}, kAccessNoResult},
        {"unknown result", "", {true, "err_busy"}, kAccessOther},
        {"upper-case", "", {true, "OK"}, kAccessOther},
        {"xml without result", "<camrply/>", {true, std::nullopt}, kAccessOther},
        // Bodies that are not XML are searched for the tokens as whole words.
        {"text ok", "ok", {}, kAccessAccepted},
        {"text ok in a sentence", "result: ok.", {}, kAccessAccepted},
        {"text both errors", "err_acc err_no_data", {}, kAccessNoData},
        {"text err_acc", "err_acc", {}, kAccessRefused},
        {"text under research", "ok_under_research", {}, kAccessNoResult},
        {"ok only inside words", "token broken smoke_ok okay", {}, kAccessOther},
        {"empty", "", {}, kAccessOther},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classifyAccessReply(c.body, c.xml), c.result) << c.what;
}
