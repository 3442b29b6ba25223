/*
 * Works out the matrices of the copies that one part asks for. It starts from a single placed
 * original, and each pattern present replaces the list with a repeated one, so patterns multiply:
 * a row of 2 in a ring of 3 gives 6 copies. Mirroring comes last and adds to the list instead of
 * replacing it.
 */
#include "engine/model/PartCopy.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/Fields.h"
#include "engine/model/Numbers.h"

namespace velliora {
namespace {

Mat4 Moved(Vec3 offset) {
    return glm::translate(Mat4(1), offset);
}

Mat4 Turned(Vec3 degrees) {
    return glm::mat4_cast(FromEuler(degrees));
}

/// A bare number turns about y.
Vec3 ReadAngles(FieldReader& field, std::string_view key) {
    // Read as raw data first, because the key may hold either a bare number or a vector; a missing
    // key leaves it null, which means no turn.
    Data data;
    field(key, data);
    if (data.IsNull()) return Vec3(0);
    return data.IsNumber() ? kUp * data.AsFloat() : data.As<Vec3>();
}

Vec3 ReadAxes(FieldReader& field, std::string_view x, std::string_view y, std::string_view z) {
    Vec3 value(0);
    field(x, value.x);
    field(y, value.y);
    field(z, value.z);
    return value;
}

Mat4 ReadPlace(FieldReader& field) {
    Vec3 scale(1), at(0);
    field("scale", scale);
    field("at", at);
    // The rightmost factor acts first: the part is scaled, turned in place, moved, and at last
    // swung about the parent's origin by "orbit". "x", "y" and "z" add to "at", as "rx", "ry" and
    // "rz" add to "turn".
    return Turned(ReadAngles(field, "orbit")) * Moved(at + ReadAxes(field, "x", "y", "z")) *
           Turned(ReadAngles(field, "turn") + ReadAxes(field, "rx", "ry", "rz")) * glm::scale(Mat4(1), scale);
}

float FromMiddle(int index, int count) {
    // Centres the copies on the original's place: a count of 3 gives -1, 0, 1 and a count of 4
    // gives -1.5, -0.5, 0.5, 1.5.
    return index - (count - 1) / 2.0f;
}

/// A way of copying a part: how many copies its numbers ask for, and where each goes.
struct Pattern {
    std::string_view key;
    int (*count)(const Numbers&);
    Mat4 (*place)(const Numbers&, int index, const Mat4& original);
};

int FirstNumber(const Numbers& n) {
    return n.Count(0);
}

// The table's order is the order in which patterns apply, whatever the order of the keys in the
// definition.
constexpr Pattern kPatterns[] = {
    {"row", FirstNumber,
     [](const Numbers& n, int i, const Mat4& original) {
         return Moved(Vec3(n[1], n.Or(2, 0), n.Or(3, 0)) * FromMiddle(i, n.Count(0))) * original;
     }},
    {"stack", FirstNumber,
     [](const Numbers& n, int i, const Mat4& original) {
         // The fourth column is the original's position. Moving it to the origin and back makes
         // each layer twist about its own axis, not the parent's.
         const Vec3 pivot(original[3]);
         return Moved(pivot + kUp * (n[1] * i)) * Turned(kUp * (n.Or(2, 0) * i)) * Moved(-pivot) * original;
     }},
    {"grid", [](const Numbers& n) { return n.Count(0) * n.Count(1); },
     [](const Numbers& n, int i, const Mat4& original) {
         const int columns = n.Count(0);
         const float x = n[2] * FromMiddle(i % columns, columns),
                     z = n.Or(3, n[2]) * FromMiddle(i / columns, n.Count(1));
         return Moved({x, 0, z}) * original;
     }},
    {"ring", FirstNumber,
     [](const Numbers& n, int i, const Mat4& original) {
         // Without a second number the copies share a full circle: 4 of them stand at 0, 90, 180
         // and 270 degrees.
         return Turned(kUp * (n.Or(1, 360.0f / n.Count(0)) * i)) * original;
     }},
};

std::vector<PartCopy> Repeated(const std::vector<PartCopy>& originals, const Pattern& pattern, const Numbers& n) {
    std::vector<PartCopy> copies;
    for (int i = 0; i < pattern.count(n); ++i) {
        for (const PartCopy& original : originals) {
            // The size before the push is the new copy's number, so numbers run on across all
            // originals and replace those of an earlier pattern.
            copies.push_back({pattern.place(n, i, original.matrix), static_cast<int>(copies.size())});
        }
    }
    return copies;
}

void AddMirrorImages(std::vector<PartCopy>& copies, char axis) {
    const Mat4 flip = glm::scale(Mat4(1), axis == 'x' ? Vec3(-1, 1, 1) : Vec3(1, 1, -1));
    // Loops over a copy of the list, as pushing into the one being walked would invalidate the
    // loop. Each axis doubles the list, so "xz" makes 4 of a single copy.
    for (const PartCopy& original : std::vector(copies)) {
        copies.push_back({flip * original.matrix, original.number, original.mirrored || axis == 'x'});
    }
}

}  // namespace

std::vector<PartCopy> ReadCopies(FieldReader& field) {
    std::vector<PartCopy> copies{{ReadPlace(field)}};
    for (const Pattern& pattern : kPatterns) {
        Data numbers;
        field(pattern.key, numbers);
        if (!numbers.IsNull()) copies = Repeated(copies, pattern, Numbers(numbers));
    }

    std::string axes;
    field("mirror", axes);
    if (axes.find_first_not_of("xz") != std::string::npos) field.Source().Fail(R"("mirror" is "x", "z" or "xz")");
    for (const char axis : axes) AddMirrorImages(copies, axis);
    return copies;
}

}  // namespace velliora
