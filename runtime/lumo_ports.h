// lumo runtime: the channel that binds to a port class. Generated sc_main files use it for
// ports whose width depends on the module's parameters.
#ifndef LUMO_PORTS_H
#define LUMO_PORTS_H

#include <type_traits>

#include "systemc.h"

template <class Port>
struct lumo_channel;
template <class T>
struct lumo_channel<sc_in<T> > { typedef sc_signal<T> type; };
template <class T>
struct lumo_channel<sc_out<T> > { typedef sc_signal<T> type; };
template <class T>
struct lumo_channel<sc_inout<T> > { typedef sc_signal<T> type; };
template <int W>
struct lumo_channel<sc_in_rv<W> > { typedef sc_signal_rv<W> type; };
template <int W>
struct lumo_channel<sc_out_rv<W> > { typedef sc_signal_rv<W> type; };
template <int W>
struct lumo_channel<sc_inout_rv<W> > { typedef sc_signal_rv<W> type; };
template <>
struct lumo_channel<sc_in_resolved> { typedef sc_signal_resolved type; };
template <>
struct lumo_channel<sc_out_resolved> { typedef sc_signal_resolved type; };
template <>
struct lumo_channel<sc_inout_resolved> { typedef sc_signal_resolved type; };

// The channel for a port, given the port's (possibly reference) type.
template <class Port>
using lumo_channel_of = typename lumo_channel<typename std::remove_cv<typename std::remove_reference<Port>::type>::type>::type;

// The value type of a port; the generated code chooses the signal that holds it (one that
// several processes write, one that commits).
template <class Port>
using lumo_port_value = typename std::remove_cv<typename std::remove_reference<Port>::type>::type::data_type;

#endif
