/*
 * Builds the game's English texts by putting numbers into fixed patterns, and looks up slang
 * captions in a fixed table. Nothing is stored between calls apart from that constant table.
 */
#include "game/look/LanguageManager.h"

#include "data/Utilities/FormatNumberWithThousandsSeparators.h"
#include "data/Utilities/StringHelper.h"

#include <array>

using QuindleStudios::Vellum2d::Client::Utilities::FormatNumberWithThousandsSeparators;
using QuindleStudios::Vellum2d::Client::Utilities::StringHelper;

std::string LanguageManager::CheckPointText() { return "Check Point"; }

std::string LanguageManager::LapOneOf(int lap, int laps) { return StringHelper::FormatWith("Lap: %d of %d", lap, laps); }

std::string LanguageManager::PageFormat(int page, int pages)
{
    return StringHelper::FormatWith("Page %d of %d", page, pages);
}

std::string LanguageManager::GrubbleFactor(int a, int b) { return StringHelper::FormatWith("Grubble Factor: %d/%d", a, b); }

std::string LanguageManager::ContinueWithPurchaseUsingAvailableCoinsText(int coins, int price)
{
    return StringHelper::FormatWith("You have %s coins available. This item costs %s coins. Continue to buy this?",
                                    FormatNumberWithThousandsSeparators(coins),
                                    FormatNumberWithThousandsSeparators(price));
}

std::string LanguageManager::GetRandomSlangQuote(int index)
{
    // The order must match SoundManager::SlangSayings, since one index picks both caption and
    // sound: index 10 gives "Hooly dooley!" here and "holy_dooley.mp3" there.
    static const std::array<const char*, 20> captions{
        "Yeah!",       "Mate!",       "Fang it!", "Awwww yeah!", "Nuts!",   "Bonzer!",  "Going off!",
        "Good on ya!", "Grouse!",     "Ripper!",  "Hooly dooley!", "You beauty!", "Crikey", "Fair dinkum",
        "Rip snorter", "Sick as",     "Struth",   "You Little Ripper!", "Far out", "Howzat",
    };
    // Tested while still signed, as -1 cast to size_t would become a huge index. Both -1 and 20
    // give "Yeah!", whereas PlaySlangQuote stays silent for them.
    if (index < 0 || index >= static_cast<int>(captions.size()))
        return captions[0];
    return captions[static_cast<std::size_t>(index)];
}
