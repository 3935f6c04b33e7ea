// The LANG_ and SUBLANG_ values of the common languages, from the public
// documentation of Windows' language identifiers.
#include "rc_languages.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <utility>

#include <ampliform/classlib/resource_script.h>

namespace ampliform::vcl {

namespace {

constexpr std::pair<std::string_view, std::uint32_t> kLanguageNames[] = {
    {"LANG_NEUTRAL", 0x00},
    {"LANG_INVARIANT", 0x7F},
    {"LANG_ARABIC", 0x01},
    {"LANG_BULGARIAN", 0x02},
    {"LANG_CATALAN", 0x03},
    {"LANG_CHINESE", 0x04},
    {"LANG_CZECH", 0x05},
    {"LANG_DANISH", 0x06},
    {"LANG_GERMAN", 0x07},
    {"LANG_GREEK", 0x08},
    {"LANG_ENGLISH", 0x09},
    {"LANG_SPANISH", 0x0A},
    {"LANG_FINNISH", 0x0B},
    {"LANG_FRENCH", 0x0C},
    {"LANG_HEBREW", 0x0D},
    {"LANG_HUNGARIAN", 0x0E},
    {"LANG_ICELANDIC", 0x0F},
    {"LANG_ITALIAN", 0x10},
    {"LANG_JAPANESE", 0x11},
    {"LANG_KOREAN", 0x12},
    {"LANG_DUTCH", 0x13},
    {"LANG_NORWEGIAN", 0x14},
    {"LANG_POLISH", 0x15},
    {"LANG_PORTUGUESE", 0x16},
    {"LANG_ROMANIAN", 0x18},
    {"LANG_RUSSIAN", 0x19},
    {"LANG_CROATIAN", 0x1A},
    {"LANG_SLOVAK", 0x1B},
    {"LANG_SWEDISH", 0x1D},
    {"LANG_THAI", 0x1E},
    {"LANG_TURKISH", 0x1F},
    {"LANG_UKRAINIAN", 0x22},
    {"LANG_SLOVENIAN", 0x24},
    {"LANG_ESTONIAN", 0x25},
    {"LANG_LATVIAN", 0x26},
    {"LANG_LITHUANIAN", 0x27},
    {"LANG_VIETNAMESE", 0x2A},
    {"SUBLANG_NEUTRAL", 0x00},
    {"SUBLANG_DEFAULT", 0x01},
    {"SUBLANG_SYS_DEFAULT", 0x02},
    {"SUBLANG_CHINESE_TRADITIONAL", 0x01},
    {"SUBLANG_CHINESE_SIMPLIFIED", 0x02},
    {"SUBLANG_GERMAN", 0x01},
    {"SUBLANG_GERMAN_SWISS", 0x02},
    {"SUBLANG_GERMAN_AUSTRIAN", 0x03},
    {"SUBLANG_ENGLISH_US", 0x01},
    {"SUBLANG_ENGLISH_UK", 0x02},
    {"SUBLANG_ENGLISH_AUS", 0x03},
    {"SUBLANG_ENGLISH_CAN", 0x04},
    {"SUBLANG_SPANISH", 0x01},
    {"SUBLANG_SPANISH_MEXICAN", 0x02},
    {"SUBLANG_SPANISH_MODERN", 0x03},
    {"SUBLANG_FRENCH", 0x01},
    {"SUBLANG_FRENCH_BELGIAN", 0x02},
    {"SUBLANG_FRENCH_CANADIAN", 0x03},
    {"SUBLANG_FRENCH_SWISS", 0x04},
    {"SUBLANG_ITALIAN", 0x01},
    {"SUBLANG_ITALIAN_SWISS", 0x02},
    {"SUBLANG_JAPANESE_JAPAN", 0x01},
    {"SUBLANG_KOREAN", 0x01},
    {"SUBLANG_DUTCH", 0x01},
    {"SUBLANG_DUTCH_BELGIAN", 0x02},
    {"SUBLANG_NORWEGIAN_BOKMAL", 0x01},
    {"SUBLANG_NORWEGIAN_NYNORSK", 0x02},
    {"SUBLANG_POLISH_POLAND", 0x01},
    {"SUBLANG_PORTUGUESE", 0x02},
    {"SUBLANG_PORTUGUESE_BRAZILIAN", 0x01},
    {"SUBLANG_RUSSIAN_RUSSIA", 0x01},
    {"SUBLANG_SWEDISH", 0x01},
    {"SUBLANG_SWEDISH_FINLAND", 0x02},
};

// A locale as GetLocaleInfo abbreviates its language, as a locale name
// writes it, and its language identifier.
struct LocaleLanguage {
  std::string_view abbreviation;
  std::string_view tag;
  WORD language;
};

constexpr LocaleLanguage kLocales[] = {
    {"ENU", "en-US", 0x0409}, {"ENG", "en-GB", 0x0809}, {"ENA", "en-AU", 0x0C09},
    {"ENC", "en-CA", 0x1009}, {"DEU", "de-DE", 0x0407}, {"DES", "de-CH", 0x0807},
    {"DEA", "de-AT", 0x0C07}, {"FRA", "fr-FR", 0x040C}, {"FRB", "fr-BE", 0x080C},
    {"FRC", "fr-CA", 0x0C0C}, {"FRS", "fr-CH", 0x100C}, {"ITA", "it-IT", 0x0410},
    {"ITS", "it-CH", 0x0810}, {"ESN", "es-ES", 0x0C0A}, {"ESP", "", 0x040A},
    {"ESM", "es-MX", 0x080A}, {"JPN", "ja-JP", 0x0411}, {"KOR", "ko-KR", 0x0412},
    {"CHT", "zh-TW", 0x0404}, {"CHS", "zh-CN", 0x0804}, {"NLD", "nl-NL", 0x0413},
    {"NLB", "nl-BE", 0x0813}, {"NOR", "nb-NO", 0x0414}, {"NON", "nn-NO", 0x0814},
    {"PLK", "pl-PL", 0x0415}, {"PTB", "pt-BR", 0x0416}, {"PTG", "pt-PT", 0x0816},
    {"RUS", "ru-RU", 0x0419}, {"SVE", "sv-SE", 0x041D}, {"FIN", "fi-FI", 0x040B},
    {"DAN", "da-DK", 0x0406}, {"CSY", "cs-CZ", 0x0405}, {"HUN", "hu-HU", 0x040E},
    {"TRK", "tr-TR", 0x041F}, {"ELL", "el-GR", 0x0408}, {"HEB", "he-IL", 0x040D},
    {"ARA", "ar-SA", 0x0401}, {"UKR", "uk-UA", 0x0422}, {"THA", "th-TH", 0x041E},
    {"SKY", "sk-SK", 0x041B}, {"BGR", "bg-BG", 0x0402}, {"CAT", "ca-ES", 0x0403},
};

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// A number in decimal or 0x hex, up to 0xFFFF.
std::optional<std::uint32_t> SmallNumber(std::string_view text) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  std::uint32_t v = 0;
  for (const char c : text) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) return std::nullopt;
    v = v * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(d);
    if (v > 0xFFFF) return std::nullopt;
  }
  return v;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// One part of a language: a name of the table or a number.
