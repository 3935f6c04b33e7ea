// The languages of resources: the LANG_ and SUBLANG_ names (of the SDK's
// names), and the languages of the common locales, from the public
// documentation of Windows' language identifiers.
#include "rc_languages.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <utility>

#include <ampliform/classlib/resource_script.h>
#include "rc_sdk_names.h"

namespace ampliform::vcl {

namespace {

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
  if (name.substr(0, 5) != "LANG_" && name.substr(0, 8) != "SUBLANG_") return std::nullopt;
  const std::optional<SdkName> found = FindSdkName(name);
  if (!found || !found->text.empty()) return std::nullopt;
  return found->number;
}

}  // namespace ampliform::vcl
