#include "core/extended.h"

namespace ext {

Extended Extended::FromParts(bool negative, std::int32_t exponent, std::uint64_t mantissa) {
    return Of([&](mpfr_ptr r) {
        const int ternary = mpfr_set_uj_2exp(r, mantissa, exponent - 63, MPFR_RNDN);
        if (!negative) return ternary;
        mpfr_neg(r, r, MPFR_RNDN);
        return -ternary;
    });
}

void Extended::IntoRange(int ternary, Recomputation recompute, const void* operation) {
    const int sign = mpfr_signbit(value_) ? -1 : 1;
    const mpfr_exp_t e = mpfr_get_exp(value_);
    if (e > kMaxExponent) {
        mpfr_set_inf(value_, sign);
        return;
    }
    const mpfr_prec_t bitsLeft = e - kMinSubnormalExponent + 1;
    if (bitsLeft >= 1) {
        mp_limb_t limbs[kLimbs];
        mpfr_t narrow;
        mpfr_custom_init(limbs, bitsLeft);
        mpfr_custom_init_set(narrow, MPFR_ZERO_KIND, 0, bitsLeft, limbs);
        recompute(operation, narrow);
        mpfr_set(value_, narrow, MPFR_RNDN);  // exact: fewer bits
        return;
    }
    // Below half the smallest subnormal: zero. Between it and the smallest
    // subnormal: the smallest subnormal. Exactly half of it: zero, which
    // is even. Whether the exact result lay beyond a half that the 64 bits
    // show is told by the ternary value (positive: rounded up).
    const int beyondHalf = sign * mpfr_cmp_si_2exp(value_, sign, kMinSubnormalExponent - 2);
    const bool exactBeyondHalf = beyondHalf > 0 || (beyondHalf == 0 && ternary * sign < 0);
    if (exactBeyondHalf)
        mpfr_set_si_2exp(value_, sign, kMinSubnormalExponent - 1, MPFR_RNDN);
    else
        mpfr_set_zero(value_, sign);
}

}  // namespace ext
