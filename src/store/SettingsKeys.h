#pragma once
#include <QString>

#include <array>

namespace quillora {

// Every name under which the program keeps a setting, spelt once: the settings backend's application
// (the file ~/.config/qlora/qlora.ini), its sections and their keys. The windows and the settings store
// (app/SettingsStore) read and write through these.
namespace settings {

inline const QString Application = QStringLiteral("qlora");
// The values the program writes.
inline const QString Section = QStringLiteral("sjsj");
// Values nothing writes: each reads as its built-in value (app/SettingsStore) unless someone sets it.
inline const QString DefaultsSection = QStringLiteral("defaults");

// In Section.
inline const QString FirstRun = QStringLiteral("xxx");          // "1" once the program has run for this user
inline const QString UserName = QStringLiteral("yshumy");       // the user's sign-in name
inline const QString PasswordHash = QStringLiteral("yshumima"); // an Argon2id hash string, never the password
inline const QString ScrambleKey = QStringLiteral("jmkey");     // the key of store/TextScramble

// In DefaultsSection.
inline const QString InitialName = QStringLiteral("initialName");
inline const QString InitialPassword = QStringLiteral("initialPassword");
inline const QString AnonymousName = QStringLiteral("anonymousName");
inline const QString AnonymousPassword = QStringLiteral("anonymousPassword");
inline const QString MakerSite = QStringLiteral("makerSite");
inline const QString ProductPage = QStringLiteral("productPage");
inline const QString DownloadPage = QStringLiteral("downloadPage");
inline const QString MakerSearchPage = QStringLiteral("makerSearchPage");
// The web search panel's eight engines, in the order of its buttons.
inline constexpr std::array<const char*, 8> SearchEngines = {
    "searchGoogle",  "searchBaidu", "searchNetEase", "searchSina",
    "searchTencent", "searchYahoo", "searchSogou",   "search3721",
};

} // namespace settings
} // namespace quillora
