/*
 * Builds store query addresses, sends them and hands the parsed apps to the caller's callback. The
 * three request methods differ only in the address; their completions all meet in
 * CompleteAppsRequest, which checks the response, parses the body and reports once. Failures
 * travel in the same result as data, so a callback must look at HasError before using Data. The
 * parser is shared by all requests and keeps no state between them.
 */
#include "data/Services/iTunesQueryService.h"

#include "data/Utilities/Assert.h"
#include "data/Utilities/StringHelper.h"
#include "engine/platform/HttpUrl.h"

#include <utility>

namespace QuindleStudios::Vellum2d::Client::Services {

using engine::HttpUrl;
using Utilities::Assert;
using Utilities::StringHelper;

iTunesQueryService::iTunesQueryService(const std::string& baseAddress)
    : _baseAddress(baseAddress)
{
    // This check must come before back() below, which is undefined on an empty string.
    Assert::StringIsNotWhiteSpace(baseAddress, "url");
    // The requests append "lookup" or "search" directly, so the address has to end in a slash.
    if (_baseAddress.back() != '/') {
        _baseAddress += "/";
    }
}

// Each request carries its own callback to its own completion, so two requests of one kind
// in flight each answer their own caller.

void iTunesQueryService::GetAppsForCompany(const std::string& companyId, iTunesAppsCallback callback)
{
    // The handler can hold a bare `this` because ExecuteGET drops the answer once the service is
    // gone. The id is encoded since a raw "&" in it would end the parameter.
    ExecuteGET(_baseAddress + "lookup?id=" + HttpUrl::encodeQueryValue(companyId) + "&entity=software",
               [this, callback = std::move(callback)](engine::HttpClient* client, engine::HttpResponse* response) {
                   OnHttpRequestCompletedGetAppsForCompany(client, response, callback);
               });
}

void iTunesQueryService::GetAppsForCompanyName(const std::string& term, iTunesAppsCallback callback)
{
    ExecuteGET(_baseAddress + "search?term=" + HttpUrl::encodeQueryValue(term) + "&entity=software",
               [this, callback = std::move(callback)](engine::HttpClient* client, engine::HttpResponse* response) {
                   OnHttpRequestCompletedGetAppsForCompanyName(client, response, callback);
               });
}

void iTunesQueryService::GetCurrentAppVersion(const std::string& appId, iTunesAppsCallback callback)
{
    _appId = appId;
    // Without the entity parameter of the company lookup, since the id here names the app itself.
    ExecuteGET(_baseAddress + "lookup?id=" + HttpUrl::encodeQueryValue(appId),
               [this, callback = std::move(callback)](engine::HttpClient* client, engine::HttpResponse* response) {
                   OnHttpRequestCompletedGetCurrentAppVersion(client, response, callback);
               });
}

std::string iTunesQueryService::CreateiTunesAppLinkFromHttpLink(const std::string& link)
{
    // The two replacements do not interfere: "https:" does not contain "http:", because an "s"
    // stands before the colon. A link starting with "https:" passes the inner call unchanged and
    // is rewritten by the outer one.
    return StringHelper::Replace(StringHelper::Replace(link, "http:", "itms-apps:"), "https:", "itms-apps:");
}

void iTunesQueryService::OnHttpRequestCompletedGetAppsForCompany(engine::HttpClient* client,
                                                                 engine::HttpResponse* response,
                                                                 const iTunesAppsCallback& callback)
{
    CompleteAppsRequest(client, response, callback);
}

void iTunesQueryService::OnHttpRequestCompletedGetAppsForCompanyName(engine::HttpClient* client,
                                                                     engine::HttpResponse* response,
                                                                     const iTunesAppsCallback& callback)
{
    CompleteAppsRequest(client, response, callback);
}

void iTunesQueryService::OnHttpRequestCompletedGetCurrentAppVersion(engine::HttpClient* client,
                                                                    engine::HttpResponse* response,
                                                                    const iTunesAppsCallback& callback)
{
    CompleteAppsRequest(client, response, callback);
}

void iTunesQueryService::CompleteAppsRequest(engine::HttpClient* client, engine::HttpResponse* response,
                                             const iTunesAppsCallback& callback)
{
    iTunesAppsResult result = ProcessServiceResponse<std::vector<iTunesAppInfo>>(client, response);
    // HasError looks at the error's message and keys, not at the code. A 204 with an empty body
    // thus still reaches the parser, which fails on the empty text, and the result ends with code
    // 0 and a parsing error.
    if (!result.HasError()) {
        try {
            result.Data = _parser.FromJson(result.Body, false);
        } catch (const JsonException& exception) {
            // FromJson turns every failure inside Parse into a JsonException, so this one handler
            // covers them. Data stays empty, as the assignment never took place.
            PopulateResultWithSomeExceptionFromParsing(exception, result);
        }
    }
    // The callback may destroy this service; nothing of it is touched afterwards.
    if (callback) {
        // The result is a local passed by reference; a callback that needs it later must copy it.
        callback(result);
    }
}

} // namespace QuindleStudios::Vellum2d::Client::Services
