/*
 * Fetches a picture over HTTP for a sprite that is already on screen and swaps it in through the
 * texture cache, keyed by the address. Creation and downloadImage both end in
 * refreshAndDownloadInternal, which drops the running request before it sends the next. The answer
 * comes back in imageReceivedCallback, and the owner's callback runs only when a texture has been
 * set. The request's callback holds a bare pointer to the sprite, so it must be cleared before the
 * sprite goes.
 */
#include "frontend/social/RemoteSprite.h"

#include "engine/base/RefPtr.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "engine/scene/Image.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <cctype>
#include <exception>

using namespace engine;

RemoteSprite* RemoteSprite::createWithURL(const std::string& url, const std::string& placeholderImage,
                                          DownloadedCallback callback)
{
    return createProtected<RemoteSprite>(
        [&](RemoteSprite& sprite) { return sprite.init(url, placeholderImage, std::move(callback)); });
}

bool RemoteSprite::init(const std::string& url, const std::string& placeholderImage, DownloadedCallback callback)
{
    // Callback and address are stored before the download starts, because the request and its
    // answer read both members.
    _downloadedCallback = std::move(callback);
    _url = url;
    const bool placed = initWithFile(placeholderImage);
    refreshAndDownloadInternal();
    // The result speaks only for the placeholder; the download reports through the callback alone.
    return placed;
}

RemoteSprite::~RemoteSprite() { abandonRequest(); }

bool RemoteSprite::isWebAddress(const std::string& url)
{
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

void RemoteSprite::downloadImage() { refreshAndDownloadInternal(); }

// The answer depends on the cache, not on this sprite: another sprite's download of the same
// address counts too.
bool RemoteSprite::isDownloaded() const { return TextureCache::getInstance()->getTextureForKey(_url) != nullptr; }

void RemoteSprite::abandonRequest()
{
    if (_request == nullptr)
        return;
    // Clearing the callback comes before the release, since the request may outlive this sprite's
    // reference.
    _request->setResponseCallback(HttpResponseCallback());
    _request->release();
    _request = nullptr;
}

void RemoteSprite::refreshAndDownloadInternal()
{
    // Runs before the address check, so a refused address also ends the earlier request.
    abandonRequest();
    // The address comes from a remote answer: anything but the web (local files, other
    // schemes the client could follow) keeps the placeholder.
    if (!isWebAddress(_url))
        return;
    _request = new HttpRequest();
    _request->setMethod(HttpMethod::Get);
    _request->setUrl(_url);
    _request->setTag(_url);
    _request->setResponseCallback(
        [this](HttpClient* client, HttpResponse* response) { imageReceivedCallback(client, response); });
    HttpClient::getInstance()->send(_request);
}

void RemoteSprite::imageReceivedCallback(HttpClient*, HttpResponse* response)
{
    if (response == nullptr || !response->isSuccess() || response->getStatusCode() != 200)
        return;
    try {
        const std::vector<char>& body = response->getBody();
        RefPtr<Image> image(new Image());
        image->release(); // the RefPtr holds the only reference
        if (!image->initWithImageData(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()))
            return;
        TextureCache* cache = TextureCache::getInstance();
        if (cache->getTextureForKey(_url) != nullptr)
            cache->removeTextureForKey(_url);
        Texture* texture = cache->addImage(image.get(), _url);
        if (texture == nullptr)
            return;
        setTexture(texture);
    } catch (const std::exception&) {
        return;
    }
    if (_downloadedCallback) {
        // The owner may destroy this sprite inside the call, and the member with it; the local
        // copy keeps the running function alive.
        const DownloadedCallback callback = _downloadedCallback;
        callback();
    }
}
