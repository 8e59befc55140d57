#pragma once

namespace engine {

// How a curve is read outside its key range. Once and Clamp are the same mode under two names.
enum class WrapMode {
    Default = 0,
    Once = 1,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};

} // namespace engine
