/*
 * Counts what an address uses of each kind within a fixed period. Both public checks go through
 * requiredUse(), which reads the current period and refuses an overdraft; only spendAllowance()
 * writes. An empty address skips both.
 */
#include "services/server/operations/allowances.h"

#include <fmt/format.h>

namespace morvane::server {
namespace {

struct Used {
    Long endsAt, amount;
};

Used usedOf(const Call& call, const Allowance& allowance) {
    const auto row =
        call.database.firstRow("SELECT endsAt, used FROM allowances WHERE address = ? AND kind = ?",
                               {addressText(call), std::string(allowance.kind)});
    // A missing or ended row counts as an unused period that starts now.
    if (!row || integerOf(row->at(0)) <= call.unixSeconds)
        return {call.unixSeconds + allowance.periodSeconds, 0};
    return {integerOf(row->at(0)), integerOf(row->at(1))};
}

Used requiredUse(const Call& call, const Allowance& allowance, Long amount) {
    const Used used = usedOf(call, allowance);
    // Reaching the limit exactly is allowed: with most at 10 and 8 used, 2 more pass and 3 are
    // refused.
    if (used.amount + amount > allowance.most)
        throw Refusal(Status::tooManyTries, allowance.refusal,
                      static_cast<int>(used.endsAt - call.unixSeconds));
    return used;
}

} // namespace

std::string addressText(const Call& call) {
    std::string text;
    // Without the cast, a byte above 7f could be negative and print with a minus sign.
    for (const char byte : call.address) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

void requireAllowance(const Call& call, const Allowance& allowance, Long amount) {
    if (!call.address.empty()) requiredUse(call, allowance, amount);
}

void spendAllowance(const Call& call, const Allowance& allowance, Long amount) {
    if (call.address.empty()) return;
    const Used used = requiredUse(call, allowance, amount);
    call.database.run("DELETE FROM allowances WHERE endsAt <= ?", {call.unixSeconds});
    // Writes back the end that the period already had, so spending never extends it.
    call.database.run("INSERT OR REPLACE INTO allowances (address, kind, endsAt, used) VALUES (?, ?, ?, ?)",
                      {addressText(call), std::string(allowance.kind), used.endsAt, used.amount + amount});
}

} // namespace morvane::server
