/*
 * Distinguishes sign-in networks; the numeric value forms part of SocialVerifier's lookup key.
 */
#pragma once

namespace backend {

enum class SocialNetwork { Facebook, Apple, Google };

}  // namespace backend
