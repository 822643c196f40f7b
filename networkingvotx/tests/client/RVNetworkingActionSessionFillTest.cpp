/*
 * Checks that a request built while no session is open goes out, once a session exists, with the
 * text the builder would write inside that session. Request kinds are kept as factories, so a
 * round can build the same request twice: after closing the session for the action, and after
 * opening it for the expected text. The session singleton is the shared state, and the order
 * close, build, open, prepare is what the comparison rests on.
 */
#include "networkingvotx/client/RVNetworkingAction.h"
#include "networkingvotx/tests/requests/RVVOTXRequestFixture.h"

#include <functional>
#include <vector>

namespace {

using B = RVVOTXRequestBuilder;

class RVNetworkingActionSessionFillTest : public RVVOTXRequestTest
{
protected:
    // Holds a factory instead of a finished request, because what the builder writes depends on
    // the session state at the moment of the call.
    struct Request
    {
        const char *name;
        std::function<RVVOTXRequest()> build;
    };

    // Every request kind that carries the session id.
    static std::vector<Request> sessionRequests()
    {
        return {
            {"login", [] { return B::loginRequest(QStringLiteral("anna.k"), QStringLiteral("Geheim-42")); }},
            {"user", [] { return B::userRequest(); }},
            {"new password", [] { return B::sendNewPasswordRequest(QStringLiteral("anna.k")); }},
            {"user insert", [] { return B::userInsertRequest(); }},
            {"user update", [] { return B::userUpdateRequest(true); }},
            {"login update",
             [] {
                 return B::updateLoginRequest(true, true, true, QStringLiteral("neu"), QStringLiteral("pw"),
                                              QStringLiteral("neu@beispiel.test"));
             }},
            {"coupon", [] { return B::couponCheckRequest(QStringLiteral("SOMMER-10")); }},
            {"upload control", [] { return B::uploadCtrlRequest(QStringLiteral("bulk_start")); }},
            {"order finish", [] { return B::orderFinishRequest(QStringLiteral("txn=77&state=ok")); }},
            {"end of session",
             [] {
                 return B::endSessionRequest(
                     false, RVVOTXAbortReason(VOTX_ABORT_REASON_TIME, QStringLiteral("zu <teuer> & \"langsam\"")));
             }},
        };
    }
};

// Actions are made before the session exists; once it does, what goes out is what the
// builder writes within it, whatever the server's id holds: for the builder's documents as
// for the same requests as texts made elsewhere.
TEST_F(RVNetworkingActionSessionFillTest, aRequestBuiltBeforeTheSessionGoesOutAsIfBuiltWithinIt)
{
    // Besides a plain id, these bring in markup characters with both quotes, a carriage return and
    // a control character. The last literal is split because a hex escape takes in every hex digit
    // that follows it.
    const QString ids[] = {
        QStringLiteral("0123456789abcdefghijKLMN"),
        QStringLiteral("<id>&\"'0123456789abcdef"),
        QStringLiteral("0123456789\r0123456789"),
        QStringLiteral("0123456789\x01") + QStringLiteral("0123456789"),
    };
    for (const QString &id : ids) {
        for (const Request &request : sessionRequests()) {
            // With 4 ids, 10 requests and 2 forms this makes 80 rounds.
            for (const bool asText : {false, true}) {
                SCOPED_TRACE(request.name);
                SCOPED_TRACE(id.toStdString());
                SCOPED_TRACE(asText ? "as text" : "as document");
                // The round before left the session open; without closing it the request would be
                // built with an id already in it.
                RVVOTXSession::instance()->setSessionClosed();
                const RVVOTXRequest built = asText ? RVVOTXRequest(request.build().text()) : request.build();
                RVNetworkingAction action(built, true, QString(), RVNetworkingAction::ourActionTimeoutSeconds);
                ASSERT_TRUE(action.payLoadContainsEmtySessionId());
                RVVOTXSession::instance()->setSessionOpen(id);
                const QString expected = request.build().text();
                ASSERT_TRUE(action.preparePayload());
                EXPECT_EQ(action.payload().toStdString(), expected.toStdString());
                EXPECT_EQ(parsed(action.payload()).documentElement().firstChildElement(QStringLiteral("ocsid")).text(),
                          parsed(expected).documentElement().firstChildElement(QStringLiteral("ocsid")).text());
                // Filling must happen in the action's own payload, so the request it was made from
                // still has no id.
                EXPECT_TRUE(built.lacksSessionId()) << "the action filled a copy of its own";
            }
        }
    }
}

} // namespace
