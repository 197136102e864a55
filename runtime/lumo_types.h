// lumo runtime: integer types whose width depends on a module's parameters. sc_uint and
// sc_int hold at most 64 bits, so the width chooses, when the template is instantiated,
// between them and the big-integer types sc_biguint and sc_bigint.
#ifndef LUMO_TYPES_H
#define LUMO_TYPES_H

#include <type_traits>

#include "systemc.h"

template <int W>
using lumo_uint = typename std::conditional<(W <= 64), sc_dt::sc_uint<W>, sc_dt::sc_biguint<W> >::type;

template <int W>
using lumo_int = typename std::conditional<(W <= 64), sc_dt::sc_int<W>, sc_dt::sc_bigint<W> >::type;

#endif
