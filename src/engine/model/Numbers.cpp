/*
 * Reads the number list of a part into floats once, and checks its length when a caller asks for
 * an entry, points or a count, so that the error points at the data.
 */
#include "engine/model/Numbers.h"

#include <cmath>
#include <string>

namespace velliora {

Numbers::Numbers(const Data& data) : data(data) {
    if (!data.IsList()) {
        values.push_back(data.AsFloat());
        return;
    }
    for (const Data& item : data.Items()) values.push_back(item.AsFloat());
}

float Numbers::operator[](std::size_t index) const {
    if (index >= values.size()) data.Fail("needs at least " + std::to_string(index + 1) + " numbers");
    return values[index];
}

int Numbers::Count(std::size_t index) const {
    // Rounds to the nearest whole number first: 2.6 counts as 3, while 0.4 becomes 0 and fails.
    const auto count = static_cast<int>(std::lround((*this)[index]));
    if (count < 1) data.Fail("needs a count of 1 or more");
    return count;
}

std::vector<Vec2> Numbers::Pairs() const {
    if (values.size() < 4 || values.size() % 2 != 0) data.Fail("needs two or more points of 2 numbers each");
    std::vector<Vec2> pairs;
    for (std::size_t i = 0; i < values.size(); i += 2) pairs.emplace_back(values[i], values[i + 1]);
    return pairs;
}

std::vector<Vec3> Numbers::Triples(std::size_t first) const {
    // With `first` at 1, the least that passes is 7 numbers: one ahead of the points, then two
    // points. Testing the size first keeps the unsigned subtraction from wrapping.
    if (values.size() < first + 6 || (values.size() - first) % 3 != 0) {
        data.Fail("needs two or more points of 3 numbers each");
    }
    std::vector<Vec3> triples;
    for (std::size_t i = first; i < values.size(); i += 3)
        triples.emplace_back(values[i], values[i + 1], values[i + 2]);
    return triples;
}

}  // namespace velliora
