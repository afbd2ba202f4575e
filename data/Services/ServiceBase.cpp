#include "data/Services/ServiceBase.h"

#include "engine/platform/HttpRequest.h"

#include <utility>

namespace QuindleStudios::Vellum2d::Client::Services {

void ServiceBase::ExecuteGET(const std::string& address, engine::HttpResponseCallback handler)
{
    auto* request = new engine::HttpRequest();
    request->setMethod(engine::HttpMethod::Get);
    request->setUrl(address);
    request->setHeaders({"Content-Type: application/json; charset=utf-8"});
    request->setResponseCallback(
        [alive = std::weak_ptr<const bool>(_alive), handler = std::move(handler)](engine::HttpClient* client,
                                                                                 engine::HttpResponse* response) {
            // Answers arrive on the main thread, where services are destroyed too, so the
            // service cannot go away between this check and the call.
            if (alive.expired() || !handler) {
                return;
            }
            handler(client, response);
        });
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

} // namespace QuindleStudios::Vellum2d::Client::Services
