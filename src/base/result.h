// SPDX-License-Identifier: GPL-3.0-or-later
// What an operation that may fail gives back: its value, or why it failed.
//
// One form for every failure the program reports, so that no caller has to know whether an
// empty text, a missing optional or false stands for success:
//
//   Result<std::string> text = files.ReadFile(path);
//   if (!text.ok()) return Failure("the file " + path + " could not be read");
//   Use(text.value());
//
// The error is a text in the program's words (no full stop at its end unless the operation says
// otherwise), or a type of its own where a caller must tell failures apart. What is no failure
// but one of several good ends (a printout the user chose not to write) is part of the value.
// A header of its own below every layer: the file services, the command line and the settings
// all give it, and the pure date code may too.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace vel {

// The error of a failed Result, before it is given a value type: `return Failure("why");`.
template <class E>
class Failure {
 public:
  explicit Failure(E error) : error_(std::move(error)) {}
  E&& Take() && { return std::move(error_); }

 private:
  E error_;
};
Failure(const char*)->Failure<std::string>;

template <class T, class E = std::string>
class [[nodiscard]] Result {
 public:
  Result(T value) : held_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit
  template <class F>
  requires std::is_constructible_v<E, F> Result(Failure<F> failure)  // NOLINT: implicit
      : held_(std::in_place_index<1>, E(std::move(failure).Take())) {}

  bool ok() const { return held_.index() == 0; }
  // Only when ok().
  const T& value() const& { return std::get<0>(held_); }
  T&& value() && { return std::get<0>(std::move(held_)); }
  // Only when !ok().
  const E& error() const { return std::get<1>(held_); }

  friend bool operator==(const Result&, const Result&) = default;
  // Holds this value (and so did not fail).
  friend bool operator==(const Result& result, const T& value) {
    return result.ok() && result.value() == value;
  }

 private:
  std::variant<T, E> held_;
};

template <class E>
class [[nodiscard]] Result<void, E> {
 public:
  Result() = default;
  template <class F>
  requires std::is_constructible_v<E, F> Result(Failure<F> failure)  // NOLINT: implicit
      : error_(E(std::move(failure).Take())) {}

  bool ok() const { return !error_.has_value(); }
  // Only when !ok().
  const E& error() const { return error_.value(); }

  friend bool operator==(const Result&, const Result&) = default;

 private:
  std::optional<E> error_;
};

}  // namespace vel
