/*
 * Finds, shows and stores the player's profile picture. loadCurrentProfile uses the saved file if
 * there is one; otherwise it sends a graph request whose answer reaches answeredGraph, which
 * extracts the address and starts a download. When the download reports back,
 * saveCurrentProfileToDisk draws the sprite into a texture and writes it out for the next opening.
 * Standard exceptions raised in these steps are swallowed, since the popup can be used without a
 * picture.
 */
#include "frontend/social/FacebookPopupLayer.h"

#include "data/JsonException.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/plugin/SocialPlugin.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "frontend/social/RemoteSprite.h"
#include "game/look/VisualizationManager.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <exception>
#include <memory>

// The social popup's profile picture: from its file, else asked of the network, downloaded
// and saved as that file.

using namespace engine;
using QuindleStudios::Vellum2d::Client::JsonException;

// Joined without a separator, so the writable folder's path has to end with one.
std::string FacebookPopupLayer::getPathToProfileImageOnDisk()
{
    return FileUtils::getInstance()->writableFolder() + ProfileImageName;
}

// A missing file is no error, and a failed removal is ignored, so callers can go on in either
// case.
void FacebookPopupLayer::deleteProfileImage()
{
    try {
        const std::string path = getPathToProfileImageOnDisk();
        if (FileUtils::getInstance()->fileExists(path))
            FileUtils::getInstance()->removeFile(path);
    } catch (const std::exception&) {
    }
}

// Shows the picture at once when it is on disk; otherwise it only sends the request and returns,
// and the picture appears when the answer is handled.
void FacebookPopupLayer::loadCurrentProfile()
{
    try {
        if (!social()->isLoggedIn()) {
            _profileFrame->setVisible(false);
            return;
        }
        const std::string path = getPathToProfileImageOnDisk();
        if (FileUtils::getInstance()->fileExists(path)) {
            _filePicture = Sprite::create(path);
            if (_filePicture != nullptr) {
                _filePicture->setPosition(_profileFrame->getPosition());
                // logout finds this sprite by its tag; the downloaded picture carries no tag and
                // is tracked by pointer.
                _filePicture->setTag(ProfilePictureTag);
                addChild(_filePicture, 11);
                VisualizationManager::RunButtonPulseAnimation(_filePicture);
            }
            _profileFrame->setVisible(true);
            return;
        }
        // The last argument is the tag that comes back through onAPI; it must match the one
        // answeredGraph tests for.
        social()->api("/me", "GET", {{"fields", "picture"}}, "/me");
    } catch (const std::exception&) {
    }
}

// For example {"picture":{"data":{"url":"X"}}} gives X, while {"picture":{}} gives an empty
// string.
std::string FacebookPopupLayer::getImageUrlFromFacebookJsonString(const std::string& json)
{
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError())
        throw JsonException("facebook", "test", json);
    // Every level of the answer is checked before it is read: a network answer may hold
    // anything.
    if (!document.IsObject() || !document.HasMember("picture"))
        return std::string();
    // operator[] may only be used for a member that exists, so each HasMember test has to come
    // before the matching read.
    const rapidjson::Value& picture = document["picture"];
    if (!picture.IsObject() || !picture.HasMember("data"))
        return std::string();
    const rapidjson::Value& data = picture["data"];
    if (!data.IsObject() || !data.HasMember("url") || !data["url"].IsString())
        return std::string();
    // Built with the explicit length, so the text is taken whole even if it contains a null
    // character.
    return std::string(data["url"].GetString(), data["url"].GetStringLength());
}

void FacebookPopupLayer::answeredGraph(const std::string& tag, const std::string& json)
{
    // Answers to other graph requests are not about the picture.
    if (tag != "/me")
        return;
    try {
        const std::string url = getImageUrlFromFacebookJsonString(json);
        if (url.empty())
            return;
        // The download's callback needs the sprite it belongs to, which exists only once
        // created; the answer comes in a later frame.
        auto self = std::make_shared<RemoteSprite*>(nullptr);
        RemoteSprite* sprite = RemoteSprite::createWithURL(url, "facebook.png", [this, self] {
            if (*self != nullptr)
                saveCurrentProfileToDisk(*self);
        });
        *self = sprite;
        if (sprite == nullptr)
            return;
        // A repeated answer replaces the earlier picture instead of stacking a second one over it.
        if (_downloadedPicture != nullptr)
            _downloadedPicture->removeFromParent();
        _downloadedPicture = sprite;
        sprite->setPosition(_profileFrame->getPosition());
        addChild(sprite, 11);
        const Size size = sprite->getContentSize();
        // Fits the picture into the 80 by 80 area without distorting it: 200 by 100 gives min(0.4,
        // 0.8) = 0.4, so 80 by 40 on screen, and a 40 by 40 picture is doubled. A zero size would
        // divide by zero and is left unscaled.
        if (size.width > 0 && size.height > 0)
            sprite->setScale(std::min(_profileFrameSize.width / size.width, _profileFrameSize.height / size.height));
        _profileFrame->setVisible(true);
        VisualizationManager::RunButtonPulseAnimation(sprite);
    } catch (const std::exception&) {
    }
}

void FacebookPopupLayer::saveCurrentProfileToDisk(RemoteSprite* sprite)
{
    try {
        // The old file goes first, so if the new one cannot be written the next load asks the
        // network again and does not show an outdated picture.
        deleteProfileImage();
        const Size size = sprite->getContentSize();
        // The sprite is moved to the middle of the texture's area for drawing; its place in the
        // popup is restored by the completion below.
        sprite->setPosition(size.width / 2, size.height / 2);
        // The casts drop fractions, so the texture has whole dimensions: 99.6 becomes 99.
        RenderTexture* texture = RenderTexture::create(static_cast<float>(static_cast<int>(size.width)),
                                                       static_cast<float>(static_cast<int>(size.height)));
        if (texture == nullptr)
            return;
        texture->begin();
        sprite->visit();
        texture->end();
        // Hidden only after it has been drawn, because it now stands away from its frame until the
        // save completes.
        if (_downloadedPicture != nullptr)
            _downloadedPicture->setVisible(false);
        // The file is written in a later frame, when this popup may be gone: the completion
        // keeps the picture alive and touches nothing else.
        RefPtr<RemoteSprite> picture(sprite);
        const Vec2 home = _profileFrame->getPosition();
        texture->saveToFile(ProfileImageName, true, [picture, home](RenderTexture*, const std::string&) {
            picture->setPosition(home);
            picture->setVisible(true);
        });
    } catch (const std::exception&) {
    }
}
