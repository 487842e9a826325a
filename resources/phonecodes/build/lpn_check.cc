// Checks dialling codes against Debian's libphonenumber (package libphonenumber-dev).
// Reads "CC<TAB>CODE" lines; for each, completes CODE to numbers of the country's lengths with
// a few filler patterns (and, when none is valid, after every 3-digit continuation) and prints
//   CC CODE VALID TOTAL REGIONS TEXTS_UK | TEXTS_RU | TEXTS_EN
// VALID: completions that are valid fixed-line (or fixed-line-or-mobile) numbers; TOTAL: those
// tried; REGIONS: their region codes; TEXTS_*: the offline geocoder's distinct descriptions.
// Build: g++ -O2 -o lpn_check lpn_check.cc -lphonenumber -lgeocoding -licuuc
#include <phonenumbers/geocoding/phonenumber_offline_geocoder.h>
#include <phonenumbers/phonenumberutil.h>
#include <unicode/locid.h>

#include <iostream>
#include <set>
#include <sstream>
#include <string>

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberOfflineGeocoder;
using i18n::phonenumbers::PhoneNumberUtil;

namespace {

std::string Join(const std::set<std::string>& items) {
    std::string out;
    for (const auto& s : items)
        out += (out.empty() ? "" : "; ") + s;
    return out;
}

} // namespace

int main() {
    PhoneNumberUtil* util = PhoneNumberUtil::GetInstance();
    PhoneNumberOfflineGeocoder geocoder;
    const icu::Locale uk("uk"), ru("ru"), en("en");
    const char* fills[] = {"2345678901234", "7123456789012", "5555555555555", "3000000000000",
                           "9876543210987", "6200000000000", "4444444444444", "8765432101234"};
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string cc, code;
        std::getline(in, cc, '\t');
        std::getline(in, code, '\t');
        if (cc.empty() || code.empty())
            continue;
        int valid = 0, total = 0;
        std::set<std::string> regions, textsUk, textsRu, textsEn;
        // Narrow ranges are missed by the fillers: then every 3-digit continuation is tried.
        for (int ext = -1; ext < 1000 && (ext < 0 || valid == 0); ++ext) {
            const std::string head =
                ext < 0 ? code : code + std::to_string(1000 + ext).substr(1);
            for (int length = 6; length <= 12; ++length) {
                for (const char* fill : fills) {
                    const int extra = length - int(head.size());
                    if (extra < 1)
                        break;
                    PhoneNumber n;
                    if (util->Parse("+" + cc + head + std::string(fill).substr(0, size_t(extra)),
                                    "ZZ", &n) != PhoneNumberUtil::NO_PARSING_ERROR ||
                        !util->IsPossibleNumber(n))
                        continue;
                    ++total;
                    const auto type = util->GetNumberType(n);
                    if (!util->IsValidNumber(n) ||
                        (type != PhoneNumberUtil::FIXED_LINE &&
                         type != PhoneNumberUtil::FIXED_LINE_OR_MOBILE))
                        continue;
                    ++valid;
                    std::string region;
                    util->GetRegionCodeForNumber(n, &region);
                    regions.insert(region);
                    textsUk.insert(geocoder.GetDescriptionForNumber(n, uk));
                    textsRu.insert(geocoder.GetDescriptionForNumber(n, ru));
                    textsEn.insert(geocoder.GetDescriptionForNumber(n, en));
                }
            }
        }
        std::cout << cc << '\t' << code << '\t' << valid << '\t' << total << '\t' << Join(regions)
                  << '\t' << Join(textsUk) << " | " << Join(textsRu) << " | " << Join(textsEn)
                  << '\n';
    }
    return 0;
}
