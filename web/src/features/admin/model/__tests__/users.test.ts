import { describe, expect, it } from "vitest";

import { filterLabels, metricsButtonLabel, metricsToastText, visibleUsers, type AdminUser, type ListUsersAnswer } from "../users";

const user = (id: string, fields: Partial<AdminUser> = {}): AdminUser => ({
  id,
  display_name: `Person ${id}`,
  email: `${id}@example.com`,
  username: null,
  avatar_url: null,
  excluded_from_metrics: false,
  is_test_account: false,
  ...fields,
});

const pageOf = (users: AdminUser[], scope?: string): ListUsersAnswer => ({
  users,
  page: 1,
  total_pages: 1,
  total: users.length,
  applied: scope ? { scope } : undefined,
  stats: { total_users: 40, counted_users: 30, excluded_users: 10 },
});

// Twenty accounts, five of them excluded (three marked, two test accounts).
const twenty = Array.from({ length: 20 }, (_, n) => user(String(n), { excluded_from_metrics: n < 3, is_test_account: n >= 3 && n < 5 }));

describe("visibleUsers", () => {
  it.each([
    ["without the population scope, Real users keeps the counted", pageOf(twenty), "", "real" as const, 15],
    ["without the population scope, Excluded keeps the excluded", pageOf(twenty), "", "excluded" as const, 5],
    ["a single typed character filters nothing", pageOf(twenty), "1", "all" as const, 20],
    ["two typed characters search name, e-mail and username", pageOf(twenty), "12", "all" as const, 1],
    ["with the population scope the answer is shown as it came", pageOf(twenty, "population"), "12", "real" as const, 20],
  ])("%s", (_, answer, typed, exclusion, count) => {
    expect(visibleUsers(answer, typed, exclusion)).toHaveLength(count);
  });
});

describe("labels", () => {
  it("counts whole-platform totals with the population scope and this page's excluded without it", () => {
    expect(filterLabels(pageOf(twenty, "population"))).toEqual({
      all: "All (40)",
      real: "Real users (30)",
      excluded: "Excluded (10)",
    });
    expect(filterLabels(pageOf(twenty))).toEqual({ all: "All", real: "Real users", excluded: "Excluded (5)" });
    expect(filterLabels(pageOf([user("a")])).excluded).toBe("Excluded");
  });

  it.each([
    [{ excluded_from_metrics: false, is_test_account: false }, "Exclude"],
    [{ excluded_from_metrics: false, is_test_account: true }, "Exclude"],
    [{ excluded_from_metrics: true, is_test_account: false }, "Count"],
    [{ excluded_from_metrics: true, is_test_account: true }, "Clear"],
  ])("the metrics button of %o reads %s", (flags, label) => {
    expect(metricsButtonLabel(flags)).toBe(label);
  });

  it.each([
    [true, false, "Excluded from metrics"],
    [false, true, "Metrics exclusion cleared, still excluded as a test account"],
    [false, false, "Counted in metrics"],
  ])("excluded %s on a test account %s toasts %s", (excluded, test, text) => {
    expect(metricsToastText(excluded, test)).toBe(text);
  });
});