std::optional<std::uint32_t> LanguagePart(std::string_view text) {
  text = Trimmed(text);
  if (const auto number = SmallNumber(text)) return number;
  return LanguageNameValue(text);
}

// The language a locale stands for, or nullopt.
std::optional<WORD> LanguageOfLocale(std::string_view locale) {
  for (const LocaleLanguage& l : kLocales) {
    if (SameLetters(l.abbreviation, locale) || (!l.tag.empty() && SameLetters(l.tag, locale))) {
      return l.language;
    }
  }
  // A language alone ("de"): its primary language, any sublanguage.
  if (locale.size() == 2) {
    for (const LocaleLanguage& l : kLocales) {
      if (!l.tag.empty() && SameLetters(l.tag.substr(0, 2), locale)) {
        return static_cast<WORD>(l.language & 0x3FF);
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<WORD> ParseLanguage(std::string_view text) {
  if (const auto locale = LanguageOfLocale(text)) return locale;
  const std::size_t comma = text.find(',');
  const std::optional<std::uint32_t> primary = LanguagePart(text.substr(0, comma));
  if (!primary) return std::nullopt;
  if (comma == std::string_view::npos) return static_cast<WORD>(*primary);
  const std::optional<std::uint32_t> sub = LanguagePart(text.substr(comma + 1));
  if (!sub || *primary > 0x3FF || *sub > 0x3F) return std::nullopt;
  return static_cast<WORD>(*sub << 10 | *primary);
}

std::optional<std::uint32_t> LanguageNameValue(std::string_view name) {
  const auto* found = std::find_if(
      std::begin(kLanguageNames), std::end(kLanguageNames),
      [&](const std::pair<std::string_view, std::uint32_t>& n) { return n.first == name; });
  if (found == std::end(kLanguageNames)) return std::nullopt;
  return found->second;
}

}  // namespace ampliform::vcl
