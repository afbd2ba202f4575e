#pragma once

#include <string>

// The texts the game builds from numbers, and the slang captions. Static operations only;
// each returns a new text.
class LanguageManager {
public:
    LanguageManager() = delete;

    static std::string CheckPointText();                    // "Check Point"
    static std::string LapOneOf(int lap, int laps);         // "Lap: 1 of 3"
    static std::string PageFormat(int page, int pages);     // "Page 1 of 4"
    static std::string GrubbleFactor(int a, int b);         // "Grubble Factor: 3/5"
    // Both amounts with thousands separators (1,500 and 65,000).
    static std::string ContinueWithPurchaseUsingAvailableCoinsText(int coins, int price);
    // The caption of slang line `index` (0 to 19, paired with SoundManager::PlaySlangQuote);
    // "Yeah!" for any other index.
    static std::string GetRandomSlangQuote(int index);
};
