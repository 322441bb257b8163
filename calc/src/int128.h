#pragma once

// The exact products and quotients of the money arithmetic need 128 bits; GCC and Clang, the
// compilers this library builds with, provide them natively.

namespace calc::detail {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

} // namespace calc::detail
