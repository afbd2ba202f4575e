/*
 * Ties the request's retain and release to the response's lifetime; a null request skips both.
 */
#include "engine/platform/HttpResponse.h"

#include "engine/platform/HttpRequest.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request)
    : _request(request)
{
    if (_request) {
        _request->retain();
    }
}

HttpResponse::~HttpResponse()
{
    if (_request) {
        _request->release();
    }
}

} // namespace engine
