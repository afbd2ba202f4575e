#pragma once

#include "data/Services/RequestResult.h"
#include "data/Services/ServiceBase.h"
#include "data/Services/iTunesAppInfo.h"
#include "data/Services/iTunesParser.h"

#include <functional>
#include <string>
#include <vector>

namespace QuindleStudios::Vellum2d::Client::Services {

using iTunesAppsResult = RequestResult<std::vector<iTunesAppInfo>>;
using iTunesAppsCallback = std::function<void(const iTunesAppsResult&)>;

// Asks the store's search and lookup service for apps. Each request's callback is called
// once, on the main thread, with that request's result, unless the service has been
// destroyed by then.
class iTunesQueryService : public ServiceBase {
public:
    // Throws std::invalid_argument ("url cannot be empty") for a blank address; a missing
    // final "/" is added.
    explicit iTunesQueryService(const std::string& baseAddress);

    // The apps of the company with that store id.
    void GetAppsForCompany(const std::string& companyId, iTunesAppsCallback callback);
    // The apps matching a search term.
    void GetAppsForCompanyName(const std::string& term, iTunesAppsCallback callback);
    // The store's record of one app, whose `version` is its current store version.
    void GetCurrentAppVersion(const std::string& appId, iTunesAppsCallback callback);

    // A web link to a store page made into one that opens the store app: the first "http:",
    // then the first "https:", becomes "itms-apps:".
    static std::string CreateiTunesAppLinkFromHttpLink(const std::string& link);

private:
    void OnHttpRequestCompletedGetAppsForCompany(engine::HttpClient* client, engine::HttpResponse* response,
                                                 const iTunesAppsCallback& callback);
    void OnHttpRequestCompletedGetAppsForCompanyName(engine::HttpClient* client, engine::HttpResponse* response,
                                                     const iTunesAppsCallback& callback);
    void OnHttpRequestCompletedGetCurrentAppVersion(engine::HttpClient* client, engine::HttpResponse* response,
                                                    const iTunesAppsCallback& callback);
    void CompleteAppsRequest(engine::HttpClient* client, engine::HttpResponse* response,
                             const iTunesAppsCallback& callback);

    std::string _baseAddress;
    std::string _appId;
    iTunesParser _parser;
};

} // namespace QuindleStudios::Vellum2d::Client::Services
