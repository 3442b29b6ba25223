/*
 * Starts and ends the state behind `Lifeline`: `Begin` makes it with one holder, and the last
 * `Release` deletes it.
 */
#include "engine/core/Object.h"

#include <stdexcept>
#include <string>

namespace velliora {

Lifeline Lifeline::Begin() {
    Lifeline life;
    life.state = new State;
    return life;
}

void Lifeline::Release() {
    if (--state->holders == 0) delete state;
}

void ThrowEmptyRef(const char* where) {
    throw std::logic_error(std::string("Used a reference to nothing: ") + where);
}

}  // namespace velliora
