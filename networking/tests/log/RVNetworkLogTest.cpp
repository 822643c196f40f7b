#include "networking/log/RVNetworkLog.h"

#include <gtest/gtest.h>

TEST(RVNetworkLogTest, confidentialValuesAreMaskedInAnyCase)
{
    const struct
    {
        const char *text;
        const char *masked;
    } cases[] = {
        {"<login><PWD>geheim</PWD></login>", "<login>XXX</login>"},
        {"<auftrag><password>geheim</password><menge>2</menge></auftrag>",
         "<auftrag><password>XXX</password><menge>2</menge></auftrag>"},
        {"<pwd a=\"1\">x<b>y</b></pwd>", "<pwd a=\"1\">XXX</pwd>"},
        {"<user Password=\"geheim\" name=\"anna\"/>", "<user Password=\"XXX\" name=\"anna\"/>"},
        {"<user password='' id='7'/>", "<user password='XXX' id='7'/>"},
        {"https://x.test/a?access_token=abc123&album=7", "https://x.test/a?access_token=XXX&album=7"},
        {"grant_type=code&client_secret=s3cr3t&code_verifier=v", "grant_type=code&client_secret=XXX&code_verifier=v"},
        {"?Session%49d=123", "?Session%49d=XXX"},
        {"<menge>2</menge><leer/>", "<menge>2</menge><leer/>"},
        {"<pwd>ohne Ende", "<pwd>ohne Ende"},
        {"<sessionid/>", "<sessionid/>"},
        {"?pw=a&apikey=b&API_KEY=c&pwidth=4&apikeys=5", "?pw=XXX&apikey=XXX&API_KEY=XXX&pwidth=4&apikeys=5"},
        {"<loyalty_partner_data type=\"ferro\" PIN=\"1234\"/><ticket_id>t-9</ticket_id>",
         "<loyalty_partner_data type=\"ferro\" PIN=\"XXX\"/><ticket_id>XXX</ticket_id>"},
        {"https://127.0.0.1:8080/?code=ABC&errorcode=7&client_id=1#_=_",
         "https://127.0.0.1:8080/?code=XXX&errorcode=7&client_id=XXX#_=_"},
        {"<shipping pinned=\"1\" ticket=\"7\"/><opinion>gut</opinion>",
         "<shipping pinned=\"1\" ticket=\"7\"/><opinion>gut</opinion>"},
        // The keys of the photo sources' logins: a frob and a signature stand for the login too.
        {"/rest/?method=flickr.auth.getToken&api_key=k1&frob=72157-f&api_sig=9a0b&perms=read",
         "/rest/?method=flickr.auth.getToken&api_key=XXX&frob=XXX&api_sig=XXX&perms=read"},
        {"<rsp stat=\"ok\"><frob>72157-f</frob></rsp>", "<rsp stat=\"ok\"><frob>XXX</frob></rsp>"},
        {"?refresh_token=r&id_token=i&client_secret=s&access_token=a&auth_token=t",
         "?refresh_token=XXX&id_token=XXX&client_secret=XXX&access_token=XXX&auth_token=XXX"},
        // The order road's session, its partner's session and the upload ticket of a file.
        {"<uploadctrl_request><ocsid>0123456789abcdefghijKLMN</ocsid><action>bulk_stop</action></uploadctrl_request>",
         "<uploadctrl_request><ocsid>XXX</ocsid><action>bulk_stop</action></uploadctrl_request>"},
        {"<content><OCSID>s-1</OCSID><remote_session_id>r-2</remote_session_id></content>",
         "<content><OCSID>XXX</OCSID><remote_session_id>XXX</remote_session_id></content>"},
        {"<upload><uplurl>https://x.test/up</uplurl><uplid>u-7</uplid></upload>",
         "<upload><uplurl>https://x.test/up</uplurl><uplid>XXX</uplid></upload>"},
        {"--b\r\nContent-Disposition: form-data; name=\"uplid\"\r\n\r\nu-7\r\n--b\r\n"
         "Content-Disposition: form-data; name=\"album\"\r\n\r\nStrand\r\n",
         "--b\r\nContent-Disposition: form-data; name=\"uplid\"\r\n\r\nXXX\r\n--b\r\n"
         "Content-Disposition: form-data; name=\"album\"\r\n\r\nStrand\r\n"},
        {"<ocsidx>1</ocsidx><order_id>99</order_id>", "<ocsidx>1</ocsidx><order_id>99</order_id>"},
    };
    for (const auto &row : cases)
        EXPECT_EQ(RVNetworkLog::mask(QString::fromUtf8(row.text)).toStdString(), row.masked) << row.text;
}

TEST(RVNetworkLogTest, addressesLoseTheirPasswordAndConfidentialQueryItems)
{
    EXPECT_EQ(RVNetworkLog::url(QUrl("https://anna:geheim@x.test/p?token=1&seite=2")),
              QStringLiteral("https://anna@x.test/p?token=XXX&seite=2"));
    // An implicit grant brings the token in the fragment.
    EXPECT_EQ(RVNetworkLog::url(QUrl("https://127.0.0.1:8080/#access_token=abc&state=1")),
              QStringLiteral("https://127.0.0.1:8080/#access_token=XXX&state=1"));
}
