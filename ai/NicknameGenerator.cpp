/*
 * Joins two random words and a number into one nickname, moving the shared random generator on
 * with each call.
 */
#include "ai/NicknameGenerator.h"

#include "engine/math/Random.h"
#include "foundation/Utils.h"

namespace Corvane {

std::string NicknameGenerator::Generate() {
    const std::string_view adjective = Utils::GetRandomElement(ADJECTIVES);
    const std::string_view noun = Utils::GetRandomElement(NOUNS);
    const int number = Engine::Random::Range(0, 100);
    std::string name;
    name.reserve(adjective.size() + noun.size() + 2);
    name.append(adjective).append(noun);
    // Tens first, so 7 is written as 07 and 42 as 42.
    name.push_back(static_cast<char>('0' + number / 10));
    name.push_back(static_cast<char>('0' + number % 10));
    return name;
}

}  // namespace Corvane
