// Certificate helpers and TLS context settings, without a peer.
#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <string>
#include <string_view>

#include "lan/certificate.h"
#include "ptpip/tls_socket.h"

using namespace krv;
using namespace krv::ptpip;

// Runs the filter on a fresh TLS and a fresh DTLS client context, since the two start from
// different cipher lists. A filter that removed too much would pass the name checks, so one ECDHE
// suite must also remain.
TEST(PtpipTls, CipherFilterDropsWeakSuitesAndKeepsEphemeralOnes) {
    for (const SSL_METHOD* method : {TLS_client_method(), DTLS_client_method()}) {
        SSL_CTX* context = SSL_CTX_new(method);
        ASSERT_NE(context, nullptr);
        ASSERT_TRUE(Krv_lib_ptpip_Filter_Cipher_List(context));
        // The list belongs to the context: it is not freed here, and it has to be read before
        // SSL_CTX_free.
        STACK_OF(SSL_CIPHER)* ciphers = SSL_CTX_get_ciphers(context);
        bool ecdhe = false;
        for (int i = 0; i < sk_SSL_CIPHER_num(ciphers); ++i) {
            std::string_view name = SSL_CIPHER_get_name(sk_SSL_CIPHER_value(ciphers, i));
            // The dashes matter. "ECDH-" matches the static key exchange but not "ECDHE-", where
            // an E stands before the dash.
            for (std::string_view weak : {"DES-", "-MD5", "RC4-", "NULL-", "ECDH-", "EDH-"})
                EXPECT_EQ(name.find(weak), std::string_view::npos) << name;
            if (name.rfind("ECDHE-", 0) == 0)
                ecdhe = true;
        }
        EXPECT_TRUE(ecdhe) << "ECDHE suites stay: \"DH-\" is not part of \"ECDHE-\"";
        SSL_CTX_free(context);
    }
}

// The CA and the lone certificate name themselves as issuer, the leaf names the CA. Text that
// holds no readable certificate answers false instead of failing.
TEST(PtpipTls, SelfIssuedCertificatesAndPemConversion) {
    sim::SimCertificate self = sim::makeSelfSignedCertificate("KV0000000001");
    sim::SimChain chain = sim::makeCaIssuedChain("KV0000000002");
    EXPECT_TRUE(Krv_lib_ptpip_Is_Self_Issued(self.certificatePem));
    EXPECT_TRUE(Krv_lib_ptpip_Is_Self_Issued(chain.ca.certificatePem));
    EXPECT_FALSE(Krv_lib_ptpip_Is_Self_Issued(chain.leaf.certificatePem));
    EXPECT_FALSE(Krv_lib_ptpip_Is_Self_Issued(""));
    EXPECT_FALSE(Krv_lib_ptpip_Is_Self_Issued("-----BEGIN CERTIFICATE-----\nAAAA\n"));

    X509Ptr certificate = Krv_lib_ptpip_Pem_To_X509(self.certificatePem);
    ASSERT_TRUE(certificate);
    // The round trip must give back the same text, byte for byte, so PEM strings can be compared
    // directly.
    EXPECT_EQ(Krv_lib_ptpip_X509_To_Pem(certificate.get()), self.certificatePem);
    EXPECT_EQ(Krv_lib_ptpip_X509_To_Pem(nullptr), "");
}

// Each socket object adds one to the start-up count while it lives. The nested scopes show it: two
// objects, then one, then none. Counts are taken relative to the start value because other code in
// the process may hold some too.
TEST(PtpipTls, SocketObjectsAreCountedAndCloseClearsThem) {
    const int before = wsaStartupCount();
    {
        PtpipTlsSocket tls;
        {
            PtpipDtlsSocket dtls;
            EXPECT_EQ(wsaStartupCount(), before + 2);
            EXPECT_TRUE(dtls.Init("127.0.0.1", ""));
            EXPECT_NE(dtls.localAddress().sin_port, 0) << "the chosen port is read back";
            EXPECT_FALSE(dtls.Init("", "")) << "only once";
        }
        EXPECT_EQ(wsaStartupCount(), before + 1);
        // A certificate path that cannot be opened does not make Init fail; an address that cannot
        // be parsed, as tried below, does.
        EXPECT_TRUE(tls.Init("", "/nonexistent.pem", false));
        EXPECT_TRUE(tls.active());
        EXPECT_TRUE(tls.Close());
        EXPECT_FALSE(tls.active());
        EXPECT_FALSE(tls.Close()) << "nothing open any more";
        EXPECT_FALSE(tls.Init("not an address", "", false));
    }
    EXPECT_EQ(wsaStartupCount(), before);
}
