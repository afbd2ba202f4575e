#pragma once

#include "engine/scene/Sprite.h"

#include <functional>
#include <string>

namespace engine {
class HttpClient;
class HttpRequest;
class HttpResponse;
} // namespace engine

// A sprite that shows a placeholder picture, downloads its real picture over HTTP and swaps
// it in (taking its size), then tells its owner. Only http and https addresses are fetched;
// a failed download, another status than 200 or a body that is no picture leaves the
// placeholder and tells nobody. A new download abandons the one in flight, and so does the
// sprite's destruction: a late answer then reaches nothing.
class RemoteSprite : public engine::Sprite {
public:
    using DownloadedCallback = std::function<void()>;

    static RemoteSprite* createWithURL(const std::string& url, const std::string& placeholderImage,
                                       DownloadedCallback callback);
    using engine::Sprite::init;
    virtual bool init(const std::string& url, const std::string& placeholderImage, DownloadedCallback callback);

    // Starts the download again.
    void downloadImage();
    // Whether the texture cache holds a picture under the address.
    bool isDownloaded() const;
    const std::string& getUrl() const { return _url; }

    // Whether an address is one this sprite fetches (http or https).
    static bool isWebAddress(const std::string& url);

protected:
    RemoteSprite() = default;
    ~RemoteSprite() override;

    void imageReceivedCallback(engine::HttpClient* client, engine::HttpResponse* response);

private:
    void refreshAndDownloadInternal();
    void abandonRequest();

    std::string _url;
    engine::HttpRequest* _request = nullptr; // retained
    DownloadedCallback _downloadedCallback;
};
